// Test doubles for the console window, the XML UI manager and the script events:
//   - a log of what windows and scripts received, in order (EventLog);
//   - ZCHNTestWnd, a window that logs its private and timer messages and may carry a script;
//   - the script package "HNTestScripts": "RecordScript" extends UIScript and overrides all
//     35 events with a body that logs the event and its arguments; "QuietScript" overrides
//     none; hooks let a test act from inside a handler;
//   - FConsoleTest, a fixture with an engine (recording canvas, audio) and a started console
//     window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "Engine.h"
#include "UIEvents.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "UIScript.h"
#include "VirtualMain.h"
#include "XMLUIManager.h"
#include "ZConsoleWindow.h"
#include "ZWnd.h"

// Wide-string equality for test expectations.
#define EXPECT_TEXT_EQ(A, B) EXPECT_TRUE(FString(A).ExactEquals(FString(B))) << ToUtf8(FString(A))

// What windows and scripts received, as "who:what(args)".
std::vector<std::string>& EventLog();
std::string ToUtf8(const FString& S);
// Reads every parameter of a script call and joins them as "1,text,stack,Name/57";
// the parameter stack passed, if any, is returned in OutParams.
std::string FormatScriptArgs(FFrame& Stack, UParamStack** OutParams = nullptr);

// Called inside a RecordScript handler after it logged: (script, event name).
extern std::function<void(UUIScript*, const std::string&)> GScriptHook;

class ZCHNTestWnd : public ZCWnd {
    DECLARE_CLASS(ZCHNTestWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCHNTestWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    UUIScript* GetUIScript() override { return Script ? Script : ZCWnd::GetUIScript(); }
    INT OnPaint(ZCGDevice* Device) override;

    std::string Tag;                 // log name ("" = the window name)
    UUIScript* Script = nullptr;     // not owned
    // Called after a WM_TIMER was logged.
    std::function<void(ZCHNTestWnd*, INT)> OnTimerHook;
};

// The requests the recording network handler holds, described in order and joined by one
// blank ("" without a handler).
std::string DescribeRequests(const UQ5NetworkHandler* Net);
// How many lines of the log history hold Part.
INT CountLogLinesHolding(const char* Part);
// The built content's textures in the game folder GameDir (linked, copied where no link can be
// made): windows load theirs as they are made, and a draw of a missing texture is no call.
void UseBuiltTextures(const std::string& GameDir);
// The built UI font in slot 0, as the engine's start-up loads it (texts are measured in it);
// its texture comes with UseBuiltTextures.
void UseBuiltUIFont(const std::string& GameDir);
// Paints Wnd alone on Canvas, recording: where it drew Texture (DrawTexture and
// DrawTextureRect), each as "<x>,<y>" from the window's corner, joined by "|".
std::string PaintedTexturePlaces(UCanvas* Canvas, ZCWnd* Wnd, UObject* Texture);
// A page file as the viewer reads page files: the text (ASCII) in UTF-16 little-endian
// after its byte-order mark.
std::vector<BYTE> PageFileBytes(const std::string& Ascii);
// A page file whose combo box "page" holds Name: the form value tells which page a viewer
// holds.
std::vector<BYTE> NamedPageBytes(const std::string& Name);

// Makes a script object of "HNTestScripts.<ClassName>" with the given log tag.
UUIScript* MakeTestScript(const TCHAR* ClassName, const std::string& Tag);
// The log tag of a script made by MakeTestScript.
std::string ScriptTag(UUIScript* Script);
// Registers (and later unregisters) the package "HNTestScripts".
void RegisterTestScripts();
void UnregisterTestScripts();

class FConsoleTest : public FVelpaneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window registered with the console's root at the top level; TearDown destroys it.
    ZCHNTestWnd* NewTopWnd(const TCHAR* Name, INT X = 0, INT Y = 0, INT W = 100, INT H = 100, DWORD Style = 0);
    // A child window of Parent (the parent's destruction takes it along).
    ZCHNTestWnd* NewChildWnd(ZCWnd* Parent, const TCHAR* Name, INT X = 0, INT Y = 0, INT W = 50, INT H = 50,
                             DWORD Style = 0);
    // Unregisters and deletes a window made by NewTopWnd before TearDown.
    void DestroyTopWnd(ZCHNTestWnd* Wnd);

    // The tests of the areas below the console window test it without the in-game root
    // window: its game windows' timers, states, save ids and children would stand in every
    // count those tests make; nor with the UI state start-up entered. The console's own
    // tests set this before SetUp.
    UBOOL bKeepInGameRoot = 0;
    // Set before SetUp by fixtures that make the in-game root again at once, after giving it
    // their language, font or texts: the root start-up makes is then made without its game
    // windows, as the XML-only mode makes it, since it is taken down unseen.
    UBOOL bInGameRootMadeAgain = 0;

    UEngine* Engine = nullptr;
    ZConsoleWnd* Console = nullptr;
    std::vector<ZCHNTestWnd*> TopWindows;
};

// A console test with a small game: a network handler that records the requests, and the
// player (StartPlayer) with a pawn and controller. Objects made with NewObject are destroyed
// at TearDown, after the engine lets go of the handler, the target and the player.
class FConsoleGameTest : public FConsoleTest {
protected:
    void StartNetwork() {
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    // The player (500) standing at (1, 2, 3).
    APawn* StartPlayer() {
        Controller = NewObject<AYsmerePlayerController>();
        Pawn = NewObject<APawn>();
        Pawn->ObjectID = 500;
        Pawn->Location = FVector(1.f, 2.f, 3.f);
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        return Pawn;
    }
    User* AddUser(INT ID, const TCHAR* Name, DWORD Flags) {
        User U;
        U.ID = ID;
        U.Name = Name;
        U.Flags = Flags;
        return Net->AddUser(U);
    }
    template <class T> T* NewObject() {
        T* O = ConstructObject<T>();
        Objects.push_back(O);
        return O;
    }
    void TearDown() override {
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            if (Engine->Client) {
                Engine->Client->TargetedActor = nullptr;
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
            }
        }
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        for (UObject* O : Objects) O->ConditionalDestroy();
        Objects.clear();
        FConsoleTest::TearDown();
    }

    UQ5NetworkHandler* Net = nullptr;
    APlayerController* Controller = nullptr;
    APawn* Pawn = nullptr;
    std::vector<UObject*> Objects;
};
