// The saved window layout: what leaving the game writes to WindowsInfo.ini, what start-up
// makes of it, and the two layout resets (new screen size, default places).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "TestConsoleSupport.h"
#include "UnConfig.h"

namespace {

// A window that counts its position changes and records the control notifications it gets
// (a grip resize arrives as one).
class ZCLayoutTestWnd : public ZCWnd {
    DECLARE_CLASS(ZCLayoutTestWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCLayoutTestWnd() = default;
    void SetPosition(INT X, INT Y, INT Width, INT Height, UBOOL bScreenPos, INT KindX, INT KindY) override {
        Moves++;
        ZCWnd::SetPosition(X, Y, Width, Height, bScreenPos, KindX, KindY);
    }
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == 0x501) {
            Notes.push_back(std::to_string((INT)WParam) + ":" + std::to_string((INT)LParam));
            return 1;
        }
        return ZCWnd::WindowProc(Msg, WParam, LParam);
    }
    void SetDefaultPosition() override {
        Defaults++;
        ZCWnd::SetDefaultPosition();
    }
    INT Moves = 0;
    INT Defaults = 0;
    std::vector<std::string> Notes;
};

std::string LayoutRectText(const ZCRect& R) {
    return std::to_string(R.X) + "," + std::to_string(R.Y) + " " + std::to_string((INT)R.Width) + "x" +
           std::to_string((INT)R.Height);
}

}  // namespace

IMPLEMENT_CLASS_FULL(ZCLayoutTestWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCLayoutTestWnd::InternalConstructor)

class FConsoleSavedLayoutTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // A plain window stands in for the in-game root: the layout walks whatever it holds.
        Root = NewTopWnd(TEXT("LayoutRoot"), 0, 0, 1024, 768, ZWS_SHOW);
        ASSERT_NE(Root, nullptr);
        Console->m_pConsole = Root;
        // Start-up read the (missing) file already: tests write theirs and read it afresh.
        GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
    }
    void TearDown() override {
        if (Console) Console->m_pConsole = nullptr;
        FConsoleTest::TearDown();
    }
    // A child of Parent (the root when null) at a screen rectangle, marked for saving when
    // either flag is set.
    ZCLayoutTestWnd* Child(const TCHAR* Name, ZCRect R, INT bPos, INT bSize, ZCWnd* Parent = nullptr,
                           DWORD Style = ZWS_SHOW, bool bMark = true) {
        if (!Parent) Parent = Root;
        ZCLayoutTestWnd* Wnd = new ZCLayoutTestWnd();
        Wnd->SetWindowName(Name);
        Wnd = Parent->AdoptChild(Wnd, Style);
        if (!Wnd) return nullptr;
        const ZCRect P = Parent->GetWindowRect();
        Wnd->SetPosition(R.X - P.X, R.Y - P.Y, (INT)R.Width, (INT)R.Height, 0, 0, 3);
        if (bMark) Wnd->SetSaveWnd(bPos, bSize);
        Wnd->Moves = 0;
        return Wnd;
    }
    void WriteLayoutFile(const std::string& Text) {
        WriteGameFile("System/WindowsInfo.ini", Text);
        GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
    }
    // The file as written by the configuration cache.
    std::string FlushedLayoutFile() {
        GConfig->Flush(0, ZConsoleWnd::SavedLayoutFile);
        return ReadGameFile("System/WindowsInfo.ini");
    }
    static std::string Value(const FString& Section, const TCHAR* Key) {
        FString V;
        if (!GConfig->GetString(*Section, Key, V, ZConsoleWnd::SavedLayoutFile)) return "-";
        return ToUtf8(V);
    }
    ZCHNTestWnd* Root = nullptr;
};

