// ZWndUtil: number, time and key texts, file lists and the macro short name.
#include "ZWndUtil.h"

#include <filesystem>
#include <set>
#include <string>

#include "Engine.h"
#include "ZGDevice.h"

// ---- 64-bit values ----------------------------------------------------------------------

SQWORD FINT64ToINT64(const FINT64& Value) {
    // Joins the halves with the low half taken unsigned, so High 1 and Low -1 give 0x1FFFFFFFF
    // (8589934591) rather than 2^32 - 1.
    return (SQWORD)(((QWORD)(DWORD)Value.HighValue << 32) | (QWORD)(DWORD)Value.LowValue);
}

FINT64 INT64ToFINT64(SQWORD Value) {
    FINT64 R;
    INT64ToFINT64(Value, R);
    return R;
}

void INT64ToFINT64(SQWORD Value, FINT64& Out) {
    // Each half is the raw 32-bit pattern, so -1 gives HighValue -1 and LowValue -1, and
    // FINT64ToINT64 gets the same value back.
    Out.HighValue = (INT)(DWORD)((QWORD)Value >> 32);
    Out.LowValue = (INT)(DWORD)((QWORD)Value & 0xFFFFFFFFull);
}

namespace {

const TCHAR* SystemString(INT Index) {
    // A missing system string reads as "", so callers can append or print it without testing for
    // null.
    const TCHAR* S = GQ5GameData.GetSystemString(Index);
    return S ? S : TEXT("");
}

// Splits a comma-separated list; an empty text gives no entries.
TArray<FString> SplitAtCommas(const TCHAR* Text) {
    TArray<FString> R;
    // Every comma closes an entry, so "a,,b" gives "a", "", "b" and a trailing comma gives an
    // empty last entry.
    if (!Text || !*Text) return R;
    const TCHAR* Start = Text;
    for (const TCHAR* P = Text;; ++P) {
        if (*P == ',' || *P == 0) {
            R.AddItem(FString(Start, (INT)(P - Start)));
            if (*P == 0) break;
            Start = P + 1;
        }
    }
    return R;
}

// Digits with "," before every group of three from the right.
FString GroupDigits(const TCHAR* Digits, INT Count) {
    FString R;
    if (!Digits || Count <= 0) return R;
    // Room for one comma per three digits after the first: 7 digits reserve 7 + 2 = 9 characters.
    R.GetStd().reserve(Count + (Count - 1) / 3);
    for (INT i = 0; i < Count; ++i) {
        INT FromRight = Count - i;  // 1 for the last digit
        // For "1234567" the commas come before i = 1 (six from the right) and i = 4 (three from
        // the right), giving "1,234,567".
        if (i > 0 && FromRight % 3 == 0) R += ',';
        R += Digits[i];
    }
    return R;
}

// Copies Text into Out (OutSize characters with terminator), cut to fit.
INT CopyOut(TCHAR* Out, INT OutSize, const FString& Text) {
    if (!Out || OutSize <= 0) return 0;
    // Returns the length that actually landed in Out, which is shorter than Text when it was cut.
    appStrncpy(Out, *Text, OutSize);
    return appStrlen(Out);
}

// ---- Number-text cache ----
struct FNumberTextSlot {
    INT Language = -1;  // -1: empty
    FString Digits;
    FString Text;  // without the currency word
};
enum { NUMBER_TEXT_SLOTS = 10 };
// Ten slots, each holding one number's words without the currency word, picked by a digit hash in
// ConvertNumToText; a slot is overwritten on a miss.
FNumberTextSlot GNumberTextCache[NUMBER_TEXT_SLOTS];

// The words of one number in the scheme of Language (digits without leading zeros).
FString NumberToWords(const FString& Digits, INT Language) {
    FString Out;
    const INT N = Digits.Len();
    if (N == 0) return Out;

    // Languages not named below use groups of four digits, no separator and group list 1280.
    INT GroupSize = 4;
    const TCHAR* Separator = TEXT("");
    INT GroupList = 1280;
    if (Language == LANG_English) {
        GroupSize = 3;
        Separator = TEXT(",");
        GroupList = 1281;
    } else if (Language == LANG_Thai) {
        GroupSize = 6;
        Separator = TEXT(" ");
        GroupList = 1282;
    } else if (Language == LANG_Korean) {
        Separator = TEXT(",");
    }
    const TArray<FString> DigitWords = SplitAtCommas(SystemString(1278));
    const TArray<FString> PlaceWords = SplitAtCommas(SystemString(1279));
    const TArray<FString> GroupWords = SplitAtCommas(SystemString(GroupList));

    // With 5 digits in groups of 4, Place starts at 1 and Group at 1, so the first digit closes
    // the top group and gets group word 0.
    INT Place = N % GroupSize;                            // place inside the group, counted from the right
    INT Group = (N + GroupSize - 1) / GroupSize - 1;      // group index counted from the right

    // For "1234567", Place starts at 1, so the output is "1", the word 1416, "234,567", a blank
    // and group entry 0; the comma falls only where Place is 3.
    if (Language == LANG_Thai && N > 6) {
        // Long Thai numbers: numerals, commas at the thousands, the millions word.
        for (INT i = 0; i < N; ++i) {
            if (Place == 0) Place = GroupSize;
            if (i > 0 && Place < 6 && Place % 3 == 0) Out += ',';
            Out += Digits[i];
            if (i + 1 == N - 6) Out += SystemString(1416);
            --Place;
        }
        if (GroupWords.Num() > 0) {
            Out += ' ';
            Out += GroupWords(0);
        }
        return Out;
    }

    // bSeparatorPending carries a finished, non-empty group over to the next one, so the separator
    // is written only before a later group that has a digit.
    UBOOL bGroupNotEmpty = 0;
    UBOOL bGroupStarted = 0;  // English: a numeral of this group is written
    UBOOL bSeparatorPending = 0;
    for (INT i = 0; i < N; ++i) {
        const INT D = Digits[i] - '0';
        if (Place == 0) Place = GroupSize;
        if (Language == LANG_Thai) {
            if (D != 0) {
                if (DigitWords.Num() >= D) {
                    // In Thai a final 1 in a number of two or more digits, and a 2 in the tens,
                    // take group entries 1 and 2 in place of the digit word.
                    if (Place == 1 && D == 1 && N > 1) {
                        if (GroupWords.Num() > 1) Out += GroupWords(1);
                    } else if (Place == 2 && D == 2 && N > 1) {
                        if (GroupWords.Num() > 2) Out += GroupWords(2);
                    } else if (Place == 2 && D == 1) {
                        // "ten" alone: only the place word below
                    } else {
                        Out += DigitWords(D - 1);
                    }
                }
                // Place words are indexed from the tens, so Place 2 takes entry 0 and Place 3
                // entry 1; the ones place has none.
                if (Place > 1 && PlaceWords.Num() >= Place - 1) Out += PlaceWords(Place - 2);
                bGroupNotEmpty = 1;
            }
            if (Place == 1) {
                if (bGroupNotEmpty && Group > 0 && Group <= GroupWords.Num()) Out += GroupWords(Group - 1);
                --Group;
                bGroupNotEmpty = 0;
            }
        } else {
            const UBOOL bEnglish = Language == LANG_English;
            // English writes numerals and keeps a zero only once the group has a non-zero digit,
            // so "1005" becomes "1", blank, group word 0, ",5".
            if (D != 0 || (bEnglish && bGroupStarted)) {
                if (bSeparatorPending) {
                    Out += Separator;
                    bSeparatorPending = 0;
                }
                if (bEnglish) {
                    Out += Digits[i];
                    bGroupStarted = 1;
                } else {
                    if (DigitWords.Num() >= D) Out += DigitWords(D - 1);
                    if (Place > 1 && PlaceWords.Num() >= Place - 1) Out += PlaceWords(Place - 2);
                }
                bGroupNotEmpty = 1;
            }
            // A group's word follows only when the group had a non-zero digit; Group counts down
            // to 0 at the last group, which gets no word.
            if (Place == 1) {
                if (bGroupNotEmpty && Group <= GroupWords.Num()) {
                    // English parts a group's numeral from its group word with a blank; the
                    // last group has no word, and a blank there would double the one before
                    // the currency word.
                    if (bEnglish) {
                        if (Group > 0) Out += ' ';
                        bGroupStarted = 0;
                    }
                    if (Group > 0) Out += GroupWords(Group - 1);
                }
                if (bGroupNotEmpty) bSeparatorPending = 1;
                --Group;
                bGroupNotEmpty = 0;
            }
        }
        --Place;
    }
    return Out;
}

}  // namespace

