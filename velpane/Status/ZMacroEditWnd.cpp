// The macro editor, its command lines and the description window (ZMacroEditWnd.h).
#include "ZMacroEditWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleCmdParser.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZMacroInfo.h"
#include "ZMacroListWnd.h"
#include "ZMultiEdit.h"
#include "ZSliderBar.h"
#include "ZWndUtil.h"

// Registers both window classes with the console so the root can create them and find them by row
// (CWND_MacroEdit, CWND_MacroInfo).
VELPANE_CONSOLE_WINDOW(ZCMacroEditWnd)
VELPANE_CONSOLE_WINDOW(ZCMacroInfoWnd)

namespace {

const TCHAR* const MacroEditBackTexture = TEXT("q5ui_vd3.macrownd.macro1_back");
const TCHAR* const MacroInfoBackTexture = TEXT("q5ui_vd3.macrownd.macro3_back");
const TCHAR* const MacroEditMinimizedIcon = TEXT("Q5UI_VD3.MacroWnd.MacroEditIcon");
const TCHAR* const MacroEditButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const MacroEditButtonPushed = TEXT("Q5UI_vd3.button.btn1_normalon");
// The editor and the description window share one width and title-bar height, and their
// backgrounds are drawn below the title bar. The two back heights are the source heights of the
// background textures.
constexpr INT MacroEditWidth = 256, MacroEditTitleH = 20, MacroEditBackH = 381, MacroInfoBackH = 141;
constexpr INT MacroEditTitleX = 11, MacroEditTitleY = 32;
constexpr INT MacroEditIconX = 17, MacroEditIconY = 55, MacroEditIconSize = 32;
constexpr INT MacroEditNameLabel = 50, MacroEditAcronymLabel = 653, MacroEditTitle = 656, MacroEditDescTitle = 657;
constexpr INT MacroEditSaveTitle = 658, MacroEditHelpTitle = 145, MacroEditCancelTitle = 141;
constexpr DWORD MacroEditTextColor = 0xFFDCDCDC, MacroEditLabelColor = 0xFFA3A3A3;
// Command types the line checks name.
constexpr INT MacroEditTypeLimit = 111;
// A hot bar of 10 pages of 12 positions gives 120 slots. IsSafeLine numbers them from 0: page 2,
// position 3 is slot (2 - 1) * 12 + (3 - 1) = 14.
constexpr INT MacroEditPages = 10, MacroEditPositions = 12;

struct FMacroEditPlace {
    INT X, Y, W, H;
};
const FMacroEditPlace MacroEditNamePlace = {93, 60, 148, 17};
const FMacroEditPlace MacroEditAcronymPlace = {117, 83, 54, 17};
const FMacroEditPlace MacroEditListPlace = {7, 125, 242, 239};

// Null when there is no console window, so every caller of MacroList or InfoWnd gets null and must
// check it.
ZCConsole* MacroEditRoot() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

// The text of an edit box ("" when it has none).
FString MacroEditText(ZCEditBox* Box) {
    const TCHAR* Text = Box ? Box->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

// Builder and client commands are allowed in a macro only while this holds. It is false when there
// is no console window or player.
UBOOL MacroEditHasBuilderLevel() {
    User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    return Player && Player->BuilderLevel != 0;
}

}  // namespace

// ---- The command lines -----------------------------------------------------------------------

ZCMacroEditList::ZCMacroEditList() { m_pParser = new ZConsoleCmdParser(); }

ZCMacroEditList::~ZCMacroEditList() {
    delete m_pParser;
    m_pParser = nullptr;
    ConditionalDestroy();
}

ZConsoleCmdParser& ZCMacroEditList::GetParser() { return *m_pParser; }

// Builds the twelve edit boxes, one below another at 26-pixel steps. PlaceLines later moves them
// to their places relative to the top line.
INT ZCMacroEditList::OnCreate() {
    guard(ZCMacroEditList::OnCreate);
    ZCScrollWnd::OnCreate();
    for (INT i = 0; i < LINE_COUNT; i++) {
        ZCEditBox* Line = new ZCEditBox();
        Line->SetControlID(FIRST_LINE_ID + i);
        Line->SetPosition(LINE_X, LINE_Y + LINE_STEP * i, LINE_W, LINE_H);
        m_pLines[i] = AdoptChild(Line, ZWS_SHOW);
        if (m_pLines[i]) m_pLines[i]->SetLimitedCharNum(LINE_UNITS);
    }
    // Tab runs from the list through the lines and round again.
    for (INT i = 0; i < LINE_COUNT; i++)
        if (m_pLines[i] && m_pLines[(i + 1) % LINE_COUNT])
            m_pLines[i]->SetTabOrder(m_pLines[(i + 1) % LINE_COUNT]->GetHandle(), m_pLines[(i + LINE_COUNT - 1) % LINE_COUNT]->GetHandle());
    if (m_pLines[0]) SetTabOrder(m_pLines[0]->GetHandle(), nullptr);
    SetButtonRepeatTime(REPEAT_MS);
    ScrollToTop();
    return 1;
    unguard;
}

INT ZCMacroEditList::OnDestroy() {
    guard(ZCMacroEditList::OnDestroy);
    // The pointers are cleared so that GetLine, GetFocusedLine and the loops that skip null lines
    // find no lines once the window is destroyed.
    for (ZCEditBox*& Line : m_pLines) Line = nullptr;
    return ZCScrollWnd::OnDestroy();
    unguard;
}

INT ZCMacroEditList::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroEditList::WindowProc);
    return ZCScrollWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

