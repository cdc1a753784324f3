// The macro list window and its grid (ZMacroListWnd.h).
#include "ZMacroListWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZIcon.h"
#include "ZMacroEditWnd.h"
#include "ZShortcutItemWnd.h"
#include "ZWndUtil.h"

// Shows the player's macros in a grid window and owns their FMacroInfo records. ZCMacroListWnd
// keeps the records in m_Macros: MakeMacroRecord and AddMacroRecord create them from server data,
// and ZConsoleWnd::DeleteMacroRecord deletes them. It ticks the running records each frame and
// passes event waits to the first running one. The child ZCMacroArrayWnd draws each record's icon,
// acronym, selection and cool-down. It turns a press and release into an action: the same cell
// starts the macro, the trash asks for deletion, the edit target opens the editor, and a hot-bar
// slot registers the macro there.
VELPANE_CONSOLE_WINDOW(ZCMacroListWnd)

namespace {

const TCHAR* const MacroListBackTexture = TEXT("q5ui_vd3.macrownd.macro2_back");
const TCHAR* const MacroListEditTexture = TEXT("Q5UI_VD3.macrownd.macro_edit");
const TCHAR* const MacroListEditDragTexture = TEXT("Q5UI_VD3.macrownd.macro_edit_Drag");
const TCHAR* const MacroListTrashTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash");
const TCHAR* const MacroListTrashDragTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash_Drag");
const TCHAR* const MacroListMinimizedIcon = TEXT("Q5UI_VD3.MacroWnd.MacroListIcon");
const TCHAR* const MacroListButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const MacroListButtonPushed = TEXT("Q5UI_vd3.button.btn1_normalon");
const TCHAR* const MacroGridSelectFrame = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine_down");
const TCHAR* const MacroGridIconFrame = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine");
constexpr INT MacroListWidth = 256, MacroListTitleH = 20, MacroListBackH = 381;
constexpr INT MacroListTitleX = 11, MacroListTitleY = 32, MacroListCountX = 200;
constexpr INT MacroListGridX = 6, MacroListGridY = 45, MacroListGridW = 244, MacroListGridH = 285;
constexpr INT MacroListButtonX = 11, MacroListAddY = 347, MacroListHelpY = 372, MacroListButtonW = 76, MacroListButtonH = 23;
constexpr INT MacroListStackCells = 10;
constexpr INT MacroListDragCursor = 4;
// The command words the editor's lines are written back with (system strings).
enum { MACROLIST_SkillWord = 3025, MACROLIST_ShortcutWord = 3028, MACROLIST_DelayWord = 3077 };

// Null when the console window does not exist yet, and every caller checks that.
ZCConsole* MacroListRoot() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

// The editor and the description window of the in-game root (null when it has none).
ZCMacroEditWnd* MacroListEditor() {
    ZCConsole* Root = MacroListRoot();
    return Root ? Cast<ZCMacroEditWnd>(Root->GetWnd(CWND_MacroEdit)) : nullptr;
}
ZCMacroInfoWnd* MacroListInfoWnd() {
    ZCConsole* Root = MacroListRoot();
    return Root ? Cast<ZCMacroInfoWnd>(Root->GetWnd(CWND_MacroInfo)) : nullptr;
}

// A missing system string becomes an empty one, so Printf never receives a null word.
const TCHAR* MacroListWord(INT Index) {
    const TCHAR* Word = GQ5GameData.GetSystemString(Index);
    return Word ? Word : TEXT("");
}

// A macro's line as the editor shows it: the chat command that makes the same line again.
FString MacroListLineText(const FMacroLine& Line) {
    switch (Line.Type) {
        // The skill name is looked up by both id and level; a missing name leaves only the command
        // word after the slash.
        case MACROLINE_Skill: {
            const TCHAR* Name = ZConsoleServices::GetMSName(Line.A, Line.C);
            return FString::Printf(TEXT("%s%s %s"), TEXT("/"), MacroListWord(MACROLIST_SkillWord), Name ? Name : TEXT(""));
        }
        case MACROLINE_Action: {
            const TCHAR* Name = ZConsoleWnd::GetActionName(Line.A);
            return FString::Printf(TEXT("%s%s"), TEXT("/"), Name ? Name : TEXT(""));
        }
        case MACROLINE_Text: return FString(Line.Text);
        case MACROLINE_Shortcut:
            // B and A are 0-based and are written 1-based, as ReadSlotTokens reads them. B 1 and A
            // 4 give the numbers 2 and 5, which read back as slot 1 * 12 + 4 = 16.
            return FString::Printf(TEXT("%s%s %d %d"), TEXT("/"), MacroListWord(MACROLIST_ShortcutWord), Line.B + 1, Line.A + 1);
        case MACROLINE_Delay: return FString::Printf(TEXT("%s%s %d"), TEXT("/"), MacroListWord(MACROLIST_DelayWord), Line.B);
        // Item lines and unknown types have no text form; OpenInEditor leaves such lines empty in
        // the editor.
        default: return FString();
    }
}

}  // namespace

