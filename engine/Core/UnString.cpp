// UTF-16 string services: character helpers, FString, conversions and the wide formatter.
#include "UnString.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- Characters -------------------------------------------------------------------------
// Case mapping covers ASCII, Latin-1, Latin Extended-A pairs, Greek, Cyrillic and the
// full-width Latin letters: enough for names, file names and the game's own texts.

TCHAR appToUpper(TCHAR C) {
    // ASCII takes the fast path: only 'a' to 'z' change, each moving down 32 to its capital.
    if (C < 0x80) return (C >= 'a' && C <= 'z') ? (TCHAR)(C - 32) : C;
    // Latin-1 lowercase letters sit 32 above their capitals, so 0xE9 becomes 0xC9; 0xF7 in the
    // middle of the block is passed through unchanged.
    if (C >= 0xE0 && C <= 0xFE && C != 0xF7) return (TCHAR)(C - 32);
    // The one Latin-1 lowercase letter whose capital lies outside Latin-1; appToLower maps 0x178
    // back to 0xFF.
    if (C == 0xFF) return 0x178;
    if (C >= 0x100 && C <= 0x17F) {
        // Latin Extended-A: mostly pairs (even upper, odd lower), shifted in 0x139-0x148
        // and 0x179-0x17E.
        if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return (C & 1) ? C : (TCHAR)(C - 1);
        // These units have no pair in this table and come back unchanged.
        if (C == 0x131 || C == 0x138 || C == 0x149 || C == 0x17F) return C;
        // Everywhere else in the block the lower form is odd: 0x107 becomes 0x106, and even units
        // are already upper.
        return (C & 1) ? (TCHAR)(C - 1) : C;
    }
    // Greek lowercase is 32 above its capitals; 0x3C2 is skipped, as 0x3A2 is skipped in
    // appToLower.
    if (C >= 0x3B1 && C <= 0x3C9 && C != 0x3C2) return (TCHAR)(C - 32);
    if (C >= 0x430 && C <= 0x44F) return (TCHAR)(C - 32);
    // The second Cyrillic block lies 80 above its capitals: 0x450 becomes 0x400.
    if (C >= 0x450 && C <= 0x45F) return (TCHAR)(C - 80);
    if (C >= 0xFF41 && C <= 0xFF5A) return (TCHAR)(C - 32);
    return C;
}

TCHAR appToLower(TCHAR C) {
    if (C < 0x80) return (C >= 'A' && C <= 'Z') ? (TCHAR)(C + 32) : C;
    // Mirror of appToUpper's Latin-1 rule: capitals 0xC0-0xDE move up 32, leaving 0xD7 alone.
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return (TCHAR)(C + 32);
    if (C == 0x178) return 0xFF;
    if (C >= 0x100 && C <= 0x17F) {
        // Same shifted runs as appToUpper: an odd capital steps up by one, 0x139 becomes 0x13A.
        if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E)) return (C & 1) ? (TCHAR)(C + 1) : C;
        if (C == 0x130 || C == 0x138 || C == 0x149 || C == 0x17F) return C;
        return (C & 1) ? C : (TCHAR)(C + 1);
    }
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) return (TCHAR)(C + 32);
    if (C >= 0x410 && C <= 0x42F) return (TCHAR)(C + 32);
    // Checked after the 0x410 range, so 0x400-0x40F are the only units that move up 80, to
    // 0x450-0x45F.
    if (C >= 0x400 && C <= 0x40F) return (TCHAR)(C + 80);
    if (C >= 0xFF21 && C <= 0xFF3A) return (TCHAR)(C + 32);
    return C;
}

// ---- Zero-terminated strings ------------------------------------------------------------

INT appStrlen(const TCHAR* S) {
    // A null string counts as length 0, so callers may pass null freely.
    if (!S) return 0;
    const TCHAR* P = S;
    while (*P) P++;
    return (INT)(P - S);
}

TCHAR* appStrcpy(TCHAR* Dest, const TCHAR* Src) {
    TCHAR* D = Dest;
    // A null Src still writes a terminator, leaving Dest empty; Dest itself must be valid.
    if (Src)
        while ((*D++ = *Src++)) {}
    else
        *D = 0;
    return Dest;
}

TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT MaxLen) {
    // With MaxLen zero or negative nothing is written, not even the terminator. With MaxLen 4 and
    // "hello", "hel" is copied and Dest[3] is 0.
    if (!Dest || MaxLen <= 0) return Dest;
    INT i = 0;
    if (Src)
        for (; i < MaxLen - 1 && Src[i]; i++) Dest[i] = Src[i];
    Dest[i] = 0;
    return Dest;
}

TCHAR* appStrcat(TCHAR* Dest, const TCHAR* Src) {
    // A null Src makes appStrcpy rewrite the existing terminator, so Dest is unchanged.
    appStrcpy(Dest + appStrlen(Dest), Src);
    return Dest;
}

