#include "HostLog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

bool FHostLog::Open(const std::string& InPath, std::string& Error) {
    Close();
    Path = InPath;
    if (Path != "-") {
        std::error_code Ec;
        const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
        if (!Parent.empty()) std::filesystem::create_directories(Parent, Ec);
        File = std::fopen(Path.c_str(), "wb");
        if (!File) {
            // The folder that could not be made says more than the file that then could not.
            const std::string Why = Ec ? "its folder cannot be made: " + Ec.message() : std::strerror(errno);
            Error = "log file \"" + Path + "\" cannot be written (" + Why + ")";
            return false;
        }
    }
    Engine = GLog;
    GLog = this;
    // The engine's own device keeps the history and feeds the log hook; the lines reach
    // standard error through this device only.
    appSetLogEcho(File ? 0 : 1);
    return true;
}

void FHostLog::Close() {
    if (Engine) {
        if (GLog == this) GLog = Engine;
        Engine = nullptr;
        appSetLogEcho(1);
    }
    if (File) {
        std::fclose(File);
        File = nullptr;
    }
}

void FHostLog::Serialize(const TCHAR* V, EName Event) {
    if (!V) V = u"";
    const bool bError = Event == NAME_Error || Event == NAME_Critical;
    if (bError) ErrorCount++;
    if (File) {
        const std::string Line = appToUTF8(*FName(Event)) + ": " + appToUTF8(V) + "\n";
        std::fwrite(Line.data(), 1, Line.size(), File);
        // Each line at once: a run that aborts keeps its last lines.
        std::fflush(File);
        if (bError) std::fwrite(Line.data(), 1, Line.size(), stderr);
    }
    if (Engine) Engine->Serialize(V, Event);
}

void FHostLog::Flush() {
    if (File) std::fflush(File);
    std::fflush(stderr);
    if (Engine) Engine->Flush();
}