void ZCMacroEditList::PlaceLines() {
    for (INT i = 0; i < LINE_COUNT; i++) {
        ZCEditBox* Line = m_pLines[i];
        if (!Line) continue;
        if (i < m_TopLine || i >= m_TopLine + m_VisibleLines) {
            Line->HideWindow();
            continue;
        }
        Line->SetPosition(LINE_X, LINE_Y + LINE_STEP * (i - m_TopLine), LINE_W, LINE_H);
        if (IsShowWindow()) Line->ShowWindow();
    }
}

// Clamps the top line to [0, 12 - 9 = 3]: -1 becomes 0 and 5 becomes 3. It then re-places the
// lines and moves the slider to match.
void ZCMacroEditList::ScrollTo(INT Top) {
    const INT Last = m_TotalLines - m_VisibleLines;
    m_TopLine = Top < 0 ? 0 : (Top > Last ? Last : Top);
    PlaceLines();
    if (m_pSliderBar) m_pSliderBar->SetPos(m_TopLine);
}

void ZCMacroEditList::ScrollToTop() {
    if (m_pSliderBar) m_pSliderBar->SetRange(m_TotalLines, m_VisibleLines);
    ScrollTo(0);
}

INT ZCMacroEditList::OnUpBtnClick() {
    ScrollTo(m_TopLine - 1);
    return 1;
}

INT ZCMacroEditList::OnDownBtnClick() {
    ScrollTo(m_TopLine + 1);
    return 1;
}

// Clamps the slider position the same way as ScrollTo, but unlike ScrollTo it leaves the slider's
// position as it is.
INT ZCMacroEditList::OnSliderBarMove(INT Position) {
    const INT Last = m_TotalLines - m_VisibleLines;
    m_TopLine = Position < 0 ? 0 : (Position > Last ? Last : Position);
    PlaceLines();
    return 1;
}

INT ZCMacroEditList::OnPaint(ZCGDevice* Device) {
    guard(ZCMacroEditList::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    for (INT i = m_TopLine; i < m_TopLine + m_VisibleLines && i < LINE_COUNT; i++) {
        const FString Number = FString::Printf(i < 10 ? TEXT("0%d") : TEXT("%d"), i);
        Device->DrawSpecialDigit(GDD_Number, NUMBER_X, NUMBER_Y + LINE_STEP * (i - m_TopLine), MacroEditLabelColor, *Number);
    }
    Device->SetOrigin(0, 0);
    // A line that took the focus out of sight is brought into it.
    const INT Focused = GetFocusedLine();
    if (Focused >= 0 && Focused >= m_TopLine + m_VisibleLines) ScrollTo(Focused - (m_VisibleLines - 1));
    else if (Focused >= 0 && Focused < m_TopLine) ScrollTo(Focused);
    return 1;
    unguard;
}

INT ZCMacroEditList::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroEditList::OnRButtonDown);
    (void)WParam;
    (void)LParam;
    // A right click ends a drag onto the lines: the cursor lock is released and no line stays
    // highlighted as a drop target.
    UnlockCursor();
    for (ZCEditBox* Line : m_pLines)
        if (Line) Line->SetHighLight(0);
    return 1;
    unguard;
}

INT ZCMacroEditList::GetLineAtPoint(INT X, INT Y) {
    // Finds the window under the point and matches it against the twelve line pointers. A point
    // over a line number or the slider gives -1.
    ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
    if (!Under) return -1;
    for (INT i = 0; i < LINE_COUNT; i++)
        if (m_pLines[i] && m_pLines[i] == Under) return i;
    return -1;
}

INT ZCMacroEditList::GetFocusedLine() {
    for (INT i = 0; i < LINE_COUNT; i++)
        if (m_pLines[i] && m_pLines[i]->HasFocus()) return i;
    return -1;
}

FString ZCMacroEditList::GetLineText(INT Index) { return MacroEditText(GetLine(Index)); }

