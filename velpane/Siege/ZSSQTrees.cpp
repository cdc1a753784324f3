// The seven-signs board's two tree tabs, their scrolling holders and the trees that draw
// each level (ZSSQWnd.h).
//
// Main-event tree levels: 0 root (nothing drawn); 1 event (button, selection bar when open);
// 2 contest (the state's name, the comparison of the scores, the contest value); 3 detail
// (a panel with both sides' scores and member lists). Seal tree levels: 1 seal (button, the
// owner, one share bar per side against the share that side needs); 2 description (a panel
// with the seal's text and its pairs of game-data strings).
#include "ZSSQWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"
#include "ZSliderBar.h"

namespace {

// Text colours: grey for labels and names, light for titles and percentages, gold for values.
constexpr DWORD SSQTreeGrey = 0xFF808080, SSQTreeLight = 0xFFDCDCDC, SSQTreeGold = 0xFFB09B79;

// System strings.
enum {
    // Indices passed to SSQTreeString; an index with no string in the game data draws as empty
    // text.
    SSQTreeStrSide1Ahead = 923,
    SSQTreeStrSide2Ahead = 924,
    SSQTreeStrLeads = 828,
    SSQTreeStrNoComparison = 829,
    SSQTreeStrScore = 830,
    SSQTreeStrContestValue = 831,
    SSQTreeStrMembers = 832,
    SSQTreeStrEvent = 845,
    SSQTreeStrTied = 846,
    SSQTreeStrOwner = 823,
    SSQTreeStrRefresh = 938,
};

// The levels.
enum { SSQLevelRoot = 0, SSQLevelEvent = 1, SSQLevelContest = 2, SSQLevelDetail = 3 };
// The seal tree reuses levels 1 and 2 with its own meanings, so each tree's DrawLevel reads
// FSSQItem::GetLevel against its own enum.
enum { SSQLevelSeal = 1, SSQLevelDescription = 2 };

// The root item sits at (15, 5) but draws nothing and returns a height of 0, so its children start
// at Y 5 and at the X that ChildX gives for the root.
constexpr INT SSQTreeRootX = 15, SSQTreeRootY = 5;
// Size of the square expand button, used both when drawing it and when giving each item its
// button.
constexpr INT SSQTreeButton = 14;
// The holder's top and height inside a tab; the height is also the tree's view height when the
// tree has no parent.
constexpr INT SSQTreeCtrlY = 11, SSQTreeCtrlH = 304;
// Used as both the drawn and the source width of the detail panel, so its slices are not stretched
// sideways.
constexpr INT SSQDetailPanelW = 211;
// The share bar starts at the absolute x 80, not at the item's X, and is 140 wide and 11 high; the
// percentage text is centred on x 150, which is 80 + 140 / 2, the bar's middle.
constexpr INT SSQShareBarX = 80, SSQShareBarW = 140, SSQShareBarH = 11, SSQShareTextCentre = 150;

// The description's pairs of system strings: the first of pair k is First + 2k, its second
// First + 2k + 1.
struct FSSQSealPairs {
    // System string index of pair 0's first string.
    INT First;
    // Number of pairs drawn.
    INT Count;
    INT PanelLetters;  // the panel's extra height: Letters x h_A + Pixels
    INT PanelPixels;
};
// DrawLevel picks entry ID - 1 for IDs 1 to 3 and the empty third entry otherwise. Each pair takes
// two rows of hA + 6 pixels, so 8 pairs need 16 x hA + 96 and 6 pairs need 12 x hA + 72, which are
// the panel figures here.
const FSSQSealPairs SSQSealPairs[3] = {{941, 8, 16, 96}, {957, 6, 12, 72}, {0, 0, 0, 0}};

// Callers can always format or draw the result, because a missing string comes back as an empty
// text.
const TCHAR* SSQTreeString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}
// Gives the same empty-text fallback for texts that come from the console.
const TCHAR* SSQTreeText(const TCHAR* Text) { return Text ? Text : TEXT(""); }

// Height of the letter A in font 0, used as the row unit of the detail and description panels.
INT SSQTreeLetterHeight() {
    FTextSize Size;
    ZCGDevice::GetCharSize(&Size, 'A', 0);
    return Size.Height;
}

// Measures Text in font 0. A positive WrapWidth is passed on together with a set flag; the
// description uses this to get the height of its wrapped text, and a width of 0 measures it
// unwrapped.
FTextSize SSQTreeTextSize(const TCHAR* Text, INT WrapWidth = 0) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text, WrapWidth, 0, WrapWidth > 0 ? 1 : 0);
    return Size;
}

// The advance of a text that another continues on the same line, its trailing blanks
// included.
INT SSQTreeRunWidth(const TCHAR* Text) {
    // Adding a bar and subtracting the bar's own width keeps the trailing blanks in the width. The
    // contest label ends in " : ", and that blank must separate it from the value drawn after it.
    const FString Marked = FString(Text) + TEXT("|");
    return SSQTreeTextSize(*Marked).Width - SSQTreeTextSize(TEXT("|")).Width;
}

