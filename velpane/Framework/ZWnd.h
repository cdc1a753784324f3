// The window classes every window of the interface is built on.
//
//   ZCObject     "CObject"     engine-object base: flag RF_Native while alive, texture lookup,
//                              actor spawning, console timers, delta time, cursor calls
//   ZCCmdTarget  "CCmdTarget"  the message target: WindowProc turns an id into a handler call
//   ZCWnd        "CWnd"        the window: a rectangle in screen pixels, a style word, a place
//                              in the window tree (parent handle and a child list that is also
//                              the z-order), focus, capture, alpha, anchors, default position,
//                              tab order, title bar, resize grip, icon form and tooltip
//   ZCPositionInfo "CPositionInfo" the default-position record of a window
//
// Virtual slot table (slots 0-24 are UObject's; 3 = deleting destructor, 10 = Destroy):
//   ZCCmdTarget 25 WindowProc  26 IsEnableWindow  27 HitTest  28 HasFocus  29 SetFocus
//               30 KillFocus  31 SetWindowStyle(replacing)  32 GetWindowStyle  33 IsIMEControl
//               34 IsIMEManager  35 IsEnglishIMEOnly  36 OnTimer  37 OnCreate  38 OnDestroy
//               39 OnLoad  40 OnTick
//   ZCWnd       41 SetFrameSize(float)  42 SetTooltipStyle  43 SetTooltipText  44 MoveChildWindow
//               45 SetPosition  46 GetUIScript  47 SetDefaultPosition  48 SetDefaultPositionInfo
//               49 SetAnchor(point)  50 SetAnchor(window)  51 SetAnchor(name)  52 SetAnchorOffset
//               53 GetAnchorOffset  54 ClearAnchor  55 SetAlpha  56 GetAlpha  57 GetParentWndName
//               58 FindChildWnd  59 IsChildHead  60 IsShowWindow  61 IsInclude  62 IsInRect
//               63 IsTopWindowAt  64 SetTabOrder  65 SetTabPreOrderWnd  66 SetTabPostOrderWnd
//               67 SetEnable  68 SetWindowStyle(adding)  69 RemoveWindowStyle  70 SetWindowSize
//               71 SetWindowSizeRel  72 ShowWindow  73 HideWindow  74 IsShowWhenParentShows
//               75 MoveWindowAbs  76 MoveWindow  77 MoveWindowEX  78 RestoreWindow
//               79 MinimizeWindow  80 CenterWindowHorizontally  81 SetWindowTitle(index)
//               82 SetWindowTitle(text)  83 SetCapture  84 ReleaseCapture  85 Clear
//               86 HideWindowWithPacket  87 SetModal  88 ReleaseModal  89 OnPaint  90 OnPostPaint
//               91 OnChar  92 OnKeyDown  93 OnKeyUp  94 OnMouseMove  95 OnLButtonDown
//               96 OnLButtonUp  97 OnRButtonDown  98 OnRButtonUp  99 OnMove  100 OnLButtonDblClick
//               101 OnRButtonDblClick  102 OnMouseWheel  103 OnResizeWnd  104 OnLanguageChanged
//               105 OnDragItem  106 OnDragItemEnd  107 OnDropItem
//   ZControl    108 GetValueText (ZControl.h); control classes start at 109.
//
// A window's position is relative to its future parent from construction until SetHandle,
// and absolute (screen pixels) afterwards.
#pragma once

#include "Velpane.h"
#include "ZWndRef.h"
#include "ZWndTypes.h"

class UTexture;
class UUIScript;
class AActor;
class ZCFrameCtrl;
class ZCResizeFrame;
class ZCIcon;
class ZCTooltip;
class ZCPositionInfo;
struct HIMC__;
typedef HIMC__* HIMC;