// MaxLen is the size of Dest in characters, as the engine's bounded form takes it.
TCHAR* appStrncat(TCHAR* Dest, const TCHAR* Src, INT MaxLen) {
    INT Len = appStrlen(Dest);
    // When Dest already fills MaxLen nothing is written. With MaxLen 8, Dest "abc" and Src
    // "defgh", appStrncpy gets 5 and appends "defg", giving "abcdefg" in 8 units.
    if (Len < MaxLen) appStrncpy(Dest + Len, Src, MaxLen - Len);
    return Dest;
}

INT appStrcmp(const TCHAR* A, const TCHAR* B) {
    // Null compares as the empty string, here and in the other comparison helpers.
    if (!A) A = u"";
    if (!B) B = u"";
    for (;; A++, B++) {
        // The sign comes from subtracting raw UTF-16 unit values, so order is by unit, not by code
        // point or locale.
        if (*A != *B) return (INT)*A - (INT)*B;
        if (!*A) return 0;
    }
}

INT appStricmp(const TCHAR* A, const TCHAR* B) {
    if (!A) A = u"";
    if (!B) B = u"";
    for (;; A++, B++) {
        TCHAR CA = *A, CB = *B;
        // Both units must be ASCII for the inline fold; a mixed pair goes through appToUpper so
        // both sides use one mapping.
        if (CA < 0x80 && CB < 0x80) {
            // ASCII, the usual case (names, attribute values): folded here, without a call
            // per character.
            if (CA >= 'a' && CA <= 'z') CA = (TCHAR)(CA - 32);
            if (CB >= 'a' && CB <= 'z') CB = (TCHAR)(CB - 32);
        } else {
            CA = appToUpper(CA);
            CB = appToUpper(CB);
        }
        // Ordering is between upper-cased units, so '_' (0x5F) sorts after 'a' because 'a' becomes
        // 0x41.
        if (CA != CB) return (INT)CA - (INT)CB;
        if (!CA) return 0;
    }
}

INT appStrncmp(const TCHAR* A, const TCHAR* B, INT Count) {
    if (!A) A = u"";
    if (!B) B = u"";
    // Count zero or negative compares nothing and reports equal.
    for (INT i = 0; i < Count; i++) {
        if (A[i] != B[i]) return (INT)A[i] - (INT)B[i];
        // Both strings end at the same place here, so reading stops before either runs past its
        // terminator.
        if (!A[i]) return 0;
    }
    return 0;
}

INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count) {
    if (!A) A = u"";
    if (!B) B = u"";
    for (INT i = 0; i < Count; i++) {
        // Unlike appStricmp there is no ASCII fast path: every unit goes through appToUpper.
        TCHAR CA = appToUpper(A[i]), CB = appToUpper(B[i]);
        if (CA != CB) return (INT)CA - (INT)CB;
        if (!CA) return 0;
    }
    return 0;
}

const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find) {
    if (!Str || !Find) return nullptr;
    INT Len = appStrlen(Find);
    // An empty Find matches at the start of Str.
    if (Len == 0) return Str;
    for (; *Str; Str++)
        if (*Str == *Find && appStrncmp(Str, Find, Len) == 0) return Str;
    return nullptr;
}

const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find) {
    if (!Str || !Find) return nullptr;
    INT Len = appStrlen(Find);
    if (Len == 0) return Str;
    // Find's first unit is folded once, outside the loop.
    TCHAR First = appToUpper(*Find);
    for (; *Str; Str++)
        if (appToUpper(*Str) == First && appStrnicmp(Str, Find, Len) == 0) return Str;
    return nullptr;
}

const TCHAR* appStrchr(const TCHAR* Str, TCHAR C) {
    if (!Str) return nullptr;
    for (;; Str++) {
        // Tested before the terminator check, so searching for 0 returns a pointer to the
        // terminator.
        if (*Str == C) return Str;
        if (!*Str) return nullptr;
    }
}

TCHAR* appStrupr(TCHAR* S) {
    if (S)
        for (TCHAR* P = S; *P; P++) *P = appToUpper(*P);
    return S;
}

// ---- Numbers ----------------------------------------------------------------------------

static inline UBOOL IsNumBlank(TCHAR C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; }

static INT DigitValue(TCHAR C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'z') return C - 'a' + 10;
    if (C >= 'A' && C <= 'Z') return C - 'A' + 10;
    // 99 is above every valid base, so it ends any digit loop.
    return 99;
}

