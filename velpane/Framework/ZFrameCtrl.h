// ZCFrameCtrl, engine class "CFrameCtrl": the title bar of a window (style 0x80), made by
// ZCWnd::OnCreate. ZCResizeFrame, engine class "CResizeFrame": the resize grip of a window
// (style 0x8000000).
//
// The title bar draws the bar and the title, carries the minimise (0xF0F0), close (0xF0F1)
// and expand (0xF0F2) buttons, and moves its owner when dragged: each mouse move sends the
// window-move message (3) to the first owner in the anchor chain that is not anchored, and
// the console's tick puts the grab point back under the cursor (UpdateDrag). The grip draws
// no bar and tells its owner how far it has been pulled (0x501, grip id, signed distance).
//
// Slots added by ZCFrameCtrl after ZControl's: 109 SetCtrlSize, 110 OnCloseBtnClick,
// 111 OnMinimizeBtnClick, 112 OnExpandBtnClick.
#pragma once

#include "ZControl.h"

class ZCButton;

// Child ids of the title bar's buttons, and what the bar tells its owner after the expand
// button toggled.
enum {
    ZFRAME_MINIMIZE_ID = 0xF0F0,
    ZFRAME_CLOSE_ID = 0xF0F1,
    ZFRAME_EXPAND_ID = 0xF0F2,
    ZFRAME_EXPANDED = 0xFFFF,
    ZFRAME_COLLAPSED = 0xFFFE,
};

class ZCFrameCtrl : public ZControl {
    DECLARE_CLASS(ZCFrameCtrl, ZControl, 0, Velpane)
public:
    ZCFrameCtrl();
    ZCFrameCtrl(INT bShowFrame, INT Direction, INT BarType);
    ~ZCFrameCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    virtual void SetCtrlSize(INT Width, INT Height);                  // 109
    virtual void OnCloseBtnClick();                                   // 110
    virtual INT OnMinimizeBtnClick();                                 // 111
    virtual void OnExpandBtnClick();                                  // 112

    // A literal title (null keeps the text); the index becomes -1 in every case.
    void InsertTitle(const TCHAR* Text);
    // A system-string title; the literal title is emptied.
    void InsertTitle(INT Index);
    void CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight);
    // The owner window's HideWindowWithPacket, then the bar's own KillFocus.
    void CloseOwnerWnd();
    INT IsExpanded() const { return m_bExpanded; }
    // The title bar drag correction the console runs each tick; acts only while dragging.
    void UpdateDrag();
    ZCWnd* GetOwnerWnd() const { return GetParentWnd(); }
    // The title shown: m_Title, else the system string m_TitleIndex.
    const TCHAR* GetTitleText() const;

    // Fields. Those the paint of the usual bar reads come first, together, in two cache
    // lines (ZCWnd's fields say why); the rest follow in the order the bar record keeps them.
    FString m_Title;
    INT m_TitleIndex = -1;
    INT m_bShowFrame = 1;
    UTexture* m_pBackLeft = nullptr;
    UTexture* m_pBackMid = nullptr;
    UTexture* m_pBackRight = nullptr;
    INT m_TitleX = 0;
    INT m_TitleY = 0;
    INT m_Direction = 0;
    INT m_BarType = 0;
    ZCButton* m_pCloseBtn = nullptr;
    ZCButton* m_pMinimizeBtn = nullptr;
    UTexture* m_pSmallBarH1 = nullptr;
    UTexture* m_pSmallBarH2 = nullptr;
    UTexture* m_pSmallBarH3 = nullptr;
    UTexture* m_pSmallBar1 = nullptr;
    UTexture* m_pSmallBar2 = nullptr;
    UTexture* m_pSmallBar3 = nullptr;
    INT m_LastMouseX = 0;
    INT m_LastMouseY = 0;
    ZCButton* m_pExpandBtn = nullptr;
    INT m_CollapsedHeight = 0;
    INT m_ExpandedHeight = 0;
    INT m_bExpanded = 0;
    INT m_GrabOffsetX = 0;
    INT m_GrabOffsetY = 0;
    INT m_bDragging = 0;

protected:
    void LoadFrameTextures();
    // A shown child button with both images, id, size; null when refused.
    ZCButton* AddBarButton(const TCHAR* Normal, const TCHAR* Pushed, INT ID);
};

class ZCResizeFrame : public ZCFrameCtrl {
    DECLARE_CLASS(ZCResizeFrame, ZCFrameCtrl, 0, Velpane)
public:
    ZCResizeFrame();
    ZCResizeFrame(INT ResizeType, INT bDrawGrip);
    ~ZCResizeFrame() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void KillFocus() override;                                        // 30
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96

    INT m_ResizeOffsetX = 0;
    INT m_ResizeOffsetY = 0;
    UTexture* m_pGripTextureH = nullptr;
    UTexture* m_pGripTextureV = nullptr;
    INT m_ResizeType = 0;
    INT m_bPressed = 0;
    INT m_bCursorSet = 0;
    INT m_bDrawGrip = 0;
};
