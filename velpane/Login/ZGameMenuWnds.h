// The three small hand-built menus of the in-game screen:
//   ZCRestartMenuWnd  the restart points offered after the player's character died;
//   ZCSystemMenuWnd   seven labelled icons: board, macros, help, petition, options, restart,
//                     quit (the last two ask first, through the general dialogs 27 and 28);
//   ZCMenuWnd         the bar at the bottom right: main window, inventory, map, system menu.
// The in-game root makes each once (rows CWND_RestartMenu, CWND_SystemMenu, CWND_Menu); they
// only send requests through the console window or toggle the root's other windows.
//
// Slots overridden (all three): 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint; the
// restart and system menus also 72 ShowWindow, the system menu 79 MinimizeWindow. Their own
// slots follow ZCWnd's in the order declared below.
#pragma once

#include "ZConsole.h"
#include "ZWnd.h"

class ZCButton;
class UTexture;

// ---- Restart menu --------------------------------------------------------------------------

class ZCRestartMenuWnd : public ZCWnd, public ZConsoleRestartMenu {
    DECLARE_CLASS(ZCRestartMenuWnd, ZCWnd, 0, Velpane)
public:
    enum { POINT_COUNT = RESTART_POINT_COUNT };
    // One per restart point 0-4, in that order.
    static constexpr DWORD ButtonIDs[POINT_COUNT] = {0xF0F012, 0xF0F013, 0xF0F014, 0xF0F015, 0xF0F020};

    ZCRestartMenuWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shows the menu and its buttons, then hides each button whose point the server offers
    // with the value 0.
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnRestartPoint0BtnClick();
    virtual INT OnRestartPoint1BtnClick();
    virtual INT OnRestartPoint2BtnClick();
    virtual INT OnRestartPoint3BtnClick();
    virtual INT OnRestartPoint4BtnClick();

    // The server's availability values (0 hides that point's button); the values count as
    // valid until a point is chosen or the console hides the menu.
    void SetRestartPointInfo(const INT (&Points)[RESTART_POINT_COUNT]) override;
    void InvalidateRestartPoints() override { m_bValid = 0; }

    INT GetPointValue(INT Point) const { return Point >= 0 && Point < POINT_COUNT ? m_Points[Point] : 0; }
    INT IsValid() const { return m_bValid; }
    ZCButton* GetButton(INT Point) const { return Point >= 0 && Point < POINT_COUNT ? m_pButtons[Point] : nullptr; }

private:
    // Sends the chosen point, hides the menu and drops the values.
    INT ChoosePoint(INT Point);

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pButtons[POINT_COUNT] = {};
    INT m_Points[POINT_COUNT] = {1, 1, 1, 1, 1};
    INT m_bValid = 0;
};

// ---- System menu ---------------------------------------------------------------------------

class ZCSystemMenuWnd : public ZCWnd {
    DECLARE_CLASS(ZCSystemMenuWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        FRAME_ID = 0xF0F011,
        BOARD_ID = 0xF0F024,
        MACRO_ID = 0xF0F022,
        HELP_ID = 0xF0F006,
        PETITION_ID = 0xF0F023,
        OPTION_ID = 0xF0F007,
        RESTART_ID = 0xF0F008,
        QUIT_ID = 0xF0F009,
    };
    enum { ICON_COUNT = 7 };
    // The general dialogs the restart and quit icons open (the console's quit question for
    // the server uses the quit one with this window as owner too), and their texts.
    enum { DIALOG_Restart = 27, DIALOG_Quit = 28, MSG_Restart = 126, MSG_Quit = 125 };
    // The buffer the two hinted labels are formatted into, terminator included.
    enum { LABEL_UNITS = 20 };
    static constexpr DWORD LabelColor = 0xFFDCDCDC;

    ZCSystemMenuWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown where its icon was when it had been minimised; the icon goes back and hides.
    void ShowWindow() override;                                       // 72
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnHelpBtnClick();
    virtual INT OnOptionBtnClick();
    virtual INT OnRestartBtnClick();
    virtual INT OnMacroBtnClick();
    virtual INT OnQuitBtnClick();
    virtual INT OnPetitionBtnClick();
    virtual INT OnBoardBtnClick();
    // The answer of dialog 27 or 28; 1 for every dialog id.
    virtual INT OnDialogResult(INT DialogID);

    // The label drawn beside icon Index (0-6): the icon's system string, for the first two
    // followed by a blank and the key hint, bounded to LABEL_UNITS - 1 units.
    static FString GetIconLabel(INT Index);
    // "Text Hint" cut to MaxUnits UTF-16 units without splitting a surrogate pair.
    static FString FormatHintedLabel(const TCHAR* Text, const TCHAR* Hint, INT MaxUnits = LABEL_UNITS - 1);
    ZCButton* GetIcon(INT Index) const { return Index >= 0 && Index < ICON_COUNT ? m_pIcons[Index] : nullptr; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pIcons[ICON_COUNT] = {};
};

// ---- Main menu bar -------------------------------------------------------------------------

class ZCMenuWnd : public ZCWnd {
    DECLARE_CLASS(ZCMenuWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        FRAME_ID = 0xF0F021,
        MAIN_WND_ID = 0xF0F001,
        INVENTORY_ID = 0xF0F000,
        MAP_ID = 0xF0F006,
        SYSTEM_MENU_ID = 0xF0F003,
    };
    enum { BUTTON_COUNT = 4 };

    ZCMenuWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnSystemMenuBtnClick();
    virtual INT OnMainWndBtnClick();
    virtual INT OnInventoryBtnClick();
    virtual INT OnMapBtnClick();

    ZCButton* GetButton(INT Index) const { return Index >= 0 && Index < BUTTON_COUNT ? m_pButtons[Index] : nullptr; }

private:
    UTexture* m_pBackTextures[3] = {};  // left, middle, right
    ZCButton* m_pButtons[BUTTON_COUNT] = {};
};
