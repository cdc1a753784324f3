// velpane-host: runs the interface module the way the game engine does (see README.md).
#include <csignal>
#include <cstdio>

#include "Core.h"
#include "HostApp.h"
#include "WorkFolder.h"

int main(int argc, char** argv) {
    FHostOptions Options;
    std::string Error;
    if (!ParseHostOptions(argc, argv, Options, Error)) {
        fprintf(stderr, "velpane-host: %s\n%s", Error.c_str(), HostUsage());
        return 2;
    }
    if (Options.bHelp) {
        fputs(HostUsage(), stdout);
        return 0;
    }
    appSetAssertHandler(&appDefaultAssertHandler);
    try {
        int Code;
        {
            FHostApp App(Options);
            Code = App.Run();
        }
        // Stopped by a signal during the frames: the run shut down as usual; now the signal
        // takes its course, so whoever started the host sees how it ended.
        if (const int Sig = PendingStopSignal()) {
            signal(Sig, SIG_DFL);
            raise(Sig);
        }
        return Code;
    } catch (const FEngineError& E) {
        fprintf(stderr, "velpane-host: engine error: %s\n", appToUTF8(E.Message).c_str());
    } catch (const FAssertionFailed& E) {
        fprintf(stderr, "velpane-host: %s\n", appToUTF8(E.Message).c_str());
    }
    const FString& Stack = appGetCallStackText();
    if (!Stack.IsEmpty()) fprintf(stderr, "velpane-host: call stack: %s\n", appToUTF8(Stack).c_str());
    return 1;
}
