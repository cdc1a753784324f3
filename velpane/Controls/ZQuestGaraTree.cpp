// ZCQuestGaraTree: the quest journal's tree, its three item kinds drawn (ZGaraTree.h).
#include "ZGaraTree.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"

namespace {

constexpr DWORD QuestTextColor = 0xFFDCDCDC;
constexpr DWORD QuestValueColor = 0xFFB09B79;
constexpr DWORD QuestDescriptionColor = 0xFF8C8C8C;
// Root's own spot is (15, 5), but its children start at x 3, not indented from it.
constexpr INT QuestRootX = 15, QuestRootY = 5;
constexpr INT QuestRootChildX = 3;
constexpr INT QuestTypeIcon = 11;
constexpr INT QuestSelectBarH = 13, QuestSelectBarSourceW = 16, QuestSelectBarEndW = 32, QuestSelectBarInset = 49;
constexpr INT QuestPanelW = 211, QuestPanelPiece = 8;
constexpr INT QuestItemFrame = 34;

enum {
    QUESTSTR_Level = 922,
    QUESTSTR_NoBound = 866,     // no minimum level
    QUESTSTR_OrAbove = 859,     // "or more"
    QUESTSTR_NoCount = 858,     // no needed count
    QUESTSTR_Done = 898,        // a step already passed
};

// A missing system string becomes empty, so the Printf formats below never receive a null.
const TCHAR* QuestTreeString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// A positive wrap width measures the text wrapped at that width, as the detail description is
// drawn; otherwise it is measured as one line.
FTextSize QuestTreeMeasure(const TCHAR* Text, INT WrapWidth = 0) {
    FTextSize Size;
    if (WrapWidth > 0) ZCGDevice::GetTextSize(&Size, Text, WrapWidth, 0, 1);
    else ZCGDevice::GetTextSize(&Size, Text);
    return Size;
}

// Stretches the whole texture into the W by H box; a null texture draws nothing.
void QuestTreeDrawWhole(ZCGDevice* Device, INT X, INT Y, INT W, INT H, UTexture* Texture) {
    if (Texture) Device->DrawTexture(X, Y, W, H, 0, 0, Texture->USize, Texture->VSize, Texture, 255);
}

// The two type icons of a quest type 0-3 (icon numbers 1-5); none for another type.
UBOOL QuestTreeTypeIcons(INT Type, INT& First, INT& Second) {
    // Type 2, for example, gives icons 3 and 1, drawn from m_pTypeIcons[2] and [0], since OnCreate
    // loads icon n into slot n - 1.
    switch (Type) {
        case 0: First = 4, Second = 1; return 1;
        case 1: First = 4, Second = 2; return 1;
        case 2: First = 3, Second = 1; return 1;
        case 3: First = 3, Second = 2; return 1;
        default: return 0;
    }
}

// The item's icon in its state: expanded or collapsed, plain or hovered.
UTexture* QuestTreeStateIcon(const ZCGaraTVItem* Item, UBOOL bHovered) {
    const INT Index = Item->m_bExpanded ? (bHovered ? QUESTITEM_ICON_ExpandedOver : QUESTITEM_ICON_Expanded)
                                        : (bHovered ? QUESTITEM_ICON_CollapsedOver : QUESTITEM_ICON_Collapsed);
    return Item->m_Info.LineTextures[Index];
}

}  // namespace

ZCQuestGaraTree::~ZCQuestGaraTree() { ConditionalDestroy(); }

FString ZCQuestGaraTree::MakeCountText(INT Needed, INT Held, UBOOL bPastStep) {
    // Needed above 0 shows held over needed, 0 the no-count word, and a negative value means at
    // least its magnitude: Needed -5 with Held 3 gives "(3/5", the or-above word and ")". A passed
    // step shows the done word in place of the held count.
    if (bPastStep) {
        if (Needed > 0) return FString::Printf(TEXT("(%s/%d)"), QuestTreeString(QUESTSTR_Done), Needed);
        if (Needed == 0) return FString::Printf(TEXT("(%s/%s)"), QuestTreeString(QUESTSTR_Done), QuestTreeString(QUESTSTR_NoCount));
        return FString::Printf(TEXT("(%s/%d%s)"), QuestTreeString(QUESTSTR_Done), -Needed, QuestTreeString(QUESTSTR_OrAbove));
    }
    if (Needed > 0) return FString::Printf(TEXT("(%d/%d)"), Held, Needed);
    if (Needed == 0) return FString::Printf(TEXT("(%d/%s)"), Held, QuestTreeString(QUESTSTR_NoCount));
    return FString::Printf(TEXT("(%d/%d%s)"), Held, -Needed, QuestTreeString(QUESTSTR_OrAbove));
}

