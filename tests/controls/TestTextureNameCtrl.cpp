// The texture control (regions, drawing types, the clan crest fallback, the forced style)
// and the name control (plain and item names, shortening, the stack form, the tooltip).
#include "GameData.h"
#include "SimpleControlTestSupport.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZNameCtrl.h"
#include "ZTextureCtrl.h"

namespace {

// ---- Texture control ------------------------------------------------------------------------

class TextureCtrlTest : public FSimpleControlTest {
protected:
    // At (300, 10) in the panel: screen (320, 30), 100 x 100.
    enum { CX = PanelX + 300, CY = PanelY + 10 };
    // Builds a texture control from the texture name, drawing type and source region. It sits at
    // (300, 10) in the panel, is 100 x 100 and has id 21. Every case calls this again and gets a
    // fresh control.
    ZCTextureCtrl* Ctrl(const char* Texture, INT Type, ZCRect Region) {
        return Add(NewWnd<ZCTextureCtrl>(Wide(Texture), Type, Region), "Picture", 21, 300, 10, 100, 100);
    }
};

// Each case paints a new control and formats its last DrawTexture call into the string the table
// expects. A zero region reads as the control's 100 x 100. TCT_OwnSize draws at the region's own
// size, so region (4, 8, 64, 32) draws 64 x 32 at (320, 30). TCT_Stretch keeps 100 x 100 but
// samples 4,8,64,32. TCT_Stretch2 with a zero height takes 100 for it, and type 3 draws nothing.
TEST_F(TextureCtrlTest, DrawingTypesAndRegions) {
    struct Case {
        INT Type;
        ZCRect Region;
        const char* Expected;  // "x,y,w,h u,v,ul,vl", "" for nothing
    } Cases[] = {
        {TCT_Stretch, ZCRect(0, 0, 0.f, 0.f), "320,30,100,100 0,0,100,100"},
        {TCT_OwnSize, ZCRect(0, 0, 0.f, 0.f), "320,30,100,100 0,0,100,100"},
        {TCT_OwnSize, ZCRect(4, 8, 64.f, 32.f), "320,30,64,32 4,8,64,32"},
        {TCT_Stretch, ZCRect(4, 8, 64.f, 32.f), "320,30,100,100 4,8,64,32"},
        {TCT_Stretch2, ZCRect(0, 0, 16.f, 0.f), "320,30,100,100 0,0,16,100"},
        {3, ZCRect(0, 0, 0.f, 0.f), ""},
    };
    for (const Case& C : Cases) {
        ZCTextureCtrl* T = Ctrl("Q5UI_VD3.Etc.EditBack", C.Type, C.Region);
        ASSERT_NE(T->GetTexture(), nullptr);
        PaintCalls();
        std::string Got;
        // Only draws whose ninth argument is this control's texture count, and a later match
        // overwrites an earlier one. With no match, Got stays empty, which is the type-3
        // expectation.
        for (const FCanvasCall& Call : CallsNamed(TEXT("DrawTexture")))
            if (Call.Args(8).AsObject() == T->GetTexture()) {
                char Buf[96];
                snprintf(Buf, sizeof(Buf), "%d,%d,%d,%d %d,%d,%d,%d", Call.Args(0).AsInt(), Call.Args(1).AsInt(),
                         Call.Args(2).AsInt(), Call.Args(3).AsInt(), Call.Args(4).AsInt(), Call.Args(5).AsInt(),
                         Call.Args(6).AsInt(), Call.Args(7).AsInt());
                Got = Buf;
            }
        EXPECT_EQ(Got, C.Expected) << C.Type;
        // Hidden so that only the next case's new control paints in the following PaintCalls.
        T->HideWindow();
    }
}

// Registers clan 5 with crest 77 and clan 6 without a crest, then checks the lookups, including
// the unknown id 9. A control that has a texture and clan 5 draws that texture exactly once. A
// control without a texture draws nothing for any of the clan ids tried.
TEST_F(TextureCtrlTest, ClanCrestShowsOnlyWithoutATextureAndWhenTheClanHasOne) {
    ZPledgeInfo WithCrest;
    WithCrest.PledgeID = 5;
    WithCrest.CrestID = 77;
    ZPledgeInfo NoCrest;
    NoCrest.PledgeID = 6;
    // Each record is kept under its own PledgeID, so the second call leaves clan 5 in place.
    Console->SetPledgeInfo(WithCrest);
    Console->SetPledgeInfo(NoCrest);
    ASSERT_NE(Console->GetPledgeByID(5), nullptr);
    EXPECT_EQ(Console->GetPledgeByID(5)->CrestID, 77);
    EXPECT_EQ(Console->GetPledgeByID(9), nullptr);

    ZCTextureCtrl* Both = Ctrl("Q5UI_VD3.Etc.EditBack", TCT_Stretch, ZCRect());
    Both->SetClanID(5);
    PaintCalls();
    EXPECT_EQ(TextureDraws(Both->GetTexture()).size(), 1u);
    Both->HideWindow();

    // 0 is no clan, 6 is a clan whose CrestID was never set, and 9 was never registered.
    for (INT Clan : {0, 6, 9}) {
        ZCTextureCtrl* Empty = Ctrl("", TCT_Stretch, ZCRect());
        EXPECT_EQ(Empty->GetTexture(), nullptr);
        Empty->SetClanID(Clan);
        PaintCalls();
        EXPECT_TRUE(CallsNamed(TEXT("DrawTexture")).empty()) << Clan;
        Empty->HideWindow();
    }
}

// ZWS_NOHITSELF is set from creation. Replacing the style with ZWS_SHOW alone still leaves the bit
// on. A press at the control's centre, (370, 80) on screen, leaves focus on the panel.
TEST_F(TextureCtrlTest, NeverTakesAClickForItself) {
    ZCTextureCtrl* T = Ctrl("Q5UI_VD3.Etc.EditBack", TCT_Stretch, ZCRect());
    EXPECT_TRUE(T->GetWindowStyle() & ZWS_NOHITSELF);
    T->SetWindowStyle(ZWS_SHOW);
    EXPECT_EQ(T->GetWindowStyle(), (DWORD)(ZWS_SHOW | ZWS_NOHITSELF));
    Press(CX + 50, CY + 50);
    EXPECT_FALSE(T->HasFocus());
    EXPECT_TRUE(Panel->HasFocus());
}

// ---- Name control ---------------------------------------------------------------------------

class NameCtrlTest : public FSimpleControlTest {
protected:
    // Loads two items from a tab-separated table whose first row names the columns. Id 7 "Blade"
    // has the additional name "of Fire", and id 8 "Stone" has none. It also loads grade words for
    // grades 1, 2 and 5, which the item layout looks up.
    void SetUp() override {
        FSimpleControlTest::SetUp();
        GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n"
                                    "7\tBlade\tof Fire\t0\t0\t0\tA blade.\n"
                                    "8\tStone\t\t2\t0\t1\tA stone.\n"),
                               TEXT("test"));
        GQ5GameData.ParseUIWords(TEXT("group\tkey\ttext\nGrade\t1\tGradeD\nGrade\t2\tGradeC\nGrade\t5\tGradeS\n"),
                                 TEXT("test"));
    }
    // At (10, 340) in the panel: screen (30, 360).
    enum { NX = PanelX + 10, NY = PanelY + 340 };
    // A name control at (10, 340) in the panel, 16 high, with id 22 and the given width.
    ZCNameCtrl* Ctrl(INT Width) { return Add(NewWnd<ZCNameCtrl>(), "Name", 22, 10, 340, Width, 16); }
    // Measures text with the device's own metrics, so expected positions follow the current font
    // rather than fixed pixel counts.
    static INT Width(const FString& Text) {
        FTextSize S;
        ZCGDevice::GetTextSize(&S, *Text);
        return S.Width;
    }
    static INT Width(const char* Text) { return Width(Wide(Text)); }
    // An item name through the stack form.
    static void SetItem(ZCNameCtrl* N, const char* Name, INT ClassID, INT Type, INT Enchant, INT Grade, INT Count) {
        // The order is the name, then class id, type, enchant, grade and count. SetNameData with
        // NCK_Item reads them back in that order.
        Q5ParamStack S;
        S.PushBack(Wide(Name));
        for (INT V : {ClassID, Type, Enchant, Grade, Count}) S.PushBack(V);
        N->SetNameData(&S, NCK_Item, 1);
    }
};

