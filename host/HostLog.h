// Where velpane-host's log goes. Every line of the engine's log (the module's included) goes
// to the log file, in the engine's "Event: text" form; standard error gets only what a person
// running the host must act on: the lines logged as errors or as critical. The run counts
// those, and a run that logged any ends with exit code 1.
#pragma once

#include <cstdio>
#include <string>

#include "Core.h"

class FHostLog : public FOutputDevice {
public:
    ~FHostLog() override { Close(); }
    // Takes the engine's log over: Path is the log file (its folder is made), "-" sends every
    // line to standard error instead. False with Error when the file cannot be written.
    bool Open(const std::string& InPath, std::string& Error);
    // Gives the engine's log back; the file is closed.
    void Close();
    int Errors() const { return ErrorCount; }
    const std::string& GetPath() const { return Path; }
    bool IsFile() const { return File != nullptr; }

    void Serialize(const TCHAR* V, EName Event) override;
    void Flush() override;

private:
    FOutputDevice* Engine = nullptr;  // the engine's log device: history and hook
    std::FILE* File = nullptr;
    std::string Path;
    int ErrorCount = 0;
};
