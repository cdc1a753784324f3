// The log-on screen as the in-game root window makes it, for the log-on tests: a console with
// its in-game root, the UI font, numbered texts of the test's own ("msg N" for system message
// N), the recording network handler, and helpers to type, click and read back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZAuthWnd.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZMessageWnd.h"
#include "ZNoticeWnds.h"

class FLoginTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleTest::SetUp();
        SavedLanguage = GLanguageType;
        SavedXMLUI = GIsUseXMLUI;
        const std::filesystem::path Font = std::filesystem::path(VELPANE_LOGIN_CONTENT_DIR) / "System" / "Normal.gly";
        std::error_code Ec;
        std::filesystem::copy_file(Font, std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
        ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
        LoadTexts();
        Net = Engine->NetworkHandler;
        ASSERT_NE(Net, nullptr);
        if (!bEachTestMakesRoot) RebuildRoot(LANG_Korean);
    }
    void TearDown() override {
        GLanguageType = SavedLanguage;
        GIsUseXMLUI = SavedXMLUI;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }

    // The game data's texts made again: "msg N" for the listed messages, with Message444 as
    // the text of system message 444 (the block text's first part).
    void LoadTexts(const TCHAR* Message444 = TEXT("msg 444")) {
        GQ5GameData.Clear();
        FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n");
        for (INT Id : LoginTestMessageIds())
            Msgs += FString::Printf(TEXT("%d\tmsg %d\tNone\tNone\t0\tFFFFFFFF\n"), Id, Id);
        Msgs += FString::Printf(TEXT("444\t%s\tNone\tNone\t0\tFFFFFFFF\n"), Message444);
        GQ5GameData.ParseSystemMsgs(Msgs, TEXT("login test"));
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n150\tAccount\n151\tPassword\n1473\tOne-time\n"), TEXT("login test"));
    }

    // The messages the tests give texts to; every other number has none.
    static std::vector<INT> LoginTestMessageIds() {
        return {86,  87,  90,  94,  128, 396, 398, 399, 428, 429, 430,  431,  434,  435,  436,  437,  438,  439,
                440, 441, 442, 443, 445, 446, 447, 448, 449, 450,  453,  454,  455,  456,  457,  458,  459,
                460, 461, 462, 463, 621, 756, 1186, 1187, 1236, 1242, 1243, 1340, 1407, 1650, 1796, 1804, 1805,
                1806, 1807, 1808, 1809};
    }

    // The in-game root made again for a language (the box decides on the one-time password at
    // creation), the log-on screen shown, the record cleared.
    void RebuildRoot(INT Language) {
        GLanguageType = Language;
        Console->DestroyInGameRootWnd();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        ASSERT_NE(Root(), nullptr);
        Auth = dynamic_cast<ZCAuthWnd*>(Root()->GetWnd(CWND_Auth));
        Line = dynamic_cast<ZCMessageWnd*>(Root()->GetWnd(CWND_Message));
        Eula = dynamic_cast<ZCEulaWnd*>(Root()->GetWnd(CWND_Eula));
        Warning = dynamic_cast<ZCWarningWnd*>(Root()->GetWnd(CWND_Warning));
        Announce = dynamic_cast<ZCAnnounceWnd*>(Root()->GetWnd(CWND_Announce));
        ASSERT_NE(Auth, nullptr);
        ASSERT_NE(Line, nullptr);
        ASSERT_NE(Eula, nullptr);
        Console->SetUIState(TEXT("LoginState"));
        Net->ClearRequests();
        Net->ClearResults();
        Console->Calls.Empty();
        Console->m_LoginMessage.Empty();
    }

    ZCConsole* Root() const { return Console->GetInGameConsole(); }

    // Characters and keys into the focused window, as the game window hands them on.
    void Type(const std::u16string& Text) {
        for (char16_t C : Text) Console->DispatchWndMsg(WM_CHAR, C, 0);
    }
    void Key(INT VirtualKey) {
        Console->DispatchWndMsg(WM_KEYDOWN, VirtualKey, 0);
        Console->DispatchWndMsg(WM_KEYUP, VirtualKey, 0);
    }
    // A control's notification to its parent, as a click or a completed box sends it.
    static INT Notify(ZCWnd* Parent, DWORD ControlID, INT Value = 0) {
        return Parent->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ControlID, (LPARAM)Value);
    }
    // The requests the handler saw since the last call, as "NetX(args)" (secrets masked).
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> Out;
        for (const FNetRequest& R : Net->Requests) Out.push_back(ToUtf8(R.Describe()));
        Net->ClearRequests();
        return Out;
    }
    std::string UIState() { return ToUtf8(Console->GetUIState()); }
    // What the message line shows now.
    std::string LineText() { return ToUtf8(Line->GetShownText()); }
    static std::string Text(const TCHAR* S) { return S ? ToUtf8(FString(S)) : std::string("<null>"); }
    INT CountLogLines(const TCHAR* Needle) {
        INT N = 0;
        for (const FString& L : appLogHistory())
            if (L.InStr(Needle) != INDEX_NONE) N++;
        return N;
    }
    // The texts a window draws, "x,y:text" with x and y in the window, through a recording canvas.
    std::vector<std::string> DrawnTexts(ZCWnd* Wnd) {
        UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
        ZCGDevice Device;
        Device.SetCanvas(Canvas);
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Wnd->OnPaint(&Device);
        std::vector<std::string> Out;
        for (INT i = 0; i < Canvas->Calls.Num(); i++) {
            const FCanvasCall& C = Canvas->Calls(i);
            if (!C.Name.ExactEquals(FString(TEXT("DrawText")))) continue;
            const ZCRect At = Wnd->GetWindowRect();
            Out.push_back(std::to_string(C.Args(0).I - At.X) + "," + std::to_string(C.Args(1).I - At.Y) + ":" +
                          ToUtf8(C.Args(3).S));
        }
        Canvas->SetRecordCalls(0);
        Device.ReleaseCanvas();
        return Out;
    }

    // Set before SetUp by a fixture whose tests all make the root themselves (RebuildRoot)
    // before they use it: SetUp then leaves start-up's root, made without game windows.
    UBOOL bEachTestMakesRoot = 0;
    UQ5NetworkHandler* Net = nullptr;
    ZCAuthWnd* Auth = nullptr;
    ZCMessageWnd* Line = nullptr;
    ZCEulaWnd* Eula = nullptr;
    ZCWarningWnd* Warning = nullptr;
    ZCAnnounceWnd* Announce = nullptr;
    INT SavedLanguage = 0;
    INT SavedXMLUI = 0;
};
