// Tooltips: the record's layout per kind, frame placement at the screen edges, the post-paint
// pass drawing a hovered window's tooltip, the item and skill line tables, amount texts and
// the set-item colours.
#include <string>
#include <vector>

#include "GameData.h"
#include "TestDispatchSupport.h"
#include "ZItem.h"
#include "ZTooltip.h"
#include "ZWndUtil.h"
#include "KeyState.h"

namespace {

// Builds a string of N copies of C through a std::u16string and passes N as the length. The
// TooltipLine test uses it to get a 1000-character text that must be cut to 255.
FString RepeatChar(TCHAR C, INT N) {
    const std::u16string S((size_t)N, C);
    return FString(S.c_str(), N);
}

// System strings and item data of the tests (our own sample words).
const char* const TooltipStrings =
    "id\ttext\n"
    "52\tWeight\n88\tLv.\n91\tUses\n94\tP.Atk\n95\tP.Def\n97\tEvasion\n98\tM.Atk\n99\tM.Def\n111\tAtk.Spd\n"
    "317\tBlock\n320\tMP\n321\tRange\n322\tPrice\n388\tCrystals\n404\tCritical\n468\tSale\n469\tGold\n"
    "496\tAccuracy\n641\tFee\n670\tServer\n671\tState\n736\tRecipe\n737\tMade\n744\tRate\n808\tTotal\n"
    "969\tDirection\n970\tBack\n971\tForward\n972\tStage\n1109\td\n1110\th\n1111\tm\n1195\tHP\n1199\tTime left\n"
    "1278\tone,two,three,four,five,six,seven,eight,nine\n1279\tten,hundred\n1281\tthousand,million,billion\n"
    "140\tOK\n";

}  // namespace

// A panel that paints its background, border and name, for the snapshots.
class ZCTTPanelWnd : public ZCWnd {
    DECLARE_CLASS(ZCTTPanelWnd, ZCWnd, 0, VelpaneTest)
public:
    ZCTTPanelWnd() = default;
    // Sets the origin to the window's top-left so every later call uses window-local coordinates,
    // and clips to the window rectangle. It fills the panel with one fixed colour, draws a
    // one-pixel border as four lines on the outermost rows and columns (W - 1 and Hh - 1), and
    // writes the label at (6, 6). The snapshot test reads back pixels of this colour and border.
    INT OnPaint(ZCGDevice* Device) override {
        const ZCRect R = GetWindowRect();
        const INT W = (INT)R.Width, Hh = (INT)R.Height;
        Device->SetOrigin(R.X, R.Y);
        Device->SetClip(R.X, R.Y, W, Hh);
        Device->FillRect(0, 0, W, Hh, 0xFF3C4A5A);
        Device->DrawLine(0, 0, W - 1, 0, 0xFF8899AA, 1);
        Device->DrawLine(0, Hh - 1, W - 1, Hh - 1, 0xFF8899AA, 1);
        Device->DrawLine(0, 0, 0, Hh - 1, 0xFF8899AA, 1);
        Device->DrawLine(W - 1, 0, W - 1, Hh - 1, 0xFF8899AA, 1);
        Device->DrawTextW(6, 6, 0xFFFFFFFF, *Label);
        Device->ReleaseClip();
        // Releasing the clip leaves the origin as this panel set it. Resetting it to (0, 0) keeps
        // drawing that follows on the same device, such as the tooltip frame in screen
        // coordinates, from being shifted by this panel's position.
        Device->SetOrigin(0, 0);
        return 0;
    }
    FString Label;
};
IMPLEMENT_CLASS_FULL(ZCTTPanelWnd, ZCWnd, 0, TEXT("VelpaneTest"), &ZCTTPanelWnd::InternalConstructor)

