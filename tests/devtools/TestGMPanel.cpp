// The game master's panel, clicked through the root window manager: the builder command of
// every command button, the confirmed commands, the view toggles, the class-id look-ups, the
// server change and the selected player's name in the box.
#include "EngineGlobals.h"
#include "GMTestSupport.h"
#include "GameData.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZShortcutManager.h"

namespace {

class FGMPanelTest : public FGMTest {};

// Levels 0, 7 and -1 lie outside 1 to 6. Each case runs the command twice, so the panel is hidden
// again when the next case starts.
TEST_F(FGMPanelTest, ShowGMWindowTogglesThePanelForBuilderLevelsOneToSix) {
    struct {
        INT Level;
        UBOOL bShown;
    } const Cases[] = {{0, 0}, {1, 1}, {6, 1}, {7, 0}, {-1, 0}};
    FShortcutCommand Show;
    Show.Command = TEXT("ShowGMWindow");
    // The panel is made before the first command so the command has a window to show.
    Panel();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Level);
        Player->BuilderLevel = C.Level;
        Console->ExecuteShortcutCommand(Show);
        EXPECT_EQ(Panel()->IsShowWindow() ? 1 : 0, C.bShown);
        // Shown, the name box takes the keys; a second command hides it again.
        if (C.bShown) { EXPECT_EQ(ZCWnd::GetFocusedWnd(), (ZCWnd*)Panel()->GetNameBox()); }
        Console->ExecuteShortcutCommand(Show);
        EXPECT_FALSE(Panel()->IsShowWindow());
    }
}

// The name label stands at (7, 55) whatever its width (the name box, a child, paints over a
// long one): measured in the UI font, "Character name" is wider than the 26 pixels left of the
// box.
TEST_F(FGMPanelTest, TheNameLabelStandsLeftOfTheBox) {
    // The built textures and UI font make the width measured here the one the panel paints with.
    UseBuiltTextures(GameDir());
    UseBuiltUIFont(GameDir());
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Character name"));
    EXPECT_GT(Size.Width, 26);
    for (const char* Label : {"Name", "Character name"}) {
        SCOPED_TRACE(Label);
        // Only id 50 is loaded, so the label is the one text painted and the output is exactly
        // "7,55:<label>".
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemStrings(appFromUTF8((std::string("id\ttext\n50\t") + Label + "\n").c_str()), TEXT("label"));
        EXPECT_EQ(PaintedTexts(Panel()), std::string("7,55:") + Label);
    }
}

TEST_F(FGMPanelTest, CommandButtonsSendTheirBuilderCommands) {
    struct {
        const char* Case;
        INT Button;
        const TCHAR* Typed;
        const char* Sent;
        const char* Lines;  // the system lines shown
    } const Cases[] = {
        {"force petition", ZCGMWnd::ID_ForcePetition, TEXT("Abc"), "NetBuilderCommand(\"force_peti Abc stuck\")", ""},
        {"teleport to", ZCGMWnd::ID_TeleportTo, TEXT("Abc"), "NetBuilderCommand(\"teleportto Abc\")", ""},
        {"petition chat", ZCGMWnd::ID_AddPetitionChat, TEXT("Abc"), "NetBuilderCommand(\"add_peti_chat Abc\")", ""},
        {"debug", ZCGMWnd::ID_Debug, TEXT("Abc"), "NetBuilderCommand(\"debug Abc\")", ""},
        {"instant move reads no name", ZCGMWnd::ID_InstantMove, TEXT("Abc"), "NetBuilderCommand(\"instant_move\")", ""},
        {"instant move, empty box", ZCGMWnd::ID_InstantMove, TEXT(""), "NetBuilderCommand(\"instant_move\")", ""},
        {"empty box", ZCGMWnd::ID_TeleportTo, TEXT(""), "", ""},
        {"empty box, force petition", ZCGMWnd::ID_ForcePetition, TEXT(""), "", ""},
        // A second word would be a further argument of the command.
        {"two words", ZCGMWnd::ID_Debug, TEXT("Abc gmon"), "", "Enter a name."},
        {"a tab", ZCGMWnd::ID_TeleportTo, TEXT("Abc\tx"), "", "Enter a name."},
        {"an ideographic blank", ZCGMWnd::ID_TeleportTo, TEXT("Abc\u3000x"), "", "Enter a name."},
    };
    // Each case clears the requests and system lines after opening the panel, so only the click's
    // output is compared; empty boxes send and show nothing, while a blank, tab or ideographic
    // blank inside the name gives the "Enter a name." line and no command.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        OpenPanel(C.Typed);
        Net->ClearRequests();
        Console->m_SystemMessageLines.Empty();
        ClickButton(C.Button);
        EXPECT_EQ(Requests(), C.Sent);
        EXPECT_EQ(SystemLines(), C.Lines);
        EXPECT_EQ(OpenDialog(), "none");
        // OpenPanel left the panel shown, so this toggle hides it and the next case's OpenPanel
        // shows it again.
        Root()->ToggleGMWnd();
    }
}

