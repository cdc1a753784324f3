// The list control on the canvas: cells (slots, icon, text), stripes, the selection bar,
// header titles, the row tooltip of the post-paint pass and the tooltip texts of list rows;
// and a snapshot of a filled list.
#include "GameData.h"
#include "ListCtrlTestSupport.h"
#include "UIScript.h"
#include "ZTooltip.h"

namespace {

// The helpers read the canvas calls recorded by PaintCalls. Arguments 0 to 3 are the position and
// size, 8 is the texture, 2 is a text's colour and 3 the text itself.
class ListCtrlPaintTest : public FListCtrlTest {
protected:
    // The recorded calls of one operation drawing one texture, as "x,y,w,h".
    std::vector<std::string> Draws(const TCHAR* Op, UObject* Texture) {
        std::vector<std::string> Out;
        // Filtering by texture separates the stripes, the selection bar and the icons, which all
        // go through the same drawing calls.
        for (const FCanvasCall& C : CallsNamed(Op))
            if (C.Args(8).AsObject() == Texture)
                Out.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                              std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
        return Out;
    }
    // The first DrawText call of a text: "x,y" and its colour; "" when not drawn.
    std::string TextAt(const char* Text, DWORD* Color = nullptr) {
        // Only the first match counts, so a text drawn both in a row and in a tooltip reports its
        // row position.
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
            if (ToUtf8(C.Args(3).AsString()) == Text) {
                if (Color) *Color = (DWORD)C.Args(2).AsInt();
                return std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt());
            }
        return "";
    }
    // Screen y of the text of visible row k.
    static INT TextY(INT K) { return ListY + HeaderH + K * RowH + 3; }
};

TEST_F(ListCtrlPaintTest, CellsDrawSlotsIconAndTextInTheirPlaces) {
    ZCListCtrl* List = MakeList();
    UTexture* Slot = ZCObject::LoadTexture(TEXT("Q5UI_VD3.ListCtrl.tab1"), 1);
    UTexture* Icon = ZCObject::LoadTexture(TEXT("Q5UI_VD3.ListCtrl.tab2"), 1);
    ZCLVRecord* R = Row("Ann", "12");
    R->GetData(0)->AddTexture(Slot, 0, 1, 16, 12, 0, 0, 0, 0);
    R->GetData(0)->AddTexture(Slot, 16, 1, 16, 12, 2, 3, 8, 6);
    R->GetData(1)->SetTextColor(0xFF80C0FF);
    R->GetData(2)->SetText(TEXT("hidden"));
    R->GetData(2)->SetTexture(Icon, 16, 14);
    R->GetData(2)->SetShowText(0);
    // The "top" record comes first, so R is drawn on visible row 1.
    List->AddRecord(Row("top"));
    List->AddRecord(R);
    PaintCalls();

    // Two 16-pixel slots: the text starts 42 pixels into the column.
    EXPECT_EQ(TextAt("Ann"), std::to_string(ListX + 42) + "," + std::to_string(TextY(1)));
    EXPECT_EQ(Draws(TEXT("DrawTexture"), Slot),
              (std::vector<std::string>{std::to_string(ListX) + "," + std::to_string(TextY(1) + 1) + ",16,12",
                                        std::to_string(ListX + 16) + "," + std::to_string(TextY(1) + 1) + ",16,12"}));
    DWORD Color = 0;
    EXPECT_EQ(TextAt("12", &Color), std::to_string(ListX + NameW + 10) + "," + std::to_string(TextY(1)));
    EXPECT_EQ(Color, 0xFF80C0FFu);
    // The icon is centred in its column and row; its text is not drawn.
    const INT IconX = ListX + NameW + LevelW + CrestW / 2 - 8;
    const INT IconY = ListY + HeaderH + RowH + RowH / 2 - 7;
    EXPECT_EQ(Draws(TEXT("DrawTexture"), Icon),
              (std::vector<std::string>{std::to_string(IconX) + "," + std::to_string(IconY) + ",16,14"}));
    EXPECT_EQ(TextAt("hidden"), "");
}

