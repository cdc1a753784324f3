// The in-game root window: its layout table, the windows it makes at start-up and where they
// stand at two screen sizes and after a resize, the UI-state lists, the modes that make less,
// the country logos, the balloon clock, the input method, the notice buttons and what the UI
// states ask of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Imm32.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "UnOutputDevice.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZDialogBox.h"
#include "XMLUIManager.h"
#include "ZGaraDialogBox.h"
#include "ZListBox.h"
#include "ZTextureCtrl.h"
#include "ZWndRef.h"
#include "ZXMLDebugWnd.h"

namespace {

class FInGameRootTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
    }
    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // Start-up again at another screen size (the root window is sized to the screen).
    void RebuildRoot(INT W, INT H) {
        GTOVScreenX = W;
        GTOVScreenY = H;
        Console->DestroyInGameRootWnd();
        appClearLogHistory();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        ASSERT_NE(Root(), nullptr);
    }
    ZCRect RectOf(INT Id) const {
        ZCWnd* Wnd = Root()->GetWnd(Id);
        return Wnd ? Wnd->GetWindowRect() : ZCRect(-1, -1, -1.f, -1.f);
    }
    INT CountLogLines(const char* Part) const {
        INT N = 0;
        for (const FString& Line : appLogHistory())
            if (ToUtf8(Line).find(Part) != std::string::npos) N++;
        return N;
    }
    std::string LogLineWith(const char* Part) const {
        for (const FString& Line : appLogHistory())
            if (ToUtf8(Line).find(Part) != std::string::npos) return ToUtf8(Line);
        return "";
    }
};

std::string IGRRect(const ZCRect& R) {
    return std::to_string(R.X) + "," + std::to_string(R.Y) + " " + std::to_string((INT)R.Width) + "x" +
           std::to_string((INT)R.Height);
}

// The rectangle a row's SetPosition gives at a screen size.
std::string IGRTableRect(INT Id, FLOAT W, FLOAT H) {
    const FConsoleWndRow* Row = FindConsoleWndRow(Id);
    if (!Row || !Row->bHasPosition) return "none";
    return IGRRect(ZCRect(Row->X.Eval(W), Row->Y.Eval(H), (FLOAT)Row->Width.Eval(W), (FLOAT)Row->Height.Eval(H)));
}

UTexture* IGRTexture(const TCHAR* Package, const TCHAR* Name) {
    UPackage* Pkg = UObject::CreatePackage(nullptr, Package);
    if (UTexture* Found = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), Pkg, Name)) return Found;
    UTexture* Tex = ConstructObject<UTexture>(UTexture::StaticClass(), Pkg, FName(Name));
    Tex->Init(8, 8, FColor(255, 255, 255, 255));
    return Tex;
}

// ---- The table ---------------------------------------------------------------------------------

TEST(FConsoleLayoutTableTest, RowsAreInCreationOrderOncePerWindow) {
    // Row i makes window i (the ids follow the table), each id once, the logos outside.
    ASSERT_EQ(GetConsoleWndRowCount(), CWND_Count - CWND_Auth);
    for (INT i = 0; i < GetConsoleWndRowCount(); i++) EXPECT_EQ(GetConsoleWndRows()[i].Id, CWND_Auth + i) << i;
    EXPECT_EQ(FindConsoleWndRow(CWND_CountryLogo), nullptr);
    // A state list names every window once; the game's list holds 84; the debug window and
    // the two spectator banners are in none.
    for (INT l = 0; l < GetConsoleStateListCount(); l++) {
        const FConsoleStateList& List = GetConsoleStateLists()[l];
        if (FString(List.State) == TEXT("GamingState")) {
            EXPECT_EQ(List.Count, 84);
        }
        for (INT i = 0; i < List.Count; i++)
            for (INT Outside : {CWND_XMLDebug, CWND_BroadcastGMMsg, CWND_BroadcastSpecialMsg})
                EXPECT_NE((INT)List.Windows[i], Outside) << ToUtf8(List.State);
        std::vector<INT> Seen;
        for (INT i = 0; i < List.Count; i++) {
            EXPECT_EQ(std::count(Seen.begin(), Seen.end(), (INT)List.Windows[i]), 0) << ToUtf8(List.State) << " " << i;
            Seen.push_back(List.Windows[i]);
        }
    }
}

