// The Windows sockets stand-in over the C library's non-blocking sockets and poll (see
// WinSock.h for what is emulated). One table of sockets and one queue of notifications for
// the process; the game runs its sockets on its main thread only (another thread may only post
// a message to the queue).
#include "WinSock.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// One socket's state. Wnd stays null until WSAAsyncSelect names a window with a non-empty event
// mask, and while it is null PlatformPollSockets skips the socket.
struct FSocketRecord {
    int Fd = -1;
    HWND Wnd = nullptr;
    UINT Msg = 0;
    long Events = 0;
    bool bConnecting = false;    // a connect is under way; FD_CONNECT is owed
    bool bReadEnabled = true;    // an FD_READ may be queued
    bool bWriteWanted = false;   // a send fell short; FD_WRITE is owed once writable
    // Set once FD_CLOSE is queued; from then on the socket is not watched for reading, so the
    // close is told once.
    bool bCloseNotified = false;
};

struct FQueuedSocketMessage {
    HWND Wnd;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

struct FSocketState {
    std::map<WinSock::SOCKET, FSocketRecord> Sockets;
    // The queue is the one thing another thread touches (PlatformPostSocketMessage).
    std::mutex QueueLock;
    std::deque<FQueuedSocketMessage> Queue;
    // Handles count up from this value and are never reused, so a handle left in the queue for a
    // closed socket never matches a later one.
    WinSock::SOCKET NextHandle = 0x100;

    void Push(const FQueuedSocketMessage& M) {
        std::lock_guard<std::mutex> Lock(QueueLock);
        Queue.push_back(M);
    }
    size_t Waiting() {
        std::lock_guard<std::mutex> Lock(QueueLock);
        return Queue.size();
    }
};

FSocketState& SocketState() {
    static FSocketState S;
    return S;
}

// Kept per thread, so a failure on one thread never changes what WSAGetLastError answers on
// another.
thread_local int GSocketLastError = 0;

int FailWith(int Error) {
    GSocketLastError = Error;
    return SOCKET_ERROR;
}

// EAGAIN and EINPROGRESS both become WSAEWOULDBLOCK; any error not listed becomes WSAEINVAL.
int MapSocketErrno(int E) {
    switch (E) {
        case EAGAIN: return WinSock::WSAEWOULDBLOCK_WS;
        case EINPROGRESS: return WinSock::WSAEWOULDBLOCK_WS;
        case ECONNREFUSED: return WinSock::WSAECONNREFUSED_WS;
        case ECONNRESET: return WinSock::WSAECONNRESET_WS;
        case EPIPE: return WinSock::WSAECONNRESET_WS;
        case ETIMEDOUT: return WinSock::WSAETIMEDOUT_WS;
        case ENETUNREACH: return WinSock::WSAENETUNREACH_WS;
        case EHOSTUNREACH: return WinSock::WSAEHOSTUNREACH_WS;
        case ENOTCONN: return WinSock::WSAENOTCONN_WS;
        case ECONNABORTED: return WinSock::WSAECONNABORTED_WS;
        case EADDRNOTAVAIL: return WinSock::WSAEADDRNOTAVAIL_WS;
        case EINTR: return WinSock::WSAEINTR_WS;
        default: return WinSock::WSAEINVAL_WS;
    }
}

FSocketRecord* FindSocket(WinSock::SOCKET S) {
    auto It = SocketState().Sockets.find(S);
    return It == SocketState().Sockets.end() ? nullptr : &It->second;
}

// Drops the event when no window is set or the event was not selected. Otherwise wParam carries
// the handle, and lParam the event and error packed by WSAMAKESELECTREPLY.
void PostSocketEvent(WinSock::SOCKET S, const FSocketRecord& R, int Event, int Error) {
    if (!R.Wnd || !(R.Events & Event)) return;
    SocketState().Push({R.Wnd, R.Msg, (WPARAM)S, (LPARAM)(DWORD)WSAMAKESELECTREPLY(Event, Error)});
}

}  // namespace

