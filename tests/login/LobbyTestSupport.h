// The server list and the lobby as the in-game root window makes them, with the recording
// network handler and the console's engine-side calls read back as text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "ZConsole.h"
#include "ZGDevice.h"

class FLobbyAreaTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        Net = Engine->NetworkHandler;
        ASSERT_NE(Net, nullptr);
        ASSERT_NE(Root(), nullptr);
        Net->ClearRequests();
        Console->Calls.Empty();
    }
    void TearDown() override {
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // Text measured in the generated UI font, as the engine's start-up loads it into slot 0.
    void LoadUIFont() {
        const std::filesystem::path Font = std::filesystem::path(VELPANE_LOGIN_CONTENT_DIR) / "System" / "Normal.gly";
        std::error_code Ec;
        std::filesystem::copy_file(Font, std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
    }

    // The requests the handler saw since the last call, as "NetX(args)".
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests) Out.push_back(ToUtf8(R.Describe()));
        Net->ClearRequests();
        return Out;
    }
    // The engine-side calls since the last call.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> Out;
        for (const FString& C : Console->Calls) Out.push_back(ToUtf8(C));
        Console->Calls.Empty();
        return Out;
    }

    UQ5NetworkHandler* Net = nullptr;
};