// Parses an integer the way strtoll does; saturates at the 64-bit limits.
static SQWORD ParseInteger(const TCHAR* S, const TCHAR** End, INT Base) {
    const TCHAR* Start = S;
    if (End) *End = Start;
    if (!S) return 0;
    // A bad base returns 0 with End left at Start.
    if (Base != 0 && (Base < 2 || Base > 36)) return 0;
    while (IsNumBlank(*S)) S++;
    bool Neg = false;
    if (*S == '+' || *S == '-') Neg = (*S++ == '-');
    // "0x" counts as a prefix only when a hex digit follows. In base 0, "0xg" is not a prefix, so
    // the leading 0 selects octal, parsing "0" and stopping at 'x'.
    if ((Base == 0 || Base == 16) && S[0] == '0' && (S[1] == 'x' || S[1] == 'X') && DigitValue(S[2]) < 16) {
        S += 2;
        Base = 16;
    } else if (Base == 0) {
        // Auto base: a leading 0 means octal, anything else decimal.
        Base = (S[0] == '0') ? 8 : 10;
    }
    const TCHAR* Digits = S;
    QWORD Value = 0;
    bool Overflow = false;
    // A negative value may reach one past INT64_MAX in magnitude.
    const QWORD Limit = Neg ? (QWORD)INT64_MAX + 1 : (QWORD)INT64_MAX;
    for (; DigitValue(*S) < Base; S++) {
        QWORD D = (QWORD)DigitValue(*S);
        // Value*Base+D stays within Limit exactly when Value <= (Limit-D)/Base. In base 10 with
        // Value 922337203685477580, D 7 fits and D 8 overflows. Digits are still consumed after
        // overflow, so End lands past all of them.
        if (!Overflow && (Value > (Limit - D) / (QWORD)Base)) Overflow = true;
        if (!Overflow) Value = Value * Base + D;
    }
    // Blanks or a sign without digits also leave End at Start, as strtoll does.
    if (S == Digits) return 0;  // no digits: End stays at Start
    if (End) *End = S;
    if (Overflow) return Neg ? INT64_MIN : INT64_MAX;
    // Negation is done on the unsigned magnitude.
    return Neg ? (SQWORD)(0 - Value) : (SQWORD)Value;
}

static INT ClampToInt(SQWORD V) {
    // Results outside INT saturate to INT_MAX or INT_MIN.
    return V > INT_MAX ? INT_MAX : V < INT_MIN ? INT_MIN : (INT)V;
}

// Always base 10: "012" gives 12 and "0x1F" gives 0.
INT appAtoi(const TCHAR* S) { return ClampToInt(ParseInteger(S, nullptr, 10)); }
SQWORD appAtoi64(const TCHAR* S) { return ParseInteger(S, nullptr, 10); }

INT appStrtoi(const TCHAR* Start, TCHAR** End, INT Base) {
    const TCHAR* E = Start;
    INT R = ClampToInt(ParseInteger(Start, &E, Base));
    // The parser works on const text; the const is stripped only to fit the strtol-style
    // signature.
    if (End) *End = const_cast<TCHAR*>(E);
    return R;
}

