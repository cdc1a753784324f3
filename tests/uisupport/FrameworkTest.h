// Fixture of the window framework tests: a fresh game folder (FVelpaneTest) with the built
// content copied in (textures, font files, game data), the engine side started (default
// textures, input keys, engine globals reset), and a pixel viewport canvas with the
// generated UI font in slot 0 that the drawing device measures with.
//
// The root window manager is made on first use (Root()) and torn down with every window the
// test made through NewWnd, so a test only builds its tree and paints or dispatches.
// PaintTree runs the root's paint pass onto the viewport canvas; WriteSnapshot also writes
// it as a PNG into VELPANE_SNAPSHOT_DIR for a person to look at.
#pragma once

#include <string>
#include <vector>

#include "TestSupport.h"
#include "Engine.h"
#include "VirtualMain.h"
#include "ZGDevice.h"
#include "ZWnd.h"

class FFrameworkTest : public FVelpaneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    enum { ViewportWidth = 640, ViewportHeight = 480 };

    // Where the build put the generated content, and where snapshots go.
    static std::string ContentDir();
    static std::string SnapshotDir();
    static std::string SnapshotPath(const std::string& Name);  // <dir>/<Name>.png

    // The root window manager (made on first call; torn down by TearDown).
    ZCVirtualWndMain* Root();

    // Makes a window of class T (the engine allocator, built by its constructor) that
    // TearDown destroys. Arguments go to T's constructor.
    template <class T, class... A> T* NewWnd(A&&... Args) {
        T* Wnd = new T(static_cast<A&&>(Args)...);
        Made.push_back(Wnd);
        return Wnd;
    }
    // Registers Wnd as a top-level window with Style, at (X, Y) with the size (screen
    // pixels), and gives it its handle. Null when the root refuses it (and has deleted it).
    ZCWndHandle* AddTopWindow(ZCWnd* Wnd, DWORD Style, INT X, INT Y, INT Width, INT Height);
    // Registers Child under Parent with Style at (X, Y) relative to the parent. Null when the
    // registration is refused (and the child deleted).
    ZCWndHandle* AddChildWindow(ZCWnd* Parent, ZCWnd* Child, DWORD Style, INT X, INT Y, INT Width, INT Height);

    // Takes places in the root's registry (a hidden placeholder registered over and over)
    // until only Free are left, so that what registers next is refused once they are used
    // up; DrainRegistry gives them back (TearDown does too).
    void FillRegistry(INT Free);
    void DrainRegistry();

    // Clears the viewport canvas to Background and runs the root's paint pass on it (the
    // console's post-render sequence: SetGDevice, WM_PAINT, ReleaseGDevice).
    UCanvas* PaintTree(FColor Background = FColor(40, 48, 56, 255));
    // PaintTree, then writes the canvas to SnapshotPath(Name). Returns the path ("" when
    // the file could not be written).
    std::string WriteSnapshot(const std::string& Name, FColor Background = FColor(40, 48, 56, 255));

    // A canvas of the given mode sharing the viewport's fonts (destroyed by TearDown).
    UCanvas* NewCanvas(INT Width, INT Height, ECanvasMode Mode);

    UCanvas* Viewport = nullptr;
    UQ5Font* UIFont = nullptr;  // slot 0 of the viewport canvas

private:
    void CopyContent();
    void DestroyWindows();

    ZCVirtualWndMain* RootWnd = nullptr;
    std::vector<ZCWnd*> Made;
    ZCWnd* Placeholder = nullptr;
    std::vector<ZCWndHandle*> Placeholders;
    std::vector<UCanvas*> Canvases;
};
