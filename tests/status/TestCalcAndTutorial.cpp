// The calculator through its keys (a table of key sequences and what the display shows, the
// display's room, the bound on every result) and the tutorial frame's pieces.
#include <cstring>

#include "HudTestSupport.h"
#include "ZButton.h"
#include "ZCalcWnd.h"
#include "ZHtmlViewer.h"

namespace {

class FCalcTest : public FHudTest {
protected:
    void SetUp() override {
        FHudTest::SetUp();
        Calc = RowWnd<ZCCalcWnd>(CWND_Calc, 384, 278);
        ASSERT_TRUE(Calc);
    }
    // Keys by their faces: digits, "00", + - * / =, "C", "E" (clear entry), "<" (Back).
    void Keys(const std::string& Faces) {
        for (size_t i = 0; i < Faces.size(); i++) {
            INT Index = -1;
            const char F = Faces[i];
            if (F == '0' && i + 1 < Faces.size() && Faces[i + 1] == '0') {
                Index = ZCCalcWnd::KEY_DOUBLE_ZERO;
                i++;
            } else {
                static const char* const Layout = "789+E456-C123*<0_/=";
                const char* At = std::strchr(Layout, F);
                ASSERT_TRUE(At) << F;
                Index = (INT)(At - Layout);
            }
            Calc->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCCalcWnd::KEY_ID, Index);
        }
    }
    std::string Display() const { return ToUtf8(Calc->GetDisplay()->GetDisplayText()); }
    ZCCalcWnd* Calc = nullptr;
};

}  // namespace

TEST_F(FCalcTest, KeySequencesAndWhatTheDisplayShows) {
    const struct {
        const char* Keys;
        const char* Shows;
    } Cases[] = {
        {"", "0"},
        {"7/0=", "0"},
        {"5+3=", "8"},
        {"5+3==", "11"},
        {"000", "0"},
        {"500", "500"},
        {"1234", "1,234"},
        {"3-1237=", "-1,234"},
        {"7/2=", "4"},
        {"9*9*", "81"},
        {"2+3*4=", "20"},
        {"12E5=", "5"},
        {"12+5E3=", "15"},
        {"123<", "12"},
        {"3-15=<", "-1"},
        {"3-5=<", "-"},
        {"12C4", "4"},
        {"=+", "0"},
        {"123456789+1=", "123,456,790"},  // nine digits read back whole
    };
    for (const auto& C : Cases) {
        Calc->OpenCalculator();
        Keys(C.Keys);
        EXPECT_EQ(Display(), C.Shows) << C.Keys;
    }
    // Typed characters reach the display as the keys' characters do; Enter counts as '='.
    Calc->OpenCalculator();
    for (TCHAR Ch : {u'6', u'*', u'7', (TCHAR)13, u'x'}) Calc->GetDisplay()->WindowProc(WM_CHAR, Ch, 0);
    EXPECT_EQ(Display(), "42");
    // Keys outside the pad only give the focus back to the display.
    Calc->OnKeyClick(19);
    EXPECT_EQ(Display(), "42");
    EXPECT_TRUE(Calc->GetDisplay()->HasFocus());
    // Back is the edit box's own: it deletes the character before the caret, wherever the
    // caret stands.
    Calc->OpenCalculator();
    Keys("123");
    Calc->GetDisplay()->WindowProc(WM_KEYDOWN, VK_LEFT, 0);
    Keys("<");
    EXPECT_EQ(Display(), "13");
}

// A result whose size passes 1e20 starts the calculator afresh, whichever operator made it.
TEST_F(FCalcTest, EveryResultIsBounded) {
    const std::string Big = "99999999999";  // 11 digits: its square passes 1e20
    const struct {
        std::string Keys;
        const char* Shows;
    } Cases[] = {
        {Big + "*" + Big + "=", "0"},
        {"0-" + Big + "=*" + Big + "=", "0"},
        {"0-" + Big + "=-" + Big + "=", "-199,999,999,998"},
        {"10000000000*10000000000=", "100,000,000,000,000,000,000"},
        {"10000000000*10000000001=", "0"},
    };
    for (const auto& C : Cases) {
        Calc->OpenCalculator();
        Keys(C.Keys);
        EXPECT_EQ(Display(), C.Shows) << C.Keys;
    }
    // After a reset by the bound the state is a fresh one: the next digit starts anew.
    Keys("7");
    EXPECT_EQ(Calc->GetDisplay()->GetState(), ZCCalcEditCtrl::STATE_First);
    EXPECT_EQ(ZCCalcEditCtrl::Compute(1, 2, 7), 0);
    EXPECT_EQ(ZCCalcEditCtrl::Compute(1, 2, ZCCalcEditCtrl::OP_None), 2);
}