// Leaving the game and starting again gives every saved window its rectangle back: by name,
// by save id for a window without one, and for a window inside a parent that does not stand
// at the screen's corner (the file holds screen positions; the window is placed from its
// parent's corner, so it must not drift by the parent's offset).
TEST_F(FConsoleSavedLayoutTest, SaveThenRearrangeRestoresRectangles) {
    ZCLayoutTestWnd* Bag = Child(TEXT("LayoutBag"), ZCRect(100, 120, 200.f, 300.f), 1, 1);
    ZCLayoutTestWnd* Unnamed = Child(TEXT(""), ZCRect(40, 50, 80.f, 90.f), 1, 0);
    ZCLayoutTestWnd* Notes = Child(TEXT("LayoutNotes"), ZCRect(300, 300, 150.f, 100.f), 0, 1);
    ZCLayoutTestWnd* Panel = Child(TEXT("LayoutPanel"), ZCRect(500, 400, 300.f, 200.f), 0, 0);
    ZCLayoutTestWnd* Inner = Child(TEXT("LayoutInner"), ZCRect(520, 430, 60.f, 40.f), 1, 0, Panel);
    ASSERT_TRUE(Bag && Unnamed && Notes && Panel && Inner);
    ZCLayoutTestWnd* All[] = {Bag, Unnamed, Notes, Inner};
    std::vector<std::string> Saved;
    for (ZCLayoutTestWnd* W : All) Saved.push_back(LayoutRectText(W->GetWindowRect()));

    Console->SaveWndInfo(nullptr);
    const std::string File = FlushedLayoutFile();
    EXPECT_NE(File.find("[LayoutBag]"), std::string::npos) << File;
    EXPECT_NE(File.find("[" + std::to_string(Unnamed->GetSaveWndID()) + "]"), std::string::npos) << File;
    EXPECT_EQ(Value(TEXT("LayoutInner"), TEXT("posX")), "520");
    EXPECT_EQ(Value(TEXT("LayoutInner"), TEXT("posY")), "430");
    // Only the kept values are written: the size of a position-only window is not.
    EXPECT_EQ(Value(TEXT("LayoutNotes"), TEXT("posX")), "-");
    EXPECT_EQ(Value(TEXT("LayoutInner"), TEXT("width")), "-");

    // Somewhere else, another size: then the next start.
    for (ZCLayoutTestWnd* W : All) W->SetPosition(3, 4, 20, 10, 0, 0, 3);
    GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
    Console->ReArrangeSavedWnd();
    for (size_t i = 0; i < Saved.size(); i++) {
        const std::string Now = LayoutRectText(All[i]->GetWindowRect());
        // A position-only window keeps the size it has; a size-only one its place.
        if (All[i] == Unnamed || All[i] == Inner) {
            EXPECT_EQ(Now.substr(0, Now.find(' ')), Saved[i].substr(0, Saved[i].find(' '))) << i;
        } else if (All[i] == Notes) {
            EXPECT_EQ(Now.substr(Now.find(' ')), Saved[i].substr(Saved[i].find(' '))) << i;
        } else {
            EXPECT_EQ(Now, Saved[i]) << i;
        }
    }
}

// What start-up makes of a window's section: a place needs both coordinates, a size both
// values; a window resized by a grip gets the grip's notification (code 31 and the change
// along its direction) instead of a new size. Every size-listed window has its size from
// before written back to both keys, whatever the file held.
TEST_F(FConsoleSavedLayoutTest, RearrangeBySectionContents) {
    const struct {
        const char* Case;
        INT bPos, bSize;
        DWORD Style;
        INT GripDirection;
        const char* Section;
        const char* Rect;
        const char* Notes;      // "" none
        const char* Written;    // "width,height" after, "-,-" none
    } Cases[] = {
        {"place", 1, 0, 0, 0, "posX=300\nposY=200\n", "300,200 100x50", "", "-,-"},
        {"x alone", 1, 0, 0, 0, "posX=300\n", "10,20 100x50", "", "-,-"},
        {"y alone", 1, 0, 0, 0, "posY=200\n", "10,20 100x50", "", "-,-"},
        {"place not kept", 0, 1, 0, 0, "posX=300\nposY=200\n", "10,20 100x50", "", "100,50"},
        {"size", 0, 1, 0, 0, "width=240\nheight=130\n", "10,20 240x130", "", "100,50"},
        {"width alone", 0, 1, 0, 0, "width=240\n", "10,20 100x50", "", "100,50"},
        {"no section", 0, 1, 0, 0, "", "10,20 100x50", "", "100,50"},
        {"size not kept", 1, 0, 0, 0, "width=240\nheight=130\n", "10,20 100x50", "", "240,130"},
        {"both", 1, 1, 0, 0, "posX=7\nposY=8\nwidth=240\nheight=130\n", "7,8 240x130", "", "100,50"},
        {"grip along x", 0, 1, ZWS_RESIZEFRAME, 2, "width=160\nheight=70\n", "10,20 100x50", "31:60", "100,50"},
        {"grip along y", 0, 1, ZWS_RESIZEFRAME, 3, "width=160\nheight=70\n", "10,20 100x50", "31:20", "100,50"},
        {"grip shrinks", 0, 1, ZWS_RESIZEFRAME, 3, "width=160\nheight=30\n", "10,20 100x50", "31:-20", "100,50"},
        {"grip other way", 0, 1, ZWS_RESIZEFRAME, 1, "width=160\nheight=70\n", "10,20 100x50", "", "100,50"},
    };
    for (const auto& C : Cases) {
        ZCLayoutTestWnd* W = Child(TEXT("LayoutCase"), ZCRect(10, 20, 100.f, 50.f), C.bPos, C.bSize, nullptr,
                                   ZWS_SHOW | C.Style);
        ASSERT_NE(W, nullptr) << C.Case;
        W->SetResizeFrameDirection(C.GripDirection);
        WriteLayoutFile(std::string("[LayoutCase]\n") + C.Section);
        Console->ReArrangeSavedWnd();
        EXPECT_EQ(LayoutRectText(W->GetWindowRect()), C.Rect) << C.Case;
        std::string Notes;
        for (const std::string& N : W->Notes) Notes += (Notes.empty() ? "" : " ") + N;
        EXPECT_EQ(Notes, C.Notes) << C.Case;
        EXPECT_EQ(Value(TEXT("LayoutCase"), TEXT("width")) + "," + Value(TEXT("LayoutCase"), TEXT("height")),
                  C.Written)
            << C.Case;
        Root->UnRegisterChildWindow(W->GetHandle());
        delete W;
    }
}