// ---- The grid --------------------------------------------------------------------------------

ZCMacroArrayWnd::ZCMacroArrayWnd() : ZCItemWnd(COLUMNS, ROWS, MAX_ITEMS, CELL, CELL_STEP_X - CELL, CELL_STEP_Y - CELL) {
    m_pSelectFrame = LoadTexture(MacroGridSelectFrame, 0);
    m_pIconFrame = LoadTexture(MacroGridIconFrame, 0);
}

ZCMacroArrayWnd::~ZCMacroArrayWnd() { ConditionalDestroy(); }

// Null when the grid is not inside a macro list window, which makes every handler below do
// nothing.
ZCMacroListWnd* ZCMacroArrayWnd::ListWnd() const { return Cast<ZCMacroListWnd>(GetParentWnd()); }

// The index goes to the list's GetMacro as given, including -1 from a missed hit test.
FMacroInfo* ZCMacroArrayWnd::MacroAt(INT Index) const {
    ZCMacroListWnd* List = ListWnd();
    return List ? List->GetMacro(Index) : nullptr;
}

INT ZCMacroArrayWnd::OnCreate() {
    guard(ZCMacroArrayWnd::OnCreate);
    ZCItemWnd::OnCreate();
    // Twenty-four macros fill four of the eight rows: the grid never scrolls.
    ShowScrollBar(0);
    return 1;
    unguard;
}

INT ZCMacroArrayWnd::OnDestroy() {
    guard(ZCMacroArrayWnd::OnDestroy);
    m_pSelectFrame = m_pIconFrame = nullptr;
    return ZCItemWnd::OnDestroy();
    unguard;
}

INT ZCMacroArrayWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroArrayWnd::WindowProc);
    // The scroll base handles the message first. The delete dialog names this grid as its owner,
    // and its ANSWER_GENERAL reply deletes the macro saved when the dialog opened.
    if (ZCScrollWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL) return DeleteSelectedMacro();
    return 0;
    unguard;
}

// Cell i lies in column i % COLUMNS and row i / COLUMNS from the grid's corner, with inclusive
// edges; only the first HIT_CELLS cells are tested, and a miss gives -1.
INT ZCMacroArrayWnd::GetItemAtPoint(INT X, INT Y) const {
    for (INT i = 0; i < HIT_CELLS; i++) {
        const INT CX = m_Rect.X + CELL_INSET + CELL_STEP_X * (i % COLUMNS);
        const INT CY = m_Rect.Y + CELL_INSET + CELL_STEP_Y * (i / COLUMNS);
        if (X >= CX && X <= CX + CELL && Y >= CY && Y <= CY + CELL) return i;
    }
    return -1;
}

