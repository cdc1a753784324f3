// ZCTaiwanIME and ZCChineseIME: Traditional and Simplified Chinese input (valid input methods,
// versions, the reading window, candidate lists and boxes, the kind-12 key echo).
#include "ZChineseIME.h"

#include <strings.h>

#include <cstring>
#include <map>
#include <string>

#include "EngineGlobals.h"
#include "Imm32.h"
#include "KeyState.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZCandidateBox.h"
#include "ZConsoleServices.h"
#include "ZIMEManager.h"
#include "ZJapaneseIME.h"

namespace {

// ---- Module-wide functions, looked up at run time -------------------------------------------

typedef INPUTCONTEXT* (*PFN_ImmLockIMC)(HIMC);
typedef BOOL (*PFN_ImmUnlockIMC)(HIMC);
typedef void* (*PFN_ImmLockIMCC)(HIMCC);
typedef BOOL (*PFN_ImmUnlockIMCC)(HIMCC);
typedef DWORD (*PFN_ImmGetIMCCSize)(HIMCC);

PFN_GetReadingString GTaiwanReadingFunction = nullptr;
PFN_GetReadingString GChineseReadingFunction = nullptr;
PFN_ImmLockIMC GImmLockIMC = nullptr;
PFN_ImmUnlockIMC GImmUnlockIMC = nullptr;
PFN_ImmLockIMCC GImmLockIMCC = nullptr;
PFN_ImmUnlockIMCC GImmUnlockIMCC = nullptr;
// The private block's size, so that no fixed offset is read beyond it.
PFN_ImmGetIMCCSize GImmGetIMCCSize = nullptr;
INT GIsWindowsNT = -1;

// Modules stay loaded once found: one LoadLibraryA per full path (lower case).
std::map<std::string, HMODULE>& LoadedModules() {
    static std::map<std::string, HMODULE> Modules;
    return Modules;
}

// The full path of a module in the system folder; the name is reduced to its file part so a
// name handed out by the system cannot point elsewhere. Empty when there is no name.
std::string SystemPath(const char* Name) {
    if (!Name || !*Name) return std::string();
    const char* File = Name;
    for (const char* P = Name; *P; P++)
        if (*P == '\\' || *P == '/' || *P == ':') File = P + 1;
    if (!*File) return std::string();
    char Folder[260] = {};
    const UINT Len = GetSystemDirectoryA(Folder, sizeof(Folder));
    if (Len == 0 || Len >= sizeof(Folder)) return std::string();
    return std::string(Folder) + "\\" + File;
}

HMODULE LoadModuleOnce(const std::string& Path) {
    if (Path.empty()) return nullptr;
    std::string Key = Path;
    for (char& C : Key) C = (char)tolower((unsigned char)C);
    auto It = LoadedModules().find(Key);
    if (It != LoadedModules().end()) return It->second;
    HMODULE Module = LoadLibraryA(Path.c_str());
    // A failed load is not remembered: the file may be installed later.
    if (Module) LoadedModules()[Key] = Module;
    return Module;
}

// The current layout's input-method file (up to Size - 1 characters); "" when it has none.
UINT CurrentIMEFileName(char* Name, UINT Size) {
    Name[0] = 0;
    const UINT Got = ImmGetIMEFileNameA(GetKeyboardLayout(0), Name, Size);
    Name[Size - 1] = 0;
    return Got;
}

PFN_GetReadingString LookUpReadingFunction() {
    char Name[260];
    if (!CurrentIMEFileName(Name, 260)) return nullptr;
    HMODULE Module = LoadModuleOnce(SystemPath(Name));
    return Module ? (PFN_GetReadingString)GetProcAddress(Module, "GetReadingString") : nullptr;
}

void LookUpContextLockFunctions() {
    // imm32.dll is loaded in every process that has an input context: take the loaded one.
    HMODULE Module = GetModuleHandleA("imm32.dll");
    if (!Module) Module = LoadModuleOnce(SystemPath("imm32.dll"));
    if (!Module) return;
    GImmLockIMC = (PFN_ImmLockIMC)GetProcAddress(Module, "ImmLockIMC");
    GImmUnlockIMC = (PFN_ImmUnlockIMC)GetProcAddress(Module, "ImmUnlockIMC");
    GImmLockIMCC = (PFN_ImmLockIMCC)GetProcAddress(Module, "ImmLockIMCC");
    GImmUnlockIMCC = (PFN_ImmUnlockIMCC)GetProcAddress(Module, "ImmUnlockIMCC");
    GImmGetIMCCSize = (PFN_ImmGetIMCCSize)GetProcAddress(Module, "ImmGetIMCCSize");
}

// ---- Known input methods --------------------------------------------------------------------

struct FIMETables {
    const DWORD* LayoutHighWords;      // IsValidIME, 0-terminated
    const char* const* FileNames;      // IsValidIME, null-terminated
    const DWORD* VersionLayouts;       // GetIMEVersion, whole layouts, 0-terminated
    const char* const* VersionFiles;   // GetIMEVersion without a reading function
    const DWORD* AcceptedVersions;     // GetIMEVersion without a reading function
};

const DWORD TaiwanHighWords[] = {0xE002, 0xE006, 0xE008, 0xE020, 0};
const char* const TaiwanFiles[] = {"TINTLGNT.IME", "CINTLGNT.IME", "MSTCIPHA.IME", nullptr};
const DWORD TaiwanVersionLayouts[] = {0xE0080404, 0xE0090404, 0};
const DWORD TaiwanVersions[] = {0x40002, 0x40003, 0x40004, 0x50000, 0x50001, 0x50002, 0x60000, 0};
const FIMETables TaiwanTables = {TaiwanHighWords, TaiwanFiles, TaiwanVersionLayouts, TaiwanFiles, TaiwanVersions};

const DWORD ChineseHighWords[] = {0xE001, 0xE004, 0xE00E, 0xE025, 0};
const char* const ChineseFiles[] = {"PINTLGNT.IME", "winpy.ime", "winabc.ime", "PWBX32.IME", nullptr};
const DWORD ChineseVersionLayouts[] = {0xE00E0804, 0};
const char* const ChineseVersionFiles[] = {"PINTLGNT.IME", "MSSCIPYA.IME", nullptr};
const DWORD ChineseVersions[] = {0x40001, 0x40002, 0x50003, 0};
const FIMETables ChineseTables = {ChineseHighWords, ChineseFiles, ChineseVersionLayouts, ChineseVersionFiles,
                                  ChineseVersions};

bool InList(const DWORD* List, DWORD Value) {
    for (; *List; List++)
        if (*List == Value) return true;
    return false;
}

bool NameInList(const char* const* List, const char* Name) {
    for (; *List; List++)
        if (!strcasecmp(*List, Name)) return true;
    return false;
}

INT IsValidIMEByTables(const FIMETables& T) {
    const DWORD Layout = (DWORD)(UINT_PTR)GetKeyboardLayout(0);
    char Name[260];
    Name[0] = 0;
    ImmGetIMEFileNameA((HKL)(UINT_PTR)Layout, Name, 259);
    Name[259] = 0;
    if (PRIMARYLANGID(Layout) != LANG_CHINESE) return 0;
    return (InList(T.LayoutHighWords, Layout >> 16) || NameInList(T.FileNames, Name)) ? 1 : 0;
}

INT GetIMEVersionByTables(const FIMETables& T, bool bReadingFunction) {
    const DWORD Layout = (DWORD)(UINT_PTR)GetKeyboardLayout(0);
    if (!InList(T.VersionLayouts, Layout)) return 0;
    char Name[260];
    Name[0] = 0;
    if (!ImmGetIMEFileNameA((HKL)(UINT_PTR)Layout, Name, 259)) return 0;
    Name[259] = 0;
    if (!bReadingFunction && !NameInList(T.VersionFiles, Name)) return 0;
    // The version of the file in the system folder, where the module is loaded from.
    const std::string Path = SystemPath(Name);
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSizeA(Path.c_str(), &Handle);
    if (Size == 0) return 0;
    void* Block = appMalloc(Size, TEXT("new"));
    INT Version = 0;
    void* Fixed = nullptr;
    UINT FixedLen = 0;
    if (GetFileVersionInfoA(Path.c_str(), Handle, Size, Block) && VerQueryValueA(Block, "\\", &Fixed, &FixedLen) &&
        Fixed && FixedLen >= sizeof(VS_FIXEDFILEINFO)) {
        Version = (INT)(((const VS_FIXEDFILEINFO*)Fixed)->dwFileVersionMS & 0x00FF00FF);
        if (!bReadingFunction && !(PRIMARYLANGID(Layout) == LANG_CHINESE && InList(T.AcceptedVersions, (DWORD)Version)))
            Version = 0;
    }
    appFree(Block);
    return Version;
}

// ---- Private data ---------------------------------------------------------------------------
// The input methods' private records, by the byte offsets of their known versions. Pointers
// in them are pointer-sized on this build. The top block is checked against its size; a
// record's length is cut to the room its text field has before the length field, so no read
// runs past the field however large the stored length is.

INT ReadInt(const BYTE* Record, DWORD Offset) {
    INT V = 0;
    memcpy(&V, Record + Offset, sizeof(V));
    return V;
}

const BYTE* ReadPointer(const BYTE* Record, DWORD Offset) {
    const BYTE* P = nullptr;
    memcpy(&P, Record + Offset, sizeof(P));
    return P;
}

// The pointer at Offset of the private block (Size bytes), null when it lies outside.
const BYTE* BlockPointer(const BYTE* Block, DWORD Size, DWORD Offset) {
    if (!Block || (size_t)Offset + sizeof(void*) > Size) return nullptr;
    return ReadPointer(Block, Offset);
}

// Copies a UTF-16 reading of Length units (cut to Room and to TextUnits - 1) from Record at
// TextOffset; returns the units copied.
INT CopyWideReading(const BYTE* Record, DWORD TextOffset, INT Length, INT Room, TCHAR* Text, INT TextUnits) {
    if (Length <= 0) return 0;
    if (Length > Room) Length = Room;
    if (Length > TextUnits - 1) Length = TextUnits - 1;
    memcpy(Text, Record + TextOffset, (size_t)Length * sizeof(TCHAR));
    return Length;
}

// Widens an ANSI reading of Bytes bytes (cut to Room) from Record at TextOffset with the
// code page; returns the units widened (0 when the bytes are not text of the code page).
INT WidenReading(const BYTE* Record, DWORD TextOffset, INT Bytes, INT Room, INT CodePage, TCHAR* Text, INT TextUnits) {
    if (Bytes <= 0) return 0;
    if (Bytes > Room) Bytes = Room;
    char Narrow[64] = {};
    memcpy(Narrow, Record + TextOffset, (size_t)Bytes);
    const INT Units = MultiByteToWideChar((UINT)CodePage, 0, Narrow, Bytes, Text, TextUnits - 1);
    return Units > 0 ? Units : 0;
}

// What one reading read gives.
struct FReading {
    INT Length = 0;
    INT ErrorIndex = 0;
};

FReading ReadTaiwanPrivate(const BYTE* P, DWORD Size, INT Version, INT CodePage, TCHAR* Text, INT TextUnits) {
    FReading R;
    if (Version >= 0x40002 && Version <= 0x40004) {
        if (const BYTE* Rec = BlockPointer(P, Size, 24)) {
            R.ErrorIndex = ReadInt(Rec, 160);
            R.Length = CopyWideReading(Rec, 56, ReadInt(Rec, 156), (156 - 56) / 2, Text, TextUnits);
        }
    } else if (Version == 0x50000) {
        if (const BYTE* Outer = BlockPointer(P, Size, 12)) {
            if (const BYTE* Rec = ReadPointer(Outer, 32)) {
                R.ErrorIndex = ReadInt(Rec, 84) / 2;
                R.Length = WidenReading(Rec, 64, ReadInt(Rec, 80), 80 - 64, CodePage, Text, TextUnits);
                // The stored count is in bytes; the reading is as long as its widened text.
            }
        }
    } else if (Version == 0x50001 || Version == 0x50002) {
        if (const BYTE* Outer = BlockPointer(P, Size, 4)) {
            if (const BYTE* Rec = ReadPointer(Outer, 24)) {
                R.ErrorIndex = ReadInt(Rec, 100);
                R.Length = CopyWideReading(Rec, 64, ReadInt(Rec, 96), (96 - 64) / 2, Text, TextUnits);
            }
        }
    }
    // 0x60000 keeps no reading of its own.
    return R;
}

FReading ReadChinesePrivate(const BYTE* P, DWORD Size, INT Version, INT CodePage, TCHAR* Text, INT TextUnits) {
    FReading R;
    if (Version == 0x40001) {
        if (const BYTE* Rec = BlockPointer(P, Size, 32)) {
            R.Length = CopyWideReading(Rec, 56, ReadInt(Rec, 156), (156 - 56) / 2, Text, TextUnits);
            R.ErrorIndex = ReadInt(Rec, 160);
            if (R.ErrorIndex >= R.Length) R.ErrorIndex = R.Length;
        }
    } else if (Version == 0x40002) {
        if (const BYTE* Rec = BlockPointer(P, Size, 32)) {
            if (ZCChineseIME::IsWindowsNT()) {
                R.ErrorIndex = ReadInt(Rec, 100);
                R.Length = CopyWideReading(Rec, 64, ReadInt(Rec, 96), (96 - 64) / 2, Text, TextUnits);
            } else {
                R.ErrorIndex = ReadInt(Rec, 84);
                R.Length = WidenReading(Rec, 64, ReadInt(Rec, 80), 80 - 64, CodePage, Text, TextUnits);
            }
        }
    } else if (Version == 0x50003) {
        if (const BYTE* Outer = BlockPointer(P, Size, 4)) {
            if (const BYTE* Rec = ReadPointer(Outer, 24)) {
                R.ErrorIndex = ReadInt(Rec, 100);
                R.Length = CopyWideReading(Rec, 64, ReadInt(Rec, 96), (96 - 64) / 2, Text, TextUnits);
            }
        }
    }
    return R;
}

typedef FReading (*FPrivateReader)(const BYTE*, DWORD, INT, INT, TCHAR*, INT);

// The reading-window update shared by both objects (the caller has checked the version).
void UpdateReadingWindowWith(ZCIME* IME, PFN_GetReadingString ReadingFunction, FPrivateReader ReadPrivate, INT Version) {
    enum { TEXT_UNITS = ZCIME::STRING_UNITS };
    TCHAR Text[TEXT_UNITS] = {};
    FReading R;
    HIMC Context = IME->GetIMEContext();
    if (ReadingFunction) {
        INT Error = 0;
        BOOL Vertical = 0;
        UINT MaxLen = 0;
        UINT Need = ReadingFunction(Context, 0, nullptr, &Error, &Vertical, &MaxLen);
        if (Need) {
            // A reading longer than the reading window holds is cut to it.
            if (Need > (UINT)TEXT_UNITS - 1) Need = TEXT_UNITS - 1;
            UINT Got = ReadingFunction(Context, Need, Text, &Error, &Vertical, &MaxLen);
            if (Got > Need) Got = Need;
            R.Length = (INT)Got;
            R.ErrorIndex = Error;
        }
    } else if (GImmLockIMC && GImmUnlockIMC && GImmLockIMCC && GImmUnlockIMCC && GImmGetIMCCSize) {
        if (INPUTCONTEXT* Record = GImmLockIMC(Context)) {
            const HIMCC Private = Record->hPrivate;
            if (const BYTE* P = (const BYTE*)GImmLockIMCC(Private)) {
                R = ReadPrivate(P, GImmGetIMCCSize(Private), Version, IME->m_nCodePage, Text, TEXT_UNITS);
                GImmUnlockIMCC(Private);
            }
            GImmUnlockIMC(Context);
        }
    }
    IME->ReleaseIMEContext(Context);
    if (R.Length > 0) {
        appMemcpy(IME->m_ReadingWndText, Text, R.Length * sizeof(TCHAR));
        IME->m_ReadingWndText[R.Length] = 0;
        IME->SendMessageToParent(IMERELAY_READINGSTRING, (WPARAM)R.Length, (LPARAM)R.ErrorIndex);
    }
}

// ---- Candidate lists ------------------------------------------------------------------------

// The page start for a selection: the largest multiple of PageLength not above it (0 while
// the selection is on the first page or the list has no pages).
DWORD PageStartFor(const ZCCandidateList& List, DWORD PageLength) {
    const DWORD Selection = List.GetSelection();
    if (Selection && List.GetPageSize() && PageLength && Selection >= PageLength) return Selection / PageLength * PageLength;
    return 0;
}

// Moves a box back to its parent's origin.
void MoveToParentOrigin(ZCWnd* Box) {
    const ZCPoint At = Box->GetClientPosition();
    Box->MoveWindowEX(-At.X, -At.Y);
}

INT IMEKind() { return GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1; }

ZCCandidateBox* CreateCandidateBox(ZCWnd* Owner) {
    ZCCandidateBox* Box = new ZCCandidateBox(9, 15);
    Box->SetPosition(0, 0, 100, 135);
    if ((Box = Owner->AdoptChild(Box, ZWS_SHOW))) Box->HideWindow();
    return Box;
}

// Cancels the composition and closes the candidate list, as every Chinese object does when
// it loses the focus.
void CancelAndClose(ZCIME* IME) {
    HIMC Context = IME->GetIMEContext();
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ImmNotifyIME(Context, NI_CLOSECANDIDATE, 0, 0);
    IME->ReleaseIMEContext(Context);
}

bool IsNewTaiwanPrivate(LPARAM LParam) {
    return LParam == 16 || LParam == 17 || LParam == 26 || LParam == 27 || LParam == 28;
}

}  // namespace

