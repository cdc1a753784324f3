// The part of the Windows input method manager (IMM32) that reads the current keyboard
// layout and the state of a window's input context: open status, conversion and sentence
// modes, and the input-method file name. The state is the platform's: the host and tests
// set it with the Platform... calls below; the text-input layer adds composition later.
#pragma once

#include "Win32Types.h"

struct HIMC__ { int Unused; };
typedef HIMC__* HIMC;

// Conversion-mode bits.
#define IME_CMODE_ALPHANUMERIC 0x0000
#define IME_CMODE_NATIVE 0x0001
#define IME_CMODE_KATAKANA 0x0002
#define IME_CMODE_FULLSHAPE 0x0008

// The layout of the calling thread (low word: language id, high word: device/layout id).
// Index is ignored (0 = this thread).
PLATFORM_API HKL GetKeyboardLayout(DWORD ThreadId);
// The input context of a window; null for a null window. Every call must be matched by
// ImmReleaseContext.
PLATFORM_API HIMC ImmGetContext(HWND Wnd);
PLATFORM_API BOOL ImmReleaseContext(HWND Wnd, HIMC Imc);
PLATFORM_API BOOL ImmGetOpenStatus(HIMC Imc);
PLATFORM_API BOOL ImmSetOpenStatus(HIMC Imc, BOOL bOpen);
// FALSE for a null context or while the platform says the query fails.
PLATFORM_API BOOL ImmGetConversionStatus(HIMC Imc, DWORD* Conversion, DWORD* Sentence);
PLATFORM_API BOOL ImmSetConversionStatus(HIMC Imc, DWORD Conversion, DWORD Sentence);
// Copies the input-method file name of the layout ("" for a layout without one) into
// Buf (BufLen bytes, terminated; cut when longer). With BufLen 0 returns the length
// needed without the terminator; otherwise the number of bytes copied.
PLATFORM_API UINT ImmGetIMEFileNameA(HKL Layout, char* Buf, UINT BufLen);

// ---- Platform state (host and tests) ----
PLATFORM_API void PlatformSetKeyboardLayout(DWORD Layout, const char* IMEFileName);
PLATFORM_API void PlatformSetIMEStatus(BOOL bOpen, DWORD Conversion, DWORD Sentence, BOOL bConversionQueryFails = 0);
// Contexts handed out and not released yet (tests check that callers release them).
PLATFORM_API int PlatformGetOpenIMEContexts();
// Back to the US English layout, input method closed, alphanumeric.
PLATFORM_API void PlatformResetIMM();
