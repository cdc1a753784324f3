// The messenger's connection layer. Socket is a non-blocking TCP connection whose events
// arrive as the game window's messages 1290 (connect) and 1291 (read, close); Process adds
// the owner, the server's address, the transaction counter and the pending requests, writes
// commands, and classifies every line read into an error, an asynchronous line, the reply to
// a pending request or another line, each handled by a virtual operation the connections
// override (NotificationProcess.h, SwitchboardSession.h).
//
// What arrives is kept until it is whole: a line is handled once its line feed is there, and
// a line that announces a payload (MSG, its last word the byte count) once every byte of the
// payload is there. Each read event handles every whole line that waits. A line over 4,159
// bytes or a payload announced over 4,159 bytes is a broken peer: the connection is closed
// and the owner told as when the server closes it. What the socket cannot take at once waits
// in the connection and goes out as the socket takes more.
#pragma once

#include <memory>
#include <string>

#include "Core.h"
#include "MsnCommand.h"
#include "Platform.h"
#include "WinSock.h"

class Msn;

// The window messages of the messenger's sockets.
enum EMsnSocketMessage {
    MSNMSG_Connect = 1290,
    MSNMSG_Socket = 1291,
};

class Socket {
public:
    // The buffers of a received line or payload, one byte for the terminator; of a command
    // line sent; of a message sent.
    enum {
        LineBufferSize = 4160,
        CommandBufferSize = 1040,
        MessageBufferSize = 4160,
        HostNameBufferSize = 260,
    };

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { Close(); }

    // Starts connecting (notification 1290 to the game window). 1 when under way or done.
    UBOOL Connect(const FString& Host, INT Port);
    // Takes the next whole line (CRLF included) into Line; the byte count, 0 when no whole
    // line waits.
    INT ReadLine();
    // The payload of the line being handled (at most ByteCount bytes of it) into Line.
    void ReadPayload(INT ByteCount);
    void Close();

    WinSock::SOCKET GetSocketHandle() const { return Handle; }

    FString Line;

protected:
    // Queues bytes for sending and sends what the socket takes. 0 when the connection broke.
    UBOOL SendBytes(const std::string& Bytes);
    void FlushOutput();
    // Appends what the socket holds to Out. 0 when the read failed.
    UBOOL FillInput(std::string& Out);

    WinSock::SOCKET Handle = 0;
    WinSock::sockaddr_in ServerAddr{};
    std::string Input;          // received, not yet handled
    std::string Output;         // not yet taken by the socket
    std::string Payload;        // the payload of the line being handled
};

class Process : public Socket {
public:
    Process(Msn* InOwner, const FString& InHost, INT InPort, INT FirstTransactionId = 1);
    virtual ~Process();

    // ---- Virtual operations ----
    virtual void OnConnected() {}
    virtual void OnClosed() {}
    virtual void HandleCommand(MsnCommand& Command) {}
    // MSG: its payload parsed and handed to HandleMailNotice; other words are dropped.
    virtual void HandleAsyncCommand(MsnCommand& Command);
    // The error code to the owner (Msn::NotifyError).
    virtual void HandleError(MsnCommand& Command);
    virtual void HandleReply(INT RequestType, MsnCommand& Command) {}
    virtual void HandleMailNotice(MsnMessage& Message) {}
    // Non-zero keeps a request pending after its reply (every line with its id goes there).
    virtual UBOOL IsRequestDone(INT RequestType) { return 0; }
    virtual UBOOL Connect();
    virtual void OnConnectEvent(WPARAM SocketHandle, LPARAM Event);
    virtual void OnSocketEvent(WPARAM SocketHandle, LPARAM Event);
    // A connect notification that carries an error: the connection never opened.
    virtual void OnConnectFailed() {}
    // Bytes read from the socket: kept, and every whole line (with its payload) handled.
    void OnBytesReceived(const char* Data, size_t Count);

    // ---- Sending ----
    // The command line in UTF-8 with CRLF; the counter moves on even when nothing is sent.
    // 0 when nothing was sent (an empty command, or a line over the command buffer).
    UBOOL SendCommand(const MsnCommand& Command);
    // The same in the ANSI code page without CRLF (the challenge answer).
    UBOOL SendRawCommand(const MsnCommand& Command);
    // A MSG line with the body's byte count as its last word, then the body.
    UBOOL SendMessage(const MsnCommand& Command, const MsnMessage& Message);
    // Records the current transaction counter as pending with the type.
    void AddPendingRequest(INT RequestType) { PendingRequests.Set(TransactionCounter, RequestType); }
    void RemovePendingRequest(INT TransactionId) { PendingRequests.Remove(TransactionId); }
    UBOOL IsPending(INT TransactionId) const { return PendingRequests.Find(TransactionId) != nullptr; }

    Msn* GetOwner() const { return Owner; }
    const FString& GetServerHost() const { return ServerHost; }
    INT GetServerPort() const { return ServerPort; }
    INT GetTransactionCounter() const { return TransactionCounter; }

protected:
    // Handles every whole line that waits; stops when the connection went meanwhile.
    void HandleInput();
    // A broken peer: closed, logged without its content, and the owner told as for a close.
    void ProtocolError(const TCHAR* What);
    void SetServer(const FString& Host, INT Port) {
        ServerHost = Host;
        ServerPort = Port;
    }

    Msn* Owner;
    FString ServerHost;
    INT ServerPort;
    INT TransactionCounter;
    TMap<INT, INT> PendingRequests;  // transaction id -> request type

private:
    // Cleared when the connection is freed: a handler may free its own connection.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
    // A classified line that waits for its payload.
    std::unique_ptr<MsnCommand> AwaitingPayload;
    INT AwaitingBytes = 0;
    UBOOL DispatchLine(MsnCommand& Command);
};
