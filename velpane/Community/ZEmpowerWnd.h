// ZCEmpowerWnd, engine class "CEmpowerWnd": the clan privileges of one member as eleven
// check boxes under three group boxes. The in-game root makes the single instance (row
// CWND_Empower); the clan window opens it after asking the server for the privileges:
//   mode 1  the player's own privileges, every box read-only
//   mode 2  a member's privileges, which the clan master edits and applies
// Apply sends the boxes as a 32-byte block (privilege request mode 3); Cancel and every
// other way of hiding the window close it and forget everything.
//
// The boxes show what the server answered (ReceivePledgePower). Until that answer has come
// for the member shown, Apply in mode 2 sends nothing: an unloaded window would otherwise
// overwrite the member's privileges with empty boxes.
//
// Slots overridden: 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 73 HideWindow, 85 Clear, 89 OnPaint. Slots added after ZCWnd's, in order: OnApplyBtnClick,
// OnCancelBtnClick, OnGroupABoxClick, OnGroupBBoxClick, OnGroupCBoxClick.
#pragma once

#include "ZConsoleClanViews.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;

// The fourteen boxes: the eleven privileges, then the three group boxes.
enum EEmpowerBox {
    EMPBOX_P1,
    EMPBOX_P2,
    EMPBOX_P3,
    EMPBOX_P4,
    EMPBOX_P5,
    EMPBOX_P6,
    EMPBOX_P7,
    EMPBOX_P8,
    EMPBOX_P9,
    EMPBOX_P10,
    EMPBOX_P11,
    EMPBOX_GroupA,
    EMPBOX_GroupB,
    EMPBOX_GroupC,
    EMPBOX_Count,
    EMPBOX_PowerCount = EMPBOX_GroupA,
};

// One box: control id, place, width, title (system string), and for a privilege its byte
// and bit in the block (a group box: the first and last privilege it governs).
struct FEmpowerBoxRow {
    INT ID;
    INT X, Y, Width;
    INT Title;
    INT Byte;
    BYTE Bit;
    INT First, Last;
};
// Null outside 0 .. EMPBOX_Count - 1.
const FEmpowerBoxRow* GetEmpowerBoxRow(INT Box);

class ZCEmpowerWnd : public ZCWnd, public ZConsolePledgePowerView {
    DECLARE_CLASS(ZCEmpowerWnd, ZCWnd, 0, Velpane)
public:
    enum {
        MODE_None = 0,
        MODE_Own = 1,      // read-only
        MODE_Member = 2,   // edited by the clan master
        MODE_Set = 3,      // the request that sets a member's privileges to the block
    };
    enum : INT {
        FRAME_ID = (INT)0xFF0F1B01,
        APPLY_ID = (INT)0xFF0F1A11,
        // The second button closes without sending; it has an id of its own so that it does.
        CANCEL_ID = (INT)0xFF0F1A12,
        GROUPA_ID = (INT)0xFF0F1A15,
        GROUPB_ID = (INT)0xFF0F1A16,
        GROUPC_ID = (INT)0xFF0F1A17,
    };
    static constexpr DWORD NameColor = 0xFFFFFF00;
    static constexpr DWORD SuffixColor = 0xFFDCDCDC;

    ZCEmpowerWnd();
    ~ZCEmpowerWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // In mode 1 every box becomes read-only.
    void ShowWindow() override;                                       // 72
    // Hiding by any means clears the window.
    void HideWindow() override;                                       // 73
    // Unchecks every box, makes them editable, forgets target, name, mode and block.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Mode 2 with a target and the server's answer loaded: sends the boxes (mode 3). Closes
    // the window in every case but one: an unloaded mode 2 stays open and sends nothing.
    virtual INT OnApplyBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT OnGroupABoxClick();
    virtual INT OnGroupBBoxClick();
    virtual INT OnGroupCBoxClick();

    void SetEmpowerTarget(INT ObjectID, const TCHAR* Name, INT Mode);
    void UncheckAll();
    // The block from the checked privilege boxes.
    void BuildPowerBlock();

    // ---- ZConsolePledgePowerView ----
    // For the member shown (mode 1 or 2): the boxes take the block's bits and Apply may send.
    void ReceivePledgePower(INT ObjectID, const BYTE (&Block)[PLEDGE_POWER_BLOCK_SIZE]) override;

    const BYTE* GetPowerBlock() const { return m_PowerBlock; }
    INT GetTargetID() const { return m_TargetID; }
    INT GetViewMode() const { return m_ViewMode; }
    const FString& GetTargetName() const { return m_TargetName; }
    UBOOL IsPowerLoaded() const { return m_bPowerLoaded; }
    ZCCheckBox* GetBox(INT Box) const { return (Box >= 0 && Box < EMPBOX_Count) ? m_pBoxes[Box] : nullptr; }
    ZCButton* GetApplyButton() const { return m_pApplyBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }

private:
    INT OnGroupBoxClick(INT Group);
    void SetBoxesReadOnly(UBOOL bReadOnly);

    ZCCheckBox* m_pBoxes[EMPBOX_Count] = {};
    ZCButton* m_pApplyBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
    BYTE m_PowerBlock[PLEDGE_POWER_BLOCK_SIZE] = {};
    INT m_TargetID = 0;
    INT m_ViewMode = MODE_None;
    FString m_TargetName;
    UBOOL m_bPowerLoaded = 0;  // the boxes show the server's answer for the target
};