// ==== ZCTaiwanIME ============================================================================

ZCTaiwanIME::ZCTaiwanIME(INT EditType) : ZCIME(EditType) {}

ZCTaiwanIME::~ZCTaiwanIME() {
    ConditionalDestroy();
}

INT ZCTaiwanIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTaiwanIME::WindowProc);
    if (ZCIME::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == IMERELAY_CARETANSWER) return ShowCandidateBoxAt((INT)WParam, (INT)LParam) ? 1 : 0;
    // A candidate clicked in the box is chosen through the input method, as a typed choice is.
    if (Msg == WM_Q5_CONTROLNOTIFY && WParam == ZCCandidateBox::NOTIFY_PICKED)
        return ZCJapaneseIME::PickCandidate(m_CandidateList, (INT)LParam);
    return 0;
    unguard;
}

INT ZCTaiwanIME::OnCreate() {
    guard(ZCTaiwanIME::OnCreate);
    ZCIME::OnCreate();
    m_pCandidateBox = CreateCandidateBox(this);
    LoadReadingFunction();
    GetCHTPrivateIMEAPI();
    UpdateCodePage();
    return 1;
    unguard;
}

INT ZCTaiwanIME::OnDestroy() {
    guard(ZCTaiwanIME::OnDestroy);
    m_ClauseList.Empty();
    FreeCandidateList();
    m_pCandidateBox = nullptr;  // destroyed with the child tree
    return ZCIME::OnDestroy();
    unguard;
}

