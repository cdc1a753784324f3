// The messenger's connection layer (Process.h).
#include "Process.h"

#include <cstring>

#include "Engine.h"
#include "EngineGlobals.h"
#include "Msn.h"
#include "MsnUtil.h"
#include "UnClient.h"
#include "ZConsoleWindow.h"

namespace {
// What a connection keeps unsent before it counts the peer as gone.
constexpr size_t MaxPendingOutput = 1 << 20;
}  // namespace

// ---- Socket ----------------------------------------------------------------------------------

UBOOL Socket::Connect(const FString& Host, INT Port) {
    using namespace WinSock;
    // Any earlier handle is closed and both buffers are emptied, so a reconnect carries no bytes
    // over from the previous session.
    Close();
    Input.clear();
    Output.clear();
    Handle = socket(AF_INET_WS, SOCK_STREAM_WS, IPPROTO_TCP_WS);
    if (Handle == INVALID_SOCKET) return 0;
    // Only the connect notification is requested here, and OnConnectEvent switches to read, write
    // and close notifications once connected. WSAAsyncSelect also makes the socket non-blocking,
    // which is why connect below returns at once.
    if (WSAAsyncSelect(Handle, GGameWindowHandle, MSNMSG_Connect, FD_CONNECT) != 0) {
        Close();
        return 0;
    }
    const std::string AnsiHost = Util::WideToAnsi(Host);
    // An empty host name, or one that does not fit HostNameBufferSize, is refused before any
    // lookup is tried.
    if (AnsiHost.empty() || AnsiHost.size() >= HostNameBufferSize) {
        Close();
        return 0;
    }
    ServerAddr = sockaddr_in{};
    ServerAddr.sin_family = AF_INET_WS;
    ServerAddr.sin_port = htons((USHORT)Port);
    // A dotted numeric address is used as it is. Anything else goes through a name lookup, and the
    // first IPv4 address of the result is copied in as 4 bytes.
    ULONG Addr = inet_addr(AnsiHost.c_str());
    if (Addr == INADDR_NONE_WS) {
        hostent* Entry = gethostbyname(AnsiHost.c_str());
        if (!Entry || !Entry->h_addr_list || !Entry->h_addr_list[0]) {
            Close();
            return 0;
        }
        memcpy(&Addr, Entry->h_addr_list[0], 4);
    }
    ServerAddr.sin_addr.s_addr = Addr;
    if (connect(Handle, (const sockaddr*)&ServerAddr, sizeof(ServerAddr)) == 0) return 1;
    // WSAEWOULDBLOCK means the connection is under way, and its outcome arrives later as
    // MSNMSG_Connect. So a result of 1 means "started", not "connected".
    if (WSAGetLastError() == WSAEWOULDBLOCK_WS) return 1;
    Close();
    return 0;
}

void Socket::Close() {
    // Handle 0 stands for "no socket", so calling Close again does nothing.
    if (Handle) WinSock::closesocket(Handle);
    Handle = 0;
}

UBOOL Socket::FillInput(std::string& Out) {
    char Chunk[4096];
    for (;;) {
        // Reads in chunks of 4096 bytes until the socket would block, appending each chunk to Out.
        const int N = WinSock::recv(Handle, Chunk, sizeof(Chunk), 0);
        if (N > 0) {
            Out.append(Chunk, (size_t)N);
            // Never more than about one whole line and payload at a time: the rest waits in
            // the socket, which announces it again.
            if (Out.size() >= 2 * LineBufferSize) return 1;
            continue;
        }
        if (N == 0) return 1;  // the close notification follows
        // Returns 0 only on a real receive error. "Would block" means everything available has
        // been read for now.
        return WinSock::WSAGetLastError() == WinSock::WSAEWOULDBLOCK_WS;
    }
}

INT Socket::ReadLine() {
    // One whole line is taken, up to and including its LF, and converted from UTF-8 into Line.
    // Given "VER 1 MSNP8\r\n", this returns 13 and erases those 13 bytes from Input. Without an LF
    // it returns 0 and consumes nothing.
    const size_t Lf = Input.find('\n');
    if (Lf == std::string::npos) return 0;
    const INT Count = (INT)(Lf + 1);
    Line = Util::Utf8ToWide(Input.data(), (size_t)Count);
    Input.erase(0, (size_t)Count);
    return Count;
}

void Socket::ReadPayload(INT ByteCount) {
    // The count is clamped to the range from 0 to Payload.size(). A ByteCount of 500 with 300
    // payload bytes converts 300, and a negative count converts nothing.
    const size_t Count = Min<size_t>(Payload.size(), (size_t)Max(ByteCount, 0));
    Line = Util::Utf8ToWide(Payload.data(), Count);
}

