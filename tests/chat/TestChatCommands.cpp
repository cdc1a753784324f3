// Typed lines in the chat window: one table of (mode, tab, line, source, builder level) to
// what reached the server, the engine's console and the chat; one table of numbered chat
// commands to their requests, messages and dialogs; and the bounds of the buffers.
#include <cstring>
#include <string>
#include <vector>

#include "ChatWndTestSupport.h"
#include "ReplayManager.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZEditBox.h"
#include "ZTabControl.h"
#include "ZGaraDialogBox.h"

namespace {

// Each test gets the chat window with a fresh request-recording network handler. The global game
// data gets the command words, two skills, tagged system messages and one banned word. There is
// the player Hero (500) with a pawn at (1, 2, 3), the player Ann (700) and the NPC Wolf (701),
// whose pawn targets Ann. Only 500 and 701 have pawns, which decides the cases that need one.
class FChatCommandTest : public FChatWndTest {
protected:
    void SetUp() override {
        FChatWndTest::SetUp();
        // The base SetUp's ASSERTs return only from that function; without this check the rest
        // would run on a null Chat.
        if (HasFatalFailure()) return;
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        // The expected requests quote these numbers: "21 greet" leads to NetSocialAction(2) and
        // "52 usercmd52" to NetUserCommand(52). Number 0 has a word too, so the tests can show
        // that command 0 runs like any other.
        CmdLoad(&FQ5GameData::ParseCommands, "number\tword\n"
                                             "0\tzero\n2\tcancelpetition\n16\tinvite\n18\tdismiss\n20\tpartyrooms\n"
                                             "21\tgreet\n27\tshortcut\n28\tforceshortcut\n29\tstandshortcut\n"
                                             "31\tallycrest\n36\tcmd36\n44\tfriendinvite\n52\tusercmd52\n57\tsit\n"
                                             "84\tfindstore\n98\tnickname\n103\trecordstart\n104\trecordstop\n"
                                             "109\tbeyond\n8\tattack\n10\tstandattack\n12\ttarget\n13\tnexttarget\n15\tassist\n"
                                             "14\tnearest\n85\tnamedaction\n24\tuseskill\n25\tforceskill\n26\tstandskill\n");
        // Power Strike has two rows (levels 2 and 1) under one ID. "/useskill power strike"
        // expects 33, so the name is matched ignoring letter case and the two rows lead to one ID.
        CmdLoad(&FQ5GameData::ParseSkills,
                "id\tlevel\tname\tsecond name\tdescription\toperate type\thp\tmp\tcast range\tvalue 27\tvalue 28\t"
                "hidden time\ticon\toperate kind\toperate word flag\n"
                "33\t2\tPower Strike\t\t\tActive\t0\t5\t-1\t0\t0\t0\tIcon.strike\t0\t0\n"
                "33\t1\tPower Strike\t\t\tActive\t0\t5\t-1\t0\t0\t0\tIcon.strike\t0\t0\n"
                "40\t1\tHeal\t\t\tActive\t0\t9\t-1\t0\t0\t0\tIcon.heal\t0\t0\n");
        // Each message text is a short tag, so Shown() names the message a command raised; for
        // example, "needs-argument" is 1256 and "not-sent" is 966.
        CmdLoad(&FQ5GameData::ParseSystemMsgs, "id\ttext\tsound\tvoice\tkind\tcolor\n"
                                               "80\tnick-too-long\tNone\tNone\t0\tFFFFFFFF\n"
                                               "185\tinvite-whom\tNone\tNone\t0\tFFFFFFFF\n"
                                               "187\toust-whom\tNone\tNone\t0\tFFFFFFFF\n"
                                               "204\tbanned-word\tNone\tNone\t0\tFFFFFFFF\n"
                                               "510\tally-info\tNone\tNone\t0\tFFFFFFFF\n"
                                               "511\tally-of-whom\tNone\tNone\t0\tFFFFFFFF\n"
                                               "512\tcrest?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "513\tcrest-delete?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "514\tally-crest?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "515\tally-crest-delete?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "1530\tchannel-whom\tNone\tNone\t0\tFFFFFFFF\n"
                                               "1531\tleave-ally?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "1532\tdissolve-ally?\tNone\tNone\t0\tFFFFFFFF\n"
                                               "964\tslow-down\tNone\tNone\t0\tFFB09B79\n"
                                               "965\tmay-chat\tNone\tNone\t0\tFFB09B79\n"
                                               "966\tnot-sent\tNone\tNone\t0\tFFB09B79\n"
                                               "1078\tpaused\tNone\tNone\t0\tFFB09B79\n"
                                               "1256\tneeds-argument\tNone\tNone\t0\tFFB09B79\n"
                                               "1400\tact-on-whom\tNone\tNone\t0\tFFFFFFFF\n");
        // "darn" is the word "/nickname darn" must be refused for.
        CmdLoad(&FQ5GameData::ParseBannedWords, "kind\ttext\nword\tdarn\nreplacement\t***\n");
        // The player (500) at (1, 2, 3); a player (700) and an NPC (701) to select.
        Controller = CmdNewObject<AYsmerePlayerController>();
        Pawn = CmdNewObject<APawn>();
        Pawn->ObjectID = 500;
        // This location is the "1, 2, 3" in the expected NetTarget and NetAttack requests.
        Pawn->Location = FVector(1.f, 2.f, 3.f);
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        // Adds Hero (500) at level 0. SetBuilderLevel adds the same ID again whenever a test needs
        // another level.
        SetBuilderLevel(0);
        CmdAddUser(700, TEXT("Ann"), 0);
        CmdAddUser(701, TEXT("Wolf"), UF_NonPlayer);
        // The NPC's pawn has targeted Ann.
        APawn* WolfPawn = CmdNewObject<APawn>();
        WolfPawn->ObjectID = 701;
        // Wolf's pawn targets Ann, so "/assist" with Wolf selected targets 700.
        WolfPawn->TargetID = 700;
        Net->NetGetUserByID(701)->Pawn = WolfPawn;
        Replay.bRecording = 0;
        // The engine points at the member Replay; TearDown clears that pointer before the fixture,
        // and Replay with it, goes away.
        Engine->ReplayManager = &Replay;
        SavedOnlyConsole = GIsOnlyQ5Console;
        // Console-only mode is off unless a case turns it on; one table case does, to show a
        // client command running at level 0.
        GIsOnlyQ5Console = 0;
        // Drops what the set-up itself produced, so the first case sees only its own output.
        Forget();
    }
    void TearDown() override {
        GIsOnlyQ5Console = SavedOnlyConsole;
        // The engine's pointers to the handler, the replay manager and the controller are cleared
        // before those objects are destroyed.
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            Engine->ReplayManager = nullptr;
            if (Engine->Client)
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
        }
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        // Destroys every object CmdNewObject made, in the order they were made.
        for (UObject* O : Objects) O->ConditionalDestroy();
        FChatWndTest::TearDown();
    }
    // Objects made here are kept in Objects so that TearDown destroys them.
    template <class T> T* CmdNewObject() {
        T* O = ConstructObject<T>();
        Objects.push_back(O);
        return O;
    }
    // Feeds a table through one of the game data's row parsers. Any return other than 0 fails the
    // set-up, with the table text in the message.
    void CmdLoad(INT (FQ5GameData::*Parser)(const FString&, const TCHAR*), const char* Text) {
        ASSERT_EQ((GQ5GameData.*Parser)(appFromUTF8(Text, std::strlen(Text)), TEXT("chat command test")), 0) << Text;
    }
    void CmdAddUser(INT ID, const TCHAR* Name, DWORD Flags, INT BuilderLevel = 0) {
        User U;
        U.ID = ID;
        U.Name = Name;
        U.Flags = Flags;
        U.BuilderLevel = BuilderLevel;
        Net->AddUser(U);
    }
    // Re-adding 500 with the name Hero gives the player a builder level. "%self" and the nickname
    // requests quote the name Hero.
    void SetBuilderLevel(INT Level) { CmdAddUser(500, TEXT("Hero"), 0, Level); }
    void Select(INT ID) { Console->m_SelectedActorID = ID; }
    // Everything recorded so far forgotten; the flood marks cleared.
    void Forget() {
        Net->ClearRequests();
        Console->m_SystemMessageLines.Empty();
        Console->m_ClientChatLines.Empty();
        Chat->Clear();
        Chat->GetChatMark().ClearData();
        Engine->Client->GetViewport(0)->Calls.Empty();
    }
    // The requests, their string arguments without the quotes the record puts around them.
    std::string Sent() const {
        std::string Out;
        for (const FNetRequest& R : Net->Requests) Out += (Out.empty() ? "" : " ") + ToUtf8(R.Describe());
        std::string Bare;
        for (char C : Out)
            if (C != '"') Bare += C;
        return Bare;
    }
    // The client lines (as the console recorded them, unwrapped), then the other rows the
    // entire tab got (system messages among them), '|' between. The client lines' own rows
    // (their colour) are left out: ClientLinesAreSystemRowsOfTheChatWindow checks them.
    std::string Shown() const {
        std::string Out;
        auto Add = [&Out](const FString& L) { Out += (Out.empty() ? "" : "|") + ToUtf8(L); };
        for (const FString& L : Console->m_ClientChatLines) Add(L);
        ZCListBox* Entire = Chat->GetList(CHATLIST_Entire);
        for (INT i = 0; i < Entire->GetRowNum(); i++)
            if (Entire->GetRowColor(i) != ClientLineColor) Add(Entire->GetRowText(i));
        return Out;
    }
    static constexpr DWORD ClientLineColor = 0xFFDCDCDC;
    // The commands the chat passed to the engine's console, in order and separated by blanks, e.g.
    // "Exec(STAT FPS)"; empty when there are none.
    std::string EngineCalls() const {
        std::string Out;
        for (const FString& C : Engine->Client->GetViewport(0)->Calls) Out += (Out.empty() ? "" : " ") + ToUtf8(C);
        return Out;
    }
    // The tables are written in UTF-8, so the full-width and quotation-mark prefixes appear as
    // byte escapes.
    static FString Wide(const char* Utf8) { return appFromUTF8(Utf8, std::strlen(Utf8)); }