// ---- Window styles (m_dwStyle) ------------------------------------------------------------
enum EVelpaneStyle : DWORD {
    ZWS_SHOW = 0x2,                 // shown
    ZWS_NOHITSELF = 0x4,            // the window itself is no hit target (its children are)
    ZWS_NOHIT = 0x8,                // skipped by hit tests
    ZWS_CLICKALL = 0x10,            // a click anywhere in the rectangle lands on the window
    ZWS_POSTPAINT = 0x20,           // receives post-paint (tooltip shown on hover)
    ZWS_KEEPCHILDNODE = 0x40,       // UnRegisterChildWindow leaves the child's node in place
    ZWS_FRAME = 0x80,               // has a title bar
    ZWS_MODAL = 0x100,              // modal
    ZWS_CLIPHIT = 0x200,            // hit area clipped to the parent
    ZWS_STUCKABLE = 0x1000,         // sticks to other windows and they to it
    ZWS_MINIMIZABLE = 0x2000,       // has an icon form
    ZWS_NOCLOSEBUTTON = 0x4000,     // the title bar has no close button
    ZWS_CLICKRECT = 0x8000,         // click rule (see the root's click delivery)
    ZWS_CLICKCHILD = 0x10000,       // click rule
    ZWS_CLIPTOPARENT = 0x100000,    // clipped to its parent when positioned
    ZWS_KEEPFOCUS = 0x200000,       // keeps the focus itself when it has no edit child
    ZWS_DRAGABLE = 0x400000,        // dragged with the left button
    ZWS_ALWAYSFRONT = 0x800000,     // always in front among its siblings
    ZWS_ALWAYSBACK = 0x1000000,     // always behind its siblings
    ZWS_NOTRANSPARENCY = 0x2000000, // excluded from the half-transparency of inactive windows
    ZWS_NONEXTFOCUS = 0x4000000,    // never gets the focus handed on after a window hides
    ZWS_RESIZEFRAME = 0x8000000,    // has a resize grip
    ZWS_STAYHIDDEN = 0x10000000,    // stays hidden when its parent is shown
};

// Working flags (m_dwZWndFlags).
enum EZWndFlags : DWORD {
    ZWF_REARRANGED = 0x2,  // already moved by the current rearrangement pass
};

// Stick directions, named by this window's stuck edge.
enum EStickDirection {
    SD_TOP = 0,
    SD_LEFT = 1,
    SD_RIGHT = 2,
    SD_BOTTOM = 3,
    SD_MAX = 4,
};

// Control ids the framework gives the parts it makes.
enum {
    ZCTRLID_ICON = 15,
    ZCTRLID_RESIZEFRAME = 31,
    ZCTRLID_FIRSTFRAME = 0x10100,
};

// ---- ZCObject ---------------------------------------------------------------------------

class ZCObject : public UObject {
    DECLARE_CLASS(ZCObject, UObject, 0, Velpane)
public:
    ZCObject();
    ~ZCObject() override;
    void Destroy() override;  // 10: clears RF_Native, then the engine's Destroy

    // The texture of that dotted name, found or loaded; with Fallback a miss gives
    // "Default.BlackTexture" (null when that is missing too). A returned texture gets RF_Native.
    static UTexture* LoadTexture(const TCHAR* Name, UBOOL Fallback);
    // A new actor of the named actor class ("Engine.PlayerController"), loaded by name and
    // spawned at the origin with no turn in the level of the console viewport's actor; it
    // gets RF_Native. Null when the class is missing or no actor class, or there is no level.
    static AActor* SpawnActor(const TCHAR* ClassName);
    // The console window's timer service: the object gets WM_TIMER (and its script OnTimer)
    // each time the interval has elapsed.
    INT ZSetTimer(INT ID, INT Milliseconds);
    INT ZKillTimer(INT ID);
    // The frame time step in seconds (0 without the console window).
    static FLOAT GetDeltaTime();
    static void SetQ5Cursor(INT CursorIndex, UTexture* Texture1, UTexture* Texture2);
    static void LockCursor();
    static void UnlockCursor();
    // The input method of the game window (GGameWindowHandle): ImmGetProperty of the current
    // layout, ImmGetContext / ImmReleaseContext, ImmIsUIMessageW. Every context obtained must
    // be released before the caller returns.
    static DWORD GetIMEProperty(DWORD Index);
    static HIMC GetIMEContext();
    static void ReleaseIMEContext(HIMC Context);
    static INT IsIMEUIMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
};

// ---- ZCCmdTarget ------------------------------------------------------------------------

class ZCCmdTarget : public ZCObject {
    DECLARE_CLASS(ZCCmdTarget, ZCObject, 0, Velpane)
public:
    ZCCmdTarget() = default;
    ~ZCCmdTarget() override;

