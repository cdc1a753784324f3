// The minimap control's maker, registered by the status area (ZMinimapCtrl.h).
#include "ZMinimapCtrl.h"

namespace {
ZMinimapCtrl::FMaker GMinimapCtrlMaker = nullptr;
}  // namespace

ZMinimapCtrl::FMakerRow::FMakerRow(FMaker Make) { GMinimapCtrlMaker = Make; }

ZCWnd* ZMinimapCtrl::Make(const INT (&Flags)[FLAG_COUNT]) { return GMinimapCtrlMaker ? GMinimapCtrlMaker(Flags) : nullptr; }

UBOOL ZMinimapCtrl::HasMaker() { return GMinimapCtrlMaker ? 1 : 0; }
