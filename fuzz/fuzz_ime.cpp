// Values an input method hands over are outside data: whatever counts, offsets, attributes and
// texts it reports, reading a composition keeps every length inside its buffer, every string
// terminated and a cursor it reads inside the composition.
#include "Engine.h"
#include "Imm32.h"
#include "WinUser.h"
#include "ZKoreanIME.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static ZCKoreanIME* IME = [] {
        GGameWindowHandle = PlatformCreateWindow(u"Game", 0, 0, 640, 480);
        return new ZCKoreanIME(0);
    }();
    if (Size < 12) return 0;
    const DWORD Flags = Data[0] | (Data[1] << 8);
    const DWORD ForcedIndex = 1u << (Data[2] % 13);
    LONG Forced;
    memcpy(&Forced, Data + 3, 4);
    const bool bForce = Data[7] & 1;
    const bool bNarrow = Data[7] & 2;
    const size_t TextUnits = Data[8] | ((Data[9] & 7) << 8);
    const size_t ClauseCount = Data[10] % 64;
    const int Cursor = (signed char)Data[11];
    Data += 12;
    Size -= 12;

    std::u16string Comp;
    for (size_t i = 0; i + 1 < Size && Comp.size() < TextUnits; i += 2) Comp.push_back((char16_t)(Data[i] | (Data[i + 1] << 8)));
    for (char16_t& C : Comp)
        if (!C) C = u'a';
    std::vector<BYTE> Attr(Comp.size());
    for (size_t i = 0; i < Attr.size(); i++) Attr[i] = Size ? Data[i % Size] % 6 : 0;
    std::vector<DWORD> Clauses;
    for (size_t i = 0; i < ClauseCount; i++) Clauses.push_back(Size ? Data[(i * 7) % Size] : 0);

    PlatformSetWindowsVersion(bNarrow ? VER_PLATFORM_WIN32_WINDOWS : VER_PLATFORM_WIN32_NT, 4, 0);
    PlatformSetANSICodePage(932);
    ZCIME::ResetPlatformCache();
    GLanguageType = bNarrow ? 2 : 0;
    FIMECompositionSnapshot Snap;
    Snap.Comp = Comp.c_str();
    Snap.Attr = Attr.data();
    Snap.Clauses = Clauses.data();
    Snap.ClauseCount = (int)Clauses.size();
    Snap.Cursor = Cursor;
    Snap.Result = Comp.c_str();
    Snap.Reading = Comp.c_str();
    PlatformIMESetComposition(Snap, 0xFFFF);  // stores the values; no sink is set
    if (bForce) PlatformIMEForceReturn(ForcedIndex, Forced);
    IME->OnImeComposition(0, (LPARAM)Flags);
    PlatformIMEForceReturn(ForcedIndex, 0, 0);

    const INT Len = IME->GetCompositionLength();
    if (Len < 0 || Len >= ZCIME::STRING_UNITS || IME->GetCompositionString()[Len] != 0) __builtin_trap();
    if (IME->GetResultLength() < 0 || IME->GetResultLength() >= ZCIME::STRING_UNITS) __builtin_trap();
    // A cursor read in this call lies inside the composition; without GCS_CURSORPOS the last
    // one read stays (its readers hold it to their composition), still inside the buffer.
    if (IME->GetCursorPos() < 0 || IME->GetCursorPos() >= ZCIME::STRING_UNITS) __builtin_trap();
    if ((Flags & GCS_CURSORPOS) && IME->GetCursorPos() > Len) __builtin_trap();
    if (IME->GetCompositionAttrCount() < 0 || IME->GetCompositionAttrCount() > ZCIME::ATTR_BYTES) __builtin_trap();
    if (IME->GetCompositionClauseCount() < 0 || IME->GetCompositionClauseCount() > ZCIME::CLAUSE_ENTRIES) __builtin_trap();
    // The clause list changes only with a result, an input attribute or a clause pass, so it
    // may still hold an earlier, longer composition's clauses: each stays terminated.
    for (INT i = 0; i < IME->m_ClauseList.Num(); i++) {
        const TCHAR* T = IME->m_ClauseList(i).Text;
        INT N = 0;
        while (N < IMEStringItem::TEXT_SIZE && T[N]) N++;
        if (N == IMEStringItem::TEXT_SIZE) __builtin_trap();
    }
    PlatformIMEEndComposition();
    GLanguageType = 0;
    return 0;
}