// Does nothing when the console services object is not a ZConsoleWnd.
void SSQTreeRequestPage(INT Page) {
    if (ZConsoleWnd* Console = dynamic_cast<ZConsoleWnd*>(GConsoleServices)) Console->RequestSSQStatus(Page);
}

// Sets only the level and the ID; every other field keeps its default.
ZCGaraTVItemInfo SSQItemInfo(INT Level, INT ID) {
    ZCGaraTVItemInfo Info;
    FSSQItem::SetLevel(Info, Level);
    Info.ID = ID;
    return Info;
}

}  // namespace

// ---- The main-event tree ----------------------------------------------------------------------

ZCSSQMainEventGaraTree::~ZCSSQMainEventGaraTree() { ConditionalDestroy(); }

// Panels 1 to 3 are the top, middle and bottom slices that DrawPanel stacks. The stripe shades
// every other panel row, and the two select textures make the bar under an opened item.
void ZCSSQMainEventGaraTree::LoadCommonTextures() {
    for (INT i = 0; i < 3; i++) m_pPanel[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.QUESTWND.QUESTWNDPANEL%d"), i + 1), 0);
    m_pStripe = LoadTexture(TEXT("Q5UI_VD3.Etc.TextBackline"), 0);
    m_pSelect = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect"), 0);
    m_pSelectEnd = LoadTexture(TEXT("Q5UI_VD3.ListCtrl.TextSelect2"), 0);
}

INT ZCSSQMainEventGaraTree::OnCreate() {
    guard(ZCSSQMainEventGaraTree::OnCreate);
    ZCGaraTree::OnCreate();
    LoadCommonTextures();
    return 1;
    unguard;
}

// Every paint lays out all items again and resizes the tree to the height of its content. The
// holder reads that height to set its scroll range.
INT ZCSSQMainEventGaraTree::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQMainEventGaraTree::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    ZCWnd* Holder = GetParentWnd();
    const INT ViewH = Holder ? (INT)Holder->GetWindowRect().Height : SSQTreeCtrlH;
    // The clip starts m_nScrollOffset below the tree's top and is one view high. With an offset of
    // 32, only content from 32 to 32 + ViewH is drawn.
    Device->SetClip(m_Rect.X, m_Rect.Y + m_nScrollOffset, (INT)m_Rect.Width, ViewH);
    // The recursion returns the height of every drawn item added together.
    m_nContentHeight = DrawItem(Device, m_pRoot, SSQTreeRootX, SSQTreeRootY);
    SetWindowSize(m_Rect.Width, (FLOAT)m_nContentHeight);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Places the item at X, Y and draws its level. Its children are then stacked below at Y + H.
// Returns the height of the item plus all of its drawn descendants.
INT ZCSSQMainEventGaraTree::DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    guard(ZCSSQMainEventGaraTree::DrawItem);
    if (!Item) return 0;
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const UBOOL bHasChildren = Item->m_Children.Num() > 0;
    Item->m_ItemRect.X = X;
    Item->m_ItemRect.Y = Y;
    // The expand area is counted in the width only when the item has children.
    Item->SetPosition(X, Y, Info.ItemWidth + (bHasChildren ? ZGARATREE_EXPAND_WIDTH : 0), Info.ItemHeight, 0, 0, 3);
    INT H = DrawLevel(Device, Item, X, Y);
    // The root is laid out as if it were open, so top-level items show even though nobody expands
    // the root.
    if (Item->m_bExpanded || Item == m_pRoot) {
        for (ZCGaraTVItem* Child : Item->m_Children)
            if (Child) H += DrawItem(Device, Child, ChildX(Item, X), Y + H);
    } else {
        // Items that are not laid out in this pass are hidden.
        HideSubtree(Item);
    }
    return H;
    unguard;
}

INT ZCSSQMainEventGaraTree::ChildX(const ZCGaraTVItem* Item, INT X) const {
    // Children of the root start at x 3; every deeper level is indented by half of its parent's
    // icon width.
    return Item == m_pRoot ? 3 : X + Item->m_Info.IconWidth / 2;
}

void ZCSSQMainEventGaraTree::DrawButton(ZCGDevice* Device, const ZCGaraTVItem* Item, INT X, INT Y) {
    UTexture* Button = FSSQItem::GetButtonTexture(Item->m_Info, Item->m_bExpanded);
    // Draws the top-left 14 x 14 of the texture for the item's open or closed state.
    Device->DrawTexture(X, Y, SSQTreeButton, SSQTreeButton, 0, 0, SSQTreeButton, SSQTreeButton, Button, 255);
}

