// The hot bar's slot button through the root window manager: clicks, right clicks, dragging a
// slot out, onto another slot and onto a macro line, the lock option, and what it draws.
#include <gtest/gtest.h>

#include "ShortcutTestSupport.h"
#include "ZEditBox.h"

namespace {

// Two slot buttons in a bar window, as the XML hot bar holds them: slot 3 at (100, 100) and
// slot 7 at (150, 100), each 34 x 34, in a bar from (40, 70) to (270, 170).
class FSlotWndTest : public FShortcutTest {
protected:
    void SetUp() override {
        FShortcutTest::SetUp();
        Bar = AddWnd(new ZCHNTestWnd(), -1, 40, 70, 230, 100);
        Slot3 = AddSlotTo(3, 60, 30);
        Slot7 = AddSlotTo(7, 110, 30);
    }
    ZCShortcutItemWnd* AddSlotTo(INT Slot, INT X, INT Y) {
        ZCShortcutItemWnd* Wnd = new ZCShortcutItemWnd();
        Wnd->SetPosition(X, Y, 34, 34);
        Wnd = Bar->AdoptChild(Wnd, ZWS_SHOW);
        if (Wnd) Wnd->SetItem(Slot);
        return Wnd;
    }
    ZCHNTestWnd* Bar = nullptr;
    ZCShortcutItemWnd* Slot3 = nullptr;
    ZCShortcutItemWnd* Slot7 = nullptr;
};

}  // namespace

// A slot dragged off the bar leaves it, unless it is let go within 30 pixels of its button
// or the hot bar is locked. A release outside every window is the bare screen's drop, and
// the button asks nothing more once that drop emptied it.
TEST_F(FSlotWndTest, ASlotDraggedAwayIsDeletedUnlessReleasedNearItOrLocked) {
    const struct {
        const char* Why;
        INT ToX, ToY;
        UBOOL bLocked;
        const char* Requests;
        UBOOL bKept;
    } Cases[] = {
        {"20 pixels to the left keeps it", 80, 117, 0, "", 1},
        {"29 pixels above keeps it", 117, 71, 0, "", 1},
        {"40 pixels to the left, inside the bar, deletes it", 60, 117, 0, "NetShortCutDel(3)", 0},
        {"onto the bare screen deletes it once", 20, 117, 0, "NetShortCutDel(3)", 0},
        {"locked, it stays inside the bar", 60, 117, 1, "", 1},
        {"locked, it stays on the bare screen", 20, 117, 1, "", 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 3, SkillSpark), 1);
        Slot3->SetItem(3);
        SetLocked(C.bLocked);
        TakeRequests();
        const ZCPoint From = Centre(Slot3);
        Drag(From.X, From.Y, C.ToX, C.ToY);
        EXPECT_EQ(TakeRequests(), C.Requests);
        EXPECT_EQ(Model()->IsShortcutUsed(3), C.bKept);
        SetLocked(0);
    }
}

// Slot 3 dropped onto slot 7: onto an empty slot it moves (a registration there, a deletion
// here); onto a filled one the two swap (two registrations). The server's answers change the
// slots; nothing moves while the hot bar is locked or when the slot comes back onto itself.
TEST_F(FSlotWndTest, ASlotDroppedOnAnotherMovesOrSwaps) {
    const struct {
        const char* Why;
        INT SevenType;  // 0: slot 7 empty
        UBOOL bLocked;
        UBOOL bOntoItself;
        const char* Requests;
    } Cases[] = {
        {"onto an empty slot it moves", 0, 0, 0, "NetShortCutReg(2, 7, 2, 1) NetShortCutDel(3)"},
        {"onto an action they swap", ZConsoleWnd::SHORTCUT_Action, 0, 0, "NetShortCutReg(2, 7, 2, 1) NetShortCutReg(3, 3, 5, 1)"},
        {"locked, nothing", ZConsoleWnd::SHORTCUT_Action, 1, 0, ""},
        {"back onto itself, nothing", 0, 0, 1, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Console->ClearShortcutItems();
        ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 3, SkillSpark), 1);
        if (C.SevenType) {
            ASSERT_EQ(AddShortcut(C.SevenType, 7, 5), 1);
        }
        Slot3->SetItem(3);
        Slot7->SetItem(7);
        SetLocked(C.bLocked);
        TakeRequests();
        const ZCPoint From = Centre(Slot3);
        // Onto itself: pressed, moved off and back, released on the button.
        const ZCPoint To = C.bOntoItself ? From : Centre(Slot7);
        if (C.bOntoItself) {
            Send(WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON);
            Send(WM_MOUSEMOVE, From.X + 10, From.Y, MK_LBUTTON);
            Send(WM_MOUSEMOVE, From.X, From.Y, MK_LBUTTON);
            Send(WM_LBUTTONUP, From.X, From.Y);
            // The release on the button is a click: the skill is used, nothing registered.
            EXPECT_EQ(TakeRequests(), "NetUseSkill(2, 0, 0)");
        } else {
            Drag(From.X, From.Y, To.X, To.Y);
            EXPECT_EQ(TakeRequests(), C.Requests);
        }
        SetLocked(0);
    }
}