    virtual INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam);  // 25
    virtual INT IsEnableWindow() { return 0; }                        // 26
    virtual INT HitTest(INT X, INT Y) { return 0; }                   // 27
    virtual INT HasFocus() { return 0; }                              // 28
    virtual void SetFocus() {}                                        // 29
    virtual void KillFocus() {}                                       // 30
    virtual void SetWindowStyle(DWORD Style) {}                       // 31 replacing
    virtual DWORD GetWindowStyle() { return 0; }                      // 32
    virtual INT IsIMEControl() { return 0; }                          // 33
    virtual INT IsIMEManager() { return 0; }                          // 34
    virtual INT IsEnglishIMEOnly() { return 0; }                      // 35
    virtual INT OnTimer(INT ID) { return 0; }                         // 36
    virtual INT OnCreate() { return 0; }                              // 37
    virtual INT OnDestroy() { return 0; }                             // 38
    virtual INT OnLoad() { return 0; }                                // 39
    virtual INT OnTick() { return 0; }                                // 40
};

// ---- ZCRelativeSize ---------------------------------------------------------------------
// A size relative to the parent: ratio of the parent's size plus an offset.
struct ZCRelativeSize {
    FLOAT WidthRatio = 0.f;
    FLOAT HeightRatio = 0.f;
    INT WidthOffset = 0;
    INT HeightOffset = 0;

    ~ZCRelativeSize() { WidthRatio = HeightRatio = 0.f; WidthOffset = HeightOffset = 0; }
    void Init(FLOAT WR, FLOAT HR, INT WO, INT HO) { WidthRatio = WR; HeightRatio = HR; WidthOffset = WO; HeightOffset = HO; }
    INT GetWidth(ZCWnd* Parent) const;
    // A parent with a top title bar lends 20 pixels less height.
    INT GetHeight(ZCWnd* Parent) const;
};

// Counts every change that can move what the hit search finds at a point: a window's
// rectangle or style (showing among it), the windows registered, the order of a window's
// children, a minimized window's icon, a drawer's hiding and a tree's scrolling. The root
// keeps the answer of a search for as long as the count stands (VirtualMain.cpp), so whatever
// changes one of these calls NoteWndLayoutChange.
extern DWORD GWndLayoutChanges;
// Counts, of those, the changes that can move a window's rectangle or move a window into or
// out of a tree (everything but a new order of children): the hit search keeps each tree's
// bounds for as long as this count stands.
extern DWORD GWndGeometryChanges;
inline void NoteWndLayoutChange() {
    GWndLayoutChanges++;
    GWndGeometryChanges++;
}
// A window's children put in a new order: no rectangle moves.
inline void NoteWndOrderChange() { GWndLayoutChanges++; }

// A window's focus flag (ZCWnd::m_bFocus, which HasFocus answers). Keys go only to windows
// whose flag is set, and those are few (one, or none), so the flag keeps the set of windows
// that have it: key delivery then enters only the branches of the tree that lead to one of
// them instead of walking every window.
class FWndFocusFlag {
public:
    explicit FWndFocusFlag(ZCWnd* Owner) : m_pOwner(Owner) {}
    ~FWndFocusFlag() { Set(0); }
    FWndFocusFlag(const FWndFocusFlag&) = delete;
    FWndFocusFlag& operator=(const FWndFocusFlag&) = delete;
    FWndFocusFlag& operator=(INT bOn) {
        Set(bOn);
        return *this;
    }
    operator INT() const { return m_bOn; }
    // The windows whose flag is set now, in no particular order.
    static const std::vector<ZCWnd*>& GetFlagged();
    // Moves on whenever a flag is set or cleared.
    static DWORD GetChanges();

private:
    void Set(INT bOn);
    ZCWnd* m_pOwner;
    INT m_bOn = 0;
};

// ---- ZCWnd ------------------------------------------------------------------------------

class ZCWnd : public ZCCmdTarget {
    DECLARE_CLASS(ZCWnd, ZCCmdTarget, 0, Velpane)
public:
    ZCWnd();
    ~ZCWnd() override;

    // ---- ZCCmdTarget slots ----
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT IsEnableWindow() override { return m_bEnable; }               // 26
    INT HitTest(INT X, INT Y) override;                               // 27
    // Final: key delivery finds the windows that have the focus through their flags.
    INT HasFocus() override final { return m_bFocus; }                // 28
    void SetFocus() override;                                         // 29
    void KillFocus() override;                                        // 30
    void SetWindowStyle(DWORD Style) override;                        // 31 replacing
    // Final, as is GetAlpha: every walk asks them of every window.
    DWORD GetWindowStyle() override final { return m_dwStyle; }       // 32
    INT IsIMEControl() override { return 0; }                         // 33
    INT IsIMEManager() override { return 0; }                         // 34
    INT IsEnglishIMEOnly() override { return 0; }                     // 35
    INT OnTimer(INT ID) override { return 0; }                        // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnLoad() override;                                            // 39
    INT OnTick() override;                                            // 40