namespace {

// Each test gets fresh game data written into its own game folder and loaded in SetUp. TearDown
// puts back every global that SetUp or a test changed: the canvas font, the equipment source, the
// loaded data and the number-text cache. This keeps one test's tables or wearer from reaching the
// next.
class FTooltipTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        // Text is measured on the console's canvas: give it the UI font too.
        View->Canvas->SetFont(0, UIFont, 0);
        // The labels come from these ids; for example SetIndexTooltipInfo(140) gives the title
        // "OK". Ids 1278 to 1281 hold the words that ConvertNumToText builds amounts from.
        WriteGameFile("GameData/SystemString.tsv", TooltipStrings);
        // Holds only its header row, so no system message is defined.
        WriteGameFile("GameData/SystemMsg.tsv", "id\ttext\tsound\tvoice\tkind\tcolor\n");
        // Class ids 20 and 21 differ only in their data type (3 against 0). The armour cases rely
        // on this: item 20 gets its slot and stat lines, while 21 gets none. Ids 5000 to 5002 are
        // the set pieces named in ItemSets.
        WriteGameFile("GameData/Items.tsv",
                      "id\tname\tadd\tkind\tdata type\tconsume\tdesc\n"
                      "20\tVest\t\t1\t3\t0\t\n21\tPlain Coat\t\t1\t0\t0\t\n"
                      "5000\tRiver Helm\t\t1\t3\t0\t\n5001\tRiver Mail\t\t1\t3\t0\t\n5002\tRiver Boots\t\t1\t3\t0\t\n");
        // Skill 1 has the op word "Active", MP 12 and range -1. Skill 2 has HP 30 and range 0. The
        // skill cases show that range -1 gives no Range line while range 0 does.
        WriteGameFile("GameData/Skills.tsv",
                      "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\n"
                      "1\t1\tStep\t\t\tActive\t0\t12\t-1\t0\t0\n"
                      "2\t1\tSpark\t\t\t\t30\t0\t0\t0\t0\n");
        // Class 5000 has three lists. List 0 is the helm and mail with "Defence up", list 1 the
        // boots, and list 2 id 5003, which has no row in Items, with "Luck up".
        WriteGameFile("GameData/ItemSets.tsv",
                      "class\tset\tids\tnames\teffect\n"
                      "5000\t0\t5000,5001\tRiver Helm,River Mail\tDefence up\n"
                      "5000\t1\t5002\tRiver Boots\tSpeed up\n"
                      "5000\t2\t5003\tRiver Gloves\tLuck up\n");
        // The enchant effect of class 5000 is tied to count 6, the value FWornItems::Enchant is
        // set to in the set test.
        WriteGameFile("GameData/ItemSetEnchant.tsv", "class\tcount\teffect\n5000\t6\tAll at +6\n");
        // Group and key pick a word; for example WeaponType 1 gives "Sword" and Slot 3 gives
        // "Chest". Keys missing from a group give no type word, as in the weapon case with
        // WeaponType 9.
        WriteGameFile("GameData/UIWords.tsv",
                      "group\tkey\ttext\nWeaponType\t1\tSword\nSlot\t0\tOne-handed\nSlot\t2\tShield\nSlot\t3\tChest\n"
                      "Slot\t4\tHead\nSlot\t8\tFinger\nSlot\t11\tQuest item\nAttackSpeed\t1\tNormal\nGrade\t2\tGradeC\n");
        // On failure the message shows the first load report, or an empty string when there is
        // none.
        ASSERT_TRUE(GQ5GameData.Load()) << appToUTF8(GQ5GameData.Reports.Num() ? GQ5GameData.Reports[0] : FString());
        // Clears the cached number texts so that words built under an earlier test's strings are
        // not reused here.
        ZWndUtil::ResetNumberTextCache();
        GLanguageType = 1;
        // H is the height of 'A' in font 0. Every expected height below is built from it, for
        // example H + H + 6 for a title with a one-line description.
        H = LineHeight();
        ASSERT_GT(H, 0);
    }
    // The View and Canvas checks let TearDown run even when SetUp stopped before they were set up.
    // The font is taken off before the base class tears down the console.
    void TearDown() override {
        if (View && View->Canvas) View->Canvas->SetFont(0, nullptr, 0);
        // Tests point the equipment source at a FWornItems on their own stack. It must be cleared
        // before that object goes out of scope.
        ZCTooltip::SetEquipment(nullptr);
        GQ5GameData.Clear();
        ZWndUtil::ResetNumberTextCache();
        FDispatchTest::TearDown();
    }
    // The character height of 'A' in font 0 is the one line height that all layout expectations
    // use.
    static INT LineHeight() {
        FTextSize S;
        ZCGDevice::GetCharSize(&S, 'A', 0);
        return S.Height;
    }
    // Measures the whole text on a single line with the device's text metrics. Used for tooltip
    // widths that follow the title instead of the 144 minimum.
    static INT Width(const TCHAR* Text) {
        FTextSize S;
        ZCGDevice::GetTextSize(&S, Text);
        return S.Width;
    }
    // "label|value" per line ("|value" for a value-only line).
    static std::vector<std::string> LineTexts(const TooltipInfo& I) {
        std::vector<std::string> Out;
        for (INT i = 0; i < I.Lines.Num(); i++) {
            const TooltipLine& L = I.Lines[i];
            Out.push_back(appToUTF8(FString(L.bHasLabel ? L.Label : TEXT(""))) + "|" + appToUTF8(FString(L.Value)));
        }
        return Out;
    }
    // Items created here are owned by the fixture's list. Each test that uses it calls
    // DestroyItems at its end, which runs ConditionalDestroy on each one and empties the list.
    ZCItem* NewItem() {
        ZCItem* Item = new ZCItem();
        Items.push_back(Item);
        return Item;
    }
    void DestroyItems() {
        for (ZCItem* I : Items) I->ConditionalDestroy();
        Items.clear();
    }
    // The DrawText calls recorded on the viewport canvas: "text@colour".
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> Out;
        for (const FCanvasCall* C : Viewport->FindCalls(TEXT("DrawText"))) {
            char Color[16];
            snprintf(Color, sizeof(Color), "%08X", C->Args[2].AsColor());
            Out.push_back(appToUTF8(C->Args[3].AsString()) + "@" + Color);
        }
        return Out;
    }
    // Draws the record as a window at R would (origin at its top-left) and returns the
    // texts drawn.
    std::vector<std::string> DrawRecord(const TooltipInfo& I, ZCRect R, UBOOL bSimple) {
        Viewport->SetRecordCalls(1);
        Viewport->ClearCalls();
        Root()->SetGDevice(Viewport);
        ZCGDevice* Device = Root()->GetGDevice();
        Device->SetOrigin(R.X, R.Y);
        ZCTooltip Painter;
        if (bSimple) Painter.DrawSimpleTooltip(Device, I, 0, 0, R);
        else Painter.DrawTooltip(Device, I, 0, 0, R);
        Device->SetOrigin(0, 0);
        Root()->ReleaseGDevice();
        Viewport->SetRecordCalls(0);
        return DrawnTexts();
    }
    // The line height measured in SetUp; 0 until then.
    INT H = 0;
    // Items that NewItem created and DestroyItems frees.
    std::vector<ZCItem*> Items;
};

// Which items the player wears, for the set-item lines.
class FWornItems : public FTooltipEquipment {
public:
    std::vector<INT> Worn;
    INT Enchant = 0;
    INT HasClassID(INT ClassID) override {
        for (INT W : Worn)
            if (W == ClassID) return 1;
        return 0;
    }
    INT GetEnchantCount(INT ClassID) override { return HasClassID(ClassID) ? Enchant : 0; }
};

// ---- Layout -------------------------------------------------------------------------------