void ZCTaiwanIME::ShowWindow() {
    guard(ZCTaiwanIME::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the edit control must not show the candidates.
    if (m_pCandidateBox) m_pCandidateBox->HideWindow();
    unguard;
}

INT ZCTaiwanIME::OnKillFocus() {
    guard(ZCTaiwanIME::OnKillFocus);
    KillFocusBase();
    CancelAndClose(this);
    FreeCandidateList();
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow()) m_pCandidateBox->HideWindow();
    return 1;
    unguard;
}

INT ZCTaiwanIME::OnImeNotify(WPARAM WParam, LPARAM LParam) {
    guard(ZCTaiwanIME::OnImeNotify);
    if (!m_bHasFocus || !IsValidIME()) return 1;
    switch (WParam) {
    case IMN_CHANGECANDIDATE:
    case IMN_OPENCANDIDATE: UpdateCandidateList(); return 1;
    case IMN_CLOSECANDIDATE:
        // lParam is the set of lists closing; bit 0 is list 0. An English-only box receives
        // every bit set, so a list left open there is closed too.
        if (LParam & 1) {
            FreeCandidateList();
            if (m_pCandidateBox) m_pCandidateBox->HideWindow();
        }
        return 1;
    case IMN_SETCONVERSIONMODE: KeepProtectedAlphanumeric(WParam); return 0;
    case IMN_PRIVATE: {
        if (!m_pCandidateBox || !m_pCandidateBox->IsShowWindow()) UpdateReadingWindow();
        const INT Version = GetIMEVersion();
        if (Version >= 0x40002 && Version <= 0x40004) return (LParam == 1 || LParam == 2) ? 1 : 0;
        if ((Version >= 0x50000 && Version <= 0x50002) || Version == 0x60000) return IsNewTaiwanPrivate(LParam) ? 1 : 0;
        return 0;
    }
    default: return 1;
    }
    unguard;
}

