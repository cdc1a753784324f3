// ZCFrameWnd, engine class "CFrameWnd": the top-level kind of window that the XML UI builds
// from a Window definition and a UI script drives. It owns an optional background texture,
// an optional script object (a UIScript subclass of the script package "Interface", chosen
// by the client language), a frame-window style word, show/hide animation settings and the
// drawer machinery (ZDrawerWnd.h). Its life cycle reaches the script as the events OnLoad,
// OnShow, OnHide, OnTick, OnMinimize and OnDefaultPosition; its descendants find the script
// through GetUIScript.
//
// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 39 OnLoad, 40 OnTick,
// 46 GetUIScript, 47 SetDefaultPosition, 57 GetParentWndName, 60 IsShowWindow,
// 72 ShowWindow, 73 HideWindow, 74 IsShowWhenParentShows, 79 MinimizeWindow, 89 OnPaint.
// Slots added after ZCWnd's:
//   108 AddFrameWndStyle  109 RemoveFrameWndStyle  110 SetFrameWndStyle
//   111 ClearFrameWndStyle  112 GetFrameWndStyle  113 SetDrawerWnd(name)
//   114 SetDrawerWnd(window)  115 UnsetDrawerWnd  116 OnXMLLoad
#pragma once

#include "ZWnd.h"

class UTexture;
class UUIScript;
class ZCDrawerWindowInfo;

// Frame-window style bits.
enum EFrameWndStyle : DWORD {
    FWS_DRAWER = 0x1,  // the window is a drawer of another frame window
};

// Show/hide animation kinds.
enum EShowHideAnimType {
    SHA_None = 0,           // plain show and hide
    SHA_Drawer = 1,         // the drawer slides out and back in
    SHA_DrawerInstant = 2,  // the drawer appears at once
};

class ZCFrameWnd : public ZCWnd {
    DECLARE_CLASS(ZCFrameWnd, ZCWnd, 0, Velpane)
public:
    // The engine's default construction: no background, no script.
    ZCFrameWnd();
    // BackTexture: dotted texture name ("" none). ScriptClass: the script class's name
    // without package and language suffix ("" none).
    ZCFrameWnd(const FString& BackTexture, const FString& ScriptClass);
    ~ZCFrameWnd() override;

    // ---- Overridden slots ----
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnLoad() override;                                            // 39
    INT OnTick() override;                                            // 40
    UUIScript* GetUIScript() override;                                // 46
    void SetDefaultPosition() override;                               // 47
    FString GetParentWndName() override;                              // 57
    INT IsShowWindow() override;                                      // 60
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    INT IsShowWhenParentShows() override;                             // 74
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- Own slots ----
    virtual DWORD AddFrameWndStyle(DWORD Bits);                       // 108
    virtual void RemoveFrameWndStyle(DWORD Bits);                     // 109
    virtual void SetFrameWndStyle(DWORD Bits);                        // 110
    virtual void ClearFrameWndStyle();                                // 111
    virtual DWORD GetFrameWndStyle();                                 // 112
    // Makes the window a drawer of the frame window of that name (resolved on demand):
    // Direction 1 left, 2 right, 3 up, 4 down; Offset along the owner's edge; with
    // bDirectionFixed it never flips to the opposite edge.
    virtual void SetDrawerWnd(const FString& OwnerName, INT Direction, INT Offset, INT bDirectionFixed);  // 113
    // The same with the owner given (re-parented at once).
    virtual void SetDrawerWnd(ZCWnd* Owner, INT Direction, INT Offset, INT bDirectionFixed);              // 114
    virtual void UnsetDrawerWnd();                                                                          // 115
    // Once the window set is loaded (0x50E): the script's OnLoad (and OnShow when shown),
    // then 0x50E to every child.
    virtual INT OnXMLLoad();                                          // 116

    // ---- Show/hide animation ----
    void SetUseShowHideAnim(INT bUse) { m_bUseShowHideAnim = bUse; }
    INT GetUseShowHideAnim() const { return m_bUseShowHideAnim; }
    void SetShowHideAnimType(INT Type) { m_nShowHideAnimType = Type; }
    // The type while the use flag is set, else 0.
    INT GetShowHideAnimType() const { return m_bUseShowHideAnim ? m_nShowHideAnimType : SHA_None; }

    // ---- Drawers (ZDrawerWnd.cpp) ----
    // Owner side: remembers a drawer hanging from this window (no duplicates).
    void AddDrawerChildWnd(ZCFrameWnd* Drawer);
    void RemoveDrawerChildWnd(ZCFrameWnd* Drawer) { m_DrawerChildWnds.RemoveItem(Drawer); }
    const TArray<ZCFrameWnd*>& GetDrawerChildWnds() const { return m_DrawerChildWnds; }
    // 0 when the candidate owner is this window, one of its ancestors or descendants.
    INT IsValidForParent(ZCWnd* Candidate);
    // 1 when the candidate is this window or one of its descendants (a drawer under it
    // would close a cycle in the window tree).
    INT WouldCloseCycle(ZCWnd* Candidate);
    INT IsDrawer() const { return (m_dwFrameWndStyle & FWS_DRAWER) ? 1 : 0; }
    ZCDrawerWindowInfo* GetDrawerInfo() const { return m_pDrawerInfo; }
    void ShowWindow_Drawer();
    void ShowWindow_DrawerInstant();
    INT HideWindow_Drawer();
    void SetDrawerClipRect();
    void DrawerShowTransitionFinished();
    void DrawerHideTransitionFinished();
    // One step of the slide for a frame time in seconds (500 pixels a second, the fraction
    // of a pixel carried to the next step); OnTick runs it with the console's frame time.
    void TickDrawer(FLOAT DeltaTime);
    INT IsDrawerShowing() const { return m_bDrawerShowing; }
    INT IsDrawerHiding() const { return m_bDrawerHiding; }
    INT IsDrawerClipActive() const { return m_bDrawerClip; }
    const ZCRect& GetDrawerClipRect() const { return m_DrawerClipRect; }
    FLOAT GetSlideRemainder() const { return m_fSlideRemainder; }

    // ---- Script and background ----
    UUIScript* GetOwnScript() const { return m_pScript; }
    INT IsScriptLoaded() const { return m_bScriptLoaded; }
    UTexture* GetBackTexture() const { return m_pBackTexture; }
    // The class path tried first for a script class name in a language (GLanguageType
    // values): "Interface.<Name>_k", "_e", "_j", "_tw", "_cn", "_th"; "" for any other.
    static FString GetLanguageScriptClassPath(const FString& ClassName, INT LanguageType);

private:
    void CreateScript(const FString& ScriptClass);
    // Anchors the drawer to its owner: Point on both sides, moved by (X, Y).
    void AnchorToOwner(INT Point, INT X, INT Y);
    ZCWnd* DrawerOwner() const;

public:
    // Fields, in the order the window record keeps them.
    INT m_bDrawerClip = 0;
    ZCRect m_DrawerClipRect;
    UTexture* m_pBackTexture = nullptr;
    UUIScript* m_pScript = nullptr;
    DWORD m_dwFrameWndStyle = 0;
    INT m_bUseShowHideAnim = 1;
    INT m_nShowHideAnimType = SHA_None;
    INT m_bDrawerShowing = 0;
    INT m_bDrawerHiding = 0;
    FLOAT m_fSlideRemainder = 0.f;
    ZCDrawerWindowInfo* m_pDrawerInfo = nullptr;
    TArray<ZCFrameWnd*> m_DrawerChildWnds;
    INT m_bScriptLoaded = 0;
};