TEST_F(FTooltipTest, LayoutSizesPerKind) {
    TooltipInfo I;
    // A one-word text tooltip is 144 wide however short the word; its height is the text's.
    I.SetTextTooltipInfo(TEXT("Hi"), TOOLTIP_DEFAULT);
    EXPECT_FLOAT_EQ(I.FullWidth, 144.f);
    // A one-line text tooltip is exactly one line high (H), with no padding added.
    EXPECT_FLOAT_EQ(I.FullHeight, (FLOAT)H);
    EXPECT_FLOAT_EQ(I.SimpleWidth, (FLOAT)Width(TEXT("Hi")));
    // A long title widens it.
    const TCHAR* Long = TEXT("A much longer tooltip title than the minimum width allows");
    I.SetTextTooltipInfo(Long, TOOLTIP_ACTION);
    EXPECT_FLOAT_EQ(I.FullWidth, (FLOAT)Width(Long));
    // The system-string title.
    I.SetIndexTooltipInfo(140, TOOLTIP_DEFAULT);
    EXPECT_TRUE(I.GetTitleText().ExactEquals(FString(TEXT("OK"))));
    EXPECT_FLOAT_EQ(I.FullWidth, 144.f);
    // A description adds its wrapped height + 6.
    I.SetTooltipInfo(TEXT("Title"), TEXT("Some words"), TOOLTIP_DEFAULT);
    EXPECT_FLOAT_EQ(I.FullHeight, (FLOAT)(H + H + 6));
    // A description alone, or a title of two lines: the drawn content ends inside the frame.
    for (const TCHAR* Title : {(const TCHAR*)nullptr, TEXT("Two\\nlines")}) {
        I.SetTooltipInfo(Title, TEXT("Greets the account typed above, in more words than one line holds."),
                         TOOLTIP_DEFAULT);
        DrawRecord(I, ZCRect(100, 300, 10.f, 10.f), 0);
        const TArray<const FCanvasCall*> Texts = Viewport->FindCalls(TEXT("DrawText"));
        ASSERT_GE(Texts.Num(), 1);
        const FCanvasCall* D = Texts.Last();
        FTextSize DS;
        ZCGDevice::GetTextSize(&DS, *D->Args[3].AsString(), (INT)I.FullWidth, 0, 1);
        const INT FrameBottom = 300 + 0;  // the frame stands on the anchor
        EXPECT_LE(D->Args[1].AsInt() + DS.Height, FrameBottom - 5) << (Title ? "title" : "no title");
        // If the description fitted on one line, the check above would not test the wrapped
        // height.
        EXPECT_GT(DS.Height, H);  // it did wrap
    }
    // Literal "\n" in a title becomes a line break.
    I.SetTooltipInfo(TEXT("One\\nTwo"), nullptr, TOOLTIP_DEFAULT);
    EXPECT_TRUE(I.Title.ExactEquals(FString(TEXT("One\r\nTwo"))));
    // Null texts change nothing.
    const FLOAT Before = I.FullHeight;
    I.SetTooltipInfo(nullptr, nullptr, TOOLTIP_SKILL);
    // The null texts leave the kind at TOOLTIP_DEFAULT from the previous call as well, not only
    // the sizes.
    EXPECT_EQ(I.TooltipKind, TOOLTIP_DEFAULT);
    EXPECT_FLOAT_EQ(I.FullHeight, Before);

    struct FCase {
        INT Kind;
        INT Lines;
        FLOAT FullW, FullH, SimpleW, SimpleH;
    };
    // One laid-out line takes H + 6. Traced: a list of 2 lines is 2 * (H + 6) high and 174 wide. A
    // skill of 2 lines adds one more H for 2 * L + H. Icon lines set only the simple size, and
    // kinds 0x800 and 0x4000 get no size at all.
    const FLOAT L = (FLOAT)(H + 6);
    const FCase Cases[] = {
        {0x200, 2, 174.f, 2 * L, 0.f, 0.f},           // list
        {0x800000, 0, 174.f, 0.f, 0.f, 0.f},          // list without lines
        {0x10000, 0, 144.f, 0.f, 0.f, 0.f},           // quest without lines
        {0x1000, 3, 0.f, 0.f, 174.f, 3 * L},          // icon lines: simple size only
        {0x800, 2, 0.f, 0.f, 0.f, 0.f},               // no group
        {0x4000, 1, 0.f, 0.f, 0.f, 0.f},              // no group
        {0x4, 2, 144.f, 2 * L + H, 0.f, 0.f},         // skill
        {(INT)0xE0000200, 1, 174.f, L, 0.f, 0.f},     // top three bits ignored
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        // Clear resets the kind and sizes between cases, so each case starts from an empty record.
        I.Clear();
        I.TooltipKind = C.Kind;
        for (INT n = 0; n < C.Lines; n++) {
            TooltipLine Line;
            Line.SetLabel(TEXT("a"));
            Line.SetValue(TEXT("b"));
            I.AddLine(Line);
        }
        I.CalcTooltipSize();
        EXPECT_FLOAT_EQ(I.FullWidth, C.FullW);
        EXPECT_FLOAT_EQ(I.FullHeight, C.FullH);
        EXPECT_FLOAT_EQ(I.SimpleWidth, C.SimpleW);
        EXPECT_FLOAT_EQ(I.SimpleHeight, C.SimpleH);
        // Laying out again gives the same sizes.
        I.CalcTooltipSize();
        EXPECT_FLOAT_EQ(I.FullHeight, C.FullH);
    }
    // A quest tooltip wider than 144 gets 30 more.
    I.Clear();
    // Quest kind with one line wider than 144: the width is the measured "label : value" text plus
    // 30.
    I.TooltipKind = 0x1000000;
    TooltipLine Wide;
    Wide.SetLabel(TEXT("A long quest label"));
    Wide.SetValue(TEXT("and a long value besides it"));
    I.AddLine(Wide);
    I.CalcTooltipSize();
    const INT W = Width(TEXT("A long quest label : and a long value besides it"));
    // Guards the case itself: with a text narrower than 144 the +30 branch would not be reached.
    ASSERT_GE(W, 144);
    EXPECT_FLOAT_EQ(I.FullWidth, (FLOAT)(W + 30));
}

