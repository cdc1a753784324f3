// A picture of a frame window with its title bar, resize grip and buttons in each state, and
// a minimised window's icon with its name label, for a person to look at.
#include "ButtonTestSupport.h"

#include <cstring>

#include "UnCanvas.h"
#include "ZFrameCtrl.h"
#include "ZFrameWnd.h"
#include "ZIcon.h"

namespace {

class FButtonSnapshotTest : public FButtonTest {};

TEST_F(FButtonSnapshotTest, FrameWindowWithTitleBarGripAndButtonStates) {
    ZCRouteLogWnd* Layer = GameLayer();
    auto Game = [&](DWORD Style, INT X, INT Y, INT W, INT H) {
        ZCBTOwnerWnd* Wnd = NewWnd<ZCBTOwnerWnd>();
        AddChildWindow(Layer, Wnd, Style, X, Y, W, H);
        Wnd->SetWindowSize((FLOAT)W, (FLOAT)H);
        return Wnd;
    };
    ZCFrameWnd* W = NewWnd<ZCFrameWnd>(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), FString());
    W->SetResizeFrameDirection(DT_Bottom);
    W->SetResizeFrameRect(ZCRect(138, 204, 24.f, 8.f));
    AddChildWindow(Layer, W, ZWS_SHOW | ZWS_FRAME | ZWS_MINIMIZABLE | ZWS_RESIZEFRAME, 40, 40, 300, 212);
    W->SetWindowSize(300.f, 212.f);
    W->SetWindowTitle(TEXT("Buttons"));
    ZCFrameCtrl* Bar = W->GetFrameCtrl();
    ASSERT_NE(Bar, nullptr);
    ASSERT_NE(W->GetResizeFrame(), nullptr);

    const TCHAR* Labels[] = {TEXT("Normal"), TEXT("Over"), TEXT("Pressed"), TEXT("Disabled")};
    ZCButton* Btns[4];
    for (INT i = 0; i < 4; i++) {
        Btns[i] = Add(W, NewWnd<ZCButton>(0, 0), 100 + i, 20 + (i % 2) * 140, 40 + (i / 2) * 40, 76, 23);
        Btns[i]->SetButtonName(Labels[i]);
    }
    Btns[1]->m_State = ZBSTATE_OVER;
    Btns[2]->m_State = ZBSTATE_PRESSED;
    Btns[3]->SetEnable(0);
    ZCButton* Small = Add(W, NewWnd<ZCButton>(1, 0), 110, 20, 130, 66, 21);
    Small->SetButtonName(TEXT("Small"));
    ZCEffectButton* Effect = Add(W,
                                 NewWnd<ZCEffectButton>(0, TEXT("Q5UI_VD3.BoardWnd.board_icon"),
                                                        TEXT("Q5UI_VD3.BoardWnd.board_icon"), nullptr, 500, 0),
                                 111, 220, 126, 32, 32);
    Effect->SetData(1);
    for (INT i = 0; i < 12; i++) Frame(0.011f);  // part-way into the glow
    ASSERT_EQ(Effect->m_bEffectOn, 1);

    // A second window, minimised to its icon, with the cursor over the icon.
    ZCBTOwnerWnd* Mini = Game(ZWS_SHOW | ZWS_FRAME | ZWS_MINIMIZABLE, 420, 300, 180, 120);
    Mini->SetWindowTitle(TEXT("Inventory"));
    ZCIcon* Icon = Mini->GetIconWnd();
    ASSERT_NE(Icon, nullptr);
    Icon->SetIcon(TEXT("Q5UI_VD3.BoardWnd.board_icon"), TEXT("Inventory"), 0);
    Mini->MinimizeWindow();
    Move(430, 310, 0);
    ASSERT_EQ(Icon->m_bMouseOver, 1);

    const std::string Path = WriteSnapshot("frame_window_buttons");
    ASSERT_FALSE(Path.empty());
    // The title bar is drawn across the window's top and the title on it.
    UCanvas* C = Viewport;
    const FColor Back(40, 48, 56, 255);
    EXPECT_FALSE(C->GetPixel(200, 45) == Back);
    EXPECT_FALSE(C->GetPixel(40 + 300 - 20, 45) == Back);
}

}  // namespace

namespace {

TEST_F(FButtonSnapshotTest, ButtonsOnADrawersTitleBarAreCutAtTheDrawerClip) {
    ZCRouteLogWnd* Layer = GameLayer();
    ZCFrameWnd* Drawer = NewWnd<ZCFrameWnd>();
    AddChildWindow(Layer, Drawer, ZWS_SHOW | ZWS_FRAME, 100, 100, 200, 100);
    Drawer->SetWindowSize(200.f, 100.f);
    ZCFrameCtrl* Bar = Drawer->GetFrameCtrl();
    ASSERT_NE(Bar, nullptr);
    ASSERT_NE(Bar->m_pCloseBtn, nullptr);
    const ZCRect B = Bar->m_pCloseBtn->GetWindowRect();  // 15 x 15 at the bar's right end
    auto RightHalf = [&]() {
        std::vector<FColor> Out;
        for (INT Y = B.Y; Y < B.Y + 15; Y++)
            for (INT X = B.X + 8; X < B.X + 15; X++) Out.push_back(Viewport->GetPixel(X, Y));
        return Out;
    };
    // The drawer has slid out up to the middle of the close button. With and without the
    // button's image, the right half of the button's place looks the same once cut.
    ZCButton* Close = Bar->m_pCloseBtn;
    UTexture* Image = Close->m_pNormalTexture;
    Drawer->m_DrawerClipRect = ZCRect(100, 100, (FLOAT)(B.X + 8 - 100), 100.f);
    auto Paint = [&](INT bClip, UTexture* Tex) {
        Drawer->m_bDrawerClip = bClip;
        Close->m_pNormalTexture = Tex;
        PaintTree();
        Drawer->m_bDrawerClip = 0;
        Close->m_pNormalTexture = Image;
        return RightHalf();
    };
    EXPECT_NE(Paint(0, Image), Paint(0, nullptr)) << "uncut, the close button draws there";
    EXPECT_EQ(Paint(1, Image), Paint(1, nullptr)) << "cut at the drawer's edge";
}

}  // namespace