// Recall and send home send nothing on the click; they open the general dialog (ids 75 and 74)
// holding the name, and only its OK button, clicked 5 pixels inside its top-left corner, sends the
// command text.
TEST_F(FGMPanelTest, RecallAndSendHomeAskFirstAndSendFromTheDialog) {
    struct {
        INT Button;
        const char* Dialog;
        const char* Sent;
    } const Cases[] = {
        {ZCGMWnd::ID_Recall, "75 Recall the character? [Abc]", "NetSendCommandText(\"recall Abc\")"},
        {ZCGMWnd::ID_SendHome, "74 Send the character home? [Abc]", "NetSendCommandText(\"sendhome Abc\")"},
    };
    OpenPanel(TEXT("Abc"));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Dialog);
        Net->ClearRequests();
        ClickButton(C.Button);
        EXPECT_EQ(Requests(), "");
        ASSERT_EQ(OpenDialog(), C.Dialog);
        // The question opens in dialog box 1, so its OK button is the one clicked.
        const ZCRect OK = Console->m_pGaraDialogBox1->GetOKButton()->GetWindowRect();
        Click(OK.X + 5, OK.Y + 5);
        EXPECT_EQ(Requests(), C.Sent);
        EXPECT_EQ(OpenDialog(), "none");
    }
    // Without a usable name nothing asks.
    for (const TCHAR* Typed : {TEXT(""), TEXT("A b")}) {
        Panel()->SetNameBoxText(Typed);
        ClickButton(ZCGMWnd::ID_Recall);
        EXPECT_EQ(OpenDialog(), "none");
    }
}

// The case array calls the view getters while it is built, so every view exists before its button
// is clicked. The numbers 1 to 6 in NetGMView pick the view asked for.
TEST_F(FGMPanelTest, ViewButtonsAskAndShowThenHideWithoutAsking) {
    struct {
        INT Button;
        ZCWnd* View;
        const char* Asked;
    } const Cases[] = {
        {ZCGMWnd::ID_Inventory, InventoryView(), "NetGMView(\"Abc\", 5)"},
        {ZCGMWnd::ID_DetailStatus, StatusView(), "NetGMView(\"Abc\", 1)"},
        {ZCGMWnd::ID_Action, ClanView(), "NetGMView(\"Abc\", 2)"},
        {ZCGMWnd::ID_MagicSkill, SkillView(), "NetGMView(\"Abc\", 3)"},
        {ZCGMWnd::ID_Quest, QuestView(), "NetGMView(\"Abc\", 4)"},
        {ZCGMWnd::ID_Store, StoreView(), "NetGMView(\"Abc\", 6)"},
    };
    OpenPanel(TEXT("Abc"));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Asked);
        Net->ClearRequests();
        ClickButton(C.Button);
        EXPECT_EQ(Requests(), C.Asked);
        EXPECT_TRUE(C.View->IsShowWindow());
        ZCWnd* Focused = ZCWnd::GetFocusedWnd();
        // Focus may rest on the view itself or on any of its children.
        EXPECT_TRUE(Focused == C.View || (Focused && Focused->IsChildOf(C.View)));
        Net->ClearRequests();
        ClickButton(C.Button);
        EXPECT_EQ(Requests(), "");
        EXPECT_FALSE(C.View->IsShowWindow());
    }
    // An empty box asks for a name and opens nothing.
    Panel()->SetNameBoxText(TEXT(""));
    Net->ClearRequests();
    for (const auto& C : Cases) ClickButton(C.Button);
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(SystemLines(), "Enter a name.|Enter a name.|Enter a name.|Enter a name.|Enter a name.|Enter a name.");
    for (const auto& C : Cases) EXPECT_FALSE(C.View->IsShowWindow());
}

