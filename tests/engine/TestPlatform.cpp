// The Windows stand-in: key state, message parameter packing, cursors, window coordinates
// and message boxes.
#include <string>

#include "Core.h"
#include "Platform.h"
#include "TestSupport.h"

namespace {

// Exercises the emulated Windows calls by setting state through the Platform helpers and reading
// it back through the Windows-named functions: key state, LPARAM and WPARAM packing, cursor
// handles, window coordinate conversion and message boxes. The fixture clears key state and user
// state both before and after each test, so presses, cursors, windows and message-box answers from
// one test never reach the next.
class PlatformTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        PlatformResetKeyState();
        PlatformResetUser();
    }
    void TearDown() override {
        PlatformResetKeyState();
        PlatformResetUser();
        FVelpaneTest::TearDown();
    }
};

// GetKeyState keeps "held" in bit 15 and "toggled" in bit 0, so Caps Lock held while on reads
// 0x8001.
bool Down(int VK) { return (GetKeyState(VK) & 0x8000) != 0; }
bool Toggled(int VK) { return (GetKeyState(VK) & 1) != 0; }

TEST_F(PlatformTest, KeyStateFollowsPressesAndToggles) {
    // Press and release in order; after each step: held, toggled.
    struct FStep {
        int Key;
        BOOL bDown;
        bool bHeld, bToggled;
    };
    // The toggle flips only when a key goes from up to down, so the repeated press in the second
    // row leaves it on.
    const FStep Steps[] = {
        {VK_CAPITAL, TRUE, true, true},    // first press turns it on
        {VK_CAPITAL, TRUE, true, true},    // auto-repeat does not toggle again
        {VK_CAPITAL, FALSE, false, true},
        {VK_CAPITAL, TRUE, true, false},   // second press turns it off
        {VK_CAPITAL, FALSE, false, false},
    };
    for (const FStep& S : Steps) {
        PlatformSetKeyState(S.Key, S.bDown);
        EXPECT_EQ(Down(S.Key), S.bHeld);
        EXPECT_EQ(Toggled(S.Key), S.bToggled);
        // As a SHORT, 0x8001 is -32767 and reads negative, while a released but toggled key reads
        // 1.
        EXPECT_EQ(GetKeyState(S.Key) < 0, S.bHeld);  // the high bit makes the SHORT negative
    }
    EXPECT_EQ(GetKeyState(VK_RETURN), 0);
    // Codes outside the table are ignored and read as up.
    PlatformSetKeyState(0, TRUE);
    // Code 255 is refused like 0 and negative codes; a read of 100000 also comes back 0 and does
    // not fault.
    PlatformSetKeyState(255, TRUE);
    PlatformSetKeyState(-3, TRUE);
    EXPECT_EQ(GetKeyState(0), 0);
    EXPECT_EQ(GetKeyState(255), 0);
    EXPECT_EQ(GetKeyState(100000), 0);
}

TEST_F(PlatformTest, GenericModifiersFollowEitherSide) {
    PlatformSetKeyState(VK_LSHIFT, TRUE);
    PlatformSetKeyState(VK_RSHIFT, TRUE);
    EXPECT_TRUE(Down(VK_SHIFT));
    PlatformSetKeyState(VK_LSHIFT, FALSE);
    EXPECT_TRUE(Down(VK_SHIFT));  // the right one is still held
    PlatformSetKeyState(VK_RSHIFT, FALSE);
    EXPECT_FALSE(Down(VK_SHIFT));
    PlatformSetKeyState(VK_RMENU, TRUE);
    EXPECT_TRUE(Down(VK_MENU));
    EXPECT_FALSE(Down(VK_CONTROL));

    // The table holds the held flag in bit 7, and the generic VK_MENU entry is set from the
    // right-hand key while VK_LMENU stays clear.
    BYTE Table[256];
    EXPECT_TRUE(GetKeyboardState(Table));
    EXPECT_EQ(Table[VK_MENU] & 0x80, 0x80);
    EXPECT_EQ(Table[VK_RMENU] & 0x80, 0x80);
    EXPECT_EQ(Table[VK_LMENU] & 0x80, 0);
    EXPECT_FALSE(GetKeyboardState(nullptr));
}

TEST_F(PlatformTest, AsyncKeyStateReportsAPressOnce) {
    PlatformSetKeyState('A', TRUE);
    PlatformSetKeyState('A', FALSE);
    // A press and release since the last call sets bit 0 once, and the next read clears it.
    EXPECT_EQ(GetAsyncKeyState('A') & 1, 1);
    EXPECT_EQ(GetAsyncKeyState('A'), 0);
    PlatformSetKeyState('A', TRUE);
    // While the key is held, the first read after the press gives 0x8001 and later reads give
    // 0x8000.
    EXPECT_EQ((WORD)GetAsyncKeyState('A'), 0x8001);
    EXPECT_EQ((WORD)GetAsyncKeyState('A'), 0x8000);
}