TEST(FConsoleLayoutTableTest, PlacesAtTwoScreenSizes) {
    struct Case {
        INT Id;
        const char* Why;
        const char* At1024;
        const char* At1920;
    };
    const Case Cases[] = {
        {CWND_Auth, "centred, 128 high with the one-time password", "384,320 256x128", "832,476 256x128"},
        {CWND_Chat, "bottom left", "0,581 348x187", "0,893 348x187"},
        {CWND_Menu, "bottom right corner", "851,722 173x46", "1747,1034 173x46"},
        {CWND_SSQMainBoard, "left page", "0,132 256x401", "0,288 256x401"},
        {CWND_VIPShop, "left page, wider", "0,132 512x401", "0,288 512x401"},
        {CWND_Inventory, "right page", "722,132 256x401", "1618,288 256x401"},
        {CWND_RecipeBook, "second right page", "466,132 256x401", "1362,288 256x401"},
        {CWND_Calc, "centred, odd height truncated", "384,278 256x211", "832,434 256x211"},
        {CWND_Message, "full width at the bottom", "0,716 1024x52", "0,1028 1920x52"},
        {CWND_ReplayLogo, "full screen", "0,0 1024x768", "0,0 1920x1080"},
        {CWND_TutorialButton, "above the chat", "5,544 32x32", "5,856 32x32"},
        {CWND_MailButton, "above the chat", "79,544 32x32", "79,856 32x32"},
        {CWND_OlympiadPlayer2, "top right", "676,0 348x46", "1572,0 348x46"},
        {CWND_LoginServer, "placed by its anchor alone", "none", "none"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(IGRTableRect(C.Id, 1024.f, 768.f), C.At1024) << C.Why;
        EXPECT_EQ(IGRTableRect(C.Id, 1920.f, 1080.f), C.At1920) << C.Why;
    }
}

// ---- Start-up ----------------------------------------------------------------------------------

TEST_F(FInGameRootTest, StartUpMakesTheRootWindowAndTheRowsWhoseClassesExist) {
    RebuildRoot(1024, 768);
    EXPECT_EQ(Console->GetInGameRootWnd(), (ZCWnd*)Root());
    EXPECT_TRUE(IGRRect(Root()->GetWindowRect()) == "0,0 1024x768");
    struct Made {
        INT Id;
        UClass* Class;
        const char* Rect;
    };
    const Made Rows[] = {
        {CWND_WarningDialog, ZCWarningDialogBox::StaticClass(), "384,330 256x108"},
        {CWND_TutorialButton, ZCEffectButton::StaticClass(), "5,544 32x32"},
        {CWND_QuestButton, ZCEffectButton::StaticClass(), "42,544 32x32"},
        {CWND_MailButton, ZCEffectButton::StaticClass(), "79,544 32x32"},
        {CWND_XMLDebug, ZCXMLDebugWnd::StaticClass(), "12,234 1000x300"},
        {CWND_CountryLogo, ZCTextureCtrl::StaticClass(), "384,50 256x256"},
        {CWND_CountryMiniLogo, ZCTextureCtrl::StaticClass(), "0,0 232x120"},
    };
    for (const Made& M : Rows) {
        ZCWnd* Wnd = Root()->GetWnd(M.Id);
        ASSERT_NE(Wnd, nullptr) << M.Id;
        EXPECT_TRUE(Wnd->IsA(M.Class)) << M.Id;
        EXPECT_EQ(Wnd->GetParentWnd(), (ZCWnd*)Root()) << M.Id;
        EXPECT_EQ(IGRRect(Wnd->GetWindowRect()), M.Rect) << M.Id;
    }
    EXPECT_EQ(Root()->GetWnd(CWND_GaraDialog1)->GetWindowRect().X, (1024 - (INT)RectOf(CWND_GaraDialog1).Width) / 2);
    // The typed member, the console's dialogs and the drag icon are the root's.
    EXPECT_EQ((ZCWnd*)Root()->m_pXMLDebugWnd, Root()->GetWnd(CWND_XMLDebug));
    EXPECT_EQ((ZCWnd*)Console->m_pGaraDialogBox1, Root()->GetWnd(CWND_GaraDialog1));
    EXPECT_EQ((ZCWnd*)Console->m_pGaraDialogBox2, Root()->GetWnd(CWND_GaraDialog2));
    EXPECT_EQ((ZCWnd*)Console->m_pWarningDialogBox, Root()->GetWnd(CWND_WarningDialog));
    EXPECT_NE(Root()->m_pMoveAllItemTex, nullptr);
    EXPECT_EQ(Console->GetMoveAllItemTexture(), Root()->m_pMoveAllItemTex);
    // Saved flags as the rows give them.
    EXPECT_EQ(Root()->GetWnd(CWND_GaraDialog1)->GetSavePosition(), 1);
    EXPECT_EQ(Root()->GetWnd(CWND_TutorialButton)->GetSavePosition(), 0);
    // Only the rows' windows are registered hidden.
    for (INT Id : {CWND_WarningDialog, CWND_GaraDialog1, CWND_TutorialButton, CWND_XMLDebug})
        EXPECT_FALSE(Root()->GetWnd(Id)->IsShowWindow()) << Id;
}

TEST_F(FInGameRootTest, CreationOrderIsTheFrontToBackOrderOfTheOrdinaryWindows) {
    RebuildRoot(1024, 768);
    std::vector<ZCWnd*> Order;
    for (ZCWndChildNode* N = Root()->GetChildHead(); N; N = N->Next) Order.push_back(ZCWnd::HandleWnd(N->Handle));
    // The general dialog stays in front, the logos behind; the rest in the order they were
    // made, which is the layout table's (the windows this build makes move as areas come).
    // Windows kept behind their siblings (the radar) come after the logos.
    std::vector<ZCWnd*> Expected = {Root()->GetWnd(CWND_GaraDialog1)}, Behind;
    for (INT i = 0; i < GetConsoleWndRowCount(); i++) {
        const FConsoleWndRow& Row = GetConsoleWndRows()[i];
        if (Row.Id == CWND_GaraDialog1 || !Root()->GetWnd(Row.Id)) continue;
        ((Row.Style & ZWS_ALWAYSBACK) ? Behind : Expected).push_back(Root()->GetWnd(Row.Id));
    }
    Expected.push_back(Root()->GetWnd(CWND_CountryLogo));
    Expected.push_back(Root()->GetWnd(CWND_CountryMiniLogo));
    Expected.insert(Expected.end(), Behind.begin(), Behind.end());
    // The windows the module has had from the start keep their places among them.
    const std::vector<INT> Known = {CWND_WarningDialog, CWND_GaraDialog2, CWND_TutorialButton, CWND_QuestButton,
                                    CWND_MailButton, CWND_Chat, CWND_XMLDebug};
    INT Last = -1;
    for (INT Id : Known) {
        const auto It = std::find(Order.begin(), Order.end(), Root()->GetWnd(Id));
        ASSERT_NE(It, Order.end()) << Id;
        EXPECT_GT(It - Order.begin(), Last) << Id;
        Last = (INT)(It - Order.begin());
    }
    EXPECT_EQ(Order, Expected);
}

// A window of the root that shows stays where the layout made it: it comes forward with the
// focus its opener gives it, not by showing.
TEST_F(FInGameRootTest, AWindowThatShowsKeepsItsPlaceAmongTheRootsWindows) {
    RebuildRoot(1024, 768);
    const struct {
        const char* Which;
        INT Id;
    } Cases[] = {
        {"the second general dialog", CWND_GaraDialog2},
        {"the XML debug window (a frame window)", CWND_XMLDebug},
        {"the chat window", CWND_Chat},
    };
    for (const auto& K : Cases) {
        ZCWnd* Wnd = Root()->GetWnd(K.Id);
        ASSERT_NE(Wnd, nullptr) << K.Which;
        std::vector<ZCWnd*> Before;
        for (ZCWndChildNode* N = Root()->GetChildHead(); N; N = N->Next) Before.push_back(ZCWnd::HandleWnd(N->Handle));
        Wnd->ShowWindow();
        std::vector<ZCWnd*> After;
        for (ZCWndChildNode* N = Root()->GetChildHead(); N; N = N->Next) After.push_back(ZCWnd::HandleWnd(N->Handle));
        const auto Place = [Wnd](const std::vector<ZCWnd*>& Order) {
            return std::find(Order.begin(), Order.end(), Wnd) - Order.begin();
        };
        EXPECT_EQ(Place(After), Place(Before)) << K.Which;
        EXPECT_TRUE(After == Before) << K.Which << ": another window moved";
        Wnd->HideWindow();
    }
}

// Rows whose class the game areas of this build register (made through the registry);
// the counts below move as areas come.
INT RegisteredRowCount(UBOOL bConsoleOnly = 0) {
    INT N = 0;
    for (INT i = 0; i < GetConsoleWndRowCount(); ++i) {
        const FConsoleWndRow& R = GetConsoleWndRows()[i];
        if (R.Make || !FindConsoleWndMaker(R.ClassName) || R.Special == CROW_TestHtmlOnly) continue;
        if (bConsoleOnly && R.Special == CROW_NotConsoleOnly) continue;
        ++N;
    }
    return N;
}

TEST(FConsoleWndMakerTest, AGameAreaRegistersItsClassByName) {
    EXPECT_EQ(FindConsoleWndMaker(TEXT("ZCNoSuchWnd")), nullptr);
    EXPECT_EQ(FindConsoleWndMaker(nullptr), nullptr);
    static FConsoleWndMakerRow TestRow(TEXT("ZCInGameRootTestWnd"), []() -> ZCWnd* { return nullptr; });
    EXPECT_EQ(FindConsoleWndMaker(TEXT("ZCInGameRootTestWnd")), TestRow.Make);
}

TEST_F(FInGameRootTest, EveryRowOfTheLayoutIsMade) {
    RebuildRoot(1024, 768);
    // Every class of the layout table is part of the module: no row is skipped, so the line
    // that would list skipped rows is not written.
    EXPECT_EQ(100 - RegisteredRowCount(), 0);
    EXPECT_EQ(Root()->GetSkippedRows().Num(), 0);
    EXPECT_EQ(CountLogLines("game windows not made"), 0);
    for (INT i = 0; i < GetConsoleWndRowCount(); i++) {
        const FConsoleWndRow& R = GetConsoleWndRows()[i];
        if (R.Special == CROW_TestHtmlOnly) continue;  // made only with the HTML test switch
        EXPECT_NE(Root()->GetWnd(R.Id), nullptr) << ToUtf8(FString(R.ClassName));
    }
    EXPECT_EQ(CountLogLines("not built yet"), 0);
}

TEST_F(FInGameRootTest, ModesThatMakeLess) {
    struct Case {
        const char* Why;
        INT OnlyXML, OnlyConsole, TestHtml;
        INT Children;   // windows under the root
        INT Skipped;    // rows listed as skipped
        UBOOL bTimer;   // the balloon clock runs
    };
    const Case Cases[] = {
        {"normal start-up", 0, 0, 0, 9, 100, 1},
        {"XML-only: no game window, clock or texture", 1, 0, 0, 0, 0, 0},
        {"console-only: no restart menu (nor its skip)", 0, 1, 0, 9, 99, 1},
        {"HTML test switch: the test viewer's row is made too", 0, 0, 1, 10, 100, 1},
    };
    for (const Case& C : Cases) {
        GIsOnlyXMLUI = C.OnlyXML;
        GIsOnlyQ5Console = C.OnlyConsole;
        GIsTestHtml = C.TestHtml;
        RebuildRoot(1024, 768);
        const INT Registered = C.OnlyXML ? 0 : RegisteredRowCount(C.OnlyConsole);
        EXPECT_EQ(Root()->GetChildCount(), C.Children + Registered) << C.Why;
        EXPECT_EQ(Root()->GetSkippedRows().Num(), C.Skipped - Registered) << C.Why;
        EXPECT_EQ(CountLogLines("game windows not made"), C.Skipped > Registered ? 1 : 0) << C.Why;
        EXPECT_EQ(Root()->GetBalloonTimer() != 0, C.bTimer) << C.Why;
        UBOOL bTimerListed = 0;
        for (const ZTimerInfo& T : Console->m_TimerList)
            if (T.Id == CONSOLE_BALLOON_TIMER_ID && T.Wnd == Root() && !T.bKilled) bTimerListed = 1;
        EXPECT_EQ(bTimerListed, C.bTimer) << C.Why;
        EXPECT_EQ(Root()->m_pMoveAllItemTex != nullptr, C.bTimer) << C.Why;
        if (C.OnlyXML) {
            for (INT Id = 0; Id < CWND_Count; Id++) EXPECT_EQ(Root()->GetWnd(Id), nullptr) << Id;
            EXPECT_EQ(Console->m_pGaraDialogBox1, nullptr);
        }
        // Taking the root down is always fine.
        Console->DestroyInGameRootWnd();
        EXPECT_EQ(Console->GetInGameRootWnd(), nullptr) << C.Why;
    }
    GIsOnlyXMLUI = GIsOnlyQ5Console = GIsTestHtml = 0;
}

TEST_F(FInGameRootTest, CountryLogosFromLocalizationIniElseTheDefaults) {
    UTexture* DefaultLogo = IGRTexture(TEXT("Q5Font"), TEXT("start_logo-k"));
    UTexture* DefaultMini = IGRTexture(TEXT("Q5Font"), TEXT("start_minilogo-k"));
    UTexture* OwnLogo = IGRTexture(TEXT("IGRLogos"), TEXT("Big"));
    UTexture* OwnMini = IGRTexture(TEXT("IGRLogos"), TEXT("Small"));
    GConfig->SetString(TEXT("Avalon"), TEXT("Avalon_LogoTexture"), TEXT("IGRLogos.Big"), TEXT("localization.ini"));
    GConfig->SetString(TEXT("Avalon"), TEXT("Avalon_MiniLogoTexture"), TEXT("IGRLogos.Small"), TEXT("localization.ini"));
    GConfig->SetString(TEXT("Brill"), TEXT("Brill_LogoTexture"), TEXT("IGRLogos.Big"), TEXT("localization.ini"));
    GConfig->SetString(TEXT("Corve"), TEXT("Corve_LogoTexture"), TEXT(""), TEXT("localization.ini"));
    struct Case {
        const TCHAR* Country;
        const char* Why;
        UTexture* Logo;
        UTexture* Mini;
    };
    const Case Cases[] = {
        {TEXT("Avalon"), "both keys", OwnLogo, OwnMini},
        {TEXT("Brill"), "only the logo key", OwnLogo, DefaultMini},
        {TEXT("Corve"), "an empty key", DefaultLogo, DefaultMini},
        {TEXT("Dunmore"), "no section", DefaultLogo, DefaultMini},
    };
    for (const Case& C : Cases) {
        GCountryName = C.Country;
        RebuildRoot(1024, 768);
        ZCTextureCtrl* Logo = Cast<ZCTextureCtrl>(Root()->GetWnd(CWND_CountryLogo));
        ZCTextureCtrl* Mini = Cast<ZCTextureCtrl>(Root()->GetWnd(CWND_CountryMiniLogo));
        ASSERT_TRUE(Logo && Mini) << C.Why;
        EXPECT_EQ(Logo->GetTexture(), C.Logo) << C.Why;
        EXPECT_EQ(Mini->GetTexture(), C.Mini) << C.Why;
    }
}

TEST_F(FInGameRootTest, LogOnBoxHeightFollowsTheOneTimePassword) {
    // The log-on box's class is not part of the module: the row's two forms are checked.
    const FConsoleWndRow* Row = FindConsoleWndRow(CWND_Auth);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->Special, CROW_AuthBox);
    EXPECT_EQ(Row->Height.Eval(768.f), 128);
    EXPECT_EQ(Row->Y.Eval(768.f), 320);  // H/2 - 64; without the password H/2 - 54 and 108 high
}