// Names must match exactly, case included, and a partial name finds nothing; the answer is dialog
// 31. NPC 123 comes out as 1000123, and the two level rows of skill 3 give a single id.
TEST_F(FGMPanelTest, ClassIdLookUpsFindTheFirstExactName) {
    struct {
        INT Button;
        const TCHAR* Typed;
        const char* Dialog;
    } const Cases[] = {
        // Two NPCs share the name: the first of the table; NPC ids carry the base.
        {ZCGMWnd::ID_NpcClassID, TEXT("Grey Wolf"), "31 ClassID:1000123 Name:Grey Wolf"},
        {ZCGMWnd::ID_NpcClassID, TEXT("grey wolf"), "none"},
        {ZCGMWnd::ID_NpcClassID, TEXT("Grey"), "none"},
        {ZCGMWnd::ID_ItemClassID, TEXT("Ring"), "31 ClassID:11 Name:Ring"},
        {ZCGMWnd::ID_ItemClassID, TEXT("RING"), "none"},
        {ZCGMWnd::ID_SkillClassID, TEXT("Power Strike"), "31 ClassID:3 Name:Power Strike"},
        {ZCGMWnd::ID_SkillClassID, TEXT("Heal"), "31 ClassID:7 Name:Heal"},
        {ZCGMWnd::ID_SkillClassID, TEXT(""), "none"},
    };
    OpenPanel(TEXT(""));
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Typed));
        Panel()->SetNameBoxText(C.Typed);
        ClickButton(C.Button);
        EXPECT_EQ(OpenDialog(), C.Dialog);
        // Hiding the dialog between cases lets OpenDialog report only the current case's answer.
        Console->m_pGaraDialogBox1->HideWindow();
    }
    EXPECT_EQ(Requests(), "");
}

// The typed server id is read from its leading digits: "12b" gives 12, "Abc" and "" give 0. The
// location is cut toward zero: 12.9 to 12, -3.7 to -3, 5.5 to 5.
TEST_F(FGMPanelTest, ChangeServerStartsFromThePlayersPlace) {
    struct {
        const TCHAR* Typed;
        INT Server;
    } const Cases[] = {{TEXT("3"), 3}, {TEXT(""), 0}, {TEXT("12b"), 12}, {TEXT("Abc"), 0}};
    Pawn->Location = FVector(12.9f, -3.7f, 5.5f);
    OpenPanel(TEXT(""));
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Typed));
        // Each case resets the change-server state and the lobby flag first, and the test resets
        // both again at its end, so the global flag does not reach later tests.
        Console->EndGMChangeServer();
        GQ5DisableGCLobby = 0;
        Panel()->SetNameBoxText(C.Typed);
        ClickButton(ZCGMWnd::ID_ChangeServer);
        EXPECT_EQ(GQ5DisableGCLobby, 1);
        EXPECT_EQ(Console->m_bGMChangeServer, 1);
        EXPECT_EQ(Console->m_GMChangeServerState, (INT)ZConsoleWnd::GMSTEP_Begun);
        EXPECT_EQ(Console->m_GMChangeServerID, C.Server);
        INT X = 0, Y = 0, Z = 0;
        Console->GetGMChangeServerLocation(X, Y, Z);
        EXPECT_EQ(X, 12);
        EXPECT_EQ(Y, -3);
        EXPECT_EQ(Z, 5);
    }
    Console->EndGMChangeServer();
    GQ5DisableGCLobby = 0;
}

// User 701 carries UF_NonPlayer, so selecting it leaves "Abc" in the box; selecting the plain user
// 700 writes "Pat", which the teleport button then sends.
TEST_F(FGMPanelTest, ASelectedPlayersNameFillsTheShownPanelsBox) {
    AddUser(700, TEXT("Pat"), 0);
    AddUser(701, TEXT("Wolf"), UF_NonPlayer);
    OpenPanel(TEXT("Abc"));
    Console->m_SelectedActorID = 701;
    Console->ReceiveTargetLevelDiff(0);
    EXPECT_TEXT_EQ(Panel()->GetNameBox()->GetString(), TEXT("Abc"));
    Console->m_SelectedActorID = 700;
    Console->ReceiveTargetLevelDiff(0);
    EXPECT_TEXT_EQ(Panel()->GetNameBox()->GetString(), TEXT("Pat"));
    ClickButton(ZCGMWnd::ID_TeleportTo);
    EXPECT_EQ(Requests(), "NetBuilderCommand(\"teleportto Pat\")");
}

}  // namespace
