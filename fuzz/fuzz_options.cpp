// The host's command line: arguments separated by NUL bytes. Whatever is given, parsing ends
// with an error text or with options inside their documented ranges.
#include <string>
#include <vector>

#include "HostOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, size_t Size) {
    std::vector<std::string> Args{"velpane-host"};
    std::string Cur;
    for (size_t i = 0; i < Size && Args.size() < 256; i++) {
        if (Data[i]) {
            Cur.push_back((char)Data[i]);
        } else {
            Args.push_back(Cur);
            Cur.clear();
        }
    }
    if (!Cur.empty()) Args.push_back(Cur);
    std::vector<const char*> Argv;
    for (const std::string& A : Args) Argv.push_back(A.c_str());
    FHostOptions Options;
    std::string Error;
    if (!ParseHostOptions((int)Argv.size(), Argv.data(), Options, Error)) {
        if (Error.empty()) __builtin_trap();
        return 0;
    }
    if (Options.Width < 64 || Options.Width > 8192 || Options.Height < 64 || Options.Height > 8192) __builtin_trap();
    if (Options.Frames != -1 && (Options.Frames < 1 || Options.Frames > 100000000)) __builtin_trap();
    if (!(Options.Fps >= 1.0 && Options.Fps <= 1000.0)) __builtin_trap();
    if (Options.LanguageType < -1 || Options.LanguageType > 5) __builtin_trap();
    return 0;
}