TEST_F(ListCtrlPaintTest, StripesOnEverySecondShownRowAndTheSelectionBar) {
    ZCListCtrl* List = MakeList(100, 6);
    Fill(List, {"a", "b", "c"});
    List->SetSelectedIndex(2, 0);
    PaintCalls();
    std::vector<std::string> Stripes;
    // Stripes fall on visible rows 1, 3 and 5 of the six even though only three records exist.
    // Each starts one pixel above the row, at full width.
    for (INT i : {1, 3, 5})
        Stripes.push_back(std::to_string(ListX) + "," + std::to_string(ListY + i * RowH + HeaderH - 1) + "," +
                          std::to_string(ListW) + "," + std::to_string(RowH));
    EXPECT_EQ(Draws(TEXT("DrawTexture"), List->m_pStripeTexture), Stripes);
    const std::string BarY = std::to_string(ListY + 2 * RowH + HeaderH - 1);
    EXPECT_EQ(Draws(TEXT("DrawTile"), List->m_pSelectTexture),
              (std::vector<std::string>{std::to_string(ListX + 1) + "," + BarY + "," + std::to_string(ListW - 49) + ",17"}));
    EXPECT_EQ(Draws(TEXT("DrawTile"), List->m_pSelectEndTexture),
              (std::vector<std::string>{std::to_string(ListX + ListW - 48) + "," + BarY + ",32,17"}));

    // Scrolled so that the selection is out of view: no bar.
    Fill(List, {"d", "e", "f", "g", "h"});
    List->OnSliderBarMove(3);
    PaintCalls();
    EXPECT_TRUE(Draws(TEXT("DrawTile"), List->m_pSelectTexture).empty());
    EXPECT_EQ(TextAt("d"), std::to_string(ListX + 10) + "," + std::to_string(TextY(0)));
}

TEST_F(ListCtrlPaintTest, HeaderTitlesAreCentred) {
    MakeList();
    PaintCalls();
    DWORD Color = 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Level"));
    // The title is centred within its column by the measured text size, one pixel below the exact
    // vertical centre.
    const std::string Expected = std::to_string(ListX + NameW + LevelW / 2 - Size.Width / 2) + "," +
                                 std::to_string(ListY + HeaderH / 2 - Size.Height / 2 + 1);
    EXPECT_EQ(TextAt("Level", &Color), Expected);
    EXPECT_EQ(Color, 0xFFE6DCBEu);
}

TEST_F(ListCtrlPaintTest, CellTextsAreClippedToTheirColumns) {
    ZCListCtrl* List = MakeList();
    List->AddRecord(Row("a name far too long for its column of one hundred and twenty pixels"));
    PaintCalls();
    // The clip set before the first cell's text: the column's rectangle.
    const std::vector<FCanvasCall> Calls(Viewport->Calls.GetData(), Viewport->Calls.GetData() + Viewport->Calls.Num());
    std::string Clip;
    for (const FCanvasCall& C : Calls) {
        if (C.Name.ExactEquals(FString(TEXT("SetClip"))))
            Clip = std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                   std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt());
        if (C.Name.ExactEquals(FString(TEXT("DrawText"))) && ToUtf8(C.Args(3).AsString()).rfind("a name", 0) == 0) break;
    }
    // The clip spans the whole column width, starting one pixel above the text and 15 pixels high.
    EXPECT_EQ(Clip, std::to_string(ListX) + "," + std::to_string(TextY(0) - 1) + "," + std::to_string(NameW) + ",15");
}

// A text too long for its column ends in "..." inside it, so a cut name reads as one; a text
// that fits is drawn as it is.
TEST_F(ListCtrlPaintTest, CellTextsTooLongForTheirColumnsEndInAnEllipsis) {
    ZCListCtrl* List = MakeList();
    List->AddRecord(Row("a name far too long for its column of one hundred and twenty pixels"));
    List->AddRecord(Row("Short"));
    PaintCalls();
    std::vector<std::string> Drawn;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) {
        const std::string Text = ToUtf8(C.Args(3).AsString());
        if (Text.rfind("a name", 0) != 0) continue;
        Drawn.push_back(Text);
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Wide(Text.c_str()));
        // Each drawn piece of the long text is measured, and it must end inside the column.
        EXPECT_LE(C.Args(0).AsInt() + Size.Width, ListX + NameW) << Text;
    }
    ASSERT_EQ(Drawn.size(), 1u);
    // There is exactly one drawing, longer than six characters, so more than the ellipsis is kept.
    EXPECT_GT(Drawn[0].size(), 6u);
    EXPECT_EQ(Drawn[0].substr(Drawn[0].size() - 3), "...");
    EXPECT_NE(TextAt("Short"), "");
}