void ZCMacroEditList::EmptyLines() {
    for (ZCEditBox* Line : m_pLines)
        if (Line) Line->Clear();
}

// The box is always cleared first, so a null or empty text leaves the line empty. The second
// argument to SetString is passed as 1, as SetAcronymText also does.
void ZCMacroEditList::SetLineText(INT Index, const TCHAR* Text) {
    ZCEditBox* Line = GetLine(Index);
    if (!Line) return;
    Line->Clear();
    if (Text && *Text) Line->SetString(Text, 1);
}

// The parser keeps its place after GetCommandType, so each GetNextToken returns the next argument
// after the command word. A missing or non-numeric argument counts as 0 and fails the range
// checks.
INT ZCMacroEditList::IsSafeLine(const TCHAR* Text) {
    guard(ZCMacroEditList::IsSafeLine);
    ZConsoleCmdParser& Parser = GetParser();
    const INT Type = Parser.GetCommandType(Text);
    switch (Type) {
        case MACROCMD_Shortcut:
        case MACROCMD_ForceShortcut:
        case MACROCMD_StandShortcut: {
            const FString* PageToken = Parser.GetNextToken();
            const INT Page = PageToken ? appAtoi(**PageToken) : 0;
            const FString* PositionToken = Parser.GetNextToken();
            const INT Position = PositionToken ? appAtoi(**PositionToken) : 0;
            if (Page < 1 || Page > MacroEditPages || Position < 1 || Position > MacroEditPositions) return LINES_Refused;
            // "shortcut 2 3" gives slot 14. If that slot holds a macro, the line is refused, so a
            // macro cannot run another macro through the hot bar.
            const INT Slot = (Page - 1) * MacroEditPositions + (Position - 1);
            const ZCItem* Record = GConsoleWnd ? GConsoleWnd->GetShortcutItem(Slot) : nullptr;
            return Record && Record->EtcItemType == ZConsoleWnd::SHORTCUT_Macro ? LINES_Refused : LINES_Safe;
        }
        case MACROCMD_Delay: {
            const FString* Seconds = Parser.GetNextToken();
            // "delay 0", "delay" and "delay x" are refused. "delay 2" passes.
            return Seconds && appAtoi(**Seconds) >= 1 ? LINES_Safe : LINES_Refused;
        }
        case FQ5GameData::COMMAND_Builder:
        case FQ5GameData::COMMAND_Client: return MacroEditHasBuilderLevel() ? LINES_Safe : LINES_Refused;
        case CMDKIND_PlainChat: return LINES_Safe;
        // Any other known command type below the limit passes. A type at or above 111 is refused.
        default: return Type < MacroEditTypeLimit ? LINES_Safe : LINES_Refused;
    }
    unguard;
}

INT ZCMacroEditList::IsSafeMacro() {
    guard(ZCMacroEditList::IsSafeMacro);
    UBOOL bEnded = 0;
    for (INT i = 0; i < LINE_COUNT; i++) {
        const FString Text = GetLineText(i);
        if (Text.IsEmpty()) {
            if (i == 0) return LINES_Refused;
            bEnded = 1;
            continue;
        }
        if (bEnded || !IsSafeLine(*Text)) return LINES_Refused;
    }
    return LINES_Safe;
    unguard;
}

// ---- The description window ------------------------------------------------------------------

ZCMacroInfoWnd::ZCMacroInfoWnd() {}

ZCMacroInfoWnd::~ZCMacroInfoWnd() { ConditionalDestroy(); }