INT ZCTaiwanIME::OnImeComposition(WPARAM, LPARAM LParam) {
    guard(ZCTaiwanIME::OnImeComposition);
    if ((GLanguageType == LANG_Japanese || GLanguageType == LANG_Taiwanese || GLanguageType == LANG_Chinese) && !IsValidIME()) return 1;
    return ReadComposition(LParam, &m_ClauseList);
    unguard;
}

INT ZCTaiwanIME::OnInputLangChange(WPARAM, LPARAM) {
    guard(ZCTaiwanIME::OnInputLangChange);
    LoadReadingFunction();
    GetCHTPrivateIMEAPI();
    UpdateCodePage();
    return 1;
    unguard;
}

INT ZCTaiwanIME::ShowCandidateBoxAt(INT X, INT Y) {
    guard(ZCTaiwanIME::ShowCandidateBoxAt);
    ZCCandidateBox* Box = m_pCandidateBox;
    if (!Box || Box->IsShowWindow()) return 1;
    MoveToParentOrigin(Box);
    const INT Kind = IMEKind();
    INT FrameKind = -1, Rows = 9;
    switch (Kind) {
    case IMEIND_ChineseE008: FrameKind = 1; break;
    case IMEIND_ChineseE002: FrameKind = 2; break;
    case IMEIND_ChineseE006:
    case IMEIND_TaiwanE020: FrameKind = 3; Rows = 10; break;
    default: break;
    }
    if (FrameKind >= 0) {
        // The frame kind sizes the box (100 wide), whatever width the fill measured.
        Box->MoveWindowEX(X, -Y);
        Box->SetKind(FrameKind);
        Box->SetRows(Rows);
    }
    Box->ShowWindow();
    return 1;
    unguard;
}

