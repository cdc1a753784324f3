// A blocking TCP stream to a local service, in the shape the Windows sockets give it: start
// the sockets (WSAStartup), make a stream socket, connect to a host given as a numeric
// address or a name, send a whole request, receive. Unlike plain Windows blocking calls,
// every wait has a time-out, so a service that stops answering cannot hang the caller's
// thread for good: a connect, send or receive that is not done in time fails.
//
// The stream is closed by Close, by the destructor and by a failed connect. A send on a
// stream whose peer has gone fails (no signal is raised).
#pragma once

#include "Core.h"

// The Windows sockets' start-up (WSAStartup with the version word, 0x0101 for 1.1): there
// is nothing to start here; 0 (success) for every version from 1.1 on.
INT PlatformSocketStartup(WORD Version);

class FBlockingSocket {
public:
    FBlockingSocket() = default;
    ~FBlockingSocket() { Close(); }
    FBlockingSocket(const FBlockingSocket&) = delete;
    FBlockingSocket& operator=(const FBlockingSocket&) = delete;

    // Connects to Host (a numeric IPv4 address or a name to resolve) on Port. Fails (0, with
    // the reason in Why) when the name does not resolve, no socket can be made, nobody
    // listens or the connection is not made within TimeoutMs.
    UBOOL Connect(const TCHAR* Host, INT Port, INT TimeoutMs, FString* Why = nullptr);
    // Sends all Length bytes; 0 when the stream is closed, the peer has gone or the bytes do
    // not leave within the time-out.
    UBOOL SendAll(const void* Data, INT Length);
    // Receives exactly Length bytes; 0 when the peer closes first, an error occurs or the
    // bytes do not arrive within the time-out.
    UBOOL ReceiveAll(void* Data, INT Length);
    void Close();

    UBOOL IsOpen() const { return Fd >= 0; }
    // The time-out of every later send and receive, in milliseconds (at least 1).
    void SetTimeout(INT Ms) { TimeoutMs = Ms > 0 ? Ms : 1; }
    INT GetTimeout() const { return TimeoutMs; }

private:
    // Waits until the stream can be read (bWrite 0) or written (1); 0 on time-out or error.
    UBOOL Wait(UBOOL bWrite, INT Ms);
    int Fd = -1;
    INT TimeoutMs = 5000;
};
