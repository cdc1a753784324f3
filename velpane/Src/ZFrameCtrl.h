// ZCFrameCtrl, engine class "CFrameCtrl": the title bar of a window (style 0x80), made by
// ZCWnd::OnCreate. ZCResizeFrame, engine class "CResizeFrame": the resize grip of a window
// (style 0x8000000).
//
// This issue builds what windows with those styles need: the classes, their construction,
// the title and size operations the window calls, and a plain bar painting. The buttons,
// dragging and grip pulling come with the standard controls.
//
// Slots added by ZCFrameCtrl after ZControl's: 109 SetCtrlSize, 110 OnCloseBtnClick,
// 111 OnMinimizeBtnClick, 112 OnExpandBtnClick.
#pragma once

#include "ZControl.h"

class ZCFrameCtrl : public ZControl {
    DECLARE_CLASS(ZCFrameCtrl, ZControl, 0, Velpane)
public:
    ZCFrameCtrl();
    ZCFrameCtrl(INT bShowFrame, INT Direction, INT BarType);
    ~ZCFrameCtrl() override;

    INT OnPaint(ZCGDevice* Device) override;                        // 89
    virtual void SetCtrlSize(INT Width, INT Height);                // 109
    virtual void OnCloseBtnClick();                                 // 110
    virtual void OnMinimizeBtnClick();                              // 111
    virtual void OnExpandBtnClick() {}                              // 112

    // A literal title (null keeps the text); the index becomes -1 in every case.
    void InsertTitle(const TCHAR* Text);
    // A system-string title; the literal title is emptied.
    void InsertTitle(INT Index);
    void CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight);
    // The owner window's HideWindowWithPacket, then the bar's own KillFocus.
    void CloseOwnerWnd();
    // The title bar drag correction the console runs each tick; acts only while dragging.
    void UpdateDrag() {}
    ZCWnd* GetOwnerWnd() const { return GetParentWnd(); }

    FString m_Title;
    INT m_TitleIndex = -1;
    UTexture* m_pBackLeft = nullptr;
    UTexture* m_pBackMid = nullptr;
    UTexture* m_pBackRight = nullptr;
    ZCWnd* m_pCloseBtn = nullptr;
    ZCWnd* m_pMinimizeBtn = nullptr;
    UTexture* m_pSmallBarH1 = nullptr;
    UTexture* m_pSmallBarH2 = nullptr;
    UTexture* m_pSmallBarH3 = nullptr;
    UTexture* m_pSmallBar1 = nullptr;
    UTexture* m_pSmallBar2 = nullptr;
    UTexture* m_pSmallBar3 = nullptr;
    INT m_LastMouseX = 0;
    INT m_LastMouseY = 0;
    INT m_TitleX = 0;
    INT m_TitleY = 0;
    INT m_Direction = 0;
    INT m_BarType = 0;
    ZCWnd* m_pExpandBtn = nullptr;
    INT m_CollapsedHeight = 0;
    INT m_ExpandedHeight = 0;
    INT m_bExpanded = 0;
    INT m_GrabOffsetX = 0;
    INT m_GrabOffsetY = 0;
    INT m_bShowFrame = 1;
    INT m_bDragging = 0;

protected:
    void LoadFrameTextures();
};

class ZCResizeFrame : public ZCFrameCtrl {
    DECLARE_CLASS(ZCResizeFrame, ZCFrameCtrl, 0, Velpane)
public:
    ZCResizeFrame();
    ZCResizeFrame(INT ResizeType, INT bDrawGrip);
    ~ZCResizeFrame() override;

    INT OnPaint(ZCGDevice* Device) override;  // 89

    INT m_ResizeOffsetX = 0;
    INT m_ResizeOffsetY = 0;
    UTexture* m_pGripTextureH = nullptr;
    UTexture* m_pGripTextureV = nullptr;
    INT m_ResizeType = 0;
    INT m_bPressed = 0;
    INT m_bCursorSet = 0;
    INT m_bDrawGrip = 0;
};