INT ZCTaiwanIME::IsValidIME() { return IsValidIMEByTables(TaiwanTables); }

INT ZCTaiwanIME::GetIMEVersion() { return GetIMEVersionByTables(TaiwanTables, GTaiwanReadingFunction != nullptr); }

void ZCTaiwanIME::UpdateReadingWindow() {
    guard(ZCTaiwanIME::UpdateReadingWindow);
    const INT Version = GetIMEVersion();
    if (!Version) return;
    UpdateReadingWindowWith(this, GTaiwanReadingFunction, &ReadTaiwanPrivate, Version);
    unguard;
}

void ZCTaiwanIME::LoadReadingFunction() {
    guard(ZCTaiwanIME::LoadReadingFunction);
    GTaiwanReadingFunction = nullptr;
    GTaiwanReadingFunction = LookUpReadingFunction();
    unguard;
}

void ZCTaiwanIME::GetCHTPrivateIMEAPI() { LookUpContextLockFunctions(); }

void ZCTaiwanIME::UpdateCandidateList() {
    guard(ZCTaiwanIME::UpdateCandidateList);
    HIMC Context = GetIMEContext();
    m_CandidateList.Read(Context);
    if (m_CandidateList.IsValid()) {
        const DWORD PageStart = PageStartFor(m_CandidateList, m_CandidateList.GetPageSize() ? 9 : 0);
        // The input method answers with a further IMN_CHANGECANDIDATE for the new page.
        if (PageStart != m_CandidateList.GetPageStart()) ImmNotifyIME(Context, NI_SETCANDIDATE_PAGESTART, 0, PageStart);
        FillCandidateBox();
    } else if (IMEKind() == IMEIND_TaiwanE020 && m_pCandidateBox) {
        m_pCandidateBox->HideWindow();
    }
    ReleaseIMEContext(Context);
    unguard;
}