// ---- The row tooltip -----------------------------------------------------------------------

class ListCtrlTooltipTest : public ListCtrlPaintTest {
protected:
    void SetUp() override {
        ListCtrlPaintTest::SetUp();
        // These tables feed the tooltip builders: system strings by number, class words by key,
        // zone names and NPC names, each text starting with a header row.
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n391\tClass\n392\tLevel\n411\tNone\n489\tState\n487\tWaiting\n")
                                           TEXT("537\tLeader\n922\tReward\n861\tOpen\n862\tDone\n1134\tZone\n1135\tTime\n")
                                           TEXT("1200\tQuest\n1201\tGiver\n1202\tProgress\n1203\tContact\n1304\tArea\n"),
                                       TEXT("test"));
        GQ5GameData.ParseUIWords(TEXT("group\tkey\ttext\nClass\t4\tRanger\nClass\t9\tScribe\n"), TEXT("test"));
        GQ5GameData.ParseHuntingZones(TEXT("id\tname\n2\tSaltmarsh Flats\n"), TEXT("test"));
        GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n"), TEXT("test"));
    }

    // A record of Cells texts; cell i has the hidden values (i, i * 10 + 1, i * 10 + 2).
    static ZCLVRecord* Record(const std::vector<const char*>& Cells, INT R1, INT R2, INT R3) {
        ZCLVRecord* R = new ZCLVRecord((INT)Cells.size());
        for (INT i = 0; i < (INT)Cells.size(); i++) {
            R->GetData(i)->SetText(*Wide(Cells[i]));
            R->GetData(i)->SetReserved(i, i * 10 + 1, i * 10 + 2);
        }
        R->SetReserved(R1, R2, R3);
        R->SetReservedString(TEXT("Bring three reeds."));
        return R;
    }
    // Lines are joined with " | ", and a labelled line is written as label=value.
    static std::string Lines(const TooltipInfo& Info) {
        std::string Out;
        for (INT i = 0; i < Info.Lines.Num(); i++) {
            const TooltipLine& L = Info.Lines(i);
            Out += (Out.empty() ? "" : " | ") + (L.bHasLabel ? ToUtf8(L.Label) + "=" : std::string()) + ToUtf8(L.Value);
        }
        return Out;
    }
};

TEST_F(ListCtrlTooltipTest, RowTooltipTextsByKind) {
    struct Case {
        INT Kind;
        std::vector<const char*> Cells;
        INT R1, R2, R3;
        const char* Lines;
        bool bDescription;
    } Cases[] = {
        {0x8000, {"Ann", "x", "4"}, 0, 0, 0, "Class=Ranger", false},
        {0x10000, {"Reeds", "Ilsa", "90 coins", "c"}, 0, 0, 0, "Quest=Reeds | Giver=Ilsa | Reward=90 coins | Progress=Done", true},
        {0x20000, {"Ann", "1", "2", "3", "lead", "zone", "time"}, 0, 0, 0, "Ann | Leader=lead | Zone=zone | Time=time", false},
        {0x200000, {"Ann", "lead", "2", "3", "zone", "time"}, 0, 0, 0, "Ann | Leader=lead | Zone=zone | Time=time", false},
        {0x800000, {"Ann", "9"}, 0, 0, 0, "Class=Scribe", false},
        {0x1000000, {"Reeds"}, 2, 2, 7001, "Quest=Reeds | Progress=Open | Area=Saltmarsh Flats | Contact=Warden Ilsa", true},
        {0x1000000, {"Reeds"}, 5, 3, 9999, "Quest=Reeds | Progress=", true},  // unknown zone and contact: no lines
        {0x4000000, {"x"}, 2, 0, 0, "Area=Saltmarsh Flats", true},
        {0x10000000, {"x"}, 2, 0, 0, "", true},
        // Any other kind: cell 1's second value, the class of cell 0's second value, the state.
        {0x1, {"a", "b"}, 1, 1, 0, "Level=11 | Class= | State=Waiting", true},
        {0x1, {"a", "b"}, 0, 0, 7, "Level=None | Class=None", true},
        // Fewer cells than the kind reads: empty values, no crash.
        {0x100000, {"Ann"}, 0, 0, 0, "Ann | Leader= | Zone= | Time=", false},
    };
    for (const Case& K : Cases) {
        ZCLVRecord* R = Record(K.Cells, K.R1, K.R2, K.R3);
        TooltipInfo Info;
        Info.SetLVDataTooltipInfo(R, K.Kind);
        EXPECT_EQ(Lines(Info), K.Lines) << std::hex << K.Kind;
        EXPECT_EQ(Info.TooltipKind, K.Kind);
        EXPECT_EQ(Info.Description.IsEmpty(), !K.bDescription) << std::hex << K.Kind;
        delete R;
    }
    TooltipInfo Untouched;
    Untouched.Title = TEXT("keep");
    // A null record leaves the info as it was.
    Untouched.SetLVDataTooltipInfo(nullptr, 0x8000);
    EXPECT_TEXT_EQ(Untouched.Title, TEXT("keep"));
}

