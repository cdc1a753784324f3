// The three panels that take the contact list's place in the messenger panel (MsnWnd.h)
// while the player is not signed in, each the panel's size at its top-left:
//   LoginWnd    engine class "LoginWnd" (not the game's log-on box): account and password,
//               sign in, clear, and the version notice
//   LoadingWnd  engine class "LoadingWnd": signing in (state 1) or out (state 0)
//   VersionWnd  engine class "VersionWnd": a notice about the installed messenger program,
//               with a button back to the sign-in panel
// and the outdated check: IsMessengerOutdated sets the module's flag when the installed
// messenger program is older than the version the messenger's features need. While the flag
// is set, the panel's add, remove, block and move buttons, the status menu's options row and
// the conversation's invite button tell the player so instead of acting.
//
// Slots: LoginWnd replaces 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint;
// LoadingWnd 3, 37, 89; VersionWnd 3, 25, 37, 38, 89.
#pragma once

#include "ZWnd.h"

class MsnWnd;
class ZCButton;
class ZCEditBox;
class UTexture;

enum {
    LOGINWND_SIGNIN_ID = 2569,
    LOGINWND_CLEAR_ID = 2570,
    LOGINWND_VERSION_ID = 2571,
    LOGINWND_PASSWORD_ID = 2646,
    VERSIONWND_BACK_ID = 2644,
    LOGINWND_ACCOUNT_CHARS = 100,
    LOGINWND_PASSWORD_CHARS = 16,
};

// The version the messenger's features need.
#define MSN_REQUIRED_VERSION TEXT("6.2.0.205")

// Reads the installed messenger's version and sets the outdated flag; the flag.
INT IsMessengerOutdated();
INT GetMessengerOutdatedFlag();
// Whether version text A is older than B: the four numbers compared in turn (a missing or
// non-numeric part counts as 0).
UBOOL IsVersionOlder(const FString& A, const FString& B);

class LoginWnd : public ZCWnd {
    DECLARE_CLASS(LoginWnd, ZCWnd, 0, Velpane)
public:
    LoginWnd() = default;
    explicit LoginWnd(MsnWnd* InPanel) : m_pPanel(InPanel) {}
    ~LoginWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // With both boxes filled: the panel signs in with them. Both boxes are emptied.
    void SignIn();
    void ClearInput();
    // The version notice instead of this panel.
    void ShowVersion();
    ZCEditBox* GetAccountBox() const { return m_pAccountBox; }
    ZCEditBox* GetPasswordBox() const { return m_pPasswordBox; }

    ZCEditBox* m_pAccountBox = nullptr;
    ZCEditBox* m_pPasswordBox = nullptr;
    ZCButton* m_pSignInBtn = nullptr;
    ZCButton* m_pClearBtn = nullptr;
    ZCButton* m_pVersionBtn = nullptr;
    MsnWnd* m_pPanel = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pLogoTexture = nullptr;
};

class LoadingWnd : public ZCWnd {
    DECLARE_CLASS(LoadingWnd, ZCWnd, 0, Velpane)
public:
    enum { STATE_SigningOut = 0, STATE_SigningIn = 1 };
    LoadingWnd() = default;
    explicit LoadingWnd(MsnWnd* InPanel) : m_pPanel(InPanel) {}
    ~LoadingWnd() override;

    INT OnCreate() override;                  // 37
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The state, then shown.
    void ShowState(INT State);
    INT GetState() const { return m_State; }

    MsnWnd* m_pPanel = nullptr;
    INT m_State = STATE_SigningIn;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
};

class VersionWnd : public ZCWnd {
    DECLARE_CLASS(VersionWnd, ZCWnd, 0, Velpane)
public:
    VersionWnd() = default;
    explicit VersionWnd(MsnWnd* InPanel) : m_pPanel(InPanel) {}
    ~VersionWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Back to the sign-in panel.
    void OnBackBtn();
    // The notice's three texts, three blank lines apart.
    static FString MakeNotice();

    MsnWnd* m_pPanel = nullptr;
    ZCButton* m_pBackBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