void ZCTaiwanIME::FillCandidateBox() {
    guard(ZCTaiwanIME::FillCandidateBox);
    if (!m_pCandidateBox || !m_CandidateList.IsValid()) return;
    const INT Width = m_pCandidateBox->FillFromList(m_CandidateList, 9);
    m_pCandidateBox->SetBoxSize(Width + 20, 135);
    SendMessageToParent(IMERELAY_QUERYCARET, (WPARAM)GetHandle(), 0);
    unguard;
}

void ZCTaiwanIME::FreeCandidateList() { m_CandidateList.Free(); }

// ==== ZCChineseIME ===========================================================================

ZCChineseIME::ZCChineseIME(INT EditType) : ZCIME(EditType) {}

ZCChineseIME::~ZCChineseIME() {
    ConditionalDestroy();
}

INT ZCChineseIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCChineseIME::WindowProc);
    if (ZCIME::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == IMERELAY_CARETANSWER) return ShowCandidateBoxAt((INT)WParam, (INT)LParam) ? 1 : 0;
    // A candidate clicked in the box is chosen through the input method, as a typed choice is.
    if (Msg == WM_Q5_CONTROLNOTIFY && WParam == ZCCandidateBox::NOTIFY_PICKED)
        return ZCJapaneseIME::PickCandidate(m_CandidateList, (INT)LParam);
    return 0;
    unguard;
}

INT ZCChineseIME::OnCreate() {
    guard(ZCChineseIME::OnCreate);
    ZCIME::OnCreate();
    m_pCandidateBox = CreateCandidateBox(this);
    m_PreviousComposition = FString();
    m_nOpenToggle = 0;
    ZCCompositeBox* Box = new ZCCompositeBox(100, 15, 0, 0, 0);
    Box->SetPosition(0, 0, 100, 15);
    if ((m_pCompositeBox = AdoptChild(Box, ZWS_SHOW))) Box->HideWindow();
    LoadReadingFunction();
    GetCHSPrivateIMEAPI();
    UpdateCodePage();
    return 1;
    unguard;
}

INT ZCChineseIME::OnDestroy() {
    guard(ZCChineseIME::OnDestroy);
    m_ClauseList.Empty();
    FreeCandidateList();
    m_pCandidateBox = nullptr;  // both boxes are destroyed with the child tree
    m_pCompositeBox = nullptr;
    return ZCIME::OnDestroy();
    unguard;
}

void ZCChineseIME::ShowWindow() {
    guard(ZCChineseIME::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_pCandidateBox) m_pCandidateBox->HideWindow();
    if (m_pCompositeBox) m_pCompositeBox->HideWindow();
    unguard;
}

INT ZCChineseIME::OnKillFocus() {
    guard(ZCChineseIME::OnKillFocus);
    KillFocusBase();
    CancelAndClose(this);
    FreeCandidateList();
    m_ClauseList.Empty();
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow()) m_pCandidateBox->HideWindow();
    // The echo of typed letters belongs to the box that had the focus: it goes with it.
    if (m_pCompositeBox) m_pCompositeBox->HideWindow();
    return 1;
    unguard;
}