// Align 1 draws at the control's left edge (30, 360), and Align 2 centres the text. For example,
// with width 120 and W = 31, the x is 30 + (INT)(60 - 15) = 75. W / 2 is integer division before
// the float maths. Align 0 and 3 draw no text.
TEST_F(NameCtrlTest, PlainNameAlignmentAndColour) {
    ZCNameCtrl* N = Ctrl(120);
    const INT W = Width("Anna");
    struct Case {
        INT Align;
        const char* Expected;
    } Cases[] = {{1, "left"}, {2, "centre"}, {0, ""}, {3, ""}};
    for (const Case& C : Cases) {
        N->SetNameData(TEXT("Anna"), NCK_Plain, C.Align, 0xFF112233);
        PaintCalls();
        std::vector<std::string> Expected;
        if (C.Align == 1) Expected.push_back("Anna@" + std::to_string(NX) + "," + std::to_string(NY));
        if (C.Align == 2) Expected.push_back("Anna@" + std::to_string(NX + (INT)(120 * 0.5f - (FLOAT)(W / 2))) + "," +
                                             std::to_string(NY));
        EXPECT_EQ(TextDraws(), Expected) << C.Expected;
    }
    N->SetNameData(TEXT("Anna"), NCK_Plain, 1, 0xFF112233);
    PaintCalls();
    // The colour given to SetNameData reaches DrawText unchanged as its third argument.
    EXPECT_EQ(CallsNamed(TEXT("DrawText"))[0].Args(2).AsColor(), 0xFF112233u);
    // The tooltip shows the name as a text tooltip.
    EXPECT_EQ(ToUtf8(N->m_TooltipInfo.GetTitleText()), "Anna");
    EXPECT_EQ(N->m_TooltipInfo.TooltipKind, 0x400);
}

