// The quest window, its description page and its item grid (ZQuestWnd.h).
#include "ZQuestWnd.h"

#include <type_traits>

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZMapDraw.h"
#include "ZItem.h"
#include "ZListBox.h"
#include "ZTabControl.h"

namespace {

// The colour of the window title and of the step description text; the held count beside the title
// uses QuestValueColor instead.
constexpr DWORD QuestTextColor = 0xFFDCDCDC;
constexpr DWORD QuestValueColor = 0xFFB09B79;
constexpr DWORD QuestButtonStyle = ZWS_SHOW;                // 2
// The list box and both tab pages take this style, which adds ZWS_POSTPAINT to ZWS_SHOW; the tab
// control and the three buttons take QuestButtonStyle.
constexpr DWORD QuestChildStyle = ZWS_POSTPAINT | ZWS_SHOW; // 0x22
// The two backgrounds stack to the full window: 115 + 185 = 300, the window's HEIGHT, so the lower
// one starts at y 115.
constexpr INT QuestTopBackH = 115, QuestBottomBackH = 185;
// The title is centred inside this field: a 45-pixel title starts at (105 - 45) / 2 + 22 = 52.
constexpr INT QuestTitleFieldX = 22, QuestTitleFieldW = 105;
// The step text wraps short of the right edge: the space kept for the scroll bar (one pixel
// more than the bar itself) and a margin.
constexpr INT QuestInfoBarSpace = 16, QuestInfoMargin = 4;



// A child placed and adopted; controls take their id.
template <class T> T* QuestPlace(ZCWnd* Parent, T* Child, INT ID, INT X, INT Y, INT W, INT H, DWORD Style) {
    // The ID is set only on ZControl types. For any other type the call is not compiled and the ID
    // is ignored, so pages with no SetControlID go through the same helper with 0.
    if constexpr (std::is_base_of_v<ZControl, T>) Child->SetControlID(ID);
    Child->SetPosition(X, Y, W, H);
    // The members are assigned AdoptChild's result, which is why later code checks them for null
    // before use.
    return Parent->AdoptChild(Child, Style);
}

}  // namespace

// ==== ZCQuestWnd ===============================================================================

ZCQuestWnd::~ZCQuestWnd() { ConditionalDestroy(); }