void ZCSSQMainEventGaraTree::DrawSelection(ZCGDevice* Device, INT X, INT Y) {
    const INT TreeW = (INT)m_Rect.Width;
    // The tiled body begins just past the button and is TreeW - 49 wide; the 32-pixel end cap
    // follows it. With X 3 and TreeW 240, the body runs from 17 to 208 and the cap from 208 to
    // 240.
    Device->DrawTextureTiled(X + 14, Y + 1, TreeW - 49, 13, 0, 0, 16, 13, m_pSelect, 255);
    Device->DrawTexture(X + 14 + TreeW - 49, Y + 1, 32, 13, 0, 0, 32, 13, m_pSelectEnd, 255);
}

// Top slice 8 high at Y - 3, middle stretched from Y + 5 to Y + P - 11, bottom slice 8 high, so
// the panel covers Y - 3 to Y + P - 3. Each slice reads SourceW x 8 of its texture, and the middle
// height P - 16 needs P to be at least 16.
void ZCSSQMainEventGaraTree::DrawPanel(ZCGDevice* Device, INT X, INT Y, INT W, INT SourceW, INT P) {
    Device->DrawTexture(X, Y - 3, W, 8, 0, 0, SourceW, 8, m_pPanel[0], 255);
    Device->DrawTexture(X, Y + 5, W, P - 16, 0, 0, SourceW, 8, m_pPanel[1], 255);
    Device->DrawTexture(X, Y + P - 11, W, 8, 0, 0, SourceW, 8, m_pPanel[2], 255);
}

// Draws one item according to its level and returns the height it takes; level 0 and unknown
// levels take 0.
INT ZCSSQMainEventGaraTree::DrawLevel(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const INT TreeW = (INT)m_Rect.Width;
    const INT hA = SSQTreeLetterHeight();
    switch (FSSQItem::GetLevel(Info)) {
    case SSQLevelEvent:
        DrawButton(Device, Item, X, Y);
        if (Item->m_bExpanded) DrawSelection(Device, X, Y);
        // Only event 0 gets a title; other events draw only their button and their selection bar.
        if (Info.ID == 0) Device->DrawTextW(X + 19, Y + 2, SSQTreeLight, SSQTreeString(SSQTreeStrEvent), TreeW - X - 19, 0, 1);
        // Each branch returns its own height; a closed event takes one letter height plus 10.
        return hA + 10;
    case SSQLevelContest: {
        DrawButton(Device, Item, X, Y);
        const TCHAR* Name = SSQTreeText(ZConsoleWnd::GetSSQEventStateName(Info.ID));
        const FTextSize Size = SSQTreeTextSize(Name);
        Device->DrawTextW(X + 19, Y + 2, SSQTreeGrey, Name, TreeW - X - 19, 0, 1);
        // Value 1 is side 2's score, value 2 side 1's.
        const INT Side2 = FSSQItem::GetValue(Info, 1), Side1 = FSSQItem::GetValue(Info, 2);
        FString Compare;
        // Without a comparison the no-comparison string is shown. Otherwise, with side 1 at 3 and
        // side 2 at 5, Side1 < Side2 picks SSQTreeStrSide1Ahead; equal scores pick the tied
        // string.
        if (!FSSQItem::GetCompare(Info)) Compare = SSQTreeString(SSQTreeStrNoComparison);
        else if (Side1 < Side2)
            Compare = FString::Printf(TEXT("(%s %s)"), SSQTreeString(SSQTreeStrSide1Ahead), SSQTreeString(SSQTreeStrLeads));
        else if (Side1 > Side2)
            Compare = FString::Printf(TEXT("(%s %s)"), SSQTreeString(SSQTreeStrSide2Ahead), SSQTreeString(SSQTreeStrLeads));
        else Compare = FString::Printf(TEXT("(%s)"), SSQTreeString(SSQTreeStrTied));
        // Put on the name's line, after the name's measured width.
        Device->DrawTextW(X + 14 + Size.Width + 10, Y + 2, SSQTreeGold, *Compare);
        const FString Label = FString::Printf(TEXT("%s : "), SSQTreeString(SSQTreeStrContestValue));
        // The second line holds the label and then the contest value (value 3), placed at the
        // label's run width.
        Device->DrawTextW(X + 19, Y + Size.Height + 6, SSQTreeGrey, *Label);
        const INT LabelW = SSQTreeRunWidth(*Label);
        Device->DrawTextW(X + 19 + LabelW, Y + Size.Height + 6, SSQTreeGold, *FString::Printf(TEXT("%d"), FSSQItem::GetValue(Info, 3)));
        // Two text lines plus spacing: a height of 12 gives 38.
        return 2 * Size.Height + 14;
    }
    case SSQLevelDetail: {
        const FString* First = FSSQItem::FirstList(Info);    // side 2's members
        const FString* Second = FSSQItem::SecondList(Info);  // side 1's members
        // Empty member texts are skipped both here and when drawing, so a gap in a list leaves no
        // empty row.
        INT K1 = 0, K2 = 0;
        for (INT i = 0; i < SSQ_MEMBER_TEXTS; i++) {
            K1 += First[i].Len() ? 1 : 0;
            K2 += Second[i].Len() ? 1 : 0;
        }
        const INT L = hA + 4;
        // Side 2 uses rows 0 to K1 + 2, one row is left blank, and side 1 uses the next K2 + 3
        // rows, giving K1 + K2 + 7 rows. With hA 12 (L 16), K1 2 and K2 3, P is 12 x 16 = 192.
        const INT P = (K1 + K2 + 7) * L;
        DrawPanel(Device, X - 5, Y, SSQDetailPanelW, SSQDetailPanelW, P);
        // Shades every other 16-pixel row. With P 192, P / 15 is 12, so i takes 1, 3, ..., 11,
        // which draws 6 stripes.
        for (INT i = 1; i < P / 15; i += 2)
            Device->DrawTexture(X - 5, Y - 2 + 16 * i, SSQDetailPanelW, 15, 0, 0, 8, 15, m_pStripe, 255);
        // One side's block: name, score, members label, the members.
        auto Side = [&](INT SideNo, INT Top, INT Score, const FString* Members) {
            Device->DrawTextW(X, Top, SSQTreeGrey, SSQTreeText(ZConsoleWnd::GetSSQSideName(SideNo)));
            // DrawTextW's return value is the label's width; the score is drawn 4 pixels past it.
            const INT ScoreW = Device->DrawTextW(X, Top + L, SSQTreeGrey, SSQTreeString(SSQTreeStrScore));
            Device->DrawTextW(X + ScoreW + 4, Top + L, SSQTreeGold, *FString::Printf(TEXT("%d"), Score));
            Device->DrawTextW(X, Top + 2 * L, SSQTreeGrey, SSQTreeString(SSQTreeStrMembers));
            INT K = 0;
            for (INT i = 0; i < SSQ_MEMBER_TEXTS; i++)
                if (Members[i].Len()) Device->DrawTextW(X, Top + (K++ + 3) * L, SSQTreeGold, *Members[i]);
        };
        // Side 2 is drawn on top with value 1 and FirstList, matching how AddEvent stores them.
        Side(2, Y, FSSQItem::GetValue(Info, 1), First);
        // Side 1 starts after side 2's K1 + 3 rows and one blank row.
        Side(1, Y + (K1 + 4) * L, FSSQItem::GetValue(Info, 2), Second);
        return P;
    }
    default: return 0;
    }
}

