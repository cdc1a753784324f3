/*
 * Sets up and takes down the window fixture and builds small window trees for tests. SetUp starts
 * the console and clears the window globals and the shared cool-time frames, so every test begins
 * from empty state; TearDown clears them again. Top registers a named window with the root and
 * records it in Tops so TearDown can destroy it, while Child hands the new window to its parent.
 * Order and BackOrder walk a parent's child list to give the name strings tests compare.
 */
#include "TestWndSupport.h"

#include <algorithm>

#include "VirtualMain.h"
#include "ZCoolTimeIcon.h"

IMPLEMENT_CLASS_FULL(ZCHWTestWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCHWTestWnd::InternalConstructor)

std::string Utf8(const FString& S) { return appToUTF8(S); }

void FWndTest::SetUp() {
    FConsoleTest::SetUp();
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();
    GIsStickyWindow = 0;
}

void FWndTest::TearDown() {
    std::vector<ZCWnd*> Owned;
    // Destroy erases from Tops, so the list is moved into a local first; looping over Tops itself
    // while it shrinks would break the iteration.
    Owned.swap(Tops);
    for (ZCWnd* Wnd : Owned) Destroy(Wnd);
    FConsoleTest::TearDown();
    // Reset again after the console is taken down, so nothing it left behind reaches the next
    // test.
    ZCWnd::ResetWndGlobals();
    ZCCoolTimeIcon::ReleaseSharedFrames();
}

ZCHWTestWnd* FWndTest::Top(const char* Name, DWORD Style, INT X, INT Y, INT W, INT H) {
    ZCHWTestWnd* Wnd = new ZCHWTestWnd();
    Wnd->SetWindowName(appFromUTF8(Name));
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    // A refused window comes back null and is not recorded, so TearDown only destroys windows the
    // root accepted.
    if ((Wnd = Root()->AdoptTopWindow(Wnd, Style))) Tops.push_back(Wnd);
    return Wnd;
}

ZCHWTestWnd* FWndTest::Child(ZCWnd* Parent, const char* Name, DWORD Style, INT X, INT Y, INT W, INT H) {
    ZCHWTestWnd* Wnd = new ZCHWTestWnd();
    Wnd->SetWindowName(appFromUTF8(Name));
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    return Parent->AdoptChild(Wnd, Style);
}

void FWndTest::Destroy(ZCWnd* Wnd) {
    if (!Wnd) return;
    Tops.erase(std::remove(Tops.begin(), Tops.end(), Wnd), Tops.end());
    ZCWndHandle* Handle = Wnd->GetHandle();
    // Only a handle the root still counts as live is unregistered; otherwise the window is just
    // deleted.
    if (Handle && Root() && Root()->IsLiveHandle(Handle)) Root()->UnRegisterVelpane(Handle);
    delete Wnd;
}

std::string FWndTest::Order(const ZCWnd* Parent) {
    std::string S;
    // Head to tail along Next is front to back; BackOrder walks Prev from the tail instead.
    for (ZCWndChildNode* N = Parent->GetChildHead(); N; N = N->Next) {
        if (!S.empty()) S += " ";
        S += Utf8(ZCWnd::HandleWnd(N->Handle)->GetWindowName());
    }
    return S;
}

std::string FWndTest::BackOrder(const ZCWnd* Parent) {
    std::string S;
    for (ZCWndChildNode* N = Parent->GetChildTail(); N; N = N->Prev) {
        if (!S.empty()) S += " ";
        S += Utf8(ZCWnd::HandleWnd(N->Handle)->GetWindowName());
    }
    return S;
}

void FWndTest::Tick(ZCWnd* Wnd, FLOAT DeltaTime) {
    // The frame time is stored on the console before the tick message is sent, so the window's
    // tick sees this frame's value.
    Console->m_fDeltaTime = DeltaTime;
    Wnd->WindowProc(WM_Q5_TICK, 0, 0);
}
