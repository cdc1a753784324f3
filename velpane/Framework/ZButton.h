// The button family.
//
//   ZCButton        "CButton"        textured push-to-click control: click on release
//   ZCExButton      "CExButton"      reports press and release separately
//   ZCThumbButton   "CThumbButton"   drag handle of a slider or scroll bar
//   ZCPushButton    "CPushButton"    fires on press and repeats while held
//   ZCTabButton     "CTabButton"     one tab of a tab row; can be dragged out and put back
//   ZCEffectButton  "CEffectButton"  32 x 32 notice button that blinks and glows
//
// A button talks to its parent only through control notifications (0x501 with the control
// id; 0x502 when the disable timer starts or ends) and to the window's script through the
// script events OnClickButton and OnButtonTimer.
//
// Slots added by ZCButton after ZControl's: 109 OnClickButton, 110 OnDragButton. The
// subclasses add none.
#pragma once

#include "ZControl.h"
#include "ZKeptTextSize.h"

// Timer ids on the console's timer service.
enum {
    ZBUTTON_DISABLE_TIMER = (INT)0xFF00FF01,  // the disable period after a click
    ZBUTTON_REPEAT_TIMER = (INT)0xFF000000,   // push-button repeats
    ZBUTTON_BLINK_TIMER = 0xF0E0F0,           // effect button: blink phase
    ZBUTTON_GLOW_TIMER = 0xF0E0F1,            // effect button: glow alpha, every 10 ms
    ZBUTTON_GROW_TIMER = 0xF0E0F2,            // effect button: ring growth, every 50 ms
};

// m_State values: which image a button draws.
enum {
    ZBSTATE_NORMAL = 0,
    ZBSTATE_PRESSED = 1,
    ZBSTATE_OVER = 2,
};

// m_ButtonStyle values.
enum {
    ZBS_KEYCLICK = 1,  // exactly this value: Enter and Space activate the button
    ZBS_NOOVER = 2,    // bit: no over image, neither given nor derived
};

class ZCButton : public ZControl {
    DECLARE_CLASS(ZCButton, ZControl, 0, Velpane)
public:
    // Names are dotted texture names; null or empty means none.
    ZCButton();
    ZCButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style);
    ZCButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, INT Style);
    ZCButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, const TCHAR* Disable, INT Style);
    // Preset 0: the standard 76 x 23 button; 1: the small 66 x 21 button; 2: preset 0's
    // images without setting the size. Any other preset leaves the button uninitialised
    // (no images, style 0).
    ZCButton(INT Preset, INT Style);
    ~ZCButton() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                      // 36
    INT OnCreate() override;                                           // 37 (applies a pending tooltip)
    INT OnDestroy() override;                                          // 38
    INT OnPaint(ZCGDevice* Device) override;                           // 89
    INT OnPostPaint(ZCGDevice* Device) override;                       // 90
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                 // 92
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;            // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;          // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;            // 96
    virtual INT OnClickButton();                                       // 109
    virtual INT OnDragButton(INT X, INT Y) { return 1; }               // 110

    void Initialize(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, const TCHAR* Disable, INT Style);
    // Title from system string Index; nothing changes when the table has no text for it.
    void SetButtonName(INT Index);
    // Literal title; an empty or null text is ignored.
    void SetButtonName(const TCHAR* Text);
    // Normal / pushed image by name; an empty name clears it. Both return 1.
    INT SetForeground(const TCHAR* Name);
    INT SetBackground(const TCHAR* Name);
    // The three images directly; a null over image takes the normal one.
    void SetTexture(UTexture* Normal, UTexture* Pushed, UTexture* Over);
    // Tooltip from system string Index (ignored for Index < 0 or no text).
    void SetToolTip(INT Index, INT Kind);
    // Tooltip from a text: the description of a full tooltip (bFull) or the title of a
    // simple one. An empty text is ignored.
    void SetToolTip(const TCHAR* Text, INT Kind, INT bFull);
    void SetDisableTimer(INT Milliseconds);
    // The drawing step, origin already at the button's top-left.
    void DrawButton(ZCGDevice* Device);
    // The title shown: system string m_TitleIndex, else m_Title.
    const TCHAR* GetTitleText() const;
    INT GetState() const { return m_State; }

    // Fields. Those the paint reads come first, together, in three cache lines (the title's
    // kept size included): every frame paints every button, and the fewer lines each paint
    // reads, the more of a large screen the cache still holds (ZCWnd's fields say the same).
    // The rest follow in the order the button record keeps them.
    INT m_State = ZBSTATE_NORMAL;
    INT m_TitleIndex = -1;
    UTexture* m_pNormalTexture = nullptr;
    UTexture* m_pPushedTexture = nullptr;
    UTexture* m_pOverTexture = nullptr;
    FString m_Title;
    INT m_TextOffsetX = 0;
    INT m_TextOffsetY = 0;

private:
    // Whether the parent is a title bar. Whether an object is of a class follows from its
    // class alone (window classes are native: they neither go nor change their ancestry), so
    // the answer is kept with the class it was found for and asked again for another.
    UBOOL IsParentBar(ZCWnd* Parent);
    UClass* m_pBarTestClass = nullptr;
    UBOOL m_bParentIsBar = 0;

    // The title's size in the default font.
    FKeptTextSize m_TitleSize;

public:
    INT m_bMouseOver = 0;
    INT m_TooltipType = 1;
    UTexture* m_pDisableTexture = nullptr;
    UTexture* m_pMiniTooltipTexture = nullptr;
    INT m_ButtonStyle = 0;
    INT m_TooltipIndex = -1;
    INT m_bClickSound = 1;
    INT m_bFullTooltip = 0;
    INT m_DisableTimerID = 0;
    INT m_bUseDisableTimer = 0;
    INT m_bTimerDisabled = 0;
    INT m_DisableTime = 0;