INT ZCMacroInfoWnd::OnCreate() {
    guard(ZCMacroInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    // The background texture is loaded once here and drawn under the title bar in OnPaint.
    m_pBackTexture = LoadTexture(MacroInfoBackTexture, 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, MacroEditWidth, MacroEditTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCMultiEdit* Text = new ZCMultiEdit();
    Text->SetControlID(TEXT_ID);
    Text->SetPosition(9, 48, 238, 77);
    m_pText = AdoptChild(Text, ZWS_SHOW);
    auto MakeButton = [this](INT ID, INT X, INT Title) {
        ZCButton* Btn = new ZCButton(MacroEditButtonNormal, MacroEditButtonPushed, 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(X, 132, 76, 23);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pOKBtn = MakeButton(OK_ID, 51, 140);
    m_pCancelBtn = MakeButton(CANCEL_ID, 131, 141);
    return 1;
    unguard;
}

INT ZCMacroInfoWnd::OnDestroy() {
    guard(ZCMacroInfoWnd::OnDestroy);
    m_pText = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMacroInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroInfoWnd::WindowProc);
    // The base class handles the message first. Only a control notification the base left
    // unhandled, with the control ID in WParam, reaches OK or Cancel.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case OK_ID: return OnOK();
        case CANCEL_ID: return OnCancel();
        default: return 0;
    }
    unguard;
}

// The window refuses to show without the macro list. Each time it shows, the text box is reset to
// the saved description, so text typed before a Cancel is discarded.
void ZCMacroInfoWnd::ShowWindow() {
    guard(ZCMacroInfoWnd::ShowWindow);
    ZCConsole* Root = MacroEditRoot();
    if (!Root || !Cast<ZCMacroListWnd>(Root->GetWnd(CWND_MacroList))) return;
    ZCWnd::ShowWindow();
    SetText(m_SavedDescription);
    unguard;
}

void ZCMacroInfoWnd::HideWindow() {
    guard(ZCMacroInfoWnd::HideWindow);
    ZCWnd::HideWindow();
    unguard;
}

void ZCMacroInfoWnd::SetText(const TCHAR* Text) {
    if (!m_pText) return;
    m_pText->Clear();
    if (Text && *Text) m_pText->SetString(Text);
}

void ZCMacroInfoWnd::SetSavedDescription(const TCHAR* Text) { FQ5MacroRecord::SetText(m_SavedDescription, Text); }

INT ZCMacroInfoWnd::OnOK() {
    guard(ZCMacroInfoWnd::OnOK);
    ZCConsole* Root = MacroEditRoot();
    ZCMacroListWnd* List = Root ? Cast<ZCMacroListWnd>(Root->GetWnd(CWND_MacroList)) : nullptr;
    // Also refused when the list's edit index is at or past ZCMacroListWnd::MAX_MACROS.
    if (!List || List->GetEditIndex() >= ZCMacroListWnd::MAX_MACROS) return 0;
    const TCHAR* Text = m_pText ? m_pText->GetString() : nullptr;
    // DESCRIPTION_UNITS is 33 and includes the terminator, so at most 32 characters are kept. A
    // 33-character text gives 33 > 32, shows the too-long message and leaves the window open.
    if (Text && appStrlen(Text) > DESCRIPTION_UNITS - 1) {
        if (GConsoleWnd) GConsoleWnd->AddSystemMessage(MSG_TooLong, ZCMacroEditWnd::MessageColor);
        return 0;
    }
    // Only the saved copy changes here. The stored macro receives it when the editor saves
    // (OnSave), so a Cancel in the editor leaves the stored description untouched.
    SetSavedDescription(Text);
    HideWindow();
    return 1;
    unguard;
}

INT ZCMacroInfoWnd::OnCancel() {
    HideWindow();
    return 1;
}

INT ZCMacroInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMacroInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, MacroEditTitleH, MacroEditWidth, MacroInfoBackH, 0, 0, MacroEditWidth, MacroInfoBackH, m_pBackTexture, 255);
    // The title string is looked up by ID each frame. If the lookup returns null, nothing is
    // drawn.
    if (const TCHAR* Title = GQ5GameData.GetSystemString(TITLE)) Device->DrawTextW(MacroEditTitleX, MacroEditTitleY, MacroEditTextColor, Title);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The editor ------------------------------------------------------------------------------

ZCMacroEditWnd::ZCMacroEditWnd() {}

ZCMacroEditWnd::~ZCMacroEditWnd() { ConditionalDestroy(); }

ZCMacroListWnd* ZCMacroEditWnd::MacroList() {
    ZCConsole* Root = MacroEditRoot();
    return Root ? Cast<ZCMacroListWnd>(Root->GetWnd(CWND_MacroList)) : nullptr;
}

ZCMacroInfoWnd* ZCMacroEditWnd::InfoWnd() {
    ZCConsole* Root = MacroEditRoot();
    return Root ? Cast<ZCMacroInfoWnd>(Root->GetWnd(CWND_MacroInfo)) : nullptr;
}

void ZCMacroEditWnd::AddChatMessage(INT Message) {
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(Message, MessageColor);
}

INT ZCMacroEditWnd::OnCreate() {
    guard(ZCMacroEditWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(MacroEditBackTexture, 0);
    // Icon textures are named from 1 to 7 and stored at indices 0 to 6, which m_IconIndex selects.
    for (INT i = 0; i < ICON_COUNT; i++)
        m_pIcons[i] = LoadTexture(*FString::Printf(TEXT("Q5UI.MacroWnd.Macro_Icon%d"), i + 1), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, MacroEditWidth, MacroEditTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    auto MakeBox = [this](INT ID, const FMacroEditPlace& P, INT Limit) {
        ZCEditBox* Box = new ZCEditBox();
        Box->SetControlID(ID);
        Box->SetPosition(P.X, P.Y, P.W, P.H);
        ZCEditBox* Adopted = AdoptChild(Box, ZWS_SHOW);
        if (Adopted) Adopted->SetLimitedCharNum(Limit);
        return Adopted;
    };
    m_pNameBox = MakeBox(NAME_ID, MacroEditNamePlace, NAME_CHARS);
    m_pAcronymBox = MakeBox(ACRONYM_ID, MacroEditAcronymPlace, ACRONYM_CHARS);
    // Tab and Shift+Tab both move between the name box and the acronym box. The command lines keep
    // their own ring in the list.
    if (m_pNameBox && m_pAcronymBox) {
        m_pNameBox->SetTabOrder(m_pAcronymBox->GetHandle(), m_pAcronymBox->GetHandle());
        m_pAcronymBox->SetTabOrder(m_pNameBox->GetHandle(), m_pNameBox->GetHandle());
    }

    auto MakeButton = [this](INT ID, INT X, INT Y, INT W, INT H, const TCHAR* Normal, const TCHAR* Pushed, INT Title) {
        ZCButton* Btn = new ZCButton(Normal, Pushed, 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(X, Y, W, H);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW);
        if (Adopted && Title >= 0) Adopted->SetButtonName(Title);
        return Adopted;
    };
    // A title of -1 leaves the button without a name, as the two arrow buttons are drawn by their
    // textures alone.
    m_pPrevIconBtn = MakeButton(PREV_ICON_ID, 16, 93, 15, 15, TEXT("Q5UI_vd3.Button.Prev1"), TEXT("Q5UI_vd3.Button.Prev1_Down"), -1);
    m_pNextIconBtn = MakeButton(NEXT_ICON_ID, 36, 93, 15, 15, TEXT("Q5UI_vd3.Button.next1"), TEXT("Q5UI_vd3.Button.next1_down"), -1);
    m_pDescriptionBtn = MakeButton(DESCRIPTION_ID, 177, 82, 66, 21, TEXT("Q5UI_vd3.button.SmallButton2"),
                                   TEXT("Q5UI_vd3.button.SmallButton2_Down"), MacroEditDescTitle);

    ZCMacroEditList* List = new ZCMacroEditList();
    List->SetPosition(MacroEditListPlace.X, MacroEditListPlace.Y, MacroEditListPlace.W, MacroEditListPlace.H);
    // The line list is a child of the editor. IsCommandLine relies on this two-level parentage to
    // recognise a command line.
    m_pLineList = AdoptChild(List, ZWS_SHOW);

    m_pHelpBtn = MakeButton(HELP_ID, 11, 372, 76, 23, MacroEditButtonNormal, MacroEditButtonPushed, MacroEditHelpTitle);
    m_pSaveBtn = MakeButton(SAVE_ID, 91, 372, 76, 23, MacroEditButtonNormal, MacroEditButtonPushed, MacroEditSaveTitle);
    m_pCancelBtn = MakeButton(CANCEL_ID, 171, 372, 76, 23, MacroEditButtonNormal, MacroEditButtonPushed, MacroEditCancelTitle);
    return 1;
    unguard;
}

INT ZCMacroEditWnd::OnDestroy() {
    guard(ZCMacroEditWnd::OnDestroy);
    m_pLineList = nullptr;
    m_pPrevIconBtn = m_pNextIconBtn = m_pDescriptionBtn = m_pSaveBtn = m_pCancelBtn = m_pHelpBtn = nullptr;
    m_pNameBox = m_pAcronymBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMacroEditWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroEditWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case SAVE_ID: return OnSave();
        case CANCEL_ID: return OnCancel();
        case HELP_ID: return OnHelp();
        case PREV_ICON_ID: return OnPrevIcon();
        case NEXT_ICON_ID: return OnNextIcon();
        case DESCRIPTION_ID: return OnDescription();
        default: return 0;
    }
    unguard;
}

void ZCMacroEditWnd::ShowWindow() {
    guard(ZCMacroEditWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // A minimized editor is restored from its icon before it is filled.
    ReturnFromIcon();
    ZCMacroListWnd* List = MacroList();
    ZCMacroInfoWnd* Info = InfoWnd();
    if (!List || !Info) return;
    if (const ZMacroData* Stored = List->GetStoredMacro(List->GetEditIndex())) {
        // Stored values longer than the boxes allow are not copied in. An acronym over 4
        // characters leaves the box as it was, and a description over 32 leaves the description
        // window's saved text as it was.
        if (appStrlen(Stored->Acronym) <= ACRONYM_CHARS) SetAcronymText(Stored->Acronym);
        if (appStrlen(Stored->Description) <= DESCRIPTION_CHARS) {
            Info->SetText(Stored->Description);
            Info->SetSavedDescription(Stored->Description);
        }
    }
    if (m_pLineList) {
        m_pLineList->ScrollToTop();
        // The root shows all its windows at once when it shows itself; only an editor the
        // current UI state shows takes the focus (and the input method with it).
        ZCEditBox* First = m_pLineList->GetLine(0);
        if (First && GConsoleWnd && GConsoleWnd->GetUIGameStateManager().IsWindowInCurrentState(this)) First->SetFocus();
    }
    // Only an existing macro (edit index below the macro count) sets the icon. A new macro keeps
    // whatever icon index the editor last had.
    if (List->GetEditIndex() < List->GetMacroCount())
        if (FMacroInfo* Macro = List->GetMacro(List->GetEditIndex())) m_IconIndex = Macro->IconNum;
    // The description window is hidden here even though its text was just filled. Its ShowWindow
    // shows that saved text when the description button opens it.
    Info->HideWindow();
    unguard;
}

void ZCMacroEditWnd::HideWindow() {
    guard(ZCMacroEditWnd::HideWindow);
    // The description window is hidden first, so it never stays open without the editor.
    if (ZCMacroInfoWnd* Info = InfoWnd()) Info->HideWindow();
    ZCWnd::HideWindow();
    unguard;
}

void ZCMacroEditWnd::MinimizeWindow() {
    guard(ZCMacroEditWnd::MinimizeWindow);
    // The icon form shows the macro-edit icon, titled with the editor's title string.
    if (m_pIconWnd) m_pIconWnd->SetIcon(MacroEditMinimizedIcon, MacroEditTitle, 1);
    ShowIconForm();
    unguard;
}

INT ZCMacroEditWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMacroEditWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, MacroEditTitleH, MacroEditWidth, MacroEditBackH, 0, 0, MacroEditWidth, MacroEditBackH, m_pBackTexture, 255);
    if (const TCHAR* Title = GQ5GameData.GetSystemString(MacroEditTitle))
        Device->DrawTextW(MacroEditTitleX, MacroEditTitleY, MacroEditTextColor, Title);
    // Indices outside 0 to 6, or an icon that failed to load, draw no icon. The texture is scaled
    // from its own size to 32 by 32.
    if (m_IconIndex >= 0 && m_IconIndex < ICON_COUNT && m_pIcons[m_IconIndex]) {
        UTexture* Icon = m_pIcons[m_IconIndex];
        Device->DrawTexture(MacroEditIconX, MacroEditIconY, MacroEditIconSize, MacroEditIconSize, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
    }
    // The acronym is drawn at the icon's position, over the icon, as it is typed.
    if (m_pAcronymBox)
        if (const TCHAR* Acronym = m_pAcronymBox->GetString())
            ZWndUtil::DrawMacroText(Device, MacroEditIconX, MacroEditIconY, MacroEditTextColor, Acronym);
    if (const TCHAR* Label = GQ5GameData.GetSystemString(MacroEditNameLabel)) {
        // The label ends before the name box (x 93) however wide the font draws it.
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Label);
        // A label 20 pixels wide gives Min(65, 71) = 65. A label 40 wide gives Min(65, 51) = 51,
        // moving it left so it still ends at x 91.
        Device->DrawTextW(Min(65, 91 - (INT)Size.Width), 63, MacroEditLabelColor, Label);
    }
    if (const TCHAR* Label = GQ5GameData.GetSystemString(MacroEditAcronymLabel)) Device->DrawTextW(65, 86, MacroEditLabelColor, Label);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCMacroEditWnd::OnCancel() {
    HideWindow();
    return 1;
}

INT ZCMacroEditWnd::OnHelp() {
    if (ZCConsole* Root = MacroEditRoot()) Root->ToggleHelpWnd(1);
    return 1;
}

INT ZCMacroEditWnd::OnPrevIcon() {
    // Wraps around: index 0 goes to 6, and 3 goes to 2.
    m_IconIndex = m_IconIndex <= 0 ? ICON_COUNT - 1 : m_IconIndex - 1;
    return 1;
}

INT ZCMacroEditWnd::OnNextIcon() {
    // Wraps around: index 6 goes back to 0.
    m_IconIndex = m_IconIndex >= ICON_COUNT - 1 ? 0 : m_IconIndex + 1;
    return 1;
}

INT ZCMacroEditWnd::OnDescription() {
    guard(ZCMacroEditWnd::OnDescription);
    ZCMacroInfoWnd* Info = InfoWnd();
    // Pressing the button again closes an open description window. Otherwise the root toggles it
    // open, which goes through the info window's ShowWindow and its macro-list check.
    if (Info && Info->IsShowWindow()) Info->HideWindow();
    else if (ZCConsole* Root = MacroEditRoot()) Root->ToggleMacroInfoWnd();
    return 1;
    unguard;
}

void ZCMacroEditWnd::SetAcronymText(const TCHAR* Text) {
    if (!m_pAcronymBox) return;
    m_pAcronymBox->Clear();
    // Clearing first means a null or empty text leaves the acronym box empty.
    if (Text && *Text) m_pAcronymBox->SetString(Text, 1);
}

// ---- The command lines as the editor sees them ----------------------------------------------

INT ZCMacroEditWnd::GetLineAtPoint(INT X, INT Y) { return m_pLineList ? m_pLineList->GetLineAtPoint(X, Y) : -1; }

ZCEditBox* ZCMacroEditWnd::GetLine(INT Index) { return m_pLineList ? m_pLineList->GetLine(Index) : nullptr; }

// Only an edit box whose parent's parent is this editor counts. That holds for the twelve lines,
// whose parent is the line list. The name and acronym boxes sit directly in the editor, so their
// parent's parent is not this window and they are excluded.
UBOOL ZCMacroEditWnd::IsCommandLine(ZCWnd* Wnd) {
    ZCWnd* Parent = Wnd && Cast<ZCEditBox>(Wnd) ? Wnd->GetParentWnd() : nullptr;
    return Parent && Parent->GetParentWnd() == this;
}

void ZCMacroEditWnd::ClearLineHighlight(INT Index) {
    // Indices outside 0 to 11 are ignored.
    if (ZCEditBox* Line = (Index >= 0 && Index < ZCMacroEditList::LINE_COUNT) ? GetLine(Index) : nullptr) Line->SetHighLight(0);
}

void ZCMacroEditWnd::ClearLineHighlights() {
    for (INT i = 0; i < ZCMacroEditList::LINE_COUNT; i++) ClearLineHighlight(i);
}

// ---- Saving ----------------------------------------------------------------------------------

void ZCMacroEditWnd::MakeMacroRequest(Q5ParamStack& Out) {
    guard(ZCMacroEditWnd::MakeMacroRequest);
    ZCMacroListWnd* List = MacroList();
    // Without the macro list, edit index and count are 0, so no macro is edited and the id sent is
    // 0, as for a new macro.
    const INT EditIndex = List ? List->GetEditIndex() : 0;
    const INT Count = List ? List->GetMacroCount() : 0;
    FMacroInfo* Edited = List && EditIndex < Count ? List->GetMacro(EditIndex) : nullptr;
    const ZMacroData* Stored = List ? List->GetStoredMacro(EditIndex) : nullptr;
    const FString Name = MacroEditText(m_pNameBox);
    Out.PushInt(Edited ? Edited->MacroID : 0);
    // A name longer than the box takes goes as no name.
    Out.PushString(Name.Len() <= NAME_CHARS ? *Name : nullptr);
    // The description and acronym come from the stored macro, not from the boxes. OnSave writes
    // the boxes into the stored macro before calling this.
    Out.PushString(Stored ? Stored->Description : nullptr);
    Out.PushString(Stored ? Stored->Acronym : nullptr);
    Out.PushInt(m_IconIndex);
    // The count is the index of the first empty line. "a", "b", "" gives 2, and twelve filled
    // lines give 12. IsSafeMacro has already refused gaps before a save.
    INT LineCount = ZCMacroEditList::LINE_COUNT;
    for (INT i = 0; i < ZCMacroEditList::LINE_COUNT && m_pLineList; i++)
        if (m_pLineList->GetLineText(i).IsEmpty()) {
            LineCount = i;
            break;
        }
    Out.PushInt(LineCount);
    if (!m_pLineList) return;
    ZConsoleCmdParser& Parser = m_pLineList->GetParser();
    // Each line produces five values: entry number, line type, value 1, value 2, text. With six
    // leading values, the twelve lines give at most 6 + 12 * 5 = 66 pushes.
    auto Group = [&Out](INT Entry, INT Type, INT Value1, INT Value2, const TCHAR* Text) {
        Out.PushInt(Entry);
        Out.PushInt(Type);
        Out.PushInt(Value1);
        Out.PushInt(Value2);
        Out.PushString(Text);
    };
    for (INT i = 0; i < ZCMacroEditList::LINE_COUNT; i++) {
        const INT Entry = i + 1;
        const FString Text = m_pLineList->GetLineText(i);
        if (Text.IsEmpty()) {
            Group(Entry, REQLINE_Text, 0, 0, nullptr);
            continue;
        }
        const INT Type = Parser.GetCommandType(*Text);
        switch (Type) {
            case MACROCMD_SkillByName: {
                FString Skill;
                INT Words = 0;
                // The tokens after the command word are joined with single spaces. A two-word
                // skill name typed as "Fire Bolt" is looked up as "Fire Bolt", because a space is
                // added before every token but the first.
                for (const FString* Token = Parser.GetNextToken(); Token; Token = Parser.GetNextToken(), Words++) {
                    if (Words) Skill += TEXT(" ");
                    Skill += *Token;
                }
                if (const FQ5MSData* Data = GQ5GameData.GetMSCommandData(*Skill)) Group(Entry, REQLINE_Skill, Data->SkillID, 1, nullptr);
                else Group(Entry, REQLINE_Skill, 0, 0, nullptr);
                break;
            }
            case MACROCMD_Shortcut: {
                const FString* PageToken = Parser.GetNextToken();
                const INT Page = PageToken ? appAtoi(**PageToken) : 0;
                const FString* PositionToken = Parser.GetNextToken();
                const INT Position = PositionToken ? appAtoi(**PositionToken) : 0;
                if (Page >= 1 && Page <= MacroEditPages && Position >= 1 && Position <= MacroEditPositions)
                    Group(Entry, REQLINE_Shortcut, Page - 1, Position - 1, nullptr);
                break;
            }
            case MACROCMD_Delay: {
                const FString* SecondsToken = Parser.GetNextToken();
                const INT Seconds = SecondsToken ? appAtoi(**SecondsToken) : 0;
                // A delay below 1 second adds no group, but the entry number is still used, so
                // later lines keep their numbers.
                if (Seconds >= 1) Group(Entry, REQLINE_Delay, Seconds, 0, nullptr);
                break;
            }
            case FQ5GameData::COMMAND_Builder:
            case FQ5GameData::COMMAND_Client:
                if (MacroEditHasBuilderLevel()) Group(Entry, REQLINE_Text, 0, 0, *Text);
                break;
            default:
                // Force and stand shortcut commands have no case of their own and are sent here as
                // text lines, like other types below 111.
                if (Type == CMDKIND_PlainChat || Type < MacroEditTypeLimit) Group(Entry, REQLINE_Text, 0, 0, *Text);
                break;
        }
    }
    unguard;
}

INT ZCMacroEditWnd::OnSave() {
    guard(ZCMacroEditWnd::OnSave);
    // The checks run in this order: the lines must be safe, then the name must be non-empty, then
    // the name must be free. Each failure adds a chat message and leaves the editor open.
    if (!m_pLineList || !m_pLineList->IsSafeMacro()) {
        AddChatMessage(MSG_Unsafe);
        return 0;
    }
    const FString Name = MacroEditText(m_pNameBox);
    if (Name.IsEmpty()) {
        AddChatMessage(MSG_NoName);
        return 0;
    }
    ZCMacroListWnd* List = MacroList();
    if (List) {
        const INT EditIndex = List->GetEditIndex();
        FMacroInfo* Edited = EditIndex < List->GetMacroCount() ? List->GetMacro(EditIndex) : nullptr;
        for (INT i = 0; i < List->GetMacroCount(); i++) {
            FMacroInfo* Other = List->GetMacro(i);
            // The edited macro is skipped by id, so saving an existing macro under its own name
            // passes.
            if (!Other || (Edited && Other->MacroID == Edited->MacroID)) continue;
            // Names compare as engine strings do, without regard to case.
            if (Other->GetName() && Name == Other->GetName()) {
                AddChatMessage(MSG_NameTaken);
                return 0;
            }
        }
    }
    // The window hides before the stored macro is written. Both writes happen only when there is a
    // description window and a stored macro for the edit index.
    HideWindow();
    ZMacroData* Stored = List ? List->GetStoredMacro(List->GetEditIndex()) : nullptr;
    if (ZCMacroInfoWnd* Info = InfoWnd())
        if (Stored) {
            FQ5MacroRecord::SetText(Stored->Description, Info->GetSavedDescription());
            const FString Acronym = MacroEditText(m_pAcronymBox);
            // An acronym over 4 characters keeps the stored acronym it had.
            if (Acronym.Len() <= ACRONYM_CHARS) FQ5MacroRecord::SetText(Stored->Acronym, *Acronym);
        }
    // With no list, or an edit index at or past MAX_MACROS, the save ends here after hiding and
    // sends no request.
    if (!List || List->GetEditIndex() >= ZCMacroListWnd::MAX_MACROS) return 1;
    // The stack is sized by MAKE_MACRO_CELLS, and MakeMacroRequest fills it before it goes to the
    // console window.
    Q5ParamStack Stack(MAKE_MACRO_CELLS);
    MakeMacroRequest(Stack);
    if (GConsoleWnd) GConsoleWnd->RequestMakeMacro(&Stack);
    return 1;
    unguard;
}
