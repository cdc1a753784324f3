// The macro list window: its count, the grid's drags (run, delete after asking, open in the
// editor, put on the hot bar) and the add button, driven by the mouse through the root.
#include <gtest/gtest.h>

#include "ShortcutTestSupport.h"
#include "ZEditBox.h"

namespace {

class FMacroListTest : public FShortcutTest {
protected:
    void SetUp() override {
        FShortcutTest::SetUp();
        List = MacroList();
        ASSERT_NE(List, nullptr);
        List->ShowWindow();
        Edit = Editor();
        ASSERT_NE(Edit, nullptr);
        Edit->HideWindow();
    }
    // The centre of grid cell i (6 columns, steps of 37 and 35 from (4, 4) in the grid).
    ZCPoint Cell(INT i) const {
        const ZCRect G = List->GetGrid()->GetWindowRect();
        return ZCPoint(G.X + 4 + 37 * (i % 6) + 16, G.Y + 4 + 35 * (i / 6) + 16);
    }
    ZCPoint Target(INT X) const {
        const ZCRect R = List->GetWindowRect();
        return ZCPoint(R.X + X + 17, R.Y + 347 + 17);
    }
    ZCPoint EditTarget() const { return Target(169); }
    ZCPoint TrashTarget() const { return Target(208); }
    void DragCell(INT i, ZCPoint To) {
        const ZCPoint From = Cell(i);
        Drag(From.X, From.Y, To.X, To.Y);
    }
    ZCMacroListWnd* List = nullptr;
    ZCMacroEditWnd* Edit = nullptr;
};

}  // namespace

// The count shows two digits below ten.
TEST_F(FMacroListTest, TheCountHasALeadingZeroBelowTen) {
    const struct {
        INT Count;
        const TCHAR* Text;
    } Cases[] = {{0, TEXT("(00/24)")}, {9, TEXT("(09/24)")}, {10, TEXT("(10/24)")}, {24, TEXT("(24/24)")}};
    for (const auto& C : Cases) EXPECT_TEXT_EQ(ZCMacroListWnd::MakeCountText(C.Count), C.Text);
}

// A release on the pressed macro runs it; a release on another macro of the grid does nothing;
// a release on a hot-bar slot registers the macro there.
TEST_F(FMacroListTest, ReleasesRunTheMacroOrPutItOnTheHotBar) {
    SendMacros({MakeMacro(41, "A", {{1, MACROLINE_Delay, 30, 0, nullptr}}), MakeMacro(42, "B", {{1, MACROLINE_Delay, 30, 0, nullptr}}),
                MakeMacro(43, "C", {{1, MACROLINE_Delay, 30, 0, nullptr}})});
    ZCShortcutItemWnd* Slot15 = MakeSlot(15, 100, 500);
    ASSERT_NE(Slot15, nullptr);
    TakeRequests();

    DragCell(0, Cell(1));
    EXPECT_FALSE(List->GetMacro(0)->bRunning);
    EXPECT_FALSE(List->GetMacro(1)->bRunning);
    const ZCPoint C1 = Cell(1);
    Click(C1.X, C1.Y);
    EXPECT_TRUE(List->GetMacro(1)->bRunning);
    EXPECT_EQ(TakeRequests(), "");

    DragCell(2, Centre(Slot15));
    EXPECT_EQ(TakeRequests(), "NetShortCutReg(4, 15, 43, 1)");
    // Nothing stays selected after a release.
    for (INT i = 0; i < List->GetMacroCount(); i++) EXPECT_FALSE(List->GetMacro(i)->IsSelected()) << i;
}

// The trash asks first (dialog 68 with the macro's name); only the answer sends the deletion,
// and nothing leaves the list until the server's next list.
TEST_F(FMacroListTest, TheTrashAsksBeforeTheDeletionIsSent) {
    SendMacros({MakeMacro(41, "Alpha", {{1, MACROLINE_Delay, 1, 0, nullptr}}), MakeMacro(42, "Beta", {{1, MACROLINE_Delay, 1, 0, nullptr}})});
    TakeRequests();
    DragCell(1, TrashTarget());
    EXPECT_EQ(TakeRequests(), "");
    ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1 && Console->m_pGaraDialogBox1->IsShowWindow() ? Console->m_pGaraDialogBox1
                                                                                                    : Console->m_pGaraDialogBox2;
    ASSERT_NE(Dlg, nullptr);
    ASSERT_TRUE(Dlg->IsShowWindow());
    EXPECT_EQ(ToUtf8(Dlg->GetMessage()), "Delete Beta?");
    Dlg->OnOKBtnClick();
    EXPECT_EQ(TakeRequests(), "NetDeleteMacro(42)");
    EXPECT_EQ(List->GetMacroCount(), 2);
}

