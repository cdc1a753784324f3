// The check box: presses through the root dispatch with their notifications and script
// events, the disabled state, the title sources and the layout of box and title.
#include "SimpleControlTestSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "ZCheckBox.h"
#include "ZGDevice.h"

namespace {

class CheckBoxTest : public FSimpleControlTest {
protected:
    ZCCheckBox* Box(ZCCheckBox* B, INT X = 10, INT Y = 10, INT W = 120, INT H = 16) {
        return Add(B, "Check", 7, X, Y, W, H);
    }
};

TEST_F(CheckBoxTest, PressesToggleAndReportEachStateThenRaiseTheScriptEvent) {
    Box(NewWnd<ZCCheckBox>(TEXT("Remember"), 0, 0, 0));
    Press(PanelX + 15, PanelY + 15);
    Press(PanelX + 15, PanelY + 15);
    EXPECT_EQ(Events(),
              "owner:0x501(7,1) script:OnClickCheckBox(Check) owner:0x501(7,0) script:OnClickCheckBox(Check)");
}

TEST_F(CheckBoxTest, DisabledBoxIgnoresPressesAndShowsTheDisabledImages) {
    ZCCheckBox* B = Box(NewWnd<ZCCheckBox>(TEXT("Remember"), 1, 0, 0));
    B->SetEnable(0);
    EXPECT_EQ(B->m_bDisabled, 1);
    Press(PanelX + 15, PanelY + 15);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(B->m_bChecked, 1);

    PaintCalls();
    EXPECT_EQ(TextureDraws(B->m_pCheckedUnableTexture), std::vector<std::string>{"30,30,12,12"});
    EXPECT_EQ(TextDraws(), std::vector<std::string>{"Remember@46,30"});
    EXPECT_EQ((DWORD)CallsNamed(TEXT("DrawText"))[0].Args(2).AsColor(), 0xFF808080u);

    B->m_bChecked = 0;
    PaintCalls();
    EXPECT_EQ(TextureDraws(B->m_pUnableTexture).size(), 1u);
    B->SetEnable(1);
    PaintCalls();
    EXPECT_EQ(TextureDraws(B->m_pUncheckedTexture).size(), 1u);
    EXPECT_EQ((DWORD)CallsNamed(TEXT("DrawText"))[0].Args(2).AsColor(), 0xFFDCDCDCu);
}

TEST_F(CheckBoxTest, TextFirstPutsTheBoxAfterTheMeasuredTitle) {
    ZCCheckBox* Empty = Box(NewWnd<ZCCheckBox>(TEXT(""), 0, 1, 0), 10, 10);
    ZCCheckBox* Titled = Add(NewWnd<ZCCheckBox>(TEXT("Sound"), 1, 1, 0), "Titled", 8, 10, 40, 120, 16);
    PaintCalls();
    // An empty title measures 0: the box sits at x = 4.
    EXPECT_EQ(TextureDraws(Empty->m_pUncheckedTexture), std::vector<std::string>{"34,30,12,12"});
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Sound"));
    ASSERT_GT(Size.Width, 0);
    EXPECT_EQ(TextureDraws(Titled->m_pCheckedTexture),
              std::vector<std::string>{std::to_string(PanelX + 10 + Size.Width + 4) + ",60,12,12"});
    EXPECT_EQ(TextDraws(), std::vector<std::string>{"Sound@30,60"});
}

TEST_F(CheckBoxTest, TheBoxFollowsTheTitleMeasuredInTheFontOfTheMoment) {
    // The box keeps its title's size between paints: a new title, another font slot and
    // another font in the measuring canvas's slot must each move the box anew.
    ZCCheckBox* B = Box(NewWnd<ZCCheckBox>(TEXT("Sound"), 0, 1, 0));
    auto BoxAt = [&]() {
        PaintCalls();
        return TextureDraws(B->m_pUncheckedTexture);
    };
    auto AfterTitle = [&]() {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *B->GetTitleText(), 0, 0, 0, nullptr, 0, B->m_Font);
        return std::vector<std::string>{std::to_string(PanelX + 10 + Size.Width + 4) + ",30,12,12"};
    };
    EXPECT_EQ(BoxAt(), AfterTitle());
    const auto Sound = BoxAt();
    EXPECT_EQ(Sound, AfterTitle());
    B->SetTitle(TEXT("Sound effects"));
    EXPECT_EQ(BoxAt(), AfterTitle());
    EXPECT_NE(BoxAt(), Sound);
    B->SetTitle(TEXT("Sound"));
    EXPECT_EQ(BoxAt(), Sound);