DOUBLE appAtod(const TCHAR* S) {
    if (!S) return 0.0;
    while (IsNumBlank(*S)) S++;
    // Hand strtod only the ASCII prefix that can belong to a number.
    std::string Narrow;
    // Letters are copied too, so exponents, "inf", "nan" and hex floats reach strtod. The copy
    // stops at the first other unit, such as a space, a comma or any non-ASCII unit, and strtod
    // then reads what it can of that prefix.
    for (; *S && *S < 0x80; S++) {
        char C = (char)*S;
        if ((C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '.' || C == '+' || C == '-')
            Narrow.push_back(C);
        else
            break;
    }
    return std::strtod(Narrow.c_str(), nullptr);
}

FLOAT appAtof(const TCHAR* S) { return (FLOAT)appAtod(S); }

FString appItoa(INT Num) { return appI64toa(Num); }

FString appI64toa(SQWORD Num) {
    // 19 digits for the largest magnitude, a sign and a terminator fit in 24 units, filled from
    // the end backwards.
    TCHAR Buf[24];
    INT i = 23;
    Buf[i] = 0;
    // The magnitude is taken in unsigned arithmetic, so INT64_MIN yields 9223372036854775808
    // without overflow.
    QWORD U = Num < 0 ? (QWORD)0 - (QWORD)Num : (QWORD)Num;
    // do-while so that 0 still emits "0".
    do {
        Buf[--i] = (TCHAR)('0' + U % 10);
        U /= 10;
    } while (U);
    if (Num < 0) Buf[--i] = '-';
    return FString(Buf + i);
}

// ---- FString ----------------------------------------------------------------------------

FString FString::operator*(const FString& In) const {
    if (Data.empty()) return In;
    FString R(*this);
    TCHAR Last = Data.back();
    // Only one separator is added; "a/" * "b" gives "a/b" and "a" * "b" gives "a\b".
    if (Last != '\\' && Last != '/') R += u'\\';
    R += In;
    return R;
}

INT FString::InStr(const TCHAR* Sub, UBOOL Right) const {
    if (!Sub) return INDEX_NONE;
    // An empty Sub is found at 0 searching forward and at Len() searching backward.
    size_t Pos = Right ? Data.rfind(Sub) : Data.find(Sub);
    return Pos == std::u16string::npos ? INDEX_NONE : (INT)Pos;
}

FString FString::Mid(INT Start, INT Count) const {
    INT L = Len();
    if (Start < 0) {
        // A negative Start shortens Count by the part before 0: Mid(-2,5) becomes Mid(0,3). The
        // test keeps Count+Start from going below INT_MIN.
        Count = (Count > INT_MIN - Start) ? Count + Start : 0;  // drop the part before 0
        Start = 0;
    }
    if (Start >= L || Count <= 0) return FString();
    // Count is clipped to what remains, so the default Count takes the rest of the string.
    if (Count > L - Start) Count = L - Start;
    return FString(Data.substr(Start, Count));
}

FString FString::Left(INT Count) const { return Mid(0, Count); }

// A negative Count chops nothing; a Count over Len() yields an empty string through Mid.
FString FString::LeftChop(INT Count) const { return Mid(0, Len() - (Count > 0 ? Count : 0)); }

FString FString::Right(INT Count) const {
    if (Count <= 0) return FString();
    INT L = Len();
    // Asking for more than the length returns the whole string.
    return Count >= L ? *this : Mid(L - Count, Count);
}

FString FString::Caps() const {
    FString R(*this);
    // Each UTF-16 unit is mapped on its own; surrogate units fall outside every case range and
    // stay as they are.
    for (auto& C : R.Data) C = appToUpper(C);
    return R;
}

FString FString::Locs() const {
    FString R(*this);
    for (auto& C : R.Data) C = appToLower(C);
    return R;
}

FString FString::Substitute(const FString& Find, const FString& Replace) const {
    if (Find.IsEmpty()) return *this;
    std::u16string R;
    size_t Pos = 0;
    for (;;) {
        // The search resumes after the last match, so matches never overlap and inserted text is
        // never searched: "aaa" with Find "aa" and Replace "b" gives "ba".
        size_t Hit = Data.find(Find.Data, Pos);
        if (Hit == std::u16string::npos) break;
        R.append(Data, Pos, Hit - Pos);
        R += Replace.Data;
        Pos = Hit + Find.Data.size();
    }
    R.append(Data, Pos, std::u16string::npos);
    return FString(std::move(R));
}

UBOOL FString::Split(const FString& InS, FString* LeftS, FString* RightS, UBOOL Right) const {
    // The separator is matched with exact case, unlike the class's equality operators.
    INT At = InStr(InS, Right);
    if (At == INDEX_NONE) return 0;
    // Both halves are built before either output is written, so LeftS or RightS may point at this
    // same string.
    FString L = Left(At), R = Mid(At + InS.Len());
    if (LeftS) *LeftS = L;
    if (RightS) *RightS = R;
    return 1;
}

FString FString::Trim() const {
    // appIsSpace covers only space, tab, CR and LF, so vertical tab and form feed are kept.
    size_t B = 0, E = Data.size();
    while (B < E && appIsSpace(Data[B])) B++;
    while (E > B && appIsSpace(Data[E - 1])) E--;
    return FString(Data.substr(B, E - B));
}

UBOOL FString::StartsWith(const FString& Prefix) const {
    // The length test rejects a longer prefix up front; the compare then ignores case over
    // Prefix's length.
    return Prefix.Len() <= Len() && appStrnicmp(Data.c_str(), *Prefix, Prefix.Len()) == 0;
}

FString FString::Printf(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    // appFormatV reads from its own copy of Args, so va_end here closes the list this function
    // opened.
    FString R = appFormatV(Fmt, Args);
    va_end(Args);
    return R;
}

FString FString::Printfv(const TCHAR* Fmt, va_list Args) { return appFormatV(Fmt, Args); }

// FNV-1a over the upper-cased units.
DWORD appStrihash(const TCHAR* S) {
    // Each unit is upper-cased first, then hashed as two bytes, low then high, so names that
    // compare equal under operator== hash alike.
    DWORD H = 2166136261u;
    if (S)
        for (; *S; S++) {
            TCHAR C = appToUpper(*S);
            H = (H ^ (C & 0xFF)) * 16777619u;
            H = (H ^ (C >> 8)) * 16777619u;
        }
    return H;
}

// ---- Conversions ------------------------------------------------------------------------

static inline void AppendCodePoint(std::u16string& Out, DWORD CP) {
    // Above the BMP a code point becomes a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
    // then 0xDE00.
    if (CP >= 0x10000) {
        CP -= 0x10000;
        Out.push_back((TCHAR)(0xD800 + (CP >> 10)));
        Out.push_back((TCHAR)(0xDC00 + (CP & 0x3FF)));
    } else {
        Out.push_back((TCHAR)CP);
    }
}

// Ill-formed input (a stray continuation byte, a truncated sequence, an overlong form, an
// encoded surrogate or a value past U+10FFFF) becomes U+FFFD, never lost text after it.
FString appFromUTF8(const char* In, size_t Len) {
    std::u16string Out;
    // A null input gives an empty string whatever Len says.
    if (!In) return FString();
    // Each unit needs at least one input byte, so Len units is an upper bound on the output.
    Out.reserve(Len);
    const BYTE* S = (const BYTE*)In;
    size_t i = 0;
    while (i < Len) {
        BYTE B = S[i];
        if (B < 0x80) {
            Out.push_back(B);
            i++;
            continue;
        }
        INT Need;
        DWORD CP;
        // Lead bytes 0xC0, 0xC1, 0xF5-0xFF and bare continuation bytes all fall to the last
        // branch: one U+FFFD per byte.
        if (B >= 0xC2 && B <= 0xDF) { Need = 1; CP = B & 0x1F; }
        else if (B >= 0xE0 && B <= 0xEF) { Need = 2; CP = B & 0x0F; }
        else if (B >= 0xF0 && B <= 0xF4) { Need = 3; CP = B & 0x07; }
        else { Out.push_back(0xFFFD); i++; continue; }
        // The second byte's range rules out overlong forms, surrogates and values past
        // U+10FFFF; an ill-formed sequence ends where it stops being valid, and that
        // maximal part becomes one U+FFFD.
        BYTE Lo = 0x80, Hi = 0xBF;
        // E0 80 80 fails on its second byte (below 0xA0), giving one U+FFFD for E0 and one for
        // each stray 80.
        if (B == 0xE0) Lo = 0xA0;
        else if (B == 0xED) Hi = 0x9F;
        else if (B == 0xF0) Lo = 0x90;
        else if (B == 0xF4) Hi = 0x8F;
        size_t j = i + 1;
        bool Ok = true;
        for (INT k = 0; k < Need; k++, j++) {
            // Past the end a zero is read instead, and the range test below fails on it.
            BYTE C = j < Len ? S[j] : 0;
            // On failure j is left on the offending byte, which is not consumed. E2 82 followed by
            // 'A' gives one U+FFFD, then 'A' decoded normally.
            if (j >= Len || C < (k == 0 ? Lo : 0x80) || C > (k == 0 ? Hi : 0xBF)) { Ok = false; break; }
            CP = (CP << 6) | (C & 0x3F);
        }
        if (!Ok) {
            Out.push_back(0xFFFD);
            i = j;
            continue;
        }
        AppendCodePoint(Out, CP);
        i = j;
    }
    return FString(std::move(Out));
}

// Lone surrogates become U+FFFD.
std::string appToUTF8(const TCHAR* In) {
    std::string Out;
    if (!In) return Out;
    for (; *In; In++) {
        DWORD CP = *In;
        // In[1] is read only after a high surrogate; if that is the last unit, In[1] is the
        // terminator and fails the range test.
        if (CP >= 0xD800 && CP <= 0xDBFF && In[1] >= 0xDC00 && In[1] <= 0xDFFF) {
            // D83D DE00 combines back to 0x1F600, and both units are consumed.
            CP = 0x10000 + ((CP - 0xD800) << 10) + (In[1] - 0xDC00);
            In++;
        } else if (CP >= 0xD800 && CP <= 0xDFFF) {
            CP = 0xFFFD;
        }
        if (CP < 0x80) {
            Out.push_back((char)CP);
        } else if (CP < 0x800) {
            // Two bytes: 0xE9 gives C3 A9.
            Out.push_back((char)(0xC0 | (CP >> 6)));
            Out.push_back((char)(0x80 | (CP & 0x3F)));
        } else if (CP < 0x10000) {
            Out.push_back((char)(0xE0 | (CP >> 12)));
            Out.push_back((char)(0x80 | ((CP >> 6) & 0x3F)));
            Out.push_back((char)(0x80 | (CP & 0x3F)));
        } else {
            // Four bytes: 0x1F600 gives F0 9F 98 80.
            Out.push_back((char)(0xF0 | (CP >> 18)));
            Out.push_back((char)(0x80 | ((CP >> 12) & 0x3F)));
            Out.push_back((char)(0x80 | ((CP >> 6) & 0x3F)));
            Out.push_back((char)(0x80 | (CP & 0x3F)));
        }
    }
    return Out;
}

// A trailing odd byte cannot form a unit: it becomes U+FFFD.
FString appFromUTF16LE(const BYTE* In, size_t ByteCount) {
    std::u16string Out;
    if (!In) return FString();
    // One unit per byte pair, plus room for the U+FFFD of an odd trailing byte.
    Out.reserve(ByteCount / 2 + 1);
    size_t i = 0;
    // Low byte first: bytes 41 00 give 'A'. Surrogates are copied as they stand, without pairing
    // checks.
    for (; i + 1 < ByteCount; i += 2) Out.push_back((TCHAR)(In[i] | (In[i + 1] << 8)));
    if (i < ByteCount) Out.push_back(0xFFFD);
    return FString(std::move(Out));
}

// ---- Formatting -------------------------------------------------------------------------

namespace {

// Widths and precisions beyond this are clamped: a hostile format never allocates wildly.
constexpr INT MaxFieldWidth = 65536;

// One parsed conversion. Width and Precision stay -1 when not given; the flags are passed back to
// snprintf for numbers.
struct FFormatSpec {
    bool Minus = false, Plus = false, Space = false, Zero = false, Hash = false;
    INT Width = -1;
    INT Precision = -1;
    enum { LNone, LShort, LChar, LLong, LLongLong, LSize } Length = LNone;
};

void Pad(std::u16string& Out, INT Count, TCHAR C) {
    if (Count > 0) Out.append((size_t)Count, C);
}

// Text (already cut to the precision) padded to the width.
void EmitText(std::u16string& Out, const FFormatSpec& Spec, const TCHAR* Text, size_t Len) {
    // Width counts UTF-16 units: "ab" at width 5 gives "   ab", or "ab   " with '-'.
    INT PadCount = Spec.Width > (INT)Len ? Spec.Width - (INT)Len : 0;
    if (!Spec.Minus) Pad(Out, PadCount, ' ');
    Out.append(Text, Len);
    if (Spec.Minus) Pad(Out, PadCount, ' ');
}

void EmitNarrow(std::u16string& Out, const char* Text) {
    // Each byte becomes one unit, which is exact only for ASCII output such as snprintf's digits.
    for (; *Text; Text++) Out.push_back((TCHAR)(BYTE)*Text);
}

// Numbers go through the C library's narrow formatter with a rebuilt format.
template <typename T> void EmitNumber(std::u16string& Out, const FFormatSpec& Spec, char Conv, const char* LenMod, T Value) {
    // The longest rebuilt format, '%' plus five flags, "*.*", two length letters, the conversion
    // and a terminator, uses 13 bytes.
    char Fmt[32];
    char* P = Fmt;
    *P++ = '%';
    if (Spec.Minus) *P++ = '-';
    if (Spec.Plus) *P++ = '+';
    if (Spec.Space) *P++ = ' ';
    if (Spec.Zero) *P++ = '0';
    if (Spec.Hash) *P++ = '#';
    *P++ = '*';
    *P++ = '.';
    *P++ = '*';
    for (const char* L = LenMod; *L; L++) *P++ = *L;
    *P++ = Conv;
    *P = 0;
    // Width and precision are always supplied as '*' arguments; width 0 pads nothing and a
    // negative precision means none.
    INT Width = Spec.Width < 0 ? 0 : Spec.Width;
    INT Prec = Spec.Precision;  // negative means "no precision" to printf
    char Small[128];
    int N = std::snprintf(Small, sizeof(Small), Fmt, Width, Prec, Value);
    if (N < 0) return;
    // N excludes the terminator, so output of up to 127 bytes fits Small.
    if ((size_t)N < sizeof(Small)) {
        EmitNarrow(Out, Small);
        return;
    }
    // Otherwise the exact size is known from N and the number is formatted a second time; clamped
    // widths keep this bounded.
    std::string Big((size_t)N + 1, '\0');
    std::snprintf(Big.data(), Big.size(), Fmt, Width, Prec, Value);
    EmitNarrow(Out, Big.c_str());
}

void FormatInto(std::u16string& Out, const TCHAR* Fmt, va_list Args) {
    // A null format produces an empty result.
    if (!Fmt) return;
    while (*Fmt) {
        // Runs of literal text are appended in one step.
        if (*Fmt != '%') {
            const TCHAR* Start = Fmt;
            while (*Fmt && *Fmt != '%') Fmt++;
            Out.append(Start, Fmt - Start);
            continue;
        }
        // Kept so a malformed or unknown specifier can be copied back as written.
        const TCHAR* SpecStart = Fmt;
        Fmt++;
        // "%%" emits one percent and takes no argument.
        if (*Fmt == '%') {
            Out.push_back('%');
            Fmt++;
            continue;
        }
        FFormatSpec Spec;
        // Flags may come in any order and may repeat.
        for (;; Fmt++) {
            if (*Fmt == '-') Spec.Minus = true;
            else if (*Fmt == '+') Spec.Plus = true;
            else if (*Fmt == ' ') Spec.Space = true;
            else if (*Fmt == '0') Spec.Zero = true;
            else if (*Fmt == '#') Spec.Hash = true;
            else break;
        }
        if (*Fmt == '*') {
            INT W = va_arg(Args, int);
            // A negative '*' width means left-justify, as in printf; INT_MIN cannot be negated, so
            // it becomes INT_MAX and is clamped below.
            if (W < 0) { Spec.Minus = true; W = W == INT_MIN ? INT_MAX : -W; }
            Spec.Width = W;
            Fmt++;
        } else if (appIsDigit(*Fmt)) {
            INT W = 0;
            // Growth stops once W reaches MaxFieldWidth, so INT never overflows: "99999999" stops
            // at 99999 and is clamped to 65536.
            for (; appIsDigit(*Fmt); Fmt++) W = W < MaxFieldWidth ? W * 10 + (*Fmt - '0') : W;
            Spec.Width = W;
        }
        if (*Fmt == '.') {
            Fmt++;
            if (*Fmt == '*') {
                INT Pr = va_arg(Args, int);
                // A negative '*' precision means no precision, as in printf.
                Spec.Precision = Pr < 0 ? -1 : Pr;
                Fmt++;
            } else {
                // A '.' with no digits is precision 0, as in C.
                INT Pr = 0;
                for (; appIsDigit(*Fmt); Fmt++) Pr = Pr < MaxFieldWidth ? Pr * 10 + (*Fmt - '0') : Pr;
                Spec.Precision = Pr;
            }
        }
        if (Spec.Width > MaxFieldWidth) Spec.Width = MaxFieldWidth;
        if (Spec.Precision > MaxFieldWidth) Spec.Precision = MaxFieldWidth;

        // I32 is accepted and ignored; z, j and t share LSize.
        if (Fmt[0] == 'I' && Fmt[1] == '6' && Fmt[2] == '4') { Spec.Length = FFormatSpec::LLongLong; Fmt += 3; }
        else if (Fmt[0] == 'I' && Fmt[1] == '3' && Fmt[2] == '2') { Fmt += 3; }
        else if (Fmt[0] == 'h' && Fmt[1] == 'h') { Spec.Length = FFormatSpec::LChar; Fmt += 2; }
        else if (Fmt[0] == 'h') { Spec.Length = FFormatSpec::LShort; Fmt++; }
        else if (Fmt[0] == 'l' && Fmt[1] == 'l') { Spec.Length = FFormatSpec::LLongLong; Fmt += 2; }
        else if (Fmt[0] == 'l' || Fmt[0] == 'L') { Spec.Length = FFormatSpec::LLong; Fmt++; }
        else if (Fmt[0] == 'z' || Fmt[0] == 'j' || Fmt[0] == 't') { Spec.Length = FFormatSpec::LSize; Fmt++; }

        TCHAR Conv = *Fmt;
        // "50%" at the end stays "50%".
        if (!Conv) {  // a lone '%' at the end is kept as written
            Out.append(SpecStart);
            break;
        }
        Fmt++;
        switch (Conv) {
        case 'd':
        case 'i':
            switch (Spec.Length) {
            // Each branch reads the type the caller's promoted argument has; z reads a ptrdiff_t
            // and widens it, so one "ll" format covers it.
            case FFormatSpec::LLongLong: EmitNumber(Out, Spec, 'd', "ll", (long long)va_arg(Args, long long)); break;
            case FFormatSpec::LLong: EmitNumber(Out, Spec, 'd', "l", (long)va_arg(Args, long)); break;
            case FFormatSpec::LSize: EmitNumber(Out, Spec, 'd', "ll", (long long)va_arg(Args, ptrdiff_t)); break;
            // short and signed char arrive promoted to int, so an int is read and then narrowed.
            case FFormatSpec::LShort: EmitNumber(Out, Spec, 'd', "", (int)(short)va_arg(Args, int)); break;
            case FFormatSpec::LChar: EmitNumber(Out, Spec, 'd', "", (int)(signed char)va_arg(Args, int)); break;
            default: EmitNumber(Out, Spec, 'd', "", va_arg(Args, int)); break;
            }
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            char C = (char)Conv;
            switch (Spec.Length) {
            // The unsigned conversions mirror the signed table, with z reading a size_t.
            case FFormatSpec::LLongLong: EmitNumber(Out, Spec, C, "ll", (unsigned long long)va_arg(Args, unsigned long long)); break;
            case FFormatSpec::LLong: EmitNumber(Out, Spec, C, "l", (unsigned long)va_arg(Args, unsigned long)); break;
            case FFormatSpec::LSize: EmitNumber(Out, Spec, C, "ll", (unsigned long long)va_arg(Args, size_t)); break;
            case FFormatSpec::LShort: EmitNumber(Out, Spec, C, "", (unsigned)(unsigned short)va_arg(Args, unsigned)); break;
            case FFormatSpec::LChar: EmitNumber(Out, Spec, C, "", (unsigned)(unsigned char)va_arg(Args, unsigned)); break;
            default: EmitNumber(Out, Spec, C, "", va_arg(Args, unsigned)); break;
            }
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // float arguments are promoted to double, so double is the only type read; length
            // modifiers are not passed on.
            EmitNumber(Out, Spec, (char)Conv, "", va_arg(Args, double));
            break;
        case 'c': {
            // A char argument arrives as int; the cast keeps the low 16 bits, and %hc keeps only
            // the low byte.
            TCHAR C = (TCHAR)va_arg(Args, int);
            if (Spec.Length == FFormatSpec::LShort) C = (TCHAR)(BYTE)C;
            EmitText(Out, Spec, &C, 1);
            break;
        }
        case 's':
        case 'S': {
            // %s is wide (%hs narrow); %S is narrow UTF-8 (%lS / %ls wide).
            bool Narrow = (Conv == 'S') ? Spec.Length != FFormatSpec::LLong : Spec.Length == FFormatSpec::LShort;
            std::u16string Tmp;
            const TCHAR* Text;
            size_t Len;
            if (Narrow) {
                const char* N = va_arg(Args, const char*);
                if (!N) N = "(null)";
                // Cut the bytes first so a precision never reads past a short buffer.
                size_t Bytes = 0;
                // Precision counts output units; no UTF-8 sequence takes more than 4 bytes per
                // unit, so Precision*4 bytes covers it.
                if (Spec.Precision >= 0) {
                    while (Bytes < (size_t)Spec.Precision * 4 && N[Bytes]) Bytes++;
                } else {
                    Bytes = std::strlen(N);
                }
                // Tmp owns the decoded text until EmitText has copied it.
                Tmp = appFromUTF8(N, Bytes).GetStd();
                Text = Tmp.c_str();
                Len = Tmp.size();
            } else {
                Text = va_arg(Args, const TCHAR*);
                if (!Text) Text = u"(null)";
                Len = 0;
                // With a precision, the wide text is read no further than Precision units.
                if (Spec.Precision >= 0)
                    while (Len < (size_t)Spec.Precision && Text[Len]) Len++;
                else
                    Len = (size_t)appStrlen(Text);
            }
            // Narrow text can decode to more units than Precision, so the cut is repeated here.
            if (Spec.Precision >= 0 && Len > (size_t)Spec.Precision) Len = (size_t)Spec.Precision;
            EmitText(Out, Spec, Text, Len);
            break;
        }
        case 'p': {
            void* P = va_arg(Args, void*);
            char Buf[32];
            // Printed as "0x" and lowercase hex; only width and '-' apply through EmitText, and
            // the precision is ignored.
            std::snprintf(Buf, sizeof(Buf), "0x%llx", (unsigned long long)(uintptr_t)P);
            std::u16string W;
            EmitNarrow(W, Buf);
            EmitText(Out, Spec, W.c_str(), W.size());
            break;
        }
        case 'n':
            // Never writes through the argument: consumed and ignored.
            (void)va_arg(Args, void*);
            break;
        default:
            // Unknown conversion: shown as written, no argument consumed.
            Out.append(SpecStart, Fmt - SpecStart);
            break;
        }
    }
}

}  // namespace

FString appFormatV(const TCHAR* Fmt, va_list Args) {
    std::u16string Out;
    va_list Copy;
    // FormatInto reads from a copy, so the caller's Args is not advanced by this call.
    va_copy(Copy, Args);
    FormatInto(Out, Fmt, Copy);
    va_end(Copy);
    return FString(std::move(Out));
}

INT appVsnprintf(TCHAR* Dest, INT Count, const TCHAR* Fmt, va_list Args) {
    // The text is formatted in full before any bound is applied.
    FString R = appFormatV(Fmt, Args);
    // With no room, nothing is written and 0 is returned, though the arguments were still read.
    if (!Dest || Count <= 0) return 0;
    // The return is the count written, not the full length: Count 4 with "hello" writes "hel" and
    // returns 3. The cut may split a surrogate pair.
    INT N = Min(R.Len(), Count - 1);
    for (INT i = 0; i < N; i++) Dest[i] = (*R)[i];
    Dest[N] = 0;
    return N;
}

INT appSnprintf(TCHAR* Dest, INT Count, const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    // The list opened here is handed to appVsnprintf, which works on its own copy.
    INT R = appVsnprintf(Dest, Count, Fmt, Args);
    va_end(Args);
    return R;
}
