// Two small windows of the messenger panel (MsnWnd.h):
//   StatusWnd  engine class "StatusWnd": the drop-down menu under the panel's status button.
//              Its rows set the player's presence, ask to appear offline, or open the options
//              (greyed while the installed messenger is too old). A row acts when the button
//              goes up on the row it went down on; any click, and losing the focus, close it.
//   OptionWnd  engine class "OptionWnd": the friendly name, the group dialogs, and the six
//              messenger switches, kept in engine globals and written to Option.ini, section
//              "Msn", beside the option manager's sections (the configuration cache writes
//              back every section it read).
//
// Slots: StatusWnd replaces 3 destructor, 30 KillFocus, 37 OnCreate, 38 OnDestroy, 89 OnPaint,
// 94 OnMouseMove, 96 OnLButtonUp; OptionWnd 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 89 OnPaint.
#pragma once

#include <vector>

#include "ZWnd.h"

class Msn;
class MsnWnd;
class ZCButton;
class ZCCheckBox;
class ZCEditBox;
class UTexture;

enum {
    STATUSWND_ROW_H = 17,
    STATUSWND_ROW_COUNT = 8,
    OPTIONWND_FRAME_ID = 2643,
    OPTIONWND_OK_ID = 2583,
    OPTIONWND_CANCEL_ID = 2584,
    OPTIONWND_NAME_ID = 2586,
    OPTIONWND_ADDGROUP_ID = 2587,
    OPTIONWND_RENAMEGROUP_ID = 2588,
    OPTIONWND_REMOVEGROUP_ID = 2589,
    OPTIONWND_SWITCH_COUNT = 6,
};

// The rows of the status menu, in order.
enum EStatusRow {
    STATUSROW_Online,
    STATUSROW_Busy,
    STATUSROW_BeRightBack,
    STATUSROW_Away,
    STATUSROW_OnThePhone,
    STATUSROW_OutToLunch,
    STATUSROW_AppearOffline,
    STATUSROW_Options,
};

// The switches: their Option.ini keys and engine globals, in the order they are written.
struct FMsnSwitch {
    const TCHAR* Key;
    INT* Global;
    INT Title;  // the check box's system string
};
const FMsnSwitch* GetMsnSwitches();  // OPTIONWND_SWITCH_COUNT of them
#define MSN_OPTION_SECTION TEXT("Msn")
#define MSN_OPTION_FILE TEXT("Option.ini")

class StatusWnd : public ZCWnd {
    DECLARE_CLASS(StatusWnd, ZCWnd, 0, Velpane)
public:
    StatusWnd() = default;
    StatusWnd(MsnWnd* InPanel, Msn* InClient) : m_pPanel(InPanel), m_pClient(InClient) {}
    ~StatusWnd() override;

    void KillFocus() override;                                   // 30: closes
    INT OnCreate() override;                                     // 37
    INT OnDestroy() override;                                    // 38
    INT OnPaint(ZCGDevice* Device) override;                     // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;      // 94
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;      // 96

    // What a row does.
    void RunRow(INT Row);
    INT GetHoverRow() const { return m_HoverRow; }
    // The row under a y relative to the window's top (not limited to the rows).
    static INT RowAtY(INT Y) { return (Y - 2) / STATUSWND_ROW_H; }

    struct FRow {
        FString Text;
        UTexture* Icon;
    };
    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    std::vector<FRow> m_Rows;
    INT m_HoverRow = -1;
    UTexture* m_pFrame[9] = {};
    UTexture* m_pSelectTexture = nullptr;
    UTexture* m_pSelectTexture2 = nullptr;
};

class OptionWnd : public ZCWnd {
    DECLARE_CLASS(OptionWnd, ZCWnd, 0, Velpane)
public:
    OptionWnd() = default;
    OptionWnd(MsnWnd* InPanel, Msn* InClient) : m_pPanel(InPanel), m_pClient(InClient) {}
    ~OptionWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown with the name and the switches as they are now.
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    void Load();
    // The name (when given) to the service, the switches to the globals and Option.ini.
    void Apply();
    ZCEditBox* GetNameBox() const { return m_pNameBox; }
    ZCCheckBox* GetSwitchBox(INT Index) const {
        return Index >= 0 && Index < OPTIONWND_SWITCH_COUNT ? m_pSwitches[Index] : nullptr;
    }

    MsnWnd* m_pPanel = nullptr;
    Msn* m_pClient = nullptr;
    ZCEditBox* m_pNameBox = nullptr;
    ZCButton* m_pGroupBtns[3] = {};
    ZCCheckBox* m_pSwitches[OPTIONWND_SWITCH_COUNT] = {};
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