TEST_F(FInGameRootTest, TheXMLUIsNoticesReachTheRootsDebugWindowAndStopWithIt) {
    RebuildRoot(1024, 768);
    ZCXMLDebugWnd* Debug = Root()->m_pXMLDebugWnd;
    ASSERT_NE(Debug, nullptr);
    ASSERT_NE(Debug->GetListBox(), nullptr);
    const INT Before = Debug->GetListBox()->GetRowNum();
    XMLUIManager::PrintMsg(TEXT("IGR notice %d"), 7);
    ASSERT_EQ(Debug->GetListBox()->GetRowNum(), Before + 1);
    EXPECT_NE(ToUtf8(Debug->GetListBox()->GetRowText(Before)).find("IGR notice 7"), std::string::npos);
    // Gone with the root: no pointer to it stays, and a notice goes to the log alone.
    Console->DestroyInGameRootWnd();
    XMLUIManager::PrintMsg(TEXT("IGR after"));
    EXPECT_EQ(CountLogLines("IGR after"), 1);
}

TEST_F(FInGameRootTest, ConsoleDialogsAreTheRootsOwn) {
    RebuildRoot(1024, 768);
    ZCVirtualWndMain* Manager = Console->GetVirtualWndMain();
    const INT TopBefore = Manager->GetTopWindows().Num();
    Console->ShowScriptMessageBox(TEXT("IGR question"));
    // The root's general dialog answers; no second, top-level one is made.
    EXPECT_TRUE(Root()->GetWnd(CWND_GaraDialog1)->IsShowWindow());
    EXPECT_EQ(Manager->GetTopWindows().Num(), TopBefore);
}

