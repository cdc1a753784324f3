/*
 * Builds the simple-control fixture. The panel writes control notifications into the shared event
 * log and passes every message on. SetUp loads fonts onto the measuring canvas, the test scripts,
 * game data and the panel with its recording script. PaintCalls paints the tree while recording
 * canvas calls. CallsNamed, TextDraws and TextureDraws only read what the last recording left, so
 * they need PaintCalls first.
 */
#include "SimpleControlTestSupport.h"

#include <cstdio>
#include <cstring>

#include "GameData.h"

IMPLEMENT_CLASS_FULL(ZCSCOwnerWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCSCOwnerWnd::InternalConstructor)

INT ZCSCOwnerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        char Buf[64];
        // The "owner:" prefix tells these lines apart from the script's "script:" events in the
        // shared log.
        snprintf(Buf, sizeof(Buf), "owner:0x501(%d,%d)", (int)(INT)WParam, (int)(INT)LParam);
        EventLog().push_back(Buf);
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

void FSimpleControlTest::SetUp() {
    // After the base SetUp, each font slot the viewport has exactly is copied onto the measuring
    // canvas; empty slots are left as they are.
    FDispatchTest::SetUp();
    // Text is measured on the engine viewport's canvas: it gets the UI font too.
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++)
            if (UQ5Font* F = Viewport->GetFontExact(Slot)) View->Canvas->SetFont(Slot, F, 0);
    RegisterTestScripts();
    ClearEvents();
    GQ5GameData.Clear();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n0\tZero\n10\tSound\n11\tMusic\n12\tEffects\n"), TEXT("test"));
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n5\tFive message\t\t\t0\tFFFFFFFF\n"),
                                TEXT("test"));
    // The script is made before the panel so that the panel's GetUIScript returns it from the
    // start.
    Script = MakeTestScript(TEXT("RecordScript"), "script");
    Panel = NewWnd<ZCSCOwnerWnd>();
    Panel->SetWindowName(TEXT("Panel"));
    Panel->Script = Script;
    // Panel at (20, 20), 560 x 400; controls added through Add are placed relative to it.
    AddTopWindow(Panel, ZWS_SHOW, PanelX, PanelY, PanelW, PanelH);
}

// Emptying every canvas font slot before the base TearDown leaves the canvas holding no font from
// this test.
void FSimpleControlTest::TearDown() {
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++) View->Canvas->SetFont(Slot, nullptr, 0);
    FDispatchTest::TearDown();
    GQ5GameData.Clear();
    UnregisterTestScripts();
    ClearEvents();
}

const TArray<FCanvasCall>& FSimpleControlTest::PaintCalls() {
    // Recording is switched on and the array emptied before painting, so it holds only this
    // paint's calls; recording stays on afterwards.
    Viewport->SetRecordCalls(1);
    Viewport->Calls.Empty();
    PaintTree();
    return Viewport->Calls;
}

std::vector<FCanvasCall> FSimpleControlTest::CallsNamed(const TCHAR* Name) {
    std::vector<FCanvasCall> Out;
    // Only reads the last recording; it does not paint.
    for (const FCanvasCall& C : Viewport->Calls)
        if (C.Name.ExactEquals(FString(Name))) Out.push_back(C);
    return Out;
}

// Argument 3 is the text and arguments 0 and 1 are x and y, giving strings such as "OK@40,32".
std::vector<std::string> FSimpleControlTest::TextDraws() {
    std::vector<std::string> Out;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
        Out.push_back(ToUtf8(C.Args(3).AsString()) + "@" + std::to_string(C.Args(0).AsInt()) + "," +
                      std::to_string(C.Args(1).AsInt()));
    return Out;
}

// Argument 8 is compared by pointer with Texture; arguments 0 to 3 give x, y, w and h.
std::vector<std::string> FSimpleControlTest::TextureDraws(UObject* Texture) {
    std::vector<std::string> Out;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawTexture")))
        if (C.Args(8).AsObject() == Texture)
            Out.push_back(std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()) + "," +
                          std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
    return Out;
}

FString FSimpleControlTest::Wide(const char* S) { return appFromUTF8(S); }

std::string FSimpleControlTest::Events() {
    std::string Out;
    for (const std::string& E : EventLog()) {
        // The plain mouse events every window raises are not what these tests look at.
        if (E.rfind("script:OnLButton", 0) == 0) continue;
        // Only events that start with "script:OnLButton" are dropped (rfind at 0 is a prefix
        // test); the rest are joined with single spaces.
        Out += (Out.empty() ? "" : " ") + E;
    }
    return Out;
}
