// The quest journal, its tree control and the quest list window (ZQuestJournalWnd.h). The
// tree's own drawing is ZCQuestGaraTree's (velpane/Controls/ZQuestGaraTree.cpp).
#include "ZQuestJournalWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZMapDraw.h"
#include "ZListCtrl.h"
#include "ZMainWnd.h"
#include "ZQuestHeldItems.h"

VELPANE_CONSOLE_WINDOW(ZCQuestListInfoWnd)

namespace {

constexpr DWORD JournalTextColor = 0xFFDCDCDC;
constexpr DWORD JournalValueColor = 0xFFB09B79;
constexpr DWORD JournalButtonStyle = ZWS_SHOW;                 // 2
constexpr DWORD JournalGridStyle = ZWS_POSTPAINT | ZWS_SHOW;   // 0x22
constexpr INT JournalTitleString = 324;
constexpr INT JournalAbandonTitle = 385;
constexpr INT JournalTargetCheckTitle = 860;
constexpr INT JournalLegendFirstString = 861;  // ... 865
constexpr INT JournalItemIcon = 32;
constexpr INT JournalTreeIcon = 14;
constexpr INT JournalStateStepMask = 0x3FFFFFFF;
constexpr DWORD JournalStateMaskFlag = 0x80000000u;

// The journal as the main window's quest page, under its tabs, and as the page the script's
// SetTabQuestWnd places.
ZCWnd* JournalMakeMainPage() {
    ZCQuestGaraTreeWnd* Wnd = new ZCQuestGaraTreeWnd();
    Wnd->SetPosition(0, 66, ZCQuestGaraTreeWnd::WIDTH, ZCQuestGaraTreeWnd::HEIGHT);
    return Wnd;
}
[[maybe_unused]] const ZCMainWnd::FPageMakerRow GJournalMainPageRow(MAINTAB_Quest, &JournalMakeMainPage);
[[maybe_unused]] const UBOOL GJournalPageMakerSet =
    (ZConsoleWnd::TabPageMaker(3) = []() -> ZCWnd* { return new ZCQuestGaraTreeWnd(); }, 1);



// The legend of the type icons: five lines, each an icon and its system string.
void JournalMakeLegend(TooltipInfo& Out, INT Lines, INT Kind) {
    TArray<FString> Texts;
    TArray<UTexture*> Icons;
    for (INT i = 0; i < Lines; i++) {
        Texts.AddItem(MapSystemString(JournalLegendFirstString + i));
        Icons.AddItem(ZCObject::LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.QuestWnd.QuestWndInfoIcon_%d"), i + 1), 1));
    }
    Out.SetIconLineTooltipInfo(Texts, Icons, Kind);
}

void JournalSetStateIcons(ZCGaraTVItemInfo& Info, const TCHAR* Collapsed, const TCHAR* Expanded) {
    Info.LineTextures[QUESTITEM_ICON_Collapsed] = ZCObject::LoadTexture(Collapsed, 1);
    Info.LineTextures[QUESTITEM_ICON_Expanded] = ZCObject::LoadTexture(Expanded, 1);
    Info.LineTextures[QUESTITEM_ICON_CollapsedOver] =
        ZCObject::LoadTexture(*(FString(Collapsed) + TEXT("_over")), 1);
    Info.LineTextures[QUESTITEM_ICON_ExpandedOver] = ZCObject::LoadTexture(*(FString(Expanded) + TEXT("_over")), 1);
    Info.Icon = Info.LineTextures[QUESTITEM_ICON_Collapsed];
    Info.IconWidth = Info.IconHeight = JournalTreeIcon;
}

}  // namespace

// ==== ZCQuestGaraTreeCtrl ======================================================================

ZCQuestGaraTreeCtrl::~ZCQuestGaraTreeCtrl() { ConditionalDestroy(); }

// Runs the scroll window's own creation first, then puts the quest tree inside it at the control's
// top left.
INT ZCQuestGaraTreeCtrl::OnCreate() {
    guard(ZCQuestGaraTreeCtrl::OnCreate);
    ZCScrollWnd::OnCreate();
    ZCQuestGaraTree* Tree = new ZCQuestGaraTree();
    Tree->SetControlID(TREE_ID);
    // The tree takes the control's full height and its width minus the scroll bar's width. For the
    // journal's control, 242 wide, that is 242 minus ZGARATREECTRL_BAR_WIDTH.
    Tree->SetPosition(0, 0, (INT)(m_Rect.Width - (FLOAT)ZGARATREECTRL_BAR_WIDTH), (INT)m_Rect.Height, 0, 0, 3);
    m_pTree = AdoptChild(Tree, JournalButtonStyle);
    return 1;
    unguard;
}

// After the base clear, the tree's hovered item is reset too, so no hover state is carried over
// from the items just removed.
void ZCQuestGaraTreeCtrl::Clear() {
    guard(ZCQuestGaraTreeCtrl::Clear);
    ZCGaraTreeCtrl::Clear();
    if (ZCQuestGaraTree* Tree = GetQuestTree()) Tree->m_pHoveredItem = nullptr;
    unguard;
}

// Draws nothing itself. Each paint closes every expanded header that is not selected, so only a
// selected header stays open. Then the scroll range is set to the tree's current content height.
INT ZCQuestGaraTreeCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestGaraTreeCtrl::OnPaint);
    if (m_pTree && m_pTree->GetRootItem())
        for (ZCGaraTVItem* Header : m_pTree->GetRootItem()->m_Children)
            if (Header && Header->m_bExpanded && !Header->m_bSelected) Header->m_bExpanded = 0;
    if (m_pTree) AdjustScrollRange(m_pTree->GetContentHeight());
    return 1;
    unguard;
}