protected:
    // The click sound of a press: UI sound 0 for an enabled button, 2 for a disabled one.
    void PlayClickSound();
    // Origin at the button and the clip for its painting (see OnPaint).
    void BeginButtonPaint(ZCGDevice* Device);
    static void EndButtonPaint(ZCGDevice* Device);
    // The ZCButton rule for the cursor outside a press: over (2, capture) when the button
    // is the top window at the point, else normal (0, capture released).
    void UpdateOverState(INT X, INT Y);
    // The tooltip record filled from a text with a width limit.
    void FillTooltip(const TCHAR* Title, const TCHAR* Description, INT Kind);
    // A tooltip set before the window had its handle is kept until OnCreate made the record.
    FString m_PendingTooltipTitle, m_PendingTooltipDesc;
    INT m_bTooltipPending = 0;
};

class ZCExButton : public ZCButton {
    DECLARE_CLASS(ZCExButton, ZCButton, 0, Velpane)
public:
    ZCExButton() = default;
    ZCExButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style) : ZCButton(Normal, Pushed, Style) {}
    ~ZCExButton() override;

    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;    // 96
};

class ZCThumbButton : public ZCButton {
    DECLARE_CLASS(ZCThumbButton, ZCButton, 0, Velpane)
public:
    ZCThumbButton() = default;
    ZCThumbButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style) : ZCButton(Normal, Pushed, Style) {}
    ~ZCThumbButton() override;

    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;    // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;    // 96
};

class ZCPushButton : public ZCButton {
    DECLARE_CLASS(ZCPushButton, ZCButton, 0, Velpane)
public:
    ZCPushButton() = default;
    // Normal and pushed images, and the over image "<normal>_over" when it exists.
    ZCPushButton(const TCHAR* Normal, const TCHAR* Pushed);
    ~ZCPushButton() override;

    INT OnTimer(INT ID) override;                               // 36
    INT OnDestroy() override;                                   // 38
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;     // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;     // 96

    INT m_bPushed = 0;
    INT m_RepeatTime = 100;
    INT m_bAutoRepeat = 1;
};

// What a tab button needs of the tab row that owns it (its parent). The tab control
// (ZCTabControl, ZTabControl.h) implements it; a parent without it makes the tab a plain
// button that reports nothing.
class ZCTabButtonOwner {
public:
    virtual ~ZCTabButtonOwner() = default;
    virtual void OnTabClick(INT ArrayNum, INT Flag) = 0;
    virtual void OnTabRelease(INT ArrayNum) = 0;
    virtual void OnTabMove(INT ArrayNum, INT DX, INT DY) = 0;
};

class ZCTabButton : public ZCButton {
    DECLARE_CLASS(ZCTabButton, ZCButton, 0, Velpane)
public:
    ZCTabButton() = default;
    ZCTabButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style) : ZCButton(Normal, Pushed, Style) {}
    ~ZCTabButton() override;

    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;    // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;    // 96
    INT OnMove(WPARAM WParam, LPARAM LParam) override;         // 99

    INT IsSplit() const { return m_bSplit; }
    void SetSplit(INT bSplit) { m_bSplit = bSplit; }
    void SetArrayNum(INT Num) { m_ArrayNum = Num; }
    // 0 makes this the front tab (pressed image); 1 any other tab.
    void SetForeGround(INT Value) {
        m_bFrontTab = !Value;
        m_State = Value ? ZBSTATE_NORMAL : ZBSTATE_PRESSED;
    }
    void SetDefaultAnchorOffset(INT X, INT Y) {
        m_DefaultAnchorOffsetX = X;
        m_DefaultAnchorOffsetY = Y;
    }
    // The tab's place in its row in screen pixels; 0 for a null pointer or a parent that is
    // no tab row.
    INT GetOriginalRect(ZCRect* Out);
    // Puts the tab back into its row; both out-pointers are required.
    void MoveToOrgPosition(INT* DX, INT* DY);

    INT m_DefaultAnchorOffsetX = 0;
    INT m_DefaultAnchorOffsetY = 0;
    INT m_ArrayNum = -1;
    INT m_bSplit = 0;
    INT m_bFrontTab = 0;

private:
    // The parent as a tab row; logs the failed cast when it is none.
    ZCTabButtonOwner* GetTabOwner();
};

class ZCEffectButton : public ZCButton {
    DECLARE_CLASS(ZCEffectButton, ZCButton, 0, Velpane)
public:
    ZCEffectButton();
    ZCEffectButton(INT EffectType, const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, INT BlinkTime,
                   INT Style);
    ~ZCEffectButton() override;

    INT OnTimer(INT ID) override;                              // 36
    INT OnCreate() override;                                   // 37
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;    // 96

    // One bright-and-fade pulse with a growing ring; the blink keeps running.
    void StartEffect();
    void SetData(INT Value);

    // What a click does by effect type (0 tutorial request, 1 quest window, 2 board page):
    // the console window installs the handler; without one a click only hides the button.
    typedef void (*FEffectAction)(INT EffectType, INT Data);
    static FEffectAction& ActionHandler();

    INT m_BlinkTime = 500;
    INT m_BlinkTimerID = 0;
    BYTE m_bBlinkOn = 0;
    INT m_EffectType = 0;
    INT m_Data = 0;
    UTexture* m_pGlowTexture1 = nullptr;
    UTexture* m_pGlowTexture2 = nullptr;
    INT m_GlowTimerID = 0;
    INT m_GrowTimerID = 0;
    INT m_GlowAlpha = 0;
    INT m_GlowSize = 50;
    BYTE m_bGlowRising = 0;
    BYTE m_bEffectOn = 0;
};