namespace ZWndUtil {

UBOOL IsTypingKey(INT VirtualKey) {
    guard(ZWndUtil::IsTypingKey);
    if (VirtualKey == VK_TAB || VirtualKey == VK_ESCAPE || VirtualKey == VK_NUMLOCK) return 0;
    if (VirtualKey >= VK_F1 && VirtualKey <= VK_F12) return 0;
    return 1;
    unguard;
}

FString MakeStackableNumStr(INT Value) {
    guard(ZWndUtil::MakeStackableNumStr);
    // Through 64 bits so that the most negative int has an absolute value too.
    SQWORD Abs = Value < 0 ? -(SQWORD)Value : (SQWORD)Value;
    // Value -2147483648 gives Abs 2147483648 and the text "-2,147,483,648".
    FString Digits = appI64toa(Abs);
    FString R = Value < 0 ? FString(TEXT("-")) : FString();
    R += GroupDigits(*Digits, Digits.Len());
    return R;
    unguard;
}

FString MakeTimeStr(INT Seconds, ETimeStrForm Form) {
    guard(ZWndUtil::MakeTimeStr);
    if (Form == TSF_Full) {
        // 90061 seconds give Days 1 and Rest 3661, so 1 day, 1 hour and 1 minute; leftover seconds
        // are dropped.
        INT Days = Seconds / 86400;
        INT Rest = Seconds % 86400;
        return FString::Printf(TEXT("%d%s %d%s %d%s"), Days, SystemString(1109), Rest / 3600, SystemString(1110),
                               Rest % 3600 / 60, SystemString(1111));
    }
    // 90061 gives Rest 3661 and so "1" plus the hour word; a negative count fails both > 0 tests
    // and comes out as negative seconds.
    INT Rest = Seconds % 86400;
    if (Rest / 3600 > 0) return FString::Printf(TEXT("%d%s"), Rest / 3600, SystemString(1110));
    if (Rest / 60 > 0) return FString::Printf(TEXT("%d%s"), Rest / 60, SystemString(1111));
    return FString::Printf(TEXT("%d%s"), Rest, TEXT("\xCD08"));
    unguard;
}

FString GetInterfaceDir() {
    guard(ZWndUtil::GetInterfaceDir);
    FString Dir = GFileManager->GetDefaultDirectory();
    // Drop trailing separators, then the last component (the System folder).
    while (Dir.Len() > 1 && (Dir[Dir.Len() - 1] == '/' || Dir[Dir.Len() - 1] == '\\')) Dir = Dir.LeftChop(1);
    // InStr with 1 searches from the right, and INDEX_NONE is -1, so Max picks the later of the
    // last '/' and the last '\'.
    INT Cut = Max(Dir.InStr(TEXT("/"), 1), Dir.InStr(TEXT("\\"), 1));
    // "C:\Game\System\" gives "C:\Game\Interface"; a path with no separator gives "../Interface".
    FString Parent = Cut == INDEX_NONE ? FString(TEXT("..")) : Dir.Left(Cut + 1);
    if (Parent.Len() > 0 && Parent[Parent.Len() - 1] != '/' && Parent[Parent.Len() - 1] != '\\') Parent += '/';
    return Parent + TEXT("Interface");
    unguard;
}

UBOOL IsValidDirectory(const ZFindFileData& Entry) {
    guard(ZWndUtil::IsValidDirectory);
    if (!(Entry.Attributes & ZFindFileData::AttributeDirectory)) return 0;
    return !Entry.FileName.ExactEquals(TEXT(".")) && !Entry.FileName.ExactEquals(TEXT(".."));
    unguard;
}

UBOOL IsValidFile(const ZFindFileData& Entry) {
    guard(ZWndUtil::IsValidFile);
    return !(Entry.Attributes & ZFindFileData::AttributeDirectory);
    unguard;
}

// The real folder behind a path (links followed), "" when it cannot be found.
static std::string RealFolder(const FString& Directory) {
    std::error_code Ec;
    // The error_code form of canonical reports a missing or unreadable path in Ec instead of
    // throwing.
    std::filesystem::path P = std::filesystem::canonical(FFileManager::ResolvePath(*Directory), Ec);
    return Ec ? std::string() : P.string();
}

static void GetFileListAt(const FString& Directory, TArray<FString>& FileList, UBOOL Recursive,
                          const FString& Extension, std::set<std::string>& Walked) {
    TArray<FString> Names;
    // Directories are told from files by probing each found name with DirectoryExists.
    GFileManager->FindFiles(Names, *(Directory + TEXT("\\*")), 1, 1);
    for (const FString& Name : Names) {
        const FString Path = FString::Printf(TEXT("%s\\%s"), *Directory, *Name);
        ZFindFileData Entry;
        Entry.FileName = Name;
        Entry.Attributes = GFileManager->DirectoryExists(*Path) ? ZFindFileData::AttributeDirectory : 0;
        if (IsValidDirectory(Entry)) {
            if (Recursive) {
                const std::string Real = RealFolder(Path);
                // Only a sub-folder whose real path resolves and has not been walked yet is
                // entered; this ends walks through links that lead back up.
                if (!Real.empty() && Walked.insert(Real).second) GetFileListAt(Path, FileList, Recursive, Extension, Walked);
            }
            continue;
        }
        if (!IsValidFile(Entry)) continue;
        // Extension was lowered by Locs, and a name shorter than it can never end in it.
        if (!Extension.IsEmpty() && (Name.Len() < Extension.Len() || Name.Right(Extension.Len()) != Extension)) continue;
        FileList.AddItem(Path);
    }
}

void GetFileList(const FString& Directory, TArray<FString>* FileList, UBOOL Recursive, const FString& Extension,
                 UBOOL Append) {
    guard(ZWndUtil::GetFileList);
    if (Directory.IsEmpty()) appFailAssert("a_strDirectory != TEXT( \"\" )", "Src/ZWndUtil", __LINE__);
    if (!FileList) appFailAssert("a_pFileList", "Src/ZWndUtil", __LINE__);
    if (!Append) FileList->Empty();
    std::set<std::string> Walked;
    // The root's own real path goes in first, so a link that points back at the root is not walked
    // again.
    Walked.insert(RealFolder(Directory));
    GetFileListAt(Directory, *FileList, Recursive, Extension.Locs(), Walked);
    unguard;
}

FString MakeGroupedDigitStr(const TCHAR* Digits) {
    guard(ZWndUtil::MakeGroupedDigitStr);
    return Digits ? GroupDigits(Digits, appStrlen(Digits)) : FString();
    unguard;
}

INT MakeGroupedDigitStr(TCHAR* Out, INT OutSize, const TCHAR* Digits) {
    guard(ZWndUtil::MakeGroupedDigitStr);
    if (!Out || OutSize <= 0) return 0;
    Out[0] = 0;
    FString R = MakeGroupedDigitStr(Digits);
    // A result that needs OutSize characters or more leaves Out as "": "12345" with OutSize 6
    // becomes "12,345", six characters, and returns 0.
    if (R.Len() >= OutSize) return 0;
    return CopyOut(Out, OutSize, R);
    unguard;
}

void GetNewLineString(const TCHAR* Text, FString& Out) {
    guard(ZWndUtil::GetNewLineString);
    FString R;
    for (const TCHAR* P = Text ? Text : TEXT(""); *P; ++P) {
        // The n is skipped by the extra ++P; a backslash at the very end is kept, since P[1] is
        // then the terminator.
        if (P[0] == '\\' && P[1] == 'n') {
            R += TEXT("\r\n");
            ++P;
        } else {
            R += *P;
        }
    }
    Out = R;
    unguard;
}

FString GetNewLineString(const TCHAR* Text) {
    FString R;
    GetNewLineString(Text, R);
    return R;
}

void DrawMacroText(ZCGDevice* Device, INT X, INT Y, DWORD Color, const TCHAR* ShortName) {
    guard(ZWndUtil::DrawMacroText);
    if (!Device || !ShortName) return;
    const INT Count = appStrlen(ShortName);
    if (Count < 1 || Count > 4) return;
    // Characters 0 to 3 go to the top-left, top-right, bottom-left and bottom-right quarters, each
    // centred on these points.
    static const INT CentreX[4] = {10, 23, 10, 23};
    static const INT CentreY[4] = {11, 11, 24, 24};
    for (INT k = Count - 1; k >= 0; --k) {
        const TCHAR One[2] = {ShortName[k], 0};
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, One, 0, 0, 0, nullptr, 0, 0);
        // Centres the character on its point: a glyph 8 wide in quarter 0 starts at X + 10 - 4 = X
        // + 6.
        Device->DrawTextW(X + CentreX[k] - Size.Width / 2, Y + CentreY[k] - Size.Height / 2, Color, One, 32);
    }
    unguard;
}

