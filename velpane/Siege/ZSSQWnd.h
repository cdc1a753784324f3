// The seven-signs board: the state of the two-sided competition in three tabs.
//
//   ZCSSQMainBoard               "CSSQMainBoard"               the board: title bar, tab row,
//                                                              the three tab pages; asks for
//                                                              the second and third page once
//                                                              per showing
//   ZCSSQStatusWnd               "CSSQStatusWnd"               status tab: the period, the
//                                                              player's side and seal, shares
//                                                              and scores; a second page of
//                                                              the previous period's winners
//   ZCSSQPreWinnerWnd            "CSSQPreWinnerWnd"            the winners' scrolled list
//   ZCSSQMainEventWnd            "CSSQMainEventWnd"            main-event tab: its tree
//   ZCSSQSealStatusListWnd       "CSSQSealStatusListWnd"       seal-status tab: its tree
//   ZCSSQMainEventGaraTreeCtrl   "CSSQMainEventGaraTreeCtrl"   the scrolling holders of the
//   ZCSSQSealStatusGaraTreeCtrl  "CSSQSealStatusGaraTreeCtrl"  two trees
//   ZCSSQMainEventGaraTree       "CSSQMainEventGaraTree"       events > contests > details,
//                                                              drawn level by level
//   ZCSSQSealStatusGaraTree      "CSSQSealStatusGaraTree"      seals (share bars) >
//                                                              descriptions
//
// Sides are 1 and 2, seals 1 to 3 (named by the console's seven-signs texts). Pages of
// RequestSSQStatus: 1 status, 2 main event, 3 seal status, 4 previous winners. The console's
// seven-signs events fill the board (ZConsoleSSQBoard); the status event shows it on its
// first tab.
//
// Tree items keep their values in the general tree's item record (ZCGaraTVItemInfo); the
// FSSQItem accessors name the fields this board uses (level, button, textures, id, five
// values, compare flag, two lists of nine texts).
//
// Sibling file: ZSSQTrees.cpp (the two tree tabs, their holders and trees).
//
// Slots: ZCSSQMainBoard replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 73 HideWindow, 89 OnPaint and adds 109 OnTabClick; ZCSSQStatusWnd replaces 3, 25, 37, 38, 72,
// 85 Clear, 89 and adds 109 OnPageBtnClick, 110 OnRefreshBtnClick; ZCSSQPreWinnerWnd replaces
// 3, 89; the tab windows replace 3, 25, 37, (38), 85, 89 and add 109 OnRefreshBtnClick; the
// holders replace 3, 37, 38, 85, 89, 109 OnDownBtnClick, 110 OnSliderBarMove and 111
// (ShowVisibleItems); the trees replace 3, 37 OnCreate, 89 and 112 DrawItem.
#pragma once

#include "ZConsoleSiegeViews.h"
#include "ZGaraTree.h"
#include "ZScrollWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCTabControl;
class UTexture;

// Control ids.
enum {
    SSQ_ID_FRAME = 0xFFFA0F9,
    SSQ_ID_TAB = 0xFFFA0FF,
    SSQ_ID_PAGE = (INT)0xFF0F0F11,
    SSQ_ID_REFRESH = (INT)0xFF0F0F12,
    SSQ_ID_EVENT_TREE = 0xA00,
    SSQ_ID_SEAL_TREE = (INT)0xFFF0A0F1,
    SSQ_ID_EVENT_REFRESH = (INT)0xFF00F0A1,
    SSQ_ID_SEAL_REFRESH = (INT)0xFF00F0A0,
};

// Pages of ZConsoleWnd::RequestSSQStatus.
enum {
    SSQ_PAGE_STATUS = 1,
    SSQ_PAGE_MAIN_EVENT = 2,
    SSQ_PAGE_SEAL_STATUS = 3,
    SSQ_PAGE_PRE_WINNERS = 4,
};

// The status page's sixteen values in the page's order (ZConsoleWnd::GetSSQStatusFields).
// Clear empties the first eight.
enum ESSQStatusField {
    SSQF_PeriodState,  // 3: the competition is over
    SSQF_Side,         // the player's side
    SSQF_Seal,         // the player's seal
    SSQF_Score,        // the player's score
    SSQF_Side1Row1,
    SSQF_Side2Row1,
    SSQF_Side1Row2,
    SSQF_Side2Row2,
    SSQF_Side1Share,   // percent
    SSQF_Side2Share,
    SSQF_Side1Row3,
    SSQF_Side2Row3,
    SSQF_Cycle,
    SSQF_Message1,     // system message ids; 0 and below draw nothing
    SSQF_Message2,
    SSQF_SecondScore,
    SSQF_Count
};
static_assert(SSQF_Count == 16, "the console hands sixteen values");

