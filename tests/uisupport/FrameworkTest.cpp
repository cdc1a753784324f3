#include "FrameworkTest.h"

#include <algorithm>
#include <filesystem>

#include "UnString.h"
#include "WinMessages.h"
#include "ZCoolTimeIcon.h"

namespace fs = std::filesystem;

#ifndef VELPANE_CONTENT_DIR
#error "VELPANE_CONTENT_DIR must name the built content folder"
#endif
#ifndef VELPANE_SNAPSHOT_DIR
#error "VELPANE_SNAPSHOT_DIR must name the snapshot folder"
#endif

std::string FFrameworkTest::ContentDir() { return VELPANE_CONTENT_DIR; }
std::string FFrameworkTest::SnapshotDir() { return VELPANE_SNAPSHOT_DIR; }
std::string FFrameworkTest::SnapshotPath(const std::string& Name) { return SnapshotDir() + "/" + Name + ".png"; }

void FFrameworkTest::SetUp() {
    FVelpaneTest::SetUp();
    GEngineGlobals.Reset();
    CopyContent();
    appEngineStartup();
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();

    Viewport = ConstructObject<UCanvas>();
    Viewport->Init(ViewportWidth, ViewportHeight, CANVAS_Pixels);
    UCanvas::SetViewportCanvas(Viewport);
    // The generated UI font, as the engine's start-up loads it into slot 0.
    ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1)
        << "the generated font is missing from " << ContentDir() << " (build the content target)";
    UIFont = Viewport->GetFontExact(0);
    ASSERT_NE(UIFont, nullptr);
}

void FFrameworkTest::TearDown() {
    DrainRegistry();
    DestroyWindows();
    if (RootWnd) {
        RootWnd->DestroyGDevice();
        delete RootWnd;
        RootWnd = nullptr;
    }
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();
    UCanvas::SetViewportCanvas(nullptr);
    for (UCanvas* C : Canvases) C->ConditionalDestroy();
    Canvases.clear();
    if (Viewport) Viewport->ConditionalDestroy();
    Viewport = nullptr;
    UIFont = nullptr;
    UObject::CollectGarbage();
    GEngineGlobals.Reset();
    FVelpaneTest::TearDown();
}

void FFrameworkTest::CopyContent() {
    const fs::path From(ContentDir());
    const fs::path To(GameDir());
    std::error_code Ec;
    // The textures are linked rather than copied: a thousand copies, and their removal, were
    // most of a drawing test's time. No test writes into a texture it did not make (the
    // fixture's writers replace a linked file instead of writing into it), and a removed link
    // leaves the content as it was. Where no link can be made (another file system), they are
    // copied.
    fs::copy(From / "Textures", To / "Textures",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::create_hard_links, Ec);
    if (Ec) {
        Ec.clear();
        fs::copy(From / "Textures", To / "Textures", fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 Ec);
    }
    ASSERT_FALSE(Ec) << "copying " << (From / "Textures").string() << ": " << Ec.message();
    for (const char* Sub : {"System", "GameData"}) {
        for (const fs::directory_entry& E : fs::directory_iterator(From / Sub, Ec)) {
            const std::string Ext = E.path().extension().string();
            if (Ext != ".gly" && Ext != ".tsv") continue;
            fs::copy_file(E.path(), To / Sub / E.path().filename(), fs::copy_options::overwrite_existing, Ec);
            ASSERT_FALSE(Ec) << "copying " << E.path().string() << ": " << Ec.message();
        }
    }
}

ZCVirtualWndMain* FFrameworkTest::Root() {
    if (!RootWnd) RootWnd = new ZCVirtualWndMain();
    return RootWnd;
}

ZCWndHandle* FFrameworkTest::AddTopWindow(ZCWnd* Wnd, DWORD Style, INT X, INT Y, INT Width, INT Height) {
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)Width, (FLOAT)Height);
    // A refused window is deleted by the root: the fixture must not delete it again.
    const auto Mine = std::find(Made.begin(), Made.end(), Wnd);
    const size_t At = (size_t)(Mine - Made.begin());
    if (Root()->AdoptTopWindow(Wnd, Style)) return Wnd->GetHandle();
    if (At < Made.size()) Made.erase(Made.begin() + (std::ptrdiff_t)At);
    return nullptr;
}

ZCWndHandle* FFrameworkTest::AddChildWindow(ZCWnd* Parent, ZCWnd* Child, DWORD Style, INT X, INT Y, INT Width,
                                            INT Height) {
    Child->m_Rect = ZCRect(X, Y, (FLOAT)Width, (FLOAT)Height);
    // The parent owns it from now on (its destruction deletes the child); a refused child is
    // deleted at once.
    Made.erase(std::remove(Made.begin(), Made.end(), Child), Made.end());
    ZCWnd* Adopted = Parent->AdoptChild(Child, Style);
    return Adopted ? Adopted->GetHandle() : nullptr;
}

void FFrameworkTest::FillRegistry(INT Free) {
    if (!Placeholder) Placeholder = NewWnd<ZCWnd>();
    while ((INT)VELPANE_MAX_HANDLES - (INT)Root()->GetRegisteredCount() > Free) {
        ZCWndHandle* Handle = Root()->RegisterVelpane(Placeholder, 0, nullptr);
        if (!Handle) break;
        Placeholders.push_back(Handle);
    }
}

void FFrameworkTest::DrainRegistry() {
    for (ZCWndHandle* Handle : Placeholders)
        if (RootWnd && RootWnd->IsLiveHandle(Handle)) RootWnd->UnRegisterVelpane(Handle);
    Placeholders.clear();
}

void FFrameworkTest::DestroyWindows() {
    // Top-level windows first: unregistering sends WM_DESTROY, whose handler unregisters
    // and deletes the children; then the window objects the test still owns.
    std::vector<ZCWnd*> Owned;
    Owned.swap(Made);
    for (ZCWnd* Wnd : Owned) {
        ZCWndHandle* Handle = Wnd->GetHandle();
        if (Handle && RootWnd && RootWnd->IsLiveHandle(Handle) && !Handle->m_pParent) RootWnd->UnRegisterVelpane(Handle);
    }
    for (ZCWnd* Wnd : Owned) delete Wnd;
}

UCanvas* FFrameworkTest::PaintTree(FColor Background) {
    Viewport->SetMode(CANVAS_Pixels);
    Viewport->Clear(Background);
    Viewport->ReleaseClip();
    ZCVirtualWndMain* R = Root();
    R->SetGDevice(Viewport);
    R->DispatchWndMsg(WM_PAINT, 0, 0);
    R->ReleaseGDevice();
    Viewport->ReleaseClip();
    return Viewport;
}

std::string FFrameworkTest::WriteSnapshot(const std::string& Name, FColor Background) {
    PaintTree(Background);
    std::error_code Ec;
    fs::create_directories(SnapshotDir(), Ec);
    const std::string Path = SnapshotPath(Name);
    if (!Viewport->SaveToPNG(*appFromUTF8(Path), 1)) return std::string();
    return Path;
}

UCanvas* FFrameworkTest::NewCanvas(INT Width, INT Height, ECanvasMode Mode) {
    UCanvas* C = ConstructObject<UCanvas>();
    C->Init(Width, Height, Mode);
    for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++)
        if (UQ5Font* F = Viewport->GetFontExact(Slot)) C->SetFont(Slot, F, 0);
    Canvases.push_back(C);
    return C;
}
