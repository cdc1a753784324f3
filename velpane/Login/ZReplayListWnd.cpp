// The replay list window and the replay logo window (see ZReplayListWnd.h).
#include "ZReplayListWnd.h"

#include "Engine.h"
#include "EngineGlobals.h"
#include "ReplayManager.h"
#include "UnConfig.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCReplayListWnd)
VELPANE_CONSOLE_WINDOW(ZCReplayLogoWnd)

namespace {

// The list's place and size inside the window, in window coordinates; every control this window
// makes is placed with the same anchor kind.
constexpr INT ReplayListX = 8, ReplayListY = 11, ReplayListW = 300, ReplayListH = 273;
// One list column: its width and header height in pixels and the system string index of its title,
// with one row per column in column order.
struct FReplayColumnRow {
    INT Width, Height, Title;
};
const FReplayColumnRow GReplayColumns[ZCReplayListWnd::COL_Count] = {{32, 19, 416}, {268, 19, 1250}};

// One check box: its control ID, its X and the system string index of its title; both boxes share
// the Y, width and height below.
struct FReplayOptionRow {
    DWORD ID;
    INT X, Title;
};
const FReplayOptionRow GReplayOptions[2] = {{ZCReplayListWnd::FIRST_OPTION_ID, 11, 1249},
                                            {ZCReplayListWnd::SECOND_OPTION_ID, 161, 1253}};
constexpr INT ReplayOptionY = 295, ReplayOptionW = 140, ReplayOptionH = 16;

// One button: control ID, X and title string index; the three sit on one row 80 pixels apart (41,
// 121, 201), so 76-pixel buttons leave 4 pixels between them.
struct FReplayButtonRow {
    DWORD ID;
    INT X, Title;
};
const FReplayButtonRow GReplayButtons[3] = {{ZCReplayListWnd::PLAY_ID, 41, 140},
                                            {ZCReplayListWnd::DELETE_ID, 121, 1272},
                                            {ZCReplayListWnd::EXIT_ID, 201, 141}};
constexpr INT ReplayButtonY = 317, ReplayButtonW = 76, ReplayButtonH = 23;
constexpr INT ReplayAnchorKind = 3;

// The engine's replay manager, or null while there is no console window; every caller checks the
// result before using it.
FQ5ReplayManager* ReplayListManager() { return GConsoleWnd ? GConsoleWnd->GetReplayManager() : nullptr; }

// Logo sizes in texels, and the scale factors of the two logos.
constexpr INT ReplayMiniLogoW = 232, ReplayMiniLogoH = 120, ReplayMiniLogoRight = 256;
// The mini logo's X is ReplayMiniLogoRight scaled texels left of the screen's right edge, so with
// its 232-texel width a gap of 24 scaled texels stays on its right; the big logo sits
// ReplayLogoMargin scaled texels in from the top left.
constexpr INT ReplayLogoW = 256, ReplayLogoH = 64, ReplayLogoMargin = 30;
constexpr FLOAT ReplayMiniLogoScale = 0.8f, ReplayLogoScale = 0.7f;

// Looks up the texture name under the key made by filling the country name into KeyFormat, in the
// country's own section of localization.ini; with no config, no such key or an empty value,
// Default is loaded instead.
UTexture* ReplayLogoTexture(const TCHAR* KeyFormat, const TCHAR* Default) {
    FString Name;
    const FString Key = FString::Printf(KeyFormat, *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *Key, Name, TEXT("localization.ini")) || Name.IsEmpty())
        Name = Default;
    return ZCObject::LoadTexture(*Name, 0);
}

}  // namespace

// ==== ZCReplayListWnd =======================================================================

FString ZCReplayListWnd::ReplayNameOf(const FString& FileName) {
    // The second argument searches from the right, so only the last dot counts: "a.b.Q5R" gives
    // "a.b", and a name with no dot is returned whole.
    const INT Dot = FileName.InStr(TEXT("."), 1);
    return Dot == INDEX_NONE ? FileName : FileName.Left(Dot);
}

