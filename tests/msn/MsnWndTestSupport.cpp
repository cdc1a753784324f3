// The messenger windows' fixture (MsnWndTestSupport.h).
#include "MsnWndTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineGlobals.h"
#include "GameData.h"
#include "MsnChatWnd.h"
#include "MsnDialogs.h"
#include "MsnSignInPanels.h"
#include "MsnTree.h"
#include "WinRegistry.h"
#include "WinSock.h"
#include "WinUser.h"
#include "ZConsole.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZListBox.h"

namespace {

// The registry key whose default value InstallMessenger sets to the program's path.
const TCHAR* const MsnTestProgramKey =
    TEXT("SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32");
const TCHAR* const MsnTestProgram = TEXT("C:\\Programs\\Messenger\\messenger.exe");

// Reads the file as raw bytes and passes their length with them, so the UTF-8 conversion sees
// every byte, zero bytes included.
FString MsnTestReadFile(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    const std::string Bytes = S.str();
    return appFromUTF8(Bytes.c_str(), Bytes.size());
}

}  // namespace

// The registry is reset on every call, so an earlier install never survives; a null or empty
// version leaves no messenger installed.
void FMsnWndTest::InstallMessenger(const TCHAR* Version) {
    PlatformResetRegistry();
    if (!Version || !*Version) return;
    unsigned A = 0, B = 0, C = 0, D = 0;
    // Parts missing from the version stay 0, so "7.5" reads as 7.5.0.0.
    sscanf(appToUTF8(Version).c_str(), "%u.%u.%u.%u", &A, &B, &C, &D);
    PlatformSetRegistryValue(HKEY_LOCAL_MACHINE, MsnTestProgramKey, TEXT(""), REG_SZ, MsnTestProgram);
    PlatformSetFileVersion(MsnTestProgram, (A << 16) | B, (C << 16) | D);
}

void FMsnWndTest::SetUp() {
    // Both flags are set before the base SetUp runs.
    bKeepInGameRoot = 1;
    bInGameRootMadeAgain = 1;
    FConsoleGameTest::SetUp();
    appSetLogEcho(0);
    StartNetwork();
    StartPlayer();
    AddUser(500, TEXT("Hero"), 0);
    GameWindow = PlatformCreateWindow(TEXT("Game"), 0, 0, 1024, 768);
    GGameWindowHandle = GameWindow;
    // Alarm sounds off here, unlike FMsnTest, which turns them on.
    GMsnSoundAlarm = 0;
    // A recent messenger is installed by default; a test can call InstallMessenger again to change
    // or remove it.
    InstallMessenger(TEXT("7.0.0.1"));

    // The game's own texts, and the UI font the lists wrap their lines in.
    const std::filesystem::path Source(VELPANE_MSN_SOURCE_CONTENT_DIR);
    // Cleared first so texts from an earlier test cannot linger; each parse is expected to return
    // 0.
    GQ5GameData.Clear();
    ASSERT_EQ(GQ5GameData.ParseSystemStrings(MsnTestReadFile(Source / "GameData" / "SystemString.tsv"), TEXT("strings")), 0);
    ASSERT_EQ(GQ5GameData.ParseSystemMsgs(MsnTestReadFile(Source / "GameData" / "SystemMsg.tsv"), TEXT("messages")), 0);
    const std::filesystem::path Font = std::filesystem::path(VELPANE_MSN_CONTENT_DIR) / "System" / "Normal.gly";
    std::error_code Ec;
    // With an error_code overload nothing is thrown, and a copy left by an earlier run is
    // overwritten.
    std::filesystem::copy_file(Font, std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                               std::filesystem::copy_options::overwrite_existing, Ec);
    ASSERT_FALSE(Ec) << "copying " << Font.string() << ": " << Ec.message() << " (build the content target)";
    // Loads the copy just made, by a path relative to the game folder's System directory; 1 is
    // success.
    ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);

    if (bUseBuiltTextures) {
        const std::filesystem::path Built = std::filesystem::path(VELPANE_MSN_CONTENT_DIR) / "Textures";
        // create_hard_links links the built textures in rather than copying their bytes; Ec is
        // reused from the font copy.
        std::filesystem::copy(Built, std::filesystem::path(GameDir()) / "Textures",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::create_hard_links,
                              Ec);
        ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    }
    // With bStartService false the service is never started and the settings are not pointed at
    // it.
    if (bStartService) {
        std::string Error;
        ASSERT_TRUE(Service.Start(SystemDir(), {}, Error)) << Error;
        UseMessengerService(Service);
    }

    // The root again, now with its texts, font and the messenger program in place.
    Console->DestroyInGameRootWnd();
    // 1 means the root was made again.
    ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
    ASSERT_NE(Root(), nullptr);
    // The messenger lives in the game.
    Console->SetConsoleState(Q5CONSOLE_InGame);
    // dynamic_cast gives null if the window in row CWND_Messenger is not a messenger frame, which
    // the next check reports.
    Frame = dynamic_cast<MessengerWnd*>(Root()->GetWnd(CWND_Messenger));
    ASSERT_NE(Frame, nullptr);
    Frame->ShowWindow();
    Panel = Frame->GetMsnWnd();
    Friends = Frame->GetFriendWnd();
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Friends, nullptr);
}

