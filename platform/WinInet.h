// The internet-service stand-in: secure web requests (the shape of the Windows internet
// functions: a session, a connection to a host, a request, its answer queried afterwards) over
// libcurl, and the two URL canonicalisers the module escapes and unescapes texts with.
//
// Requests are synchronous (a request may be made on a thread of its own, each with handles of
// its own, and ended from another through INTERNET_OPTION_CANCEL_FLAG). The certificate of the server is always checked, its name
// included: this layer offers no flag that turns the checks off. The authorities trusted are
// the system's, or only those of a PEM file named with INTERNET_OPTION_TRUSTED_CA_FILE on the
// session. Redirects are never followed here: the answer and its Location are handed back.
#pragma once

#include "Win32Types.h"

typedef void* HINTERNET;
typedef WORD INTERNET_PORT;

#define INTERNET_OPEN_TYPE_DIRECT 1
#define INTERNET_DEFAULT_HTTPS_PORT 443
#define INTERNET_SERVICE_HTTP 3

#define INTERNET_FLAG_RELOAD 0x80000000u
#define INTERNET_FLAG_NO_CACHE_WRITE 0x04000000u
#define INTERNET_FLAG_SECURE 0x00800000u
#define INTERNET_FLAG_KEEP_CONNECTION 0x00400000u
#define INTERNET_FLAG_NO_AUTO_REDIRECT 0x00200000u
#define INTERNET_FLAG_NO_COOKIES 0x00080000u
#define INTERNET_FLAG_NO_UI 0x00000200u
#define INTERNET_FLAG_PRAGMA_NOCACHE 0x00000100u

#define HTTP_QUERY_STATUS_CODE 19
#define HTTP_QUERY_STATUS_TEXT 20
#define HTTP_QUERY_RAW_HEADERS_CRLF 22
#define HTTP_QUERY_LOCATION 33
#define HTTP_QUERY_FLAG_NUMBER 0x20000000u

// Options of a session, in milliseconds for the two time-outs (whole request, connect).
#define INTERNET_OPTION_CONNECT_TIMEOUT 2
#define INTERNET_OPTION_RECEIVE_TIMEOUT 6
// This layer's own: the PEM file of the authorities to trust (a zero-terminated UTF-16 path).
#define INTERNET_OPTION_TRUSTED_CA_FILE 0x7001
// This layer's own: a flag another thread raises to end the session's requests (the buffer is
// the address of a std::atomic<int>, which must outlive the session's requests). A request
// under way ends, failed, within about 10 ms of it being raised, whatever its server does
// (a name still being looked up is left to end on its own); a later one fails at once.
#define INTERNET_OPTION_CANCEL_FLAG 0x7002
// For tests: while held, no request looks at its cancel flag, as a network layer slow to notice
// a request given up would behave: a request under way runs on until its server answers or
// closes, or its time runs out. Let go, each one under way looks at its flag again within
// those 10 ms. Not held unless a test holds it.
PLATFORM_API void PlatformHoldInternetCancelFlags(BOOL bHold);

// Agent is sent as the user-agent. Only direct access.
PLATFORM_API HINTERNET InternetOpenW(LPCWSTR Agent, DWORD AccessType, LPCWSTR Proxy, LPCWSTR ProxyBypass, DWORD Flags);
PLATFORM_API BOOL InternetSetOptionW(HINTERNET Internet, DWORD Option, const void* Buffer, DWORD BufferLength);
// Nothing is sent yet; the host name is kept with the port.
PLATFORM_API HINTERNET InternetConnectW(HINTERNET Internet, LPCWSTR ServerName, INTERNET_PORT Port, LPCWSTR UserName,
                                        LPCWSTR Password, DWORD Service, DWORD Flags, DWORD_PTR Context);
// Verb "GET" only. INTERNET_FLAG_SECURE makes it a secure request (the module asks for no
// other kind).
PLATFORM_API HINTERNET HttpOpenRequestW(HINTERNET Connect, LPCWSTR Verb, LPCWSTR ObjectName, LPCWSTR Version,
                                        LPCWSTR Referrer, LPCWSTR* AcceptTypes, DWORD Flags, DWORD_PTR Context);
// Sends the request with the extra header lines (CRLF between them; HeadersLength -1 or 0:
// up to the terminator) and reads the answer. FALSE when no answer came (no connection, a
// certificate refused, a time-out, headers over 64 KiB).
PLATFORM_API BOOL HttpSendRequestW(HINTERNET Request, LPCWSTR Headers, DWORD HeadersLength, void* Optional,
                                   DWORD OptionalLength);
// The answer's status code (with HTTP_QUERY_FLAG_NUMBER: a DWORD), status text, raw headers
// (the status line and each header line ending in CRLF, then an empty line) or Location
// header, as UTF-16 text. BufferLength is in bytes; a buffer too small fails and says the
// length needed. FALSE for a request without an answer or a header it does not have.
PLATFORM_API BOOL HttpQueryInfoW(HINTERNET Request, DWORD InfoLevel, void* Buffer, DWORD* BufferLength, DWORD* Index);
PLATFORM_API BOOL InternetCloseHandle(HINTERNET Internet);

// ---- URL canonicalisers ------------------------------------------------------------------
#define URL_ESCAPE_UNSAFE 0x20000000u
#define URL_DONT_SIMPLIFY 0x08000000u
#define URL_ESCAPE_PERCENT 0x00001000u
#define ICU_DECODE 0x10000000u
#define ICU_NO_ENCODE 0x20000000u
#define S_OK_URL 0
#define E_POINTER_URL ((LONG)0x80004003u)

// With URL_ESCAPE_UNSAFE, writes every control character, blank and each of " # < > [ \ ] ^ `
// { | } as %XX of its UTF-8 bytes, and with URL_ESCAPE_PERCENT the percent sign too; every
// other character is copied (with URL_DONT_SIMPLIFY nothing else changes). *OutLength is the
// buffer's size in characters; on return the length written, or when it does not fit
// E_POINTER_URL and the size needed (terminator included).
PLATFORM_API LONG UrlCanonicalizeW(LPCWSTR Url, TCHAR* Out, DWORD* OutLength, DWORD Flags);
// With ICU_DECODE, turns each %XX into its byte; bytes that form UTF-8 become those
// characters, any other byte the character of the same number. A percent sign not followed
// by two hexadecimal digits stays. Sizes as above; FALSE when it does not fit.
PLATFORM_API BOOL InternetCanonicalizeUrlW(LPCWSTR Url, TCHAR* Out, DWORD* OutLength, DWORD Flags);

// ---- Locale and processor -----------------------------------------------------------------
typedef DWORD LCID;
struct SYSTEM_INFO {
    WORD wProcessorArchitecture;  // 0 Intel x86, 1 MIPS, 2 Alpha, 3 PowerPC, 9 x64
    WORD wReserved;
    DWORD dwPageSize;
    DWORD dwNumberOfProcessors;
};
// The user's locale: 1033 (English, United States) unless the platform was set otherwise.
PLATFORM_API LCID GetUserDefaultLCID();
// Processor 0 (Intel x86) unless the platform was set otherwise.
PLATFORM_API void GetSystemInfo(SYSTEM_INFO* Info);
PLATFORM_API void PlatformSetUserLocale(LCID Locale);
PLATFORM_API void PlatformSetProcessorArchitecture(WORD Architecture);