TEST_F(FTooltipTest, ClearKeepsShortcutTypeAndDisplayFlagsAndKindNamesMapToKinds) {
    TooltipInfo I;
    I.SetTextTooltipInfo(TEXT("x"), TOOLTIP_DEFAULT);
    I.ShortcutType = 4;
    I.DisplayFlags = 0x21;
    I.Enchant = 3;
    I.AddLine(TooltipLine());
    // Clear keeps ShortcutType and DisplayFlags. It puts Enchant back to 0, ItemType and
    // TitleIndex to -1, and empties the lines, kind and sizes.
    I.Clear();
    EXPECT_EQ(I.ShortcutType, 4);
    EXPECT_EQ(I.DisplayFlags, 0x21);
    EXPECT_EQ(I.Enchant, 0);
    EXPECT_EQ(I.ItemType, -1);
    EXPECT_EQ(I.TitleIndex, -1);
    EXPECT_EQ(I.Lines.Num(), 0);
    EXPECT_EQ(I.TooltipKind, 0);
    EXPECT_FLOAT_EQ(I.FullWidth, 0.f);

    EXPECT_EQ(GetTooltipKindByName(TEXT("Inventory")), 0x2);
    EXPECT_EQ(GetTooltipKindByName(TEXT("iconhelp")), 0x1000);
    EXPECT_EQ(GetTooltipKindByName(TEXT("ZoneList")), 0x10000000);
    // An unknown name and a null name both map to kind 0, not to an error.
    EXPECT_EQ(GetTooltipKindByName(TEXT("NoSuchKind")), 0);
    EXPECT_EQ(GetTooltipKindByName(nullptr), 0);

    // A line's texts are cut to 255 characters.
    TooltipLine Line;
    const FString Huge = RepeatChar('x', 1000);
    Line.SetLabel(*Huge);
    Line.SetValue(*Huge);
    EXPECT_EQ(appStrlen(Line.Label), 255);
    EXPECT_EQ(appStrlen(Line.Value), 255);
}

// ---- Frame placement ----------------------------------------------------------------------

TEST_F(FTooltipTest, FrameIsKeptOnTheScreen) {
    GameLayer(640, 480);  // the screen rectangle of the in-game root window
    struct FCase {
        INT X, Y;      // window position
        INT DX, DY;    // anchor
        UBOOL bSimple;
        INT WantDX, WantTop;
    };
    // Frame size used for every case. Traced for the window at x = 600: 640 - 600 - 154 = -114,
    // which moves the frame's right edge onto the screen edge at 640. For x = -30 the offset 30
    // brings the frame's left edge to screen x 0.
    const INT W = 154, Hh = 40;
    const FCase Cases[] = {
        {100, 200, 0, 0, 0, 0, -Hh},           // above the anchor
        {600, 200, 0, 0, 0, 640 - 600 - W, -Hh},  // pushed left to meet the right edge
        {-30, 200, 0, 0, 0, 30, -Hh},          // never left of the screen
        {100, 10, 0, 0, 0, 0, 32},             // no room above: 32 below the top edge
        {100, 10, 0, 0, 1, 0, 0},              // simple: at the top edge
        {100, 200, 20, 50, 0, 20, 50 - Hh},    // anchor offsets
    };
    // PlaceFrame adjusts DX in place and writes Top relative to the window's top. Negative means
    // above the window, as in -Hh when the frame sits directly on it.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.X << "," << C.Y << " simple " << C.bSimple);
        INT DX = C.DX, Top = 0;
        ZCTooltip::PlaceFrame(ZCRect(C.X, C.Y, 50.f, 20.f), W, Hh, C.bSimple, DX, C.DY, Top);
        EXPECT_EQ(DX, C.WantDX);
        EXPECT_EQ(Top, C.WantTop);
    }
    // Without the in-game root window the screen size globals serve.
    Console->m_pConsole = nullptr;
    // With the in-game console cleared, the screen width comes from GTOVScreenX. Traced: 300 - 250
    // - 154 = -104.
    GTOVScreenX = 300;
    INT DX = 0, Top = 0;
    ZCTooltip::PlaceFrame(ZCRect(250, 200, 50.f, 20.f), W, Hh, 0, DX, 0, Top);
    EXPECT_EQ(DX, 300 - 250 - W);
}

// ---- Post-paint ---------------------------------------------------------------------------

TEST_F(FTooltipTest, HoveredWindowDrawsItsTooltipInThePostPaintPass) {
    // A shown top window at (200, 200) of 120 by 40 whose tooltip is the system string 140, "OK".
    ZCRouteLogWnd* Wnd = Top("W", 0x2, 200, 200, 120, 40);
    Wnd->SetTooltipStyle(TOOLTIP_DEFAULT, 0);
    Wnd->SetTooltipText(140);
    Viewport->SetRecordCalls(1);

    SetMouse(10, 10);  // elsewhere: no tooltip
    Viewport->ClearCalls();
    PaintTree();
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{});

    // Inside the window, so the post-paint pass draws its tooltip; the only text drawn is the
    // title in the default colour.
    SetMouse(220, 210);
    Viewport->ClearCalls();
    PaintTree();
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"OK@FFDCDCDC"});
    // The frame stands above the window, 154 wide: its top-left corner piece at (200, 200 - H).
    const INT FrameH = H + 10;
    // The corner piece may be drawn as either a tile or a texture call, so both kinds of recorded
    // call are searched for one placed at the frame's corner.
    bool bCorner = false;
    for (const FCanvasCall* C : Viewport->FindCalls(TEXT("DrawTile")))
        bCorner |= C->Args.Num() > 2 && C->Args[0].AsInt() == 200 && C->Args[1].AsInt() == 200 - FrameH;
    for (const FCanvasCall* C : Viewport->FindCalls(TEXT("DrawTexture")))
        bCorner |= C->Args.Num() > 2 && C->Args[0].AsInt() == 200 && C->Args[1].AsInt() == 200 - FrameH;
    EXPECT_TRUE(bCorner) << "no frame corner at the tooltip's place";
    // Samples the middle of the 154-wide frame (77 across) halfway up its height. Only RGB is
    // compared, so a frame drawn with any alpha over the backdrop still counts.
    const FColor Inside = Viewport->GetPixel(200 + 77, 200 - FrameH / 2);
    const FColor Background(40, 48, 56, 255);
    EXPECT_FALSE(Inside.R == Background.R && Inside.G == Background.G && Inside.B == Background.B);

    // The simple style (kind 0x1000) draws the same title compactly.
    Wnd->SetTooltipStyle(TOOLTIP_SIMPLE, 0);
    // Sets the record directly, replacing the title, so the simple painter's output can be told
    // apart from the earlier "OK".
    Wnd->GetTooltip()->Info.SetTextTooltipInfo(TEXT("Compact"), TOOLTIP_BUTTON);
    Viewport->ClearCalls();
    PaintTree();
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"Compact@FFDCDCDC"});
    Viewport->SetRecordCalls(0);
}