void FMsnWndTest::TearDown() {
    // The root goes first, closing the panel with it, so the open socket count below can be 0; the
    // pointers are cleared because they pointed into that root.
    if (Console) Console->DestroyInGameRootWnd();
    Frame = nullptr;
    Panel = nullptr;
    Friends = nullptr;
    EXPECT_EQ(PlatformGetOpenSocketCount(), 0) << "every connection closes with the panel";
    // Queued messages name sockets already closed, so they are dropped unread.
    while (PlatformTakeSocketMessage(nullptr, nullptr, nullptr, nullptr)) {}
    Service.Stop();
    GGameWindowHandle = nullptr;
    PlatformDestroyWindow(GameWindow);
    PlatformResetRegistry();
    GQ5GameData.Clear();
    appSetLogEcho(1);
    FConsoleGameTest::TearDown();
}

// Delivers like FMsnTest::Pump, without checking which window each message is for.
bool FMsnWndTest::Pump(const std::function<bool()>& Until, int TimeoutMs) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        if (Until()) return true;
        if (std::chrono::steady_clock::now() >= Deadline) return false;
        PlatformPollSockets(5);
        HWND Wnd;
        UINT Msg;
        WPARAM W;
        LPARAM L;
        while (PlatformTakeSocketMessage(&Wnd, &Msg, &W, &L)) Console->OnMessengerSocket(Wnd, Msg, W, L);
    }
}

// The condition never holds, so this always runs the full Ms (150 by default) and reports nothing.
void FMsnWndTest::Settle(int Ms) { Pump([] { return false; }, Ms); }

bool FMsnWndTest::SignIn(const char* Who) {
    LoginWnd* Login = Panel->GetLoginWnd();
    // Returns false without pumping when the sign-in panel or either box is missing.
    if (!Login || !Login->GetAccountBox() || !Login->GetPasswordBox()) return false;
    const std::string Answer = "ns " + Account(Who) + "> QRY ";
    // The challenge answers counted before this sign-in, so the later wait needs one more than
    // these.
    const size_t Answers = Received(Answer).size();
    Login->GetAccountBox()->SetString(*appFromUTF8(Account(Who)), 0);
    Login->GetPasswordBox()->SetString(TEXT("velpane"), 0);
    Login->SignIn();
    // Both must hold: a session without its contact list does not count as signed in.
    const bool bIn = Pump([&] { return Panel->IsSignedIn() && !Panel->IsFriendTreeEmpty(); });
    EXPECT_TRUE(bIn) << "signing in as " << Who;
    // The sign-in's last line, the challenge's answer, is through; the presence of the
    // contacts follows the list.
    EXPECT_TRUE(Pump([&] { return Received(Answer).size() > Answers; })) << "the challenge answered";
    // Gives the presence lines that follow the list time to come before the test looks at the
    // tree.
    Settle();
    return bIn;
}

std::vector<std::string> FMsnWndTest::Received(const std::string& Part) {
    std::vector<std::string> Out;
    for (const std::string& L : Service.Transcript())
        if (L.find(Part) != std::string::npos) Out.push_back(L);
    return Out;
}

// Settle(20) between checks keeps the socket notifications flowing while waiting; the deadline is
// checked first, so a TimeoutMs of 0 returns false without looking.
bool FMsnWndTest::AwaitReceived(const std::string& Part, int TimeoutMs) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (std::chrono::steady_clock::now() < Deadline) {
        if (!Received(Part).empty()) return true;
        Settle(20);
    }
    return false;
}

