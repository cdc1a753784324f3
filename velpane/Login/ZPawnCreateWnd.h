// The character creation screen of the UI state "CharacterCreateState": ZCPawnCreateWnd
// (engine class "CPawnCreateWnd") holds the setup panel (ZCPawnSetupWnd, ZPawnSetupWnd.h),
// the class description panel ZCPawnInfoWnd ("CPawnInfoWnd"), four view buttons that act on
// the default character the lobby scene shows (turn left, turn right, close-up on and off)
// and the button window ZCPawnCreateFunctionWnd ("CPawnCreateFunctionWnd": create, cancel).
//
// The screen never talks to the network itself: the create button gathers the choices into
// the 24-value creation record and hands it to the console (RequestCharacterCreate); the
// answer comes back as console events. All 3D work is the engine's, through GQ5Console.
//
// View buttons:
//   | event                       | view buttons                                  | close-up |
//   |-----------------------------|-----------------------------------------------|----------|
//   | screen shown, earlier picker| all four hidden                               | 0        |
//   | changed, setup cleared      |                                               |          |
//   | a gender chosen             | turn buttons, and close-up on (or off at 1)   | kept     |
//   | close-up button             | on and off swap; lobby event "..._CHEST"      | toggled  |
//
// ZCPawnCreateWnd slots: 25 WindowProc, 37 OnCreate, 72 ShowWindow, 73 HideWindow, 85 Clear;
// added: OnTurnLeftButton, OnTurnRightButton, OnCloseUpButton, ReturnToCharacterSelect,
// CreateCharacter. ZCPawnInfoWnd: 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint.
// ZCPawnCreateFunctionWnd: 25 WindowProc, 37 OnCreate, 89 OnPaint; added: OnGameCancelClick,
// OnAccountClick.
#pragma once

#include "UnConsole.h"
#include "ZConsoleCreateTarget.h"
#include "ZPawnSetupWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCExButton;
class UTexture;

// Control ids of the screen.
enum : INT {
    PAWNCREATE_ID_Create = 0x1009,
    PAWNCREATE_ID_Cancel = 0x100A,
    PAWNCREATE_ID_TurnLeft = 0x100D,
    PAWNCREATE_ID_TurnRight = 0x100E,
    PAWNCREATE_ID_CloseUp = 0x1010,  // both close-up buttons: one handler toggles
};

// The name refused by the character check or the name rules.
enum { PAWNMSG_NameRefused = 204 };

class ZCPawnInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnInfoWnd, ZCWnd, 0, Velpane)
public:
    // The text holds at most 511 characters; the default text and the class descriptions
    // (INFO_Default + 1 ...) are system strings.
    enum { TEXT_SIZE = 512, INFO_Default = 6000 };

    ZCPawnInfoWnd() = default;
    ~ZCPawnInfoWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // 85: back to the default text. Every window is cleared when the first UI state is
    // entered at start-up, and a new race clears the panel: an empty panel there would mean
    // the default text set at creation is never seen.
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;  // 89
    // A null or empty text changes nothing; a longer one is cut to 511 characters.
    void SetInfoText(const TCHAR* Text);
    const FString& GetInfoText() const { return m_Text; }

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pLineTexture = nullptr;
    FString m_Text;
};

class ZCPawnCreateFunctionWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnCreateFunctionWnd, ZCWnd, 0, Velpane)
public:
    ZCPawnCreateFunctionWnd() = default;
    ~ZCPawnCreateFunctionWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnGameCancelClick();
    virtual INT OnAccountClick();
    ZCButton* GetCreateButton() const { return m_pCreateBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pCreateBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
};

class ZCPawnCreateWnd : public ZCWnd, public ZCPawnCreateTarget {
    DECLARE_CLASS(ZCPawnCreateWnd, ZCWnd, 0, Velpane)
public:
    enum { RECOMMENDED_VALUES = UQ5ConsoleWnd::RECOMMENDED_DATA_VALUES };
    using FCreateRecord = INT[ZCPawnSetupWnd::CREATE_RECORD_VALUES];

    ZCPawnCreateWnd() = default;
    ~ZCPawnCreateWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72: view buttons hidden
    void HideWindow() override;                                       // 73: default characters reset
    void Clear() override;                                            // 85
    // Value: the turn button's notification, 1 pressed (turn), 0 released (stop).
    virtual INT OnTurnLeftButton(INT Value);
    virtual INT OnTurnRightButton(INT Value);
    virtual INT OnCloseUpButton();
    virtual INT ReturnToCharacterSelect();
    virtual INT CreateCharacter();

    void ShowViewControls(INT bShow);
    void SetRecommandedData(const INT (&Values)[RECOMMENDED_VALUES]) override;

    // ZCPawnCreateTarget: the console's refusal of a new character.
    void ClearSetup() override;
    void ClearNameAndFocus() override;

    ZCPawnSetupWnd* GetSetupWnd() const { return m_pSetupWnd; }
    ZCPawnInfoWnd* GetInfoWnd() const { return m_pInfoWnd; }
    ZCPawnCreateFunctionWnd* GetFunctionWnd() const { return m_pFunctionWnd; }
    ZCExButton* GetTurnLeftButton() const { return m_pTurnLeftBtn; }
    ZCExButton* GetTurnRightButton() const { return m_pTurnRightBtn; }
    ZCButton* GetCloseUpOnButton() const { return m_pCloseUpOnBtn; }
    ZCButton* GetCloseUpOffButton() const { return m_pCloseUpOffBtn; }
    INT IsCloseUp() const { return m_bCloseUp; }

private:
    INT DefaultCharacterIndex() const;

    ZCPawnSetupWnd* m_pSetupWnd = nullptr;
    ZCPawnInfoWnd* m_pInfoWnd = nullptr;
    INT m_Recommended[RECOMMENDED_VALUES] = {};
    ZCExButton* m_pTurnLeftBtn = nullptr;
    ZCExButton* m_pTurnRightBtn = nullptr;
    ZCButton* m_pCloseUpOnBtn = nullptr;
    ZCButton* m_pCloseUpOffBtn = nullptr;
    ZCPawnCreateFunctionWnd* m_pFunctionWnd = nullptr;
    INT m_bCloseUp = 0;
};
