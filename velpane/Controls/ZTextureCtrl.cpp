// The texture control: one texture or a region of it, or a clan crest.
#include "ZTextureCtrl.h"

#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"

ZCTextureCtrl::ZCTextureCtrl() {
    m_pTexture = nullptr;
    m_DrawType = TCT_Stretch;
    m_Region = ZCRect();
    m_ClanID = 0;
}

ZCTextureCtrl::ZCTextureCtrl(const FString& TextureName, INT DrawType, const ZCRect& Region) : ZCTextureCtrl() {
    m_DrawType = DrawType;
    m_Region = Region;
    if (TextureName.Len()) m_pTexture = LoadTexture(*TextureName, 1);
}

ZCTextureCtrl::~ZCTextureCtrl() { ConditionalDestroy(); }

void ZCTextureCtrl::SetTexture(const TCHAR* Name) {
    guard(ZCTextureCtrl::SetTexture);
    m_pTexture = (Name && Name[0]) ? LoadTexture(Name, 1) : nullptr;
    unguard;
}

void ZCTextureCtrl::SetWindowStyle(DWORD Style) {
    guard(ZCTextureCtrl::SetWindowStyle);
    ZCWnd::SetWindowStyle(Style | ZWS_NOHITSELF);
    unguard;
}

INT ZCTextureCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCTextureCtrl::OnPaint);
    if (!Device) return 1;
    const INT CW = (INT)m_Rect.Width, CH = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, CW, CH);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pTexture) {
        // The region comes from the definition (any integer, kept as a float, so INT_MAX reads
        // back as 2^31): held to the int range as it becomes whole texels.
        const INT W = ZFloatToInt(m_Region.Width != 0.f ? m_Region.Width : m_Rect.Width);
        const INT H = ZFloatToInt(m_Region.Height != 0.f ? m_Region.Height : m_Rect.Height);
        if (m_DrawType == TCT_Stretch || m_DrawType == TCT_Stretch2)
            Device->DrawTexture(0, 0, CW, CH, m_Region.X, m_Region.Y, W, H, m_pTexture, 255, 1);
        else if (m_DrawType == TCT_OwnSize)
            Device->DrawTexture(0, 0, W, H, m_Region.X, m_Region.Y, W, H, m_pTexture, 255, 1);
    } else if (m_ClanID && GConsoleServices) {
        const ZPledgeInfo* Pledge = GConsoleServices->GetPledgeByID(m_ClanID);
        if (Pledge && Pledge->CrestID != 0) Device->DrawPledgeCrest(0, 0, m_ClanID);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