TEST_F(PlatformTest, MessageParametersPackAsWindowsDoes) {
    LPARAM L = MAKELPARAM(-5, 300);
    EXPECT_EQ(GET_X_LPARAM(L), -5);
    EXPECT_EQ(GET_Y_LPARAM(L), 300);
    // -5 packs into the low word as 0xFFFB; GET_X_LPARAM sign-extends it back to -5, while LOWORD
    // stays unsigned.
    EXPECT_EQ(LOWORD(L), 0xFFFB);
    EXPECT_EQ(HIWORD(L), 300);
    EXPECT_GE(L, 0);  // the packed value is zero-extended into the wider parameter
    // -120 goes into the high word as the WORD 0xFF88, and GET_WHEEL_DELTA_WPARAM reads it back as
    // signed.
    WPARAM W = MAKEWPARAM(MK_LBUTTON | MK_SHIFT, (WORD)(SHORT)-WHEEL_DELTA);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(W), -120);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(W), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(sizeof(WPARAM), sizeof(void*));
    EXPECT_EQ(sizeof(LPARAM), sizeof(void*));
    EXPECT_EQ(sizeof(LRESULT), sizeof(void*));
}

TEST_F(PlatformTest, CursorsAreRecordedByResourceId) {
    HINSTANCE Module = (HINSTANCE)0x1000;
    HCURSOR Hand = LoadCursorW(Module, MAKEINTRESOURCEW(102));
    EXPECT_EQ(LoadCursorA(Module, MAKEINTRESOURCEA(102)), Hand);  // same id, same handle
    HCURSOR Arrow = LoadCursor(nullptr, IDC_ARROW);
    EXPECT_NE(Arrow, Hand);
    EXPECT_EQ(PlatformGetCursorId(Hand), 102);
    EXPECT_EQ(PlatformGetCursorId(Arrow), 32512);
    EXPECT_EQ(GetCursor(), nullptr);
    // SetCursor returns the previous cursor, and no cursor is current at the start.
    EXPECT_EQ(SetCursor(Hand), nullptr);
    EXPECT_EQ(PlatformGetCurrentCursorId(), 102);
    EXPECT_EQ(SetCursor(Arrow), Hand);
    // Destroying the current cursor also clears it as current.
    EXPECT_TRUE(DestroyCursor(Arrow));
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(SetCursor((HCURSOR)0x1234), nullptr);  // an unknown handle is not current
    EXPECT_EQ(PlatformGetCurrentCursorId(), -1);

    HWND Wnd = PlatformCreateWindow(TEXT("w"), 0, 0, 10, 10);
    // A new window has no class cursor yet, so the previous value returned is 0.
    EXPECT_EQ(SetClassLongPtrW(Wnd, GCL_HCURSOR, (LONG_PTR)Hand), 0u);
    EXPECT_EQ(PlatformGetClassCursor(Wnd), Hand);
}

TEST_F(PlatformTest, CoordinatesConvertOverTheWindowOrigin) {
    HWND Wnd = PlatformCreateWindow(TEXT("main"), 200, 100, 640, 480);
    POINT P{250, 90};
    // With the window at (200,100), screen (250,90) becomes client (50,-10).
    EXPECT_TRUE(ScreenToClient(Wnd, &P));
    EXPECT_EQ(P.x, 50);
    EXPECT_EQ(P.y, -10);
    PlatformSetWindowOrigin(Wnd, 0, 0);
    // After the origin moves to (0,0), the conversion adds nothing, so x stays 50.
    EXPECT_TRUE(ClientToScreen(Wnd, &P));
    EXPECT_EQ(P.x, 50);
    RECT R;
    EXPECT_TRUE(GetClientRect(Wnd, &R));
    EXPECT_EQ(R.right, 640);
    EXPECT_EQ(R.bottom, 480);
    // Unknown or destroyed windows leave the point alone.
    PlatformDestroyWindow(Wnd);
    POINT Q{1, 2};
    // On failure each call returns FALSE and leaves the point untouched; a null point fails too.
    EXPECT_FALSE(ScreenToClient(Wnd, &Q));
    EXPECT_FALSE(ClientToScreen(nullptr, &Q));
    EXPECT_FALSE(ScreenToClient(nullptr, nullptr));
    EXPECT_EQ(Q.x, 1);
    EXPECT_EQ(Q.y, 2);
}

TEST_F(PlatformTest, MessageBoxesAreLoggedAndAnswered) {
    appClearLogHistory();
    // With no answer set, MB_OK returns IDOK and MB_YESNO returns IDYES.
    EXPECT_EQ(MessageBox(nullptr, TEXT("Disk full"), TEXT("Error"), MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "Leave?", "Question", MB_YESNO), IDYES);
    PlatformSetMessageBoxAnswer(IDNO);
    // The answer set above is returned, and null text and caption are accepted.
    EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_YESNO), IDNO);
    EXPECT_EQ(PlatformGetMessageBoxCount(), 3);
    bool bLogged = false;
    // Each box is logged as "MessageBox [caption]: text".
    for (const FString& Line : appLogHistory()) bLogged |= Line.InStr(TEXT("MessageBox [Error]: Disk full")) != INDEX_NONE;
    EXPECT_TRUE(bLogged);
}

}  // namespace