// A notice and a warning are drawn over an always-on-top window of the root (an XML window
// with alwaysOnTop) that had come to the front before: the root draws its children from the
// back, so the dialog must be the head. Before, the notice dialog (always in front itself)
// and the modal warning stopped behind every always-front sibling.
TEST_F(FInGameRootTest, DialogsAreDrawnOverAlwaysOnTopWindows) {
    RebuildRoot(1024, 768);
    struct Case {
        const char* Which;
        void (*Show)(ZConsoleWnd* Console);
        ZCWnd* (*Dialog)(ZConsoleWnd* Console);
    } Cases[] = {
        {"the notice dialog", [](ZConsoleWnd* C) { C->ShowScriptMessageBox(TEXT("A notice")); },
         [](ZConsoleWnd* C) -> ZCWnd* { return C->m_pGaraDialogBox1; }},
        {"the modal warning", [](ZConsoleWnd* C) { C->ShowWarningMessage(TEXT("A warning"), 0); },
         [](ZConsoleWnd* C) -> ZCWnd* { return C->m_pWarningDialogBox; }},
    };
    for (const Case& K : Cases) {
        ZCWnd* Panel = Root()->AdoptChild(new ZCWnd(), ZWS_SHOW | ZWS_ALWAYSFRONT);
        ASSERT_NE(Panel, nullptr);
        Panel->SetFocus();
        ASSERT_EQ(Root()->GetChildHead()->Handle, Panel->GetHandle()) << K.Which;
        K.Show(Console);
        ZCWnd* Dialog = K.Dialog(Console);
        ASSERT_NE(Dialog, nullptr) << K.Which;
        EXPECT_TRUE(Dialog->IsShowWindow()) << K.Which;
        // Back to front, as the paint pass walks them: the dialog comes after the panel.
        FChildSnapshot Painted(Root(), FChildSnapshot::BackToFront);
        INT PanelAt = -1, DialogAt = -1;
        for (INT i = 0; i < Painted.Num(); i++) {
            if (Painted.Get(i) == Panel) PanelAt = i;
            if (Painted.Get(i) == Dialog) DialogAt = i;
        }
        EXPECT_GT(DialogAt, PanelAt) << K.Which;
        EXPECT_EQ(Root()->GetChildHead()->Handle, Dialog->GetHandle()) << K.Which;
        if (ZCDialogBox* Modal = Cast<ZCDialogBox>(Dialog)) Modal->EndModal();
        Dialog->HideWindow();
        Root()->UnRegisterChildWindow(Panel->GetHandle());
        delete Panel;
    }
}

