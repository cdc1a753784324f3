#include "SimServer.h"

#include "UnConsole.h"

void FHostGameServer::OnRequest(const FNetRequest& Request) {
    Seen++;
    // The log line masks secrets: the server keeps what it needs from Request itself.
    GLog->Logf(TEXT("Server: received %s"), *Request.Describe());
    if (Request.Name == TEXT("NetAuthLogin")) {
        // The console window has no log-on events to answer with: the request is only
        // acknowledged in the log.
        GLog->Logf(TEXT("Server: log-on of \"%s\" acknowledged; no answer yet"), *Request.GetString(0));
    }
}

void FHostGameServer::Pump(UQ5ConsoleWnd* Console) {
    // Answers queued while delivering go to the next frame.
    size_t Count = Pending.size();
    while (Count-- > 0 && !Pending.empty()) {
        auto Event = std::move(Pending.front());
        Pending.pop_front();
        if (Console) Event(Console);
    }
}
