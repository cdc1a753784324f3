// The status windows' fixture: a console with a bare in-game root (no game windows, so each
// test files the window it looks at under its row), a recording network handler and canvas,
// the player (500) with a pawn, a test clock, and small game-data tables given as rows.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnTime.h"
#include "ZConsole.h"
#include "ZGDevice.h"

class FStatusTest : public FConsoleGameTest {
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
    // The built textures in the test's game folder (linked, not copied), for the windows made
    // afterwards: a draw of a missing texture is no call at all.
    void UseBuiltTextures() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy(fs::path(VELPANE_STATUS_CONTENT_DIR) / "Textures", fs::path(GameDir()) / "Textures",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::create_hard_links, Ec);
        ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    }
    // Wnd placed in the in-game root at (X, Y) with its size, filed under Row (-1: none).
    template <class T> T* AddWnd(T* Wnd, INT Row, INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
        Wnd->SetPosition(X, Y, W, H);
        T* Adopted = Root()->AdoptChild(Wnd, Style);
        if (Adopted && Row >= 0) {
            EXPECT_EQ(Root()->FileRowWnd(Row, Adopted), 1) << Row;
        }
        return Adopted;
    }
    // The player (500) with its record.
    User* StartGame(INT Level = 20) {
        StartPlayer();
        User* Player = AddUser(500, TEXT("Hero"), 0);
        Player->Level = Level;
        return Player;
    }
    UCanvas* Canvas() const { return Engine->Client->GetViewport(0)->Canvas; }
    // One paint pass of every window; the canvas's calls.
    const TArray<FCanvasCall>& Paint() {
        Canvas()->ClearCalls();
        Console->ConsolePostRender(Canvas());
        return Canvas()->Calls;
    }
    // The last paint's DrawTexture calls of a texture as "x,y,w,h" (canvas pixels).
    std::vector<std::string> TextureDraws(UObject* Texture) const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawTexture"))) && C.Args(8).AsObject() == Texture)
                Out.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                              std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
        return Out;
    }
    // The last paint's digit texts as "text@x,y".
    std::vector<std::string> DigitDraws() const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawSpecialDigit"))))
                Out.push_back(ToUtf8(C.Args(5).AsString()) + "@" + std::to_string(C.Args(2).AsInt()) + "," +
                              std::to_string(C.Args(3).AsInt()));
        return Out;
    }
    // Game data from tab-separated rows (a header row first).
    void LoadSkills(const std::string& Rows) {
        const std::string Text = "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSkills(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0) << Text;
    }
    void LoadNpcs(const std::string& Rows) {
        const std::string Text = "id\thp\tskills\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseNpcs(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0) << Text;
    }
    void LoadStrings(const std::string& Rows) {
        const std::string Text = "id\ttext\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    // A recording script registered for a UI event (tag "S").
    UUIScript* Listen(INT EventID) {
        if (!Script) Script = MakeTestScript(TEXT("RecordScript"), "S");
        if (std::find(Listened.begin(), Listened.end(), EventID) == Listened.end()) {
            Console->RegisterUIEvent(EventID, Script);
            Listened.push_back(EventID);
        }
        return Script;
    }
    // The UI font in slot 0, as the engine's start-up loads it (texts are measured in it).
    void LoadUIFont() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy_file(fs::path(VELPANE_STATUS_CONTENT_DIR) / "System" / "Normal.gly", fs::path(GameDir()) / "System" / "Normal.gly",
                      fs::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << Ec.message();
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
    }
    UUIScript* Script = nullptr;
    std::vector<INT> Listened;
};