FString ZCQuestGaraTree::MakeLevelText(INT MinLevel, INT MaxLevel) {
    // A minimum below 1 shows the no-bound word and ignores the maximum; a maximum below 1 shows
    // the minimum with the or-above word; otherwise the result is "min~max".
    if (MinLevel < 1) return FString::Printf(TEXT("(%s:%s)"), QuestTreeString(QUESTSTR_Level), QuestTreeString(QUESTSTR_NoBound));
    if (MaxLevel < 1) return FString::Printf(TEXT("(%s:%d %s)"), QuestTreeString(QUESTSTR_Level), MinLevel, QuestTreeString(QUESTSTR_OrAbove));
    return FString::Printf(TEXT("(%s:%d~%d)"), QuestTreeString(QUESTSTR_Level), MinLevel, MaxLevel);
}

INT ZCQuestGaraTree::OnCreate() {
    guard(ZCQuestGaraTree::OnCreate);
    ZCGaraTree::OnCreate();
    AddWindowStyle(ZWS_POSTPAINT);
    m_pPanel[0] = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QUESTWNDPANEL1"), 1);
    m_pPanel[1] = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QUESTWNDPANEL2"), 1);
    m_pPanel[2] = LoadTexture(TEXT("Q5UI_VD3.QUESTWND.QUESTWNDPANEL3"), 1);
    for (INT i = 0; i < QUESTTREE_TYPE_ICONS; i++)
        m_pTypeIcons[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.QUESTWND.QuestWndInfoIcon_%d"), i + 1), 1);
    m_pItemFrame = LoadTexture(TEXT("Q5UI_VD3.Etc.menu_outline"), 1);
    m_pSelectBar = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 1);
    m_pSelectBarEnd = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 1);
    return 1;
    unguard;
}