TEST_F(FInGameRootTest, WindowsTheRegistryRefusesStayNullAndEveryUserCopes) {
    Console->DestroyInGameRootWnd();
    ZCVirtualWndMain* Manager = Console->GetVirtualWndMain();
    // Fill the registry up to one place: the root window gets it, none of its windows.
    ZCWnd* Filler = new ZCWnd();
    std::vector<ZCWndHandle*> Taken;
    while (Manager->GetRegisteredCount() < 3999u) Taken.push_back(Manager->RegisterVelpane(Filler, 0, nullptr));
    appClearLogHistory();
    ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
    for (INT Id = 0; Id < CWND_Count; Id++) EXPECT_EQ(Root()->GetWnd(Id), nullptr) << Id;
    EXPECT_EQ(Root()->m_pXMLDebugWnd, nullptr);
    EXPECT_EQ(Console->m_pGaraDialogBox1, nullptr);
    // What the states, the notices and the XML UI ask of the missing windows does nothing.
    Console->SetUIState(TEXT("GamingState"));
    Console->SetUIState(TEXT("OlympiadObserverState"));
    Console->SetUIState(TEXT("ReplayState"));
    Console->SetUIState(TEXT("LoginState"));
    ZCConsole::RunEffectAction(1, 3);
    XMLUIManager::PrintMsg(TEXT("IGR without a debug window"));
    Root()->SetWindowSize(800.f, 600.f);
    for (ZCWndHandle* H : Taken) Manager->UnRegisterVelpane(H);
    Console->DestroyInGameRootWnd();
    delete Filler;
}

