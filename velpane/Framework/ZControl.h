// ZControl, engine class "Control": the base of every control. A control reports to its
// owner window by calling the owner's WindowProc with the control notification 0x501
// (wParam = control id, lParam = value).
//
// Slots: overrides 3 (deleting destructor), 25 WindowProc, 37 OnCreate, 38 OnDestroy of
// ZCWnd and adds 108 GetValueText; control classes start at 109.
#pragma once

#include "ZWnd.h"

class ZControl : public ZCWnd {
    DECLARE_CLASS(ZControl, ZCWnd, 0, Velpane)
public:
    enum { CONTROL_NAME_SIZE = 128 };

    ZControl();
    ~ZControl() override;

    // (Inline: every control's own WindowProc ends here on every message it passes on.)
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {  // 25
        guard(ZControl::WindowProc);
        return ZCWnd::WindowProc(Msg, WParam, LParam) ? 1 : 0;
        unguard;
    }
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    virtual const TCHAR* GetValueText() { return nullptr; }           // 108

    // The parent's WindowProc (0x501, control id, Value); 1 when sent, whatever the parent
    // answers; 0 without a handle, a parent handle or a parent window.
    INT NotifyParent(LPARAM Value);
    INT SendMessageToParent(UINT Msg, WPARAM WParam, LPARAM LParam);
    // The WindowProc of the window behind any handle, its answer as 0 or 1; 0 for a null
    // handle or a handle without window.
    static INT SendMessageToHandle(ZCWndHandle* Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
    void ReturnFocusToParent();
    // The form name, at most 127 characters (a longer text is cut); null leaves it as it is.
    void SetControlName(const TCHAR* Name);
    // Null while the name is empty.
    const TCHAR* GetControlName() const;

    void SetControlID(INT ID) { m_nControlID = ID; }
    INT GetControlID() const { return m_nControlID; }
    void SetAlternativeID(INT ID) { m_nAlternativeID = ID; }
    INT GetAlternativeID() const { return m_nAlternativeID; }
    void SetDefaultDisableTexture(UTexture* Texture) { m_pDefaultDisableTexture = Texture; }
    UTexture* GetDefaultDisableTexture() const { return m_pDefaultDisableTexture; }

    INT m_nControlID = 0;
    UTexture* m_pDefaultDisableTexture = nullptr;
    INT m_nAlternativeID = -1;
    TCHAR m_ControlName[CONTROL_NAME_SIZE] = {};
};