void FMsnWndTest::RunTime(float Seconds) {
    // The 0.001 slack absorbs the error of summing 0.1: Seconds 1.0 gives ten ticks, not an
    // eleventh; Seconds 0.25 gives three (0, 0.1, 0.2), rounding up to the next tenth; 0 gives
    // none.
    for (float T = 0.f; T < Seconds - 0.001f; T += 0.1f) Console->Tick(0.1f);
}

std::string FMsnWndTest::ShownMessage() const {
    MessageDialog* Message = dynamic_cast<MessageDialog*>(Panel->GetDialog(MsnWnd::DLG_Message));
    // "" when the dialog is missing, is not a message dialog, or is hidden.
    return Message && Message->IsShowWindow() ? ToUtf8(Message->GetText()) : "";
}

// Each child of the root is a group: its label and ":" then its children's Label and Text4, joined
// by ", ", with groups joined by " | "; a group with no children shows only its label and colon.
std::string FMsnWndTest::TreeText() const {
    MsnTree* Tree = Panel->GetTreeCtrl() ? Panel->GetTreeCtrl()->GetMsnTree() : nullptr;
    ZCTVItem* Top = Tree ? Tree->GetRootItem() : nullptr;
    if (!Top) return "";
    std::string Out;
    for (ZCTVItem* Group : Top->Children) {
        Out += (Out.empty() ? "" : " | ") + ToUtf8(MsnTree::MakeGroupLabel(Group)) + ":";
        for (INT i = 0; i < Group->GetChildCount(); i++) {
            ZCTVItem* C = Group->GetChild(i);
            Out += std::string(i ? ", " : " ") + ToUtf8(FString(C->Label)) + " " + ToUtf8(FString(C->Text4));
        }
    }
    return Out;
}

ZCTVItem* FMsnWndTest::SelectContact(const char* Who) {
    MsnTree* Tree = Panel->GetTreeCtrl() ? Panel->GetTreeCtrl()->GetMsnTree() : nullptr;
    ZCTVItem* Item = Tree ? MsnTreeCtrl::FindItemByAccount(appFromUTF8(Account(Who)), Tree->GetRootItem()) : nullptr;
    if (!Item) return nullptr;
    // Only the selection flags change, as a click leaves them; an account not in the tree returns
    // null and leaves the selection as it was.
    if (Tree->m_pSelected) Tree->m_pSelected->bSelected = 0;
    Tree->m_pSelected = Item;
    Item->bSelected = 1;
    return Item;
}

ChatWnd* FMsnWndTest::ChatOf(const char* Who) const {
    const std::vector<ChatWnd*> Wnds = Panel->GetChatWndsOf(appFromUTF8(Account(Who)));
    // With several windows filed under the account, the first one returned is taken.
    return Wnds.empty() ? nullptr : Wnds.front();
}

std::vector<ZCWnd*> FMsnWndTest::RootOrder(const std::vector<ZCWnd*>* Only) const {
    std::vector<ZCWnd*> Out;
    // The root's child list is walked from its head; Only filters it but keeps the list's order.
    for (ZCWndChildNode* N = Root()->GetChildHead(); N; N = N->Next) {
        ZCWnd* W = ZCWnd::HandleWnd(N->Handle);
        if (!Only || std::find(Only->begin(), Only->end(), W) != Only->end()) Out.push_back(W);
    }
    return Out;
}

bool FMsnWndTest::StandsBehind(ZCWnd* Made, const std::vector<ZCWnd*>& Before) const {
    bool Passed = false;
    // Front to back: once Made is passed, any window of Before found behind it that is not always
    // at the back means false. [A, Made, B always-back] with Before {A, B} gives true, [Made, A]
    // gives false, and Made missing from the root gives false.
    for (ZCWnd* W : RootOrder()) {
        if (W == Made) Passed = true;
        else if (Passed && std::find(Before.begin(), Before.end(), W) != Before.end() &&
                 !(W->GetWindowStyle() & ZWS_ALWAYSBACK))
            return false;
    }
    return Passed;
}

std::string FMsnWndTest::Rows(ZCListBox* List) {
    std::string Out;
    if (!List) return Out;
    // Rows "x" and "y" give "x|y"; a null list or an empty one gives "".
    for (INT i = 0; i < List->GetRowNum(); i++) Out += (i ? "|" : "") + ToUtf8(List->GetRowText(i));
    return Out;
}