// The delete dialog is not modal: while it is open another macro may be pressed and the
// server's list may come again, in another order or without the macro. The answer deletes the
// macro the dialog named while the list holds it, and no other.
TEST_F(FMacroListTest, TheDeleteAnswerDeletesTheMacroTheDialogNamed) {
    auto M = [](INT ID, const char* Name) { return MakeMacro(ID, Name, {{1, MACROLINE_Delay, 1, 0, nullptr}}); };
    const struct {
        const char* Why;
        std::vector<ZMacroData> Again;  // the list the server sends while the dialog is open
        INT Pressed;                    // a macro pressed (and released on another) meanwhile
        const char* Sent;
    } Cases[] = {
        {"another macro pressed", {}, 0, "NetDeleteMacro(42)"},
        {"the list again, in another order", {M(42, "Beta"), M(41, "Alpha")}, -1, "NetDeleteMacro(42)"},
        {"the list again, reordered, another pressed", {M(42, "Beta"), M(41, "Alpha")}, 1, "NetDeleteMacro(42)"},
        {"the list again without it, another pressed", {M(41, "Alpha"), M(43, "Gamma")}, 1, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendMacros({M(41, "Alpha"), M(42, "Beta")});
        TakeRequests();
        DragCell(1, TrashTarget());
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1 && Console->m_pGaraDialogBox1->IsShowWindow() ? Console->m_pGaraDialogBox1
                                                                                                        : Console->m_pGaraDialogBox2;
        ASSERT_TRUE(Dlg && Dlg->IsShowWindow());
        ASSERT_EQ(ToUtf8(Dlg->GetMessage()), "Delete Beta?");
        if (!C.Again.empty()) SendMacros(C.Again);
        if (C.Pressed >= 0) DragCell(C.Pressed, Cell(C.Pressed == 0 ? 1 : 0));
        ASSERT_TRUE(Dlg->IsShowWindow());
        Dlg->OnOKBtnClick();
        EXPECT_EQ(TakeRequests(), C.Sent);
    }
}

// The edit target opens the macro in the editor with its lines as the commands that make them
// again; the add button opens an empty editor, or says the list is full at 24.
TEST_F(FMacroListTest, TheEditTargetAndTheAddButtonOpenTheEditor) {
    SendMacros({MakeMacro(41, "Alpha", {{1, MACROLINE_Delay, 1, 0, nullptr}}),
                MakeMacro(42, "Beta",
                          {{1, MACROLINE_Skill, SkillSpark, 2, nullptr},
                           {2, MACROLINE_Action, 12, 0, nullptr},
                           {3, MACROLINE_Text, 0, 0, "hello"},
                           {4, MACROLINE_Shortcut, 0, 4, nullptr},
                           {5, MACROLINE_Delay, 7, 0, nullptr},
                           {6, MACROLINE_Item, 900, 0, nullptr}},
                          4, "Bt")});
    DragCell(1, EditTarget());
    EXPECT_TRUE(Edit->IsShowWindow());
    EXPECT_EQ(List->GetEditIndex(), 1);
    EXPECT_TEXT_EQ(Edit->GetNameBox()->GetString(), TEXT("Beta"));
    EXPECT_TEXT_EQ(Edit->GetAcronymBox()->GetString(), TEXT("Bt"));
    EXPECT_EQ(Edit->GetIconIndex(), 4);
    const FString Action = ZConsoleWnd::GetActionName(12) ? FString(ZConsoleWnd::GetActionName(12)) : FString();
    const FString Expected[] = {TEXT("/skill Spark"), FString(TEXT("/")) + Action, TEXT("hello"), TEXT("/shortcut 1 5"),
                                TEXT("/delay 7"), TEXT("")};
    for (INT i = 0; i < 6; i++) EXPECT_TEXT_EQ(Edit->GetLineList()->GetLineText(i), *Expected[i]) << i;

    // The add button: a new macro at the end of the list, the lines emptied.
    Edit->HideWindow();
    List->OnNewMacro();
    EXPECT_TRUE(Edit->IsShowWindow());
    EXPECT_EQ(List->GetEditIndex(), 2);
    EXPECT_TEXT_EQ(Edit->GetLineList()->GetLineText(0), TEXT(""));
    EXPECT_TEXT_EQ(Edit->GetNameBox()->GetString(), TEXT(""));

    // At 24 the list is full: message 797, the editor stays hidden.
    std::vector<ZMacroData> Full;
    for (INT i = 0; i < 24; i++) Full.push_back(MakeMacro(100 + i, ("M" + std::to_string(i)).c_str(), {{1, MACROLINE_Delay, 1, 0, nullptr}}));
    SendMacros(Full);
    Edit->HideWindow();
    TakeSystemLines();
    List->OnNewMacro();
    EXPECT_FALSE(Edit->IsShowWindow());
    EXPECT_EQ(TakeSystemLines(), "Full");
}

// The console hands macro records to the macro list, which owns them from then on; a record
// nobody took is destroyed by the console's deleter, freed or in place.
TEST_F(FShortcutTest, TheConsoleHandsMacroRecordsToTheListAndDestroysThem) {
    FMacroInfo* Loose = new FMacroInfo();
    Loose->Set(MakeMacro(50, "L", {{1, MACROLINE_Delay, 3, 0, nullptr}}));
    EXPECT_EQ(Console->AddMacro(Loose), 0) << "no macro list yet: the record stays the caller's";
    ZConsoleWnd::DeleteMacroRecord(Loose, 1);
    alignas(FMacroInfo) unsigned char Storage[sizeof(FMacroInfo)];
    FMacroInfo* InPlace = new (Storage) FMacroInfo();
    InPlace->Set(MakeMacro(52, "P", {{1, MACROLINE_Delay, 3, 0, nullptr}}));
    ZConsoleWnd::DeleteMacroRecord(InPlace, 0);  // destroyed, its storage left alone

    ASSERT_NE(MacroList(), nullptr);
    EXPECT_EQ(Console->AddMacro(nullptr), 0);
    FMacroInfo* Kept = new FMacroInfo();
    Kept->Set(MakeMacro(51, "K", {{1, MACROLINE_Delay, 3, 0, nullptr}}));
    EXPECT_EQ(Console->AddMacro(Kept), 1);
    EXPECT_EQ(Console->GetMacroCount(), 1);
    EXPECT_EQ(Console->GetMacro(0), Kept);
    EXPECT_TEXT_EQ(Console->GetMacroName(51), TEXT("K"));
}
