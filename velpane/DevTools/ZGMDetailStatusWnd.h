// ZCGMDetailStatusWnd: the game master's status view of another character, 256 x 355. The
// player's character sheet (ZCDetailStatusWnd) drawn from the inspected character's record,
// which the server's answer hands over whole, under a title bar of its own (id 0xF0F118);
// read-only like every inspection view.
//
// It differs from the player's sheet in what a sheet of someone else can show: everything lies
// 20 pixels lower; no rank (it is the viewer's own); no speed from a pawn the game master does
// not have, but the record's six speeds (water, air and ground; running and walking each,
// times the record's speed factor) under the speed label, which goes last in its column; the
// weight gauge of four bars; the hero or noble mark beside the level.
//
// The row CWND_GMDetailStatus makes it hidden; the panel's status button toggles it.
//
// Slots overridden: 3 destructor, 37 OnCreate, 89 OnPaint.
#pragma once

#include "User.h"
#include "ZConsoleGMViews.h"
#include "ZConsoleItemViews.h"
#include "ZDetailStatusWnd.h"

class ZCGMDetailStatusWnd : public ZCDetailStatusWnd, public ZConsoleGMStatusView, public ZConsoleEquipSlotTable {
    DECLARE_CLASS(ZCGMDetailStatusWnd, ZCDetailStatusWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 355,
        FRAME_ID = 0xF0F118,
        TITLE_HEIGHT = 20,
        SPEED_RIGHT = 235,   // the speed row ends here ...
        SPEED_Y = 228,       // ... at this height, its caption below it
        SPEED_CAPTION_Y = 240,
    };
    static constexpr DWORD SpeedColor = 0xFFB09B79;
    static constexpr DWORD SpeedCaptionColor = 0xFFA3A3A3;

    ZCGMDetailStatusWnd();
    ~ZCGMDetailStatusWnd() override;

    INT OnCreate() override;                  // 37
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleGMStatusView ----
    void SetUser(const User& Record) override;
    // ---- ZConsoleEquipSlotTable ----
    void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_TABLE_SIZE]) override;

    // The weight gauge's bar (0-3) by percentage: up to 50, 66.66, 80, above.
    static INT WeightBarOfFour(FLOAT Percent);
    // The speed row: "%d,%d/%d,%d/%d,%d" of water, air and ground speeds (running, walking),
    // each times the record's speed factor, truncated.
    static FString MakeSpeedText(const User& Record);

    const User& GetUser() const { return m_User; }
    INT GetEquipSlot(INT Index) const { return (Index >= 0 && Index < EQUIP_SLOT_TABLE_SIZE) ? m_EquipSlots[Index] : 0; }

private:
    User m_User;  // the inspected character, empty until the first answer
    INT m_EquipSlots[EQUIP_SLOT_TABLE_SIZE] = {};
};
