// FBlockingSocket on the C library's sockets: the stream stays non-blocking underneath and
// every wait is a poll with the stream's time-out, so "blocking" means "until done or timed
// out". See BlockingSocket.h.
#include "BlockingSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace {

// Milliseconds left of a wait that started at Start and may last Total.
INT SocketMsLeft(std::chrono::steady_clock::time_point Start, INT Total) {
    const auto Spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count();
    return Spent >= Total ? 0 : (INT)(Total - Spent);
}

}  // namespace

INT PlatformSocketStartup(WORD Version) {
    // Version 1.1 is the lowest the stream needs: low byte major, high byte minor.
    const INT Major = Version & 0xFF, Minor = (Version >> 8) & 0xFF;
    return (Major > 1 || (Major == 1 && Minor >= 1)) ? 0 : -1;
}

UBOOL FBlockingSocket::Connect(const TCHAR* Host, INT Port, INT InTimeoutMs, FString* Why) {
    Close();
    SetTimeout(InTimeoutMs);
    auto Fail = [&](const TCHAR* Reason) -> UBOOL {
        if (Why) *Why = Reason;
        Close();
        return 0;
    };
    if (!Host || !*Host || Port <= 0 || Port > 65535) return Fail(TEXT("no host or port"));
    const std::string HostName = appToUTF8(Host);
    sockaddr_in Addr{};
    Addr.sin_family = AF_INET;
    Addr.sin_port = htons((uint16_t)Port);
    if (inet_pton(AF_INET, HostName.c_str(), &Addr.sin_addr) != 1) {
        addrinfo Hints{};
        Hints.ai_family = AF_INET;
        Hints.ai_socktype = SOCK_STREAM;
        addrinfo* Found = nullptr;
        if (getaddrinfo(HostName.c_str(), nullptr, &Hints, &Found) != 0 || !Found) return Fail(TEXT("the name does not resolve"));
        Addr.sin_addr = ((const sockaddr_in*)Found->ai_addr)->sin_addr;
        freeaddrinfo(Found);
    }
    Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (Fd < 0) return Fail(TEXT("no socket"));
    if (connect(Fd, (const sockaddr*)&Addr, sizeof(Addr)) != 0) {
        if (errno != EINPROGRESS) return Fail(TEXT("the connection was refused"));
        if (!Wait(1, TimeoutMs)) return Fail(TEXT("the connection timed out"));
        int Error = 0;
        socklen_t Len = sizeof(Error);
        if (getsockopt(Fd, SOL_SOCKET, SO_ERROR, &Error, &Len) != 0 || Error != 0)
            return Fail(TEXT("the connection was refused"));
    }
    return 1;
}

UBOOL FBlockingSocket::Wait(UBOOL bWrite, INT Ms) {
    if (Fd < 0 || Ms <= 0) return 0;
    pollfd P{Fd, (short)(bWrite ? POLLOUT : POLLIN), 0};
    for (;;) {
        const int N = poll(&P, 1, Ms);
        if (N < 0 && errno == EINTR) continue;
        // A hang-up still lets a reader see the last bytes and the end of the stream.
        return N > 0 && (P.revents & (bWrite ? POLLOUT : (POLLIN | POLLHUP))) != 0;
    }
}

UBOOL FBlockingSocket::SendAll(const void* Data, INT Length) {
    if (Fd < 0 || Length < 0 || (!Data && Length > 0)) return 0;
    const auto Start = std::chrono::steady_clock::now();
    const char* P = (const char*)Data;
    INT Sent = 0;
    while (Sent < Length) {
        const ssize_t N = send(Fd, P + Sent, (size_t)(Length - Sent), MSG_NOSIGNAL);
        if (N > 0) {
            Sent += (INT)N;
            continue;
        }
        if (N < 0 && errno == EINTR) continue;
        if (N < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(1, SocketMsLeft(Start, TimeoutMs))) continue;
        return 0;
    }
    return 1;
}

UBOOL FBlockingSocket::ReceiveAll(void* Data, INT Length) {
    if (Fd < 0 || Length < 0 || (!Data && Length > 0)) return 0;
    const auto Start = std::chrono::steady_clock::now();
    char* P = (char*)Data;
    INT Got = 0;
    while (Got < Length) {
        const ssize_t N = recv(Fd, P + Got, (size_t)(Length - Got), 0);
        if (N > 0) {
            Got += (INT)N;
            continue;
        }
        if (N == 0) return 0;  // the peer closed the stream
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && Wait(0, SocketMsLeft(Start, TimeoutMs))) continue;
        return 0;
    }
    return 1;
}

void FBlockingSocket::Close() {
    if (Fd >= 0) close(Fd);
    Fd = -1;
}