TEST_F(FTooltipTest, SnapshotOfTooltipsOverWindows) {
    // The placement falls back to these globals; setting them to the canvas size keeps the frames
    // on the snapshot's area.
    GTOVScreenX = ViewportWidth;
    GTOVScreenY = ViewportHeight;
    // Each panel is a shown top window (style 0x2) with its label. Later panels are added above
    // earlier ones.
    auto Panel = [&](const TCHAR* Label, INT X, INT Y, INT W, INT Hh) {
        ZCTTPanelWnd* P = NewWnd<ZCTTPanelWnd>();
        P->Label = Label;
        AddTopWindow(P, 0x2, X, Y, W, Hh);
        return P;
    };
    ZCTTPanelWnd* A = Panel(TEXT("Skill"), 60, 150, 160, 40);
    A->SetTooltipStyle(TOOLTIP_DEFAULT, 0);
    A->GetTooltip()->Info.SetTooltipInfo(TEXT("Quick Step"), TEXT("Moves faster for a short while. Costs a little breath."),
                                         TOOLTIP_DEFAULT);
    // An item tooltip over a window at the right edge: pushed back onto the screen.
    ZCTTPanelWnd* B = Panel(TEXT("Sword"), 540, 330, 90, 40);
    B->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
    ZCItem* Sword = NewItem();
    ZItemInfo::CopyText(Sword->Name, TEXT("Brass Sword"));
    ZItemInfo::CopyText(Sword->Description, TEXT("A plain sword of cast brass."));
    Sword->ItemType = 0;
    Sword->WeaponType = 1;
    Sword->Grade = 2;
    Sword->Enchant = 3;
    Sword->PhysicalAttack = 40;
    Sword->MagicAttack = 20;
    Sword->ItemValue8 = 1;
    Sword->ItemValue1 = 1560;
    // Enchant, grade and price fields make the header and line table of a full weapon appear in
    // the picture.
    B->GetTooltip()->Info.SetItemTooltipInfo(Sword, TOOLTIP_INVENTORY, 0);
    // A window at the top of the screen shows its tooltip below its top edge.
    ZCTTPanelWnd* C = Panel(TEXT("Top"), 300, 0, 120, 24);
    C->SetTooltipStyle(TOOLTIP_DEFAULT, 0);
    C->GetTooltip()->Info.SetTextTooltipInfo(TEXT("Below the top edge"), TOOLTIP_DEFAULT);

    // The mouse decides which window's tooltip the snapshot shows; only the hovered one draws.
    SetMouse(80, 160);
    ASSERT_FALSE(WriteSnapshot("tooltip_text_over_window").empty());
    const FColor Back(40, 48, 56, 255);
    // Compares RGB only, so the alpha of the sampled pixel does not matter.
    auto IsBack = [&](INT X, INT Y) {
        const FColor P = Viewport->GetPixel(X, Y);
        return P.R == Back.R && P.G == Back.G && P.B == Back.B;
    };
    // 77 is half the 154-wide frame, and 10 above the window lies inside the frame that stands on
    // its top.
    EXPECT_FALSE(IsBack(60 + 77, 150 - 10));  // the frame above the window
    SetMouse(600, 340);
    ASSERT_FALSE(WriteSnapshot("tooltip_item_at_right_edge").empty());
    EXPECT_FALSE(IsBack(ViewportWidth - 3, 330 - 10));  // reaches the screen's right edge
    // The right-most column below the window, past every panel and frame, still shows the
    // backdrop.
    EXPECT_TRUE(IsBack(ViewportWidth - 1, 330 + 60));
    SetMouse(310, 10);
    ASSERT_FALSE(WriteSnapshot("tooltip_below_top_window").empty());
    // The top window has no room above it, so the frame is placed 32 below the screen's top edge,
    // as in the placement cases.
    EXPECT_FALSE(IsBack(310, 32 + 4));

    // A set item with its lists, the wearer having the first set on.
    FWornItems Wearer;
    Wearer.Worn = {5000, 5001};
    // The pointer stays set until TearDown clears it. Wearer lives to the end of this test, past
    // the last draw.
    ZCTooltip::SetEquipment(&Wearer);
    ZCTTPanelWnd* D = Panel(TEXT("Helm"), 260, 400, 100, 40);
    D->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
    ZCItem* Helm = NewItem();
    ZItemInfo::CopyText(Helm->Name, TEXT("River Helm"));
    ZItemInfo::CopyText(Helm->Description, TEXT("Part of the River guard outfit."));
    Helm->ClassID = 5000;
    Helm->ItemType = 1;
    Helm->BodyPart = 0x40;
    Helm->Defense = 14;
    Helm->ItemValue1 = 310;
    D->GetTooltip()->Info.SetItemTooltipInfo(Helm, TOOLTIP_INVENTORY, 0);
    const TooltipInfo& Info = D->GetTooltip()->Info;
    SetMouse(280, 410);
    ASSERT_FALSE(WriteSnapshot("tooltip_set_item").empty());
    // The frame holds the whole content: its bottom edge sits right on the window's top.
    const INT Top = 400 - (INT)(Info.FullHeight + 10.f);
    EXPECT_FALSE(IsBack(262, Top + 2));
    EXPECT_TRUE(IsBack(262, Top - 2));
    DestroyItems();
}