INT ZCQuestWnd::OnCreate() {
    guard(ZCQuestWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBack[0] = LoadTexture(TEXT("Q5UI.QuestWnd.questBack1"), 0);
    m_pBack[1] = LoadTexture(TEXT("Q5UI.QuestWnd.questBack2"), 0);
    m_pBack[2] = LoadTexture(TEXT("Q5UI.QuestWnd.questBack3"), 0);
    // With a frame control every child moves 21 pixels down: the list box then sits at y 52
    // instead of 31.
    const INT Base = m_pFrameCtrl ? FRAME_OFFSET : 0;

    m_pListBox = QuestPlace(this, new ZCListBox(165, 5), LIST_ID, 17, Base + 31, 220, 74, QuestChildStyle);
    // The info page (y 150) and the item page (y 144) overlap below the tab row at y 117; both are
    // handed to the tab control below, which switches between them.
    m_pInfoWnd = QuestPlace(this, new ZCQuestInfoWnd(), 0, 18, Base + 150, 220, 122, QuestChildStyle);
    m_pItemWnd = QuestPlace(this, new ZCQuestItemWnd(), 0, 16, Base + 144, 220, 139, QuestChildStyle);
    m_pTabCtrl = QuestPlace(this, new ZCTabControl(), TAB_ID, 15, Base + 117, 138, 15, QuestButtonStyle);
    if (m_pTabCtrl) {
        // The order of these two calls fixes the tab indexes OnTabChange receives: 0 for the
        // description page, 1 for the items page.
        m_pTabCtrl->AddTabControl(SYSSTR_DescriptionTab, m_pInfoWnd, 69, 16, TEXT("Q5UI.Velpane.Tab1"),
                                  TEXT("Q5UI.Velpane.Tab2"), 0, -1, 0);
        m_pTabCtrl->AddTabControl(SYSSTR_ItemsTab, m_pItemWnd, 69, 16, TEXT("Q5UI.Velpane.Tab1"), TEXT("Q5UI.Velpane.Tab2"),
                                  0, -1, 0);
    }
    // The abandon button is centred: 87 + 67 / 2 is about 120, half of the 240-pixel width. The
    // step buttons sit 45 pixels from the left edge and 44 from the right.
    m_pAbandonBtn = QuestPlace(this, new ZCButton(TEXT("Q5UI.Control.Defaultbutton"), TEXT("Q5UI.Control.Defaultbutton_click"), 0),
                          ABANDON_ID, 87, Base + 277, 67, 19, QuestButtonStyle);
    if (m_pAbandonBtn) m_pAbandonBtn->SetButtonName(SYSSTR_Abandon);
    m_pNextBtn = QuestPlace(this, new ZCPushButton(TEXT("Q5UI.ShortcutWnd.RightBtn1"), TEXT("Q5UI.ShortcutWnd.RightBtn2")), NEXT_ID,
                       183, Base + 279, 13, 13, QuestButtonStyle);
    m_pPrevBtn = QuestPlace(this, new ZCPushButton(TEXT("Q5UI.ShortcutWnd.LeftBtn1"), TEXT("Q5UI.ShortcutWnd.LeftBtn2")), PREV_ID,
                       45, Base + 279, 13, 13, QuestButtonStyle);
    return 1;
    unguard;
}

INT ZCQuestWnd::OnDestroy() {
    guard(ZCQuestWnd::OnDestroy);
    // The pointers are cleared before the base call, so the getters, Clear and ShowStepButtons
    // find nothing once the children are gone.
    m_pListBox = nullptr;
    m_pInfoWnd = nullptr;
    m_pItemWnd = nullptr;
    m_pTabCtrl = nullptr;
    m_pAbandonBtn = m_pNextBtn = m_pPrevBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Only the three button IDs map to a button; any other ID gives null.
ZCButton* ZCQuestWnd::GetButton(INT ID) const {
    switch (ID) {
        case ABANDON_ID: return m_pAbandonBtn;
        case NEXT_ID: return m_pNextBtn;
        case PREV_ID: return m_pPrevBtn;
        default: return nullptr;
    }
}

void ZCQuestWnd::ShowStepButtons(UBOOL bShow) {
    // The abandon button is shown and hidden together with the step buttons, so it is absent on
    // the items page.
    for (ZCButton* Button : {m_pAbandonBtn, m_pNextBtn, m_pPrevBtn}) {
        if (!Button) continue;
        if (bShow) Button->ShowWindow();
        else Button->HideWindow();
    }
}

INT ZCQuestWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestWnd::WindowProc);
    // A nonzero result from the base handler wins, and the quest handling below is skipped.
    if (INT Result = ZCWnd::WindowProc(Msg, WParam, LParam)) return Result;
    if (Msg == ZCGaraDialogBox::ANSWER_GENERAL) {
        // LParam is the quest id the abandon dialog was given through SetReserved.
        OnAbandonAnswer((INT)LParam);
        return 1;
    }
    // For control notifications WParam is the sending control's ID and LParam its value: a tab
    // index, or a list row.
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case TAB_ID: OnTabChange((INT)LParam); return 1;
        case ABANDON_ID: OnAbandonBtnClick(); return 1;
        case NEXT_ID:
            if (m_pInfoWnd) m_pInfoWnd->NextStep();
            return 1;
        case PREV_ID:
            if (m_pInfoWnd) m_pInfoWnd->PrevStep();
            return 1;
        case LIST_ID:
            // The list row is used directly as an index into the info page's records, so records
            // must be added in the same order as the list's rows.
            if (m_pInfoWnd) m_pInfoWnd->SelectQuest((INT)LParam);
            return 1;
        default: return 0;
    }
    unguard;
}

void ZCQuestWnd::OnTabChange(INT Index) {
    guard(ZCQuestWnd::OnTabChange);
    // Any index other than 0 or 1 leaves the mode and the buttons as they were.
    if (Index == 0) {
        m_Mode = MODE_Description;
        ShowStepButtons(1);
    } else if (Index == 1) {
        m_Mode = MODE_Items;
        ShowStepButtons(0);
        // The items page is a pending tutorial event: the server hears of it once.
        if (GConsoleWnd) GConsoleWnd->AckTutorialEvent(ITEMS_TUTORIAL_EVENT);
    }
    unguard;
}

void ZCQuestWnd::OnAbandonBtnClick() {
    guard(ZCQuestWnd::OnAbandonBtnClick);
    if (!m_pListBox || !GConsoleWnd) return;
    const INT Row = m_pListBox->GetSelectedRow();
    // A negative row means nothing is selected; a negative item data value is not a quest, and no
    // dialog opens.
    if (Row < 0) return;
    const INT QuestID = m_pListBox->GetItemData(Row);
    if (QuestID < 0) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DIALOG_Abandon;
    Info.OwnerHandle = GetHandle();
    Info.SetSystemMessage(MSG_Abandon);
    // Only the first reserved slot is used. It returns as the answer's LParam, which WindowProc
    // passes to OnAbandonAnswer.
    Info.SetReserved(QuestID, 0, 0);
    GConsoleWnd->ShowDialogBox(Info);
    unguard;
}