INT GetStringByteLength(const FString& Text) {
    guard(ZWndUtil::GetStringByteLength);
    INT Length = 0;
    for (INT i = 0; i < Text.Len(); ++i) {
        const TCHAR C = Text[i];
        // "ab" followed by one wide character gives 1 + 1 + 2 = 4; control characters below 32
        // also count 2.
        const UBOOL bNarrow = (C >= 32 && C <= 127) || (C >= 0xFF61 && C <= 0xFFDC) || (C >= 0xFFE8 && C <= 0xFFEE);
        Length += bNarrow ? 1 : 2;
    }
    return Length;
    unguard;
}

FString GetKeyStringFromInputKey(INT Key) {
    guard(ZWndUtil::GetKeyStringFromInputKey);
    // Looked up every time: the enumeration lives with the engine, which tests start and stop.
    UEnum* InputKey = FindObject<UEnum>(UInteractions::StaticClass(), TEXT("EInputKey"));
    if (!InputKey) appFailAssert("m_pInputKey", "Src/ZWndUtil", 37);
    // IsValidIndex also turns away negative keys.
    if (!InputKey->Names.IsValidIndex(Key)) return FString();
    FString Name(*InputKey->Names(Key));
    // Mid(3) drops the first three characters of the enumeration name before upper-casing.
    return Name.Mid(3).Caps();
    unguard;
}