INT ZCMacroArrayWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMacroArrayWnd::OnPaint);
    ZCMacroListWnd* List = ListWnd();
    if (!Device || !List) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // Drawing stops at the first row whose top is below the grid's height.
    const INT Bottom = (CELL + 1) * ROWS;
    for (INT i = 0; i < List->GetMacroCount(); i++) {
        FMacroInfo* Macro = List->GetMacro(i);
        // The row and position come from the index before the null check, so an empty entry still
        // keeps its cell.
        const INT Row = i / COLUMNS - m_nTopRow;
        const INT X = CELL_INSET + CELL_STEP_X * (i % COLUMNS), Y = CELL_INSET + CELL_STEP_Y * Row;
        if (Row < 0) continue;
        if (Y >= Bottom) break;
        if (!Macro) continue;
        if (UTexture* Icon = Macro->GetIconTexture()) Device->DrawTexture(X, Y, CELL, CELL, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        // The frame is drawn one pixel up and to the left so it surrounds the icon.
        if (m_pIconFrame) Device->DrawTexture(X - 1, Y - 1, FRAME_SIZE, FRAME_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pIconFrame, 255);
        ZWndUtil::DrawMacroText(Device, X, Y, AcronymColor, Macro->GetAcronym());
        if (Macro->IsSelected() && m_pSelectFrame)
            Device->DrawTexture(X - 1, Y - 1, FRAME_SIZE, FRAME_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pSelectFrame, 255);
        DrawCoolTimeSweep(Device, Macro->CoolTime, X, Y, CELL, CELL);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCMacroArrayWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCMacroArrayWnd::OnPostPaint);
    FMacroInfo* Macro = MacroAt(m_nHoverIndex);
    if (!Device || !Macro || !m_pTooltip) return 0;
    // The tooltip is placed at the hovered cell's step position from the grid's corner, without
    // the cell inset.
    const INT X = CELL_STEP_X * (m_nHoverIndex % COLUMNS), Y = CELL_STEP_Y * (m_nHoverIndex / COLUMNS - m_nTopRow);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawTooltip(Device, Macro->Tooltip, X, Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Both the item grid's selection and each macro's own selected flag are cleared, since painting
// reads the macro's flag.
void ZCMacroArrayWnd::ClearSelect() {
    guard(ZCMacroArrayWnd::ClearSelect);
    ZCItemWnd::ClearSelect();
    if (ZCMacroListWnd* List = ListWnd())
        for (INT i = 0; i < List->GetMacroCount(); i++)
            if (FMacroInfo* Macro = List->GetMacro(i)) Macro->ClearSelect();
    unguard;
}

INT ZCMacroArrayWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroArrayWnd::OnLButtonDown);
    ZCItemWnd::OnLButtonDown(WParam, LParam);
    const INT Index = GetItemAtPoint(UnpackPointX(LParam), UnpackPointY(LParam));
    // A press that misses every cell sets both indices to -1. Only a press on a macro selects it
    // and starts a possible drag.
    m_nSelectedIndex = m_nHoverIndex = Index;
    if (FMacroInfo* Macro = MacroAt(Index)) {
        ClearSelect();
        Macro->Select();
        m_bPressed = 1;
    }
    return 1;
    unguard;
}

INT ZCMacroArrayWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroArrayWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nHoverIndex = GetItemAtPoint(X, Y);
    FMacroInfo* Macro = MacroAt(m_nSelectedIndex);
    // When the pressed index holds no macro, no drag can begin.
    if (!Macro) {
        m_bPressed = 0;
        return 1;
    }
    if (HasFocus() && m_bPressed) {
        // While a drag is on, the cursor carries the macro's icon and the list highlights its edit
        // or trash target. The point is made relative to the list window, as the list's own
        // targets are.
        SetQ5Cursor(MacroListDragCursor, Macro->GetIconTexture(), nullptr);
        LockCursor();
        if (ZCMacroListWnd* List = ListWnd()) {
            const ZCRect R = List->GetWindowRect();
            List->SetDragOver(ZCMacroListWnd::InEditTarget(X - R.X, Y - R.Y), ZCMacroListWnd::InTrashTarget(X - R.X, Y - R.Y));
        }
    }
    return 1;
    unguard;
}