namespace WinSock {

// The C library may make its own byte-order functions macros.
#undef htons
#undef htonl
// Swaps the two bytes whatever the host order, so port 8080 (0x1F90) becomes 0x901F.
USHORT htons(USHORT Value) { return (USHORT)((Value >> 8) | (Value << 8)); }
ULONG htonl(ULONG Value) { return __builtin_bswap32(Value); }

ULONG inet_addr(const char* Dotted) {
    ::in_addr A{};
    if (!Dotted || ::inet_pton(AF_INET, Dotted, &A) != 1) return INADDR_NONE_WS;
    return A.s_addr;
}

// The entry, its name and its one-address list live in static storage, so each call overwrites
// what the previous call returned. Only the first IPv4 address found is kept.
hostent* gethostbyname(const char* Name) {
    static hostent Entry;
    static char* AddrList[2];
    static ULONG Addr;
    static std::string StoredName;
    if (!Name || !*Name) {
        GSocketLastError = WSAHOST_NOT_FOUND_WS;
        return nullptr;
    }
    ::addrinfo Hints{};
    Hints.ai_family = AF_INET;
    Hints.ai_socktype = SOCK_STREAM;
    ::addrinfo* Found = nullptr;
    if (::getaddrinfo(Name, nullptr, &Hints, &Found) != 0 || !Found) {
        GSocketLastError = WSAHOST_NOT_FOUND_WS;
        return nullptr;
    }
    Addr = ((const ::sockaddr_in*)Found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(Found);
    StoredName = Name;
    AddrList[0] = (char*)&Addr;
    AddrList[1] = nullptr;
    Entry.h_name = StoredName.data();
    Entry.h_aliases = nullptr;
    Entry.h_addrtype = AF_INET_WS;
    Entry.h_length = 4;
    Entry.h_addr_list = AddrList;
    return &Entry;
}

// Only IPv4 stream sockets over TCP are made; anything else fails with WSAEINVAL.
SOCKET socket(int AddressFamily, int Type, int Protocol) {
    if (AddressFamily != AF_INET_WS || Type != SOCK_STREAM_WS || (Protocol != 0 && Protocol != IPPROTO_TCP_WS)) {
        GSocketLastError = WSAEINVAL_WS;
        return INVALID_SOCKET;
    }
    const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (Fd < 0) {
        GSocketLastError = MapSocketErrno(errno);
        return INVALID_SOCKET;
    }
    // Commands are small and answered at once: no waiting to fill a segment.
    const int One = 1;
    ::setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
    const SOCKET Handle = SocketState().NextHandle++;
    SocketState().Sockets[Handle].Fd = Fd;
    return Handle;
}

// Only the port and the address are taken from the caller's record, both already in network order.
int connect(SOCKET S, const sockaddr* Address, int AddressLength) {
    FSocketRecord* R = FindSocket(S);
    if (!R) return FailWith(WSAENOTSOCK_WS);
    if (!Address || AddressLength < (int)sizeof(sockaddr_in)) return FailWith(WSAEINVAL_WS);
    const sockaddr_in* In = (const sockaddr_in*)Address;
    ::sockaddr_in To{};
    To.sin_family = AF_INET;
    To.sin_port = In->sin_port;
    To.sin_addr.s_addr = In->sin_addr.s_addr;
    if (::connect(R->Fd, (const ::sockaddr*)&To, sizeof(To)) == 0 || errno == EINPROGRESS) {
        // Done or under way: either way FD_CONNECT tells, as for a non-blocking connect.
        R->bConnecting = true;
        // A socket that is still blocking (no WSAAsyncSelect yet) finished connecting inside
        // ::connect, so it reports success at once and no FD_CONNECT follows.
        if ((::fcntl(R->Fd, F_GETFL) & O_NONBLOCK) == 0) {
            R->bConnecting = false;
            return 0;
        }
        // A non-blocking socket gets WSAEWOULDBLOCK even when the connect finished at once; the
        // outcome comes as FD_CONNECT on a later poll.
        return FailWith(WSAEWOULDBLOCK_WS);
    }
    return FailWith(MapSocketErrno(errno));
}

int recv(SOCKET S, char* Buffer, int Length, int Flags) {
    FSocketRecord* R = FindSocket(S);
    if (!R) return FailWith(WSAENOTSOCK_WS);
    // Any recv call, even one that then fails, lets the next poll watch for reading again. This
    // re-arms FD_READ.
    R->bReadEnabled = true;
    if (!Buffer || Length < 0) return FailWith(WSAEINVAL_WS);
    // Never blocks, whatever the socket's mode or Flags; 0 means the peer closed.
    const ssize_t N = ::recv(R->Fd, Buffer, (size_t)Length, MSG_DONTWAIT);
    if (N < 0) return FailWith(MapSocketErrno(errno));
    return (int)N;
}

int send(SOCKET S, const char* Buffer, int Length, int Flags) {
    FSocketRecord* R = FindSocket(S);
    if (!R) return FailWith(WSAENOTSOCK_WS);
    if (!Buffer || Length < 0) return FailWith(WSAEINVAL_WS);
    // MSG_NOSIGNAL turns a write to a closed peer into EPIPE, reported as WSAECONNRESET, rather
    // than a signal.
    const ssize_t N = ::send(R->Fd, Buffer, (size_t)Length, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (N < 0) {
        if (errno == EAGAIN) R->bWriteWanted = true;
        return FailWith(MapSocketErrno(errno));
    }
    // A short or refused send asks for one FD_WRITE once the socket can take more.
    if (N < Length) R->bWriteWanted = true;
    return (int)N;
}

int closesocket(SOCKET S) {
    FSocketRecord* R = FindSocket(S);
    if (!R) return FailWith(WSAENOTSOCK_WS);
    ::close(R->Fd);
    // Notifications already queued stay queued, as with Windows; the handle is never used
    // again, so they name no socket.
    SocketState().Sockets.erase(S);
    return 0;
}

int WSAAsyncSelect(SOCKET S, HWND Wnd, UINT Msg, long Events) {
    FSocketRecord* R = FindSocket(S);
    if (!R) return FailWith(WSAENOTSOCK_WS);
    const int Flags = ::fcntl(R->Fd, F_GETFL);
    ::fcntl(R->Fd, F_SETFL, Flags | O_NONBLOCK);
    // An empty event mask detaches the window, so the socket is no longer polled.
    R->Wnd = Events ? Wnd : nullptr;
    R->Msg = Msg;
    R->Events = Events;
    R->bReadEnabled = true;
    return 0;
}

int WSAGetLastError() { return GSocketLastError; }

}  // namespace WinSock

// Gathers the sockets that have a window and something owed, and waits on them for at most
// TimeoutMs. It turns what became ready into queued notifications and returns how many messages
// wait.
int PlatformPollSockets(int TimeoutMs) {
    using namespace WinSock;
    FSocketState& St = SocketState();
    std::vector<::pollfd> Fds;
    std::vector<SOCKET> Handles;
    for (auto& [Handle, R] : St.Sockets) {
        if (!R.Wnd) continue;
        short Want = 0;
        // While connecting, only writability is watched: it marks the end of the connect, whether
        // it succeeded or not.
        if (R.bConnecting) Want |= POLLOUT;
        else {
            // While an FD_READ waits unanswered the socket is not watched for reading: it
            // would be ready at once and again.
            if (R.bReadEnabled && !R.bCloseNotified && (R.Events & (FD_READ | FD_CLOSE))) Want |= POLLIN;
            if (R.bWriteWanted && (R.Events & FD_WRITE)) Want |= POLLOUT;
        }
        if (!Want) continue;
        Fds.push_back({R.Fd, Want, 0});
        Handles.push_back(Handle);
    }
    if (Fds.empty()) {
        // With nothing to watch, sleeps for the time-out unless messages already wait, so the
        // caller's loop does not spin.
        if (TimeoutMs > 0 && St.Waiting() == 0) ::poll(nullptr, 0, TimeoutMs);
        return (int)St.Waiting();
    }
    // When messages already wait the poll does not block, so they are handed over without delay.
    const int Ready = ::poll(Fds.data(), Fds.size(), St.Waiting() == 0 ? TimeoutMs : 0);
    if (Ready <= 0) return (int)St.Waiting();
    for (size_t i = 0; i < Fds.size(); i++) {
        if (!Fds[i].revents) continue;
        FSocketRecord* R = FindSocket(Handles[i]);
        if (!R) continue;
        const SOCKET S = Handles[i];
        if (R->bConnecting) {
            int Error = 0;
            socklen_t Len = sizeof(Error);
            ::getsockopt(R->Fd, SOL_SOCKET, SO_ERROR, &Error, &Len);
            R->bConnecting = false;
            PostSocketEvent(S, *R, FD_CONNECT, Error ? MapSocketErrno(Error) : 0);
            continue;
        }
        if (Fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
            char Peek;
            // Peeks one byte to tell data from a close without consuming anything. More than 0 is
            // data, 0 an orderly close, and an error other than EAGAIN an aborted connection.
            const ssize_t N = ::recv(R->Fd, &Peek, 1, MSG_PEEK | MSG_DONTWAIT);
            if (N > 0) {
                if (R->Events & FD_READ) {
                    // Reading stays unwatched until the next recv, so one FD_READ is queued per
                    // batch of data, not one per poll.
                    R->bReadEnabled = false;
                    PostSocketEvent(S, *R, FD_READ, 0);
                }
            } else if (N == 0 || errno != EAGAIN) {
                R->bCloseNotified = true;
                PostSocketEvent(S, *R, FD_CLOSE, N == 0 ? 0 : MapSocketErrno(errno));
            }
        }
        // FD_WRITE is sent only after a send fell short, once per shortfall.
        if ((Fds[i].revents & POLLOUT) && R->bWriteWanted) {
            R->bWriteWanted = false;
            PostSocketEvent(S, *R, FD_WRITE, 0);
        }
    }
    return (int)St.Waiting();
}

// Takes the oldest message, holding the lock only for the pop; null out-pointers are skipped.
// Returns 0 when the queue is empty.
BOOL PlatformTakeSocketMessage(HWND* Wnd, UINT* Msg, WPARAM* WParam, LPARAM* LParam) {
    FSocketState& St = SocketState();
    FQueuedSocketMessage Q;
    {
        std::lock_guard<std::mutex> Lock(St.QueueLock);
        if (St.Queue.empty()) return 0;
        Q = St.Queue.front();
        St.Queue.pop_front();
    }
    if (Wnd) *Wnd = Q.Wnd;
    if (Msg) *Msg = Q.Msg;
    if (WParam) *WParam = Q.WParam;
    if (LParam) *LParam = Q.LParam;
    return 1;
}

// The one entry another thread may call; it touches only the locked queue.
void PlatformPostSocketMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    SocketState().Push({Wnd, Msg, WParam, LParam});
}

// Counts sockets made and not yet closed.
int PlatformGetOpenSocketCount() { return (int)SocketState().Sockets.size(); }