INT ZCQuestGaraTree::OnPaint(ZCGDevice* Device) {
    guard(ZCQuestGaraTree::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The clip is the visible window into the tree, starting at the scroll offset and
    // QUESTTREE_VIEW_HEIGHT tall, while the control itself is sized below to the whole drawn
    // content.
    Device->SetClip(m_Rect.X, m_Rect.Y + m_nScrollOffset, m_Rect.Width, (FLOAT)QUESTTREE_VIEW_HEIGHT);
    // Cleared each frame, so only an item found under the mouse in this paint gets the tooltip.
    m_pHoveredItem = nullptr;
    m_nContentHeight = DrawItem(Device, m_pRoot, QuestRootX, QuestRootY);
    SetWindowSize(m_Rect.Width, (FLOAT)m_nContentHeight);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCQuestGaraTree::OnPostPaint(ZCGDevice* Device) {
    guard(ZCQuestGaraTree::OnPostPaint);
    // Returns 0 on every path, drawing only for a hovered item from the last paint while a tooltip
    // window exists.
    if (!Device || !m_pHoveredItem || !m_pTooltip) return 0;
    const INT X = m_nLastMouseX, Y = m_nLastMouseY;
    // Only over the part of the tree the control shows.
    if (!IsInRect(X, Y, m_Rect.X, m_Rect.Y + m_nScrollOffset, m_Rect.Width, (FLOAT)QUESTTREE_VIEW_HEIGHT)) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawSimpleTooltip(Device, m_pHoveredItem->GetTooltipInfo(), X - m_Rect.X, Y - m_Rect.Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

INT ZCQuestGaraTree::DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    guard(ZCQuestGaraTree::DrawGaraTreeItem);
    if (!Item) return 0;
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    // Items the journal did not make (no quest kind) are drawn as any tree draws them.
    if (Info.Kind < QUESTITEM_Root || Info.Kind > QUESTITEM_Detail) return ZCGaraTree::DrawItem(Device, Item, X, Y);
    const UBOOL bHasChildren = Item->m_Children.Num() > 0;

    // The item's window over its row, shown while it is in view.
    Item->SetPosition(X, Y, Info.ItemWidth + (bHasChildren ? ZGARATREE_EXPAND_WIDTH : 0), Info.ItemHeight, 0, 0, 3);
    if (IsItemInView(Item)) Item->ShowWindow();
    else Item->HideWindow();
    const ZCRect R = Item->GetWindowRect();
    const UBOOL bHovered = IsInRect(m_nLastMouseX, m_nLastMouseY, R.X, R.Y, R.Width, R.Height);
    // A hovered item takes the mouse capture and becomes the tooltip item; a later hovered item in
    // the same paint replaces it.
    if (bHovered) {
        Item->SetCapture();
        m_pHoveredItem = Item;
    } else {
        Item->ReleaseCapture();
    }

    INT H = 0;
    switch (Info.Kind) {
        case QUESTITEM_Header: H = DrawHeader(Device, Item, X, Y, bHovered); break;
        case QUESTITEM_Title: H = DrawTitle(Device, Item, X, Y, bHovered); break;
        case QUESTITEM_Detail: H = DrawDetail(Device, Item, X, Y); break;
        default: break;
    }

    // Root draws nothing of its own and is never treated as collapsed. A collapsed item hides its
    // whole subtree, so child windows shown earlier are hidden, and only its own height counts.
    if (Info.Kind != QUESTITEM_Root && !Item->m_bExpanded) {
        HideSubtree(Item);
        return H;
    }
    // Children stack below the item: a header at Y 5 that is 35 high puts its first child at Y 40.
    // Root's children start at x 3, others are indented by half the parent's icon width.
    const INT ChildX = Info.Kind == QUESTITEM_Root ? QuestRootChildX : X + Info.IconWidth / 2;
    for (ZCGaraTVItem* Child : Item->m_Children)
        if (Child) H += DrawItem(Device, Child, ChildX, Y + H);
    return H;
    unguard;
}

INT ZCQuestGaraTree::DrawHeader(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y, UBOOL bHovered) {
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const INT W = Info.IconWidth, H = Info.IconHeight;
    const INT TreeW = (INT)m_Rect.Width;
    const FTextSize Text = QuestTreeMeasure(Info.Label);
    QuestTreeDrawWhole(Device, X, Y, W, H, QuestTreeStateIcon(Item, bHovered));
    if (Item->m_bExpanded) {
        // The bar runs from after the icon to 49 pixels short of the tree's width, then its
        // 32-pixel end piece follows.
        const INT BarW = TreeW - QuestSelectBarInset;
        if (m_pSelectBar)
            Device->DrawTextureTiled(X + W, Y + 1, BarW, QuestSelectBarH, 0, 0, QuestSelectBarSourceW, QuestSelectBarH,
                                     m_pSelectBar, 255);
        QuestTreeDrawWhole(Device, X + W + BarW, Y + 1, QuestSelectBarEndW, QuestSelectBarH, m_pSelectBarEnd);
    }
    Device->DrawTextW(X + W + 5, Y + 2, QuestTextColor, Info.Label);
    INT First = 0, Second = 0;
    // The first word picks two type icons, placed 10 and 21 pixels after the label, 11 apart like
    // their width; other types show none.
    if (QuestTreeTypeIcons(Info.Words[0], First, Second)) {
        QuestTreeDrawWhole(Device, X + W + Text.Width + 10, Y, QuestTypeIcon, QuestTypeIcon, m_pTypeIcons[First - 1]);
        QuestTreeDrawWhole(Device, X + W + Text.Width + 21, Y, QuestTypeIcon, QuestTypeIcon, m_pTypeIcons[Second - 1]);
    }
    Device->DrawTextW(X + W + 5, Y + Text.Height + 2, QuestValueColor, *MakeLevelText(Info.Words[1], Info.Words[2]));
    // Icon height plus 7 plus one text height: a 16-pixel icon and 12-pixel text give 35.
    return H + 7 + Text.Height;
}

INT ZCQuestGaraTree::DrawTitle(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y, UBOOL bHovered) {
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const INT W = Info.IconWidth, H = Info.IconHeight;
    const FTextSize Text = QuestTreeMeasure(Info.Label);
    QuestTreeDrawWhole(Device, X, Y, W, H, QuestTreeStateIcon(Item, bHovered));
    Device->DrawTextW(X + W + 5, Y, QuestTextColor, Info.Label);
    const UBOOL bTarget = Info.String.Len() > 0;
    if (bTarget) QuestTreeDrawWhole(Device, X + W + Text.Width + 10, Y, QuestTypeIcon, QuestTypeIcon, m_pTypeIcons[4]);
    const FQ5QuestData* Step = GQ5GameData.GetQuestData(Info.ID, Info.Value);
    // The done word needs the first extra value set and quest data for this id and step that shows
    // in the journal; it sits 26 pixels after the label when the target icon is drawn, 10
    // otherwise.
    if (Info.Extra[0] && Step && Step->bShowJournal)
        Device->DrawTextW(X + W + Text.Width + (bTarget ? 26 : 10), Y, QuestValueColor, QuestTreeString(QUESTSTR_Done));
    m_pCurrentItem = Item;
    return H + 5;
}

INT ZCQuestGaraTree::DrawDetail(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const INT W = Info.IconWidth, H = Info.IconHeight;
    const INT Lines = Info.LineWord < 0 ? 0 : (Info.LineWord > ZGARATREE_LINES ? ZGARATREE_LINES : Info.LineWord);
    FString Description;
    if (GConsoleServices) GConsoleServices->GetNewLineString(FString(Info.Text), Description);
    else Description = Info.Text;
    const INT WrapWidth = (INT)m_Rect.Width - X - 5;
    const FTextSize Text = QuestTreeMeasure(*Description, WrapWidth);
    // Line icons 32 high, 2 lines and a 24-pixel description give (32 + 5) * 2 + 10 + 24 = 108.
    const INT Height = (H + 5) * Lines + 10 + Text.Height;

    // The panel behind: top, stretched middle, bottom.
    QuestTreeDrawWhole(Device, X - 5, Y - 2, QuestPanelW, QuestPanelPiece, m_pPanel[0]);
    // The pieces cover Y - 2 to Y + Height - 2 without gaps; the middle is skipped when Height is
    // 16 or less.
    if (m_pPanel[1] && Height - 16 > 0) Device->DrawTextureRect(X - 5, Y + 6, QuestPanelW, Height - 16, m_pPanel[1], 0, 255);
    QuestTreeDrawWhole(Device, X - 5, Y + Height - 10, QuestPanelW, QuestPanelPiece, m_pPanel[2]);
    Device->DrawTextW(X, Y, QuestDescriptionColor, *Description, WrapWidth, 1);

    const FQ5QuestData* Step = GQ5GameData.GetQuestData(Info.ID, Info.Value);
    // On a passed step whose quest data shows item counts, each count shows the done word instead
    // of the held number.
    const UBOOL bPastStep = Info.Extra[0] && Step && Step->bShowItemNum;
    for (INT i = 0; i < Lines; i++) {
        // Lines start 5 pixels below the description, one icon height plus 5 apart; the count from
        // the second (needed) and third (held) value rows sits under each name.
        const INT LineY = Y + (H + 5) * i + Text.Height + 5;
        QuestTreeDrawWhole(Device, X, LineY, W, H, Info.LineTextures[i]);
        QuestTreeDrawWhole(Device, X - 1, LineY - 1, QuestItemFrame, QuestItemFrame, m_pItemFrame);
        const FTextSize Name = QuestTreeMeasure(*Info.LineTexts[i]);
        Device->DrawTextW(X + W + 5, LineY, QuestValueColor, *Info.LineTexts[i]);
        const FString Count = MakeCountText(Info.LineValues[1][i], Info.LineValues[2][i], bPastStep);
        Device->DrawTextW(X + W + 5, LineY + Name.Height + 5, QuestTextColor, *Count);
    }
    return Height;
}