// ---- Screen changes ----------------------------------------------------------------------------

TEST_F(FInGameRootTest, ResizeReanchorsAndReplacesTheWindows) {
    RebuildRoot(1024, 768);
    const ZCRect DebugBefore = RectOf(CWND_XMLDebug);
    GTOVScreenX = 1920;
    GTOVScreenY = 1080;
    Root()->SetWindowSize(1920.f, 1080.f);
    // Anchored windows follow at once: centred, and kept to the bottom-left corner.
    const ZCRect Gara1 = RectOf(CWND_GaraDialog1);
    EXPECT_EQ(Gara1.X, (1920 - (INT)Gara1.Width) / 2);
    EXPECT_EQ(Gara1.Y, (1080 - (INT)Gara1.Height) / 2);
    const ZCRect Gara2 = RectOf(CWND_GaraDialog2);
    EXPECT_EQ(Gara2.X, 347);
    EXPECT_EQ(Gara2.Y + (INT)Gara2.Height, 1080);
    // The debug window's anchor was cleared: it stays where it was centred first.
    EXPECT_EQ(IGRRect(RectOf(CWND_XMLDebug)), IGRRect(DebugBefore));
    // The screen places are taken again by the default positions: B keeps the distance to the
    // bottom, C stays centred.
    Root()->SetDefaultPosition();
    EXPECT_EQ(IGRRect(RectOf(CWND_TutorialButton)), "5,856 32x32");
    EXPECT_EQ(IGRRect(RectOf(CWND_MailButton)), "79,856 32x32");
    EXPECT_EQ(IGRRect(RectOf(CWND_WarningDialog)), "832,486 256x108");
}

// The engine's screen rectangle becomes the root's own; its windows stay where they are.
TEST_F(FInGameRootTest, TheScreenRectangleIsTheRootsOwn) {
    RebuildRoot(1024, 768);
    const ZCRect Dialog = RectOf(CWND_GaraDialog1);
    UQ5ConsoleWnd* Interface = Console;
    Interface->SetScreenRect(10, 20, 810, 620);
    EXPECT_EQ(IGRRect(Root()->GetWindowRect()), "10,20 800x600");
    EXPECT_EQ(IGRRect(RectOf(CWND_GaraDialog1)), IGRRect(Dialog));
}

// The engine's rectangle is any four numbers: the root keeps its place within the window range
// and a size from 0 to that range, so a layout and the next frame's walks (a hit search takes
// every tree's bounds) add no numbers past the 32-bit range.
TEST_F(FInGameRootTest, AnExtremeOrBackwardsScreenRectangleIsHeldToTheWindowRange) {
    const INT Min = -2147483647 - 1, Max = 2147483647;
    const struct {
        const char* Why;
        INT Left, Top, Right, Bottom;
        const char* Kept;
    } Cases[] = {
        {"the widest rectangle", Min, Min, Max, Max, "-67108864,-67108864 67108864x67108864"},
        {"the widest, reversed", Max, Max, Min, Min, "67108864,67108864 0x0"},
        {"a backwards rectangle has no size", 800, 600, 0, 0, "800,600 0x0"},
        {"one edge far out", 0, 0, Max, 768, "0,0 67108864x768"},
        {"an ordinary screen", 10, 20, 810, 620, "10,20 800x600"},
    };

    UQ5ConsoleWnd* Interface = Console;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        RebuildRoot(1024, 768);
        Interface->SetScreenRect(C.Left, C.Top, C.Right, C.Bottom);
        EXPECT_EQ(IGRRect(Root()->GetWindowRect()), C.Kept);
        // A layout over the root's rectangle, then the hit searches of a frame.
        Root()->SetDefaultPosition();
        for (const INT X : {Min, 0, 500, Max}) Console->m_pVirtualWndMain->FindVelpane(X, X);
        EXPECT_EQ(IGRRect(Root()->GetWindowRect()), C.Kept);
    }
}

// ---- UI states ---------------------------------------------------------------------------------