// A control exactly as wide as "Alexandria" draws it whole. One pixel narrower, it draws a prefix
// ending in "..", and the result still fits.
TEST_F(NameCtrlTest, NameOnePixelTooWideLosesItsEndAndGainsDots) {
    const INT W = Width("Alexandria");
    ZCNameCtrl* Fits = Ctrl(W);
    Fits->SetNameData(TEXT("Alexandria"), NCK_Plain, 1, 0xFFDCDCDC);
    PaintCalls();
    EXPECT_EQ(TextDraws(), std::vector<std::string>{"Alexandria@" + std::to_string(NX) + "," + std::to_string(NY)});
    Fits->HideWindow();

    ZCNameCtrl* Tight = Ctrl(W - 1);
    Tight->SetNameData(TEXT("Alexandria"), NCK_Plain, 1, 0xFFDCDCDC);
    PaintCalls();
    ASSERT_EQ(TextDraws().size(), 1u);
    const std::string Drawn = TextDraws()[0].substr(0, TextDraws()[0].find('@'));
    ASSERT_GE(Drawn.size(), 3u);
    EXPECT_EQ(Drawn.substr(Drawn.size() - 2), "..");
    // Where the cut lands depends on the font's widths, so any of three prefixes is accepted.
    EXPECT_EQ(Drawn.rfind("Alexandr", 0) == 0 || Drawn.rfind("Alexand", 0) == 0 || Drawn.rfind("Alexan", 0) == 0,
              true)
        << Drawn;
    EXPECT_LE(Width(Drawn.c_str()), W - 1);
    // Never shorter than "..".
    INT Lost = 0;
    // Called directly with a width of W and four times W as the other limit. Nothing of the name
    // survives, only the dots.
    EXPECT_EQ(ToUtf8(ZCNameCtrl::ShortenText(TEXT("Alexandria"), W, W * 4, Lost)), "..");
}

// The main name gets a "+N " prefix only for enchant above 0 and type other than 5. The additional
// name comes from the item table by class id. The grade word is the backquoted UI word, and grade
// 5 gives none although a word exists. The count appears as "xN" when the stack number is shown,
// and count 0 gives nothing.
TEST_F(NameCtrlTest, ItemNamePiecesAndWhereTheyGo) {
    struct Case {
        INT ClassID, Type, Enchant, Grade, Count, bShowStack;
        const char *Main, *Additional, *GradeText, *CountText;
    } Cases[] = {
        {7, 0, 0, 0, 0, 1, "Blade", "of Fire", "", ""},
        {7, 0, 3, 2, 5, 1, "+3 Blade", "of Fire", "`GradeC`", "x5"},
        {8, 5, 3, 1, 12, 1, "Stone", "", "`GradeD`", "x12"},   // type 5: no prefix
        {8, 3, 1, 5, 2, 0, "+1 Stone", "", "", ""},             // grade above 4; stack number off
        {0, 0, 0, 0, 1, 1, "Thing", "", "", "x1"},              // class 0 has no additional name
    };
    for (const Case& C : Cases) {
        ZCNameCtrl* N = Ctrl(400);
        N->SetShowStackNumber(C.bShowStack);
        // The name passed matches the class id's table entry, or "Thing" for class 0.
        SetItem(N, C.ClassID == 8 ? "Stone" : (C.ClassID == 7 ? "Blade" : "Thing"), C.ClassID, C.Type, C.Enchant,
                C.Grade, C.Count);
        const ZCNameCtrl::FItemNameLayout L = N->LayoutItemName();
        EXPECT_EQ(ToUtf8(L.Main), C.Main);
        EXPECT_EQ(ToUtf8(L.Additional), C.Additional);
        EXPECT_EQ(ToUtf8(L.Grade), C.GradeText);
        EXPECT_EQ(ToUtf8(L.Count), C.CountText);
        // Expected x positions rebuilt from measured widths. If "+3 Blade" is 40 wide and "of
        // Fire" 35, then AdditionalX = 42, E = 77, GradeX = 79, G = 91 and CountX = 93. An absent
        // piece reports -1.
        const INT T = Width(L.Main);
        const INT E = L.Additional.Len() ? T + Width(L.Additional) + 2 : T;
        const INT G = L.Grade.Len() ? E + 14 : E;
        EXPECT_EQ(L.AdditionalX, L.Additional.Len() ? T + 2 : -1) << C.Main;
        EXPECT_EQ(L.GradeX, L.Grade.Len() ? E + 2 : -1) << C.Main;
        EXPECT_EQ(L.CountX, L.Count.Len() ? G + 2 : -1) << C.Main;
        N->HideWindow();
    }
}