namespace {
// The folders and file of a path as the file manager resolves it: either separator, "."
// dropped, ".." taking back the part before it (kept when there is none).
TArray<FString> ReplayListPathParts(const FString& Path) {
    TArray<FString> Parts;
    FString Part;
    // Ends the current segment: an empty one (from a doubled or trailing separator) and "." add
    // nothing; ".." drops the last kept part unless there is none or it is itself "..", when ".."
    // is kept, so "../../a" stays ["..", "..", "a"] while "x/../a" becomes ["a"].
    auto Close = [&]() {
        if (Part.IsEmpty() || Part.ExactEquals(TEXT("."))) {
        } else if (Part.ExactEquals(TEXT("..")) && Parts.Num() > 0 && !Parts.Last().ExactEquals(TEXT(".."))) {
            Parts.Remove(Parts.Num() - 1);
        } else {
            Parts.AddItem(Part);
        }
        Part = FString();
    };
    for (INT i = 0; i < Path.Len(); i++) {
        if (Path[i] == '\\' || Path[i] == '/') Close();
        else Part += FString::Chr(Path[i]);
    }
    // The last segment has no separator after it, so it is closed here.
    Close();
    return Parts;
}
}  // namespace

UBOOL ZCReplayListWnd::IsPlainReplayName(const FString& Name) {
    // Judged by where the file resolves, not by its characters: "duel..final" is a file of
    // the folder, "..\\x" is not.
    const TArray<FString> Folder = ReplayListPathParts(FQ5ReplayManager::Folder);
    const TArray<FString> File = ReplayListPathParts(ReplayPathOf(Name));
    // The file must resolve to exactly one part more than the folder, and every folder part must
    // match in order; a ".." in the name takes back a folder part, so either the count or a part
    // no longer matches and the name is refused.
    if (File.Num() != Folder.Num() + 1) return 0;
    for (INT i = 0; i < Folder.Num(); i++)
        if (!File[i].ExactEquals(Folder[i])) return 0;
    return 1;
}

FString ZCReplayListWnd::ReplayPathOf(const FString& Name) {
    return FString::Printf(TEXT("%s%s%s"), FQ5ReplayManager::Folder, *Name, FQ5ReplayManager::Extension);
}

INT ZCReplayListWnd::OnCreate() {
    guard(ZCReplayListWnd::OnCreate);
    ZCWnd::OnCreate();
    // Drawn by OnPaint; a failed load leaves it null and the window draws no background.
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.ReplayListWnd.replay_back"), 0);

    // Room for MAX_ROWS records, SHOWN_ROWS of them visible at a time, in COL_Count columns.
    ZCReplayListCtrl* List = new ZCReplayListCtrl(MAX_ROWS, SHOWN_ROWS, COL_Count, 19);
    List->SetControlID((INT)LIST_ID);
    List->SetPosition(ReplayListX, ReplayListY, ReplayListW, ReplayListH, 0, 0, ReplayAnchorKind);
    // Columns are added only when the list was adopted; otherwise m_pList stays null and
    // RefreshList and SelectedName do nothing.
    if ((m_pList = AdoptChild(List, ZWS_SHOW))) {
        for (const FReplayColumnRow& Row : GReplayColumns) {
            ZCLVColumn Column;
            Column.m_nWidth = Row.Width;
            Column.m_nHeight = Row.Height;
            Column.SetSystemStringIndex(Row.Title);
            m_pList->InsertColumn(Column);
        }
    }

    // Pointers to the members let one loop fill both boxes in table order, so GReplayOptions[0]
    // becomes m_pFirstOption.
    ZCCheckBox** Options[2] = {&m_pFirstOption, &m_pSecondOption};
    for (INT i = 0; i < 2; i++) {
        ZCCheckBox* Box = new ZCCheckBox(GReplayOptions[i].Title, 0, 0, 0);
        Box->SetControlID((INT)GReplayOptions[i].ID);
        Box->SetPosition(GReplayOptions[i].X, ReplayOptionY, ReplayOptionW, ReplayOptionH, 0, 0, ReplayAnchorKind);
        *Options[i] = AdoptChild(Box, ZWS_SHOW);
    }

    // Same pattern for the buttons; a button's title is set only when its adoption returned it.
    ZCButton** Buttons[3] = {&m_pPlayBtn, &m_pDeleteBtn, &m_pExitBtn};
    for (INT i = 0; i < 3; i++) {
        ZCButton* Btn = new ZCButton(TEXT("Q5UI_VD3.Button.Btn1_normal"), TEXT("Q5UI_VD3.Button.Btn1_normalOn"), 0);
        Btn->SetControlID((INT)GReplayButtons[i].ID);
        Btn->SetPosition(GReplayButtons[i].X, ReplayButtonY, ReplayButtonW, ReplayButtonH, 0, 0, ReplayAnchorKind);
        if ((*Buttons[i] = AdoptChild(Btn, ZWS_SHOW))) (*Buttons[i])->SetButtonName(GReplayButtons[i].Title);
    }
    // Fills the list once it exists; ShowWindow fills it again each time the window shows.
    RefreshList();
    return 1;
    unguard;
}