// Slot 27 (page index 2, position index 3) dragged onto a command line of the macro editor
// names itself there and stays on the bar; a locked hot bar writes it too. The editor opens
// under the bar (at (0, 20), 256 x 401): showing it leaves the bar in front, so the press on
// the slot starts the drag.
TEST_F(FSlotWndTest, ASlotDraggedOntoAMacroLineWritesTheShortcutCommand) {
    ZCMacroEditWnd* Edit = Editor();
    MacroList();
    ASSERT_NE(Edit, nullptr);
    Edit->ShowWindow();
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 27, SkillSpark), 1);
    Slot3->SetItem(27);
    for (UBOOL bLocked : {0, 1}) {
        SetLocked(bLocked);
        Edit->GetLineList()->EmptyLines();
        ZCEditBox* Line = Edit->GetLineList()->GetLine(2);
        Line->SetHighLight(1);
        TakeRequests();
        const ZCPoint From = Centre(Slot3), To = Centre(Line);
        Drag(From.X, From.Y, To.X, To.Y);
        EXPECT_TEXT_EQ(Edit->GetLineList()->GetLineText(2), TEXT("/shortcut 3 4"));
        EXPECT_FALSE(Line->IsHighLight());
        EXPECT_EQ(TakeRequests(), "");
        EXPECT_TRUE(Model()->IsShortcutUsed(27));
    }
}

// A click uses the slot's shortcut; a right click asks to switch an automatically usable
// item's automatic use (the flag changes with the server's answer), and nothing else.
TEST_F(FSlotWndTest, ClicksUseTheShortcutAndRightClicksSwitchAutomaticUse) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 3, SkillSpark), 1);
    Slot3->SetItem(3);
    const ZCPoint P = Centre(Slot3);
    Click(P.X, P.Y);
    EXPECT_EQ(TakeRequests(), "NetUseSkill(2, 0, 0)");
    // An empty slot does nothing.
    const ZCPoint Q = Centre(Slot7);
    Click(Q.X, Q.Y);
    EXPECT_EQ(TakeRequests(), "");

    const struct {
        INT ClassID;
        UBOOL bOnAlready;
        const char* Requests;
    } Cases[] = {{57, 0, ""}, {1463, 0, "NetAutoUseItem(1463, 1)"}, {1463, 1, "NetAutoUseItem(1463, 0)"}};
    for (const auto& C : Cases) {
        ASSERT_EQ(AddItemShortcut(7, C.ClassID, 900), 1);
        Slot7->SetItem(7);
        if (C.bOnAlready) Model()->SetAutoSoulShot(C.ClassID, 1);
        TakeRequests();
        Send(WM_RBUTTONDOWN, Q.X, Q.Y);
        Send(WM_RBUTTONUP, Q.X, Q.Y);
        EXPECT_EQ(TakeRequests(), C.Requests) << C.ClassID;
        EXPECT_EQ(Model()->GetShortcutRecord(7)->IsAutoUse(), C.bOnAlready);
    }
}

// A recipe item on the hot bar: a crafting class is asked first (dialog 33 with the item's
// name), and only its yes uses the item; any other class uses it at once.
TEST_F(FSlotWndTest, ARecipeItemAsksACraftingClassFirst) {
    const std::string Items = "id\tname\tadd\tkind\ttype\tconsume\tdesc\ticon\tv0\tv1\n1666\tBolt Recipe\t\t2\t0\t0\tA recipe.\t\t0\t0\n";
    ASSERT_EQ(GQ5GameData.ParseItems(appFromUTF8(Items.c_str(), (INT)Items.size()), TEXT("test")), 0);
    const std::string Details = "id\tw\tp\tg\ts\tc\tr\twt\tas\tpa\tma\td\tmd\tparts\n1666\t1\t1\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t\n";
    ASSERT_EQ(GQ5GameData.ParseItemDetails(appFromUTF8(Details.c_str(), (INT)Details.size()), TEXT("test")), 0);
    ZItemInfo Info;
    Info.EtcItemType = ZConsoleWnd::SHORTCUT_Item;
    Info.Reserved = 3;
    Info.ClassID = 1666;
    Info.ServerID = 900;
    Info.ItemValue1 = 1;
    ZItemInfo::CopyText(Info.Name, TEXT("Bolt Recipe"));
    ASSERT_EQ(Model()->AddShortcutItem(Info), 1);
    Slot3->SetItem(3);
    const ZCPoint P = Centre(Slot3);
    for (INT ClassID : {0, 56}) {
        SCOPED_TRACE(ClassID);
        Console->GetPlayerInfo()->ClassID = ClassID;
        TakeRequests();
        Click(P.X, P.Y);
        if (ClassID == 0) {
            EXPECT_EQ(TakeRequests(), "NetUseItem(900, 0)");
            EXPECT_EQ(Notice(), "");
            continue;
        }
        EXPECT_EQ(TakeRequests(), "");
        ASSERT_EQ(Notice(), "Register Bolt Recipe?");
        EXPECT_EQ(Console->m_pGaraDialogBox1->GetDialogID(), 33);
        Console->m_pGaraDialogBox1->OnOKBtnClick();
        EXPECT_EQ(TakeRequests(), "NetUseItem(900, 0)");
    }
}