    // ---- ZCWnd slots ----
    virtual void SetFrameSize(FLOAT Width, FLOAT Height);                         // 41
    virtual INT SetTooltipStyle(INT Style, INT Param);                            // 42
    virtual void SetTooltipText(INT SystemStringIndex);                           // 43
    virtual void MoveChildWindow(INT DX, INT DY, FLOAT Time);                     // 44
    // Width and height 0 keep the current size (negative ones are taken as 0).
    virtual void SetPosition(INT X, INT Y, INT Width, INT Height, UBOOL bScreenPos = 0,
                             INT KindX = 0, INT KindY = 3);                       // 45
    virtual UUIScript* GetUIScript();                                             // 46
    virtual void SetDefaultPosition();                                            // 47
    virtual ZCPositionInfo* SetDefaultPositionInfo(INT RelativePoint, INT Anchored, INT OffsetX,
                                                   INT OffsetY, INT Width, INT Height);  // 48
    virtual void SetAnchor(INT Point, INT OffsetX, INT OffsetY);                  // 49
    virtual void SetAnchor(INT OwnPoint, INT TargetPoint, ZCWnd* Target, INT OffsetX, INT OffsetY);  // 50
    virtual void SetAnchor(INT OwnPoint, INT TargetPoint, const FString& TargetName, INT OffsetX,
                           INT OffsetY, INT bOnce);                               // 51
    virtual void SetAnchorOffset(INT X, INT Y);                                   // 52
    virtual ZCPoint GetAnchorOffset();                                            // 53
    virtual INT ClearAnchor();                                                    // 54
    virtual void SetAlpha(BYTE Alpha, FLOAT Time);                                // 55
    virtual BYTE GetAlpha() final { return m_Alpha; }                             // 56
    virtual FString GetParentWndName();                                           // 57
    virtual ZCWnd* FindChildWnd(const FString& Name, INT bRecursive);             // 58
    virtual INT IsChildHead(ZCWndHandle* Child);                                  // 59
    virtual INT IsShowWindow();                                                   // 60
    // An override answers within m_Rect: the hit search passes over a window without
    // children whose rectangle misses the point without asking it.
    virtual INT IsInclude(INT X, INT Y);                                          // 61
    virtual INT IsInRect(INT X, INT Y, INT RX, INT RY, FLOAT RW, FLOAT RH);       // 62
    virtual INT IsTopWindowAt(INT X, INT Y);                                      // 63
    virtual void SetTabOrder(ZCWndHandle* Next, ZCWndHandle* Pre);                // 64
    virtual void SetTabPreOrderWnd(const FString& Name);                          // 65
    virtual void SetTabPostOrderWnd(const FString& Name);                         // 66
    virtual void SetEnable(INT bEnable);                                          // 67
    virtual void AddWindowStyle(DWORD Bits);                                      // 68 SetWindowStyle, adding
    virtual void RemoveWindowStyle(DWORD Bits);                                   // 69
    virtual void SetWindowSize(FLOAT Width, FLOAT Height);                        // 70
    virtual void SetWindowSizeRel(FLOAT WidthRatio, FLOAT HeightRatio, INT WidthOffset, INT HeightOffset);  // 71
    // Shows the window and the children that show with it, each where it is among its
    // siblings: only SetFocus brings a window to the front.
    virtual void ShowWindow();                                                    // 72
    virtual void HideWindow();                                                    // 73
    virtual INT IsShowWhenParentShows();                                          // 74
    virtual void MoveWindowAbs(INT X, INT Y);                                     // 75
    virtual void MoveWindow(INT DX, INT DY, FLOAT Time);                          // 76
    virtual void MoveWindowEX(INT DX, INT DY);                                    // 77
    virtual void RestoreWindow();                                                 // 78
    virtual void MinimizeWindow();                                                // 79
    virtual void CenterWindowHorizontally();                                      // 80
    virtual void SetWindowTitle(INT SystemStringIndex);                           // 81
    virtual void SetWindowTitle(const TCHAR* Text);                               // 82
    virtual INT SetCapture();                                                     // 83
    virtual INT ReleaseCapture();                                                 // 84
    virtual void Clear() {}                                                       // 85
    virtual void HideWindowWithPacket();                                          // 86
    virtual INT SetModal(ZCWndHandle* Handle);                                    // 87
    virtual INT ReleaseModal(ZCWndHandle* Handle);                                // 88
    virtual INT OnPaint(ZCGDevice* Device) { return 0; }                          // 89
    virtual INT OnPostPaint(ZCGDevice* Device);                                   // 90
    virtual INT OnChar(WPARAM WParam, LPARAM LParam) { return 0; }                // 91
    virtual INT OnKeyDown(WPARAM Key, LPARAM LParam);                             // 92
    virtual INT OnKeyUp(WPARAM Key, LPARAM LParam);                               // 93
    virtual INT OnMouseMove(WPARAM WParam, LPARAM LParam);                        // 94
    virtual INT OnLButtonDown(WPARAM WParam, LPARAM LParam);                      // 95
    virtual INT OnLButtonUp(WPARAM WParam, LPARAM LParam);                        // 96
    virtual INT OnRButtonDown(WPARAM WParam, LPARAM LParam);                      // 97
    virtual INT OnRButtonUp(WPARAM WParam, LPARAM LParam);                        // 98
    virtual INT OnMove(WPARAM WParam, LPARAM LParam);                             // 99
    virtual INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam);                  // 100
    virtual INT OnRButtonDblClick(WPARAM WParam, LPARAM LParam);                  // 101
    virtual INT OnMouseWheel(WPARAM WParam, LPARAM LParam) { return 0; }          // 102
    virtual INT OnResizeWnd(INT Amount);                                          // 103
    virtual INT OnLanguageChanged() { return 1; }                                 // 104
    virtual INT OnDragItem(WPARAM WParam, LPARAM LParam);                         // 105
    virtual INT OnDragItemEnd(WPARAM WParam, LPARAM LParam) { return 1; }         // 106
    virtual INT OnDropItem(WPARAM Item, LPARAM LParam);                           // 107

    // ---- Tree and registration ----
    void SetHandle(ZCWndHandle* Handle);
    ZCWndHandle* GetHandle() const { return m_pHandle; }
    // Every child is made through this call: it registers a freshly made child under this
    // window with Style and gives it its handle, which makes the child's own parts (OnCreate).
    // From then on the child belongs to this window's child list: this window's destruction
    // unregisters and deletes it (UnRegisterAllChildWindows), unless its maker takes it out
    // earlier with UnRegisterChildWindow and deletes it. When the registration is refused
    // (this window is not registered, or the registry is full) the child is deleted here and
    // null comes back: the caller keeps nothing and carries on without that part.
    template <class T> T* AdoptChild(T* Child, DWORD Style) { return static_cast<T*>(AdoptChildObject(Child, Style)); }
    ZCWnd* AdoptChildObject(ZCWnd* Child, DWORD Style);
    // Frees a window that was never registered (refused by a full registry, or failed before
    // it was offered). A window may be handed to the console before its registration (its
    // saved position and size); the console forgets it first, as it forgets a destroyed
    // window, so no list keeps a freed window.
    static void DeleteUnregistered(ZCWnd* Wnd);
    // The registration step alone (the child is linked, not yet created); AdoptChild is built on it.
    ZCWndHandle* RegisterChildWindow(ZCWnd* Child, DWORD Style);
    INT AddChild(ZCWndHandle* Child);
    void RemoveChild(ZCWndHandle* Child);
    INT UnRegisterChildWindow(ZCWndHandle* Child);
    void UnRegisterAllChildWindows();
    void SetHeadWindow(ZCWndHandle* Child);
    void ForceSetHeadWindow(ZCWndHandle* Child);
    ZCWnd* GetParentWnd() const {
        return m_pHandle && m_pHandle->m_pParent ? m_pHandle->m_pParent->m_pWnd : nullptr;
    }
    INT IsChildOf(ZCWnd* Wnd) const;
    ZCWnd* GetChildWindowWithClassName(const TCHAR* Name);
    // Child list walks: front (head) to back (tail).
    ZCWndChildNode* GetChildHead() const { return m_pChildHead; }
    ZCWndChildNode* GetChildTail() const { return m_pChildTail; }
    INT GetChildCount() const;
    // The window behind a handle (null for a null handle).
    static ZCWnd* HandleWnd(ZCWndHandle* Handle) { return Handle ? Handle->m_pWnd : nullptr; }
    // The root window manager that issued this window's handle (null when unregistered).
    ZCVirtualWndMain* GetRoot() const { return m_pHandle ? m_pHandle->m_pRoot : nullptr; }

    // ---- Names and flags ----
    FString GetWindowName() const { return m_WindowName; }
    void SetWindowName(const FString& Name) { m_WindowName = Name; }
    INT IsXMLWnd() const { return m_bXMLWnd; }
    void SetXMLWnd(INT bXML) { m_bXMLWnd = bXML; }
    void SetSaveWnd(INT bSavePosition, INT bSaveSize);
    INT GetSaveWndID() const { return m_nSaveWndID; }
    INT GetSavePosition() const { return m_bSavePosition; }
    INT GetSaveSize() const { return m_bSaveSize; }
    // The tab-order neighbours; null once they are gone.
    ZCWndHandle* GetNextOrder() const { return m_pNextOrder.GetHandle(); }
    ZCWndHandle* GetPreOrder() const { return m_pPreOrder.GetHandle(); }
    void SetFrameSize(INT Kind) { m_nFrameSize = Kind; }
    INT GetFrameSize() const { return m_nFrameSize; }
    void SetFrameDirection(INT Direction) { m_nFrameDirection = Direction; }
    INT GetFrameDirection() const { return m_nFrameDirection; }
    void SetResizeFrameDirection(INT Direction) { m_nResizeFrameDirection = Direction; }
    INT GetResizeFrameDirection() const { return m_nResizeFrameDirection; }
    void SetResizeFrameRect(const ZCRect& Rect) { m_ResizeFrameRect = Rect; }
    ZCRect GetResizeFrameRect() const { return m_ResizeFrameRect; }
    void SetResizeMaxValue(INT Value) { m_nResizeMaxValue = Value; }
    INT GetResizeValue() const { return m_nResizeValue; }
    void CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight);
    ZCRect GetWindowRect() const { return m_Rect; }
    ZCRect GetClientRect() const;
    ZCPoint GetClientPosition() const;
    DWORD GetVelpaneStyle() const { return m_dwStyle; }
    void SetZWndFlags(DWORD Bits) { m_dwZWndFlags |= Bits; }
    void ClearZWndFlags(DWORD Bits) { m_dwZWndFlags &= ~Bits; }
    DWORD GetZWndFlags() const { return m_dwZWndFlags; }
    INT IsDragable() const { return (m_dwStyle & ZWS_DRAGABLE) ? 1 : 0; }
    ZCWnd* GetDragableParentWnd() const;
    void EnterState() { m_bOutOfState = 0; }
    void ExitState() { m_bOutOfState = 1; }
    INT IsCurrentState() const { return !m_bOutOfState; }
    ZCWndHandle* FindVelpane(INT X, INT Y);
    ZCFrameCtrl* GetFrameCtrl() const { return m_pFrameCtrl; }
    ZCResizeFrame* GetResizeFrame() const { return m_pResizeFrame; }
    ZCIcon* GetIconWnd() const { return m_pIconWnd; }
    ZCTooltip* GetTooltip() const { return m_pTooltip; }
    INT GetTooltipStyle() const { return m_nTooltipStyle; }
    INT GetTooltipParam() const { return m_nTooltipParam; }
    INT GetClipOffsetX() const { return m_nClipOffsetX; }
    INT GetClipOffsetY() const { return m_nClipOffsetY; }
    INT GetFrameCtrlID() const { return m_nFrameCtrlID; }
    INT IsLButtonDown() const { return m_bLButtonDown; }

    // Digits with a comma before every group of three from the right ("123456" ->
    // "123,456"), written into Out (OutSize characters, terminator included). Nothing is
    // written for a null or empty input; a result that does not fit is cut at OutSize - 1.
    static void MakeCommaNumberStr(TCHAR* Out, INT OutSize, const TCHAR* Digits);
    // The colour of a number text by its digit count (commas not counted).
    static DWORD GetNumberStrColor(const TCHAR* Text);

    // ---- Geometry (not slots) ----
    void MoveWindowRelativeTo(INT X, INT Y, const ZCRect& Rect);
    INT IsAnchored() const;
    INT ApplyAnchor();
    ZCWnd* GetAnchorTarget() const;
    INT GetAnchorPoint(INT Type, ZCPoint* Out) const;
    void AddAnchorChildWnd(ZCWnd* Wnd);
    void RemoveAnchorChildWnd(ZCWnd* Wnd);
    void ClipToParent(ZCRect* Out);
    ZCPositionInfo* GetPositionInfo() const { return m_pPositionInfo; }
    ZCRelativeSize* GetRelativeSize() const { return m_pRelativeSize; }
    // The windows anchored to this one that are still registered.
    TArray<ZCWnd*> GetAnchorChildWnds() const;
    FString GetAnchorRelativeTo() const { return m_AnchorRelativeTo; }
    INT GetScreenPosKindX() const { return m_nScreenPosKindX; }
    INT GetScreenPosKindY() const { return m_nScreenPosKindY; }
    INT GetScreenPosX() const { return m_nScreenPosX; }
    INT GetScreenPosY() const { return m_nScreenPosY; }
    INT HasScreenPos() const { return m_bScreenPos; }
    // Whether a timed move or fade is running.
    INT IsMoving() const { return m_fMoveTransitionTime != 0.f; }
    INT IsFading() const { return m_fAlphaTransitionTime != 0.f; }

    // ---- Visibility and focus (not slots) ----
    INT IsMinimizedWindow();
    void SetNextFocusUnderConsole(ZCWndHandle* LostFocus);
    INT FocusFirstIMEControl();
    INT HasSliderChild();
    INT FocusSliderParent();
    // The focused-window handle (process-wide), null when no window has the focus.
    static ZCWndHandle* GetFocusedHandle();
    static ZCWnd* GetFocusedWnd();
    // Clears the process-wide window state (focused handle, Shift flag, counters); the
    // console's start-up and shut-down call it so that tests start clean.
    static void ResetWndGlobals();
    // The child-list nodes in use, over every window (they come from a store of their own).
    static INT GetChildNodesInUse();

    // ---- Sticking ----
    INT IsStuck(INT Direction, ZCWndHandle* Handle);
    void StickWnd(INT Direction, ZCWndHandle* Handle);
    void UnstickWnd(INT Direction, ZCWndHandle* Handle);
    void InitStuckState();
    void GetStuckWndList(TArray<ZCWnd*>* List);
    void GetPositioningRect(ZCRect* Rect, ZCWnd** Left, ZCWnd** Right, ZCWnd** Top, ZCWnd** Bottom);
    void StickToWindow(INT* DX, INT* DY);
    void RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight);
    static INT GetOppStickDirection(INT Direction);
    const TArray<ZCWndHandle*>& GetStuckWnds(INT Direction) const { return m_StuckWnd[Direction]; }
    // Drops every stick that names Handle, in both directions (used when a window goes).
    void UnstickAll();

