/*
 * Keeps the user-interface state of Windows in memory: cursor records, window records, the current
 * cursor, focus, capture, mouse position and message-box answers, all in one FUserState. A handle
 * is the address of its record. The record is owned by a vector of unique_ptr, so vector growth
 * never moves it. Every lookup scans these vectors, so a handle not made here, or already removed,
 * is treated as unknown rather than dereferenced. The host and tests create windows and set
 * positions through the Platform calls; PlatformResetUser empties everything between tests.
 */
#include "WinUser.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core.h"

namespace {

// The handle is this record's address; Id stays -1 for a cursor loaded by name, and Name stays
// empty for one loaded by resource id.
struct FCursorRecord : HCURSOR__ {
    HINSTANCE Module = nullptr;
    int Id = -1;
    FString Name;
};

// X and Y are the client area's screen origin; W and H are never negative because creation and
// resizing clamp them to 0.
struct FWindowRecord : HWND__ {
    FString Title;
    int X = 0, Y = 0, W = 0, H = 0;
    bool bVisible = true;
    HCURSOR ClassCursor = nullptr;
};

struct FUserState {
    std::vector<std::unique_ptr<FCursorRecord>> Cursors;
    std::vector<std::unique_ptr<FWindowRecord>> Windows;
    HCURSOR Current = nullptr;
    // Starts at 0, and each ShowCursor call moves it by one.
    int ShowCount = 0;
    POINT CursorPos{0, 0};
    HWND Focus = nullptr;
    HWND Capture = nullptr;
    // 0 means no answer was forced, so MessageBoxW picks the first button of the box type.
    int MessageBoxAnswer = 0;
    int MessageBoxCount = 0;
    FString LastMessageBoxText;
};

// Never destroyed: windows of the interface may still be taken down by the libraries' static
// destructors at the program's end, after this file's own would have run.
FUserState& UserState() {
    static FUserState* S = new FUserState;
    return *S;
}

FCursorRecord* FindCursor(HCURSOR Cursor) {
    for (auto& C : UserState().Cursors)
        if (C.get() == Cursor) return C.get();
    return nullptr;
}

FWindowRecord* FindWindowRecord(HWND Wnd) {
    if (!Wnd) return nullptr;
    for (auto& W : UserState().Windows)
        if (W.get() == Wnd) return W.get();
    return nullptr;
}

// Reuses a record with the same module, id and name, so two LoadCursorW(nullptr, IDC_ARROW) calls
// both get id 32512 and the same handle. Records are only removed by PlatformResetUser.
HCURSOR LoadCursorRecord(HINSTANCE Instance, int Id, const FString& Name) {
    for (auto& C : UserState().Cursors)
        if (C->Module == Instance && C->Id == Id && C->Name.ExactEquals(Name)) return C.get();
    auto Rec = std::make_unique<FCursorRecord>();
    Rec->Module = Instance;
    Rec->Id = Id;
    Rec->Name = Name;
    UserState().Cursors.push_back(std::move(Rec));
    return UserState().Cursors.back().get();
}

}  // namespace

// ---- Cursors ----------------------------------------------------------------------------

HCURSOR LoadCursorW(HINSTANCE Instance, LPCWSTR CursorName) {
    // IS_INTRESOURCE treats a small pointer value as a resource id, so IDC_HAND is stored as id
    // 32649 with an empty name.
    if (IS_INTRESOURCE(CursorName)) return LoadCursorRecord(Instance, (int)(UINT_PTR)CursorName, FString());
    return LoadCursorRecord(Instance, -1, FString(CursorName));
}

HCURSOR LoadCursorA(HINSTANCE Instance, LPCSTR CursorName) {
    if (IS_INTRESOURCE(CursorName)) return LoadCursorRecord(Instance, (int)(UINT_PTR)CursorName, FString());
    return LoadCursorRecord(Instance, -1, appFromUTF8(std::string(CursorName)));
}

HCURSOR SetCursor(HCURSOR Cursor) {
    HCURSOR Previous = UserState().Current;
    // An unknown handle leaves no cursor current, but the previous cursor is still returned.
    UserState().Current = FindCursor(Cursor) ? Cursor : nullptr;
    return Previous;
}