    // A wide font in slot 1 of the canvas text is measured on (it holds the UI font in slot 0
    // without owning it), then in slot 0.
    UCanvas* Measurer = ZCGDevice::GetViewportCanvas();
    ASSERT_TRUE(View && Measurer == View->Canvas);
    ASSERT_EQ(Measurer->GetFontExact(0), UIFont);
    ASSERT_EQ(Measurer->GetFontExact(1), nullptr);
    UQ5FixedFont* Wide = ConstructObject<UQ5FixedFont>();
    Wide->Setup(11, 14);
    Measurer->SetFont(1, Wide, 0);
    B->m_Font = 1;
    EXPECT_EQ(BoxAt(), AfterTitle());
    EXPECT_NE(BoxAt(), Sound);
    B->m_Font = 0;
    EXPECT_EQ(BoxAt(), Sound);
    Measurer->SetFont(1, nullptr, 0);
    Measurer->SetFont(0, Wide, 0);
    EXPECT_EQ(BoxAt(), AfterTitle());
    EXPECT_NE(BoxAt(), Sound);
    Measurer->SetFont(0, UIFont, 0);
    Wide->ConditionalDestroy();
    EXPECT_EQ(BoxAt(), Sound);
}

// Windows build their boxes as tall as the box image (12 pixels); the title's line is taller
// than that, and its descenders ("g", "y", "p") must still show below the box's bottom.
TEST_F(CheckBoxTest, TheTitleIsDrawnWholeBelowAShortBox) {
    Box(NewWnd<ZCCheckBox>(TEXT("gyp gyp"), 0, 0, 0), 10, 10, 120, 12);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("gyp gyp"));
    ASSERT_GT(Size.Height, 12) << "the UI font's line is taller than the box";
    const FColor Back(40, 48, 56, 255);
    PaintTree(Back);
    // Rows below the box's 12 pixels, under the title (which starts 16 pixels in).
    INT Inked = 0;
    for (INT Y = PanelY + 10 + 12; Y < PanelY + 10 + Size.Height; Y++)
        for (INT X = PanelX + 10 + 16; X < PanelX + 10 + 16 + Size.Width; X++) Inked += !(Viewport->GetPixel(X, Y) == Back);
    EXPECT_GT(Inked, 4) << "the descenders are cut off";
}

TEST_F(CheckBoxTest, TitleComesFromTheLiteralTheSystemStringOrTheSystemMessage) {
    struct Case {
        INT Index, Source;
        const char* Expected;
    } Cases[] = {
        {-1, CBTS_SystemString, "literal"},
        {0, CBTS_SystemString, "Zero"},
        {11, CBTS_SystemString, "Music"},
        {5, CBTS_SystemMsg, "Five message"},
        {99, CBTS_SystemString, ""},  // no such string: no text, no crash
        {5, 7, ""},                   // unknown source
    };
    ZCCheckBox* B = Box(NewWnd<ZCCheckBox>(TEXT("literal"), 0, 0, 0));
    for (const Case& C : Cases) {
        B->m_TitleIndex = C.Index;
        B->m_TitleSource = C.Source;
        EXPECT_EQ(ToUtf8(B->GetTitleText()), C.Expected) << C.Index << "/" << C.Source;
    }
    ZCCheckBox* ByIndex = NewWnd<ZCCheckBox>(12, 0, 0, 0);
    EXPECT_EQ(ToUtf8(ByIndex->GetTitleText()), "Effects");
    ZCCheckBox* Default = NewWnd<ZCCheckBox>();
    EXPECT_EQ(ToUtf8(Default->GetTitleText()), "default");
    ZCCheckBox* NullTitle = NewWnd<ZCCheckBox>((const TCHAR*)nullptr, 0, 0, 0);
    EXPECT_EQ(ToUtf8(NullTitle->GetTitleText()), "");
}

TEST_F(CheckBoxTest, CreationReplacesImagesSetBeforeIt) {
    ZCCheckBox* B = NewWnd<ZCCheckBox>(TEXT("x"), 0, 0, 0);
    B->SetTexture(TEXT("Q5UI.Control.DefaultButton"), TEXT("Q5UI.Control.DefaultButton"), nullptr, nullptr);
    UTexture* Early = B->m_pCheckedTexture;
    Box(B);
    EXPECT_NE(B->m_pCheckedTexture, Early);
    // After creation a name replaces its image and a null name keeps the current one.
    UTexture* Unable = B->m_pUnableTexture;
    B->SetTexture(TEXT("Q5UI.Control.DefaultButton"), nullptr, nullptr, nullptr);
    EXPECT_EQ(B->m_pCheckedTexture, Early);
    EXPECT_EQ(B->m_pUnableTexture, Unable);
}

}  // namespace
