// The developer viewers' test fixture: a started console window (FConsoleTest) over a small
// world (a level with its ground at 0, the player's controller and a pawn of character type
// 0 standing on it) and small game-data tables (ViewerTestSupport.cpp lists them). Viewers
// are made as top-level windows of the console's root, as the pawn-viewer start-up makes
// them, and are destroyed at the end with the world.
#pragma once

#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "UnWorld.h"
#include "VirtualMain.h"
#include "WinMessages.h"

class ZCEditBox;
class ZCCheckBox;

class FViewerTest : public FConsoleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A viewer made at (X, Y) with its size and registered at the top level.
    template <class T> T* MakeViewer(INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
        T* Wnd = new T();
        Wnd->SetPosition(X, Y, W, H, 0, 0, 3);
        Wnd = Console->m_pVirtualWndMain->AdoptTopWindow(Wnd, Style);
        if (Wnd) Viewers.push_back(Wnd);
        return Wnd;
    }
    // A control's notification to its window (0x501 with the control id and value), as the
    // control sends it.
    static INT Notify(ZCWnd* Wnd, INT ControlID, INT Value = 0) {
        return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)ControlID, (LPARAM)Value);
    }
    // A press of the left button on a check box (it toggles and tells its window).
    static void ClickCheck(ZCCheckBox* Check);
    // Replaces an edit box's text, as typing would leave it.
    static void Type(ZCEditBox* Edit, const TCHAR* Text);
    // A mouse message at a screen point.
    static INT Mouse(ZCWnd* Wnd, UINT Msg, INT X, INT Y) { return Wnd->WindowProc(Msg, 0, PackPoint(X, Y)); }
    // The screen point in the middle of a grid's cell Index (cells of 32 with gaps of 1).
    static ZCPoint CellCentre(ZCWnd* Grid, INT Index, INT Columns);

    // A pawn of a class of the tables, spawned in the level; the player's target when bTarget.
    AQ5Pawn* SpawnPawn(const TCHAR* ClassName, const FVector& At, UBOOL bTarget = 0);
    AQ5Pawn* PlayerPawn() const { return Cast<AQ5Pawn>(Player->Pawn); }
    UGameEngine* Game() const { return Cast<UGameEngine>(Engine); }
    // The calls recorded on the player's pawn since the last look, and the record emptied.
    static std::vector<std::string> TakeCalls(TArray<FString>& Calls);
    // Lines of the engine log that hold Part.
    static INT LogLines(const char* Part) { return CountLogLinesHolding(Part); }

    ULevel* Level = nullptr;
    APlayerController* Player = nullptr;
    std::vector<ZCWnd*> Viewers;
};
