/*
 * An IME test edit and the base IME fixture. The edit owns a manager child and forwards focus
 * changes to it. It records each relay message and keeps Text and Composition updated from the
 * manager. The fixture resets the platform IME state and ensures a game window exists. It routes
 * that window's IME messages to the root dispatch, and at the end checks that every input context
 * was released.
 */
#include "IMETest.h"

#include <cstdio>

IMPLEMENT_CLASS_FULL(ZCIMETestEdit, ZControl, 0, TEXT("VelpaneTest"), &ZCIMETestEdit::InternalConstructor)

std::string Utf8(const TCHAR* Text) { return Text ? appToUTF8(Text) : std::string("(null)"); }

// The manager is adopted as a shown child, so the tree destroys it.
INT ZCIMETestEdit::OnCreate() {
    ZControl::OnCreate();
    Manager = AdoptChild(new ZCIMEManager(EditType), ZWS_SHOW);
    return 1;
}

// The pointer is cleared so that later focus or relay calls skip the manager.
INT ZCIMETestEdit::OnDestroy() {
    Manager = nullptr;  // destroyed with the child tree
    return ZControl::OnDestroy();
}

void ZCIMETestEdit::SetFocus() {
    ZControl::SetFocus();
    if (Manager) Manager->OnSetFocus();
}

// Focus is read before the base call clears it, so the manager hears only of focus it really had.
void ZCIMETestEdit::KillFocus() {
    const INT bHad = HasFocus();
    if (bHad && Manager) Manager->OnKillFocus();
    ZControl::KillFocus();
}

INT ZCIMETestEdit::OnChar(WPARAM WParam, LPARAM) {
    const TCHAR C[2] = {(TCHAR)WParam, 0};
    Text += C;
    return 1;
}

INT ZCIMETestEdit::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg >= IMERELAY_FIRST && Msg <= IMERELAY_LAST) {
        char Entry[64];
        // Only values above 9 get "0x", so WParam 10 prints "0xa" but 1 prints "1".
        snprintf(Entry, sizeof(Entry), "%X(%s%llx,%s%llx)", Msg & 0xFF, WParam > 9 ? "0x" : "", (unsigned long long)WParam,
                 (ULONG_PTR)LParam > 9 ? "0x" : "", (unsigned long long)(ULONG_PTR)LParam);
        Relays.push_back(Entry);
        // A null composition becomes empty. A clause update with both values 1 then empties it
        // anyway.
        if (Msg == IMERELAY_RESULT && Manager && Manager->GetResultString()) Text += Manager->GetResultString();
        if ((Msg == IMERELAY_COMPOSITION || Msg == IMERELAY_CLAUSEUPDATE) && Manager)
            Composition = Manager->GetCompositionString() ? Manager->GetCompositionString() : TEXT("");
        if (Msg == IMERELAY_CLAUSEUPDATE && WParam == 1 && LParam == 1) Composition = TEXT("");
        // Relays are consumed here and never reach ZControl.
        return 1;
    }
    return ZControl::WindowProc(Msg, WParam, LParam);
}

std::string ZCIMETestEdit::RelayLog() const {
    std::string Out;
    for (const std::string& R : Relays) Out += (Out.empty() ? "" : " ") + R;
    return Out;
}

std::string ZCIMETestEdit::TextUtf8() const { return appToUTF8(*Text); }
std::string ZCIMETestEdit::CompositionUtf8() const { return appToUTF8(*Composition); }

// ---- FIMETest -------------------------------------------------------------------------------

namespace {
// User is the root passed in SetUp, and the HWND is ignored.
LRESULT DispatchSink(HWND, UINT Msg, WPARAM WParam, LPARAM LParam, void* User) {
    return static_cast<ZCVirtualWndMain*>(User)->DispatchWndMsg(Msg, WParam, LParam);
}
}  // namespace

void FIMETest::SetUp() {
    FDispatchTest::SetUp();
    PlatformResetIMM();
    ZCIME::ResetPlatformCache();
    GLanguageType = LANG_Korean;
    // A window is made only if none exists. GameWnd remembers it so TearDown clears only a handle
    // this fixture set.
    if (!GGameWindowHandle) {
        GameWnd = PlatformCreateWindow(u"Game", 0, 0, ViewportWidth, ViewportHeight);
        GGameWindowHandle = GameWnd;
    }
    UseKoreanLayout();
    // The sink is attached after the layout is chosen, then logs are cleared of setup traffic.
    PlatformIMESetSink(GGameWindowHandle, &DispatchSink, Root());
    PlatformIMEClearLogs();
}

void FIMETest::TearDown() {
    // Every input context a handler took was given back.
    EXPECT_EQ(PlatformGetOpenIMEContexts(), 0);
    // The sink is detached before the IMM state is reset.
    PlatformIMESetSink(nullptr, nullptr, nullptr);
    PlatformResetIMM();
    ZCIME::ResetPlatformCache();
    if (GameWnd && GGameWindowHandle == GameWnd) GGameWindowHandle = nullptr;
    GameWnd = nullptr;
    FDispatchTest::TearDown();
}

ZCIMETestEdit* FIMETest::NewEdit(INT EditType, INT X, INT Y) {
    ZCIMETestEdit* Edit = NewWnd<ZCIMETestEdit>(EditType);
    AddTopWindow(Edit, ZWS_SHOW, X, Y, 200, 20);
    return Edit;
}

void FIMETest::UseKoreanLayout() {
    PlatformSetKeyboardLayout(0x04120412, "IMEKR.IME");
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
}