protected:
    // Raises a script event on GetUIScript (nothing without a script).
    void RaiseMouseEvent(INT Which, LPARAM LParam);
    // Whether this window is a full-screen root of a UI state (its resize rearranges the
    // windows under it); state root classes answer 1.
    virtual INT IsStateRootWnd() { return 0; }
    // Whether restoring from the icon form must wait (the inventory window answers 1 while
    // a shop, warehouse or delivery window holds it open).
    virtual INT IsRestoreBlocked() { return 0; }

    // Back where the icon form stands: the window takes the icon's place, and the icon
    // returns to the window's corner, hidden. Nothing without an icon form.
    void ReturnFromIcon();
    // The icon form in the window's place: the window hidden, its icon shown and focused (an
    // icon of a window reaching past the left edge is moved back onto the screen first).
    void ShowIconForm();

private:
    // One frame of the running alpha and move transitions (OnTick).
    void TickTransitions();

public:
    // Whether the window takes typed text (edit boxes answer 1); the console's key filter
    // asks the focused window.
    virtual INT IsEditWindow() { return 0; }
    // 1 for an input method's candidate box: a press over it goes to the box without taking
    // the focus from the edit control that owns it.
    virtual INT IsCandidateBox() { return 0; }

public:
    // Fields. Those that the paint, tick and input walks read for every window come first,
    // together, in the record's first two cache lines (an object starts on a line of its own):
    // a walk over a thousand windows reads two lines of each, not five. The first line, after
    // the engine object's own fields, holds all that the tick reads of a window without
    // children (with the class, for the call): the frame's walks go over every window, and
    // the fewer lines each reads, the more of them the cache still holds for the next walk.
    // The rest follow in the order the window record keeps them.
    ZCWndChildNode* m_pChildHead = nullptr;
    INT m_bOutOfState = 0;
    FLOAT m_fAlphaTransitionTime = 0.f;
    FLOAT m_fMoveTransitionTime = 0.f;
    DWORD m_dwStyle = 0;
    ZCWndChildNode* m_pChildTail = nullptr;
    ZCWndHandle* m_pHandle = nullptr;
    ZCRect m_Rect;
    BYTE m_Alpha = 255;
    DWORD m_dwZWndFlags = 0;
    INT m_bEnable = 1;
    INT m_nClipOffsetX = 0;
    INT m_nClipOffsetY = 0;
    ZCIcon* m_pIconWnd = nullptr;
    INT m_nFrameSize = 0;
    INT m_nFrameDirection = 0;
    INT m_nResizeFrameDirection = 0;
    ZCRect m_ResizeFrameRect;
    INT m_nResizeValue = 0;
    INT m_nResizeMaxValue = 0;
    FWndFocusFlag m_bFocus{this};
    INT m_nScreenPosKindX = 0;
    INT m_nScreenPosKindY = 0;
    INT m_nScreenPosX = 0;
    INT m_nScreenPosY = 0;
    BYTE m_bScreenPos = 0;
    ZCPositionInfo* m_pPositionInfo = nullptr;
    INT m_bLButtonDown = 0;
    ZCFrameCtrl* m_pFrameCtrl = nullptr;
    ZCResizeFrame* m_pResizeFrame = nullptr;
    INT m_nFrameCtrlID = 0;
    INT m_nDragX = 0;
    INT m_nDragY = 0;
    ZCTooltip* m_pTooltip = nullptr;
    ZCWndRef m_pNextOrder;             // tab order: checked, as the neighbour may go first
    ZCWndRef m_pPreOrder;
    FString m_TabPreOrderWnd;
    FString m_TabPostOrderWnd;
    INT m_nSaveWndID = 0;
    INT m_bSavePosition = 0;
    INT m_bSaveSize = 0;
    TArray<ZCWndHandle*> m_StuckWnd[SD_MAX];
    INT m_nAnchorPoint = 0;
    INT m_nAnchorTargetPoint = 0;
    FString m_AnchorRelativeTo;
    ZCWndRef m_pAnchorTarget;          // null: the parent
    INT m_nAnchorOffsetX = 0;
    INT m_nAnchorOffsetY = 0;
    INT m_bAnchorOnce = 0;
    ZCRelativeSize* m_pRelativeSize = nullptr;
    INT m_nTooltipStyle = 0;
    INT m_nTooltipParam = 0;
    FString m_WindowName;
    INT m_bXMLWnd = 0;
    TArray<ZCWndRef> m_AnchorChildWnds;
    FLOAT m_fAlphaSpeed = 0.f;
    BYTE m_TargetAlpha = 0;
    FLOAT m_fMoveSpeedX = 0.f;
    FLOAT m_fMoveSpeedY = 0.f;
    INT m_nMoveTargetX = 0;
    INT m_nMoveTargetY = 0;
    FLOAT m_fRearrangeRatioX = 0.f;
    FLOAT m_fRearrangeRatioY = 0.f;
};