UBOOL Socket::SendBytes(const std::string& Bytes) {
    if (!Handle) return 0;
    Output += Bytes;
    // Once more than 1 MiB is waiting unsent, all pending output is dropped and 0 is returned.
    if (Output.size() > MaxPendingOutput) {
        Output.clear();
        return 0;
    }
    FlushOutput();
    return 1;
}

void Socket::FlushOutput() {
    while (Handle && !Output.empty()) {
        // send may accept only part of the buffer, so only what it took is erased and the loop
        // tries again with the rest.
        const int N = WinSock::send(Handle, Output.data(), (int)Output.size(), 0);
        if (N > 0) {
            Output.erase(0, (size_t)N);
            continue;
        }
        // Would block: the write notification brings the rest. Broken: the close
        // notification follows, and nothing more can go.
        if (WinSock::WSAGetLastError() != WinSock::WSAEWOULDBLOCK_WS) Output.clear();
        return;
    }
}

// ---- Process ---------------------------------------------------------------------------------

Process::Process(Msn* InOwner, const FString& InHost, INT InPort, INT FirstTransactionId)
    : Owner(InOwner), ServerHost(InHost), ServerPort(InPort), TransactionCounter(FirstTransactionId) {}

// Alive is shared with any HandleInput or ProtocolError call still on the stack. Setting it false
// tells them the object died inside a handler.
Process::~Process() { *Alive = false; }

UBOOL Process::Connect() { return Socket::Connect(ServerHost, ServerPort); }

void Process::OnConnectEvent(WPARAM, LPARAM Event) {
    // A failed connect shows up as error bits on the connect notification.
    if (WSAGETSELECTERROR(Event) != 0) {
        OnConnectFailed();
        return;
    }
    // Writes too: what a full socket could not take goes out when it has room again.
    if (WinSock::WSAAsyncSelect(Handle, GGameWindowHandle, MSNMSG_Socket, FD_READ | FD_OOB | FD_CLOSE | FD_WRITE) != 0)
        return;
    // OnConnected runs only after the switch to the read, write and close notifications has
    // succeeded.
    OnConnected();
}

void Process::OnSocketEvent(WPARAM, LPARAM Event) {
    const INT What = WSAGETSELECTEVENT(Event);
    if (WSAGETSELECTERROR(Event) != 0) {
        // An error with any event other than a close is ignored.
        if (What == FD_CLOSE) OnClosed();
        return;
    }
    switch (What) {
        case FD_CLOSE: OnClosed(); return;
        case FD_WRITE: FlushOutput(); return;
        case FD_READ: {
            // On the system GRunningOS 1 names, the engine is given its word before each read.
            if (GRunningOS == 1 && GConsoleWnd)
                if (UViewport* Viewport = GConsoleWnd->GetMainViewport()) Viewport->BeforeSocketRead();
            std::string Received;
            if (!FillInput(Received)) return;
            OnBytesReceived(Received.data(), Received.size());
            return;
        }
        default: return;
    }
}

void Process::OnBytesReceived(const char* Data, size_t Count) {
    Input.append(Data, Count);
    HandleInput();
}

void Process::HandleInput() {
    // A handler may destroy this Process, for example when the owner drops the connection.
    // Checking the copied Guard after each handler keeps the loop from touching freed members.
    const std::shared_ptr<bool> Guard = Alive;
    for (;;) {
        if (AwaitingPayload) {
            // A MSG payload is handled only once all AwaitingBytes bytes are in Input. Until then
            // the loop waits for the next read.
            if ((INT)Input.size() < AwaitingBytes) return;
            Payload.assign(Input, 0, (size_t)AwaitingBytes);
            Input.erase(0, (size_t)AwaitingBytes);
            std::unique_ptr<MsnCommand> Command = std::move(AwaitingPayload);
            AwaitingBytes = 0;
            HandleAsyncCommand(*Command);
            if (!*Guard) return;
            Payload.clear();
            continue;
        }
        const INT Count = ReadLine();
        if (Count == 0) {
            // With no LF yet, a buffer that already holds LineBufferSize bytes can never yield a
            // line that fits.
            if (Input.size() >= LineBufferSize) ProtocolError(TEXT("a line longer than the line buffer"));
            return;
        }
        // Count includes the CR LF, so a line is refused at LineBufferSize bytes or more.
        if (Count >= LineBufferSize) {
            ProtocolError(TEXT("a line longer than the line buffer"));
            return;
        }
        MsnCommand Command;
        // Lines that Classify rejects are skipped.
        if (!Command.Classify(Line)) continue;
        if (Command.bAsync && Command.Word.ExactEquals(TEXT("MSG"))) {
            // The last parameter of a MSG line gives its payload size: "MSG Hotmail Hotmail 120"
            // is followed by 120 bytes. The size must lie from 0 to MessageBufferSize - 1.
            const INT Bytes = Command.GetParamInt(Command.GetParamCount() - 1);
            if (Bytes < 0 || Bytes >= MessageBufferSize) {
                ProtocolError(TEXT("a payload longer than the payload buffer"));
                return;
            }
            // The line is kept, and the loop continues, so a payload already in Input is handled
            // without waiting for another read.
            AwaitingPayload = std::make_unique<MsnCommand>(Command);
            AwaitingBytes = Bytes;
            continue;
        }
        if (!DispatchLine(Command) || !*Guard) return;
    }
}

