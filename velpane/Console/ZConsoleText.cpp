// The console window's text services: system-message templates with their "$" placeholders
// and Korean particles, the system-message parameters, name cleaning, and the game numbers
// (manor, class style, enchant factors) turned into words and values. Every text written
// into a caller's buffer is cut to the buffer's size.
#include <cstdarg>

#include "GameData.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "WinUser.h"
#include "ZConsoleWindow.h"

namespace {

// The four particles a template may mark with "%", with their form after a syllable without
// a final consonant (or any character that is not a Hangul syllable) and after one with it.
struct FConsoleTextParticle {
    TCHAR Marked;
    TCHAR Open;    // no final consonant
    TCHAR Closed;  // final consonant
};
const FConsoleTextParticle ConsoleTextParticles[] = {
    {0xC774, 0xAC00, 0xC774},  // subject: ga / i
    {0xC744, 0xB97C, 0xC744},  // object: reul / eul
    {0xC740, 0xB294, 0xC740},  // topic: neun / eun
    {0xC640, 0xC640, 0xACFC},  // "and": wa / gwa
};

// Hangul syllables run from U+AC00 over 11172 code points: 19 leads x 21 vowels x 28 tails.
constexpr unsigned ConsoleTextHangulFirst = 0xAC00, ConsoleTextHangulCount = 11172;
constexpr unsigned ConsoleTextHangulTails = 28, ConsoleTextHangulPerLead = 588;

UBOOL ConsoleTextIsHighSurrogate(TCHAR C) { return C >= 0xD800 && C <= 0xDBFF; }

// Writes into a caller's buffer without passing its end; the terminator always fits.
struct FConsoleTextWriter {
    TCHAR* Out;
    INT Units;    // capacity, terminator included
    INT Len = 0;
    UBOOL bCut = 0;
    FConsoleTextWriter(TCHAR* InOut, INT InUnits) : Out(InOut), Units(InUnits) {}
    void Put(TCHAR C) {
        if (Len + 1 >= Units) {
            bCut = 1;
            return;
        }
        Out[Len++] = C;
    }
    void Put(const TCHAR* S) {
        for (; S && *S && !bCut; ++S) Put(*S);
    }
    TCHAR Last() const { return Len ? Out[Len - 1] : 0; }
    INT Finish() {
        // A pair cut in the middle would leave half a character: the high half goes too.
        if (bCut && Len && ConsoleTextIsHighSurrogate(Out[Len - 1])) --Len;
        Out[Len] = 0;
        return Len;
    }
};

// The manors and the system strings that name them, by manor id.
const INT ConsoleTextManorNames[][2] = {
    {1, 1049}, {2, 1052}, {3, 1053}, {4, 1057}, {5, 1060}, {6, 1059}, {7, 1248}, {8, 1247}, {9, 1056},
};

// Class style groups: each row a group and the class ids in it.
struct FConsoleTextStyleGroup {
    INT Group;
    INT Classes[16];
    INT Count;
};
const FConsoleTextStyleGroup ConsoleTextStyleGroups[] = {
    {0, {2, 3, 8, 23, 36, 46, 48, 55, 57}, 9},
    {1, {9, 24, 37}, 3},
    {2, {5, 6, 20, 33}, 4},
    {3, {21, 34}, 2},
    {4, {12, 13, 27, 40}, 4},
    {5, {16, 17, 30, 43, 51, 52}, 6},
    {6, {14, 28, 41}, 3},
    {7, {0, 1, 4, 7, 18, 19, 22, 31, 32, 35, 44, 45, 47, 53, 54, 56}, 16},
    {8, {10, 11, 15, 25, 26, 29, 38, 39, 42, 49, 50}, 11},
    {9, {88, 89, 93, 101, 108, 113, 114, 117, 118}, 9},
    {10, {92, 102, 109}, 3},
    {11, {90, 91, 99, 106}, 4},
    {12, {100, 107}, 2},
    {13, {94, 95, 103, 110}, 4},
    {14, {97, 98, 105, 112, 115, 116}, 6},
    {15, {96, 104, 111}, 3},
};

enum { CONSOLE_DEBUG_BOX_UNITS = 256 };

}  // namespace

// ---- Templates and particles -------------------------------------------------------------

UBOOL ZConsoleWnd::HasFinalConsonant(TCHAR C) {
    const unsigned Offset = (unsigned)(WORD)(C - ConsoleTextHangulFirst);
    if (Offset >= ConsoleTextHangulCount) return 0;
    return (Offset % ConsoleTextHangulPerLead) % ConsoleTextHangulTails != 0;
}

TCHAR ZConsoleWnd::ChooseParticle(TCHAR Particle, TCHAR Prev) {
    for (const FConsoleTextParticle& P : ConsoleTextParticles)
        if (P.Marked == Particle) return HasFinalConsonant(Prev) ? P.Closed : P.Open;
    return 0;
}

