// The community windows' fixture: a console with its in-game root (the chat window, the
// command channel window), a recording network handler, the player's pawn and record, the UI
// font for chat lines, and an action list given as rows "id type npc-ids word" (name "A<id>",
// icon a missing texture).
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZActionWnd.h"
#include "ZGDevice.h"

struct FActionRow {
    INT InUse;
    INT ID;
    INT Type;
    const char* NpcIDs;
    const char* Word;
};

class FActionWndTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        Controller = ConstructObject<AYsmerePlayerController>();
        Pawn = ConstructObject<APawn>();
        Pawn->ObjectID = 500;
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = 500;
        Player.Name = TEXT("Hero");
        Player.Pawn = Pawn;
        Net->AddUser(Player);
    }
    // Chat lines are wrapped in the UI font, as the engine's start-up loads it into slot 0.
    void LoadUIFont() {
        const std::filesystem::path Font =
            std::filesystem::path(VELPANE_COMMUNITY_CONTENT_DIR) / "System" / "Normal.gly";
        std::error_code Ec;
        std::filesystem::copy_file(Font, std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
    }
    void TearDown() override {
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            if (Engine->Client)
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
        }
        for (UObject* O : {(UObject*)Net, (UObject*)Controller, (UObject*)Pawn})
            if (O) O->ConditionalDestroy();
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    void LoadActions(const std::vector<FActionRow>& Rows) {
        std::string Text = "use\tid\tsocial\tname\ticon\ttype\tnpcs\tdesc\tword\n";
        for (const FActionRow& R : Rows)
            Text += std::to_string(R.InUse) + "\t" + std::to_string(R.ID) + "\t0\tA" + std::to_string(R.ID) +
                    "\tNo.Such.Icon\t" + std::to_string(R.Type) + "\t" + R.NpcIDs + "\tD\t" + R.Word + "\n";
        GQ5GameData.Clear();
        ASSERT_EQ(GQ5GameData.ParseActions(appFromUTF8(Text.c_str(), Text.size()), TEXT("test")), 0) << Text;
    }
    void LoadSystemMsg(INT ID, const char* Text) {
        const std::string Rows = "id\ttext\tsound\tvoice\tkind\tcolour\n" + std::to_string(ID) + "\t" + Text +
                                 "\tNone\tNone\t0\tFFFFFFFF\n";
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Rows.c_str(), Rows.size()), TEXT("test")), 0);
    }
    User* Player() { return Net->NetGetUserByID(500); }
    // A grid of the category at (100, 100) in a top window, created (so it has its tooltip).
    ZCActionItemWnd* MakeGrid(INT Category, INT Columns = 6, INT Rows = 3, INT MaxItems = 15) {
        ZCHNTestWnd* Top = NewTopWnd(TEXT("ActionTop"), 0, 0, 400, 400, ZWS_SHOW);
        ZCActionItemWnd* Grid = new ZCActionItemWnd(Category, Columns, Rows, MaxItems, 32);
        Grid->SetPosition(100, 100, 219, 104, 0, 0, 3);
        return Top->AdoptChild(Grid, ZWS_POSTPAINT | ZWS_SHOW);
    }
    static std::string Ids(const ZCActionItemWnd* Grid) {
        std::string Out;
        for (INT i = 0; i < Grid->GetItemNum(); i++)
            Out += (i ? "," : "") + std::to_string(Grid->GetItem(i)->GetActionID());
        return Out;
    }
    // The screen point in the middle of cell Index of a 32-pixel grid at (100, 100).
    static LPARAM Cell(const ZCActionItemWnd* Grid, INT Index) {
        return PackPoint(100 + (Index % Grid->GetColumns()) * 37 + 16, 100 + (Index / Grid->GetColumns()) * 35 + 16);
    }

    UQ5NetworkHandler* Net = nullptr;
    APlayerController* Controller = nullptr;
    APawn* Pawn = nullptr;
};
