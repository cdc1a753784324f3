// ZCLoginWnd, engine class "CLoginWnd": the whole log-on screen as one window (logos, log-on
// box, warning, licence and announcement pages, server window, side buttons, replay list).
// The module registers the class and never creates it itself; the in-game root window builds
// the same screen from its own rows. Children whose class is not part of the module (they are
// made by class name through the console's window makers) are left out.
//
// Slots overridden: 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 73 HideWindow, 85 Clear,
// 89 OnPaint; own slots ShowReplayList, ShowLogOnBox.
#pragma once

#include "ZWnd.h"

class ZCLoginWnd : public ZCWnd {
    DECLARE_CLASS(ZCLoginWnd, ZCWnd, 0, Velpane)
public:
    enum EChild { CHILD_Auth, CHILD_Warning, CHILD_Eula, CHILD_Announce, CHILD_Server, CHILD_Function, CHILD_Replay, CHILD_Count };
    enum { LOGO_SIZE = 256, MINI_LOGO_W = 232, MINI_LOGO_H = 120 };

    ZCLoginWnd() = default;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // Shows the screen with the pages, server window and replay list hidden; the log-on box
    // and the side buttons keep their own state.
    void ShowWindow() override;               // 72
    void HideWindow() override;               // 73
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    virtual void ShowReplayList();
    virtual void ShowLogOnBox();

    ZCWnd* GetChild(INT Which) const { return Which >= 0 && Which < CHILD_Count ? m_pChildren[Which] : nullptr; }

    UTexture* m_pLogoTexture = nullptr;
    UTexture* m_pMiniLogoTexture = nullptr;
    ZCWnd* m_pChildren[CHILD_Count] = {};
};
