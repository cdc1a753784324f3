// ZCXMasSealWnd (ZZoneTitleWnd.h): the seasonal seal's picture in a frame.
#include "ZZoneTitleWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCXMasSealWnd)

ZCXMasSealWnd::~ZCXMasSealWnd() { ConditionalDestroy(); }

INT ZCXMasSealWnd::OnCreate() {
    guard(ZCXMasSealWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI.MinimapWnd.MinimapBack"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCXMasSealWnd::OnDestroy() {
    m_pPicture = nullptr;
    return ZCWnd::OnDestroy();
}

// The picture's name is the item record's icon name. An item the game data does not hold
// has no picture: the frame shows empty rather than the previous seal's.
void ZCXMasSealWnd::SetSealItem(INT ItemClassID) {
    guard(ZCXMasSealWnd::SetSealItem);
    m_ItemID = ItemClassID;
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ItemClassID);
    m_pPicture = Data ? LoadTexture(*Data->IconName, 1) : nullptr;
    unguard;
}

INT ZCXMasSealWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCXMasSealWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 334, 333, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize, m_pBackTexture, 255);
    if (m_pPicture) Device->DrawTexture(3, 21, 328, 329, 0, 0, m_pPicture->USize, m_pPicture->VSize, m_pPicture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