UBOOL Process::DispatchLine(MsnCommand& Command) {
    if (Command.bError) {
        HandleError(Command);
    } else if (Command.bAsync) {
        HandleAsyncCommand(Command);
    } else if (const INT* Type = PendingRequests.Find(Command.TransactionId)) {
        const INT RequestType = *Type;
        // The pending entry is removed before the handler runs, unless IsRequestDone returns true
        // for the type. In that case it stays for later lines with the same id.
        if (!IsRequestDone(RequestType)) RemovePendingRequest(Command.TransactionId);
        HandleReply(RequestType, Command);
    } else {
        HandleCommand(Command);
    }
    return 1;
}

void Process::HandleAsyncCommand(MsnCommand& Command) {
    // In this base class, only MSG is handled: its payload is converted, split into header lines,
    // parsed and passed to HandleMailNotice.
    if (!Command.Word.ExactEquals(TEXT("MSG"))) return;
    ReadPayload(Command.GetParamInt(Command.GetParamCount() - 1));
    TArray<FString> Lines;
    MsnMessage::SplitLines(Line, Lines);
    MsnMessage Message;
    Message.Parse(Lines);
    HandleMailNotice(Message);
}

void Process::HandleError(MsnCommand& Command) {
    if (Owner) Owner->NotifyError(Command.Word);
}

void Process::ProtocolError(const TCHAR* What) {
    GLog->Logf(TEXT("Messenger: %s from %s:%d: connection closed"), What, *ServerHost, ServerPort);
    // No further notification; the socket keeps its handle until the owner lets the
    // connection go, so the owner still finds it by its socket.
    WinSock::WSAAsyncSelect(Handle, nullptr, 0, 0);
    Input.clear();
    AwaitingPayload.reset();
    // OnClosed may destroy this connection, so the socket is closed only if the object is still
    // alive afterwards.
    const std::shared_ptr<bool> Guard = Alive;
    OnClosed();
    if (*Guard) Close();
}

UBOOL Process::SendCommand(const MsnCommand& Command) {
    UBOOL bSent = 0;
    // The transaction id is used up even when nothing is sent, whether the command is empty or too
    // long.
    if (Command.GetLength() != 0) {
        const std::string Bytes = appToUTF8(Command.Format() + TEXT("\r\n"));
        if (Bytes.size() < CommandBufferSize) bSent = SendBytes(Bytes);
        else GLog->Logf(TEXT("Messenger: a %s command longer than the command buffer was not sent"), *Command.Word);
    }
    TransactionCounter++;
    return bSent;
}

UBOOL Process::SendRawCommand(const MsnCommand& Command) {
    UBOOL bSent = 0;
    if (Command.GetLength() != 0) {
        const FString Text = Command.Format();
        // Unlike SendCommand, this encodes in the system ANSI code page and appends no CR LF. The
        // size is measured in that encoding.
        const INT Need = WideCharToMultiByte(CP_ACP, 0, *Text, Text.Len(), nullptr, 0, nullptr, nullptr);
        if (Need > 0 && Need < CommandBufferSize) bSent = SendBytes(Util::WideToAnsi(Text));
        else GLog->Logf(TEXT("Messenger: a %s command longer than the command buffer was not sent"), *Command.Word);
    }
    TransactionCounter++;
    return bSent;
}

UBOOL Process::SendMessage(const MsnCommand& Command, const MsnMessage& Message) {
    const std::string Body = appToUTF8(Message.Build());
    MsnCommand Line = Command;
    // The UTF-8 size of the body becomes the last parameter, which the receiving side reads as the
    // payload length: a 120-byte body ends the line with "120".
    Line.AddParamInt((INT)Body.size());
    const std::string Bytes = appToUTF8(Line.Format() + TEXT("\r\n")) + Body;
    UBOOL bSent = 0;
    // The line and its body together must stay under MessageBufferSize.
    if (Bytes.size() < MessageBufferSize) bSent = SendBytes(Bytes);
    else GLog->Log(TEXT("Messenger: a message longer than the message buffer was not sent"));
    TransactionCounter++;
    return bSent;
}