// ==== ZCQuestGaraTreeWnd =======================================================================

ZCQuestGaraTreeWnd::~ZCQuestGaraTreeWnd() { ConditionalDestroy(); }

// Reads a quest state in one of two ways. With the top bit set, the low 30 bits are a step mask:
// 0x80000006 has bits 1 and 2 set, giving steps 2 and 3. Without it, the state is a count: 4 gives
// steps 1 to 4, and 0 or less gives none.
TArray<INT> ZCQuestGaraTreeWnd::DecodeSteps(INT State) {
    TArray<INT> Steps;
    const DWORD Bits = (DWORD)State;
    // Only steps 1 to MAX_STEP are tested, and the 30-bit mask means a step past 30 never matches.
    if (Bits & JournalStateMaskFlag) {
        for (INT Step = 1; Step <= MAX_STEP; Step++)
            if (Bits & (JournalStateStepMask & (1u << (Step - 1)))) Steps.AddItem(Step);
    } else {
        // A count past the last step names only the steps that exist.
        const INT Count = State > MAX_STEP ? MAX_STEP : State;
        for (INT Step = 1; Step <= Count; Step++) Steps.AddItem(Step);
    }
    return Steps;
}

// Builds the journal: its back and legend textures, the tree control at (7, 27), the abandon
// button and the target check box, all shown. It ends with the five-line legend tooltip.
INT ZCQuestGaraTreeWnd::OnCreate() {
    guard(ZCQuestGaraTreeWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndBack"), 0);
    m_pLegendTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndToolTipBtn"), 0);

    ZCQuestGaraTreeCtrl* Ctrl = new ZCQuestGaraTreeCtrl();
    Ctrl->SetPosition(7, 27, 242, QUESTTREE_VIEW_HEIGHT);
    m_pTreeCtrl = AdoptChild(Ctrl, JournalButtonStyle);

    ZCButton* Abandon = new ZCButton(TEXT("Q5UI_VD3.BUTTON.Btn1_normal"), TEXT("Q5UI_VD3.BUTTON.Btn1_normalOn"), 0);
    Abandon->SetControlID(ABANDON_BUTTON_ID);
    Abandon->SetPosition(91, 306, 77, 23);
    m_pAbandonBtn = AdoptChild(Abandon, JournalButtonStyle);
    if (m_pAbandonBtn) m_pAbandonBtn->SetButtonName(JournalAbandonTitle);

    ZCCheckBox* Check = new ZCCheckBox(JournalTargetCheckTitle, 1, 0, 0);
    Check->SetControlID(TARGET_CHECK_ID);
    Check->SetPosition(10, 310, 100, 12);
    m_pTargetCheck = AdoptChild(Check, JournalButtonStyle);
    // The box starts checked, so OnPaint points the target at the current step until the player
    // unchecks it.
    if (m_pTargetCheck) m_pTargetCheck->SetCheck(1);

    JournalMakeLegend(m_LegendTooltip, 5, TOOLTIP_KIND_ICONLINES);
    return 1;
    unguard;
}

// The child pointers are dropped before the base destroy. After that, the null checks in Clear,
// OnPaint and the click handlers skip those controls.
INT ZCQuestGaraTreeWnd::OnDestroy() {
    guard(ZCQuestGaraTreeWnd::OnDestroy);
    m_pTreeCtrl = nullptr;
    m_pAbandonBtn = nullptr;
    m_pTargetCheck = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Control notifications carry the sender's control id in WParam. Only the abandon button and the
// target box are handled here; every other message goes to the base.
INT ZCQuestGaraTreeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestGaraTreeWnd::WindowProc);
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        if ((INT)WParam == ABANDON_BUTTON_ID) {
            OnAbandonBtnClick();
            return 1;
        }
        if ((INT)WParam == TARGET_CHECK_ID) {
            OnTargetCheckClick();
            return 1;
        }
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

// Each showing empties the tree and the count, then calls the console's EndQuestList.
void ZCQuestGaraTreeWnd::ShowWindow() {
    guard(ZCQuestGaraTreeWnd::ShowWindow);
    ZCWnd::ShowWindow();
    Clear();
    if (GConsoleWnd) GConsoleWnd->EndQuestList();
    unguard;
}

void ZCQuestGaraTreeWnd::Clear() {
    guard(ZCQuestGaraTreeWnd::Clear);
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    m_QuestCount = 0;
    unguard;
}

// Must come before any AddQuest. AddStep puts each quest header under the root item, and that root
// exists only after this insert.
void ZCQuestGaraTreeWnd::BeginRefresh() {
    guard(ZCQuestGaraTreeWnd::BeginRefresh);
    Clear();
    if (ZCQuestGaraTree* Tree = GetTree()) {
        ZCGaraTVItemInfo Root;
        Root.Kind = QUESTITEM_Root;
        Tree->InsertItem(&Root, nullptr);
    }
    unguard;
}

// The header returned by each step is passed to the next, so steps after step 1 hang under the
// header that step 1 made. For steps {1, 2, 3}, all three titles share one header, and only step 3
// has bNotLast clear. The count goes up even when no item was inserted.
void ZCQuestGaraTreeWnd::AddQuest(INT QuestID, INT State) {
    guard(ZCQuestGaraTreeWnd::AddQuest);
    const TArray<INT> Steps = DecodeSteps(State);
    ZCGaraTVItem* Header = nullptr;
    for (INT i = 0; i < Steps.Num(); i++) Header = AddStep(QuestID, Steps(i), Header, i + 1 < Steps.Num());
    m_QuestCount++;
    unguard;
}

// Returns the header unchanged when there is no tree or no quest data for this step. A step with
// no data adds nothing and breaks nothing.
ZCGaraTVItem* ZCQuestGaraTreeWnd::AddStep(INT QuestID, INT Step, ZCGaraTVItem* Header, UBOOL bNotLast) {
    ZCQuestGaraTree* Tree = GetTree();
    const FQ5QuestData* Q = GQ5GameData.GetQuestData(QuestID, Step);
    if (!Tree || !Q) return Header;
    if (Step == 1) {
        ZCGaraTVItemInfo Info;
        Info.Kind = QUESTITEM_Header;
        Info.ID = QuestID;
        Info.SetLabel(*Q->Name);
        // The header's words hold the quest type and its level range.
        Info.Words[0] = Q->QuestType;
        Info.Words[1] = Q->MinLevel;
        Info.Words[2] = Q->MaxLevel;
        JournalSetStateIcons(Info, TEXT("Q5UI_VD3.QUESTWND.QuestWndPlusBtn"), TEXT("Q5UI_VD3.QUESTWND.QuestWndMinusBtn"));
        Header = Tree->InsertItem(&Info, Tree->GetRootItem());
    }
    // Without a header (the state lacks step 1) the titles have no parent item and the tree,
    // which has its root already, takes none: such steps are not shown.
    ZCGaraTVItemInfo Title;
    Title.Kind = QUESTITEM_Title;
    Title.ID = QuestID;
    Title.Value = Step;
    // The journal name is used when it is set; otherwise the quest's name.
    Title.SetLabel(Q->JournalName.Len() ? *Q->JournalName : *Q->Name);
    // Extra[0] is 1 on every step but the last one decoded. OnPaint sets a target only from a
    // title whose Extra[0] is 0.
    Title.Extra[0] = bNotLast ? 1 : 0;
    Title.Extra[1] = Q->bKeepTarget;
    // The target's name and position travel in the title item, with the position cut to whole
    // numbers. OnPaint hands them to the console.
    Title.String = Q->TargetName;
    Title.Rect[0] = (INT)Q->TargetLoc.X;
    Title.Rect[1] = (INT)Q->TargetLoc.Y;
    Title.Rect[2] = (INT)Q->TargetLoc.Z;
    JournalSetStateIcons(Title, TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"), TEXT("Q5UI_VD3.QUESTWND.QuestWndUpBtn"));
    ZCGaraTVItem* TitleItem = Header ? Tree->InsertItem(&Title, Header) : nullptr;
    if (!TitleItem) return Header;

    // The detail item sits under its title. It holds the description and one line per required
    // item, with 32 x 32 icons.
    ZCGaraTVItemInfo Detail;
    Detail.Kind = QUESTITEM_Detail;
    Detail.ID = QuestID;
    Detail.Value = Step;
    Detail.Extra[0] = Title.Extra[0];
    Detail.SetText(*Q->Description);
    Detail.IconWidth = Detail.IconHeight = JournalItemIcon;
    // A step names at most as many items as a detail has lines; the rest are left out.
    const INT Lines = Q->Items.Num() < ZGARATREE_LINES ? Q->Items.Num() : ZGARATREE_LINES;
    for (INT i = 0; i < Lines; i++) {
        const INT ClassID = Q->Items(i);
        const FQ5ItemData* Item = GQ5GameData.GetItemData(ClassID);
        // An item with no data or no icon name loads a texture from an empty name.
        Detail.LineTextures[i] = LoadTexture(Item && Item->IconName.Len() ? *Item->IconName : TEXT(""), 1);
        Detail.LineTexts[i] = Item ? Item->Name : FString();
        // Row 0 holds the item's class id and row 1 the required count (0 when ItemCounts is
        // shorter). Row 2, the held count, starts at 0 and is filled by RefreshHeldCounts during
        // paint.
        Detail.LineValues[0][i] = ClassID;
        Detail.LineValues[1][i] = Q->ItemCounts.IsValidIndex(i) ? Q->ItemCounts(i) : 0;
        Detail.LineValues[2][i] = 0;
    }
    // LineWord records how many lines were filled. RefreshHeldCounts reads no further than this.
    Detail.LineWord = Lines;
    Tree->InsertItem(&Detail, TitleItem);
    return Header;
}

// The search does not stop at the first match. Each header with the remembered quest id is
// expanded and selected, along with its last child, which is the newest step's title.
void ZCQuestGaraTreeWnd::ReselectRememberedQuest() {
    guard(ZCQuestGaraTreeWnd::ReselectRememberedQuest);
    ZCQuestGaraTree* Tree = GetTree();
    if (!Tree || !Tree->GetRootItem() || !m_pTreeCtrl) return;
    const INT QuestID = m_pTreeCtrl->GetRememberedQuestID();
    for (ZCGaraTVItem* Header : Tree->GetRootItem()->m_Children) {
        if (!Header || Header->m_Info.ID != QuestID) continue;
        Header->m_bExpanded = Header->m_bSelected = 1;
        if (Header->m_Children.Num()) {
            ZCGaraTVItem* Last = Header->m_Children.Last();
            Last->m_bExpanded = Last->m_bSelected = 1;
        }
    }
    unguard;
}

// Stores the quest id that ReselectRememberedQuest looks for. OnPaint overwrites it on every paint
// that has a current item.
void ZCQuestGaraTreeWnd::SetTreeCtrlData(INT QuestID) {
    if (m_pTreeCtrl) m_pTreeCtrl->SetRememberedQuestID(QuestID);
}

// Only stores the name, position and quest id in this window; nothing is sent to the console here.
void ZCQuestGaraTreeWnd::SetTarget(const FString& Name, INT X, INT Y, INT Z, INT QuestID) {
    m_TargetName = Name;
    SetTargetLocation(X, Y, Z);
    m_TargetQuestID = QuestID;
}

void ZCQuestGaraTreeWnd::SetTargetLocation(INT X, INT Y, INT Z) {
    m_TargetLocation[0] = X;
    m_TargetLocation[1] = Y;
    m_TargetLocation[2] = Z;
}

void ZCQuestGaraTreeWnd::GetTargetLocation(INT& X, INT& Y, INT& Z) const {
    X = m_TargetLocation[0];
    Y = m_TargetLocation[1];
    Z = m_TargetLocation[2];
}

// Turns the console's quest display off and clears both target flags. OnPaint calls this on every
// paint whose current item does not qualify as a target.
void ZCQuestGaraTreeWnd::ClearTarget() {
    guard(ZCQuestGaraTreeWnd::ClearTarget);
    if (GConsoleWnd) GConsoleWnd->SetQuestOn(0);
    m_bTargetSet = m_bTargetShown = 0;
    unguard;
}

// Uses the first selected header under the root. When no header is selected, or its id is 0 or
// less, a notice dialog is shown instead of the abandon question.
void ZCQuestGaraTreeWnd::OnAbandonBtnClick() {
    guard(ZCQuestGaraTreeWnd::OnAbandonBtnClick);
    if (!GConsoleWnd) return;
    INT QuestID = 0;
    if (ZCQuestGaraTree* Tree = GetTree())
        if (Tree->GetRootItem())
            for (ZCGaraTVItem* Header : Tree->GetRootItem()->m_Children)
                if (Header && Header->m_bSelected) {
                    QuestID = Header->m_Info.ID;
                    break;
                }
    ZCDialogBoxInfo Info;
    if (QuestID <= 0) {
        Info.DialogID = DIALOG_NoQuestChosen;
        Info.SetSystemMessage(MSG_NoQuestChosen);
    } else {
        // The dialog itself asks the server to drop the quest it carries and turns the quest
        // display off when the player agrees.
        Info.DialogID = DIALOG_Abandon;
        Info.OwnerHandle = GetHandle();
        Info.SetSystemMessage(MSG_Abandon);
        // The quest id rides in the dialog's reserved values, and the window handle is its owner.
        Info.SetReserved(QuestID, 0, 0);
    }
    GConsoleWnd->ShowDialogBox(Info);
    unguard;
}

// Unchecking clears the target at once. Checking does nothing here; the next paint sets the target
// again.
void ZCQuestGaraTreeWnd::OnTargetCheckClick() {
    guard(ZCQuestGaraTreeWnd::OnTargetCheckClick);
    if (m_pTargetCheck && !m_pTargetCheck->IsChecked()) ClearTarget();
    unguard;
}

// Each line's held count comes from CountHeldQuestItems with that line's class id. Because this
// runs on paint, the counts follow the inventory as it changes.
void ZCQuestGaraTreeWnd::RefreshHeldCounts(ZCGaraTVItem* Detail) {
    if (!Detail) return;
    ZCGaraTVItemInfo& Info = Detail->m_Info;
    for (INT i = 0; i < Info.LineWord && i < ZGARATREE_LINES; i++) Info.LineValues[2][i] = CountHeldQuestItems(Info.LineValues[0][i]);
}

// Draws the back, the title, and the quest count against MAX_QUESTS_SHOWN, for example "(3/…)".
// The origin and clip are set and released around these calls.
INT ZCQuestGaraTreeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestGaraTreeWnd::OnPaint);
    if (Device) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        MapDrawWhole(Device, 0, 0, WIDTH, HEIGHT, m_pBackTexture);
        Device->DrawTextW(11, 12, JournalTextColor, MapSystemString(JournalTitleString));
        Device->DrawTextW(190, 12, JournalValueColor, *FString::Printf(TEXT("(%d/%d)"), m_QuestCount, (INT)MAX_QUESTS_SHOWN));
        MapDrawWhole(Device, LEGEND_X, LEGEND_Y, LEGEND_SIZE, LEGEND_SIZE, m_pLegendTexture);
        Device->ReleaseClip();
        Device->SetOrigin(0, 0);
    }

    // The step the previous tree paint ended on (or the item clicked since) decides the
    // target.
    ZCQuestGaraTree* Tree = GetTree();
    ZCGaraTVItem* Step = Tree ? Tree->GetCurrentItem() : nullptr;
    if (Step) {
        // For a title, the last child is its detail item, whose held counts are refreshed here.
        if (Step->m_Children.Num()) RefreshHeldCounts(Step->m_Children.Last());
        // The remembered quest is the current item's quest while that item is expanded; otherwise
        // it is 0.
        if (m_pTreeCtrl) m_pTreeCtrl->SetRememberedQuestID(Step->m_bExpanded ? Step->m_Info.ID : 0);
    }
    const ZCGaraTVItemInfo* Info = Step ? &Step->m_Info : nullptr;
    // A target needs four things: the box checked, the last decoded step of its quest, a target
    // name, and the console. It is then sent to the console again on every paint.
    if (GConsoleWnd && Info && m_pTargetCheck && m_pTargetCheck->IsChecked() && !Info->Extra[0] && Info->String.Len()) {
        GConsoleWnd->SetQuestTarget(Info->String, Info->Rect[0], Info->Rect[1], Info->Rect[2], Info->ID);
        GConsoleWnd->SetQuestOn(1);
        // When the step's keep flag is set, the flags keep whatever they held before.
        if (!Info->Extra[1]) m_bTargetSet = m_bTargetShown = 1;
    } else {
        ClearTarget();
    }
    return 1;
    unguard;
}