INT ZConsoleWnd::MakeFullSystemMsg(TCHAR* Out, INT OutUnits, const TCHAR* Template, const TCHAR* Param1,
                                   const TCHAR* Param2, const TCHAR* Param3) {
    if (!Out || OutUnits <= 0) return 0;
    FConsoleTextWriter W(Out, OutUnits);
    if (!Template) return W.Finish();
    const TCHAR* Params[SYSMSG_MAX_PARAMS] = {Param1, Param2, Param3};
    UBOOL Used[SYSMSG_MAX_PARAMS] = {0, 0, 0};
    const INT Len = appStrlen(Template);
    for (INT i = 0; i < Len && !W.bCut; ++i) {
        const TCHAR C = Template[i];
        if (C == '$') {
            INT Next = 0;
            while (Next < SYSMSG_MAX_PARAMS && (!Params[Next] || Used[Next])) ++Next;
            if (Next < SYSMSG_MAX_PARAMS) {
                Used[Next] = 1;
                W.Put(Params[Next]);
                // The two characters after "$" only mark the placeholder (a template that
                // ends early has fewer).
                i += i + 2 < Len ? 2 : Len - 1 - i;
            }
            // No parameter left: only the "$" is dropped.
            continue;
        }
        if (C == '%') {
            // "%" at the very end has nothing after it and vanishes alone.
            if (i + 1 < Len) {
                // Any other character after "%" vanishes with it.
                if (const TCHAR Chosen = ChooseParticle(Template[i + 1], W.Last())) W.Put(Chosen);
                ++i;
            }
            continue;
        }
        W.Put(C);
    }
    return W.Finish();
}

FString ZConsoleWnd::MakeFullSystemMsg(const TCHAR* Template, const TCHAR* Param1, const TCHAR* Param2,
                                       const TCHAR* Param3) {
    // Callers that hand the text on keep it in 4096 units.
    enum { FULL_MSG_UNITS = 4096 };
    TCHAR Buffer[FULL_MSG_UNITS];
    MakeFullSystemMsg(Buffer, FULL_MSG_UNITS, Template, Param1, Param2, Param3);
    return FString(Buffer);
}

// ---- Names -------------------------------------------------------------------------------

void ZConsoleWnd::RemoveInvalidCharacters(TCHAR* Text) {
    if (!Text) return;
    UQ5Font* Font = GConsoleCanvas ? GConsoleCanvas->GetFont(0) : nullptr;
    if (!Font) return;
    TCHAR* Dest = Text;
    for (const TCHAR* P = Text; *P; ++P)
        if (*P == '\r' || *P == '\n' || Font->FindGlyph(*P)) *Dest++ = *P;
    *Dest = 0;
}

INT ZConsoleWnd::CheckNoAmpersand(const TCHAR* Text) {
    for (const TCHAR* P = Text; P && *P; ++P)
        if (*P == '&') return 0;
    return 1;
}

INT ZConsoleWnd::GetItemFullName(TCHAR* Out, INT OutUnits, INT ClassID) {
    if (!Out || OutUnits <= 0) return 0;
    const FQ5ItemData* Item = GQ5GameData.GetItemData(ClassID);
    if (!Item || !Item->Name.Len()) return 0;
    FConsoleTextWriter W(Out, OutUnits);
    W.Put(*Item->Name);
    // The item table leaves the column empty for none; "NAME_None" is the engine's word for it.
    if (Item->AdditionalName.Len() && !Item->AdditionalName.ExactEquals(FString(TEXT("NAME_None")))) {
        W.Put('-');
        W.Put(*Item->AdditionalName);
    }
    return W.Finish();
}

// ---- Game numbers ------------------------------------------------------------------------

const TCHAR* ZConsoleWnd::GetManorName(INT ManorID) {
    for (const auto& Row : ConsoleTextManorNames)
        if (Row[0] == ManorID) {
            const TCHAR* Name = GQ5GameData.GetSystemString(Row[1]);
            return Name ? Name : TEXT("");
        }
    return TEXT("");
}

INT ZConsoleWnd::GetClassStyleType(INT ClassID) {
    for (const FConsoleTextStyleGroup& G : ConsoleTextStyleGroups)
        for (INT i = 0; i < G.Count; ++i)
            if (G.Classes[i] == ClassID) return G.Group;
    return 0;
}

INT ZConsoleWnd::EnchantFactorAttack(INT Enchant) { return Enchant < 4 ? Enchant : 2 * Enchant - 3; }

INT ZConsoleWnd::EnchantFactorDefense(INT Enchant) { return Enchant < 4 ? Enchant : 3 * Enchant - 6; }

// ---- Debugging and memory ----------------------------------------------------------------

void ZConsoleWnd::ShowDebugMessageBox(const TCHAR* Caption, const TCHAR* Fmt, ...) {
    if (!Caption || !Fmt) return;
    TCHAR Text[CONSOLE_DEBUG_BOX_UNITS];
    va_list Args;
    va_start(Args, Fmt);
    appVsnprintf(Text, CONSOLE_DEBUG_BOX_UNITS, Fmt, Args);
    va_end(Args);
    Text[CONSOLE_DEBUG_BOX_UNITS - 1] = 0;
    // A cut text ends on a character boundary, never on half a surrogate pair.
    const INT Written = appStrlen(Text);
    if (Written > 0 && Text[Written - 1] >= 0xD800 && Text[Written - 1] <= 0xDBFF) Text[Written - 1] = 0;
    MessageBox(nullptr, Text, Caption, MB_OK);
}

void ZConsoleWnd::FreeMemory(void* Block) { appFree(Block); }