FString ConvertNumToText(const TCHAR* Digits, UBOOL bNoCurrency) {
    guard(ZWndUtil::ConvertNumToText);
    if (!Digits || !*Digits) return FString();
    const INT N = appStrlen(Digits);
    for (INT i = 0; i < N; ++i)
        if (!appIsDigit(Digits[i])) return FString();
    // A lone "0" gives no text; longer all-zero texts reach NumberToWords as "" and also give "".
    if (N == 1 && Digits[0] == '0') return FString();
    // Past 12 digits no words are looked up at all.
    if (N > 12) return GroupDigits(Digits, N);

    const INT Language = GLanguageType;
    // The slot hashes two middle digits: for 7 digits A is 3 and B is 1, so "1234567" takes slot
    // (2 + 4) % 10 = 6.
    const INT A = (N - 1) / 2;
    const INT B = (N - A - 1) / 2;
    FNumberTextSlot& Slot = GNumberTextCache[((Digits[B] - '0') + (Digits[A] - '0')) % NUMBER_TEXT_SLOTS];
    FString Text;
    // A hit needs the same language and the exact same text, leading zeros included, so "007" and
    // "7" are cached apart.
    if (Slot.Language == Language && Slot.Digits.ExactEquals(Digits)) {
        Text = Slot.Text;
    } else {
        // Leading zeros go in a copy; the caller's digits stay as they are.
        INT First = 0;
        while (First < N && Digits[First] == '0') ++First;
        Text = NumberToWords(FString(Digits + First), Language);
        Slot.Language = Language;
        Slot.Digits = Digits;
        Slot.Text = Text;
    }
    // The currency word is added on every call, not stored, so one slot serves both values of
    // bNoCurrency.
    if (!Text.IsEmpty() && !bNoCurrency) {
        Text += ' ';
        Text += SystemString(469);
    }
    return Text;
    unguard;
}

INT ConvertNumToText(TCHAR* Out, INT OutSize, const TCHAR* Digits, UBOOL bNoCurrency) {
    guard(ZWndUtil::ConvertNumToText);
    if (!Out || OutSize <= 0) return 0;
    return CopyOut(Out, OutSize, ConvertNumToText(Digits, bNoCurrency));
    unguard;
}

void ResetNumberTextCache() {
    // Every slot goes back to Language -1 and empty texts.
    for (FNumberTextSlot& Slot : GNumberTextCache) Slot = FNumberTextSlot();
}

}  // namespace ZWndUtil