HCURSOR GetCursor() { return UserState().Current; }

BOOL DestroyCursor(HCURSOR Cursor) {
    // Records stay (handles remain comparable); a destroyed current cursor is no longer current.
    if (!FindCursor(Cursor)) return FALSE;
    if (UserState().Current == Cursor) UserState().Current = nullptr;
    return TRUE;
}

int ShowCursor(BOOL bShow) {
    // Hides and shows must balance: two hides from 0 give -2, and two shows are then needed to get
    // back to 0.
    UserState().ShowCount += bShow ? 1 : -1;
    return UserState().ShowCount;
}

ULONG_PTR SetClassLongPtrW(HWND Wnd, int Index, LONG_PTR NewLong) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    // Only GCL_HCURSOR is stored. Any other index, or an unknown window, returns 0 and changes
    // nothing. The new value is not checked against the loaded cursors.
    if (!W || Index != GCL_HCURSOR) return 0;
    ULONG_PTR Previous = (ULONG_PTR)W->ClassCursor;
    W->ClassCursor = (HCURSOR)NewLong;
    return Previous;
}

DWORD SetClassLongW(HWND Wnd, int Index, LONG NewLong) {
    // The 32-bit form cannot carry a 64-bit handle; it is kept for code that passes ids.
    return (DWORD)SetClassLongPtrW(Wnd, Index, (LONG_PTR)NewLong);
}

int PlatformGetCursorId(HCURSOR Cursor) {
    FCursorRecord* C = FindCursor(Cursor);
    return C ? C->Id : -1;
}

int PlatformGetCurrentCursorId() { return PlatformGetCursorId(UserState().Current); }

HCURSOR PlatformGetClassCursor(HWND Wnd) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    return W ? W->ClassCursor : nullptr;
}

// ---- Windows ----------------------------------------------------------------------------

HWND PlatformCreateWindow(const TCHAR* Title, int X, int Y, int W, int H) {
    auto Rec = std::make_unique<FWindowRecord>();
    Rec->Title = Title;
    Rec->X = X;
    Rec->Y = Y;
    // A negative size becomes 0, so the rectangles below never come out inverted.
    Rec->W = W > 0 ? W : 0;
    Rec->H = H > 0 ? H : 0;
    UserState().Windows.push_back(std::move(Rec));
    return UserState().Windows.back().get();
}

void PlatformDestroyWindow(HWND Wnd) {
    FUserState& S = UserState();
    // Focus and capture are cleared first, so GetFocus and GetCapture never return a window that
    // has been removed. An unknown handle only clears these two if it matches them.
    if (S.Focus == Wnd) S.Focus = nullptr;
    if (S.Capture == Wnd) S.Capture = nullptr;
    for (size_t i = 0; i < S.Windows.size(); i++)
        if (S.Windows[i].get() == Wnd) { S.Windows.erase(S.Windows.begin() + i); return; }
}

void PlatformSetWindowOrigin(HWND Wnd, int X, int Y) {
    if (FWindowRecord* W = FindWindowRecord(Wnd)) { W->X = X; W->Y = Y; }
}

void PlatformSetWindowSize(HWND Wnd, int W, int H) {
    if (FWindowRecord* R = FindWindowRecord(Wnd)) { R->W = W > 0 ? W : 0; R->H = H > 0 ? H : 0; }
}

void PlatformSetCursorPos(int X, int Y) { UserState().CursorPos = POINT{X, Y}; }

void PlatformResetUser() {
    FUserState& S = UserState();
    S.Current = nullptr;
    // Clearing the cursor vector frees every record, so handles loaded before the reset become
    // unknown to every lookup.
    S.Cursors.clear();
    S.Windows.clear();
    S.ShowCount = 0;
    S.CursorPos = POINT{0, 0};
    S.Focus = S.Capture = nullptr;
    S.MessageBoxAnswer = 0;
    S.MessageBoxCount = 0;
    S.LastMessageBoxText.Empty();
}

BOOL IsWindow(HWND Wnd) { return FindWindowRecord(Wnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND Wnd) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    return W && W->bVisible ? TRUE : FALSE;
}

