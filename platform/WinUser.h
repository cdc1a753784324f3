// The user-interface services of Windows that the module calls: cursors, window rectangles
// and coordinates, focus, message boxes. Windows here are records the host creates
// (PlatformCreateWindow); coordinates are converted over each window's settable origin.
#pragma once

#include "Win32Types.h"

// ---- Cursors ----------------------------------------------------------------------------
// A cursor handle names a record {module, resource id or name}; loading the same id twice
// gives the same handle. Nothing is drawn here: the host asks which cursor is current.
#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
#define GCL_HCURSOR (-12)

PLATFORM_API HCURSOR LoadCursorW(HINSTANCE Instance, LPCWSTR CursorName);
PLATFORM_API HCURSOR LoadCursorA(HINSTANCE Instance, LPCSTR CursorName);
inline HCURSOR LoadCursor(HINSTANCE Instance, LPCWSTR CursorName) { return LoadCursorW(Instance, CursorName); }
// Makes the cursor current; returns the previous one.
PLATFORM_API HCURSOR SetCursor(HCURSOR Cursor);
PLATFORM_API HCURSOR GetCursor();
PLATFORM_API BOOL DestroyCursor(HCURSOR Cursor);
// Display counter: shown while >= 0.
PLATFORM_API int ShowCursor(BOOL bShow);
// GCL_HCURSOR records the class cursor of the window; returns the previous value.
PLATFORM_API ULONG_PTR SetClassLongPtrW(HWND Wnd, int Index, LONG_PTR NewLong);
PLATFORM_API DWORD SetClassLongW(HWND Wnd, int Index, LONG NewLong);

// Resource id the cursor was loaded with (-1 for a named or unknown cursor).
PLATFORM_API int PlatformGetCursorId(HCURSOR Cursor);
// Id of the current cursor (SetCursor), -1 when none.
PLATFORM_API int PlatformGetCurrentCursorId();
PLATFORM_API HCURSOR PlatformGetClassCursor(HWND Wnd);

// ---- Windows and coordinates ------------------------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

// A window record: client area at (X, Y) on the screen, of size W x H.
PLATFORM_API HWND PlatformCreateWindow(const TCHAR* Title, int X, int Y, int W, int H);
PLATFORM_API void PlatformDestroyWindow(HWND Wnd);
PLATFORM_API void PlatformSetWindowOrigin(HWND Wnd, int X, int Y);
PLATFORM_API void PlatformSetWindowSize(HWND Wnd, int W, int H);
// The host's mouse position, in screen coordinates.
PLATFORM_API void PlatformSetCursorPos(int X, int Y);
// Forgets every window, cursor and message box (tests).
PLATFORM_API void PlatformResetUser();

PLATFORM_API BOOL IsWindow(HWND Wnd);
PLATFORM_API BOOL IsWindowVisible(HWND Wnd);
PLATFORM_API BOOL ShowWindow(HWND Wnd, int CmdShow);  // previous visibility
PLATFORM_API BOOL GetClientRect(HWND Wnd, RECT* Rect);
PLATFORM_API BOOL GetWindowRect(HWND Wnd, RECT* Rect);
// Unknown windows have their origin at (0, 0): the point is left unchanged and FALSE returned.
PLATFORM_API BOOL ScreenToClient(HWND Wnd, POINT* Point);
PLATFORM_API BOOL ClientToScreen(HWND Wnd, POINT* Point);
PLATFORM_API BOOL GetCursorPos(POINT* Point);
PLATFORM_API BOOL SetCursorPos(int X, int Y);
PLATFORM_API HWND SetFocus(HWND Wnd);  // previous focus
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND SetCapture(HWND Wnd);
PLATFORM_API BOOL ReleaseCapture();
PLATFORM_API HWND GetCapture();

// ---- Message boxes ----------------------------------------------------------------------
// Logged (caption and text), never shown; the answer is the first button of the type unless
// a test set another with PlatformSetMessageBoxAnswer.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_ICONERROR 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

PLATFORM_API int MessageBoxW(HWND Wnd, LPCWSTR Text, LPCWSTR Caption, UINT Type);
PLATFORM_API int MessageBoxA(HWND Wnd, LPCSTR Text, LPCSTR Caption, UINT Type);
inline int MessageBox(HWND Wnd, LPCWSTR Text, LPCWSTR Caption, UINT Type) { return MessageBoxW(Wnd, Text, Caption, Type); }
// 0 restores the default answer.
PLATFORM_API void PlatformSetMessageBoxAnswer(int Answer);
PLATFORM_API int PlatformGetMessageBoxCount();
// Text of the last message box ("" when none).
PLATFORM_API const TCHAR* PlatformGetLastMessageBoxText();