// ---- The seal tree ----------------------------------------------------------------------------

ZCSSQSealStatusGaraTree::~ZCSSQSealStatusGaraTree() { ConditionalDestroy(); }

// Bar textures are indexed by side number 1 or 2; element 0 is never loaded or read here.
INT ZCSSQSealStatusGaraTree::OnCreate() {
    guard(ZCSSQSealStatusGaraTree::OnCreate);
    ZCGaraTree::OnCreate();
    LoadCommonTextures();
    for (INT Side = 1; Side <= 2; Side++) {
        m_pFirstFill[Side] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.SSQWnd.ssq_bar%d1"), Side), 0);
        m_pSecondFill[Side] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.SSQWnd.ssq_bar%d2"), Side), 0);
        m_pBarBack[Side] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.SSQWnd.ssq_bar%dback"), Side), 0);
    }
    m_pBarLine = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_barline"), 0);
    return 1;
    unguard;
}

// Children of the root sit at x 2 and descendants are not indented, so a description lines up with
// its seal.
INT ZCSSQSealStatusGaraTree::ChildX(const ZCGaraTVItem* Item, INT X) const { return Item == m_pRoot ? 2 : X; }

// Draws one side's row: its name, the bar background, the fill up to its share and the marker at
// the share it needs.
void ZCSSQSealStatusGaraTree::DrawShareBar(ZCGDevice* Device, const ZCGaraTVItemInfo& Info, INT Side, INT X, INT LineY) {
    Device->DrawTextW(X, LineY, SSQTreeGrey, SSQTreeText(ZConsoleWnd::GetSSQSideName(Side)));
    // The background is drawn from the 8 x 11 source stretched over the whole 140-pixel bar.
    Device->DrawTexture(SSQShareBarX, LineY, SSQShareBarW, SSQShareBarH, 0, 0, 8, 11, m_pBarBack[Side], 255);
    // The share the side needs: the owner's to keep the seal, any other side's to take it.
    // Shares are percentages; one outside 0-100 is held to the bar (its text shows it as sent).
    const INT Owner = FSSQItem::GetValue(Info, 1);
    // Values are read as AddSeal stores them: 1 owner, 2 the owner's need, 3 the other side's
    // need, 4 side 2's share, 5 side 1's share.
    const INT Needed = Clamp(FSSQItem::GetValue(Info, Owner == Side ? 2 : 3), 0, 100);
    const INT SentShare = FSSQItem::GetValue(Info, Side == 2 ? 4 : 5);
    const INT Share = Clamp(SentShare, 0, 100);
    // The marker sits where the needed share's fill ends (1.4 pixels a percent, in whole
    // pixels as the fills are), so the two never part by a pixel.
    const INT Marker = SSQShareBarX + Needed * SSQShareBarW / 100;
    // Each fill starts at X and is as wide as ZGaugeFill returns for Percent out of 100 over 140
    // pixels.
    auto Fill = [&](INT X, INT Percent, UTexture* Texture) {
        Device->DrawTexture(X, LineY, ZGaugeFill(Percent, 100, SSQShareBarW), SSQShareBarH, 0, 0, 8, 11, Texture, 255);
    };
    // Above the need, the first fill ends at the marker and the second fill carries the excess:
    // needed 50 and share 80 give a first fill at 80 for 50% and a second fill at 150 for 30%. At
    // or below the need, only the first fill is drawn.
    if (Share > Needed) {
        Fill(SSQShareBarX, Needed, m_pFirstFill[Side]);
        Fill(Marker, Share - Needed, m_pSecondFill[Side]);
    } else {
        Fill(SSQShareBarX, Share, m_pFirstFill[Side]);
    }
    Device->DrawTexture(Marker, LineY, 1, SSQShareBarH, 0, 0, 1, 11, m_pBarLine, 255);
    // Shows the share as sent, not clamped. The percent sign goes in through %s, so the format has
    // no literal percent to escape.
    const FString Percent = FString::Printf(TEXT("%d%s"), SentShare, TEXT("%"));
    // Centred on x 150; side 2's text sits one pixel lower than side 1's.
    Device->DrawTextW(SSQShareTextCentre - SSQTreeTextSize(*Percent).Width / 2, Side == 2 ? LineY + 1 : LineY, SSQTreeLight,
                      *Percent);
}

