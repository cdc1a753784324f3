// The Windows input method manager (IMM32) as the module reads it: the keyboard layout, the
// input context of the game window (open status, conversion and sentence modes, composition
// string with attributes, clauses and cursor, result string, reading string, candidate
// list), the input method's file name and version, ImmNotifyIME, and the WM_IME_* and
// WM_INPUTLANGCHANGE messages in the order Windows sends them.
//
// There is one process-wide input context (the game has one window). The host and tests play
// the input method through the Platform... driver below: they install a message sink (the
// game window's procedure), then either set composition snapshots directly or type keys,
// which a Korean layout with the input method open in native mode composes into Hangul
// syllables (through libhangul when the build found it; PlatformIMEHasHangul says so).
//
// Messages raised while the module is inside a call (ImmNotifyIME, ImmSetOpenStatus, ...) are
// queued, as Windows posts them, and delivered at the start and end of the next driver call
// or by PlatformIMEDeliver.
#pragma once

#include "Win32Types.h"

struct HIMC__ { int Unused; };
typedef HIMC__* HIMC;

// Conversion-mode bits.
#define IME_CMODE_ALPHANUMERIC 0x0000
#define IME_CMODE_NATIVE 0x0001
#define IME_CMODE_HANGUL IME_CMODE_NATIVE
#define IME_CMODE_KATAKANA 0x0002
#define IME_CMODE_FULLSHAPE 0x0008
// Sentence-mode bits.
#define IME_SMODE_NONE 0x0000
#define IME_SMODE_PLAURALCLAUSE 0x0001
#define IME_SMODE_AUTOMATIC 0x0004
#define IME_SMODE_PHRASEPREDICT 0x0008

// ImmGetCompositionStringW indexes (also the lParam flags of WM_IME_COMPOSITION).
#define GCS_COMPREADSTR 0x0001
#define GCS_COMPREADATTR 0x0002
#define GCS_COMPREADCLAUSE 0x0004
#define GCS_COMPSTR 0x0008
#define GCS_COMPATTR 0x0010
#define GCS_COMPCLAUSE 0x0020
#define GCS_CURSORPOS 0x0080
#define GCS_DELTASTART 0x0100
#define GCS_RESULTREADSTR 0x0200
#define GCS_RESULTREADCLAUSE 0x0400
#define GCS_RESULTSTR 0x0800
#define GCS_RESULTCLAUSE 0x1000
#define CS_INSERTCHAR 0x2000
#define CS_NOMOVECARET 0x4000
// Error returns of ImmGetCompositionStringW.
#define IMM_ERROR_NODATA (-1)
#define IMM_ERROR_GENERAL (-2)

// Composition attributes.
#define ATTR_INPUT 0x00
#define ATTR_TARGET_CONVERTED 0x01
#define ATTR_CONVERTED 0x02
#define ATTR_TARGET_NOTCONVERTED 0x03
#define ATTR_INPUT_ERROR 0x04
#define ATTR_FIXEDCONVERTED 0x05

// WM_IME_NOTIFY commands.
#define IMN_CLOSESTATUSWINDOW 0x0001
#define IMN_OPENSTATUSWINDOW 0x0002
#define IMN_CHANGECANDIDATE 0x0003
#define IMN_CLOSECANDIDATE 0x0004
#define IMN_OPENCANDIDATE 0x0005
#define IMN_SETCONVERSIONMODE 0x0006
#define IMN_SETSENTENCEMODE 0x0007
#define IMN_SETOPENSTATUS 0x0008
#define IMN_SETCANDIDATEPOS 0x0009
#define IMN_SETCOMPOSITIONFONT 0x000A
#define IMN_SETCOMPOSITIONWINDOW 0x000B
#define IMN_SETSTATUSWINDOWPOS 0x000C
#define IMN_GUIDELINE 0x000D
#define IMN_PRIVATE 0x000E

// WM_IME_CONTROL commands.
#define IMC_CLOSESTATUSWINDOW 0x0021
#define IMC_OPENSTATUSWINDOW 0x0022