INT ZCMacroArrayWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroArrayWnd::OnLButtonUp);
    // The item grid's release clears the press: it is read first.
    const INT bWasPressed = m_bPressed;
    ZCItemWnd::OnLButtonUp(WParam, LParam);
    if (!bWasPressed) return 0;
    m_bPressed = 0;
    ZCMacroListWnd* List = ListWnd();
    if (List) List->SetDragOver(0, 0);
    ClearSelect();
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    FMacroInfo* Macro = MacroAt(m_nSelectedIndex);
    if (!Macro || !List) return 1;
    // A release on the cell that was pressed starts the macro.
    if (GetItemAtPoint(X, Y) == m_nSelectedIndex) {
        // The macro runs from the next frame.
        Macro->bRunning = 1;
        return 1;
    }
    const ZCRect R = List->GetWindowRect();
    if (ZCMacroListWnd::InTrashTarget(X - R.X, Y - R.Y)) {
        ZCDialogBoxInfo Info;
        Info.DialogID = DELETE_DIALOG;
        Info.EditType = 1;
        Info.EditMode = 0;
        Info.OwnerHandle = GetHandle();
        Info.SetSystemMessage(MSG_DeleteQuestion);
        Info.SetMessageParams(Macro->GetName(), nullptr, nullptr);
        // The id is kept because the pressed index can change while the dialog is open.
        m_DeleteMacroID = Macro->MacroID;
        if (GConsoleWnd) GConsoleWnd->ShowDialogBox(Info);
        return 1;
    }
    if (ZCMacroListWnd::InEditTarget(X - R.X, Y - R.Y)) {
        OpenInEditor(m_nSelectedIndex);
        return 1;
    }
    ZCWndHandle* Under = FindVelpane(X, Y);
    // Only a release over a hot-bar slot registers the macro. The stack holds the macro shortcut
    // type, the slot's id, the macro id and 1, in that order.
    if (ZConsoleShortcutSlot* Slot = dynamic_cast<ZConsoleShortcutSlot*>(ZCWnd::HandleWnd(Under))) {
        Q5ParamStack Stack(MacroListStackCells);
        for (INT V : {(INT)ZConsoleWnd::SHORTCUT_Macro, Slot->GetShortcutID(), Macro->MacroID, 1}) Stack.PushInt(V);
        if (GConsoleWnd) GConsoleWnd->RequestShortCutReg(&Stack);
    }
    return 1;
    unguard;
}

void ZCMacroArrayWnd::OpenInEditor(INT Index) {
    guard(ZCMacroArrayWnd::OpenInEditor);
    ZCMacroListWnd* List = ListWnd();
    ZCMacroEditWnd* Editor = MacroListEditor();
    ZCMacroInfoWnd* Info = MacroListInfoWnd();
    FMacroInfo* Macro = MacroAt(Index);
    if (!List || !Editor || !Editor->GetLineList() || !Info || !Macro) return;
    ZCMacroEditList* Lines = Editor->GetLineList();
    Lines->EmptyLines();
    // The editor records the macro by id, so later list changes do not move which macro it edits.
    List->SetEditIndex(Index);
    Info->HideWindow();
    Editor->HideWindow();
    if (ZCEditBox* Name = Editor->GetNameBox()) {
        Name->Clear();
        if (Macro->GetName()) Name->SetString(Macro->GetName(), 1);
    }
    // At most the smaller of the two line counts is written, and an empty text leaves its editor
    // line empty.
    for (INT i = 0; i < Macro->LineCount && i < ZCMacroEditList::LINE_COUNT; i++) {
        const FString Text = MacroListLineText(Macro->GetLine(i));
        if (Text.Len()) Lines->SetLineText(i, *Text);
    }
    if (ZCConsole* Root = MacroListRoot()) Root->ToggleMacroEditWnd();
    unguard;
}

INT ZCMacroArrayWnd::DeleteSelectedMacro() {
    guard(ZCMacroArrayWnd::DeleteSelectedMacro);
    ZCMacroListWnd* List = ListWnd();
    if (!List) return 0;
    // The dialog does not stop the grid: a press on another macro, or the server's list coming
    // again, moves the pressed index while it is open. The macro it named is found by its id.
    FMacroInfo* Macro = List->FindMacro(m_DeleteMacroID);
    if (!Macro) return 1;
    Q5ParamStack Stack(MacroListStackCells);
    Stack.PushInt(Macro->MacroID);
    if (GConsoleWnd) GConsoleWnd->RequestDeleteMacro(&Stack);
    ZCMacroEditWnd* Editor = MacroListEditor();
    // An open editor showing the deleted macro is closed.
    if (Editor && Editor->IsShowWindow() && List->GetMacro(List->GetEditIndex()) == Macro) Editor->HideWindow();
    return 1;
    unguard;
}

// ---- The window ------------------------------------------------------------------------------

ZCMacroListWnd::ZCMacroListWnd() {}