INT ZCSSQSealStatusGaraTree::DrawLevel(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const INT TreeW = (INT)m_Rect.Width;
    switch (FSSQItem::GetLevel(Info)) {
    case SSQLevelSeal: {
        DrawButton(Device, Item, X, Y);
        if (Item->m_bExpanded) DrawSelection(Device, X, Y);
        Device->DrawTextW(X + 18, Y + 2, SSQTreeLight, SSQTreeText(ZConsoleWnd::GetSSQSealName(Info.ID)), TreeW - X - 18, 0, 1);
        const TCHAR* OwnerLabel = SSQTreeString(SSQTreeStrOwner);
        const INT T = SSQTreeTextSize(OwnerLabel).Height;
        // The title is at Y; the owner row and the rows for side 2 and side 1 each sit T + 7 below
        // the one before.
        const INT Y1 = Y + T + 7, Y2 = Y1 + T + 7, Y3 = Y2 + T + 7;
        const INT LabelW = Device->DrawTextW(X, Y1, SSQTreeGrey, OwnerLabel);
        Device->DrawTextW(X + LabelW + 4, Y1, SSQTreeGold, SSQTreeText(ZConsoleWnd::GetSSQSideName(FSSQItem::GetValue(Info, 1))));
        DrawShareBar(Device, Info, 2, X, Y2);
        DrawShareBar(Device, Info, 1, X, Y3);
        // Equals 3(T + 7) + 25: a text height of 12 gives 82.
        return Y3 - Y + 25;
    }
    case SSQLevelDescription: {
        const TCHAR* Text = SSQTreeText(ZConsoleWnd::GetSSQSealStatusText(Info.ID));
        // The height of the text wrapped to the tree's width, which the panel and the pair rows
        // are placed below.
        const INT T = SSQTreeTextSize(Text, TreeW).Height;
        const INT hA = SSQTreeLetterHeight();
        const FSSQSealPairs& Pairs = Info.ID >= 1 && Info.ID <= 3 ? SSQSealPairs[Info.ID - 1] : SSQSealPairs[2];
        // Wrapped text, a 24-pixel gap, then the pair block: for seal 1 with hA 12 and T 36, P is
        // 36 + 24 + 192 + 96 = 348.
        const INT P = T + 24 + Pairs.PanelLetters * hA + Pairs.PanelPixels;
        // The panel is drawn TreeW + 14 wide from a source TreeW wide.
        DrawPanel(Device, X - 5, Y, TreeW + 14, TreeW, P);
        // Shades every other 18-pixel row, as long as i stays below P / 17.
        for (INT i = 1; i < P / 17; i += 2)
            Device->DrawTexture(X - 5, Y - 2 + 18 * i, TreeW, 15, 0, 0, 8, 15, m_pStripe, 255);
        Device->DrawTextW(X, Y, SSQTreeGrey, Text, TreeW, 1);
        // Pair k's first string is on row 2k, and its colon and second string are on row 2k + 1.
        // For k = 1 those are rows 2 and 3, each hA + 6 apart.
        const INT Pitch = hA + 6, Top = Y + T + 24;
        for (INT k = 0; k < Pairs.Count; k++) {
            Device->DrawTextW(X, Top + 2 * k * Pitch, SSQTreeGrey, SSQTreeString(Pairs.First + 2 * k));
            Device->DrawTextW(X, Top + (2 * k + 1) * Pitch, SSQTreeGrey, TEXT(":"));
            Device->DrawTextW(X + 4, Top + (2 * k + 1) * Pitch, SSQTreeGold, SSQTreeString(Pairs.First + 2 * k + 1));
        }
        return P;
    }
    default: return 0;
    }
}

