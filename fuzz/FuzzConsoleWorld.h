// A started console window for the fuzz targets that go as far as windows: a game folder of
// its own (System/ to work in, empty Interface/, Textures/ and GameData/ beside it), the
// engine on a counting canvas with a fixed 7 x 12 font, and the console window started with
// the in-game root of the XML-only interface (or, with bGameWindows, the in-game root that
// makes every hand-built game window of its table, and the engine's network handler with its
// world tables), so that windows are registered, laid out, ticked and painted as in the game.
// Made once per process and never destroyed (make it with new); at exit the console and the
// engine are taken down and the folder removed. The fuzzer's own folder is given back between
// inputs (it reads its corpus from there).
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnFont.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "ZConsoleWindow.h"

struct FFuzzConsoleWorld {
    std::string Root;    // the game folder
    std::string Folder;  // its System/
    UEngine* Engine = nullptr;
    ZConsoleWnd* Console = nullptr;
    UCanvas* Canvas = nullptr;

    explicit FFuzzConsoleWorld(const char* Name, bool bGameWindows = false) {
        appSetLogEcho(0);
        std::string Template = std::string("/tmp/velpane-fuzz-") + Name + "-XXXXXX";
        if (!mkdtemp(Template.data())) __builtin_trap();
        for (const char* Sub : {"/System", "/Interface", "/Textures", "/GameData"})
            if (mkdir((Template + Sub).c_str(), 0700) != 0) __builtin_trap();
        Root = Template;
        Folder = Template + "/System";
        FFuzzFolder In(*this);
        appEngineStartup();
        Engine = ConstructObject<UEngine>();
        Engine->AddToRoot();
        Engine->Init(640, 480, CANVAS_Null, 0, bGameWindows ? 1 : 0);
        Canvas = Engine->Client->GetViewport(0)->Canvas;
        UQ5FixedFont* Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Font->AddToRoot();
        Canvas->SetFont(0, Font, 1);
        Console = ConstructObject<ZConsoleWnd>();
        Console->AddToRoot();
        GQ5Console = Console;
        Engine->Console = Console;
        GIsOnlyXMLUI = bGameWindows ? 0 : 1;
        if (Console->Init(Engine) != 1) __builtin_trap();
        Canvas->SetFont(0, Font, 1);
        // Taken down at exit before the log and the object list it writes to go.
        World() = this;
        std::atexit([] {
            if (FFuzzConsoleWorld* W = World()) W->TearDown();
        });
    }
    static FFuzzConsoleWorld*& World() {
        static FFuzzConsoleWorld* Made = nullptr;
        return Made;
    }
    void TearDown() {
        {
            FFuzzFolder In(*this);
            TakeDown();
        }
        std::error_code Ec;
        std::filesystem::remove_all(Root, Ec);
    }
    void TakeDown() {
        if (Console) {
            Console->Finalize();
            Console->RemoveFromRoot();
            Console->ConditionalDestroy();
            if (GQ5Console == Console) GQ5Console = nullptr;
            Console = nullptr;
        }
        if (Engine) {
            Engine->RemoveFromRoot();
            Engine->ConditionalDestroy();
            Engine = nullptr;
        }
        UObject::CollectGarbage();
    }
    // Works in the world's System/ folder while it lives.
    struct FFuzzFolder {
        std::string Saved;
        explicit FFuzzFolder(const FFuzzConsoleWorld& World) {
            char Buf[4096];
            if (!getcwd(Buf, sizeof(Buf)) || chdir(World.Folder.c_str()) != 0) __builtin_trap();
            Saved = Buf;
        }
        ~FFuzzFolder() {
            if (chdir(Saved.c_str()) != 0) __builtin_trap();
        }
    };
    // One frame: the console's tick and its paint pass onto the counting canvas.
    void Frame() {
        Console->Tick(0.05f);
        Console->ConsolePostRender(Canvas);
    }
};
