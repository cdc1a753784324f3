// A text drawn or measured in a window's paint gets what the viewport canvas measures for it
// now, whatever that window drew or measured at the same place last time: the same buffer
// changed in place, another buffer, another box, another font, more or fewer texts.
#include "FrameworkTest.h"
#include "UnFont.h"
#include "WinMessages.h"

// A window that draws a list of texts (each with its box width and wrap flag) and records the
// height the device gave each one; it also measures each text itself, as a run continuing a
// line (a first-line offset), and records that measure.
class ZCHeightTestWnd : public ZCWnd {
    DECLARE_CLASS(ZCHeightTestWnd, ZCWnd, 0, VelpaneTest)
public:
    struct FDraw {
        const TCHAR* Text;
        INT Box, Wrap, Slot;
    };
    INT OnPaint(ZCGDevice* Device) override {
        Heights.clear();
        Measures.clear();
        for (const FDraw& D : Draws) {
            FTextSize Size;
            const INT End = ZCGDevice::GetTextSize(&Size, D.Text, D.Box, 0, D.Wrap, nullptr, 5, D.Slot);
            Measures.push_back({Size.Width, Size.Height, End});
            Device->DrawTextW(0, 0, 0xFFFFFFFF, D.Text, D.Box, D.Wrap, 0, D.Slot);
            Heights.push_back(Device->GetLastTextHeight());
            if (bUnregisterInPaint && GetHandle() && GetRoot()) {
                bUnregisterInPaint = 0;
                GetRoot()->UnRegisterVelpane(GetHandle());
            }
        }
        return 1;
    }
    std::vector<FDraw> Draws;
    std::vector<INT> Heights;
    std::vector<std::vector<INT>> Measures;  // width, height, where the last line ends
    UBOOL bUnregisterInPaint = 0;
};

IMPLEMENT_CLASS_FULL(ZCHeightTestWnd, ZCWnd, 0, TEXT("VelpaneTest"), &ZCHeightTestWnd::InternalConstructor)

namespace {

class FPaintTextHeightTest : public FFrameworkTest {
protected:
    // What the viewport canvas measures for each of the window's texts now.
    static std::vector<INT> Measured(const ZCHeightTestWnd* W) {
        std::vector<INT> Out;
        for (const ZCHeightTestWnd::FDraw& D : W->Draws) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, D.Text, D.Box, 0, D.Wrap, nullptr, 0, D.Slot);
            Out.push_back(Size.Height);
        }
        return Out;
    }
    static std::vector<std::vector<INT>> MeasuredRuns(const ZCHeightTestWnd* W) {
        std::vector<std::vector<INT>> Out;
        for (const ZCHeightTestWnd::FDraw& D : W->Draws) {
            FTextSize Size;
            const INT End = ZCGDevice::GetTextSize(&Size, D.Text, D.Box, 0, D.Wrap, nullptr, 5, D.Slot);
            Out.push_back({Size.Width, Size.Height, End});
        }
        return Out;
    }
};

