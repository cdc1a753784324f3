// ZCGMDetailStatusWnd: the game master's status view (ZGMDetailStatusWnd.h).
#include "ZGMDetailStatusWnd.h"

#include "ZFrameCtrl.h"
#include "ZGDevice.h"

// Draws the inherited character sheet from a stored copy of the inspected character's record
// instead of a live pawn, then adds the record's speed row. OnCreate builds the title bar after
// the base sheet. SetUser and SetEquipSlotItems only store what the server's answer hands over,
// and OnPaint reads those copies every time it runs.
VELPANE_CONSOLE_WINDOW(ZCGMDetailStatusWnd)

namespace {

const TCHAR* const GMStatusSpeedCaption = TEXT("Water/Air/Ground");
constexpr INT GMStatusMarkX = 192, GMStatusMarkY = 40;

}  // namespace

ZCGMDetailStatusWnd::ZCGMDetailStatusWnd() {}

ZCGMDetailStatusWnd::~ZCGMDetailStatusWnd() { ConditionalDestroy(); }

INT ZCGMDetailStatusWnd::OnCreate() {
    guard(ZCGMDetailStatusWnd::OnCreate);
    ZCDetailStatusWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    return 1;
    unguard;
}

void ZCGMDetailStatusWnd::SetUser(const User& Record) { m_User = Record; }

void ZCGMDetailStatusWnd::SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_TABLE_SIZE]) {
    for (INT i = 0; i < EQUIP_SLOT_TABLE_SIZE; i++) m_EquipSlots[i] = Values[i];
}

// The bar is the first threshold the percentage does not exceed: 50 gives 0, 60 gives 1, 75 gives
// 2, 80.5 gives 3.
INT ZCGMDetailStatusWnd::WeightBarOfFour(FLOAT P) {
    if (P <= 50.f) return 0;
    if (P <= 66.66f) return 1;
    if (P <= 80.f) return 2;
    return 3;
}

FString ZCGMDetailStatusWnd::MakeSpeedText(const User& R) {
    // Each speed is the record's base speed times its speed factor, cut toward zero by the cast: a
    // factor of 1.1 on 126 gives 138.6, shown as 138.
    auto Speed = [&R](INT Which) { return (INT)(R.SpeedMultiplier * (DOUBLE)R.Speeds[Which]); };
    return FString::Printf(TEXT("%d,%d/%d,%d/%d,%d"), Speed(USPD_SwimRun), Speed(USPD_SwimWalk), Speed(USPD_FlyRun),
                           Speed(USPD_FlyWalk), Speed(USPD_Run), Speed(USPD_Walk));
}

INT ZCGMDetailStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMDetailStatusWnd::OnPaint);
    if (!Device) return 1;
    FSheetLayout Layout;
    Layout.OffsetY = TITLE_HEIGHT;
    Layout.bRank = 0;
    Layout.bSpeedValue = 0;
    Layout.bSpeedLast = 1;
    Layout.MarkX = GMStatusMarkX;
    // The mark's height is 40 less the 20-pixel title bar, so 20 here, while OffsetY carries the
    // title height.
    Layout.MarkY = GMStatusMarkY - TITLE_HEIGHT;
    Layout.PickWeightBar = &WeightBarOfFour;
    Layout.OverloadBar = 3;
    PaintSheet(Device, &m_User, Layout);

    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const FString Speeds = MakeSpeedText(m_User);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Speeds);
    // The row is right-aligned at SPEED_RIGHT, so a text 60 pixels wide starts at 175. The caption
    // starts at the same X, so it lines up with the values' left edge.
    const INT X = SPEED_RIGHT - Size.Width;
    Device->DrawTextW(X, SPEED_Y, SpeedColor, *Speeds);
    Device->DrawTextW(X, SPEED_CAPTION_Y, SpeedCaptionColor, GMStatusSpeedCaption);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