// Total is the right edge of the count text in a roomy layout. A control one pixel narrower forces
// the main name to shorten, and every later piece shifts left by the same M.
TEST_F(NameCtrlTest, ShortenedItemNameMovesWhatFollowsLeft) {
    ZCNameCtrl* Roomy = Ctrl(400);
    SetItem(Roomy, "Blade", 7, 0, 3, 2, 5);
    const ZCNameCtrl::FItemNameLayout Full = Roomy->LayoutItemName();
    const INT Total = Full.CountX + Width(Full.Count);  // H = G + S + 2 = CountX + S
    Roomy->HideWindow();

    ZCNameCtrl* N = Ctrl(Total - 1);
    SetItem(N, "Blade", 7, 0, 3, 2, 5);
    const ZCNameCtrl::FItemNameLayout L = N->LayoutItemName();
    ASSERT_GE(L.Main.Len(), 2);
    EXPECT_EQ(ToUtf8(L.Main.Mid(L.Main.Len() - 2)), "..");
    const INT M = Full.AdditionalX - L.AdditionalX;
    EXPECT_GE(M, 1);
    EXPECT_EQ(Full.GradeX - L.GradeX, M);
    EXPECT_EQ(Full.CountX - L.CountX, M);

    PaintCalls();
    const std::vector<FCanvasCall> Texts = CallsNamed(TEXT("DrawText"));
    // Four draws in order: main, additional name, grade and count.
    ASSERT_EQ(Texts.size(), 4u);
    EXPECT_EQ(Texts[1].Args(2).AsColor(), 0xFFFFD969u);  // the additional name
    EXPECT_EQ(Texts[2].Args(10).AsInt(), 1);               // the grade word drawn as an icon
    // Drawing is clipped to the parent, not to the control.
    const std::vector<FCanvasCall> Clips = CallsNamed(TEXT("SetClip"));
    bool bParentClip = false;
    for (const FCanvasCall& C : Clips)
        bParentClip |= C.Args(0).AsInt() == PanelX && C.Args(1).AsInt() == PanelY && C.Args(2).AsInt() == PanelW;
    EXPECT_TRUE(bParentClip);
}

// An item stack fills the tooltip's class id, enchant and title.
TEST_F(NameCtrlTest, StackFormTooltipsOtherKindsAndAShortStack) {
    ZCNameCtrl* N = Ctrl(200);
    SetItem(N, "Blade", 7, 0, 2, 1, 1);
    EXPECT_EQ(N->m_TooltipInfo.ClassID, 7);
    EXPECT_EQ(N->m_TooltipInfo.Enchant, 2);
    EXPECT_EQ(ToUtf8(N->m_TooltipInfo.Title), "Blade");

    // Another kind draws nothing and leaves the tooltip as it was.
    Q5ParamStack Other;
    Other.PushBack(TEXT("Ignored"));
    // Kind 2 is neither NCK_Plain nor NCK_Item, and the call leaves both tooltip and drawing
    // untouched.
    N->SetNameData(&Other, 2, 1);
    EXPECT_EQ(ToUtf8(N->m_TooltipInfo.Title), "Blade");
    PaintCalls();
    EXPECT_TRUE(TextDraws().empty());

    // Kind 0 from a stack: the name as a text tooltip.
    Q5ParamStack Plain;
    Plain.PushBack(TEXT("Bob"));
    N->SetNameData(&Plain, NCK_Plain, 1);
    EXPECT_EQ(ToUtf8(N->m_TooltipInfo.GetTitleText()), "Bob");

    // A stack without the five numbers: what is missing reads as 0.
    Q5ParamStack Short;
    Short.PushBack(TEXT("Half"));
    Short.PushBack(7);
    N->SetNameData(&Short, NCK_Item, 1);
    // The stack records the failed reads of the missing numbers. The class id that was present is
    // still used.
    EXPECT_TRUE(Short.IsError());
    EXPECT_EQ(N->m_ClassID, 7);
    EXPECT_EQ(N->m_Count, 0);
    EXPECT_EQ(ToUtf8(N->LayoutItemName().Main), "Half");
    // A null stack is accepted without effect.
    N->SetNameData((Q5ParamStack*)nullptr, NCK_Item, 1);  // ignored
}

}  // namespace