// ---- The holders ------------------------------------------------------------------------------

ZCSSQMainEventGaraTreeCtrl::ZCSSQMainEventGaraTreeCtrl() { SetLineStep(SCROLL_STEP); }

ZCSSQMainEventGaraTreeCtrl::~ZCSSQMainEventGaraTreeCtrl() { ConditionalDestroy(); }

INT ZCSSQMainEventGaraTreeCtrl::OnCreate() {
    guard(ZCSSQMainEventGaraTreeCtrl::OnCreate);
    // The scroll window's bar, then the holder's own tree (not the general one).
    ZCScrollWnd::OnCreate();
    // The tree is narrowed by the bar's width so the scroll bar stays outside it.
    ZCGaraTree* Tree = MakeTree();
    Tree->SetControlID(GetTreeID());
    Tree->SetPosition(0, 0, (INT)m_Rect.Width - ZGARATREECTRL_BAR_WIDTH, (INT)m_Rect.Height, 0, 0, 3);
    // m_pTree is whatever AdoptChild returns, and every later holder method checks it before use.
    m_pTree = AdoptChild(Tree, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCSSQMainEventGaraTreeCtrl::OnDestroy() {
    guard(ZCSSQMainEventGaraTreeCtrl::OnDestroy);
    // m_pRoot points at an item of the tree, so it is dropped before the base takes the tree down.
    m_pRoot = nullptr;
    return ZCGaraTreeCtrl::OnDestroy();
    unguard;
}

void ZCSSQMainEventGaraTreeCtrl::Clear() {
    guard(ZCSSQMainEventGaraTreeCtrl::Clear);
    ZCGaraTreeCtrl::Clear();
    // After a clear, the next AddEvent or CreateRoot makes a new root.
    m_pRoot = nullptr;
    unguard;
}

// Draws nothing itself. It sets the scroll range from the height the tree recorded when it last
// painted, then shows or hides every item.
INT ZCSSQMainEventGaraTreeCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQMainEventGaraTreeCtrl::OnPaint);
    (void)Device;
    if (!m_pTree) return 1;
    AdjustScrollRange(m_pTree->GetContentHeight());
    UpdateItemVisibility(m_pRoot);
    return 1;
    unguard;
}

void ZCSSQMainEventGaraTreeCtrl::UpdateItemVisibility(ZCGaraTVItem* Item) {
    guard(ZCSSQMainEventGaraTreeCtrl::UpdateItemVisibility);
    if (!Item || !m_pTree) return;
    // The item counts as in view when its position, shifted by the scroll offsets, falls inside
    // the tree's width and the holder's height.
    const INT X = Item->m_ItemRect.X + m_nScrollX, Y = Item->m_ItemRect.Y + m_nScrollY;
    const UBOOL bInView = 0 <= X && X <= (INT)m_pTree->GetWindowRect().Width && 0 <= Y && Y <= (INT)m_Rect.Height;
    // The root's children are always drawn: only the items between it and this one open and
    // close the branch.
    UBOOL bOpen = 1;
    for (const ZCGaraTVItem* P = Item->m_pParentItem; P && P != m_pRoot; P = P->m_pParentItem) bOpen &= P->m_bExpanded != 0;
    if (bInView && bOpen) Item->ShowWindow();
    else Item->HideWindow();
    // Every descendant is checked as well, whatever this item's result was.
    for (ZCGaraTVItem* Child : Item->m_Children) UpdateItemVisibility(Child);
    unguard;
}

// Moves the tree window by the change in m_nScrollY and moves its clip offset the opposite way.
// Scrolling from 0 to -16 passes -16 to MoveWindow and raises the offset by 16, so OnPaint's clip
// starts 16 lower.
void ZCSSQMainEventGaraTreeCtrl::FollowScroll(INT Before) {
    const INT Change = m_nScrollY - Before;
    if (!m_pTree || Change == 0) return;
    m_pTree->MoveWindow(0, Change, 0.f);
    m_pTree->SetScrollOffset(m_pTree->GetScrollOffset() - Change);
}

INT ZCSSQMainEventGaraTreeCtrl::OnDownBtnClick() {
    guard(ZCSSQMainEventGaraTreeCtrl::OnDownBtnClick);
    // Saved before the base scrolls, so FollowScroll sees the change.
    const INT Before = m_nScrollY;
    // One step (16) down, never below the minimum; the slider follows.
    ZCScrollWnd::OnDownBtnClick();
    FollowScroll(Before);
    return 1;
    unguard;
}

