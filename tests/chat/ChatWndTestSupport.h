// The chat window as the in-game root window makes it, for the chat window's and the chat
// lists' tests: a console with its in-game root, the chat window of row CWND_Chat, and the
// lists read back as text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "ZChatListBox.h"
#include "ZChatWnd.h"
#include "ZConsole.h"
#include "ZGDevice.h"
#include "ZOptionManager.h"

class FChatWndTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleTest::SetUp();
        SavedOldChat = GIsOldChat;
        SavedEnterChatting = GIsEnterChatting;
        ASSERT_NE(Root(), nullptr);
        // Lines are wrapped in the UI font, as the engine's start-up loads it into slot 0.
        const std::filesystem::path Font = std::filesystem::path(VELPANE_CHAT_CONTENT_DIR) / "System" / "Normal.gly";
        std::error_code Ec;
        std::filesystem::copy_file(Font, std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
        // The tab titles, then the root made again so that its chat window has its tabs.
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n144\tAll\n355\tTrade\n188\tParty\n128\tClan\n559\tAlliance\n"),
                                       TEXT("chat window test"));
        Console->DestroyInGameRootWnd();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        ASSERT_NE(Root(), nullptr);
        Chat = dynamic_cast<ZCChatWnd*>(Root()->GetWnd(CWND_Chat));
        ASSERT_NE(Chat, nullptr);
    }
    void TearDown() override {
        GIsOldChat = SavedOldChat;
        GIsEnterChatting = SavedEnterChatting;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    void SetGameOption(const TCHAR* Key, UBOOL bOn) { Console->m_pOptionManager->SetOptionBool(TEXT("Game"), Key, bOn); }
    // The rows of a list joined by "|".
    static std::string Rows(ZCListBox* List) {
        std::string Out;
        for (INT i = 0; i < List->GetRowNum(); i++) Out += (i ? "|" : "") + ToUtf8(List->GetRowText(i));
        return Out;
    }
    // Which lists hold at least one row, as letters in list order: E entire, P party,
    // C clan, M market, A alliance; then "+S" when the system-message window has one.
    std::string WhereRows() const {
        static const char Letters[CHATLIST_Count] = {'E', 'P', 'C', 'M', 'A'};
        std::string Out;
        for (INT i = 0; i < CHATLIST_Count; i++)
            if (Chat->GetList(i)->GetRowNum() > 0) Out += Letters[i];
        if (Chat->GetChatSystemMsgWnd()->GetRowNum() > 0) Out += "+S";
        return Out;
    }

    ZCChatWnd* Chat = nullptr;
    INT SavedOldChat = 0;
    INT SavedEnterChatting = 0;
};