// The abandon dialog's answer: the quest the question named, not the row chosen now (another
// row may be chosen, or the list refilled, while the dialog is open).
void ZCQuestWnd::OnAbandonAnswer(INT QuestID) {
    guard(ZCQuestWnd::OnAbandonAnswer);
    if (!m_pListBox || !GConsoleWnd || QuestID < 0) return;
    // The scan stops at the first matching row, so a quest listed twice is requested once. An id
    // no longer listed requests nothing.
    for (INT Row = 0; Row < m_pListBox->GetRowNum(); Row++)
        if (m_pListBox->GetItemData(Row) == QuestID) {
            GConsoleWnd->RequestDestroyQuest(QuestID);
            return;
        }
    unguard;
}

void ZCQuestWnd::ShowWindow() {
    guard(ZCQuestWnd::ShowWindow);
    // Because Clear runs on every show, the list, the records and the items must be filled after
    // ShowWindow, not before.
    Clear();
    ZCWnd::ShowWindow();
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    ShowStepButtons(m_Mode == MODE_Description);
    unguard;
}

void ZCQuestWnd::Clear() {
    // The mode and the current tab survive Clear; only the contents of the three children go.
    guard(ZCQuestWnd::Clear);
    if (m_pListBox) m_pListBox->Clear();
    if (m_pInfoWnd) m_pInfoWnd->Clear();
    if (m_pItemWnd) m_pItemWnd->Clear();
    unguard;
}

INT ZCQuestWnd::IsInDropSquare(INT X, INT Y) {
    // The square is relative to the window rect: with the window at (100, 50), x 260..287 and y
    // 470..497 count.
    return IsInRect(X, Y, m_Rect.X + DROP_X, m_Rect.Y + DROP_Y, DropSize, DropSize);
}

INT ZCQuestWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MapDrawWhole(Device, 0, 0, WIDTH, QuestTopBackH, m_pBack[0]);
    // The lower background follows the mode: the third texture on the items page, the second on
    // the description page.
    MapDrawWhole(Device, 0, QuestTopBackH, WIDTH, QuestBottomBackH, m_Mode == MODE_Items ? m_pBack[2] : m_pBack[1]);
    FTextSize Title;
    ZCGDevice::GetTextSize(&Title, MapSystemString(SYSSTR_Title));
    Device->DrawTextW((QuestTitleFieldW - Title.Width) / 2 + QuestTitleFieldX, 3, QuestTextColor, MapSystemString(SYSSTR_Title));
    // The count is the list's rows, not the info page's records. A count above 25 is printed as it
    // is, for example "(27/25)".
    const INT Rows = m_pListBox ? m_pListBox->GetRowNum() : 0;
    Device->DrawTextW(190, 3, QuestValueColor, *FString::Printf(TEXT("(%d/%d)"), Rows, (INT)MAX_QUESTS_SHOWN));
    // Clip and origin are reset so that painting after this window is not offset or cut.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ==== ZCQuestInfoWnd ===========================================================================

ZCQuestInfoWnd::~ZCQuestInfoWnd() { ConditionalDestroy(); }

INT ZCQuestInfoWnd::OnCreate() {
    guard(ZCQuestInfoWnd::OnCreate);
    return ZCScrollWnd::OnCreate();
    unguard;
}

INT ZCQuestInfoWnd::OnDestroy() {
    guard(ZCQuestInfoWnd::OnDestroy);
    // The records are emptied before the scroll window tears down.
    Clear();
    return ZCScrollWnd::OnDestroy();
    unguard;
}

void ZCQuestInfoWnd::Clear() {
    // The scroll offset is kept here; the next SelectQuest resets it to the top.
    m_Records.Empty();
    m_Selected = -1;
    m_Text.Empty();
}

void ZCQuestInfoWnd::AddQuestRecord(INT QuestID, const TArray<INT>& Steps) {
    // An empty list is ignored, so LastStep is never -1. Steps {1, 2, 3} give LastStep 2, and step
    // 3 shows first.
    if (!Steps.Num()) return;
    FQuestRecord Record;
    Record.QuestID = QuestID;
    Record.Steps = Steps;
    Record.LastStep = Steps.Num() - 1;
    Record.ShownStep = Record.LastStep;
    m_Records.AddItem(Record);
}

INT ZCQuestInfoWnd::GetShownStepIndex() const {
    // -1 when no record is selected.
    return m_Records.IsValidIndex(m_Selected) ? m_Records(m_Selected).ShownStep : -1;
}

