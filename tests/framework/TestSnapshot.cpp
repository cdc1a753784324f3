// Snapshots: window trees drawn by the framework (root paint pass, drawing device, the
// generated UI font) onto the pixel canvas and written as PNG files for a person to look
// at. The assertions check what must hold in the picture: order, clipping, alpha, text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "UnPNG.h"

// A window that paints a panel: background, border, an optional texture, and a title that
// wraps to the panel's width through the device's line wrapping.
class ZCHGPanelWnd : public ZCWnd {
    DECLARE_CLASS(ZCHGPanelWnd, ZCWnd, 0, VelpaneTest)
public:
    ZCHGPanelWnd() = default;

    INT OnPaint(ZCGDevice* Device) override {
        const ZCRect R = GetWindowRect();
        const INT W = (INT)R.Width, H = (INT)R.Height;
        Device->SetClip(R.X, R.Y, R.Width, R.Height);
        Device->SetOrigin(R.X, R.Y);
        if (bBaseClip) Device->SetBaseClip(R, GetHandle());
        // The window alpha reaches plain fills through the device's final alpha.
        const DWORD A = (DWORD)Device->GetFinalAlpha(255) << 24;
        Device->FillRect(0, 0, W, H, (Back & 0xFFFFFF) | A);
        Device->DrawLine(0, 0, W - 1, 0, Border, 1);
        Device->DrawLine(0, H - 1, W - 1, H - 1, Border, 1);
        Device->DrawLine(0, 0, 0, H - 1, Border, 1);
        Device->DrawLine(W - 1, 0, W - 1, H - 1, Border, 1);
        if (Texture)
            Device->DrawTexture(W - 4 - TexSize, H - 4 - TexSize, TexSize, TexSize, 0, 0, Texture->USize,
                                Texture->VSize, Texture);
        for (INT Kind = 0; Kind < GDD_Max && Digits.Len(); Kind++)
            Device->DrawSpecialDigit(Kind, 6 + Kind * 120, H - 20, 0xFFFFFFFF, *Digits);
        INT Y = 4;
        for (const TCHAR* Line = ZCGDevice::GetFirstLineString(*Title, W - 12, 0); Line && Y < H;
             Line = ZCGDevice::GetNextLineString(W - 12, 0)) {
            Device->DrawTextW(6, Y, TextColor, Line);
            Y += Device->GetLastTextHeight();
        }
        Device->ReleaseClip();
        return 1;
    }

    FString Title;
    DWORD Back = 0xFF303840;
    DWORD Border = 0xFFA0A8B0;
    DWORD TextColor = 0xFFDCDCDC;
    UTexture* Texture = nullptr;
    INT TexSize = 32;
    FString Digits;  // drawn in each digit strip along the bottom
    UBOOL bBaseClip = 0;
};

IMPLEMENT_CLASS_FULL(ZCHGPanelWnd, ZCWnd, 0, TEXT("VelpaneTest"), &ZCHGPanelWnd::InternalConstructor)