BOOL ShowWindow(HWND Wnd, int CmdShow) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    if (!W) return FALSE;
    BOOL Was = W->bVisible ? TRUE : FALSE;
    // Any command other than SW_HIDE makes the window visible.
    W->bVisible = CmdShow != SW_HIDE;
    return Was;
}

BOOL GetClientRect(HWND Wnd, RECT* Rect) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    if (!W || !Rect) return FALSE;
    *Rect = RECT{0, 0, W->W, W->H};
    return TRUE;
}

BOOL GetWindowRect(HWND Wnd, RECT* Rect) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    if (!W || !Rect) return FALSE;
    *Rect = RECT{W->X, W->Y, W->X + W->W, W->Y + W->H};
    return TRUE;
}

BOOL ScreenToClient(HWND Wnd, POINT* Point) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    if (!W || !Point) return FALSE;
    // With the origin at (100, 50), the screen point (150, 70) becomes (50, 20); ClientToScreen
    // adds the origin back.
    Point->x -= W->X;
    Point->y -= W->Y;
    return TRUE;
}

BOOL ClientToScreen(HWND Wnd, POINT* Point) {
    FWindowRecord* W = FindWindowRecord(Wnd);
    if (!W || !Point) return FALSE;
    Point->x += W->X;
    Point->y += W->Y;
    return TRUE;
}

BOOL GetCursorPos(POINT* Point) {
    if (!Point) return FALSE;
    *Point = UserState().CursorPos;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    UserState().CursorPos = POINT{X, Y};
    return TRUE;
}

HWND SetFocus(HWND Wnd) {
    HWND Previous = UserState().Focus;
    // A null or unknown window clears the focus while still returning the previous one; SetCapture
    // does the same for capture.
    UserState().Focus = (Wnd && FindWindowRecord(Wnd)) ? Wnd : nullptr;
    return Previous;
}

HWND GetFocus() { return UserState().Focus; }

HWND SetCapture(HWND Wnd) {
    HWND Previous = UserState().Capture;
    UserState().Capture = FindWindowRecord(Wnd) ? Wnd : nullptr;
    return Previous;
}

BOOL ReleaseCapture() {
    UserState().Capture = nullptr;
    return TRUE;
}

HWND GetCapture() { return UserState().Capture; }

// ---- Message boxes ----------------------------------------------------------------------

int MessageBoxW(HWND Wnd, LPCWSTR Text, LPCWSTR Caption, UINT Type) {
    // The call is counted and its text kept before the answer is chosen, so tests see every box,
    // including those given a forced answer.
    FUserState& S = UserState();
    S.MessageBoxCount++;
    S.LastMessageBoxText = Text ? Text : TEXT("");
    GLog->Logf(TEXT("MessageBox [%s]: %s"), Caption ? Caption : TEXT(""), *S.LastMessageBoxText);
    // A forced answer is returned whatever buttons the box type has.
    if (S.MessageBoxAnswer) return S.MessageBoxAnswer;
    // The low four bits select the button set and the icon bits are ignored: MB_YESNO |
    // MB_ICONQUESTION is 0x24, which gives 4 and so IDYES. MB_OKCANCEL falls to the default, IDOK.
    switch (Type & 0xF) {
        case MB_ABORTRETRYIGNORE: return IDABORT;
        case MB_YESNOCANCEL:
        case MB_YESNO: return IDYES;
        case MB_RETRYCANCEL: return IDRETRY;
        default: return IDOK;
    }
}

int MessageBoxA(HWND Wnd, LPCSTR Text, LPCSTR Caption, UINT Type) {
    // The text and caption are converted from UTF-8 and passed to MessageBoxW, so counting,
    // logging and answering happen in one place; a null argument becomes an empty string.
    FString T = Text ? appFromUTF8(std::string(Text)) : FString();
    FString C = Caption ? appFromUTF8(std::string(Caption)) : FString();
    return MessageBoxW(Wnd, *T, *C, Type);
}

void PlatformSetMessageBoxAnswer(int Answer) { UserState().MessageBoxAnswer = Answer; }
int PlatformGetMessageBoxCount() { return UserState().MessageBoxCount; }
// Points into the stored string, which stays valid until the next message box or
// PlatformResetUser.
const TCHAR* PlatformGetLastMessageBoxText() { return *UserState().LastMessageBoxText; }