// The hover rectangle is in screen coordinates: the window's position plus the legend's offset,
// LEGEND_SIZE on each side.
INT ZCQuestGaraTreeWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestGaraTreeWnd::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_bLegendHover = IsInRect(X, Y, m_Rect.X + LEGEND_X, m_Rect.Y + LEGEND_HOVER_Y, (FLOAT)LEGEND_SIZE, (FLOAT)LEGEND_SIZE);
    return ZCWnd::OnMouseMove(WParam, LParam);
    unguard;
}

// While the pointer is over the legend icon, its tooltip is drawn at the icon's position in the
// post-paint pass. Every path returns 0.
INT ZCQuestGaraTreeWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCQuestGaraTreeWnd::OnPostPaint);
    if (!Device || !m_bLegendHover || !m_pTooltip) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawSimpleTooltip(Device, m_LegendTooltip, LEGEND_X, LEGEND_Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ==== ZCQuestListInfoWnd =======================================================================

ZCQuestListInfoWnd::~ZCQuestListInfoWnd() { ConditionalDestroy(); }

// A minimum below 1 gives the no-minimum string, and the maximum is ignored. With only a minimum,
// (10, 0) gives "10" followed by the or-above string. Otherwise (10, 20) gives "10~20".
FString ZCQuestListInfoWnd::MakeLevelText(INT MinLevel, INT MaxLevel) {
    if (MinLevel < 1) return MapSystemString(SYSSTR_NoMinimum);
    if (MaxLevel < 1) return FString::Printf(TEXT("%d %s"), MinLevel, MapSystemString(SYSSTR_OrAbove));
    return FString::Printf(TEXT("%d~%d"), MinLevel, MaxLevel);
}

// Builds the list window. It loads the back, the legend and five type icons, then adds a 20-high
// frame across the top, the quest list, and the target button. It makes a two-line legend and
// fills the list.
INT ZCQuestListInfoWnd::OnCreate() {
    guard(ZCQuestListInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.questinfo_back"), 0);
    m_pLegendTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndToolTipBtn"), 0);
    // Only the first two icons are used in FillQuestList's type cells.
    for (INT i = 0; i < 5; i++)
        m_pTypeIcons[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.QUESTWND.QuestWndInfoIcon_%d"), i + 1), 1);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, 20);
    m_pFrameCtrl = AdoptChild(Frame, JournalButtonStyle);

    ZCListCtrl* List = new ZCListCtrl(MAX_ROWS, SHOWN_ROWS, COLUMNS, 0, 0, 17);
    List->SetControlID(LIST_ID);
    List->SetPosition(7, 49, 586, 237);
    m_pListCtrl = AdoptChild(List, JournalGridStyle);
    if (m_pListCtrl) {
        const struct {
            INT Title, Width;
        } Columns[COLUMNS] = {{1200, 212}, {1201, 130}, {922, 52}, {1202, 40}, {1203, 152}};
        for (const auto& C : Columns) {
            ZCLVColumn Column;
            Column.m_nWidth = C.Width;
            Column.m_nHeight = 19;
            Column.SetSystemStringIndex(C.Title);
            m_pListCtrl->InsertColumn(Column);
        }
    }

    ZCButton* Target = new ZCButton(TEXT("Q5UI_VD3.Button.btn1_normal"), TEXT("Q5UI_VD3.Button.btn1_normalon"), 0);
    Target->SetControlID(TARGET_BUTTON_ID);
    Target->SetPosition(518, 297, 76, 23);
    m_pTargetBtn = AdoptChild(Target, JournalButtonStyle);
    if (m_pTargetBtn) m_pTargetBtn->SetButtonName(JournalTargetCheckTitle);

    JournalMakeLegend(m_LegendTooltip, 2, TOOLTIP_KIND_ICONLINES);
    FillQuestList();
    return 1;
    unguard;
}

// Here the base destroy runs before the pointers are dropped, and its result is returned.
INT ZCQuestListInfoWnd::OnDestroy() {
    guard(ZCQuestListInfoWnd::OnDestroy);
    const INT Result = ZCWnd::OnDestroy();
    m_pListCtrl = nullptr;
    m_pTargetBtn = nullptr;
    return Result;
    unguard;
}

void ZCQuestListInfoWnd::Clear() {
    if (m_pListCtrl) m_pListCtrl->DeleteAllItem();
}

// Empties the list, then fills it again from the game data.
void ZCQuestListInfoWnd::RefillQuestList() {
    guard(ZCQuestListInfoWnd::RefillQuestList);
    Clear();
    FillQuestList();
    unguard;
}

// Adds one row per entry that is present, has a non-zero quest id, and whose Level is 1. Entries
// failing any of these are skipped.
void ZCQuestListInfoWnd::FillQuestList() {
    guard(ZCQuestListInfoWnd::FillQuestList);
    if (!m_pListCtrl) return;
    for (INT i = 0; i < GQ5GameData.NumQuestEntries(); i++) {
        const FQ5QuestData* Q = GQ5GameData.GetQuestEntry(i);
        if (!Q || Q->QuestID == 0 || Q->Level != 1) continue;
        ZCLVRecord* Record = new ZCLVRecord(COLUMNS);
        Record->GetData(0)->SetText(*Q->Name);
        Record->GetData(1)->SetText(*Q->Requirement);
        Record->GetData(2)->SetText(*MakeLevelText(Q->MinLevel, Q->MaxLevel));
        ZCLVData* Type = Record->GetData(3);
        // The type is kept both as the cell's reserved value and as its text.
        Type->SetReserved(Q->QuestType, -1, -1);
        Type->SetText(*FString::Printf(TEXT("%d"), Q->QuestType));
        // Types 0 and 2 take the first icon and types 1 and 3 the second. Any other type shows its
        // number as text.
        if (Q->QuestType >= 0 && Q->QuestType <= 3) {
            Type->SetTexture(m_pTypeIcons[(Q->QuestType == 0 || Q->QuestType == 2) ? 0 : 1], 15, 15);
            // The icon stands for the number, which stays the cell's value (sorting, tooltip).
            Type->SetShowText(0);
        }
        const TCHAR* Npc = GQ5GameData.GetNpcName(Q->StartNpcID);
        Record->GetData(4)->SetText(Npc ? Npc : TEXT(""));
        Record->SetReservedString(*Q->Intro);
        // The quest id goes in the row's first reserved value, which OnTargetBtnClick reads back
        // to look up step 1.
        Record->SetReserved(Q->QuestID, -1, -1);
        Record->GetTooltip()->SetLVDataTooltipInfo(Record, TOOLTIP_KIND_ROW);
        // A full list refuses the row, which stays ours.
        if (!m_pListCtrl->AddRecord(Record)) {
            delete Record;
            break;
        }
    }
    unguard;
}

// Takes step 1 of the selected row's quest. The display is turned off, the target is set to that
// quest's starting NPC and position with the target flag raised, and the display is turned on
// again. With no row, no quest data or no console, nothing happens.
void ZCQuestListInfoWnd::OnTargetBtnClick() {
    guard(ZCQuestListInfoWnd::OnTargetBtnClick);
    ZCLVRecord* Row = m_pListCtrl ? m_pListCtrl->GetSelectedItem() : nullptr;
    const FQ5QuestData* Q = Row ? GQ5GameData.GetQuestData(Row->GetReserved(0), 1) : nullptr;
    if (!Q || !GConsoleWnd) return;
    const TCHAR* Npc = GQ5GameData.GetNpcName(Q->StartNpcID);
    GConsoleWnd->SetQuestOn(0);
    GConsoleWnd->SetQuestTarget(Npc ? Npc : TEXT(""), (INT)Q->StartNpcLoc.X, (INT)Q->StartNpcLoc.Y, (INT)Q->StartNpcLoc.Z,
                                Q->QuestID);
    GConsoleWnd->SetQuestTargetFlag(1);
    GConsoleWnd->SetQuestOn(1);
    unguard;
}

// Only the target button's notification is handled here; everything else goes to the base.
INT ZCQuestListInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestListInfoWnd::WindowProc);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == TARGET_BUTTON_ID) {
        OnTargetBtnClick();
        return 1;
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

// The back starts below the 20-high frame control and covers the rest of the window's height.
INT ZCQuestListInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestListInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MapDrawWhole(Device, 0, 20, (INT)m_Rect.Width, (INT)m_Rect.Height - 20, m_pBackTexture);
    MapDrawWhole(Device, LEGEND_X, LEGEND_Y, LEGEND_SIZE, LEGEND_SIZE, m_pLegendTexture);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Unlike the journal, the hover rectangle here is tested at LEGEND_Y, where the icon is drawn.
INT ZCQuestListInfoWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCQuestListInfoWnd::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_bLegendHover = IsInRect(X, Y, m_Rect.X + LEGEND_X, m_Rect.Y + LEGEND_Y, (FLOAT)LEGEND_SIZE, (FLOAT)LEGEND_SIZE);
    return ZCWnd::OnMouseMove(WParam, LParam);
    unguard;
}

// Draws the two-line type legend while the pointer is over its icon; every path returns 0.
INT ZCQuestListInfoWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCQuestListInfoWnd::OnPostPaint);
    if (!Device || !m_bLegendHover || !m_pTooltip) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawSimpleTooltip(Device, m_LegendTooltip, LEGEND_X, LEGEND_Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