// What a saved place or size of any 32-bit value makes at start-up on a 1024 x 768 screen: a
// place that shows something of the window is kept, one that shows nothing is brought back
// as near as the window fits, and no value overflows on the way (in a parent away from the
// screen's corner, through a grip).
TEST_F(FConsoleSavedLayoutTest, SavedValuesOfAnySizeAndPlacesOffTheScreen) {
    ZCLayoutTestWnd* Panel = Child(TEXT("LayoutHolder"), ZCRect(500, 400, 300.f, 200.f), 0, 0);
    ASSERT_NE(Panel, nullptr);
    const struct {
        const char* Case;
        const char* Section;
        ZCWnd* Parent;
        DWORD Style;
        const char* Rect;
        const char* Notes;
    } Cases[] = {
        {"far right and above", "posX=2147483647\nposY=-2147483648\n", nullptr, 0, "924,0 100x50", ""},
        {"far left and below", "posX=-2147483648\nposY=2147483647\n", nullptr, 0, "0,718 100x50", ""},
        {"dragged away", "posX=100000\nposY=100\n", nullptr, 0, "924,100 100x50", ""},
        {"just off the left edge", "posX=-100\nposY=10\n", nullptr, 0, "0,10 100x50", ""},
        {"half off the left edge: kept", "posX=-60\nposY=10\n", nullptr, 0, "-60,10 100x50", ""},
        {"half off the bottom right: kept", "posX=1000\nposY=740\n", nullptr, 0, "1000,740 100x50", ""},
        {"inside a parent, far away", "posX=-2147483648\nposY=-2147483648\n", Panel, 0, "0,0 100x50", ""},
        {"sizes at both ends", "width=2147483647\nheight=-2147483648\n", nullptr, 0, "10,20 67108864x0", ""},
        {"grip at the end", "width=2147483647\nheight=2147483647\n", nullptr, ZWS_RESIZEFRAME, "10,20 100x50",
         "31:67108864"},
    };
    for (const auto& C : Cases) {
        ZCLayoutTestWnd* W = Child(TEXT("LayoutCase"), ZCRect(10, 20, 100.f, 50.f), 1, 1, C.Parent, ZWS_SHOW | C.Style);
        ASSERT_NE(W, nullptr) << C.Case;
        W->SetResizeFrameDirection(C.Style ? 2 : 0);
        WriteLayoutFile(std::string("[LayoutCase]\n") + C.Section);
        Console->ReArrangeSavedWnd();
        EXPECT_EQ(LayoutRectText(W->GetWindowRect()), C.Rect) << C.Case;
        std::string Notes;
        for (const std::string& N : W->Notes) Notes += (Notes.empty() ? "" : " ") + N;
        EXPECT_EQ(Notes, C.Notes) << C.Case;
        (C.Parent ? C.Parent : Root)->UnRegisterChildWindow(W->GetHandle());
        delete W;
    }
}

