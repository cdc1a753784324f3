// What the console's manor events hand on to the manor windows of the Siege area. The
// windows implement these; the console finds each by its row of the in-game root and drops
// the event when the row holds no such window.
//   ZConsoleManorInfo        the manor information window (row CWND_ManorInfo)
//   ZConsoleManorSetting     the lord's seed and crop setting windows (rows
//                            CWND_ManorSeedSetting, CWND_ManorCropSetting)
//   ZConsoleManorCropSale    the crop sale list (row CWND_ManorCropSell)
//   ZConsoleManorSaleDetail  the crop sale dialog (row CWND_ManorCropSellChange)
// Every stack is a copy read from its start; the window reads its own record from it.
#pragma once

#include "Velpane.h"

class Q5ParamStack;

class ZConsoleManorInfo {
public:
    virtual ~ZConsoleManorInfo() = default;
    virtual void OnShowSeedInfo(Q5ParamStack* Stack) = 0;
    virtual void OnShowCropInfo(Q5ParamStack* Stack) = 0;
    virtual void OnShowManorDefaultInfo(Q5ParamStack* Stack) = 0;
};

class ZConsoleManorSetting {
public:
    virtual ~ZConsoleManorSetting() = default;
    // The window fills from the stack and shows itself.
    virtual void OnShowSetting(Q5ParamStack* Stack) = 0;
};

class ZConsoleManorCropSale {
public:
    virtual ~ZConsoleManorCropSale() = default;
    virtual void OnShowSellCropList(Q5ParamStack* Stack) = 0;
};

class ZConsoleManorSaleDetail {
public:
    virtual ~ZConsoleManorSaleDetail() = default;
    virtual void OnShowProcureCropDetail(Q5ParamStack* Stack) = 0;
};