// ---- Item and skill texts -----------------------------------------------------------------

TEST_F(FTooltipTest, ItemLineTables) {
    // Each case fills a fresh item, builds the record with a kind and display flags, and compares
    // the lines as "label|value".
    struct FCase {
        const char* What;
        INT Kind;
        INT Flags;
        void (*Fill)(ZCItem&);
        std::vector<std::string> Lines;
    };
    // Worked values from the cases: a buff of 125 seconds shows "2m", since 125 / 60 is 2 with the
    // 5 seconds dropped. Etc item 14 shows ItemValue12 times 100 as its rate, and 2147483647 gives
    // 214748364700, more than an int holds. Flag 0x20 adds the second price line without its
    // label.
    const FCase Cases[] = {
        {"weapon", 0x2, 0,
         [](ZCItem& I) {
             // WeaponType 1 gives "Sword" and Slot 0 "One-handed", joined as "Sword / One-handed".
             // ItemValue14 = 8 shows as "X 8" under Critical.
             I.ItemType = 0; I.WeaponType = 1; I.PhysicalAttack = 40; I.MagicAttack = 20; I.ItemValue8 = 1;
             I.ItemValue14 = 8; I.ItemValue15 = 0; I.ItemValue1 = 1560; I.ItemValue9 = 3;
         },
         {"|Sword / One-handed", "P.Atk|40", "M.Atk|20", "Atk.Spd|Normal", "Critical|X 8", "Weight|1560", "MP|3"}},
        {"weapon without a type word", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 0; I.WeaponType = 9; I.PhysicalAttack = 5; I.ItemValue8 = 1; },
         {"P.Atk|5", "M.Atk|0", "Atk.Spd|Normal", "Weight|0"}},
        {"shield", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 1; I.BodyPart = 0x100; I.ShieldDefense = 30; I.ItemValue3 = 20; I.ItemValue11 = 5; I.ItemValue1 = 900; },
         {"P.Def|30", "Block|20", "Evasion|5", "Weight|900"}},
        {"armour of data type 3", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 1; I.ClassID = 20; I.BodyPart = 0x400; I.Defense = 12; I.ItemValue13 = 2; I.ItemValue1 = 300; },
         {"|Chest", "Crystals|2", "P.Def|12", "Weight|300"}},
        {"armour of another data type: no lines", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 1; I.ClassID = 21; I.BodyPart = 0x400; I.Defense = 12; },
         {}},
        {"accessory", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 2; I.BodyPart = 0x10; I.MagicDefense = 7; I.ItemValue1 = 4; },
         {"|Finger", "M.Def|7", "Weight|4"}},
        {"quest item", 0x2, 0, [](ZCItem& I) { I.ItemType = 3; }, {"|Quest item"}},
        {"etc 7", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 5; I.EtcItemType = 7; I.ItemValue12 = 1; I.Enchant = 4; I.ItemValue1 = 10; },
         {"Direction|Back", "Lv.|4", "Weight|10"}},
        {"etc 7, unknown direction", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 5; I.EtcItemType = 7; I.ItemValue12 = 5; },
         {"Direction|", "Lv.|0", "Weight|0"}},
        {"etc 13 lists bits", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 5; I.EtcItemType = 13; I.ItemValue17 = 2; I.Enchant = 0b101; I.ItemValue12 = 0b1; },
         {"Server|2", "State|1,3,17", "Weight|0"}},
        {"etc 14", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 5; I.EtcItemType = 14; I.Enchant = 3; I.ItemValue17 = 0x25; I.ItemValue12 = 7; },
         {"Server|3", "State|5,2", "Rate|700", "Weight|0"}},
        {"etc 14, the server's word at the top of an int: its rate in 64 bits", 0x2, 0,
         [](ZCItem& I) { I.ItemType = 5; I.EtcItemType = 14; I.ItemValue12 = 2147483647; },
         {"Server|0", "State|", "Rate|214748364700", "Weight|0"}},
        {"private buy of a stack", 0x802, 0,
         [](ZCItem& I) { I.ItemType = 4; I.ConsumeType = 2; I.Reserved = 9; },
         {"Total|9"}},
        {"plain default kind", 0x1, 0, [](ZCItem& I) { I.ItemValue1 = 77; }, {"Weight|77"}},
        {"buff of 125 seconds", 0x10, 0, [](ZCItem& I) { I.Reserved = 125; }, {"Time left|2m"}},
        {"buff without time", 0x10, 0, [](ZCItem& I) { I.Reserved = -1; }, {}},
        {"skill with cast range -1", 0x4, 0, [](ZCItem& I) { I.ClassID = 1; I.Level = 1; }, {"|Active", "MP|12"}},
        {"skill with cast range 0", 0x4, 0, [](ZCItem& I) { I.ClassID = 2; I.Level = 1; }, {"HP|30", "Range|0"}},
        {"recipe", 0x40, 0, [](ZCItem& I) { I.Reserved = 11; I.Count = 2; }, {"Recipe|11", "Made|2"}},
        {"price 0: no words line", 0x2, 0x4, [](ZCItem& I) { I.Price = 0; I.ItemType = 4; }, {"Price|0 Gold"}},
        {"price with words; a second price line loses its label", 0x2, 0x4 | 0x20,
         [](ZCItem& I) { I.Price = 12; I.ItemType = 4; }, {"Price|12 Gold", "|(@12)", "|12", "|(@12)"}},
        {"price with the sale word", 0x2, 0x8, [](ZCItem& I) { I.Price = 3; I.ItemType = 4; },
         {"Price|Sale 3 Gold", "|(Sale @3)"}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        ZCItem* Item = NewItem();
        C.Fill(*Item);
        TooltipInfo I;
        I.SetItemTooltipInfo(Item, C.Kind, C.Flags);
        // "@n" stands for the price n in words.
        std::vector<std::string> Want;
        // An "@n" in an expected line stands for n in words and runs up to the next ')'. For
        // example "|(@12)" becomes "|(" plus the words for 12 plus ")". Lines without '@', such as
        // "|12", are kept as written.
        for (std::string L : C.Lines) {
            const size_t At = L.find('@');
            if (At != std::string::npos) {
                const size_t End = L.find(')', At);
                const std::string Digits = L.substr(At + 1, End - At - 1);
                L = L.substr(0, At) + appToUTF8(ZWndUtil::ConvertNumToText(*appFromUTF8(Digits), 0)) + L.substr(End);
            }
            Want.push_back(L);
        }
        EXPECT_EQ(LineTexts(I), Want);
        EXPECT_EQ(I.TooltipKind, C.Kind);
        // Even a case with no lines gets some width from its title, so every record has a size.
        EXPECT_GT(I.FullWidth + I.SimpleWidth, 0.f);
    }
    // A null item changes nothing.
    TooltipInfo I;
    I.SetTextTooltipInfo(TEXT("kept"), 1);
    // A null item returns before touching the record, so the earlier text title stays.
    I.SetItemTooltipInfo(nullptr, 2, 0);
    EXPECT_TRUE(I.Title.ExactEquals(FString(TEXT("kept"))));
    DestroyItems();
}

