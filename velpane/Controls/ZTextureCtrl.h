// ZCTextureCtrl, engine class "CTextureCtrl": the picture control. It shows one texture, or
// a region of it, stretched over the control (types 0 and 2) or at the region's own size
// from the top-left corner (type 1); without a texture it can show a clan crest. It never
// takes a click for itself (style 0x4 is always on).
//
// Slots replaced: 3 destructor, 31 SetWindowStyle, 89 OnPaint. None added.
#pragma once

#include "ZControl.h"

enum ETextureCtrlType {
    TCT_Stretch = 0,
    TCT_OwnSize = 1,
    TCT_Stretch2 = 2,
};

class ZCTextureCtrl : public ZControl {
    DECLARE_CLASS(ZCTextureCtrl, ZControl, 0, Velpane)
public:
    ZCTextureCtrl();
    // An empty name leaves no texture; a region width or height of 0 means the control's.
    ZCTextureCtrl(const FString& TextureName, INT DrawType, const ZCRect& Region);
    ~ZCTextureCtrl() override;  // 3

    void SetWindowStyle(DWORD Style) override;  // 31 (bit 0x4 always added)
    INT OnPaint(ZCGDevice* Device) override;    // 89

    // What the script natives set; each shows at the next paint.
    void SetTexture(const TCHAR* Name);
    void SetTexture(UTexture* Texture) { m_pTexture = Texture; }
    void SetTextureType(INT DrawType) { m_DrawType = DrawType; }
    void SetRegion(const ZCRect& Region) { m_Region = Region; }
    // A clan id does not remove the texture: the crest shows only without one.
    void SetClanID(INT ClanID) { m_ClanID = ClanID; }
    UTexture* GetTexture() const { return m_pTexture; }

    UTexture* m_pTexture = nullptr;
    INT m_DrawType = TCT_Stretch;
    ZCRect m_Region;
    INT m_ClanID = 0;
};