TEST_F(FInGameRootTest, WindowsAreFiledUnderTheirStates) {
    RebuildRoot(1024, 768);
    auto Members = [&](const TCHAR* State) {
        std::vector<ZCWnd*> Out;
        if (UIGameState* S = Console->GetUIGameStateManager().FindState(State))
            for (ZCWnd* W : S->GetWindows()) Out.push_back(W);
        return Out;
    };
    auto W = [&](INT Id) { return Root()->GetWnd(Id); };
    struct Case {
        const TCHAR* State;
        std::vector<ZCWnd*> Expected;
    };
    const Case Cases[] = {
        {TEXT("LoginState"),
         {W(CWND_CountryLogo), W(CWND_CountryMiniLogo), W(CWND_LoginFunction), W(CWND_Auth), W(CWND_Message),
          W(CWND_GaraDialog1), W(CWND_WarningDialog), W(CWND_HelpHtmlViewer)}},
        {TEXT("EulaMsgState"), {W(CWND_CountryLogo), W(CWND_CountryMiniLogo), W(CWND_Eula), W(CWND_Message)}},
        {TEXT("CharacterSelectState"), {W(CWND_Lobby), W(CWND_Message), W(CWND_GaraDialog1), W(CWND_WarningDialog)}},
        {TEXT("LoadingState"), {W(CWND_GaraDialog1), W(CWND_WarningDialog)}},
        {TEXT("GamingState"),
         {W(CWND_OlympiadTarget), W(CWND_FishViewport), W(CWND_GaraDialog1), W(CWND_WarningDialog), W(CWND_Petition),
          W(CWND_PetitionFeedBack), W(CWND_Calc), W(CWND_Empower), W(CWND_Chat), W(CWND_NPCHtmlViewer),
          W(CWND_ItemHtmlViewer), W(CWND_HelpHtmlViewer), W(CWND_GMPetition), W(CWND_PetitionBegin), W(CWND_Party),
          W(CWND_PetStatus), W(CWND_SummonedStatus), W(CWND_Inventory), W(CWND_TargetStatus), W(CWND_Store),
          W(CWND_Shop), W(CWND_ShopPreview), W(CWND_ManorShop), W(CWND_VIPShop), W(CWND_Menu), W(CWND_SystemMenu),
          W(CWND_Trade), W(CWND_MacroList), W(CWND_MacroEdit), W(CWND_MacroInfo), W(CWND_Train), W(CWND_Board),
          W(CWND_TutorialViewer), W(CWND_TutorialButton), W(CWND_QuestButton), W(CWND_MailButton), W(CWND_Pet),
          W(CWND_Summoned), W(CWND_Radar), W(CWND_SiegeInfo), W(CWND_RecipeBook), W(CWND_RecipeTree),
          W(CWND_RecipeManufacture), W(CWND_RecipeShop), W(CWND_RecipeBuyList), W(CWND_RecipeBuyManufacture),
          W(CWND_HennaList), W(CWND_HennaInfo), W(CWND_Messenger), W(CWND_GM), W(CWND_GMInventory),
          W(CWND_GMMagicSkill), W(CWND_GMDetailStatus), W(CWND_GMQuest), W(CWND_GMStore), W(CWND_GMAction),
          W(CWND_BroadcastGM), W(CWND_BroadcastGMFence), W(CWND_ManorInfo), W(CWND_ManorSeedSetting),
          W(CWND_ManorCropSetting), W(CWND_ManorCropSell), W(CWND_ManorCropSellChange), W(CWND_ManorSeedChange),
          W(CWND_ManorCropChange), W(CWND_HeroTower), W(CWND_HeroTowerContent), W(CWND_PrivateShop),
          W(CWND_PrivateBuy), W(CWND_Deliver), W(CWND_SelectDeliver), W(CWND_GaraDialog2), W(CWND_GMSnoopManager),
          W(CWND_TownMap), W(CWND_Observer), W(CWND_XMasSeal), W(CWND_ZoneTitle), W(CWND_SSQMainBoard),
          W(CWND_QuestList), W(CWND_CommandChannel), W(CWND_ItemEnchant), W(CWND_RestartMenu), W(CWND_PCCafeEvent)}},
        {TEXT("WarnMsgState"), {W(CWND_Warning)}},
        {TEXT("OlympiadObserverState"),
         {W(CWND_OlympiadControl), W(CWND_OlympiadPlayer1), W(CWND_OlympiadPlayer2), W(CWND_OlympiadEffects1),
          W(CWND_OlympiadEffects2)}},
        {TEXT("BroadcastObserverState"), {W(CWND_BroadcastObserver)}},
    };
    for (const Case& C : Cases) EXPECT_EQ(Members(C.State), C.Expected) << ToUtf8(C.State);
    // The debug window belongs to no state.
    for (UIGameState* S : Console->GetUIGameStateManager().GetStates())
        EXPECT_FALSE(S->IsWindowInState(W(CWND_XMLDebug))) << ToUtf8(S->GetStateName());
}