// The general tree's item record as this board uses it.
namespace FSSQItem {
enum { VALUES = 5 };
void SetLevel(ZCGaraTVItemInfo& Info, INT Level);
INT GetLevel(const ZCGaraTVItemInfo& Info);
// The button: its size and the closed and open textures.
void SetButton(ZCGaraTVItemInfo& Info, INT W, INT H, const TCHAR* Closed, const TCHAR* Open);
UTexture* GetButtonTexture(const ZCGaraTVItemInfo& Info, UBOOL bOpen);
// Value 1 to 5.
void SetValue(ZCGaraTVItemInfo& Info, INT Number, INT Value);
INT GetValue(const ZCGaraTVItemInfo& Info, INT Number);
void SetCompare(ZCGaraTVItemInfo& Info, UBOOL bCompare);
UBOOL GetCompare(const ZCGaraTVItemInfo& Info);
// The first and second label lists (nine texts each).
FString* FirstList(ZCGaraTVItemInfo& Info);
FString* SecondList(ZCGaraTVItemInfo& Info);
const FString* FirstList(const ZCGaraTVItemInfo& Info);
const FString* SecondList(const ZCGaraTVItemInfo& Info);
}  // namespace FSSQItem

// ---- Status tab -------------------------------------------------------------------------------

class ZCSSQPreWinnerWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCSSQPreWinnerWnd, ZCScrollWnd, 0, Velpane)
public:
    ZCSSQPreWinnerWnd();
    ~ZCSSQPreWinnerWnd() override;

    // Each entry in its own height (seal and winner, then the entry's message wrapped), the
    // stripes under them; the content height becomes the scroll range.
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void AddEntry(INT SealID, INT Side, INT MessageID);
    void ClearEntries();
    INT GetEntryCount() const { return m_SealIDs.Num(); }
    // The top of entry I in the last paint (content coordinates); -1 for none.
    INT GetEntryTop(INT I) const { return m_EntryTops.IsValidIndex(I) ? m_EntryTops(I) : -1; }
    INT GetContentHeight() const { return m_nContentHeight; }

    TArray<INT> m_SealIDs;
    TArray<INT> m_Sides;
    TArray<INT> m_MessageIDs;
    UTexture* m_pRowTexture = nullptr;
    TArray<INT> m_EntryTops;
    INT m_nContentHeight = 0;
};

class ZCSSQStatusWnd : public ZCWnd {
    DECLARE_CLASS(ZCSSQStatusWnd, ZCWnd, 0, Velpane)
public:
    ZCSSQStatusWnd();
    ~ZCSSQStatusWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The page the flag names: its button caption and, on page 1, the winners' list.
    void ShowWindow() override;                                       // 72
    // The first eight values, back to the status page.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The other page, asked for again.
    virtual void OnPageBtnClick();                                    // 109
    // This page, asked for again.
    virtual void OnRefreshBtnClick();                                 // 110

    void SetStatus(const INT (&Fields)[SSQF_Count]);
    void ClearPreWinners();
    // A value not read, the winning side, a count and that many (seal, side, message)
    // triples; a list shorter than its count ends where the stack ends.
    void SetPreWinners(Q5ParamStack* Stack);

    INT GetField(INT Field) const { return Field >= 0 && Field < SSQF_Count ? m_Fields[Field] : 0; }
    INT GetPage() const { return m_Page; }
    INT GetPreWinnerSide() const { return m_PreWinnerSide; }
    ZCSSQPreWinnerWnd* GetPreWinnerWnd() const { return m_pPreWinnerWnd; }
    ZCButton* GetPageButton() const { return m_pPageBtn; }
    ZCButton* GetRefreshButton() const { return m_pRefreshBtn; }

    INT m_Fields[SSQF_Count] = {};
    INT m_PreWinnerSide = 0;
    INT m_PreWinnerCount = 0;
    INT m_Page = 0;  // 0 status, 1 previous winners
    ZCSSQPreWinnerWnd* m_pPreWinnerWnd = nullptr;
    ZCButton* m_pPageBtn = nullptr;
    ZCButton* m_pRefreshBtn = nullptr;
    UTexture* m_pStatusBack = nullptr;
    UTexture* m_pWinnerBack = nullptr;
    UTexture* m_pBarFill2 = nullptr;
    UTexture* m_pBarFill1 = nullptr;
    UTexture* m_pBarBack2 = nullptr;
    UTexture* m_pBarBack1 = nullptr;
    UTexture* m_pNumberBox[3] = {};

private:
    void DrawStatusPage(ZCGDevice* Device);
    void DrawPreWinnerPage(ZCGDevice* Device);
    void ShowPage();
};