    UQ5NetworkHandler* Net = nullptr;
    APlayerController* Controller = nullptr;
    APawn* Pawn = nullptr;
    FQ5ReplayManager Replay;
    std::vector<UObject*> Objects;
    INT SavedOnlyConsole = 0;
};

// The value is written to GIsOldChat: 0 for the current chat, 1 for the old one.
enum ECmdMode { MODE_New = 0, MODE_Old = 1 };

TEST_F(FChatCommandTest, TypedLinesByModeTabSourceAndBuilderLevel) {
    struct FCase {
        const char* Name;
        INT Mode;
        INT Tab;
        const char* Line;  // UTF-8
        EChatLineSource Source;
        INT BuilderLevel;
        INT OnlyConsole;
        EChatLineResult Result;
        const char* Sent;
        const char* Shown;
        INT FloodChecked;
        const char* Engine;
    };
    // Sent holds the requests, Shown the chat's text, FloodChecked whether the flood marks counted
    // the line, and Engine the console calls. In new mode plain chat takes its type from a prefix,
    // else from the tab; old mode ignores the tab and keeps "~" as text. Party (3), clan (4),
    // alliance (9) and hero (17) lines pass no flood check, while types 0, 1 and 8 and tells (2)
    // do. A prefix or tell name with no text after it sends nothing.
    const FCase Cases[] = {
        // Plain chat: the type by tab, prefix and mode; the flood check for 0, 1, 8 and tells.
        {"party tab line", MODE_New, CHATTAB_Party, "hello", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(3, hello, )", "", 0, ""},
        {"shout from party tab", MODE_New, CHATTAB_Party, "!hello", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(1, hello, )", "", 1, ""},
        {"full-width shout", MODE_New, CHATTAB_Entire, "\xEF\xBC\x81hey", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(1, hey, )", "", 1, ""},
        {"market tab line", MODE_New, CHATTAB_Market, "hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(8, hi, )", "", 1, ""},
        {"tilde forces normal", MODE_New, CHATTAB_Market, "~hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, hi, )", "", 1, ""},
        {"full-width tilde", MODE_New, CHATTAB_Market, "\xEF\xBD\x9Ehi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, hi, )", "", 1, ""},
        {"full-width party", MODE_New, CHATTAB_Entire, "\xEF\xBC\x83team", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(3, team, )", "", 0, ""},
        {"full-width clan", MODE_New, CHATTAB_Entire, "\xEF\xBC\xA0" "clan", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(4, clan, )", "", 0, ""},
        {"full-width alliance", MODE_New, CHATTAB_Entire, "\xEF\xBC\x84" "ally", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(9, ally, )", "", 0, ""},
        {"full-width market", MODE_New, CHATTAB_Entire, "\xEF\xBC\x8Bsell", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(8, sell, )", "", 1, ""},
        {"hero prefix", MODE_New, CHATTAB_Entire, "%brave", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(17, brave, )", "", 0, ""},
        {"prefix alone", MODE_New, CHATTAB_Entire, "!", CHATSRC_EditBox, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"tell", MODE_New, CHATTAB_Entire, "\"Bob hi there", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(2, hi there, Bob)", "", 1, ""},
        {"tell with U+FF02", MODE_New, CHATTAB_Entire, "\xEF\xBC\x82" "Bob hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(2, hi, Bob)", "", 1, ""},
        {"tell with U+201D", MODE_New, CHATTAB_Party, "\xE2\x80\x9D" "Bob hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(2, hi, Bob)", "", 1, ""},
        {"tell name ends at ideographic blank", MODE_New, CHATTAB_Entire, "\"Bob\xE3\x80\x80hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(2, hi, Bob)", "", 1, ""},
        {"tell name alone", MODE_New, CHATTAB_Entire, "\"Bob", CHATSRC_EditBox, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"tell name and blank", MODE_New, CHATTAB_Entire, "\"Bob ", CHATSRC_EditBox, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"old mode ignores the tab", MODE_Old, CHATTAB_Party, "hello", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, hello, )", "", 1, ""},
        {"old mode prefix", MODE_Old, CHATTAB_Entire, "#hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(3, hi, )", "", 0, ""},
        {"old mode keeps a tilde", MODE_Old, CHATTAB_Entire, "~hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, ~hi, )", "", 1, ""},
        {"target variable", MODE_New, CHATTAB_Entire, "hi %target", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, hi Ann, )", "", 1, ""},
        {"words after a variable stay apart", MODE_New, CHATTAB_Entire, "%TARGET says hi", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, Ann says hi, )", "", 1, ""},
        {"no variable keeps commas", MODE_New, CHATTAB_Entire, "a, b", CHATSRC_EditBox, 0, 0, CHATLINE_Sent, "NetSendChat(0, a, b, )", "", 1, ""},
        {"chat from a macro", MODE_New, CHATTAB_Entire, "hello", CHATSRC_Macro, 0, 0, CHATLINE_Sent, "NetSendChat(0, hello, )", "", 1, ""},
        {"chat relayed by the engine", MODE_New, CHATTAB_Entire, "hello", CHATSRC_Engine, 0, 0, CHATLINE_Sent, "NetSendChat(0, hello, )", "", 1, ""},
        {"chat from a page link", MODE_New, CHATTAB_Entire, "hello", CHATSRC_HtmlLink, 0, 0, CHATLINE_SourceRefused, "", "That command can only be typed in the chat box.", 0, ""},

        // Builder commands: the level decides from every source but a page link.
        {"builder at level 0", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_EditBox, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"builder", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "NetBuilderCommand(kick Bob)", "", 0, ""},
        {"builder from a macro", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_Macro, 1, 0, CHATLINE_Ran, "NetBuilderCommand(kick Bob)", "", 0, ""},
        {"builder from the engine", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_Engine, 1, 0, CHATLINE_Ran, "NetBuilderCommand(kick Bob)", "", 0, ""},
        {"builder from the engine at level 0", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_Engine, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"builder from a page link", MODE_New, CHATTAB_Entire, "//kick Bob", CHATSRC_HtmlLink, 5, 0, CHATLINE_SourceRefused, "", "That command can only be typed in the chat box.", 0, ""},

        // Client commands: the player's own hands only, then the level, then the allow-list.
        {"client at level 0", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_EditBox, 0, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"client in console-only mode", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_EditBox, 0, 1, CHATLINE_Ran, "", "", 0, "Exec(STAT FPS)"},
        {"allowed engine command", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "", "", 0, "Exec(STAT FPS)"},
        {"allowed engine command from a macro", MODE_New, CHATTAB_Entire, "///Stat Fps", CHATSRC_Macro, 1, 0, CHATLINE_Ran, "", "", 0, "Exec(STAT FPS)"},
        {"engine command off the list", MODE_New, CHATTAB_Entire, "///exit", CHATSRC_EditBox, 1, 0, CHATLINE_EngineRefused, "", "Unknown client command: EXIT", 0, ""},
        {"an allowed command with more after it", MODE_New, CHATTAB_Entire, "///stat fps exit", CHATSRC_EditBox, 1, 0, CHATLINE_EngineRefused, "", "Unknown client command: STAT FPS EXIT", 0, ""},
        {"an allowed command with letters joined on", MODE_New, CHATTAB_Entire, "///stat fpsx", CHATSRC_EditBox, 1, 0, CHATLINE_EngineRefused, "", "Unknown client command: STAT FPSX", 0, ""},
        {"client from the engine", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_Engine, 1, 0, CHATLINE_SourceRefused, "", "That command can only be typed in the chat box.", 0, ""},
        {"client from a page link", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_HtmlLink, 1, 0, CHATLINE_SourceRefused, "", "That command can only be typed in the chat box.", 0, ""},
        {"reload from a page link", MODE_New, CHATTAB_Entire, "///reloadui", CHATSRC_HtmlLink, 9, 1, CHATLINE_SourceRefused, "", "That command can only be typed in the chat box.", 0, ""},
        {"top level without the blank", MODE_New, CHATTAB_Entire, "///stat fps", CHATSRC_EditBox, 9, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"top level with the blank", MODE_New, CHATTAB_Entire, "/// stat fps", CHATSRC_EditBox, 9, 0, CHATLINE_Ran, "", "", 0, "Exec( STAT FPS)"},
        {"top level other command", MODE_New, CHATTAB_Entire, "///exit", CHATSRC_EditBox, 9, 0, CHATLINE_Nothing, "", "", 0, ""},
        {"reload", MODE_New, CHATTAB_Entire, "///reloadui", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "", "", 0, ""},
        {"store search", MODE_New, CHATTAB_Entire, "///yo Sword", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "NetPrivateStoreSearch(Sword)", "search private store!!!!!!!!!!", 0, ""},
        {"flood limits usage", MODE_New, CHATTAB_Entire, "///setcl 1 2 3", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "", "[howto] ///setcl start end server sec char enter senten weight", 0, ""},
        {"flood limits set", MODE_New, CHATTAB_Entire, "///setcl 20000 10000 100000 200 60 100 2000 0.1", CHATSRC_EditBox, 1, 0, CHATLINE_Ran, "", "", 0, ""},

        // Numbered commands: every source, page links included.
        {"numbered from a page link", MODE_New, CHATTAB_Entire, "/invite Ann", CHATSRC_HtmlLink, 0, 0, CHATLINE_Ran, "NetInviteParty(Ann, 0)", "", 0, ""},
        {"numbered from the engine", MODE_New, CHATTAB_Entire, "/greet", CHATSRC_Engine, 0, 0, CHATLINE_Ran, "NetSocialAction(2)", "", 0, ""},
        {"full-width slash", MODE_New, CHATTAB_Entire, "\xEF\xBC\x8Fgreet", CHATSRC_EditBox, 0, 0, CHATLINE_Ran, "NetSocialAction(2)", "", 0, ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        GIsOldChat = C.Mode;
        GIsOnlyQ5Console = C.OnlyConsole;
        // Re-adds Hero at this case's level before the line runs, since the previous case's level
        // would otherwise still hold.
        SetBuilderLevel(C.BuilderLevel);
        // Ann is selected in every case, so "%target" becomes Ann.
        Select(700);
        Chat->GetTabCtrl()->SetTopOrder(C.Tab, 1);
        // The tab indexes used here equal the chat types, which this confirms before the line
        // runs.
        ASSERT_EQ(Chat->GetChatType(), C.Tab);
        // Forget runs after the tab switch, so whatever the switch itself put in the lists is not
        // counted.
        Forget();
        const FString Line = Wide(C.Line);
        EXPECT_EQ(Chat->ExecuteCommand(*Line, C.Source), C.Result);
        EXPECT_EQ(Sent(), C.Sent);
        EXPECT_EQ(Shown(), C.Shown);
        // A nonzero mark total means the line passed through the flood check.
        EXPECT_EQ(Chat->GetChatMark().GetTotal() > 0 ? 1 : 0, C.FloodChecked);
        EXPECT_EQ(EngineCalls(), C.Engine);
    }
}

// Three tells go to Bob, Ann and "bob". The names compare ignoring letter case, so there are two
// partners, not three: Ann at 0 and Bob at 1. The entry keeps the spelling "Bob" while LastTarget
// holds the name as last typed, with the blank that ended it.
TEST_F(FChatCommandTest, ATellMakesItsTargetTheNewestWhisperPartner) {
    const FString Lines[] = {Wide("\"Bob hi"), Wide("\"Ann yo"), Wide("\"bob again")};
    for (const FString& L : Lines) Chat->ExecuteCommand(*L, CHATSRC_EditBox);
    const ZCChatWhisperInfo& W = Chat->GetWhisperInfo();
    ASSERT_EQ(W.Num(), 2);
    EXPECT_EQ(ToUtf8(W.GetName(0)), "Ann");
    EXPECT_EQ(ToUtf8(W.GetName(1)), "Bob");
    EXPECT_EQ(ToUtf8(W.LastTarget), "bob ");
}

// Seven plain lines pass and the eighth in a row is refused. It raises three messages, 964, 1078
// and 966, tagged "slow-down", "paused" and "not-sent". The requests and messages of the seven are
// cleared first, so only the refusal shows.
TEST_F(FChatCommandTest, FloodControlRefusesTheEighthRepeatWithMessage966) {
    GIsOldChat = 0;
    for (INT i = 0; i < 7; i++) EXPECT_EQ(Chat->ExecuteCommand(TEXT("hello"), CHATSRC_EditBox), CHATLINE_Sent) << i;
    Net->ClearRequests();
    Console->m_SystemMessageLines.Empty();
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("hello"), CHATSRC_EditBox), CHATLINE_FloodRefused);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Shown(), "slow-down|paused|not-sent");
    // Party chat passes no flood check: it still goes while the limit holds.
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("#team"), CHATSRC_EditBox), CHATLINE_Sent);
    // The decay timer lifts the limit.
    for (INT i = 0; i < 200 && Chat->GetChatMark().GetChatLimit(); i++) Chat->OnTimer(CHATWND_FLOOD_TIMER_ID);
    EXPECT_EQ(Chat->GetChatMark().GetChatLimit(), 0);
}

TEST_F(FChatCommandTest, SetclClearsTheMarksAndSetsTheLimits) {
    // Builder level 1 lets the ///setcl client command run; the line sent next leaves a mark that
    // ///setcl must clear.
    SetBuilderLevel(1);
    Chat->ExecuteCommand(TEXT("hello"), CHATSRC_EditBox);
    ASSERT_GT(Chat->GetChatMark().GetTotal(), 0);
    // Eight values in the order of the usage line: start end server sec char enter senten weight.
    // The limits call char "chr".
    Chat->ExecuteCommand(TEXT("///setcl 300 100 5 7 61 101 2001 0.5"), CHATSRC_EditBox);
    EXPECT_EQ(Chat->GetChatMark().GetTotal(), 0);
    const ZCChatLimit& L = Chat->GetChatMark().GetLimits();
    EXPECT_EQ(std::to_string(L.start) + " " + std::to_string(L.end) + " " + std::to_string(L.server) + " " +
                  std::to_string(L.sec) + " " + std::to_string(L.chr) + " " + std::to_string(L.enter) + " " +
                  std::to_string(L.senten),
              "300 100 5 7 61 101 2001");
    EXPECT_FLOAT_EQ(L.weight, 0.5f);
    // Seven values are not enough: the limits stay and the usage line says what is needed.
    Forget();
    // Seven values are refused whole: none is taken, so start stays 300 and weight 0.5.
    Chat->ExecuteCommand(TEXT("///setcl 1 2 3 4 5 6 7"), CHATSRC_EditBox);
    EXPECT_EQ(Chat->GetChatMark().GetLimits().start, 300);
    EXPECT_FLOAT_EQ(Chat->GetChatMark().GetLimits().weight, 0.5f);
    EXPECT_EQ(Shown(), "[howto] ///setcl start end server sec char enter senten weight");
}

// The chat text is kept to 1023 UTF-16 units. In the last case 1022 'a's come before a surrogate
// pair at units 1022 and 1023. A cut at 1023 would keep only the high half, so the text is cut to
// 1022 instead.
TEST_F(FChatCommandTest, LongLinesAreCutOnACharacterBoundary) {
    struct FCase {
        const char* Name;
        INT Ascii;         // 'a' characters in front
        UBOOL bPairAtCut;  // then a surrogate pair that straddles unit 1023
        INT ExpectLen;
    } const Cases[] = {
        {"fits", 1023, 0, 1023},
        {"one over", 1024, 0, 1023},
        {"far over", 5000, 0, 1023},
        {"pair straddles the cut", 1022, 1, 1022},
    };
    GIsOldChat = 0;
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Forget();
        std::u16string Text(C.Ascii, u'a');
        if (C.bPairAtCut) Text += u"\xD83D\xDE00" u"tail";
        FString Line(Text.c_str());
        // Very high flood limits, in the order ///setcl takes, so each long line is sent rather
        // than refused.
        Chat->GetChatMark().ResetMark(2000000000, 2000000000, 0, 0, 0, 0, 0, 0.f);
        ASSERT_EQ(Chat->ExecuteCommand(*Line, CHATSRC_EditBox), CHATLINE_Sent);
        ASSERT_EQ(Net->Requests.Num(), 1);
        // Argument 1 of the sent request is the chat text.
        const FString Got = Net->Requests[0].GetString(1);
        EXPECT_EQ(Got.Len(), C.ExpectLen);
        if (Got.Len() > 0) {
            // No cut may end on a high surrogate (D800 to DBFF).
            EXPECT_FALSE(Got[Got.Len() - 1] >= 0xD800 && Got[Got.Len() - 1] <= 0xDBFF);
        }
    }
}

// Only a single-slash line whose word is in the command table counts as a page-link command,
// number 0 ("/zero") included. Client and builder commands, plain chat, unknown words and the
// empty line do not.
TEST_F(FChatCommandTest, PageLinksRunOnlyNumberedCommands) {
    struct FCase {
        const char* Line;
        UBOOL bLink;
    } const Cases[] = {
        {"/invite Ann", 1}, {"/greet", 1},     {"/zero", 1},       {"///reloadui", 0},
        {"//kick", 0},      {"hello", 0},      {"/nosuchword", 0}, {"", 0},
    };
    for (const auto& C : Cases) EXPECT_EQ(Chat->IsLinkCommand(*Wide(C.Line)), C.bLink) << C.Line;
}

// Enter (OnChatEditBox(1)) runs the box's line and clears the box. In old mode on the party tab
// the "#" prefix is put back, so the next line still goes to the party. An empty box sends
// nothing.
TEST_F(FChatCommandTest, EnterRunsTheLineClearsTheBoxAndRestoresTheOldChatPrefix) {
    struct FCase {
        const char* Name;
        INT Mode;
        INT Tab;
        const char* Typed;
        const char* Sent;
        const char* BoxAfter;
    } const Cases[] = {
        {"new mode", MODE_New, CHATTAB_Entire, "hello", "NetSendChat(0, hello, )", ""},
        {"old mode party tab", MODE_Old, CHATTAB_Party, "#hi", "NetSendChat(3, hi, )", "#"},
        {"empty box", MODE_New, CHATTAB_Entire, "", "", ""},
    };
    ZCEditBox* Box = Chat->GetEditBox();
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        GIsOldChat = C.Mode;
        Chat->GetTabCtrl()->SetTopOrder(C.Tab, 1);
        Forget();
        Box->Clear();
        Box->SetString(*Wide(C.Typed), 1);
        EXPECT_EQ(Chat->OnChatEditBox(1), 1);
        EXPECT_EQ(Sent(), C.Sent);
        EXPECT_EQ(ToUtf8(Box->GetString()), C.BoxAfter);
    }
}

// Shortcuts are addressed by page and slot from 1, twelve to a page. Page 10 slot 12 is (10 - 1) *
// 12 + (12 - 1) = 119, and page 1 slot 1 is slot 0. Page 11, slot 0 and a missing slot are
// refused. Page 2 slot 2 (slot 13) holds nothing. All four send nothing.
TEST_F(FChatCommandTest, NumberedCommandsByArgumentsAndTarget) {
    // A skill shortcut in slot 119 (page 10, slot 12) and one in slot 0.
    for (INT Slot : {119, 0}) {
        Q5ParamStack Stack(10);
        Stack.PushBack(2);
        Stack.PushBack(Slot);
        // The skill IDs the expected NetUseSkill requests quote: 1177 in slot 119, 1000 in slot 0.
        Stack.PushBack(Slot == 119 ? 1177 : 1000);
        Stack.PushBack(1);
        Stack.PushBack(0);
        Stack.PushBack(0);
        ASSERT_EQ(Console->AddShortCutItem(&Stack), 1);
    }
    // The one argument of command 36 may hold 100 characters; 101 are refused as too long.
    const std::string LongArg(101, 'x');
    const std::string FitArg(100, 'x');
    const std::string LongLine = "/cmd36 " + LongArg;
    const std::string FitLine = "/cmd36 " + FitArg;
    const std::string FitSent = "NetChatCommand36(" + FitArg + ")";
    struct FCase {
        const char* Name;
        const char* Line;
        INT Target;  // 0 none, 700 a player, 701 an NPC
        EChatLineResult Result;
        const char* Sent;
        const char* Shown;
    };
    // A typed name wins over the selection. Without a name, invite and named action need a
    // selected player, so an NPC gives "invite-whom" or "act-on-whom". The nickname bound is not a
    // letter count: sixteen ASCII letters pass where nine full-width ones are refused. Attack and
    // assist send Hero's location (1, 2, 3). With Wolf selected, assist targets Ann (700), whom
    // Wolf's pawn targets.
    const FCase Cases[] = {
        {"shortcut page 10 slot 12", "/shortcut 10 12", 0, CHATLINE_Ran, "NetUseSkill(1177, 0, 0)", ""},
        {"shortcut with PK", "/forceshortcut 10 12", 0, CHATLINE_Ran, "NetUseSkill(1177, 1, 0)", ""},
        {"shortcut with Shift", "/standshortcut 1 1", 0, CHATLINE_Ran, "NetUseSkill(1000, 0, 1)", ""},
        {"shortcut page 11", "/shortcut 11 1", 0, CHATLINE_Nothing, "", ""},
        {"shortcut slot 0", "/shortcut 1 0", 0, CHATLINE_Nothing, "", ""},
        {"shortcut slot missing", "/shortcut 1", 0, CHATLINE_Nothing, "", ""},
        {"empty shortcut slot", "/shortcut 2 2", 0, CHATLINE_Nothing, "", ""},
        {"a skill by name", "/useskill power strike", 0, CHATLINE_Ran, "NetUseSkill(33, 0, 0)", ""},
        {"a skill by name, forced", "/forceskill Heal", 0, CHATLINE_Ran, "NetUseSkill(40, 1, 0)", ""},
        {"a skill by name, holding Shift", "/standskill Heal", 0, CHATLINE_Ran, "NetUseSkill(40, 0, 1)", ""},
        {"a skill name nobody knows", "/useskill Fireball", 0, CHATLINE_Nothing, "", ""},
        {"a skill without a name", "/useskill", 0, CHATLINE_Nothing, "", "needs-argument"},
        {"invite by name", "/invite Bob", 701, CHATLINE_Ran, "NetInviteParty(Bob, 0)", ""},
        {"invite the selected player", "/invite", 700, CHATLINE_Ran, "NetInviteParty(Ann, 0)", ""},
        {"invite with an NPC selected", "/invite", 701, CHATLINE_Nothing, "", "invite-whom"},
        {"oust with nobody selected", "/dismiss", 0, CHATLINE_Nothing, "", "oust-whom"},
        {"oust joins its words", "/dismiss Big Bob", 0, CHATLINE_Ran, "NetOustPartyMember(Big Bob)", ""},
        {"friend invite of the target", "/friendinvite", 700, CHATLINE_Ran, "NetChatCommandWithKind(0, Ann)", ""},
        {"friend invite by variable", "/friendinvite %self", 700, CHATLINE_Ran, "NetChatCommandWithKind(0, Hero)", ""},
        {"friend invite of nobody", "/friendinvite", 701, CHATLINE_Nothing, "", "needs-argument"},
        {"missing argument", "/cmd36", 0, CHATLINE_Nothing, "", "needs-argument"},
        {"argument at its limit", FitLine.c_str(), 0, CHATLINE_Ran, FitSent.c_str(), ""},
        {"argument over its limit", LongLine.c_str(), 0, CHATLINE_TooLong, "", "That argument is too long."},
        {"nickname of nine full-width letters", "/nickname \xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1\xEF\xBC\xA1", 0, CHATLINE_Nothing, "", "nick-too-long"},
        {"nickname of sixteen letters", "/nickname abcdefghijklmnop", 0, CHATLINE_Ran, "NetGiveNickName(Hero, abcdefghijklmnop)", ""},
        {"nickname with a banned word", "/nickname darn", 0, CHATLINE_Nothing, "", "banned-word"},
        {"no nickname", "/nickname", 0, CHATLINE_Ran, "NetGiveNickName(Hero, )", ""},
        {"party rooms", "/partyrooms", 0, CHATLINE_Ran, "NetPartyRoomList(1, -1, 1)", ""},
        {"sit is an action", "/sit", 0, CHATLINE_Ran, "NetActionUse(0, 0, 0)", ""},
        {"store search", "/findstore Bow", 0, CHATLINE_Ran, "NetPrivateStoreSearch(Bow)", ""},
        {"table user command", "/usercmd52", 0, CHATLINE_Ran, "NetUserCommand(52)", ""},
        {"command 0", "/zero", 0, CHATLINE_Ran, "NetUserCommand(0)", ""},
        {"command 109", "/beyond", 0, CHATLINE_Ran, "NetUserCommand(109)", ""},
        {"unknown word", "/nosuchword", 0, CHATLINE_Nothing, "", ""},
        {"petition cancel", "/cancelpetition", 0, CHATLINE_Ran, "NetPetitionCancel()", ""},
        // Attacking and targeting go through the console's targeting requests.
        {"attack with nothing selected", "/attack", 0, CHATLINE_Nothing, "", ""},
        {"attack the selected NPC (not forced: a target request)", "/attack", 701, CHATLINE_Ran, "NetTarget(701, 1, 2, 3, 0)", ""},
        {"attack holding Shift", "/standattack", 701, CHATLINE_Ran, "NetTarget(701, 1, 2, 3, 1)", ""},
        {"target by name without a pawn", "/target Ann", 0, CHATLINE_Nothing, "", ""},
        {"target by name without a name", "/target", 0, CHATLINE_Nothing, "", "needs-argument"},
        {"next target without a targeted pawn", "/nexttarget", 701, CHATLINE_Ran, "NetFindNextObject(200, -1)", ""},
        {"nearest target", "/nearest", 0, CHATLINE_Ran, "NetFindNearestObject(200, -1)", ""},
        {"assist with nothing selected", "/assist", 0, CHATLINE_Ran, "", ""},
        {"assist the selected NPC, which targets Ann", "/assist", 701, CHATLINE_Ran, "NetTarget(700, 1, 2, 3, 0)", ""},
        {"named action on a name", "/namedaction Bob", 0, CHATLINE_Ran, "NetNamedPlayerAction(Bob)", ""},
        {"named action on the selected player", "/namedaction", 700, CHATLINE_Ran, "NetNamedPlayerAction(Ann)", ""},
        {"named action on nobody", "/namedaction", 701, CHATLINE_Nothing, "", "act-on-whom"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The selection is set before Forget so that anything selecting leaves behind is cleared
        // too.
        Select(C.Target);
        Forget();
        EXPECT_EQ(Chat->ExecuteCommand(*Wide(C.Line), CHATSRC_EditBox), C.Result);
        EXPECT_EQ(Sent(), C.Sent);
        EXPECT_EQ(Shown(), C.Shown);
    }
}

// A number run alone must not pick up the words an earlier line left in the parser. Dismiss (18)
// after "/dismiss Big Bob" asks whom to oust instead of ousting Big Bob.
TEST_F(FChatCommandTest, CommandNumbersAloneCarryNoArgumentsOfAnEarlierLine) {
    // An earlier line left its words in the parser.
    Chat->ExecuteCommand(TEXT("/dismiss Big Bob"), CHATSRC_EditBox);
    Select(0);
    Forget();
    EXPECT_EQ(Chat->ExecuteCommandNumber(18), CHATLINE_Nothing);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Shown(), "oust-whom");
    Forget();
    // 0x10000002 gives nothing, while 0x10000000 is sent as a user command with that number,
    // 268435456 in decimal.
    EXPECT_EQ(Chat->ExecuteCommandNumber(0x10000002), CHATLINE_Nothing);
    EXPECT_EQ(Chat->ExecuteCommandNumber(0x10000000), CHATLINE_Ran);
    EXPECT_EQ(Sent(), "NetUserCommand(268435456)");
}

TEST_F(FChatCommandTest, DialogsAndReplayRecording) {
    // The table gives /allycrest the number 31, which shows dialog 49 with "crest?".
    Chat->ExecuteCommand(TEXT("/allycrest"), CHATSRC_EditBox);
    ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dlg, nullptr);
    EXPECT_EQ(Dlg->GetDialogID(), 49);
    EXPECT_EQ(ToUtf8(Dlg->GetMessage()), "crest?");
    // Each dialog command asks its own question.
    const struct {
        INT Number;
        INT DialogID;
        const char* Message;
    } Dialogs[] = {{31, 49, "crest?"},           {32, 50, "crest-delete?"}, {33, 48, "ally-crest?"},
                   {34, 47, "ally-crest-delete?"}, {86, 18, "leave-ally?"},   {87, 20, "dissolve-ally?"}};
    for (const auto& D : Dialogs) {
        SCOPED_TRACE(D.Number);
        // Hidden first, so IsShowWindow proves this command brought the dialog up.
        Dlg->HideWindow();
        Chat->ExecuteCommandNumber(D.Number);
        EXPECT_TRUE(Dlg->IsShowWindow());
        EXPECT_EQ(Dlg->GetDialogID(), D.DialogID);
        EXPECT_EQ(ToUtf8(Dlg->GetMessage()), D.Message);
    }

    Chat->ExecuteCommand(TEXT("/recordstart"), CHATSRC_EditBox);
    // /recordstart sets the member Replay recording, since the engine points at it.
    EXPECT_EQ(Replay.bRecording, 1);
    // Starting again does not stop the running recording.
    Chat->ExecuteCommand(TEXT("/recordstart"), CHATSRC_EditBox);
    EXPECT_EQ(Replay.bRecording, 1);
    Chat->ExecuteCommand(TEXT("/recordstop"), CHATSRC_EditBox);
    EXPECT_EQ(Replay.bRecording, 0);
}

}  // namespace

namespace {

TEST_F(FChatCommandTest, ClientCommandsReachTheUIStateAndTheDebugWindow) {
    // Level 1 permits client commands from the edit box and from macros; a page link is refused
    // whatever the level.
    SetBuilderLevel(1);
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("///SetState LoginState"), CHATSRC_EditBox), CHATLINE_Ran);
    EXPECT_EQ(ToUtf8(Console->GetUIState()), "LOGINSTATE");  // the manager keeps names in capitals
    // The same from a page link changes nothing.
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("///SetState GamingState"), CHATSRC_HtmlLink), CHATLINE_SourceRefused);
    EXPECT_EQ(ToUtf8(Console->GetUIState()), "LOGINSTATE");  // the manager keeps names in capitals
    ZCWnd* Debug = Root()->GetWnd(CWND_XMLDebug);
    ASSERT_NE(Debug, nullptr);
    Debug->HideWindow();
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("///uidebug"), CHATSRC_Macro), CHATLINE_Ran);
    // A macro may open the debug window too; its style gets ZWS_SHOW.
    EXPECT_TRUE(Debug->GetWindowStyle() & ZWS_SHOW);
    // The reload runs at once, in any letter case: the console's reload says so.
    appClearLogHistory();
    EXPECT_EQ(Chat->ExecuteCommand(TEXT("///ReLoadUi"), CHATSRC_EditBox), CHATLINE_Ran);
    // The reload logs one start line and then one of two end lines. Counting either end line keeps
    // the test independent of whether the reload succeeds.
    EXPECT_EQ(CountLogLinesHolding("Reloading XMLUI..."), 1);
    EXPECT_EQ(CountLogLinesHolding("Finished reloading XMLUI.") + CountLogLinesHolding("Failed to reload XMLUI!!"), 1);
    // The chat carries out the reload itself and passes nothing to the engine's console.
    EXPECT_EQ(EngineCalls(), "");
}

}  // namespace