// Binding: the tooltip and the press sound follow whether the slot holds a shortcut; a slot
// the model refuses leaves the button without a record; Clear unbinds it.
TEST_F(FSlotWndTest, BindingTakesTheSlotsRecordAndTooltip) {
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Skill, 3, SkillSpark), 1);
    EXPECT_EQ(Slot3->SetItem(3), 1);
    EXPECT_EQ(Slot3->GetShortcutItem(), Model()->GetShortcutRecord(3));
    EXPECT_EQ(Slot3->GetShortcutDelay(), Model()->GetShortcutDelay(3));
    EXPECT_TEXT_EQ(Slot3->GetTooltip()->Info.Title, TEXT("Spark"));
    EXPECT_EQ(Slot3->m_bClickSound, 1);
    EXPECT_EQ(Slot3->SetItem(8), 1);
    EXPECT_TRUE(Slot3->GetTooltip()->Info.Title.IsEmpty());
    EXPECT_EQ(Slot3->m_bClickSound, 0);
    EXPECT_EQ(Slot3->SetItem(120), 0);
    EXPECT_EQ(Slot3->GetShortcutID(), 120);
    EXPECT_EQ(Slot3->GetShortcutItem(), nullptr);
    Slot3->Clear();
    EXPECT_EQ(Slot3->GetShortcutID(), -1);
    EXPECT_EQ(Slot3->GetShortcutDelay(), nullptr);
}

// What a slot draws: an empty one only its outline, and only with the outline switch (in the
// normal state even under the mouse); a filled one its icon, the glow of automatic use, the
// recipe mark, a macro's acronym.
TEST_F(FSlotWndTest, ASlotDrawsItsShortcutOrItsOutline) {
    UseBuiltTextures();
    ZCShortcutItemWnd* Slot = AddSlotTo(9, 130, 30);
    ASSERT_NE(Slot, nullptr);
    UTexture* Outline = ZCObject::LoadTexture(TEXT("Q5UI_VD3.Etc.menu_outline"), 0);
    UTexture* Glow = ZCObject::LoadTexture(TEXT("Q5_SkillTime.ToggleEffect.ToggleEffect001"), 0);
    UTexture* Mark = ZCObject::LoadTexture(TEXT("Q5UI_vd3.ShortcutWnd.shortcut_recipeicon"), 0);
    ASSERT_TRUE(Outline && Glow && Mark);
    const ZCPoint P = Centre(Slot);
    Send(WM_MOUSEMOVE, P.X, P.Y);
    Paint();
    EXPECT_TRUE(TextureDraws(Outline).empty());
    Slot->SetAlwaysShowOutline(1);
    Paint();
    EXPECT_EQ(TextureDraws(Outline), std::vector<std::string>{"170,100,34,34"});

    ASSERT_EQ(AddItemShortcut(9, 1463, 900), 1);
    Model()->SetAutoSoulShot(1463, 1);
    Slot->SetItem(9);
    Paint();
    EXPECT_EQ(TextureDraws(Glow), std::vector<std::string>{"171,101,33,33"});
    EXPECT_TRUE(TextureDraws(Mark).empty());
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Recipe, 9, 4), 1);
    Paint();
    EXPECT_TRUE(TextureDraws(Glow).empty());
    EXPECT_EQ(TextureDraws(Mark), std::vector<std::string>{"171,101,33,33"});
    // A macro's acronym over its icon.
    SendMacros({MakeMacro(12, "Pull", {{1, 6, 1, 0, ""}}, 0, "PL")});
    ASSERT_EQ(AddShortcut(ZConsoleWnd::SHORTCUT_Macro, 9, 12), 1);
    Paint();
    INT Letters = 0;
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawText"))) && (C.Args(3).AsString() == TEXT("P") || C.Args(3).AsString() == TEXT("L")))
            Letters++;
    EXPECT_EQ(Letters, 2);
}