INT ZCSSQMainEventGaraTreeCtrl::OnSliderBarMove(INT Position) {
    guard(ZCSSQMainEventGaraTreeCtrl::OnSliderBarMove);
    const INT Before = m_nScrollY;
    BeginScrollStep();
    // A negative position counts as 0 and is rounded up to whole SLIDER_STEP steps in 64 bits, so
    // the round-up cannot overflow. A position of 1 becomes one step.
    const SQWORD Steps = ((SQWORD)(Position > 0 ? Position : 0) + SLIDER_STEP - 1) / SLIDER_STEP;
    const SQWORD Pixels = Steps * SLIDER_STEP;
    // The scroll Y is the negated pixel count, capped at the largest INT first.
    m_nScrollY = (INT)-(Pixels > 0x7FFFFFFF ? 0x7FFFFFFF : Pixels);
    EndScrollStep();
    FollowScroll(Before);
    return 1;
    unguard;
}

// Returns null before OnCreate has made the tree. The root has level 0 and ID -1.
ZCGaraTVItem* ZCSSQMainEventGaraTreeCtrl::CreateRoot() {
    guard(ZCSSQMainEventGaraTreeCtrl::CreateRoot);
    if (!m_pTree) return nullptr;
    const ZCGaraTVItemInfo Info = SSQItemInfo(SSQLevelRoot, -1);
    m_pRoot = m_pTree->InsertItem(&Info, nullptr);
    return m_pRoot;
    unguard;
}

// Makes the root if there is none, finds or creates the contest's event, then adds the contest and
// its detail. Returns the detail item, or null when any insert fails.
ZCGaraTVItem* ZCSSQMainEventGaraTreeCtrl::AddEvent(const FSSQContestRecord& Contest) {
    guard(ZCSSQMainEventGaraTreeCtrl::AddEvent);
    if (!m_pRoot && !CreateRoot()) return nullptr;
    // Every contest of one event goes under the event's one item.
    ZCGaraTVItem* Event = nullptr;
    // Every child of the root is checked, so if several match, the last matching event is used.
    for (ZCGaraTVItem* Child : m_pRoot->m_Children)
        if (Child && FSSQItem::GetLevel(Child->m_Info) == SSQLevelEvent && Child->m_Info.ID == Contest.EventID) Event = Child;
    if (!Event) {
        ZCGaraTVItemInfo Info = SSQItemInfo(SSQLevelEvent, Contest.EventID);
        FSSQItem::SetButton(Info, SSQTreeButton, SSQTreeButton, TEXT("Q5UI_VD3.QUESTWND.QuestWndPlusBtn"),
                            TEXT("Q5UI_VD3.QUESTWND.QuestWndMinusBtn"));
        if (!(Event = m_pTree->InsertItem(&Info, m_pRoot))) return nullptr;
    }
    ZCGaraTVItemInfo ContestInfo = SSQItemInfo(SSQLevelContest, Contest.ContestID);
    FSSQItem::SetButton(ContestInfo, SSQTreeButton, SSQTreeButton, TEXT("Q5UI_VD3.QUESTWND.QuestWndDownBtn"),
                        TEXT("Q5UI_VD3.QUESTWND.QuestWndUpBtn"));
    // Side 2's score goes first as value 1, matching both DrawLevel branches.
    FSSQItem::SetValue(ContestInfo, 1, Contest.Side2Score);
    FSSQItem::SetValue(ContestInfo, 2, Contest.Side1Score);
    FSSQItem::SetValue(ContestInfo, 3, Contest.ContestValue);
    // In the first period nothing is compared yet.
    FSSQItem::SetCompare(ContestInfo, Contest.Period != 1);
    ZCGaraTVItem* ContestItem = m_pTree->InsertItem(&ContestInfo, Event);
    if (!ContestItem) return nullptr;
    ZCGaraTVItemInfo Detail = SSQItemInfo(SSQLevelDetail, Contest.ContestID);
    FSSQItem::SetValue(Detail, 1, Contest.Side2Score);
    FSSQItem::SetValue(Detail, 2, Contest.Side1Score);
    // Member texts are copied into the detail's fixed SSQ_MEMBER_TEXTS slots for each side.
    for (INT i = 0; i < SSQ_MEMBER_TEXTS; i++) {
        FSSQItem::FirstList(Detail)[i] = Contest.Side2Texts[i];
        FSSQItem::SecondList(Detail)[i] = Contest.Side1Texts[i];
    }
    return m_pTree->InsertItem(&Detail, ContestItem);
    unguard;
}

ZCSSQSealStatusGaraTreeCtrl::~ZCSSQSealStatusGaraTreeCtrl() { ConditionalDestroy(); }