namespace {

// Numbers the console passes alone (its action words): each one's request.
TEST_F(FChatCommandTest, CommandNumbersWithoutArguments) {
    // Each number runs with no words, using the selected target where a command needs one. Trade
    // (11) needs the target's pawn: Ann has none, so only Wolf gets NetTrade. 30 sends NetAllyInfo
    // and shows "ally-info" for a player, but only "ally-of-whom" for an NPC.
    struct FCase {
        INT Number;
        INT Target;
        const char* Sent;
        const char* Shown;
    } const Cases[] = {
        {3, 0, "NetChatCommand3()", ""},
        {4, 0, "NetSwitch66(0)", ""},
        {5, 0, "NetSwitch66(1)", ""},
        {6, 0, "NetSwitch65(0)", ""},
        {7, 0, "NetSwitch65(1)", ""},
        {9, 700, "NetAttack(700, 1, 2, 3, 0)", ""},
        {9, 0, "", ""},
        {11, 700, "", ""},               // Ann is shown by no pawn: no one to trade with
        {11, 701, "NetTrade(701)", ""},
        {11, 0, "", ""},
        {17, 0, "NetWithdrawParty()", ""},
        {19, 0, "NetPrivateStoreManage()", ""},
        {23, 0, "NetSocialAction(4)", ""},
        {30, 700, "NetAllyInfo(700)", "ally-info"},
        {30, 701, "", "ally-of-whom"},
        {35, 0, "NetChatCommand35()", ""},
        {37, 0, "NetChatCommand37()", ""},
        {39, 0, "NetPrivateStoreBuyManage()", ""},
        {40, 0, "", ""},
        {43, 0, "NetChatCommandWithKind(2)", ""},
        {45, 0, "", "needs-argument"},
        {46, 0, "NetSocialAction(5)", ""},
        {51, 0, "NetSocialAction(10)", ""},
        {53, 0, "NetChatCommand53()", ""},
        {56, 0, "NetSocialAction(13)", ""},
        {59, 0, "NetActionUse(37, 0, 0)", ""},
        {78, 0, "NetChatCommandWithKind(3)", ""},
        {79, 0, "NetChatCommandWithKind(4)", ""},
        {91, 0, "NetUploadAllyCrest(0, <bytes 0>)", ""},
        {94, 700, "NetExAskJoinMPCC(Ann)", ""},
        {94, 701, "", "channel-whom"},
        {95, 700, "NetExOustFromMPCC(Ann)", ""},
        {95, 0, "", "channel-whom"},
        {101, 0, "NetActionUse(51, 0, 0)", ""},
        {102, 0, "NetUserCommand(102)", ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Number);
        Select(C.Target);
        Forget();
        // The return value is not checked here; only the requests and the chat text are compared.
        Chat->ExecuteCommandNumber(C.Number);
        EXPECT_EQ(Sent(), C.Sent);
        EXPECT_EQ(Shown(), C.Shown);
    }
}

}  // namespace