void ZCQuestInfoWnd::ScrollToTop() {
    m_nScrollY = 0;
    // The slider is moved to match the reset offset.
    SyncSliderToOffset();
}

void ZCQuestInfoWnd::ShowStep(FQuestRecord& Record, INT Index) {
    ScrollToTop();
    Record.ShownStep = Index;
    const TCHAR* Text = nullptr;
    // The text is looked up by quest id and the step's number from Steps, not by its index. With
    // no console, or an index outside Steps, the text is empty and the page paints nothing.
    if (GConsoleWnd && Record.Steps.IsValidIndex(Index)) Text = GConsoleWnd->GetQuestDescrition(Record.QuestID, Record.Steps(Index));
    m_Text = Text ? Text : TEXT("");
}

void ZCQuestInfoWnd::SelectQuest(INT Index) {
    guard(ZCQuestInfoWnd::SelectQuest);
    // The scroll resets even when the index selects nothing.
    ScrollToTop();
    m_Selected = Index;
    if (m_Records.IsValidIndex(Index)) ShowStep(m_Records(Index), m_Records(Index).LastStep);
    else m_Text.Empty();
    unguard;
}

void ZCQuestInfoWnd::NextStep() {
    guard(ZCQuestInfoWnd::NextStep);
    if (!m_Records.IsValidIndex(m_Selected)) return;
    FQuestRecord& Record = m_Records(m_Selected);
    // Stops at LastStep; PrevStep stops at index 0 in the same way.
    if (Record.ShownStep < Record.LastStep) ShowStep(Record, Record.ShownStep + 1);
    unguard;
}

void ZCQuestInfoWnd::PrevStep() {
    guard(ZCQuestInfoWnd::PrevStep);
    if (!m_Records.IsValidIndex(m_Selected)) return;
    FQuestRecord& Record = m_Records(m_Selected);
    if (Record.ShownStep >= 1) ShowStep(Record, Record.ShownStep - 1);
    unguard;
}

INT ZCQuestInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // With no selection or empty text, nothing is drawn and the scroll range is left unchanged.
    if (m_Records.IsValidIndex(m_Selected) && m_Text.Len()) {
        // On a 220-wide page the text wraps at 220 - 16 - 4 = 200 pixels.
        const INT Width = (INT)m_Rect.Width - QuestInfoBarSpace - QuestInfoMargin;
        Device->DrawTextW(2, 1 + m_nScrollY, QuestTextColor, *m_Text, Width, 1);
        FTextSize Size;
        // The text is measured at the same width it was drawn at, so the scroll range matches the
        // wrapped height. This repeats on every paint.
        ZCGDevice::GetTextSize(&Size, *m_Text, Width, 0, 1);
        AdjustScrollRange(Size.Height);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ==== ZCQuestItemWnd ===========================================================================

ZCQuestItemWnd::ZCQuestItemWnd() : ZCItemWnd(6, 4, 80, 32, 1, 1) {}

ZCQuestItemWnd::~ZCQuestItemWnd() { ConditionalDestroy(); }

INT ZCQuestItemWnd::OnCreate() {
    guard(ZCQuestItemWnd::OnCreate);
    ZCItemWnd::OnCreate();
    m_pOutline = LoadTexture(TEXT("Q5UI_VD3.Etc.menu_outline"), 1);
    return 1;
    unguard;
}

INT ZCQuestItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCQuestItemWnd::AddItem);
    // The tooltip kind is TOOLTIP_INVENTORY, so quest items show the inventory's tooltip.
    return AppendItemOfKind(Info, TOOLTIP_INVENTORY);
    unguard;
}