TEST_F(FTooltipTest, ItemHeaderCountPriceColourAndFlags) {
    ZCItem* Item = NewItem();
    ZItemInfo::CopyText(Item->Name, TEXT("Arrow"));
    Item->ItemType = 0;
    Item->Enchant = 2;
    Item->Count = 20;
    Item->ConsumeType = 1;
    struct FCase {
        INT MoveCount, MoveLimit, WantCount;
    } Counts[] = {{5, 0, 5}, {0, 0, 20}, {5, -1, 20}, {7, 3, 7}};
    for (const FCase& C : Counts) {
        Item->MoveCount = C.MoveCount;
        Item->MoveLimit = C.MoveLimit;
        TooltipInfo I;
        I.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0);
        EXPECT_EQ(I.Count, C.WantCount) << C.MoveCount << "/" << C.MoveLimit;
    }
    // Resets both so the header cases below show the plain Count of 20.
    Item->MoveCount = Item->MoveLimit = 0;

    // The header as drawn: enchant prefix and count, each removed by its display flag.
    struct FFlags {
        INT Flags;
        std::vector<std::string> Header;
    } Flags[] = {
        {0, {"+2 @FFB09B79", "Arrow@FFDCDCDC", " (20)@FFDCDCDC"}},
        {0x1, {"Arrow@FFDCDCDC", " (20)@FFDCDCDC"}},
        {0x2, {"+2 @FFB09B79", "Arrow@FFDCDCDC"}},
    };
    for (const FFlags& F : Flags) {
        TooltipInfo I;
        I.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, F.Flags);
        // Flag 0x1 drops the enchant prefix and 0x2 the count. The simple style draws just the
        // header pieces.
        EXPECT_EQ(DrawRecord(I, ZCRect(100, 200, 10.f, 10.f), 1), F.Header) << F.Flags;
        // The full style draws the same header, then the weapon's lines.
        const std::vector<std::string> Full = DrawRecord(I, ZCRect(100, 200, 10.f, 10.f), 0);
        ASSERT_GE(Full.size(), F.Header.size());
        EXPECT_EQ(std::vector<std::string>(Full.begin(), Full.begin() + F.Header.size()), F.Header) << F.Flags;
    }

    // 1,500,000 is drawn yellow.
    Item->Price = 1500000;
    TooltipInfo I;
    I.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0x4);
    ASSERT_GE(I.Lines.Num(), 2);
    // Both the price line and the words line take the amount colour of "1,500,000".
    EXPECT_EQ(I.Lines[0].ValueColor, 0xFFFFFF00u);
    EXPECT_EQ(I.Lines[1].ValueColor, 0xFFFFFF00u);
    EXPECT_EQ(std::string(appToUTF8(FString(I.Lines[0].Value))), "1,500,000 Gold");
    DestroyItems();
}

TEST_F(FTooltipTest, APieceEndingInABlankKeepsItsBlankBeforeTheNextPiece) {
    ZCItem* Item = NewItem();
    ZItemInfo::CopyText(Item->Name, TEXT("Arrow"));
    Item->ItemType = 0;
    Item->Enchant = 2;
    TooltipInfo I;
    I.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0);
    // The first piece is "+2 ", whose trailing blank is part of the drawn text.
    ASSERT_EQ(DrawRecord(I, ZCRect(100, 200, 10.f, 10.f), 1)[0], "+2 @FFB09B79");
    const TArray<const FCanvasCall*> Calls = Viewport->FindCalls(TEXT("DrawText"));
    ASSERT_GE(Calls.Num(), 2);
    FTextSize Prefix, Blank;
    ZCGDevice::GetTextSize(&Prefix, TEXT("+2"));
    ZCGDevice::GetCharSize(&Blank, ' ', 0);
    ASSERT_GT(Blank.Width, 0);
    // "Arrow" starts after "+2" and the blank that ends the prefix.
    EXPECT_EQ(Calls[1]->Args[0].AsInt() - Calls[0]->Args[0].AsInt(), Prefix.Width + Blank.Width);
    DestroyItems();
}