// ---- Trees ------------------------------------------------------------------------------------

// What the two trees share: the panel, stripe and selection textures and the item layout.
class ZCSSQMainEventGaraTree : public ZCGaraTree {
    DECLARE_CLASS(ZCSSQMainEventGaraTree, ZCGaraTree, 0, Velpane)
public:
    ZCSSQMainEventGaraTree() = default;
    ~ZCSSQMainEventGaraTree() override;

    INT OnCreate() override;                                                          // 37
    INT OnPaint(ZCGDevice* Device) override;                                          // 89
    INT DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) override;        // 112

    UTexture* m_pPanel[3] = {};
    UTexture* m_pStripe = nullptr;
    UTexture* m_pSelect = nullptr;
    UTexture* m_pSelectEnd = nullptr;

protected:
    // The draw of one item's own level; returns the height it used.
    virtual INT DrawLevel(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y);
    // Where an item's children start.
    virtual INT ChildX(const ZCGaraTVItem* Item, INT X) const;
    void LoadCommonTextures();
    void DrawButton(ZCGDevice* Device, const ZCGaraTVItem* Item, INT X, INT Y);
    void DrawSelection(ZCGDevice* Device, INT X, INT Y);
    void DrawPanel(ZCGDevice* Device, INT X, INT Y, INT W, INT SourceW, INT P);
};

class ZCSSQSealStatusGaraTree : public ZCSSQMainEventGaraTree {
    DECLARE_CLASS(ZCSSQSealStatusGaraTree, ZCSSQMainEventGaraTree, 0, Velpane)
public:
    ZCSSQSealStatusGaraTree() = default;
    ~ZCSSQSealStatusGaraTree() override;

    INT OnCreate() override;  // 37

    UTexture* m_pFirstFill[3] = {};   // by side (1, 2); the share up to the needed share
    UTexture* m_pSecondFill[3] = {};  // beyond it
    UTexture* m_pBarBack[3] = {};
    UTexture* m_pBarLine = nullptr;

protected:
    INT DrawLevel(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) override;
    INT ChildX(const ZCGaraTVItem* Item, INT X) const override;

private:
    void DrawShareBar(ZCGDevice* Device, const ZCGaraTVItemInfo& Info, INT Side, INT X, INT LineY);
};

// The scrolling holder of one tree, which it makes in OnCreate; the root is its own record.
class ZCSSQMainEventGaraTreeCtrl : public ZCGaraTreeCtrl {
    DECLARE_CLASS(ZCSSQMainEventGaraTreeCtrl, ZCGaraTreeCtrl, 0, Velpane)
public:
    enum { SCROLL_STEP = 16, SLIDER_STEP = 15 };
    ZCSSQMainEventGaraTreeCtrl();
    ~ZCSSQMainEventGaraTreeCtrl() override;

    INT OnCreate() override;                   // 37
    INT OnDestroy() override;                  // 38
    // Every item goes; the tree back at the top; no root.
    void Clear() override;                     // 85
    INT OnPaint(ZCGDevice* Device) override;   // 89
    // One step down, not below the minimum; the tree moves by as much.
    INT OnDownBtnClick() override;             // 109
    // Offset = -(position rounded up to whole slider steps).
    INT OnSliderBarMove(INT Position) override;  // 110
    // An item shows while its last drawn place lies in the view and its branch is open.
    void UpdateItemVisibility(ZCGaraTVItem* Item) override;  // 111

    // A level-0 item without parent, kept as the root.
    ZCGaraTVItem* CreateRoot();
    // Under the event's item (made on the first contest of its id): the contest and its
    // detail. Returns the detail item.
    ZCGaraTVItem* AddEvent(const FSSQContestRecord& Contest);
    ZCGaraTVItem* GetRoot() const { return m_pRoot; }

    ZCGaraTVItem* m_pRoot = nullptr;

protected:
    virtual ZCGaraTree* MakeTree() { return new ZCSSQMainEventGaraTree(); }
    virtual INT GetTreeID() const { return SSQ_ID_EVENT_TREE; }
    // The tree moved by the change of the offset since Before.
    void FollowScroll(INT Before);
};

