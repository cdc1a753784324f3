// The petition and snoop windows as the in-game root window makes them, for their tests: a
// console with its in-game root and a recording network handler, the sample texts the windows
// name, the petition topics of a localization.ini the test writes, and readers for the
// requests sent, the notice shown and a list's rows.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZGMPetitionWnd.h"
#include "ZGMSnoopManager.h"
#include "ZGaraDialogBox.h"
#include "ZListBox.h"
#include "ZGDevice.h"
#include "ZPetitionWnd.h"

// Three topics with their help pages.
inline const char* PetitionThreeTopics() {
    return "[CategoryNum]\nNum=3\n"
           "[Category1]\nTitle=2470\nLink=stuck.htm\n"
           "[Category2]\nTitle=2471\nLink=trade.htm\n"
           "[Category3]\nTitle=2472\nLink=conduct.htm\n";
}

class FPetitionTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleTest::SetUp();
        // Conversation lines are wrapped in the UI font, as the engine's start-up loads it.
        const std::filesystem::path Font =
            std::filesystem::path(VELPANE_COMMUNITY_CONTENT_DIR) / "System" / "Normal.gly";
        std::error_code Ec;
        std::filesystem::copy_file(Font, std::filesystem::path(SystemDir()) / "Normal.gly",
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n693\tWatching\n708\tYou\n2470\tStuck\n2471\tTrade\n2472\tConduct\n"),
                                       TEXT("petition test"));
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                         "327\tComment too long\tNone\tNone\t0\tFFDCDCDC\n"
                                         "386\tText too short\tNone\tNone\t0\tFFDCDCDC\n"
                                         "802\tAll windows in use\tNone\tNone\t0\tFFDCDCDC\n"
                                         "804\tNo topic\tNone\tNone\t0\tFFDCDCDC\n"
                                         "971\tText too long\tNone\tNone\t0\tFFDCDCDC\n"),
                                    TEXT("petition test"));
        RebuildWithTopics(PetitionThreeTopics());
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // Writes localization.ini and makes the in-game root again, so the form reads it.
    void RebuildWithTopics(const std::string& Ini) {
        WriteGameFile("System/localization.ini", Ini);
        GConfig->UnloadFile(TEXT("localization.ini"));
        Console->DestroyInGameRootWnd();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        ASSERT_NE(Root(), nullptr);
        // The root shown (its windows can be seen only then), every game window hidden, as
        // in the game before anything opens them.
        Root()->ShowWindow();
        for (INT Id = 0; Id < CWND_Count; Id++)
            if (ZCWnd* Wnd = Root()->GetWnd(Id)) Wnd->HideWindow();
        Begin = dynamic_cast<ZCPetitionBeginWnd*>(Root()->GetWnd(CWND_PetitionBegin));
        Petition = dynamic_cast<ZCPetitionWnd*>(Root()->GetWnd(CWND_Petition));
        FeedBack = dynamic_cast<ZCPetitionFeedBackWnd*>(Root()->GetWnd(CWND_PetitionFeedBack));
        GMPetition = dynamic_cast<ZCGMPetitionWnd*>(Root()->GetWnd(CWND_GMPetition));
        Snoop = dynamic_cast<ZCGMSnoopManager*>(Root()->GetWnd(CWND_GMSnoopManager));
        ASSERT_NE(Begin, nullptr);
        ASSERT_NE(Petition, nullptr);
        ASSERT_NE(FeedBack, nullptr);
        ASSERT_NE(GMPetition, nullptr);
        ASSERT_NE(Snoop, nullptr);
        Net->Requests.Empty();
    }
    // A page of the game folder as the viewer reads pages: UTF-16LE with its mark.
    void WritePage(const std::string& Rel, const std::string& Ascii) const {
        const std::filesystem::path Path = GamePath(Rel);
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream Out(Path, std::ios::binary);
        Out.put((char)0xFF).put((char)0xFE);
        for (char C : Ascii) Out.put(C).put(0);
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // The requests sent since the last call, described and joined by one blank.
    std::string TakeRequests() {
        const std::string Out = DescribeRequests(Net);
        Net->Requests.Empty();
        return Out;
    }
    // "31 text" of the notice the first general dialog shows ("" when hidden); hides it.
    std::string TakeNotice() {
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
        if (!Dlg || !Dlg->IsShowWindow()) return "";
        const std::string Out = std::to_string(Dlg->GetDialogID()) + " " + ToUtf8(Dlg->GetMessage());
        Dlg->HideWindow();
        return Out;
    }
    // The rows of a list joined by "|".
    static std::string Rows(ZCListBox* List) {
        std::string Out;
        for (INT i = 0; List && i < List->GetRowNum(); i++) Out += (i ? "|" : "") + ToUtf8(List->GetRowText(i));
        return Out;
    }
    static INT Notify(ZCWnd* Wnd, DWORD ID, LPARAM Value = 0) {
        return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ID, Value);
    }

    UQ5NetworkHandler* Net = nullptr;
    ZCPetitionBeginWnd* Begin = nullptr;
    ZCPetitionWnd* Petition = nullptr;
    ZCPetitionFeedBackWnd* FeedBack = nullptr;
    ZCGMPetitionWnd* GMPetition = nullptr;
    ZCGMSnoopManager* Snoop = nullptr;
};