ZCMacroListWnd::~ZCMacroListWnd() {
    // A window deleted without OnDestroy still owns its macros.
    for (INT i = 0; i < m_Macros.Num(); i++) ZConsoleWnd::DeleteMacroRecord(m_Macros(i), 1);
    m_Macros.Empty();
    ConditionalDestroy();
}

INT ZCMacroListWnd::OnCreate() {
    guard(ZCMacroListWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(MacroListBackTexture, 0);
    m_pEditTexture = LoadTexture(MacroListEditTexture, 0);
    m_pEditDragTexture = LoadTexture(MacroListEditDragTexture, 0);
    m_pTrashTexture = LoadTexture(MacroListTrashTexture, 0);
    m_pTrashDragTexture = LoadTexture(MacroListTrashDragTexture, 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, MacroListWidth, MacroListTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCMacroArrayWnd* Grid = new ZCMacroArrayWnd();
    Grid->SetPosition(MacroListGridX, MacroListGridY, MacroListGridW, MacroListGridH);
    m_pGrid = AdoptChild(Grid, ZWS_SHOW | ZWS_POSTPAINT);
    // A button that cannot be adopted gives null and gets no name.
    auto MakeButton = [this](INT ID, INT Y, INT Title) {
        ZCButton* Btn = new ZCButton(MacroListButtonNormal, MacroListButtonPushed, 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(MacroListButtonX, Y, MacroListButtonW, MacroListButtonH);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pAddBtn = MakeButton(ADD_ID, MacroListAddY, ADD_TITLE);
    m_pHelpBtn = MakeButton(HELP_ID, MacroListHelpY, HELP_TITLE);
    m_EditTooltip.SetIndexTooltipInfo(EDIT_TIP, TOOLTIP_BUTTON);
    m_TrashTooltip.SetIndexTooltipInfo(TRASH_TIP, TOOLTIP_BUTTON);
    // All stored records start zeroed, and a new macro is the default edit target.
    for (ZMacroData& Stored : m_Stored) Stored = ZMacroData();
    m_bEditingNew = 1;
    return 1;
    unguard;
}

INT ZCMacroListWnd::OnDestroy() {
    guard(ZCMacroListWnd::OnDestroy);
    // The records are deleted here and the list emptied, so the destructor's loop later finds
    // nothing.
    for (INT i = 0; i < m_Macros.Num(); i++) ZConsoleWnd::DeleteMacroRecord(m_Macros(i), 1);
    m_Macros.Empty();
    m_pGrid = nullptr;
    m_pAddBtn = m_pHelpBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCMacroListWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroListWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    // For this notify message the WParam is the control id of the button pressed.
    switch ((INT)WParam) {
        case ADD_ID: return OnNewMacro();
        case HELP_ID: return OnHelp();
        default: return 0;
    }
    unguard;
}

void ZCMacroListWnd::ShowWindow() {
    guard(ZCMacroListWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the window also brings it back from its minimized icon form.
    ReturnFromIcon();
    unguard;
}

void ZCMacroListWnd::MinimizeWindow() {
    guard(ZCMacroListWnd::MinimizeWindow);
    if (m_pIconWnd) m_pIconWnd->SetIcon(MacroListMinimizedIcon, MINIMIZED_TITLE, 1);
    ShowIconForm();
    unguard;
}

FString ZCMacroListWnd::MakeCountText(INT Count) {
    // Counts below 10 get a leading zero, so 7 gives "(07/N)" and 12 gives "(12/N)", with N being
    // MAX_MACROS.
    return FString::Printf(Count < 10 ? TEXT("(0%d/%d)") : TEXT("(%d/%d)"), Count, (INT)MAX_MACROS);
}

INT ZCMacroListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMacroListWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, MacroListTitleH, MacroListWidth, MacroListBackH, 0, 0, MacroListWidth, MacroListBackH, m_pBackTexture, 255);
    auto Target = [Device](INT X, UTexture* Normal, UTexture* Drag, UBOOL bDrag) {
        // The drag texture is used only while the drag-over flag is set and that texture loaded;
        // otherwise the normal one is used.
        UTexture* Tex = bDrag && Drag ? Drag : Normal;
        if (Tex) Device->DrawTexture(X, TARGET_Y, TARGET_SIZE, TARGET_SIZE, 0, 0, TARGET_SIZE, TARGET_SIZE, Tex, 255);
    };
    Target(EDIT_X, m_pEditTexture, m_pEditDragTexture, m_bEditDragOver);
    Target(TRASH_X, m_pTrashTexture, m_pTrashDragTexture, m_bTrashDragOver);
    const FString Count = MakeCountText(m_Macros.Num());
    Device->DrawTextW(MacroListCountX, MacroListTitleY, TextColor, *Count);
    if (const TCHAR* Title = GQ5GameData.GetSystemString(TITLE)) Device->DrawTextW(MacroListTitleX, MacroListTitleY, TextColor, Title);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCMacroListWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCMacroListWnd::OnPostPaint);
    // Tooltips are drawn only while the mouse is over the edit or trash target.
    if (!Device || !m_pTooltip || (!m_bEditHover && !m_bTrashHover)) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_bEditHover) m_pTooltip->DrawTooltip(Device, m_EditTooltip, EDIT_X, TARGET_Y, m_Rect);
    if (m_bTrashHover) m_pTooltip->DrawTooltip(Device, m_TrashTooltip, TRASH_X, TARGET_Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCMacroListWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCMacroListWnd::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    const INT X = UnpackPointX(LParam) - m_Rect.X, Y = UnpackPointY(LParam) - m_Rect.Y;
    m_bEditHover = InEditTarget(X, Y);
    m_bTrashHover = InTrashTarget(X, Y);
    return 1;
    unguard;
}

INT ZCMacroListWnd::OnNewMacro() {
    guard(ZCMacroListWnd::OnNewMacro);
    ZCMacroEditWnd* Editor = MacroListEditor();
    if (!Editor || !Editor->GetLineList()) return 1;
    if (ZCEditBox* Name = Editor->GetNameBox()) Name->Clear();
    // Editing a new macro makes GetEditIndex give the next free index, the current count.
    m_bEditingNew = 1;
    // A full list shows a system message instead of opening the editor.
    if (m_Macros.Num() < MAX_MACROS) {
        Editor->GetLineList()->EmptyLines();
        if (ZCConsole* Root = MacroListRoot()) Root->ToggleMacroEditWnd();
    } else if (GConsoleWnd) {
        GConsoleWnd->AddSystemMessage(MSG_ListFull, MessageColor);
    }
    return 1;
    unguard;
}

INT ZCMacroListWnd::OnHelp() {
    guard(ZCMacroListWnd::OnHelp);
    if (ZCConsole* Root = MacroListRoot()) Root->ToggleHelpWnd(1);
    return 1;
    unguard;
}

// ---- The list --------------------------------------------------------------------------------

void ZCMacroListWnd::AddMacroRecord(FMacroInfo* Macro) {
    guard(ZCMacroListWnd::AddMacroRecord);
    if (!Macro) return;
    // The tooltip takes the name and description once, when the record is added.
    Macro->Tooltip.SetTooltipInfo(Macro->GetName(), Macro->GetDescription(), TOOLTIP_MACRO);
    m_Macros.AddItem(Macro);
    LoadMacroIcon(m_Macros.Num() - 1);
    unguard;
}

void ZCMacroListWnd::LoadMacroIcon(INT Index) {
    if (!m_Macros.IsValidIndex(Index)) return;
    FMacroInfo* Macro = m_Macros(Index);
    // Icon number n loads the texture numbered n + 1. A number outside 0 to ICON_COUNT - 1 leaves
    // the texture as it was, which is null for a new record.
    if (Macro->IconNum < 0 || Macro->IconNum >= FMacroInfo::ICON_COUNT) return;
    Macro->IconTexture = LoadTexture(*FString::Printf(TEXT("Q5UI.MacroWnd.Macro_Icon%d"), Macro->IconNum + 1), 0);
}

void ZCMacroListWnd::ClearMacros() {
    guard(ZCMacroListWnd::ClearMacros);
    for (INT i = 0; i < m_Macros.Num(); i++) ZConsoleWnd::DeleteMacroRecord(m_Macros(i), 1);
    m_Macros.Empty();
    for (ZMacroData& Stored : m_Stored) Stored = ZMacroData();
    // The grid's indices are reset so neither points at a deleted record.
    if (m_pGrid) m_pGrid->m_nSelectedIndex = m_pGrid->m_nHoverIndex = -1;
    unguard;
}

FMacroInfo* ZCMacroListWnd::MakeMacroRecord(const ZMacroData& Macro) {
    guard(ZCMacroListWnd::MakeMacroRecord);
    // The stored records hold 24: a further macro of the same list is dropped, not written
    // past their end.
    if (m_Macros.Num() >= MAX_MACROS) return nullptr;
    // The stored copy goes to the index the record takes if AddMacroRecord appends it before the
    // next MakeMacroRecord.
    m_Stored[m_Macros.Num()] = Macro;
    FMacroInfo* Info = new FMacroInfo();
    Info->Set(Macro);
    return Info;
    unguard;
}

INT ZCMacroListWnd::GetEditIndex() const {
    // A new macro's index is the count; an existing one is found by its id. MAX_MACROS means the
    // edited macro is no longer in the list.
    if (m_bEditingNew) return m_Macros.Num();
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (m_Macros(i) && m_Macros(i)->MacroID == m_EditMacroID) return i;
    return MAX_MACROS;
}

void ZCMacroListWnd::SetEditIndex(INT Index) {
    // An index outside the list, or one holding null, means a new macro with id 0.
    m_bEditingNew = !m_Macros.IsValidIndex(Index) || !m_Macros(Index);
    m_EditMacroID = m_bEditingNew ? 0 : m_Macros(Index)->MacroID;
}

FMacroInfo* ZCMacroListWnd::FindMacro(INT MacroID) {
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (m_Macros(i) && m_Macros(i)->MacroID == MacroID) return m_Macros(i);
    return nullptr;
}

FMacroInfo* ZCMacroListWnd::GetFirstRunningMacro() {
    // List order decides which running macro receives the event waits below.
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (m_Macros(i) && m_Macros(i)->bRunning) return m_Macros(i);
    return nullptr;
}

const TCHAR* ZCMacroListWnd::GetMacroName(INT MacroID) {
    FMacroInfo* Macro = FindMacro(MacroID);
    return Macro ? Macro->GetName() : nullptr;
}

INT ZCMacroListWnd::GetMacroIconNum(INT MacroID) {
    FMacroInfo* Macro = FindMacro(MacroID);
    return Macro ? Macro->IconNum : -1;
}

UBOOL ZCMacroListWnd::IsAnyMacroRunning() { return GetFirstRunningMacro() != nullptr; }

FMacroInfo* ZCMacroListWnd::ExecuteMacro(INT MacroID) {
    FMacroInfo* Macro = FindMacro(MacroID);
    // Only the flag is set; the run begins at the next TickMacros.
    if (Macro) Macro->bRunning = 1;
    return Macro;
}

void ZCMacroListWnd::StopAllMacroExecution() {
    guard(ZCMacroListWnd::StopAllMacroExecution);
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (m_Macros(i) && m_Macros(i)->bRunning) m_Macros(i)->StopExecution();
    unguard;
}

void ZCMacroListWnd::TickMacros(FLOAT Seconds) {
    guard(ZCMacroListWnd::TickMacros);
    // A line may change the list's running flags (a macro in a slot stops them all): each
    // macro is read again by its index.
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (FMacroInfo* Macro = m_Macros(i))
            if (Macro->bRunning) Macro->Tick(Seconds);
    unguard;
}

void ZCMacroListWnd::SetSkillLineDelay(INT SkillID, INT Milliseconds) {
    // Skill, target and one-second events reach only the first running macro in list order.
    if (FMacroInfo* Macro = GetFirstRunningMacro()) Macro->SetSkillLineDelay(SkillID, Milliseconds);
}

void ZCMacroListWnd::EndTargetLineDelay() {
    if (FMacroInfo* Macro = GetFirstRunningMacro()) Macro->EndTargetLineDelay();
}

void ZCMacroListWnd::SetOneSecondLineDelay() {
    if (FMacroInfo* Macro = GetFirstRunningMacro()) Macro->SetOneSecondLineDelay();
}

void ZCMacroListWnd::StartMacroCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {
    // Every macro is offered the cool-down, and each keeps it only when running with a matching
    // current line.
    for (INT i = 0; i < m_Macros.Num(); i++)
        if (FMacroInfo* Macro = m_Macros(i)) Macro->StartCoolTime(SkillID, Level, Total, Remaining);
}