TEST_F(FInGameRootTest, StateChangesShowTheMembersAndTheObserverViewFollowsTheOlympiad) {
    APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
    Engine->Client->GetViewport(0)->Actor = Controller;
    RebuildRoot(1024, 768);
    Console->SetUIState(TEXT("GamingState"));
    // The notice buttons are members (the game events show them).
    EXPECT_TRUE(Console->GetUIGameStateManager().IsWindowInCurrentState(Root()->GetWnd(CWND_TutorialButton)));
    // The first change leaves every state, the olympiad's too (its view goes off).
    EXPECT_EQ(Controller->bObserverView, 0);
    Controller->ObserverViewChanges = 0;
    Console->SetUIState(TEXT("OlympiadObserverState"));
    EXPECT_EQ(Controller->bObserverView, 1);
    Console->SetUIState(TEXT("GamingState"));
    EXPECT_EQ(Controller->bObserverView, 0);
    EXPECT_EQ(Controller->ObserverViewChanges, 2);
    // The replay's chat and the full exit from the game reach the root window (whose chat,
    // quest and PC-cafe windows are not made) without harm.
    Console->SetUIState(TEXT("ReplayState"));
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_FALSE(Console->GetUIGameStateManager().IsWindowInCurrentState(Root()->GetWnd(CWND_TutorialButton)));
    EXPECT_TRUE(Console->GetUIGameStateManager().IsWindowInCurrentState(Root()->GetWnd(CWND_CountryLogo)));
    Engine->Client->GetViewport(0)->Actor = nullptr;
}

// ---- The clock, the input method, the notice buttons -----------------------------------------

TEST_F(FInGameRootTest, BalloonClockCountsSecondsUntilTheRootGoes) {
    RebuildRoot(1024, 768);
    for (INT i = 0; i < 7; i++) Console->Tick(0.5f);
    // 3.5 s: the clock fired three times (a period ends when more than a second has passed).
    EXPECT_EQ(Root()->GetSecondCount(), 3);
    Console->DestroyInGameRootWnd();
    for (const ZTimerInfo& T : Console->m_TimerList)
        if (T.Id == CONSOLE_BALLOON_TIMER_ID) {
            EXPECT_TRUE(T.bKilled);
        }
}

TEST_F(FInGameRootTest, ShowingTheRootSetsNativeModeAndGivesTheContextBack) {
    for (INT Language : {LANG_Korean, LANG_English}) {
        GLanguageType = Language;
        if (HIMC Imc = ImmGetContext(GGameWindowHandle)) {
            ImmSetConversionStatus(Imc, 0, 0);
            ImmReleaseContext(GGameWindowHandle, Imc);
        }
        RebuildRoot(1024, 768);
        Root()->HideWindow();
        Root()->ShowWindow();
        EXPECT_EQ(PlatformGetOpenIMEContexts(), 0) << Language;
        HIMC Imc = ImmGetContext(GGameWindowHandle);
        ASSERT_NE(Imc, nullptr);
        DWORD Conversion = 0, Sentence = 0;
        ImmGetConversionStatus(Imc, &Conversion, &Sentence);
        ImmReleaseContext(GGameWindowHandle, Imc);
        EXPECT_EQ((Conversion & IME_CMODE_NATIVE) != 0, Language == LANG_Korean) << Language;
    }
}

TEST_F(FInGameRootTest, NoticeButtonsRunTheirActionsWhenClicked) {
    RebuildRoot(1024, 768);
    Console->SetUIState(TEXT("GamingState"));
    UQ5NetworkHandler* Net = Console->GetNetworkHandler();
    ASSERT_NE(Net, nullptr);
    struct Case {
        INT Id;
        const char* Why;
        INT Requests;  // tutorial requests sent by the click
    };
    const Case Cases[] = {
        {CWND_TutorialButton, "asks the server for the tutorial of its data", 1},
        {CWND_QuestButton, "opens the main window's quest page (no XML main window here)", 0},
        {CWND_MailButton, "the board page needs the board window", 0},
    };
    for (const Case& C : Cases) {
        ZCEffectButton* Button = Cast<ZCEffectButton>(Root()->GetWnd(C.Id));
        ASSERT_NE(Button, nullptr) << C.Why;
        Button->SetData(7);
        Button->ShowWindow();
        Net->ClearRequests();
        const ZCRect R = Button->GetWindowRect();
        const LPARAM At = PackPoint(R.X + 10, R.Y + 10);
        EXPECT_EQ(Console->IsInterfaceFocused(R.X + 10, R.Y + 10), 1) << C.Why;
        // The bare screen around it belongs to the game.
        EXPECT_EQ(Console->IsInterfaceFocused(600, 400), 0) << C.Why;
        Console->DispatchWndMsg(WM_MOUSEMOVE, 0, At);
        Console->DispatchWndMsg(WM_LBUTTONDOWN, 1, At);
        Console->DispatchWndMsg(WM_LBUTTONUP, 0, At);
        EXPECT_EQ(Net->CountRequests(TEXT("NetTutorialQuestionMark")), C.Requests) << C.Why;
        if (C.Requests) {
            EXPECT_EQ(Net->Requests(0).GetInt(0), 7) << C.Why;
        }
        EXPECT_FALSE(Button->IsShowWindow()) << C.Why;
    }
}

}  // namespace