// WM_IME_SETCONTEXT lParam bits.
#define ISC_SHOWUICANDIDATEWINDOW 0x00000001
#define ISC_SHOWUICOMPOSITIONWINDOW 0x80000000
#define ISC_SHOWUIGUIDELINE 0x40000000
#define ISC_SHOWUIALLCANDIDATEWINDOW 0x0000000F
#define ISC_SHOWUIALL 0xC000000F

// ImmNotifyIME actions and values.
#define NI_OPENCANDIDATE 0x0010
#define NI_CLOSECANDIDATE 0x0011
#define NI_SELECTCANDIDATESTR 0x0012
#define NI_CHANGECANDIDATELIST 0x0013
#define NI_SETCANDIDATE_PAGESTART 0x0016
#define NI_SETCANDIDATE_PAGESIZE 0x0017
#define NI_COMPOSITIONSTR 0x0015
#define CPS_COMPLETE 0x0001
#define CPS_CONVERT 0x0002
#define CPS_REVERT 0x0003
#define CPS_CANCEL 0x0004

// ImmGetProperty indexes.
#define IGP_GETIMEVERSION ((DWORD)-4)
#define IGP_PROPERTY 0x00000004
#define IGP_CONVERSION 0x00000008
#define IGP_SENTENCE 0x0000000c
#define IGP_UI 0x00000010
#define IGP_SETCOMPSTR 0x00000014
#define IGP_SELECT 0x00000018
#define IME_PROP_AT_CARET 0x00010000
#define IME_PROP_SPECIAL_UI 0x00020000
#define IME_PROP_UNICODE 0x00080000

// The candidate-list block: this header, dwCount offsets (bytes from the block's start) and
// the terminated strings they point at, dwSize bytes in all.
struct CANDIDATELIST {
    DWORD dwSize;
    DWORD dwStyle;
    DWORD dwCount;
    DWORD dwSelection;
    DWORD dwPageStart;
    DWORD dwPageSize;
    DWORD dwOffset[1];
};
#define IME_CAND_READ 0x0001

// Version information (GetVersionExW).
struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    TCHAR szCSDVersion[128];
};
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

// Code pages of MultiByteToWideChar.
#define CP_ACP 0
#define CP_UTF8 65001

// ---- Layout ---------------------------------------------------------------------------------
// Primary language ids, the low ten bits of a language id.
#define PRIMARYLANGID(LangId) ((WORD)(LangId) & 0x3FF)
#define LANG_CHINESE 0x04
#define LANG_ENGLISH 0x09
#define LANG_JAPANESE 0x11
#define LANG_KOREAN 0x12
#define LANG_THAI 0x1E
// The layout of the calling thread (low word: language id, high word: device/layout id).
PLATFORM_API HKL GetKeyboardLayout(DWORD ThreadId);
// Copies the input-method file name of the layout ("" for a layout without one) into Buf
// (BufLen bytes, terminated; cut when longer). With BufLen 0 returns the length needed
// without the terminator; otherwise the number of bytes copied.
PLATFORM_API UINT ImmGetIMEFileNameA(HKL Layout, char* Buf, UINT BufLen);
// The property word of the layout's input method (IGP_PROPERTY: IME_PROP_UNICODE and
// IME_PROP_AT_CARET for a layout with an input method; IGP_GETIMEVERSION: 0x40000); 0 for
// other indexes and for a layout without input method.
PLATFORM_API DWORD ImmGetProperty(HKL Layout, DWORD Index);