namespace {

class FSnapshotTest : public FFrameworkTest {
protected:
    ZCHGPanelWnd* Panel(const TCHAR* Title, DWORD Back) {
        ZCHGPanelWnd* P = NewWnd<ZCHGPanelWnd>();
        P->Title = Title;
        P->Back = Back;
        return P;
    }
    FColor Pixel(INT X, INT Y) const { return Viewport->GetPixel(X, Y); }
    // Whether any pixel of the rectangle differs from Plain (text or a drawing is there).
    UBOOL AnyPixelDiffers(INT X, INT Y, INT W, INT H, FColor Plain) const {
        for (INT j = Y; j < Y + H; j++)
            for (INT i = X; i < X + W; i++)
                if (Viewport->GetPixel(i, j) != Plain) return 1;
        return 0;
    }
    void ExpectWritten(const std::string& Path) {
        ASSERT_FALSE(Path.empty());
        ASSERT_TRUE(std::filesystem::exists(Path));
        // It reads back as an image of the canvas's size.
        TArray<BYTE> Pixels;
        INT W = 0, H = 0;
        FString Error;
        ASSERT_TRUE(appLoadPNG(*appFromUTF8(Path), W, H, Pixels, Error)) << appToUTF8(Error);
        EXPECT_EQ(W, (INT)ViewportWidth);
        EXPECT_EQ(H, (INT)ViewportHeight);
    }
};

const FColor Backdrop(40, 48, 56, 255);

TEST_F(FSnapshotTest, ThreeLevelTreeWithOverlappingTopWindows) {
    // Back top-level window with two children, one of which has a child of its own.
    ZCHGPanelWnd* Back = Panel(TEXT("Velpane window framework: a top-level window painted by the root"), 0xFF283C50);
    ASSERT_NE(AddTopWindow(Back, ZWS_SHOW, 30, 30, 360, 260), nullptr);
    ZCHGPanelWnd* Left = Panel(TEXT("Child one with a button texture"), 0xFF50463C);
    Left->Texture = ZCObject::LoadTexture(TEXT("Q5UI.Control.DefaultButton"), 1);
    Left->TexSize = 40;
    ASSERT_NE(AddChildWindow(Back, Left, ZWS_SHOW, 10, 50, 160, 190), nullptr);
    ZCHGPanelWnd* Deep = Panel(TEXT("Grandchild"), 0xFF7A3030);
    ASSERT_NE(AddChildWindow(Left, Deep, ZWS_SHOW, 10, 110, 120, 60), nullptr);
    ZCHGPanelWnd* Right = Panel(TEXT("Child two: its title wraps at the panel's width"), 0xFF306030);
    ASSERT_NE(AddChildWindow(Back, Right, ZWS_SHOW, 180, 50, 170, 120), nullptr);
    ZCHGPanelWnd* Hidden = Panel(TEXT("Hidden"), 0xFFFF00FF);
    ASSERT_NE(AddChildWindow(Back, Hidden, 0, 180, 180, 170, 70), nullptr);

    // A front top-level window over part of the first, at reduced alpha.
    ZCHGPanelWnd* Front = Panel(TEXT("Front window"), 0xFF202020);
    ASSERT_NE(AddTopWindow(Front, ZWS_SHOW, 300, 200, 280, 200), nullptr);
    // The paint pass gives each child its alpha.
    ZCHGPanelWnd* FrontChild = Panel(TEXT("Its child, alpha 160"), 0xFF2060C0);
    ASSERT_NE(AddChildWindow(Front, FrontChild, ZWS_SHOW, 20, 60, 200, 100), nullptr);
    FrontChild->m_Alpha = 160;

    ExpectWritten(WriteSnapshot("framework-tree", Backdrop));

    // Backdrop outside every window; each panel's own colour inside it, away from text.
    EXPECT_EQ(Pixel(5, 5), Backdrop);
    EXPECT_EQ(Pixel(30 + 200, 30 + 250), FColor(0x28, 0x3C, 0x50));  // the back window's own area
    EXPECT_EQ(Pixel(45, 262), FColor(0x50, 0x46, 0x3C));  // child one, bottom left
    EXPECT_EQ(Pixel(50 + 110, 190 + 50), FColor(0x7A, 0x30, 0x30));  // the grandchild over it
    // The hidden child is not drawn: its area shows the back window.
    EXPECT_EQ(Pixel(250, 230), FColor(0x28, 0x3C, 0x50));
    // The front window's child is drawn at alpha 160 over the front window, whose colour
    // shows through.
    const FColor Blend = Pixel(320 + 190, 260 + 90);
    EXPECT_NE(Blend, FColor(0x20, 0x60, 0xC0));
    EXPECT_GT(Blend.B, 0x60);
    // The title text is drawn with the generated font: the title rows are not plain.
    EXPECT_TRUE(AnyPixelDiffers(36, 34, 200, 12, FColor(0x28, 0x3C, 0x50)));
    // The texture of child one is drawn at its right edge.
    EXPECT_TRUE(AnyPixelDiffers(40 + 160 - 44, 80 + 190 - 44, 40, 40, FColor(0x50, 0x46, 0x3C)));
}

TEST_F(FSnapshotTest, BaseClipKeepsASubtreeInsideItsWindow) {
    ZCHGPanelWnd* Top = Panel(TEXT("Base clip: children stay inside"), 0xFF303030);
    ASSERT_NE(AddTopWindow(Top, ZWS_SHOW, 40, 40, 200, 120), nullptr);
    ZCHGPanelWnd* Clipper = Panel(TEXT("Clipping panel"), 0xFF404870);
    Clipper->bBaseClip = 1;
    ASSERT_NE(AddChildWindow(Top, Clipper, ZWS_SHOW, 20, 30, 120, 70), nullptr);
    // Wider and taller than the clipping panel: its overhang is cut.
    ZCHGPanelWnd* Wide = Panel(TEXT("Overhanging child"), 0xFFC08020);
    ASSERT_NE(AddChildWindow(Clipper, Wide, ZWS_SHOW, 60, 40, 200, 100), nullptr);
    // A sibling after the clipping subtree is not clipped by it.
    ZCHGPanelWnd* Sibling = Panel(TEXT("Sibling"), 0xFF208040);
    ASSERT_NE(AddChildWindow(Top, Sibling, ZWS_SHOW, 150, 90, 80, 60), nullptr);

    ExpectWritten(WriteSnapshot("framework-baseclip", Backdrop));

    // Inside the clipping panel the overhanging child is drawn ...
    EXPECT_EQ(Pixel(60 + 120 - 5, 70 + 70 - 5), FColor(0xC0, 0x80, 0x20));
    // ... beyond it the top window shows (it would be the child's colour without the clip).
    EXPECT_EQ(Pixel(200, 120), FColor(0x30, 0x30, 0x30));
    // The sibling, painted after the subtree, is whole.
    EXPECT_EQ(Pixel(190 + 75, 130 + 55), FColor(0x20, 0x80, 0x40));
}

TEST_F(FSnapshotTest, TextSamplesOfTheGeneratedFont) {
    ZCHGPanelWnd* Sheet = Panel(TEXT(""), 0xFF181818);
    ASSERT_NE(AddTopWindow(Sheet, ZWS_SHOW, 10, 10, 620, 460), nullptr);
    struct FSample {
        const TCHAR* Text;
        DWORD Color;
    };
    const FSample Samples[] = {
        {TEXT("The quick brown fox jumps over the lazy dog 0123456789"), 0xFFDCDCDC},
        {TEXT("Ordinary text is 0xFFDCDCDC; this line is gold"), 0xFFE0C060},
        {TEXT("Latin-1: \x00C0\x00C9\x00CE\x00D5\x00DC \x00E0\x00E9\x00EE\x00F5\x00FC \x00C7\x00E7 \x00D1\x00F1 \x00DF"), 0xFF80C0FF},
        {TEXT("Half alpha text over the sheet"), 0x80FFFFFF},
    };
    ZCHGPanelWnd* Previous = nullptr;
    INT Y = 40;
    for (const FSample& S : Samples) {
        ZCHGPanelWnd* Line = Panel(S.Text, 0xFF181818);
        Line->TextColor = S.Color;
        Line->Border = 0xFF181818;
        ASSERT_NE(AddChildWindow(Sheet, Line, ZWS_SHOW, 10, Y, 600, 24), nullptr);
        Previous = Line;
        Y += 28;
    }
    ASSERT_NE(Previous, nullptr);
    // A paragraph wrapped to a narrow panel, and the digit strip.
    ZCHGPanelWnd* Para = Panel(TEXT("A longer paragraph wrapped by the drawing device to a narrow panel: every line "
                                    "stays inside the panel and the next line starts below the last."),
                               0xFF283040);
    ASSERT_NE(AddChildWindow(Sheet, Para, ZWS_SHOW, 10, Y + 10, 200, 150), nullptr);
    ZCHGPanelWnd* Digits = Panel(TEXT("Digit strips, kinds 0, 1 and 2"), 0xFF283040);
    Digits->Digits = TEXT("1234.5%/-:+");
    ASSERT_NE(AddChildWindow(Sheet, Digits, ZWS_SHOW, 220, Y + 10, 390, 60), nullptr);

    ExpectWritten(WriteSnapshot("framework-text", Backdrop));

    // Every sample row has ink; the paragraph's text stays within its panel.
    for (INT Row = 0; Row < 4; Row++)
        EXPECT_TRUE(AnyPixelDiffers(26, 50 + Row * 28 + 4, 300, 14, FColor(0x18, 0x18, 0x18))) << Row;
    const INT ParaTop = 10 + Y + 10;
    EXPECT_TRUE(AnyPixelDiffers(26, ParaTop + 4, 180, 60, FColor(0x28, 0x30, 0x40)));
    // Between the paragraph panel and the next nothing was drawn.
    EXPECT_FALSE(AnyPixelDiffers(10 + 10 + 200, ParaTop, 10, 150, FColor(0x18, 0x18, 0x18)));
    // The digit strips drew along the bottom of their panel.
    EXPECT_TRUE(AnyPixelDiffers(10 + 220 + 6, ParaTop + 40, 380, 14, FColor(0x28, 0x30, 0x40)));
}

}  // namespace

// The drawing tests' game folder holds the built textures; a test that writes one there
// changes its own game folder only, never the built content that every later test reads.
TEST_F(FSnapshotTest, WritingAGameFolderTextureLeavesTheBuiltContentAsItWas) {
    namespace fs = std::filesystem;
    const fs::path Content = fs::path(ContentDir()) / "Textures";
    fs::path Built;
    for (const fs::directory_entry& E : fs::recursive_directory_iterator(Content))
        if (E.is_regular_file() && E.path().extension() == ".png") {
            Built = E.path();
            break;
        }
    ASSERT_FALSE(Built.empty()) << "no texture in " << Content.string() << " (build the content target)";
    const std::string Rel = "Textures/" + fs::relative(Built, Content).generic_string();
    const std::vector<BYTE> Before = ReadGameBytes(Rel);
    ASSERT_FALSE(Before.empty());

    WriteGameFile(Rel, "not a png");
    EXPECT_EQ(ReadGameFile(Rel), "not a png");
    std::ifstream In(Built, std::ios::binary);
    const std::vector<BYTE> After((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_EQ(After, Before);
}