// A WindowsInfo.ini that is a link to a file outside the game folder: leaving the game writes
// nothing into that file (and says why in the log).
TEST_F(FConsoleSavedLayoutTest, ALayoutFileLinkedOutOfTheGameFolderIsNotWrittenThrough) {
    const std::string Outside = GameDir() + "-outside.ini";
    {
        WriteGameFile("outside.tmp", "[Other]\nkey=1\n");
        ASSERT_EQ(rename(GamePath("outside.tmp").c_str(), Outside.c_str()), 0);
    }
    ASSERT_EQ(symlink(Outside.c_str(), GamePath("System/WindowsInfo.ini").c_str()), 0);
    ASSERT_NE(Child(TEXT("LayoutLeave"), ZCRect(33, 44, 100.f, 50.f), 1, 0), nullptr);
    GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
    appClearLogHistory();
    Console->SaveWndInfo(nullptr);
    GConfig->Flush(0, ZConsoleWnd::SavedLayoutFile);
    FILE* F = fopen(Outside.c_str(), "rb");
    ASSERT_NE(F, nullptr);
    char Buf[64] = {};
    const size_t Got = fread(Buf, 1, sizeof(Buf), F);
    fclose(F);
    unlink(Outside.c_str());
    EXPECT_EQ(std::string(Buf, Got), "[Other]\nkey=1\n");
    EXPECT_TRUE(appLogContains(TEXT("WindowsInfo.ini is not written: a link in its place leads out of the game folder")));
}

// A window registered twice for its place is in the list once and moved once; a null window
// is never registered.
TEST_F(FConsoleSavedLayoutTest, WindowRegisteredTwiceMovesOnce) {
    ZCLayoutTestWnd* W = Child(TEXT("LayoutTwice"), ZCRect(10, 20, 100.f, 50.f), 1, 0);
    ASSERT_NE(W, nullptr);
    Console->AddSavePositionWnd(W);
    Console->AddSavePositionWnd(nullptr);
    Console->AddSaveSizeWnd(nullptr);
    EXPECT_EQ(Console->m_SavePositionWndList.Num(), 1);
    EXPECT_EQ(Console->m_SaveSizeWndList.Num(), 0);
    WriteLayoutFile("[LayoutTwice]\nposX=70\nposY=80\n");
    Console->ReArrangeSavedWnd();
    EXPECT_EQ(W->Moves, 1);
    EXPECT_EQ(LayoutRectText(W->GetWindowRect()), "70,80 100x50");
}

// The walk skips a window that was never marked (save id 0) together with everything inside
// it, even children that are marked; a marked window without flags writes nothing itself
// but is walked.
TEST_F(FConsoleSavedLayoutTest, UnmarkedWindowHidesItsSubtree) {
    ZCLayoutTestWnd* Unmarked = Child(TEXT("LayoutUnmarked"), ZCRect(0, 0, 300.f, 300.f), 0, 0, nullptr, ZWS_SHOW, false);
    ZCLayoutTestWnd* Hidden = Child(TEXT("LayoutHiddenChild"), ZCRect(10, 10, 50.f, 50.f), 1, 1, Unmarked);
    ZCLayoutTestWnd* Marked = Child(TEXT("LayoutMarked"), ZCRect(400, 0, 300.f, 300.f), 0, 0);
    ZCLayoutTestWnd* Seen = Child(TEXT("LayoutSeenChild"), ZCRect(410, 10, 50.f, 50.f), 1, 1, Marked);
    ASSERT_TRUE(Unmarked && Hidden && Marked && Seen);
    EXPECT_EQ(Unmarked->GetSaveWndID(), 0);

    Console->SaveWndInfo(nullptr);
    const std::string File = FlushedLayoutFile();
    EXPECT_EQ(File.find("LayoutHiddenChild"), std::string::npos) << File;
    EXPECT_EQ(File.find("LayoutUnmarked"), std::string::npos) << File;
    EXPECT_EQ(File.find("[LayoutMarked]"), std::string::npos) << File;
    EXPECT_EQ(Value(TEXT("LayoutSeenChild"), TEXT("posX")), "410");
    EXPECT_EQ(Value(TEXT("LayoutSeenChild"), TEXT("height")), "50");

    // A subtree of its own is walked from there.
    GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
    Console->SaveWndInfo(Unmarked);
    EXPECT_EQ(Value(TEXT("LayoutHiddenChild"), TEXT("posY")), "10");
}