INT ZCQuestItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestItemWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The clip is one pixel larger on each side, so the outline drawn at X - 1, Y - 1 is not cut
    // at the grid's edge.
    Device->SetClip(m_Rect.X - 1, m_Rect.Y - 1, (INT)m_Rect.Width + 2, (INT)m_Rect.Height + 2);
    // A column count of 0 or less is treated as 1, which keeps the division and the modulo below
    // from dividing by zero.
    const INT Columns = m_nColumns > 0 ? m_nColumns : 1;
    const INT Pitch = m_nCellWidth + 3, RowPitch = m_nCellHeight + 3;
    // The first item drawn is the top row times the columns: top row 2 with 6 columns starts at
    // item 12.
    const INT First = m_nTopRow * Columns;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        const INT Row = (i - First) / Columns, Column = (i - First) % Columns;
        const INT Y = Row * RowPitch;
        // With 32-pixel cells and 4 rows the limit is 33 * 4 = 132. Rows at y 0, 35, 70 and 105
        // are drawn; the row at 140 stops the loop.
        if (Y >= (m_nCellHeight + 1) * m_nRows) break;
        ZCItem* Item = m_Items(i);
        // A null slot is skipped but still takes its cell.
        if (!Item) continue;
        const INT X = Column * Pitch;
        if (UTexture* Icon = Item->GetIcon()) MapDrawWhole(Device, X, Y, m_nCellWidth, m_nCellHeight, Icon);
        // The 34-pixel outline drawn one pixel up and left covers a 32-pixel cell plus one pixel
        // on each side.
        if (Item->IsSelected()) MapDrawWhole(Device, X - 1, Y - 1, OUTLINE, OUTLINE, m_pOutline);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCQuestItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestItemWnd::OnLButtonDown);
    const ZCPoint Point(UnpackPointX(LParam), UnpackPointY(LParam));
    const INT Index = GetItemIndexAt(Point, ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // A press off any item clears the selection and leaves nothing pressed.
    m_PressedIndex = IsValidItem(Index) ? Index : -1;
    ClearSelect();
    if (m_PressedIndex >= 0) m_Items(m_PressedIndex)->Select();
    // When m_bSkipPress is set, this press only selects: the flag is consumed, and no drag or
    // sound starts.
    if (m_bSkipPress) {
        m_bSkipPress = 0;
        return 1;
    }
    UnpopItemDlg();
    m_bDragging = 1;
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(PRESS_SOUND);
    return 1;
    unguard;
}

INT ZCQuestItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestItemWnd::OnLButtonUp);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // The flag is read before it is cleared, so every release ends the drag, including the early
    // returns below.
    const UBOOL bWasDragging = m_bDragging;
    m_bDragging = 0;
    ZCItem* Item = IsValidItem(m_PressedIndex) ? m_Items(m_PressedIndex) : nullptr;
    if (!Item || !bWasDragging) return 1;
    // The window under the release point must be a ZCQuestWnd, which need not be this grid's
    // parent. A release outside its drop square does nothing.
    ZCQuestWnd* Target = Cast<ZCQuestWnd>(HandleWnd(FindVelpane(X, Y)));
    if (!Target || !Target->IsInDropSquare(X, Y)) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = DIALOG_Destroy;
    Info.OwnerHandle = GetHandle();
    // The dialog carries the item's server id and hands it back with the confirmed count.
    Info.SetReserved(Item->ServerID, 0, 0);
    // A stack of more than one asks for a number, prefilled with the whole count. A single item,
    // or an item that does not stack, gets the plain question.
    if (Item->IsStackable() && Item->Count > 1) {
        Info.EditMode = 1;
        Info.EditType = EDIT_Number;
        Info.SetSystemMessage(MSG_DestroyCount);
        Info.SetDefaultEditText(*FString::Printf(TEXT("%d"), Item->Count));
    } else {
        Info.SetSystemMessage(MSG_DestroyOne);
    }
    Info.SetMessageParams(Item->Name, nullptr, nullptr);
    PopItemDlg(Info);
    return 1;
    unguard;
}

INT ZCQuestItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestItemWnd::WindowProc);
    if (Msg != ZCGaraDialogBox::ANSWER_GENERAL) return ZCItemWnd::WindowProc(Msg, WParam, LParam);
    // The dialog is not modal: while it is open the grid may be emptied and filled again, so
    // the press says nothing about which item the player named. The answer carries that
    // item's server id; the item is found by it, and destroyed in the confirmed count held
    // to what it holds, or not at all when it is gone.
    const INT Index = FindIndexOfServerID((INT)LParam);
    if (ZCItem* Item = Index != INDEX_NONE ? m_Items(Index) : nullptr) {
        // With a stack of 5, an answer of 9 destroys 5. An answer of 0 or less destroys nothing.
        const INT Count = Min((INT)WParam, Item->Count);
        if (Count >= 1 && GConsoleWnd) {
            ZCItemRequestInfo Request;
            Request.ServerID = Item->ServerID;
            Request.Count = Count;
            GConsoleWnd->RequestDestroyItem(Request);
        }
    }
    // The selection and the press are cleared for every answer, even when the item is gone.
    ClearSelect();
    m_PressedIndex = -1;
    return 1;
    unguard;
}

void ZCQuestItemWnd::Clear() {
    guard(ZCQuestItemWnd::Clear);
    // The base Clear runs first and empties the items that the pressed index referred to.
    ZCItemWnd::Clear();
    // The pressed index named an item of the old list.
    m_PressedIndex = -1;
    m_bDragging = 0;
    unguard;
}
