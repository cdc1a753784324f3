// The Windows sockets stand-in: non-blocking TCP over IPv4 whose readiness becomes window
// messages, as WSAAsyncSelect posts them. The names live in namespace WinSock, since the C
// library has sockets of its own under the same names.
//
// A socket handle is a number of this layer, never 0 and never handed out twice in a run, so
// a notification still queued for a closed socket names no other socket.
//
// Notifications. After WSAAsyncSelect(Socket, Wnd, Msg, Events) the layer queues, for that
// window, Msg with the socket in the first parameter and WSAMAKESELECTREPLY(event, error) in
// the second, as Windows does:
//   FD_CONNECT  once, when a non-blocking connect ends (its error in the high word);
//   FD_READ     when bytes wait; then not again until recv is called on the socket (recv
//               enables it again, so a further FD_READ follows while bytes remain);
//   FD_WRITE    after a send that could not take everything, once the socket can take more;
//   FD_CLOSE    once, when the peer has closed and every byte before the close was read (or
//               with WSAECONNRESET when the connection broke).
// Nothing is delivered by itself: whoever plays the game window's message loop (the host's
// frame, a test) calls PlatformPollSockets and takes the queued messages with
// PlatformTakeSocketMessage, in the order they were queued.
#pragma once

#include "Win32Types.h"

namespace WinSock {

typedef UINT_PTR SOCKET;
#define INVALID_SOCKET ((WinSock::SOCKET)0)
#define SOCKET_ERROR (-1)

#define AF_INET_WS 2
#define SOCK_STREAM_WS 1
#define IPPROTO_TCP_WS 6

#define FD_READ 0x01
#define FD_WRITE 0x02
#define FD_OOB 0x04
#define FD_ACCEPT 0x08
#define FD_CONNECT 0x10
#define FD_CLOSE 0x20

#define WSAMAKESELECTREPLY(Event, Error) MAKELONG(Event, Error)
#define WSAGETSELECTEVENT(LParam) LOWORD(LParam)
#define WSAGETSELECTERROR(LParam) HIWORD(LParam)

enum EWSAError {
    WSAEINTR_WS = 10004,
    WSAEINVAL_WS = 10022,
    WSAEWOULDBLOCK_WS = 10035,
    WSAEINPROGRESS_WS = 10036,
    WSAENOTSOCK_WS = 10038,
    WSAEADDRNOTAVAIL_WS = 10049,
    WSAENETUNREACH_WS = 10051,
    WSAECONNABORTED_WS = 10053,
    WSAECONNRESET_WS = 10054,
    WSAENOTCONN_WS = 10057,
    WSAETIMEDOUT_WS = 10060,
    WSAECONNREFUSED_WS = 10061,
    WSAEHOSTUNREACH_WS = 10065,
    WSAHOST_NOT_FOUND_WS = 11001,
};

// An IPv4 address and port, both in network byte order.
struct in_addr {
    ULONG s_addr;
};
struct sockaddr_in {
    SHORT sin_family;
    USHORT sin_port;
    in_addr sin_addr;
    char sin_zero[8];
};
struct sockaddr {
    USHORT sa_family;
    char sa_data[14];
};
// A resolved host: one IPv4 address (h_addr_list[0], 4 bytes), list ended by null. The
// record belongs to the layer and holds until the next gethostbyname.
struct hostent {
    char* h_name;
    char** h_aliases;
    SHORT h_addrtype;
    SHORT h_length;
    char** h_addr_list;
};
#define INADDR_NONE_WS 0xffffffffu

PLATFORM_API USHORT htons(USHORT Value);
PLATFORM_API ULONG htonl(ULONG Value);
// A dotted IPv4 address in network order; INADDR_NONE_WS for anything else.
PLATFORM_API ULONG inet_addr(const char* Dotted);
// Resolves a name to its first IPv4 address; null (WSAHOST_NOT_FOUND_WS) when it has none.
// Blocks while the name is looked up.
PLATFORM_API hostent* gethostbyname(const char* Name);

// Only AF_INET_WS, SOCK_STREAM_WS and IPPROTO_TCP_WS (or 0); INVALID_SOCKET otherwise.
PLATFORM_API SOCKET socket(int AddressFamily, int Type, int Protocol);
// Non-blocking once WSAAsyncSelect was called: SOCKET_ERROR with WSAEWOULDBLOCK_WS while the
// connection is under way (FD_CONNECT tells how it ended).
PLATFORM_API int connect(SOCKET Socket, const sockaddr* Address, int AddressLength);
PLATFORM_API int recv(SOCKET Socket, char* Buffer, int Length, int Flags);
PLATFORM_API int send(SOCKET Socket, const char* Buffer, int Length, int Flags);
PLATFORM_API int closesocket(SOCKET Socket);
// Replaces the socket's notification request (Events 0 cancels it) and makes it
// non-blocking. FD_READ is enabled again at once, so bytes already waiting are announced.
PLATFORM_API int WSAAsyncSelect(SOCKET Socket, HWND Wnd, UINT Msg, long Events);
// The error of the calling thread's last failed call.
PLATFORM_API int WSAGetLastError();

}  // namespace WinSock

// ---- The message loop's side (host and tests) --------------------------------------------
// Waits at most TimeoutMs (0: only looks) until some socket has something to report and
// queues its notifications. Returns how many messages wait in the queue afterwards.
PLATFORM_API int PlatformPollSockets(int TimeoutMs);
// Takes the oldest queued notification; FALSE when none waits.
PLATFORM_API BOOL PlatformTakeSocketMessage(HWND* Wnd, UINT* Msg, WPARAM* WParam, LPARAM* LParam);
// Queues a message behind the waiting notifications, from any thread (as a worker thread of
// the game posts one to the game window): the same loop delivers it.
PLATFORM_API void PlatformPostSocketMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Sockets made and not yet closed (tests check that every socket is closed in the end).
PLATFORM_API int PlatformGetOpenSocketCount();