INT ZCReplayListWnd::OnDestroy() {
    // Clearing the pointers first makes the null checks in RefreshList, SelectedName and
    // OnPlayBtnClick skip the destroyed children.
    m_pList = nullptr;
    m_pFirstOption = m_pSecondOption = nullptr;
    m_pPlayBtn = m_pDeleteBtn = m_pExitBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCReplayListWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCReplayListWnd::WindowProc);
    // The base class sees the message first; only when it declines are control notifications,
    // whose WParam is the sender's control ID, sent on. SECOND_OPTION_ID has no case and gets 0;
    // that box is read only when a replay is played.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((DWORD)WParam) {
    case LIST_ID: return OnListDblClick() ? 1 : 0;
    case PLAY_ID: return OnPlayBtnClick() ? 1 : 0;
    case DELETE_ID: return OnDeleteBtnClick() ? 1 : 0;
    case EXIT_ID: return OnExitBtnClick() ? 1 : 0;
    case FIRST_OPTION_ID: return OnFirstOptionClick() ? 1 : 0;
    default: return 0;
    }
    unguard;
}

void ZCReplayListWnd::ShowWindow() {
    guard(ZCReplayListWnd::ShowWindow);
    RefreshList();
    ZCWnd::ShowWindow();
    unguard;
}

INT ZCReplayListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCReplayListWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    // Source and target are both W by H, so the texture maps onto the window texel for texel from
    // its top left.
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCReplayListWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCReplayListWnd::OnKeyDown);
    if (Key == VK_RETURN)
        OnPlayBtnClick();
    else if (Key == VK_ESCAPE)
        OnExitBtnClick();
    // Whatever the play or exit handler did, the result is the base class's.
    return ZCWnd::OnKeyDown(Key, LParam);
    unguard;
}

void ZCReplayListWnd::RefreshList() {
    guard(ZCReplayListWnd::RefreshList);
    if (!m_pList) return;
    TArray<FString> Files;
    // The pattern is folder, "*", extension, and the flags ask for files, not folders; without a
    // file manager Files stays empty and the list is only cleared.
    if (GFileManager) GFileManager->FindFiles(Files, *(FString(FQ5ReplayManager::Folder) + TEXT("*") + FQ5ReplayManager::Extension), 1, 0);
    m_pList->DeleteAllItem();
    for (INT i = 0; i < Files.Num(); i++) {
        ZCLVRecord* Row = new ZCLVRecord(COL_Count);
        // The number column is the file's place in the listing, counted from 0.
        Row->GetData(COL_Number)->SetText(*FString::Printf(TEXT("%d"), i));
        Row->GetData(COL_Name)->SetText(*ReplayNameOf(Files(i)));
        // The list takes at most MAX_ROWS rows; it refuses the rest.
        if (!m_pList->AddRecord(Row)) delete Row;
    }
    unguard;
}

UBOOL ZCReplayListWnd::SelectedName(FString& Out) {
    // No list, no selected row or no name cell each end in 0.
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    ZCLVData* Cell = Row ? Row->GetData(COL_Name) : nullptr;
    if (!Cell) return 0;
    // Out holds the name even when it is then refused.
    Out = Cell->GetText();
    if (IsPlainReplayName(Out)) return 1;
    if (GLog) GLog->Logf(NAME_Warning, TEXT("Replay name refused, it leaves the replay folder: %s"), *Out);
    return 0;
}

INT ZCReplayListWnd::OnListDblClick() { return OnPlayBtnClick(); }