TEST_F(ListCtrlTooltipTest, TheHoveredSelectedRowShowsItsTooltipAfterPainting) {
    ZCListCtrl* List = MakeList(100, 10, ZWS_SHOW | ZWS_POSTPAINT);
    // With the post-paint style and a tooltip kind, each inserted record gets its own tooltip.
    List->SetTooltipStyle(0x10000, 0);
    for (const char* Quest : {"Reeds", "Lanterns"}) {
        FLVDataRecord In;
        for (const char* Text : {Quest, "Ilsa", "90 coins"}) {
            FLVData D;
            D.Text = Wide(Text);
            In.LVDataList.AddItem(D);
        }
        In.ReservedString = TEXT("Bring three reeds.");
        ASSERT_EQ(List->InsertLVDataRecord(In), 1);
    }
    ASSERT_NE(List->GetRecordArray()(1)->FindTooltip(), nullptr);
    // With no fourth cell, Progress is empty, unlike the table case whose fourth cell gave Done.
    EXPECT_EQ(Lines(*List->GetRecordArray()(1)->FindTooltip()), "Quest=Lanterns | Giver=Ilsa | Reward=90 coins | Progress=");

    // The press selects row 1 and the move makes it hovered as well. The reserved string is drawn
    // once, by the tooltip.
    Press(ListX + 20, RowY(1));
    Move(ListX + 20, RowY(1));
    PaintCalls();
    EXPECT_NE(TextAt("Lanterns", nullptr), "") << "the row itself";
    INT TooltipTexts = 0;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
        if (ToUtf8(C.Args(3).AsString()) == "Bring three reeds.") TooltipTexts++;
    EXPECT_EQ(TooltipTexts, 1);

    // Hovering another row than the selected one shows none.
    Move(ListX + 20, RowY(0));
    PaintCalls();
    TooltipTexts = 0;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
        if (ToUtf8(C.Args(3).AsString()) == "Bring three reeds.") TooltipTexts++;
    EXPECT_EQ(TooltipTexts, 0);
}

TEST_F(ListCtrlTooltipTest, TheTooltipRowIsTheHoverRowCountedModuloTheShownRows) {
    ZCListCtrl* List = MakeList(100, 10, ZWS_SHOW | ZWS_POSTPAINT);
    List->SetTooltipStyle(0x10000, 0);
    for (INT i = 0; i < 25; i++) {
        FLVDataRecord In;
        for (const char* Text : {"Reeds", "Ilsa", "90 coins"}) {
            FLVData D;
            D.Text = Wide(Text);
            In.LVDataList.AddItem(D);
        }
        In.ReservedString = TEXT("Bring three reeds.");
        ASSERT_EQ(List->InsertLVDataRecord(In), 1);
    }
    auto TooltipTexts = [&]() {
        INT N = 0;
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
            if (ToUtf8(C.Args(3).AsString()) == "Bring three reeds.") N++;
        return N;
    };
    List->OnSliderBarMove(5);
    // Top row 5 plus visible row 7 is record 12.
    Press(ListX + 20, RowY(7));  // record 12
    Move(ListX + 20, RowY(7));
    ASSERT_EQ(List->GetHoverIndex(), 12);
    ASSERT_EQ(List->GetSelectedIndex(), 12);
    PaintCalls();
    EXPECT_EQ(TooltipTexts(), 1);

    // Scrolled back to the top: record 12 is out of view, and its tooltip stands at row
    // (12 - 0) mod 10 = 2.
    List->OnSliderBarMove(0);
    // The tooltip is still drawn once although record 12 is out of view.
    PaintCalls();
    EXPECT_EQ(TooltipTexts(), 1);

    // A hover index past the records (the last ones deleted) reads no record and draws none.
    Press(ListX + 20, RowY(9));  // record 9
    Move(ListX + 20, RowY(9));
    while (List->GetRecordCount() > 9) List->DeleteRecord(List->GetRecordCount() - 1);
    ASSERT_EQ(List->GetHoverIndex(), 9);
    PaintCalls();
    EXPECT_EQ(TooltipTexts(), 0);
}