// Leaving the game writes the layout, then asks the engine to exit (the slot shared with it
// does the same); shutting down alone writes nothing.
TEST_F(FConsoleSavedLayoutTest, LeavingTheGameWritesTheLayout) {
    const struct {
        const char* Case;
        void (ZConsoleWnd::*Op)();
        bool bWritten;
        bool bExit;
    } Cases[] = {
        {"ExitGame", &ZConsoleWnd::ExitGame, true, true},
        {"SaveAndExit", &ZConsoleWnd::SaveAndExit, true, true},
        {"Finalize", &ZConsoleWnd::Finalize, false, false},
    };
    // Each case makes its own root (shutting down takes it along).
    Console->m_pConsole = nullptr;
    DestroyTopWnd(Root);
    for (const auto& C : Cases) {
        if (!Console->m_bInitialized) {
            ASSERT_EQ(Console->Init(Engine), 1);
            Console->DestroyInGameRootWnd();
        }
        Root = NewTopWnd(TEXT("LayoutRoot"), 0, 0, 1024, 768, ZWS_SHOW);
        Console->m_pConsole = Root;
        ASSERT_NE(Child(TEXT("LayoutLeave"), ZCRect(33, 44, 100.f, 50.f), 1, 0), nullptr);
        GConfig->UnloadFile(ZConsoleWnd::SavedLayoutFile);
        appClearExitRequest();
        (Console->*C.Op)();
        EXPECT_EQ(Value(TEXT("LayoutLeave"), TEXT("posX")) == "33", C.bWritten) << C.Case;
        EXPECT_EQ(appIsExitRequested() != 0, C.bExit) << C.Case;
        if (Console->m_bInitialized) {
            Console->m_pConsole = nullptr;
            DestroyTopWnd(Root);
        } else {
            // Shutting down took the root window with it.
            TopWindows.erase(std::remove(TopWindows.begin(), TopWindows.end(), Root), TopWindows.end());
        }
        Root = nullptr;
    }
    appClearExitRequest();
}

// A new screen size: minimised windows come back (not in an XML-only interface) and the root
// takes the size; a screen of 0 x 0 changes nothing.
TEST_F(FConsoleSavedLayoutTest, NewScreenSizeRestoresAndResizes) {
    const struct {
        const char* Case;
        INT ScreenX, ScreenY;
        INT OnlyXML;
        const char* RootRect;
        bool bStillMinimized;
    } Cases[] = {
        {"new size", 800, 600, 0, "0,0 800x600", false},
        {"XML only", 1280, 720, 1, "0,0 1280x720", true},
        {"no screen", 0, 0, 0, "0,0 1024x768", true},
    };
    for (const auto& C : Cases) {
        Root->SetWindowSize(1024.f, 768.f);
        ZCLayoutTestWnd* W = Child(TEXT("LayoutIconic"), ZCRect(50, 60, 120.f, 80.f), 1, 0, nullptr,
                                   ZWS_SHOW | ZWS_MINIMIZABLE);
        ASSERT_NE(W, nullptr) << C.Case;
        W->MinimizeWindow();
        ASSERT_TRUE(W->IsMinimizedWindow()) << C.Case;
        GTOVScreenX = C.ScreenX;
        GTOVScreenY = C.ScreenY;
        GIsOnlyXMLUI = C.OnlyXML;
        Console->RearrangePosition();
        EXPECT_EQ(LayoutRectText(Root->GetWindowRect()), C.RootRect) << C.Case;
        EXPECT_EQ(W->IsMinimizedWindow() != 0, C.bStillMinimized) << C.Case;
        Root->UnRegisterChildWindow(W->GetHandle());
        delete W;
    }
    GIsOnlyXMLUI = 0;
}

// Default places: the root takes the screen size and each of its windows goes to its own
// default place (here a size of 90 x 40); without a root nothing happens.
TEST_F(FConsoleSavedLayoutTest, DefaultPositionPutsWindowsBack) {
    GTOVScreenX = 800;
    GTOVScreenY = 600;
    ZCLayoutTestWnd* W = Child(TEXT("LayoutDefault"), ZCRect(300, 300, 100.f, 50.f), 1, 0);
    ASSERT_NE(W, nullptr);
    W->SetDefaultPositionInfo(0, 1, 12, 34, 90, 40);
    Console->DefaultPosition();
    EXPECT_EQ(LayoutRectText(Root->GetWindowRect()), "0,0 800x600");
    EXPECT_EQ(W->Defaults, 1);
    EXPECT_EQ((INT)W->GetWindowRect().Width, 90);

    Console->m_pConsole = nullptr;
    Console->DefaultPosition();
    Console->RearrangePosition();
    Console->ReArrangeSavedWnd();
    EXPECT_EQ(W->Defaults, 1);
    Console->m_pConsole = Root;
}