INT ZCReplayListWnd::OnPlayBtnClick() {
    guard(ZCReplayListWnd::OnPlayBtnClick);
    FString Name;
    // Without an accepted name nothing happens, yet 1 is returned so the notification counts as
    // handled.
    if (!SelectedName(Name)) return 1;
    // An option reads as off when its box was not created.
    const UBOOL bFirst = m_pFirstOption && m_pFirstOption->IsChecked();
    const UBOOL bSecond = m_pSecondOption && m_pSecondOption->IsChecked();
    // The engine switches the interface through its replay-state event once it has loaded.
    if (FQ5ReplayManager* Replay = ReplayListManager()) Replay->OnPublicLoad(*Name, bFirst, bSecond);
    return 1;
    unguard;
}

INT ZCReplayListWnd::OnDeleteBtnClick() {
    guard(ZCReplayListWnd::OnDeleteBtnClick);
    FString Name;
    // Only an accepted name is deleted; the list is read again in any case.
    if (SelectedName(Name) && GFileManager) GFileManager->Delete(*ReplayPathOf(Name), 0, 0);
    RefreshList();
    return 1;
    unguard;
}

INT ZCReplayListWnd::OnExitBtnClick() {
    guard(ZCReplayListWnd::OnExitBtnClick);
    // A stand-alone replay run ends the application; otherwise the interface goes back to the
    // log-on state.
    if (GQ5ReplayStandAlone)
        appRequestExit(0);
    else if (GConsoleWnd)
        GConsoleWnd->SetUIState(TEXT("LoginState"));
    return 1;
    unguard;
}

// ==== ZCReplayLogoWnd =======================================================================

FLOAT ZCReplayLogoWnd::LogoScale(INT ScreenX, INT ScreenY) {
    // Scaled against a 1024x768 screen by the larger ratio: 1280x1024 gives max(1.25, 1.333) =
    // 1.333.
    return Max((FLOAT)ScreenX / 1024.f, (FLOAT)ScreenY / 768.f);
}

ZCReplayLogoWnd::FLogoPlaces ZCReplayLogoWnd::PlaceLogos(INT ScreenX, INT ScreenY) {
    // At 1024x768: A = 1, B = 0.8, D = 0.7, so the mini logo goes to (819, 672) at 185x96 and the
    // big logo to (21, 21) at 179x44, each value truncated.
    const FLOAT A = LogoScale(ScreenX, ScreenY);
    const FLOAT B = ReplayMiniLogoScale * A, D = ReplayLogoScale * A;
    FLogoPlaces P;
    P.MiniX = (INT)((FLOAT)ScreenX - ReplayMiniLogoRight * B);
    P.MiniY = (INT)((FLOAT)ScreenY - ReplayMiniLogoH * B);
    P.MiniW = (INT)(ReplayMiniLogoW * B);
    P.MiniH = (INT)(ReplayMiniLogoH * B);
    P.LogoX = (INT)(ReplayLogoMargin * D);
    P.LogoY = (INT)(ReplayLogoMargin * D);
    P.LogoW = (INT)(ReplayLogoW * D);
    P.LogoH = (INT)(ReplayLogoH * D);
    return P;
}

INT ZCReplayLogoWnd::OnCreate() {
    guard(ZCReplayLogoWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pReplayLogoTexture = ReplayLogoTexture(TEXT("%s_ReplayLogoTexture"), TEXT("Q5Font.replay_logo-k"));
    m_pMiniLogoTexture = ReplayLogoTexture(TEXT("%s_MiniLogoTexture"), TEXT("Q5Font.start_minilogo-k"));
    return 1;
    unguard;
}

INT ZCReplayLogoWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

INT ZCReplayLogoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCReplayLogoWnd::OnPaint);
    if (!Device) return 0;
    // Placed from the global screen size, not this window's rect, then drawn relative to the
    // window's origin.
    const FLogoPlaces P = PlaceLogos(GTOVScreenX, GTOVScreenY);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Each logo is drawn from its full texel size, and only when its texture loaded.
    if (m_pMiniLogoTexture)
        Device->DrawTexture(P.MiniX, P.MiniY, P.MiniW, P.MiniH, 0, 0, ReplayMiniLogoW, ReplayMiniLogoH,
                            m_pMiniLogoTexture, 255);
    if (m_pReplayLogoTexture)
        Device->DrawTexture(P.LogoX, P.LogoY, P.LogoW, P.LogoH, 0, 0, ReplayLogoW, ReplayLogoH, m_pReplayLogoTexture,
                            255);
    return 1;
    unguard;
}