INT ZCChineseIME::OnImeNotify(WPARAM WParam, LPARAM LParam) {
    guard(ZCChineseIME::OnImeNotify);
    if (!m_bHasFocus || !IsValidIME()) return 0;
    const INT Kind = IMEKind();
    switch (WParam) {
    case IMN_CHANGECANDIDATE: UpdateCandidateList(); return 1;
    case IMN_CLOSECANDIDATE:
        if ((LParam & 1) || Kind == IMEIND_ChineseE020) {
            FreeCandidateList();
            if (m_pCandidateBox) m_pCandidateBox->HideWindow();
            if (m_pCompositeBox) m_pCompositeBox->HideWindow();
            m_nOpenToggle = 0;
        }
        return 1;
    case IMN_OPENCANDIDATE:
        UpdateCandidateList();
        if (Kind == IMEIND_ChineseE020) {
            m_nOpenToggle ^= 1;
            if (m_nOpenToggle == 1) {
                // This input method commits the page's second candidate when its list opens
                // again; a page without one commits nothing.
                appMemzero(m_ResultStr, sizeof(m_ResultStr));
                m_nResultLen = 0;
                TCHAR Text[ZCCandidateList::TEXT_UNITS];
                const DWORD Index = m_CandidateList.GetPageStart() + 1;
                const UBOOL bCandidate = m_CandidateList.IsValid() && Index != 0 &&
                                         m_CandidateList.GetCandidate(Index, Text, ZCCandidateList::TEXT_UNITS) >= 0;
                const TCHAR* Candidate = bCandidate ? Text : nullptr;
                if (Candidate) {
                    m_ResultStr[0] = Candidate[0];
                    m_nResultLen = Candidate[0] ? 1 : 0;
                    Relay(IMERELAY_RESULT, 0, 0);
                }
            }
        }
        return 1;
    case IMN_SETCONVERSIONMODE: KeepProtectedAlphanumeric(WParam); return 0;
    case IMN_PRIVATE: {
        if (IsProtectedEditType()) return 0;
        if (Kind == IMEIND_ChineseE020) HandleKind12Keys();
        if (!m_pCandidateBox || !m_pCandidateBox->IsShowWindow() || Kind == IMEIND_ChineseE00E) UpdateReadingWindow();
        const INT Version = GetIMEVersion();
        if (Version == 0x40001 || Version == 0x40002) return (LParam == 1 || LParam == 2) ? 1 : 0;
        if (Version == 0x50003) return IsNewTaiwanPrivate(LParam) ? 1 : 0;
        return 0;
    }
    default: return 0;
    }
    unguard;
}

void ZCChineseIME::HandleKind12Keys() {
    guard(ZCChineseIME::HandleKind12Keys);
    BYTE Keys[256] = {};
    GetKeyboardState(Keys);
    auto Down = [&](INT VK) { return (Keys[VK] & 0x80) != 0; };
    if (m_pCompositeBox) {
        FString Text = m_pCompositeBox->GetText();
        for (INT VK = 'A'; VK <= 'Z'; VK++)
            if (Down(VK)) Text += FString::Chr((TCHAR)(VK + 0x20));
        if (Down(VK_BACK) && Text.Len()) Text = Text.Left(Text.Len() - 1);
        if (Down(VK_SPACE)) Text = FString();
        m_pCompositeBox->SetText(*Text);
    }
    if (!m_CandidateList.IsValid()) return;
    appMemzero(m_ResultStr, sizeof(m_ResultStr));
    m_nResultLen = 0;
    INT Digit = -1;  // 1..9, or 10 for '0'
    if (Down('0')) {
        Digit = 10;
    } else {
        for (INT D = 9; D >= 1 && Digit < 0; D--)
            if (Down('0' + D)) Digit = D;
    }
    if (Digit < 0) return;
    const unsigned long long Index = (unsigned long long)m_CandidateList.GetPageStart() + (DWORD)(Digit - 1);
    TCHAR Candidate[ZCCandidateList::TEXT_UNITS];
    // A digit beyond the list picks nothing.
    if (Index >= 0xFFFFFFFFull || m_CandidateList.GetCandidate((DWORD)Index, Candidate, ZCCandidateList::TEXT_UNITS) < 0)
        return;
    // The candidate without its first unit.
    const INT Len = Candidate[0] ? appStrlen(Candidate + 1) : 0;
    if (Len) appMemcpy(m_ResultStr, Candidate + 1, Len * sizeof(TCHAR));
    m_ResultStr[Len] = 0;
    m_nResultLen = Len;
    FreeCandidateList();
    m_ClauseList.Empty();
    m_nOpenToggle = 0;
    Relay(IMERELAY_RESULT, 0, 0);
    Relay(IMERELAY_CLAUSEUPDATE, 1, 1);
    unguard;
}

INT ZCChineseIME::OnImeEndComposition(WPARAM, LPARAM) {
    guard(ZCChineseIME::OnImeEndComposition);
    m_bCompositionEnd = 1;
    if (IMEKind() == IMEIND_ChineseE020) {
        if (m_pCompositeBox) m_pCompositeBox->SetText(TEXT(""));
        if (m_pCandidateBox) m_pCandidateBox->HideWindow();
    }
    Relay(IMERELAY_ENDCOMPOSITION, 0, 0);
    return 1;
    unguard;
}

