// A console with the in-game root (which makes the clan privilege window and the community
// board), a recording network handler, the player's character (object 500, "Hero") under
// the viewport's controller, and the clan windows' texts.
#pragma once

#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsole.h"
#include "ZEmpowerWnd.h"
#include "ZGaraDialogBox.h"
#include "ZPledgeWnd.h"

class FClanTest : public FConsoleTest {
protected:
    void SetUp() override {
        // Set before FConsoleTest::SetUp runs, so the in-game root that setup works with is kept
        // for the test.
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        // Tab-separated tables with a header row. The clan windows look their texts up by these
        // ids, so a test can compare shown text with short words.
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n27\tNone\n88\tLv.\n342\tLeader\n343\tHolds\n431\tNo clan\n"
                                            "340\tAt war\n341\tDisbanding\n894\tAt peace\n686\t's privileges\n"),
                                       TEXT("clan test"));
        // Columns run id, text, sound, voice, kind, colour. "$s1" marks where a name is filled
        // into a question such as "expel $s1?".
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                         "50\tno target for titles\tNone\tNone\t0\tFFDCDCDC\n"
                                         "68\tleave $s1?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "69\texpel $s1?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "145\toffline\tNone\tNone\t0\tFFDCDCDC\n"
                                         "186\tno target to invite\tNone\tNone\t0\tFFDCDCDC\n"
                                         "211\tcrest refused\tNone\tNone\t0\tFFDCDCDC\n"
                                         "239\tmaster cannot leave\tNone\tNone\t0\tFFDCDCDC\n"
                                         "256\tenter title\tNone\tNone\t0\tFFDCDCDC\n"
                                         "259\tno row\tNone\tNone\t0\tFFDCDCDC\n"
                                         "528\tno file\tNone\tNone\t0\tFFDCDCDC\n"
                                         "529\tally crest refused\tNone\tNone\t0\tFFDCDCDC\n"
                                         "1181\tdrop title?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "1182\tdrop mark?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "1478\temblem refused\tNone\tNone\t0\tFFDCDCDC\n"
                                         "1531\twar on?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "1532\ttruce with?\tNone\tNone\t0\tFFDCDCDC\n"
                                         "2610\twork failed\tNone\tNone\t0\tFFDCDCDC\n"),
                                    TEXT("clan test"));
        GQ5GameData.ParseCastles(TEXT("castle id\tname\tsecond text\tthird text\n1\tGreywater\ta\tb\n2\tHollow Hall\ta\tb\n"),
                                 TEXT("clan test"));
        // A recording handler becomes the engine's network handler, so Requests() can describe
        // what the clan windows sent.
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        if (Wnd) {
            // The window is unregistered only while the root still holds its handle as live. Then
            // the window is deleted here, so each test's window is gone before the next test
            // starts.
            if (Wnd->GetHandle() && Wnd->GetRoot() && Wnd->GetRoot()->IsLiveHandle(Wnd->GetHandle()))
                Wnd->GetRoot()->UnRegisterVelpane(Wnd->GetHandle());
            delete Wnd;
            Wnd = nullptr;
        }
        if (Engine) {
            // The handler and the viewport's controller are detached before the objects are
            // destroyed, so the engine keeps no pointer to a destroyed object.
            Engine->NetworkHandler = nullptr;
            if (Engine->Client)
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
        }
        for (UObject* O : Objects) O->ConditionalDestroy();
        Objects.clear();
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        // The tables are emptied so the next test's parsing starts from nothing. The base teardown
        // runs last, after everything built on it is gone.
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // The player's pawn (object 500) under the viewport's controller, with its record.
    User* EnterPlayer() {
        APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
        APawn* Pawn = ConstructObject<APawn>();
        Objects.push_back(Controller);
        Objects.push_back(Pawn);
        // The pawn's ObjectID and the record's ID are both 500, which ties the character under the
        // controller to the record named "Hero".
        Pawn->ObjectID = 500;
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = 500;
        Player.Name = TEXT("Hero");
        // Returns what the handler's AddUser returns, not the local Player.
        return Net->AddUser(Player);
    }
    // Another character, made the current target.
    void TargetCharacter(INT ID, const TCHAR* Name, INT Kind) {
        User Other;
        Other.ID = ID;
        Other.Name = Name;
        Other.Kind = Kind;
        Net->AddUser(Other);
        // Selecting the ID makes this character the console's current target, which commands such
        // as invite or title look for.
        Console->m_SelectedActorID = ID;
    }
    // A clan window registered at the top level, shown.
    ZCPledgeWnd* MakePledgeWnd() {
        ZCPledgeWnd* New = new ZCPledgeWnd();
        New->SetWindowName(TEXT("TestPledgeWnd"));
        // Placed at 10,10 with the window class's own WIDTH and HEIGHT.
        New->m_Rect = ZCRect(10, 10, (FLOAT)ZCPledgeWnd::WIDTH, (FLOAT)ZCPledgeWnd::HEIGHT);
        // Kept in Wnd so that TearDown unregisters and deletes it.
        Wnd = Console->m_pVirtualWndMain->AdoptTopWindow(New, ZWS_SHOW);
        return Wnd;
    }
    ZCEmpowerWnd* Empower() const {
        // The clan privilege window is made by the in-game root, so it is found there rather than
        // created by the test.
        return Cast<ZCEmpowerWnd>(Console->GetInGameConsole()->GetWnd(CWND_Empower));
    }
    static ZPledgeMemberInfo Member(const TCHAR* Name, INT Level, INT ClassID, INT OnlineID) {
        ZPledgeMemberInfo M;
        M.Name = Name;
        M.Level = Level;
        M.ClassID = ClassID;
        M.OnlineID = OnlineID;
        return M;
    }
    std::string Requests() const { return DescribeRequests(Net); }
    std::string LastSystemLine() const {
        // Empty text when no system line has been written, so tests can compare without checking
        // the count.
        return Console->m_SystemMessageLines.Num() ? ToUtf8(Console->m_SystemMessageLines.Last()) : "";
    }
    INT OpenDialogID() const {
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
        // -1 when there is no first dialog box or it is hidden, so a test can tell "no question
        // asked" from any dialog ID.
        return (Dlg && Dlg->IsShowWindow()) ? Dlg->GetDialogID() : -1;
    }

    UQ5NetworkHandler* Net = nullptr;
    ZCPledgeWnd* Wnd = nullptr;
    // The controller and pawn from EnterPlayer, destroyed in TearDown after the viewport lets go
    // of the controller.
    std::vector<UObject*> Objects;
};
