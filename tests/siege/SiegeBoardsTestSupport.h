// The fixture of the castle siege, seven-signs, hero and olympiad windows: a console with a
// bare in-game root (each test makes the window it looks at and files it under its row), a
// recording network handler and canvas, the player (500) with a pawn, and small game-data
// tables given as rows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"

class FSiegeBoardsTest : public FConsoleGameTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleGameTest::SetUp();
        StartNetwork();
        GQ5GameData.Clear();
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleGameTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // Wnd made in the in-game root at (X, Y) with its size, filed under Row (-1: none).
    template <class T> T* AddWnd(T* Wnd, INT Row, INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
        Wnd->SetPosition(X, Y, W, H);
        T* Adopted = Root()->AdoptChild(Wnd, Style);
        if (Adopted && Row >= 0) {
            EXPECT_EQ(Root()->FileRowWnd(Row, Adopted), 1) << Row;
        }
        return Adopted;
    }
    // The player (500) with its record.
    User* StartGame(INT ClanID = 0, DWORD Flags = 0) {
        StartPlayer();
        User* Player = AddUser(500, TEXT("Hero"), Flags);
        Player->PledgeID = ClanID;
        return Player;
    }
    // The requests since the last call, described and joined by one blank.
    std::string TakeRequests() {
        const std::string Out = DescribeRequests(Net);
        Net->ClearRequests();
        return Out;
    }
    // The general dialog the windows ask in, and its OK.
    ZCGaraDialogBox* Dialog() const { return Console->m_pGaraDialogBox1; }
    void PressOK() {
        if (ZCGaraDialogBox* D = Dialog()) D->OnOKBtnClick();
    }
    // Game data from tab-separated rows (a header row first).
    void LoadStrings(const std::string& Rows) {
        const std::string Text = "id\ttext\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSystemStrings(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadMessages(const std::string& Rows) {
        const std::string Text = "id\ttext\tsound\tvoice\tkind\tcolour\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    void LoadCastles(const std::string& Rows) {
        const std::string Text = "castle id\tname\tsecond text\tthird text\n" + Rows;
        ASSERT_EQ(GQ5GameData.ParseCastles(appFromUTF8(Text.c_str(), (INT)Text.size()), TEXT("test")), 0);
    }
    // The built textures in the test's game folder (linked, not copied), for the windows made
    // afterwards: a draw of a missing texture is no call at all.
    void UseBuiltTextures() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy(fs::path(VELPANE_SIEGE_CONTENT_DIR) / "Textures", fs::path(GameDir()) / "Textures",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::create_hard_links, Ec);
        ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    }
    // The UI font in slot 0, as the engine's start-up loads it (texts are measured in it).
    void LoadUIFont() {
        namespace fs = std::filesystem;
        std::error_code Ec;
        fs::copy_file(fs::path(VELPANE_SIEGE_CONTENT_DIR) / "System" / "Normal.gly", fs::path(GameDir()) / "System" / "Normal.gly",
                      fs::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << Ec.message();
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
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
    // The last paint's texts as "text@x,y" (canvas pixels), in drawing order.
    std::vector<std::string> TextDraws() const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawText"))))
                Out.push_back(ToUtf8(C.Args(3).AsString()) + "@" + std::to_string(C.Args(0).AsInt()) + "," +
                              std::to_string(C.Args(1).AsInt()));
        return Out;
    }
    // Whether the last paint drew Text (anywhere), and where ("" when not).
    std::string WhereDrawn(const std::string& Text) const {
        for (const std::string& D : TextDraws())
            if (D.compare(0, Text.size() + 1, Text + "@") == 0) return D.substr(Text.size() + 1);
        return "";
    }
};

// A parameter stack from a list of integers and texts, in push order.
struct FSiegeCell {
    FSiegeCell(INT V) : bText(0), Int(V) {}
    FSiegeCell(const TCHAR* T) : bText(1), Text(T) {}
    UBOOL bText;
    INT Int = 0;
    const TCHAR* Text = nullptr;
};
inline Q5ParamStack SiegeStack(std::initializer_list<FSiegeCell> Cells, INT Capacity = 256) {
    Q5ParamStack S(Capacity);
    for (const FSiegeCell& C : Cells) {
        if (C.bText) S.PushBack(C.Text);
        else S.PushBack(C.Int);
    }
    return S;
}
