// ZCGMActionWnd: the game master's clan view of another character, 256 x 355: a title bar of
// its own (id 0xF0F018) over a clan window (ZCGMPledgeWnd, the player's clan window with its
// own header) that the console's clan events fill (ZConsolePledgeView). Only what a game
// master may do to a clan he does not lead stays usable: the buttons that would act as the
// clan's master or member (invite, titles, wars, crest, expel, leave, own privileges) are
// disabled after every show; the master-privileges button opens the privileges of the
// selected member (titled with system string 883) and stays usable.
//
// The row CWND_GMAction makes it hidden; the panel's clan button toggles it.
//
// Slots overridden: ZCGMActionWnd 3 destructor, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint; ZCGMPledgeWnd 3, 89 OnPaint.
#pragma once

#include "ZPledgeWnd.h"
#include "ZWnd.h"

class ZCButton;

class ZCGMPledgeWnd : public ZCPledgeWnd {
    DECLARE_CLASS(ZCGMPledgeWnd, ZCPledgeWnd, 0, Velpane)
public:
    ZCGMPledgeWnd();
    ~ZCGMPledgeWnd() override;
    // The background and the header: clan name, master, level and what the clan holds
    // (castle, clan hall, both or neither).
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The control of that id among the fifteen buttons; null when none.
    ZCButton* FindButtonByID(INT ID) const;
};

class ZCGMActionWnd : public ZCWnd {
    DECLARE_CLASS(ZCGMActionWnd, ZCWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 355,
        FRAME_ID = 0xF0F018,
        TITLE_HEIGHT = 20,
        MASTER_POWER_ID = 0xF018,
        MASTER_POWER_TITLE = 883,
    };

    ZCGMActionWnd();
    ~ZCGMActionWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // Shows the clan window with it; then the disabled buttons are disabled again (the clan
    // window's own show sets them by the viewer's standing).
    void ShowWindow() override;               // 72
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The buttons disabled after creation, and those disabled after every show.
    static const INT CreateDisabledIDs[8];
    static const INT ShowDisabledIDs[10];

    ZCGMPledgeWnd* GetPledgeWnd() const { return m_pPledgeWnd; }

private:
    void SetButtonsEnabled(const INT* IDs, INT Count, UBOOL bEnable);

    ZCGMPledgeWnd* m_pPledgeWnd = nullptr;
};