INT ZCChineseIME::OnImeComposition(WPARAM, LPARAM LParam) {
    guard(ZCChineseIME::OnImeComposition);
    if ((GLanguageType == LANG_Japanese || GLanguageType == LANG_Taiwanese || GLanguageType == LANG_Chinese) && !IsValidIME()) return 1;
    FCompositionVariant Variant;
    Variant.bCursorByInputAttr = 1;
    Variant.bNoClausePassRelay = 1;
    if (IMEKind() == IMEIND_ChineseE004) {
        Variant.PreviousComposition = &m_PreviousComposition;
        Variant.bKeepClauseArrays = 1;
    }
    return ReadComposition(LParam, &m_ClauseList, Variant);
    unguard;
}

INT ZCChineseIME::ShowCandidateBoxAt(INT X, INT Y) {
    guard(ZCChineseIME::ShowCandidateBoxAt);
    ZCCandidateBox* Box = m_pCandidateBox;
    if (!Box) return 1;
    if (!Box->IsShowWindow()) {
        MoveToParentOrigin(Box);
        Box->MoveWindowEX(X, Y);
    }
    const INT Kind = IMEKind();
    const UBOOL bTen = Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE020;
    Box->SetKind(bTen ? 5 : 0);
    Box->SetRows(bTen ? 10 : 9);
    const INT Height = bTen ? 150 : 135;
    // The box sits at this object's origin until the edit control places it while painting.
    Box->SetPosition(0, 0, 100, Height);
    Box->ShowWindow();
    return 1;
    unguard;
}

INT ZCChineseIME::IsValidIME() { return IsValidIMEByTables(ChineseTables); }

INT ZCChineseIME::GetIMEVersion() { return GetIMEVersionByTables(ChineseTables, GChineseReadingFunction != nullptr); }

void ZCChineseIME::UpdateReadingWindow() {
    guard(ZCChineseIME::UpdateReadingWindow);
    const INT Version = GetIMEVersion();
    if (!Version) return;
    UpdateReadingWindowWith(this, GChineseReadingFunction, &ReadChinesePrivate, Version);
    unguard;
}

void ZCChineseIME::LoadReadingFunction() {
    guard(ZCChineseIME::LoadReadingFunction);
    GChineseReadingFunction = nullptr;
    GChineseReadingFunction = LookUpReadingFunction();
    unguard;
}

void ZCChineseIME::GetCHSPrivateIMEAPI() { LookUpContextLockFunctions(); }

void ZCChineseIME::UpdateCandidateList() {
    guard(ZCChineseIME::UpdateCandidateList);
    HIMC Context = GetIMEContext();
    m_CandidateList.Read(Context);
    if (m_CandidateList.IsValid() && m_CandidateList.GetSelection() < m_CandidateList.GetCount()) {
        const INT Kind = IMEKind();
        const DWORD PageLength = m_CandidateList.GetPageSize() ? (Kind == IMEIND_ChineseE001 ? 10 : 9) : 0;
        const DWORD PageStart = PageStartFor(m_CandidateList, PageLength);
        // This input method leaves the paging to its caller.
        if (Kind == IMEIND_ChineseE004) m_CandidateList.SetPageStart(PageStart);
        ImmNotifyIME(Context, NI_SETCANDIDATE_PAGESTART, 0, PageStart);
        FillCandidateBox();
    }
    ReleaseIMEContext(Context);
    unguard;
}

void ZCChineseIME::FillCandidateBox() {
    guard(ZCChineseIME::FillCandidateBox);
    if (!m_pCandidateBox || !m_CandidateList.IsValid()) return;
    const INT Rows = IMEKind() == IMEIND_ChineseE001 ? 10 : 9;
    const INT Width = m_pCandidateBox->FillFromList(m_CandidateList, Rows);
    m_pCandidateBox->SetBoxSize(Width + 20, 15 * Rows);
    SendMessageToParent(IMERELAY_QUERYCARET, (WPARAM)GetHandle(), 0);
    unguard;
}

void ZCChineseIME::FreeCandidateList() { m_CandidateList.Free(); }

INT ZCChineseIME::IsWindowsNT() {
    if (GIsWindowsNT < 0) {
        OSVERSIONINFOA Info{};
        Info.dwOSVersionInfoSize = sizeof(Info);
        GIsWindowsNT = (GetVersionExA(&Info) && Info.dwPlatformId == VER_PLATFORM_WIN32_NT) ? 1 : 0;
    }
    return GIsWindowsNT;
}

void ZCChineseIME::ResetModuleState() {
    GTaiwanReadingFunction = nullptr;
    GChineseReadingFunction = nullptr;
    GImmLockIMC = nullptr;
    GImmUnlockIMC = nullptr;
    GImmLockIMCC = nullptr;
    GImmUnlockIMCC = nullptr;
    GImmGetIMCCSize = nullptr;
    GIsWindowsNT = -1;
    LoadedModules().clear();
}