// Most windows walked are controls without children: nothing to take.
inline FChildSnapshot::FChildSnapshot(const ZCWnd* Wnd, EOrder Order) {
    if (Wnd && Wnd->GetChildHead()) Take(Wnd, Order);
}

// ---- ZCPositionInfo ---------------------------------------------------------------------
// Where SetDefaultPosition puts a window: anchored to its parent at RelativePoint with an
// offset, and optionally a size (-1 = keep the current one).

class ZCPositionInfo : public ZCObject {
    DECLARE_CLASS(ZCPositionInfo, ZCObject, 0, Velpane)
public:
    ZCPositionInfo() = default;
    ZCPositionInfo(INT InRelativePoint, INT InAnchored, INT InOffsetX, INT InOffsetY, INT InWidth, INT InHeight)
        : RelativePoint(InRelativePoint), Anchored(InAnchored), OffsetX(InOffsetX), OffsetY(InOffsetY),
          Width(InWidth), Height(InHeight) {}
    ~ZCPositionInfo() override;

    void SetRelativePoint(INT V) { RelativePoint = V; }
    INT GetRelativePoint() const { return RelativePoint; }
    void SetAnchored(INT V) { Anchored = V; }
    INT GetAnchored() const { return Anchored; }
    void SetOffset(INT X, INT Y) { OffsetX = X; OffsetY = Y; }
    ZCPoint GetOffset() const { return ZCPoint(OffsetX, OffsetY); }
    void SetWidth(INT V) { Width = V; }
    INT GetWidth() const { return Width; }
    void SetHeight(INT V) { Height = V; }
    INT GetHeight() const { return Height; }

    INT RelativePoint = 0;
    INT Anchored = 0;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT Width = -1;
    INT Height = -1;
};

// The archive forms of the XML definitions cache: a 32-bit integer each.
FArchive& operator<<(FArchive& Ar, AnchorType& V);
FArchive& operator<<(FArchive& Ar, DirectionType& V);