TEST_F(FCalcTest, AFullDisplayTakesNothingButClearsAndBack) {
    LoadUIFont();
    Calc->OpenCalculator();
    // Digits until the display, measured as it paints, has no room.
    for (INT i = 0; i < 40; i++) {
        Keys("8");
        Paint();
    }
    const std::string Full = Display();
    EXPECT_LT(Full.size(), 40u);
    EXPECT_FALSE(Calc->GetDisplay()->CanType());
    Keys("8+");
    EXPECT_EQ(Display(), Full) << "digits and operators are ignored";
    EXPECT_EQ(Calc->GetDisplay()->GetOperator(), ZCCalcEditCtrl::OP_None);
    Keys("<");
    Keys("1");
    EXPECT_EQ(Display().size(), Full.size()) << "Back made room for one digit";
    Paint();
    Keys("E");
    EXPECT_EQ(Display(), "0");
    // Opening starts afresh; the close button clears and hides; only item 4393 opens it.
    Keys("5+");
    Calc->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCCalcWnd::CLOSE_ID, 0);
    EXPECT_FALSE(Calc->IsShowWindow());
    Console->OnUseCalculatorItem(4392);
    EXPECT_FALSE(Calc->IsShowWindow());
    Console->OnUseCalculatorItem(4393);
    EXPECT_TRUE(Calc->IsShowWindow());
    EXPECT_TRUE(Calc->GetDisplay()->HasFocus());
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Calc->GetDisplay()->GetState(), ZCCalcEditCtrl::STATE_Fresh);
}

TEST_F(FHudTest, TheCalculatorsKeyPad) {
    ZCCalcWnd* Calc = RowWnd<ZCCalcWnd>(CWND_Calc, 0, 0);
    ASSERT_TRUE(Calc);
    const struct {
        INT Index, X, Y, W;
    } Keys[] = {{0, 35, 66, 35}, {4, 191, 66, 35}, {5, 35, 93, 35}, {14, 191, 120, 35}, {15, 35, 147, 35},
                {16, 74, 147, 73}, {17, 151, 147, 35}, {18, 190, 147, 35}};
    for (const auto& K : Keys) {
        const ZCRect R = Calc->GetKey(K.Index)->GetWindowRect();
        EXPECT_EQ(R.X, K.X) << K.Index;
        EXPECT_EQ(R.Y, K.Y) << K.Index;
        EXPECT_EQ((INT)R.Width, K.W) << K.Index;
        EXPECT_EQ((INT)R.Height, 24) << K.Index;
    }
    const ZCRect D = Calc->GetDisplay()->GetWindowRect();
    EXPECT_EQ(D.X, 34);
    EXPECT_EQ(D.Y, 40);
    EXPECT_EQ((INT)D.Width, 188);
}

// The frame follows the page (256 to 672 pixels of page, 8 more of frame) and is drawn in
// three pieces: the top under the title bar, the middle in rows of 12, the bottom.
TEST_F(FHudTest, TheTutorialFramesPieces) {
    UseBuiltTextures();
    ZCTutorialViewerWnd* Frame = RowWnd<ZCTutorialViewerWnd>(CWND_TutorialViewer, 694, 20);
    ASSERT_TRUE(Frame);
    Frame->ShowWindow();
    UTexture* Top = ZCObject::LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back1"), 0);
    UTexture* Middle = ZCObject::LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back2"), 0);
    UTexture* Bottom = ZCObject::LoadTexture(TEXT("q5ui_vd3.tutorialwnd.tutorial_back3"), 0);
    ASSERT_TRUE(Top && Middle && Bottom);
    const ZCRect Viewer = Frame->GetViewer()->GetWindowRect();
    EXPECT_EQ(Viewer.X, 694 + 8);
    EXPECT_EQ(Viewer.Y, 20 + 32);
    const struct {
        INT Page, Height, MiddleRows;
        std::string LastMiddle;
    } Cases[] = {{100, 264, 18, "694,268,310,7"}, {500, 508, 38, "694,508,310,11"}, {900, 680, 53, "694,688,310,3"}};
    for (const auto& C : Cases) {
        Frame->FitToPage(C.Page);
        EXPECT_EQ((INT)Frame->GetWindowRect().Height, C.Height) << C.Page;
        Paint();
        EXPECT_EQ(TextureDraws(Top), std::vector<std::string>{"694,40,310,12"}) << C.Page;
        const std::vector<std::string> Rows = TextureDraws(Middle);
        ASSERT_EQ((INT)Rows.size(), C.MiddleRows + 1) << C.Page;
        EXPECT_EQ(Rows.front(), "694,52,310,12") << C.Page;
        EXPECT_EQ(Rows.back(), C.LastMiddle) << C.Page;
        EXPECT_EQ(TextureDraws(Bottom), std::vector<std::string>{"694," + std::to_string(20 + C.Height - 9) + ",310,9"})
            << C.Page;
    }
}
