// The messenger's free functions and settings (MsnUtil.h).
#include "MsnUtil.h"

#include <cstring>
#include <vector>

#include "FBlowFish.h"
#include "Imm32.h"
#include "UnConfig.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "WinInet.h"
#include "WinRegistry.h"
#include "ZGDevice.h"

namespace {

// This is the config section that every messenger setting below is read from.
const TCHAR* const SettingsSection = TEXT("Messenger");

// An empty stored value counts as missing, so the default is used for both an absent key and a
// blank one.
FString ReadSetting(const TCHAR* Key, const TCHAR* Default) {
    FString Value;
    if (GConfig && GConfig->GetString(SettingsSection, Key, Value) && !Value.IsEmpty()) return Value;
    return FString(Default);
}

// The client id and the product key, each a 16-byte block enciphered with Blowfish under the
// key of the setting ChallengeKeyCipher (20 characters, keyed with its terminating zero).
const BYTE ClientIdBlock[16] = {0xab, 0xd5, 0x97, 0xaf, 0x97, 0x8c, 0x36, 0x2d, 0x2d, 0xd0, 0xd3, 0x13, 0x4a, 0x18, 0xa1, 0xbe};
const BYTE ProductKeyBlock[16] = {0xec, 0x0b, 0xb7, 0x6a, 0x78, 0x80, 0xee, 0x14, 0x16, 0xd8, 0x49, 0x44, 0x07, 0x95, 0xc6, 0xb0};

// Decrypts one 16-byte block in place inside a 17-byte buffer whose last byte stays zero. The text
// therefore ends at the first zero byte, or after all 16, before the ANSI-to-wide conversion.
FString DecipherBlock(const FBlowFish& Cipher, const BYTE (&Block)[16]) {
    BYTE Plain[17] = {};
    memcpy(Plain, Block, 16);
    Cipher.Decrypt(Plain, 16);
    return Util::AnsiToWide((const char*)Plain, strnlen((const char*)Plain, 16));
}

// ---- MD5 (RFC 1321) --------------------------------------------------------------------------

struct FMD5 {
    DWORD State[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // Bits is the message length in bits, Buffer holds a block still being filled, and Used counts
    // the bytes in it (0..63 between calls).
    QWORD Bits = 0;
    BYTE Buffer[64] = {};
    size_t Used = 0;

    // Shift counts come from R, which holds only 4..23, so neither shift is ever by 0 or 32.
    static DWORD Rotl(DWORD X, int N) { return (X << N) | (X >> (32 - N)); }

    // Compresses one 64-byte block into State. The block is read as sixteen little-endian 32-bit
    // words, and the four chaining words are updated.
    void Block(const BYTE* P) {
        static const DWORD K[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static const int R[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,
                                  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  4, 11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        DWORD M[16];
        for (int i = 0; i < 16; i++)
            M[i] = (DWORD)P[i * 4] | ((DWORD)P[i * 4 + 1] << 8) | ((DWORD)P[i * 4 + 2] << 16) | ((DWORD)P[i * 4 + 3] << 24);
        DWORD A = State[0], B = State[1], C = State[2], D = State[3];
        // There are four rounds of sixteen steps, each round with its own mixing function and word
        // order. For example, step 17 reads M[(5*17+1)%16] = M[6].
        for (int i = 0; i < 64; i++) {
            DWORD F;
            int G;
            if (i < 16) F = (B & C) | (~B & D), G = i;
            else if (i < 32) F = (D & B) | (~D & C), G = (5 * i + 1) % 16;
            else if (i < 48) F = B ^ C ^ D, G = (3 * i + 5) % 16;
            else F = C ^ (B | ~D), G = (7 * i) % 16;
            // The registers rotate so that A takes D's old value, D takes C's and C takes B's,
            // while B gets the new mixed value.
            const DWORD Next = D;
            D = C;
            C = B;
            B = B + Rotl(A + F + K[i] + M[G], R[i]);
            A = Next;
        }
        // The block's result is added to the chaining state; it does not replace it.
        State[0] += A;
        State[1] += B;
        State[2] += C;
        State[3] += D;
    }

    // Bytes are copied into Buffer until 64 are held, then compressed; any count can be fed across
    // calls. Bits also counts padding fed by Final, which is why Final saves the length first.
    void Update(const BYTE* P, size_t N) {
        Bits += (QWORD)N * 8;
        while (N > 0) {
            const size_t Take = Min(N, 64 - Used);
            memcpy(Buffer + Used, P, Take);
            Used += Take;
            P += Take;
            N -= Take;
            if (Used == 64) {
                Block(Buffer);
                Used = 0;
            }
        }
    }

    // Pads with 0x80, then zeros until 56 bytes of a block are used, then the saved length as 8
    // little-endian bytes. A 3-byte input gives 1+52 zeros+8 = 61 more bytes, one block. A 56-byte
    // input overflows into a second block.
    void Final(BYTE (&Digest)[16]) {
        const QWORD Length = Bits;
        const BYTE Pad = 0x80;
        Update(&Pad, 1);
        const BYTE Zero = 0;
        while (Used != 56) Update(&Zero, 1);
        BYTE L[8];
        for (int i = 0; i < 8; i++) L[i] = (BYTE)(Length >> (8 * i));
        Update(L, 8);
        // Each state word is written out low byte first.
        for (int i = 0; i < 16; i++) Digest[i] = (BYTE)(State[i / 4] >> (8 * (i % 4)));
    }
};

}  // namespace

namespace Util {

// Uses the low 16 bits of the user LCID. Listed ids stay, 3076 becomes 1028, and any other becomes
// 1033. The id is printed as four hex digits, e.g. 1033 gives "0x0409".
FString GetLanguageID() {
    INT Id = (INT)(GetUserDefaultLCID() & 0xffff);
    static const INT Known[] = {1025, 1028, 1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1038, 1040,
                                1041, 1042, 1043, 1044, 1045, 1046, 1049, 1051, 1053, 1055, 1060, 2052,
                                2070, 3082};
    UBOOL bKnown = 0;
    for (INT K : Known) bKnown |= (K == Id);
    if (Id == 3076) Id = 1028;
    else if (!bKnown) Id = 1033;
    return FString::Printf(TEXT("0x%04x"), Id);
}

FString GetOSType() {
    OSVERSIONINFOW Info{};
    Info.dwOSVersionInfoSize = sizeof(Info);
    // Info is zero-filled, so a failed call reads platform 0 and gives "win32", and the version
    // reads "0.0".
    GetVersionExW(&Info);
    if (Info.dwPlatformId == 0) return TEXT("win32");
    if (Info.dwPlatformId == 1) return TEXT("win");
    return TEXT("winnt");
}

FString GetOSVersion() {
    OSVERSIONINFOW Info{};
    Info.dwOSVersionInfoSize = sizeof(Info);
    GetVersionExW(&Info);
    return FString::Printf(TEXT("%d.%d"), (INT)Info.dwMajorVersion, (INT)Info.dwMinorVersion);
}

// Architecture codes 1, 2 and 3 have names; 0 and every other code give "i386".
FString GetCPUType() {
    SYSTEM_INFO Info;
    GetSystemInfo(&Info);
    switch (Info.wProcessorArchitecture) {
        case 1: return TEXT("mips");
        case 2: return TEXT("alpha");
        case 3: return TEXT("ppc");
        default: return TEXT("i386");
    }
}

// The UTF-8 result is cut to at most MaxWireText bytes, whereas Utf8ToWide cuts to MaxWireText
// UTF-16 units.
std::string WideToUtf8(const FString& Text) {
    std::string Out = appToUTF8(Text);
    if (Out.size() > MaxWireText) Out.resize(MaxWireText);
    return Out;
}

FString Utf8ToWide(const char* Bytes, size_t Count) {
    FString Out = appFromUTF8(Bytes, Count);
    if (Out.Len() > MaxWireText) Out = Out.Left(MaxWireText);
    return Out;
}

// The first call only measures the output. A size of 0 means failure, and the result is then
// empty.
std::string WideToAnsi(const FString& Text) {
    if (Text.IsEmpty()) return std::string();
    const int Need = WideCharToMultiByte(CP_ACP, 0, *Text, Text.Len(), nullptr, 0, nullptr, nullptr);
    std::string Out((size_t)Max(Need, 0), '\0');
    if (Need > 0) WideCharToMultiByte(CP_ACP, 0, *Text, Text.Len(), Out.data(), Need, nullptr, nullptr);
    if (Out.size() > MaxWireText) Out.resize(MaxWireText);
    return Out;
}

FString AnsiToWide(const char* Bytes, size_t Count) {
    if (!Bytes || Count == 0) return FString();
    const int Need = MultiByteToWideChar(CP_ACP, 0, Bytes, (int)Count, nullptr, 0);
    if (Need <= 0) return FString();
    std::u16string Out((size_t)Need, u'\0');
    MultiByteToWideChar(CP_ACP, 0, Bytes, (int)Count, Out.data(), Need);
    if (Out.size() > MaxWireText) Out.resize(MaxWireText);
    return FString(std::move(Out));
}

// The first call gets the needed size, and the second fills a buffer one larger. Any failure gives
// "". Output longer than UrlTextSize-1 units is cut to that length.
FString EncodeUrlText(const FString& Text) {
    DWORD Size = 0;
    UrlCanonicalizeW(*Text, nullptr, &Size, URL_ESCAPE_UNSAFE | URL_ESCAPE_PERCENT | URL_DONT_SIMPLIFY);
    std::u16string Out((size_t)Size + 1, u'\0');
    DWORD Length = Size + 1;
    if (UrlCanonicalizeW(*Text, Out.data(), &Length, URL_ESCAPE_UNSAFE | URL_ESCAPE_PERCENT | URL_DONT_SIMPLIFY) != S_OK_URL)
        return FString();
    Out.resize(Length);
    if (Out.size() > UrlTextSize - 1) {
        Out.resize(UrlTextSize - 1);
        // Never an escape cut in half.
        const size_t Pct = Out.rfind(u'%');
        // Example: a cut ending "ab%2" has its '%' at size-2, and Pct+3 exceeds size, so the text
        // is cut back to "ab".
        if (Pct != std::u16string::npos && Pct + 3 > Out.size()) Out.resize(Pct);
    }
    return FString(std::move(Out));
}

FString DecodeUrlText(const FString& Text) {
    DWORD Size = 0;
    InternetCanonicalizeUrlW(*Text, nullptr, &Size, ICU_DECODE | ICU_NO_ENCODE);
    std::u16string Out((size_t)Size + 1, u'\0');
    DWORD Length = Size + 1;
    // A failed decode gives ""; a successful one keeps at most UrlTextSize-1 units.
    if (!InternetCanonicalizeUrlW(*Text, Out.data(), &Length, ICU_DECODE | ICU_NO_ENCODE)) return FString();
    Out.resize(Min<size_t>(Length, UrlTextSize - 1));
    return FString(std::move(Out));
}

// VersionMS and VersionLS are written only on success; any failed step returns 0 and leaves them
// unchanged.
UBOOL GetFileVersion(const FString& Path, DWORD& VersionMS, DWORD& VersionLS) {
    const DWORD Size = GetFileVersionInfoSizeW(*Path, nullptr);
    if (Size == 0) return 0;
    std::vector<BYTE> Block(Size, 0);
    if (!GetFileVersionInfoW(*Path, 0, Size, Block.data())) return 0;
    void* Fixed = nullptr;
    UINT Length = 0;
    if (!VerQueryValueW(Block.data(), TEXT("\\"), &Fixed, &Length) || !Fixed || Length < sizeof(VS_FIXEDFILEINFO)) return 0;
    VersionMS = ((const VS_FIXEDFILEINFO*)Fixed)->dwFileVersionMS;
    VersionLS = ((const VS_FIXEDFILEINFO*)Fixed)->dwFileVersionLS;
    return 1;
}

UBOOL GetMessengerVersion(FString& Out) {
    Out = TEXT("0.0.0.0");
    // The registration of the installed messenger's program.
    const FString KeyPath = FString(TEXT("SOFTWARE\\Classes\\CLSID")) * TEXT("{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}") *
                            TEXT("LocalServer32");
    // Key paths of 260 or more characters are refused before the registry is opened.
    if (KeyPath.Len() >= 260) return 0;
    HKEY Key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, *KeyPath, 0, KEY_QUERY_VALUE, &Key) != ERROR_SUCCESS_REG) return 0;
    DWORD Type = 0, Bytes = 0;
    FString Program;
    // The default value is read in two calls: the first gets its size, the second its text. Only a
    // REG_SZ longer than one character is read.
    if (RegQueryValueExW(Key, nullptr, nullptr, &Type, nullptr, &Bytes) == ERROR_SUCCESS_REG && Type == REG_SZ && Bytes > sizeof(TCHAR)) {
        std::u16string Text(Bytes / sizeof(TCHAR), u'\0');
        if (RegQueryValueExW(Key, nullptr, nullptr, &Type, (BYTE*)Text.data(), &Bytes) == ERROR_SUCCESS_REG)
            Program = FString(Text.c_str());
    }
    RegCloseKey(Key);
    if (Program.IsEmpty()) return 0;
    // The path may be quoted: a final quotation mark cut, a first one skipped.
    if (Program[Program.Len() - 1] == '"') Program = Program.LeftChop(1);
    if (!Program.IsEmpty() && Program[0] == '"') Program = Program.Mid(1);
    DWORD MS = 0, LS = 0;
    if (!GetFileVersion(Program, MS, LS)) return 0;
    Out = FString::Printf(TEXT("%d.%d.%d.%d"), (INT)(MS >> 16), (INT)(MS & 0xffff), (INT)(LS >> 16), (INT)(LS & 0xffff));
    return 1;
}

void ReplaceString(FString& Text, const FString& Search, const FString& Replacement) {
    // An empty text or empty search string leaves Text unchanged.
    if (Text.IsEmpty() || Search.IsEmpty()) return;
    Text = Text.Substitute(Search, Replacement);
}

UBOOL IsAlphabet(TCHAR C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// Compares case-insensitively, but a letter always sorts after a non-letter, so "1" comes before
// "a" and "_x" before "ab". On a common prefix the shorter string comes first.
static INT MsnStrcmpN(const TCHAR* A, INT LenA, const TCHAR* B, INT LenB) {
    const INT Common = Min(LenA, LenB);
    for (INT i = 0; i < Common; i++) {
        const TCHAR CA = appToLower(A[i]), CB = appToLower(B[i]);
        const UBOOL LetterA = IsAlphabet(CA), LetterB = IsAlphabet(CB);
        if (LetterA && !LetterB) return 1;
        if (LetterB && !LetterA) return -1;
        if (CA != CB) return (INT)CA - (INT)CB;
    }
    if (LenA > LenB) return 1;
    if (LenA < LenB) return -1;
    return 0;
}

INT MsnStrcmp(const FString& A, const FString& B) { return MsnStrcmpN(*A, A.Len(), *B, B.Len()); }

// Null arguments compare as empty strings.
INT MsnStrcmp(const TCHAR* A, const TCHAR* B) {
    if (!A) A = TEXT("");
    if (!B) B = TEXT("");
    return MsnStrcmpN(A, appStrlen(A), B, appStrlen(B));
}

// An online entry always comes before an offline one; entries of equal presence are ordered by
// MsnStrcmp.
INT MsnCompareFriend(const FString& NameA, UBOOL bOnlineA, const FString& NameB, UBOOL bOnlineB) {
    if (bOnlineA && !bOnlineB) return -1;
    if (bOnlineB && !bOnlineA) return 1;
    return MsnStrcmp(NameA, NameB);
}

INT MsnCompareFriend(const TCHAR* NameA, UBOOL bOnlineA, const TCHAR* NameB, UBOOL bOnlineB) {
    if (bOnlineA && !bOnlineB) return -1;
    if (bOnlineB && !bOnlineA) return 1;
    return MsnStrcmp(NameA, NameB);
}

// Text that fits whole is returned with its full length. Otherwise glyph advances (Glyph[2]) are
// summed until they exceed Width-Reserve, and characters without a glyph are skipped. A line feed
// is kept and ends the line but is not counted. The return value is the count of characters kept,
// and "..." is appended when Reserve is positive.
INT FitTextToWidth(const FString& Text, FString& Out, INT Width, INT Reserve) {
    Out.Empty();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    if (Width >= Size.Width) {
        Out = Text;
        return Text.Len();
    }
    UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
    UQ5Font* Font = Canvas ? Canvas->GetFontExact(0) : nullptr;
    INT Taken = 0, Sum = 0;
    for (INT i = 0; i < Text.Len(); i++) {
        const TCHAR C = Text[i];
        if (C == '\n') {
            Out += C;
            break;
        }
        const INT* Glyph = Font ? Font->FindGlyph(C) : nullptr;
        if (!Glyph) continue;
        Sum += Glyph[2];
        if (Sum > Width - Reserve) break;
        Out += C;
        Taken++;
    }
    if (Reserve > 0) Out += TEXT("...");
    return Taken;
}

void FitTextToBox(const FString& Text, FString& Out, INT Width, INT Height) {
    FTextSize TextSize, Line;
    ZCGDevice::GetTextSize(&TextSize, *Text, Width, 0, 1);
    ZCGDevice::GetCharSize(&Line, 'A');
    // Without a font there is no line height to divide by: nothing fits.
    if (Line.Height <= 0) return;
    // The line count is the smaller of the wrapped text's lines and the box's lines. For example,
    // a box 40 pixels high with a line height of 13 allows 3 lines.
    const INT Lines = Min(TextSize.Height / Line.Height, Height / Line.Height);
    INT Start = 0;
    for (INT i = 0; i < Lines && Start < Text.Len(); i++) {
        FString Part;
        // Only the last line reserves 12 pixels, so only it can end in "...".
        Start += FitTextToWidth(Text.Mid(Start), Part, Width, i == Lines - 1 ? 12 : 0);
        Out += Part;
        // The line feed that ended the line is in the part, not in the count.
        if (Start < Text.Len() && Text[Start] == '\n') Start++;
    }
}

// Both outputs are emptied first, so any failure returns 0 with both empty. The configured key is
// converted to ANSI with its terminating zero appended before Blowfish is keyed.
UBOOL GetChallengeKeys(FString& ClientId, FString& ProductKey) {
    ClientId.Empty();
    ProductKey.Empty();
    FString Key;
    if (!GConfig || !GConfig->GetString(SettingsSection, TEXT("ChallengeKeyCipher"), Key) || Key.IsEmpty()) return 0;
    std::string KeyBytes = WideToAnsi(Key);
    KeyBytes.push_back('\0');  // keyed with its terminating zero
    FBlowFish Cipher;
    if (!Cipher.Initialize((const BYTE*)KeyBytes.data(), (INT)KeyBytes.size())) return 0;
    ClientId = DecipherBlock(Cipher, ClientIdBlock);
    ProductKey = DecipherBlock(Cipher, ProductKeyBlock);
    return 1;
}

// Returns the 16-byte digest as 32 lowercase hex digits.
std::string MD5Hex(const void* Data, size_t Count) {
    FMD5 Md5;
    Md5.Update((const BYTE*)Data, Count);
    BYTE Digest[16];
    Md5.Final(Digest);
    static const char* Hex = "0123456789abcdef";
    std::string Out;
    for (BYTE B : Digest) {
        Out += Hex[B >> 4];
        Out += Hex[B & 15];
    }
    return Out;
}

}  // namespace Util

namespace MsnSettings {

FString DispatchHost() { return ReadSetting(TEXT("DispatchHost"), TEXT("dispatch.messenger.invalid")); }

// Without a config, or when the setting is not read, the port stays 1863.
INT DispatchPort() {
    INT Port = 1863;
    if (GConfig) GConfig->GetInt(SettingsSection, TEXT("DispatchPort"), Port);
    return Port;
}

FString SignInNexus() { return ReadSetting(TEXT("SignInNexus"), TEXT("nexus.messenger.invalid/rdr/pprdr.asp")); }

FString SignInSite() { return ReadSetting(TEXT("SignInSite"), TEXT("http://messenger.invalid")); }

INT SignInTimeLimit() {
    INT Seconds = 30;
    if (GConfig) GConfig->GetInt(SettingsSection, TEXT("SignInTimeLimit"), Seconds);
    // Clamped to 1..300 seconds, e.g. 0 becomes 1 and 600 becomes 300.
    return Clamp(Seconds, 1, 300);
}

// An unset path stays empty; a set one is resolved by the file manager and converted from UTF-8.
FString TrustedCA() {
    const FString Path = ReadSetting(TEXT("TrustedCA"), TEXT(""));
    if (Path.IsEmpty()) return Path;
    return appFromUTF8(FFileManager::ResolvePath(*Path));
}

}  // namespace MsnSettings
