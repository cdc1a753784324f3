// ZCGMQuestWnd: the game master's quest view (ZGMQuestWnd.h).
#include "ZGMQuestWnd.h"

#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZMapDraw.h"
#include "ZOutsideNumbers.h"

// Turns the player's quest journal window into a read-only view of another character's quests.
// OnCreate builds only a title bar and the quest tree. AddQuestItem collects the server's item
// pairs, and HeldItemCount sums them for whichever class the tree asks about. OnPaint draws the
// background, the title and the quest count, then has the selected step's needed items recount
// from the pairs, so every paint shows the pairs held at that moment.
VELPANE_CONSOLE_WINDOW(ZCGMQuestWnd)

namespace {

constexpr DWORD GMQuestTextColor = 0xFFDCDCDC;
constexpr DWORD GMQuestValueColor = 0xFFB09B79;
constexpr INT GMQuestTitleString = 324;
constexpr INT GMQuestTitleX = 11, GMQuestCountX = 190, GMQuestTextY = 32, GMQuestLegendY = 30;

}  // namespace

ZCGMQuestWnd::ZCGMQuestWnd() {}

ZCGMQuestWnd::~ZCGMQuestWnd() { ConditionalDestroy(); }

INT ZCGMQuestWnd::OnCreate() {
    guard(ZCGMQuestWnd::OnCreate);
    // The journal window's own OnCreate is passed over, so its children are only the frame and the
    // tree added below.
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndBack"), 0);
    m_pLegendTexture = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QuestWndToolTipBtn"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    ZCQuestGaraTreeCtrl* Ctrl = new ZCQuestGaraTreeCtrl();
    // The tree sits at (7, 47) and is 242 pixels wide, beneath the title line and the legend icon.
    Ctrl->SetPosition(TREE_X, TREE_Y, TREE_WIDTH, QUESTTREE_VIEW_HEIGHT);
    m_pTreeCtrl = AdoptChild(Ctrl, ZWS_SHOW);
    return 1;
    unguard;
}

void ZCGMQuestWnd::ShowWindow() {
    guard(ZCGMQuestWnd::ShowWindow);
    // Shown with what it holds: only the server's answer refills it.
    ZCWnd::ShowWindow();
    unguard;
}

void ZCGMQuestWnd::Clear() {
    guard(ZCGMQuestWnd::Clear);
    ZCQuestGaraTreeWnd::Clear();
    // The pairs are emptied after the tree, so a new answer's sums never include an earlier
    // character's items.
    m_QuestItems.Empty();
    unguard;
}

INT ZCGMQuestWnd::AddQuestItem(INT ItemClassID, INT Count) {
    FQuestItemPair Pair;
    Pair.ClassID = ItemClassID;
    Pair.Count = Count;
    // A class that arrives twice is kept as two pairs, not merged, and the returned value is the
    // new pair's index.
    return m_QuestItems.AddItem(Pair);
}

INT ZCGMQuestWnd::HeldItemCount(INT ClassID) const {
    // Summed wide and held to the counter's range: the counts are the server's.
    SQWORD Sum = 0;
    for (INT i = 0; i < m_QuestItems.Num(); i++)
        if (m_QuestItems(i).ClassID == ClassID) Sum += m_QuestItems(i).Count;
    return ZHoldToInt(Sum);
}

INT ZCGMQuestWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMQuestWnd::OnPaint);
    if (Device) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        // The background fills the area below the 20-pixel title bar, 335 pixels tall, down to the
        // view's height of 355.
        MapDrawWhole(Device, 0, TITLE_HEIGHT, WIDTH, VIEW_HEIGHT - TITLE_HEIGHT, m_pBackTexture);
        Device->DrawTextW(GMQuestTitleX, GMQuestTextY, GMQuestTextColor, MapSystemString(GMQuestTitleString));
        // Example: with 3 quests this draws "(3/" followed by MAX_QUESTS_SHOWN and ")".
        Device->DrawTextW(GMQuestCountX, GMQuestTextY, GMQuestValueColor,
                          *FString::Printf(TEXT("(%d/%d)"), GetQuestCount(), (INT)MAX_QUESTS_SHOWN));
        MapDrawWhole(Device, LEGEND_X, GMQuestLegendY, LEGEND_SIZE, LEGEND_SIZE, m_pLegendTexture);
        Device->ReleaseClip();
        Device->SetOrigin(0, 0);
    }
    // The selected quest's needed items show the character's counts (the tree draws them).
    ZCQuestGaraTree* Tree = GetTree();
    ZCGaraTVItem* Step = Tree ? Tree->GetCurrentItem() : nullptr;
    // This runs even when Device is null. Only the selected item's last child is refreshed, and a
    // step with no children is skipped.
    if (Step && Step->m_Children.Num()) RefreshHeldCounts(Step->m_Children.Last());
    return 1;
    unguard;
}
