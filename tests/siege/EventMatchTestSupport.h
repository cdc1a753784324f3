// The event-match windows' fixture: a console with a bare in-game root (no game windows: each
// test makes and files the windows it looks at), a recording network handler and canvas, the
// player (500) with a pawn, a test clock, small game-data tables given as rows, and the
// builder commands the panel sent.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnConfig.h"
#include "UnTime.h"
#include "WinMessages.h"
#include "ZBroadcastGMWnd.h"
#include "ZBroadcastObserverMsgWnds.h"
#include "ZBroadcastObserverPanels.h"
#include "ZBroadcastObserverWnd.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZGDevice.h"

class FEventMatchTest : public FConsoleGameTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleGameTest::SetUp();
        StartNetwork();
        GQ5GameData.Clear();
        appSetTestClock(100.0, nullptr);
    }
    void TearDown() override {
        GQ5GameData.Clear();
        appUseRealClock();
        FConsoleGameTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    UCanvas* Canvas() const { return Engine->Client->GetViewport(0)->Canvas; }

    // Wnd placed in the in-game root at (X, Y) with its size, filed under Row.
    template <class T> T* AddWnd(T* Wnd, INT Row, INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
        Wnd->SetPosition(X, Y, W, H);
        T* Adopted = Root()->AdoptChild(Wnd, Style);
        if (Adopted && Row >= 0) {
            EXPECT_EQ(Root()->FileRowWnd(Row, Adopted), 1) << Row;
        }
        return Adopted;
    }
    // The built textures in the test's game folder (linked, not copied): a draw of a missing
    // texture is no call at all.
    void UseBuiltTextures() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy(fs::path(VELPANE_SIEGE_CONTENT_DIR) / "Textures", fs::path(GameDir()) / "Textures",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::create_hard_links, Ec);
        ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    }
    // A file of the game folder's System/ (the working directory the configuration cache
    // reads from).
    void WriteSystemFile(const std::string& Name, const std::string& Text) {
        std::ofstream(std::filesystem::path(GameDir()) / "System" / Name, std::ios::binary) << Text;
    }

    // ---- Game data from tab-separated rows (a header row first) ----
    void LoadStrings(const std::string& Rows) {
        const std::string Text = "id\ttext\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadMessages(const std::string& Rows) {
        const std::string Text = "id\ttext\tsound\tvoice\tkind\tcolor\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadWords(const std::string& Rows) {
        const std::string Text = "group\tkey\ttext\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseUIWords(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadSkills(const std::string& Rows) {
        const std::string Text = "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSkills(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0) << Text;
    }

    // ---- Network ----
    // The builder commands sent since the last call, in order; the record is emptied.
    std::vector<std::string> TakeCommands() {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests)
            if (R.Name == TEXT("NetBuilderCommand")) Out.push_back(ToUtf8(R.GetString(0)));
        Net->ClearRequests();
        return Out;
    }
    // A character with a pawn, as the network layer knows it.
    APawn* AddCharacter(INT ID, const TCHAR* Name) {
        User* Record = AddUser(ID, Name, 0);
        APawn* P = NewObject<APawn>();
        P->ObjectID = ID;
        Record->Pawn = P;
        return P;
    }

    // ---- Paint ----
    const TArray<FCanvasCall>& Paint() {
        Canvas()->ClearCalls();
        Console->ConsolePostRender(Canvas());
        return Canvas()->Calls;
    }
    // The last paint's draws of a texture (DrawTexture and DrawTextureRect) as "x,y,w,h".
    std::vector<std::string> TextureDraws(UObject* Texture) const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls) {
            const INT TexArg = C.Name.ExactEquals(FString(TEXT("DrawTexture"))) ? 8
                               : C.Name.ExactEquals(FString(TEXT("DrawTextureRect"))) ? 4 : -1;
            if (TexArg >= 0 && C.Args(TexArg).AsObject() == Texture)
                Out.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                              std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
        }
        return Out;
    }
    // The last paint's texts as "text@x,y#color" (colour in hex, 8 digits).
    std::vector<std::string> TextDraws() const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawText")))) {
                char Color[16];
                snprintf(Color, sizeof(Color), "%08X", (unsigned)C.Args(2).AsInt());
                Out.push_back(ToUtf8(C.Args(3).AsString()) + "@" + std::to_string(C.Args(0).AsInt()) + "," +
                              std::to_string(C.Args(1).AsInt()) + "#" + Color);
            }
        return Out;
    }
    static UTexture* Tex(const TCHAR* Name) { return ZCObject::LoadTexture(Name, 0); }
    // The UI font in slot 0, as the engine's start-up loads it (texts are measured in it; the
    // other slots fall back to it).
    void LoadUIFont() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy_file(fs::path(VELPANE_SIEGE_CONTENT_DIR) / "System" / "Normal.gly", fs::path(GameDir()) / "System" / "Normal.gly",
                      fs::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << Ec.message();
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
    }

    // ---- Controls ----
    static void Type(ZCEditBox* Edit, const TCHAR* Text) {
        ASSERT_NE(Edit, nullptr);
        Edit->Clear();
        Edit->SetString(Text, 1);
    }
    // A control's notification to its window, as a click or Enter sends it.
    static INT Notify(ZCWnd* Wnd, INT ControlID, INT Value = 0) {
        return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)ControlID, Value);
    }
    // Runs the console's frame for Seconds (UI timers fire at most once a frame).
    void Run(FLOAT Seconds, FLOAT Step = 0.05f) {
        for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += Step) Console->Tick(Step);
    }
};