// ---- Input context --------------------------------------------------------------------------
// The input context of a window; null for a null window. Every call must be matched by
// ImmReleaseContext.
PLATFORM_API HIMC ImmGetContext(HWND Wnd);
PLATFORM_API BOOL ImmReleaseContext(HWND Wnd, HIMC Imc);
PLATFORM_API BOOL ImmGetOpenStatus(HIMC Imc);
// Queues WM_IME_NOTIFY(IMN_SETOPENSTATUS) when the status changes.
PLATFORM_API BOOL ImmSetOpenStatus(HIMC Imc, BOOL bOpen);
// FALSE for a null context or while the platform says the query fails.
PLATFORM_API BOOL ImmGetConversionStatus(HIMC Imc, DWORD* Conversion, DWORD* Sentence);
// Queues WM_IME_NOTIFY(IMN_SETCONVERSIONMODE) and (IMN_SETSENTENCEMODE) for what changed.
PLATFORM_API BOOL ImmSetConversionStatus(HIMC Imc, DWORD Conversion, DWORD Sentence);
// A value of the current composition. Buf null or BufLen 0: the size needed in bytes. Else
// copies at most BufLen bytes and returns the count copied. GCS_CURSORPOS returns the cursor
// (in UTF-16 units). Strings are UTF-16 (on a platform set non-Unicode, bytes of the ANSI code
// page, with attributes per byte and byte offsets). IMM_ERROR_NODATA for an unknown index or
// a null context. A test may force the return value of an index (PlatformIMEForceReturn).
PLATFORM_API LONG ImmGetCompositionStringW(HIMC Imc, DWORD Index, void* Buf, DWORD BufLen);
// Candidate list Index (only 0 exists) in the CANDIDATELIST layout; BufLen 0 gives the size.
// 0 without a list.
PLATFORM_API DWORD ImmGetCandidateListW(HIMC Imc, DWORD Index, CANDIDATELIST* List, DWORD BufLen);
// NI_COMPOSITIONSTR with CPS_CANCEL empties the composition, with CPS_COMPLETE commits it
// (both queue the messages that follow); NI_CLOSECANDIDATE drops the candidate list
// (IMN_CLOSECANDIDATE); NI_SETCANDIDATE_PAGESTART sets the page start; NI_SELECTCANDIDATESTR
// moves the selection to Value (refused past the count; IMN_CHANGECANDIDATE). Every call is
// logged.
PLATFORM_API BOOL ImmNotifyIME(HIMC Imc, DWORD Action, DWORD Index, DWORD Value);
// Hands a message to the input method's user-interface window (logged). TRUE when the window
// exists (a non-null window was given).
PLATFORM_API BOOL ImmIsUIMessageW(HWND UIWnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// The input method's default window of a game window (a window record made on first use).
PLATFORM_API HWND ImmGetDefaultIMEWnd(HWND Wnd);

// ---- System ---------------------------------------------------------------------------------
// Fills the version record (dwOSVersionInfoSize must be set); NT 5.1 unless the platform
// was set otherwise.
PLATFORM_API BOOL GetVersionExW(OSVERSIONINFOW* Info);
// Multibyte text of a code page (CP_ACP: the platform's ANSI code page, 1252 unless set;
// 932, 936, 949, 950, 1252, 65001) to UTF-16. SrcLen -1: up to and including the NUL. DstLen
// 0: the units needed. Returns the units written, 0 on failure (unknown code page, invalid
// bytes, destination too small: nothing beyond DstLen is ever written).
PLATFORM_API int MultiByteToWideChar(UINT CodePage, DWORD Flags, const char* Src, int SrcLen, TCHAR* Dst, int DstLen);
PLATFORM_API int WideCharToMultiByte(UINT CodePage, DWORD Flags, const TCHAR* Src, int SrcLen, char* Dst, int DstLen,
                                     const char* DefaultChar, BOOL* UsedDefault);
// Version information of a file: only the current layout's input-method file has one (the
// version PlatformSetIMEFileVersion set). VerQueryValueA answers "\\" with the fixed record.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
// Size of the file's version block (0 when it has none); *Handle is set to 0.
PLATFORM_API DWORD GetFileVersionInfoSizeA(const char* FileName, DWORD* Handle);
// Copies the version block into Data (Len bytes at least the size above); FALSE otherwise.
PLATFORM_API BOOL GetFileVersionInfoA(const char* FileName, DWORD Handle, DWORD Len, void* Data);
// Points *Buffer at the fixed record of a block for SubBlock "\\"; FALSE for anything else or a
// block that is not one.
PLATFORM_API BOOL VerQueryValueA(const void* Block, const char* SubBlock, void** Buffer, UINT* Len);

// ---- Platform state (host and tests) ------------------------------------------------------
PLATFORM_API void PlatformSetKeyboardLayout(DWORD Layout, const char* IMEFileName);
PLATFORM_API void PlatformSetIMEFileVersion(DWORD VersionMS, DWORD VersionLS);
PLATFORM_API void PlatformSetIMEStatus(BOOL bOpen, DWORD Conversion, DWORD Sentence, BOOL bConversionQueryFails = 0);
// The version GetVersionExW reports, and the ANSI code page.
PLATFORM_API void PlatformSetWindowsVersion(DWORD PlatformId, DWORD Major, DWORD Minor);
PLATFORM_API void PlatformSetANSICodePage(UINT CodePage);
// Contexts handed out and not released yet (tests check that callers release them).
PLATFORM_API int PlatformGetOpenIMEContexts();
// Back to the US English layout, input method closed, alphanumeric, no composition, no sink,
// NT 5.1, code page 1252, empty logs.
PLATFORM_API void PlatformResetIMM();

// ---- Driver: messages -----------------------------------------------------------------------
// Where the input method's messages go (the game window's procedure). Without a sink they are
// dropped (still logged).
typedef LRESULT (*PlatformIMESink)(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, void* User);
PLATFORM_API void PlatformIMESetSink(HWND Wnd, PlatformIMESink Sink, void* User);
// Delivers the queued messages now.
PLATFORM_API void PlatformIMEDeliver();
// Every message delivered, as "NAME(wParam,lParam)" joined by spaces (hex values): e.g.
// "STARTCOMPOSITION(0,0) COMPOSITION(0xac00,0x1b8) ENDCOMPOSITION(0,0)".
PLATFORM_API const char* PlatformIMEMessageLog();
// Every IMM32 call that changes state or asks the UI window, e.g. "SetOpenStatus(0)
// SetConversionStatus(0,0) NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL) IsUIMessage(0x281,1,0)".
PLATFORM_API const char* PlatformIMECallLog();
// (Both logs keep their most recent 32-64 KiB only.)
PLATFORM_API void PlatformIMEClearLogs();
// The index of the candidate the program chose last (NI_SELECTCANDIDATESTR on an index the
// list holds), or -1 when it chose none since the last call; the choice is forgotten.
PLATFORM_API int PlatformIMETakeChosenCandidate();

// ---- Driver: compositions ------------------------------------------------------------------
// A composition snapshot. Null pointers are empty values; Attr has one byte per composition
// unit (null: every unit ATTR_INPUT); Clauses holds ClauseCount offsets in units (0 first,
// the length last). Cursor -1 puts it at the end.
struct FIMECompositionSnapshot {
    const TCHAR* Comp = nullptr;
    const BYTE* Attr = nullptr;
    const DWORD* Clauses = nullptr;
    int ClauseCount = 0;
    int Cursor = -1;
    const TCHAR* Result = nullptr;
    const TCHAR* Reading = nullptr;
};
// Sends WM_IME_STARTCOMPOSITION when no composition is running.
PLATFORM_API void PlatformIMEStartComposition();
// Stores the snapshot and sends WM_IME_COMPOSITION (wParam: last composed unit, or the last
// result unit; lParam: the GCS_ flags of the values present, or Flags when not 0).
PLATFORM_API void PlatformIMESetComposition(const FIMECompositionSnapshot& Snapshot, DWORD Flags = 0);
// Sends WM_IME_ENDCOMPOSITION and clears the composition.
PLATFORM_API void PlatformIMEEndComposition();
// Makes index Index of ImmGetCompositionStringW return Value (the data copied stays bounded by
// the caller's buffer); a second call with bActive 0 removes it.
PLATFORM_API void PlatformIMEForceReturn(DWORD Index, LONG Value, BOOL bActive = 1);
// The candidate list (Count strings); Raw, when given, replaces the built block byte for byte
// (hostile lists in tests).
PLATFORM_API void PlatformIMESetCandidates(const TCHAR* const* Items, int Count, int Selection, int PageSize);
PLATFORM_API void PlatformIMESetRawCandidateList(const void* Raw, DWORD Size);
// ImmGetCandidateListW copies at most Bytes bytes of the list while its size query still
// reports the whole list (a list that shrank between the two calls); 0 copies it all.
PLATFORM_API void PlatformIMESetCandidateCopyLimit(DWORD Bytes);
// WM_IME_NOTIFY(Command, Data) from the input method.
PLATFORM_API void PlatformIMENotify(WPARAM Command, LPARAM Data);
// WM_IME_SETCONTEXT (window activation; ISC_SHOWUIALL when active).
PLATFORM_API void PlatformIMESetContext(BOOL bActive);
// Switches the layout and sends WM_INPUTLANGCHANGE (charset, layout).
PLATFORM_API void PlatformIMEChangeLayout(DWORD Layout, const char* IMEFileName);

// ---- Driver: keystrokes ----------------------------------------------------------------------
// Whether Korean composition is available (the build found libhangul).
PLATFORM_API BOOL PlatformIMEHasHangul();
// The Hangul/English key: toggles IME_CMODE_NATIVE and sends IMN_SETCONVERSIONMODE.
PLATFORM_API void PlatformIMEToggleHangul();
// One typed character (ASCII from the 2-set keyboard, Backspace 8). With a Korean layout and
// the input method open in native mode, jamo keys compose; every change of the composition
// sends the messages Windows sends (STARTCOMPOSITION, COMPOSITION with GCS_COMPSTR |
// GCS_COMPATTR | CS_INSERTCHAR | CS_NOMOVECARET, results with GCS_RESULTSTR, ENDCOMPOSITION).
// Returns TRUE when the input method took the key; FALSE when the caller must deliver it
// as an ordinary key (a running composition is committed first).
PLATFORM_API BOOL PlatformIMEKey(unsigned int Ch);
// Types each character of a UTF-8 script through PlatformIMEKey; characters the input method
// does not take are passed to Unhandled (may be null). Returns how many were taken.
PLATFORM_API int PlatformIMETypeScript(const char* Keys, void (*Unhandled)(unsigned int Ch, void* User), void* User);
// Whether a composition is running (between STARTCOMPOSITION and ENDCOMPOSITION).
PLATFORM_API BOOL PlatformIMEIsComposing();
// Commits a running keystroke composition (as when focus or layout changes).
PLATFORM_API void PlatformIMEFlushKeys();
// Text input from a real input method (the host's text-editing and text-input events):
// a composition (UTF-8, cursor in code points) or a committed text.
PLATFORM_API void PlatformIMEExternalComposition(const char* Utf8, int Cursor);
PLATFORM_API void PlatformIMEExternalCommit(const char* Utf8);

// ---- Input-context internals, version and locale, library look-ups -------------------------
// What an input method's own code reads: the locked input context and its private block
// (IMCC memory), the file's exported GetReadingString, and the system calls around them.
// Library look-ups know a small fixed set of modules: imm32.dll (already loaded in every
// process, so GetModuleHandleA finds it) and the current layout's input-method file; both are
// found only under the system folder (GetSystemDirectoryA), and every LoadLibraryA is counted
// and logged ("LoadLibrary(<path>)" in the call log), so a test can prove what was loaded.

struct HIMCC__ { int Unused; };
typedef HIMCC__* HIMCC;

// The input context as ImmLockIMC hands it out (the fields an input method's code reads).
struct INPUTCONTEXT {
    HWND hWnd;
    BOOL fOpen;
    DWORD fdwConversion;
    DWORD fdwSentence;
    HIMCC hCompStr;
    HIMCC hCandInfo;
    HIMCC hGuideLine;
    HIMCC hPrivate;  // the input method's private block
    DWORD dwNumMsgBuf;
    HIMCC hMsgBuf;
    DWORD fdwInit;
};

// Locks the context's record (null for a null context); every lock must be matched by
// ImmUnlockIMC.
PLATFORM_API INPUTCONTEXT* ImmLockIMC(HIMC Imc);
PLATFORM_API BOOL ImmUnlockIMC(HIMC Imc);
// Locks an IMCC block (null for a null or unknown handle); matched by ImmUnlockIMCC.
PLATFORM_API void* ImmLockIMCC(HIMCC Imcc);
PLATFORM_API BOOL ImmUnlockIMCC(HIMCC Imcc);
// The size of an IMCC block in bytes; 0 for a null or unknown handle.
PLATFORM_API DWORD ImmGetIMCCSize(HIMCC Imcc);

// The signature of the GetReadingString an input-method file may export: with a zero length
// or null buffer it returns the reading's length in units; otherwise it copies at most Len
// units (no terminator) and returns the count copied. *ErrorIndex gets the marked position.
typedef UINT (*PFN_GetReadingString)(HIMC Imc, UINT Len, TCHAR* Buf, INT* ErrorIndex, BOOL* Vertical, UINT* MaxLen);

// Locale information: LOCALE_IDEFAULTANSICODEPAGE of a language id, as decimal text.
typedef DWORD LCID;
typedef DWORD LCTYPE;
#define LOCALE_IDEFAULTANSICODEPAGE 0x00001004
// Copies the value with its terminator into Buf (Len characters); with Len 0 returns the
// characters needed. 0 for an unknown type or a buffer too small.
PLATFORM_API int GetLocaleInfoA(LCID Locale, LCTYPE Type, char* Buf, int Len);

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
PLATFORM_API BOOL GetVersionExA(OSVERSIONINFOA* Info);

typedef void (*FARPROC)();
// The system folder ("C:\Windows\System32"): copies it terminated into Buf (Len bytes);
// returns its length, or the size needed when Buf is too small.
PLATFORM_API UINT GetSystemDirectoryA(char* Buf, UINT Len);
// Loads a module by path. Only a full path inside the system folder finds anything (a bare
// name is searched nowhere); the name part compares without regard to case. Null otherwise.
PLATFORM_API HMODULE LoadLibraryA(const char* Path);
// A module that is already loaded (imm32.dll always is; others after LoadLibraryA), by bare
// name or full path; null otherwise. Not counted as a load.
PLATFORM_API HMODULE GetModuleHandleA(const char* Name);
PLATFORM_API BOOL FreeLibrary(HMODULE Module);
// An export of a module: imm32.dll's ImmLockIMC, ImmUnlockIMC, ImmLockIMCC, ImmUnlockIMCC,
// ImmGetIMCCSize; an input-method file's GetReadingString while the platform says it has one.
PLATFORM_API FARPROC GetProcAddress(HMODULE Module, const char* Name);

// ---- Platform state for the above (host and tests) ----------------------------------------
// The input method's private block: Size bytes copied in (null: none). Values the block
// holds (pointers to records of the test's own) are the test's to keep alive.
PLATFORM_API void PlatformIMESetPrivateData(const void* Data, DWORD Size);
// Whether the current input-method file exports GetReadingString, and the reading it reports
// (UTF-16, may be null) with its error index.
PLATFORM_API void PlatformIMESetReadingString(BOOL bExported, const TCHAR* Reading, INT ErrorIndex);
// The exported GetReadingString returns the whole reading's length even when the buffer it was
// given held fewer units (an input method that ignores the length it is given).
PLATFORM_API void PlatformIMESetReadingReportsWhole(BOOL bWhole);
// LoadLibraryA calls that found a module, in all or for one path (compared without case).
PLATFORM_API int PlatformGetLibraryLoadCount(const char* Path);
// Locks held on the input context and on IMCC blocks (tests check that callers unlock).
PLATFORM_API int PlatformGetIMCLocks();