// ---- Snapshot ------------------------------------------------------------------------------

TEST_F(ListCtrlPaintTest, SnapshotOfAFilledList) {
    ZCListCtrl* List = MakeList(100, 8, ZWS_SHOW | ZWS_POSTPAINT);
    // The Crest column has no fixed width here, and level cells of 50 or more get a gold colour.
    List->SetTooltipStyle(0x10000000, 0);
    struct Member {
        const char* Name;
        INT Level;
        const char* Crest;
    } Members[] = {
        {"Ilsa Brightwater", 52, "Q5UI.MacroWnd.Macro_Icon"}, {"Oswin Tallreed", 47, ""},
        {"Maren of the Ford", 61, "Q5UI.MacroWnd.Macro_Icon1"}, {"Tobin Ash", 9, ""},
        {"Perrin Stoutheart", 38, "Q5UI.MacroWnd.Macro_Icon"}, {"Wren Hollowell", 12, ""},
        {"Cato Millbrook", 44, "Q5UI.MacroWnd.Macro_Icon1"}, {"Sela Duskmoor", 30, ""},
        {"Edda Fenwright", 27, ""}, {"Jory Pike", 19, "Q5UI.MacroWnd.Macro_Icon"},
    };
    for (const Member& M : Members) {
        FLVDataRecord In;
        FLVData Name, Level, Crest;
        Name.Text = Wide(M.Name);
        Level.Text = FString::Printf(TEXT("%d"), M.Level);
        if (M.Level >= 50) {
            Level.SetUseColor(1);
            Level.Color = FColor(255, 200, 90, 255);
        }
        Crest.TextureName = Wide(M.Crest);
        Crest.IconWidth = Crest.IconHeight = 14;
        In.LVDataList.AddItem(Name);
        In.LVDataList.AddItem(Level);
        In.LVDataList.AddItem(Crest);
        In.ReservedString = FString::Printf(TEXT("%s keeps the east gate on market days."), *Wide(M.Name));
        List->InsertLVDataRecord(In);
    }
    List->SortByColumn(1);
    // The first sort by level is ascending, the second descending.
    List->SortByColumn(1);  // highest level first
    // The third row selected and hovered: its tooltip shows; the mouse rests over it.
    Press(ListX + 40, RowY(2));
    Move(ListX + 40, RowY(2));
    ASSERT_EQ(List->GetSelectedIndex(), 2);
    Viewport->SetRecordCalls(1);
    // Recording is switched on and the log cleared, so only the snapshot's own painting is read
    // below.
    Viewport->ClearCalls();
    const std::string Path = WriteSnapshot("list_control");
    EXPECT_FALSE(Path.empty());
    // The eight shown rows, highest level first, one row apart; then the hovered row's tooltip.
    const char* Order[] = {"Maren of the Ford", "Ilsa Brightwater", "Oswin Tallreed", "Cato Millbrook",
                           "Perrin Stoutheart", "Sela Duskmoor", "Edda Fenwright", "Jory Pike"};
    std::vector<std::string> Names;
    std::vector<INT> NameY;
    bool bTooltip = false;
    for (const FCanvasCall* C : Viewport->FindCalls(TEXT("DrawText"))) {
        const std::string T = ToUtf8(C->Args[3].AsString());
        for (const char* N : Order)
            if (T == N) Names.push_back(T), NameY.push_back(C->Args[1].AsInt());
        bTooltip |= T.find("Oswin Tallreed keeps the east gate") != std::string::npos;
    }
    EXPECT_EQ(Names, std::vector<std::string>(std::begin(Order), std::end(Order)));
    // Consecutive names one RowH apart show that no row was skipped or drawn twice.
    for (size_t i = 1; i < NameY.size(); i++) EXPECT_EQ(NameY[i] - NameY[i - 1], RowH) << Names[i];
    EXPECT_TRUE(bTooltip);
}

}  // namespace