TEST_F(FTooltipTest, AdenaAddsItsAmountInWordsUnderTheName) {
    ZCItem* Gold = NewItem();
    ZItemInfo::CopyText(Gold->Name, TEXT("Gold"));
    // Class id 57 with a count gets a second line holding its amount in words. Both styles
    // therefore grow to H + H + 6.
    Gold->ClassID = 57;
    Gold->Count = 12;
    Gold->ConsumeType = 3;
    Gold->ItemType = 4;
    TooltipInfo I;
    I.SetItemTooltipInfo(Gold, TOOLTIP_INVENTORY, 0);
    EXPECT_FLOAT_EQ(I.FullHeight, (FLOAT)(H + H + 6));
    EXPECT_FLOAT_EQ(I.SimpleHeight, (FLOAT)(H + H + 6));
    const std::vector<std::string> Drawn = DrawRecord(I, ZCRect(100, 200, 10.f, 10.f), 0);
    const std::vector<std::string> Want{"Gold@FFDCDCDC", " (12)@FFDCDCDC",
                                        "(" + appToUTF8(ZWndUtil::ConvertNumToText(TEXT("12"), 0)) + ")@FFDCDCDC"};
    EXPECT_EQ(Drawn, Want);
    // The words line sits 6 below the header.
    const TArray<const FCanvasCall*> Calls = Viewport->FindCalls(TEXT("DrawText"));
    ASSERT_EQ(Calls.Num(), 3);
    // The words line is drawn one line plus 6 below the header, matching the layout height above.
    EXPECT_EQ(Calls[2]->Args[1].AsInt() - Calls[0]->Args[1].AsInt(), H + 6);
    DestroyItems();
}

TEST_F(FTooltipTest, CommaNumbersAndAmountColours) {
    struct FCase {
        INT Value;
        const char* Text;
        DWORD Color;
    } Cases[] = {
        {0, "0", 0xFFDCDCDC},
        {9999, "9,999", 0xFFDCDCDC},
        {10000, "10,000", 0xFF00FFFF},
        {100000, "100,000", 0xFFFF80FF},
        {1234567, "1,234,567", 0xFFFFFF00},
        {12345678, "12,345,678", 0xFF00FF00},
        {123456789, "123,456,789", 0xFF00FFFF},
        {-1234, "-1,234", 0xFF00FFFF},  // the sign counts as a character
        {-123, "-123", 0xFFDCDCDC},
        {(INT)0x80000000, "-2,147,483,648", 0xFFFFFF00},
    };
    // The colour depends on the formatted text, not on the value. "-1,234" has six characters like
    // "10,000" and gets the same colour, while "-123" keeps the default.
    for (const auto& C : Cases) {
        const TCHAR* S = GetCommaNumString(C.Value);
        EXPECT_EQ(appToUTF8(FString(S)), C.Text);
        EXPECT_EQ(GetAmountColor(S), C.Color) << C.Text;
    }
    // A null string gets the default text colour.
    EXPECT_EQ(GetAmountColor(nullptr), 0xFFDCDCDCu);
}

// ---- Set items ----------------------------------------------------------------------------

TEST_F(FTooltipTest, SetItemLinesColourByWhatIsWorn) {
    FWornItems Wearer;
    ZCTooltip::SetEquipment(&Wearer);
    ZCItem* Helm = NewItem();
    ZItemInfo::CopyText(Helm->Name, TEXT("River Helm"));
    Helm->ClassID = 5000;
    Helm->ItemType = 4;  // no stat lines: only the set lines follow the title
    // Builds and draws a fresh record each time, so changes to Wearer take effect. The title is
    // dropped from the result, leaving only the set lines.
    auto Draw = [&]() {
        TooltipInfo I;
        I.SetItemTooltipInfo(Helm, TOOLTIP_INVENTORY, 0);
        std::vector<std::string> T = DrawRecord(I, ZCRect(100, 400, 10.f, 10.f), 0);
        return std::vector<std::string>(T.begin() + 1, T.end());  // past the title
    };
    // The helm and the mail worn, the boots not: the first set complete, the others not.
    Wearer.Worn = {5000, 5001};
    Wearer.Enchant = 6;
    // The helm itself is not listed among its own set's pieces. The lines are the other pieces and
    // each list's effect, with the enchant effect last. Its colour depends on GetEnchantCount,
    // which gives 6 here because the helm is worn.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"River Mail@FFB0B9CD", "Defence up@FFB7B27A", "River Boots@FF70737B",
                                                "Speed up@FF807F67", "River Gloves@FF70737B", "Luck up@FF807F67",
                                                "All at +6@FF6F92A9"}));
    // Nothing worn: every piece dim, every effect dim, enchant incomplete.
    Wearer.Worn = {};
    EXPECT_EQ(Draw(), (std::vector<std::string>{"River Mail@FF70737B", "Defence up@FF807F67", "River Boots@FF70737B",
                                                "Speed up@FF807F67", "River Gloves@FF70737B", "Luck up@FF807F67",
                                                "All at +6@FF4A5C68"}));
    // The layout counts the set lines: the other pieces, the effects and the enchant effect.
    TooltipInfo I;
    I.SetItemTooltipInfo(Helm, TOOLTIP_INVENTORY, 0);
    // Title plus seven set lines of H + 6 each: two for list 0 (the mail and its effect), two for
    // each of the other lists, and one for the enchant effect.
    EXPECT_FLOAT_EQ(I.FullHeight, (FLOAT)(H + 7 * (H + 6)));
    // With third argument 1 the list's names leave out the asking item's own piece; with 0 the
    // full stored names are returned.
    EXPECT_TRUE(GQ5GameData.GetItemSetListName(5000, 0, 1).ExactEquals(FString(TEXT("River Mail"))));
    EXPECT_TRUE(GQ5GameData.GetItemSetListName(5000, 0, 0).ExactEquals(FString(TEXT("River Helm,River Mail"))));
    DestroyItems();
}

}  // namespace