// Each call adds a new seal item, with no check for an existing seal of that ID. Returns the seal
// item even when inserting its description fails.
ZCGaraTVItem* ZCSSQSealStatusGaraTreeCtrl::AddSeal(const FSSQSealRecord& Seal) {
    guard(ZCSSQSealStatusGaraTreeCtrl::AddSeal);
    if (!m_pRoot && !CreateRoot()) return nullptr;
    ZCGaraTVItemInfo Info = SSQItemInfo(SSQLevelSeal, Seal.SealID);
    FSSQItem::SetButton(Info, SSQTreeButton, SSQTreeButton, TEXT("Q5UI_VD3.QUESTWND.QuestWndPlusBtn"),
                        TEXT("Q5UI_VD3.QUESTWND.QuestWndMinusBtn"));
    FSSQItem::SetValue(Info, 1, Seal.OwnerSide);
    FSSQItem::SetValue(Info, 2, Seal.OwnerNeeded);
    FSSQItem::SetValue(Info, 3, Seal.OtherNeeded);
    FSSQItem::SetValue(Info, 4, Seal.Side2Share);
    FSSQItem::SetValue(Info, 5, Seal.Side1Share);
    ZCGaraTVItem* Item = m_pTree->InsertItem(&Info, m_pRoot);
    if (!Item) return nullptr;
    // The description carries only its level and the seal ID; DrawLevel looks up its text and
    // pairs from that ID.
    const ZCGaraTVItemInfo Description = SSQItemInfo(SSQLevelDescription, Seal.SealID);
    m_pTree->InsertItem(&Description, Item);
    return Item;
    unguard;
}

// ---- The tabs ---------------------------------------------------------------------------------

ZCSSQMainEventWnd::~ZCSSQMainEventWnd() { ConditionalDestroy(); }

ZCSSQMainEventWnd::FLayout ZCSSQMainEventWnd::GetLayout() const {
    // Tree x, tree width, the refresh button's ID, its normal and pushed textures, and the page to
    // request.
    return {8, 240, SSQ_ID_EVENT_REFRESH, TEXT("Q5ui_vd3.button.Btn1_normal"), TEXT("Q5ui_vd3.button.Btn1_normalOn"),
            SSQ_PAGE_MAIN_EVENT};
}

// Builds the background, the holder at (TreeX, 11), TreeW x 304, and the refresh button at (91,
// 324), 76 x 23, all from GetLayout.
INT ZCSSQMainEventWnd::OnCreate() {
    guard(ZCSSQMainEventWnd::OnCreate);
    ZCWnd::OnCreate();
    const FLayout Layout = GetLayout();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_back2"), 0);
    ZCSSQMainEventGaraTreeCtrl* Ctrl = MakeTreeCtrl();
    Ctrl->SetPosition(Layout.TreeX, SSQTreeCtrlY, Layout.TreeW, SSQTreeCtrlH, 0, 0, 3);
    m_pTreeCtrl = AdoptChild(Ctrl, ZWS_SHOW);
    ZCButton* Button = new ZCButton(Layout.Normal, Layout.Pushed, 0);
    Button->SetControlID(Layout.ButtonID);
    Button->SetPosition(91, 324, 76, 23, 0, 0, 3);
    // The name is set only when adoption returned a button.
    if ((m_pRefreshBtn = AdoptChild(Button, ZWS_SHOW))) m_pRefreshBtn->SetButtonName(SSQTreeStrRefresh);
    return 1;
    unguard;
}

INT ZCSSQMainEventWnd::OnDestroy() {
    guard(ZCSSQMainEventWnd::OnDestroy);
    m_pTreeCtrl = nullptr;
    m_pRefreshBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSSQMainEventWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSSQMainEventWnd::WindowProc);
    // The base handles every message first; a notify from the refresh button then returns 1.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == GetLayout().ButtonID) {
        OnRefreshBtnClick();
        return 1;
    }
    return Result;
    unguard;
}

void ZCSSQMainEventWnd::OnRefreshBtnClick() { SSQTreeRequestPage(GetLayout().Page); }

void ZCSSQMainEventWnd::Clear() {
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
}

// Leaves the holder with an empty root, ready for AddEvent.
void ZCSSQMainEventWnd::ResetTree() {
    Clear();
    if (m_pTreeCtrl) m_pTreeCtrl->CreateRoot();
}

void ZCSSQMainEventWnd::AddEvent(const FSSQContestRecord& Contest) {
    if (m_pTreeCtrl) m_pTreeCtrl->AddEvent(Contest);
}

INT ZCSSQMainEventWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQMainEventWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The background's top-left W x H is drawn 1:1 over the whole tab.
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

ZCSSQSealStatusListWnd::~ZCSSQSealStatusListWnd() { ConditionalDestroy(); }

ZCSSQMainEventWnd::FLayout ZCSSQSealStatusListWnd::GetLayout() const {
    return {9, 238, SSQ_ID_SEAL_REFRESH, TEXT("Q5UI_VD3.BUTTON.Btn1_normal"), TEXT("Q5UI_VD3.BUTTON.Btn1_normalOn"),
            SSQ_PAGE_SEAL_STATUS};
}

// Does nothing when GetSealTreeCtrl returns null.
void ZCSSQSealStatusListWnd::AddSeal(const FSSQSealRecord& Seal) {
    if (ZCSSQSealStatusGaraTreeCtrl* Ctrl = GetSealTreeCtrl()) Ctrl->AddSeal(Seal);
}