// A script's chat natives reach the chat window: its command runs as relayed text (chat and
// numbered commands, never an engine command), an action word runs its command, and the
// input line takes a text.
TEST_F(FChatCommandTest, ScriptNativesReachTheChatWindow) {
    // The Velpane package is loaded before the test script is made; the test stops if it fails to
    // load.
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    ASSERT_NE(Script, nullptr);
    // Level 1 would let a typed ///stat fps run. The refusal below therefore comes from the script
    // being the source, not from the level.
    SetBuilderLevel(1);
    struct FCase {
        const char* Native;
        const char* Text;
        const char* Sent;
        const char* Shown;
    } const Cases[] = {
        {"ExecuteCommand", "/invite Bob", "NetInviteParty(Bob, 0)", ""},
        {"ExecuteCommand", "hello there", "NetSendChat(0, hello there, )", ""},
        {"ExecuteCommand", "///stat fps", "", "That command can only be typed in the chat box."},
        {"ExecuteCommandFromAction", "partyrooms", "NetPartyRoomList(1, -1, 1)", ""},
        {"ExecuteCommandFromAction", "nosuchword", "", ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Native) + " " + C.Text);
        Forget();
        ASSERT_TRUE(FScriptCall(Script, *Wide(C.Native)).Str(*Wide(C.Text)).Invoke());
        EXPECT_EQ(Sent(), C.Sent);
        EXPECT_EQ(Shown(), C.Shown);
        // No case may reach the engine's console.
        EXPECT_EQ(Engine->Client->GetViewport(0)->Calls.Num(), 0);
    }
    // SetChatMessage only fills the input line and runs nothing; the trailing blank is kept.
    ASSERT_TRUE(FScriptCall(Script, TEXT("SetChatMessage")).Str(TEXT("/invite ")).Invoke());
    ASSERT_NE(Chat->GetEditBox(), nullptr);
    EXPECT_STREQ(ToUtf8(Chat->GetEditBox()->GetString()).c_str(), "/invite ");
}