class ZCSSQSealStatusGaraTreeCtrl : public ZCSSQMainEventGaraTreeCtrl {
    DECLARE_CLASS(ZCSSQSealStatusGaraTreeCtrl, ZCSSQMainEventGaraTreeCtrl, 0, Velpane)
public:
    ZCSSQSealStatusGaraTreeCtrl() = default;
    ~ZCSSQSealStatusGaraTreeCtrl() override;

    // A seal item under the root and its description item under it.
    ZCGaraTVItem* AddSeal(const FSSQSealRecord& Seal);

protected:
    ZCGaraTree* MakeTree() override { return new ZCSSQSealStatusGaraTree(); }
    INT GetTreeID() const override { return SSQ_ID_SEAL_TREE; }
};

// ---- Tree tabs --------------------------------------------------------------------------------

class ZCSSQMainEventWnd : public ZCWnd {
    DECLARE_CLASS(ZCSSQMainEventWnd, ZCWnd, 0, Velpane)
public:
    ZCSSQMainEventWnd() = default;
    ~ZCSSQMainEventWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The page asked for again.
    virtual void OnRefreshBtnClick();                                 // 109

    // Clear and a new root.
    void ResetTree();
    void AddEvent(const FSSQContestRecord& Contest);
    ZCSSQMainEventGaraTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }

    UTexture* m_pBackTexture = nullptr;
    ZCSSQMainEventGaraTreeCtrl* m_pTreeCtrl = nullptr;
    ZCButton* m_pRefreshBtn = nullptr;

protected:
    virtual ZCSSQMainEventGaraTreeCtrl* MakeTreeCtrl() { return new ZCSSQMainEventGaraTreeCtrl(); }
    // The tree's place, the button's id and textures, the page it asks for.
    struct FLayout {
        INT TreeX, TreeW;
        INT ButtonID;
        const TCHAR* Normal;
        const TCHAR* Pushed;
        INT Page;
    };
    virtual FLayout GetLayout() const;
};

class ZCSSQSealStatusListWnd : public ZCSSQMainEventWnd {
    DECLARE_CLASS(ZCSSQSealStatusListWnd, ZCSSQMainEventWnd, 0, Velpane)
public:
    ZCSSQSealStatusListWnd() = default;
    ~ZCSSQSealStatusListWnd() override;

    void AddSeal(const FSSQSealRecord& Seal);
    ZCSSQSealStatusGaraTreeCtrl* GetSealTreeCtrl() const { return Cast<ZCSSQSealStatusGaraTreeCtrl>(m_pTreeCtrl); }

protected:
    ZCSSQMainEventGaraTreeCtrl* MakeTreeCtrl() override { return new ZCSSQSealStatusGaraTreeCtrl(); }
    FLayout GetLayout() const override;
};

// ---- The board --------------------------------------------------------------------------------

class ZCSSQMainBoard : public ZCWnd, public ZConsoleSSQBoard {
    DECLARE_CLASS(ZCSSQMainBoard, ZCWnd, 0, Velpane)
public:
    ZCSSQMainBoard() = default;
    ~ZCSSQMainBoard() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The status tab in front; sound 5.
    void ShowWindow() override;                                       // 72
    // Every tab empties; the second and third page will be asked for again.
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // 1 and 2: that tab's page, asked for once per showing.
    virtual void OnTabClick(INT Index);                               // 109

    // ---- ZConsoleSSQBoard ----
    void SetSSQStatus(const INT (&Fields)[16]) override;
    void SetPreWinners(Q5ParamStack* Stack) override;
    void ResetMainEvents() override;
    void AddMainEvent(const FSSQContestRecord& Contest) override;
    void ResetSeals() override;
    void AddSeal(const FSSQSealRecord& Seal) override;

    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }
    ZCSSQStatusWnd* GetStatusWnd() const { return m_pStatusWnd; }
    ZCSSQMainEventWnd* GetMainEventWnd() const { return m_pMainEventWnd; }
    ZCSSQSealStatusListWnd* GetSealWnd() const { return m_pSealWnd; }
    UBOOL IsMainEventAsked() const { return m_bMainEventAsked; }
    UBOOL IsSealStatusAsked() const { return m_bSealStatusAsked; }

    UTexture* m_pBackTexture = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCSSQStatusWnd* m_pStatusWnd = nullptr;
    ZCSSQMainEventWnd* m_pMainEventWnd = nullptr;
    ZCSSQSealStatusListWnd* m_pSealWnd = nullptr;
    UBOOL m_bMainEventAsked = 0;
    UBOOL m_bSealStatusAsked = 0;
};