TEST_F(FPaintTextHeightTest, EveryTextDrawnGetsTheHeightOfWhatItHoldsNow) {
    ZCHeightTestWnd* W = NewWnd<ZCHeightTestWnd>();
    ASSERT_NE(AddTopWindow(W, ZWS_SHOW, 0, 0, 200, 200), nullptr);
    ZCHeightTestWnd* Other = NewWnd<ZCHeightTestWnd>();
    ASSERT_NE(AddTopWindow(Other, ZWS_SHOW, 0, 0, 200, 200), nullptr);
    TCHAR Buffer[32] = {'C', 'C', 0};
    const TCHAR* Two = TEXT("B\nB");
    const TCHAR* Words = TEXT("AAAA BBBB CCCC");
    UQ5FixedFont* Tall = ConstructObject<UQ5FixedFont>();
    Tall->Setup(7, 30);
    struct FStep {
        const char* What;
        void (*Change)(ZCHeightTestWnd* W, TCHAR* Buffer, const TCHAR* Two, const TCHAR* Words);
    } Steps[] = {
        {"first paint", [](ZCHeightTestWnd* W, TCHAR* B, const TCHAR* Two, const TCHAR* Words) {
             W->Draws = {{TEXT("AAA"), 0, 0, 0}, {Two, 0, 0, 0}, {B, 0, 0, 0}, {Words, 60, 1, 0}};
         }},
        {"the same again", [](ZCHeightTestWnd*, TCHAR*, const TCHAR*, const TCHAR*) {}},
        {"a buffer changed in place", [](ZCHeightTestWnd*, TCHAR* B, const TCHAR*, const TCHAR*) {
             appStrcpy(B, TEXT("C\nC\nC"));
         }},
        {"the buffer cut short", [](ZCHeightTestWnd*, TCHAR* B, const TCHAR*, const TCHAR*) { B[0] = 0; }},
        {"another buffer at the same place", [](ZCHeightTestWnd* W, TCHAR*, const TCHAR* Two, const TCHAR*) {
             W->Draws[2].Text = Two;
         }},
        {"the same text in another box, unwrapped, then in another slot",
         [](ZCHeightTestWnd* W, TCHAR*, const TCHAR*, const TCHAR*) {
             W->Draws[3].Box = 200;
             W->Draws[1].Wrap = 1;
             W->Draws[1].Box = 5;
             W->Draws[0].Slot = 3;
         }},
        {"fewer texts", [](ZCHeightTestWnd* W, TCHAR*, const TCHAR*, const TCHAR*) { W->Draws.resize(2); }},
        {"more texts", [](ZCHeightTestWnd* W, TCHAR* B, const TCHAR*, const TCHAR* Words) {
             W->Draws.push_back({B, 0, 0, 0});
             W->Draws.push_back({Words, 30, 1, 0});
             W->Draws.push_back({Words, 30, 1, 3});
         }},
    };
    for (const FStep& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Change(W, Buffer, Two, Words);
        Other->Draws = W->Draws;
        PaintTree();
        EXPECT_EQ(W->Heights, Measured(W));
        EXPECT_EQ(Other->Heights, Measured(Other));
        EXPECT_EQ(W->Measures, MeasuredRuns(W));
    }
    // A taller font put into slot 3, which fell back to slot 0 until now.
    Viewport->SetFont(3, Tall, 1);
    PaintTree();
    EXPECT_EQ(W->Heights, Measured(W));
    EXPECT_EQ(W->Measures, MeasuredRuns(W));
    EXPECT_EQ(W->Heights[0], 30);  // "AAA" in slot 3, one line of the tall font
    // A window taken down during its own paint goes on drawing that paint right.
    W->bUnregisterInPaint = 1;
    PaintTree();
    EXPECT_EQ(W->Heights, Measured(W));
}

}  // namespace

namespace {

// Buffers that change in place every paint, one of them growing so that the copies kept for
// the window's texts keep moving: each text still gets the height of what it holds now, and
// never the height of what another buffer held.
TEST_F(FPaintTextHeightTest, TextsThatChangeEveryPaintKeepTheirOwnMeasures) {
    ZCHeightTestWnd* W = NewWnd<ZCHeightTestWnd>();
    ASSERT_NE(AddTopWindow(W, ZWS_SHOW, 0, 0, 200, 200), nullptr);
    std::vector<TCHAR> Growing(128, 0), Swapped(128, 0), Fixed(8, 0);
    appStrcpy(Fixed.data(), TEXT("F\nF"));
    W->Draws = {{Swapped.data(), 0, 0, 0}, {Growing.data(), 0, 0, 0}, {Fixed.data(), 0, 0, 0}};
    auto Lines = [](TCHAR* Out, INT N, TCHAR Ch) {
        for (INT i = 0; i < N; i++) Out[2 * i] = Ch, Out[2 * i + 1] = '\n';
        Out[2 * N - 1] = 0;
    };
    for (INT Round = 1; Round < 200; Round++) {
        SCOPED_TRACE(Round);
        // What the growing buffer held last paint, now in the other one.
        appStrcpy(Swapped.data(), Growing.data());
        if (Round % 7 == 0) Swapped[0] = 0;
        Lines(Growing.data(), Round % 50 + 1, 'G');
        PaintTree();
        ASSERT_EQ(W->Heights, Measured(W));
        ASSERT_EQ(W->Measures, MeasuredRuns(W));
    }
}

}  // namespace
