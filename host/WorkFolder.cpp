// The host's work folder: the copy of the content folder and its removal (see WorkFolder.h).
#include "WorkFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Core.h"

// A sanitizer that finds a fault ends the process itself, with neither exit handlers nor a
// signal; it calls back first.
#if defined(__SANITIZE_ADDRESS__)
#define HOST_HAS_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define HOST_HAS_SANITIZERS 1
#endif
#endif
#ifndef HOST_HAS_SANITIZERS
#define HOST_HAS_SANITIZERS 0
#endif
#if HOST_HAS_SANITIZERS
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

// ---- Copy -------------------------------------------------------------------------------

bool PathIsInside(const fs::path& Inner, const fs::path& Outer) {
    auto I = Inner.begin(), O = Outer.begin();
    for (; O != Outer.end(); ++O, ++I) {
        if (O->empty()) continue;
        if (I == Inner.end() || *I != *O) return false;
    }
    return true;
}

namespace {

void LeaveOut(const fs::path& Entry, const char* Why, int& Skipped) {
    Skipped++;
    GLog->Logf(TEXT("Host: content entry %s %s: not copied"), *appFromUTF8(Entry.string()), *appFromUTF8(Why));
}

// Folders deeper than this are not copied (a real game folder is a few levels deep).
const int MaxDepth = 32;

// What the player's runs write into the work copy and a later run in the same work folder
// must find again: a copy already there is kept (the content's is only the first one).
bool IsKeptPlayerFile(const fs::path& Entry, const fs::path& Root) {
    const fs::path Relative = Entry.lexically_relative(Root);
    return Relative == fs::path("System") / "WindowsInfo.ini" || Relative == fs::path("System") / "Option.ini";
}

// What stands at a name of the work folder, links not followed.
enum class EWorkEntry { None, Folder, File, Other };

EWorkEntry WorkEntryAt(int DirFd, const char* Name) {
    struct stat St;
    if (fstatat(DirFd, Name, &St, AT_SYMLINK_NOFOLLOW) != 0) return EWorkEntry::None;
    return S_ISDIR(St.st_mode) ? EWorkEntry::Folder : S_ISREG(St.st_mode) ? EWorkEntry::File : EWorkEntry::Other;
}

// The folder Name of the work folder DirFd, opened without following a link: a link (or any
// other entry that is not a folder) standing in its place goes, and a real folder is made.
// -1 when it cannot be made.
int OpenWorkFolder(int DirFd, const char* Name) {
    const EWorkEntry Entry = WorkEntryAt(DirFd, Name);
    if (Entry == EWorkEntry::Other) unlinkat(DirFd, Name, 0);  // removes the link, never what it leads to
    if (Entry != EWorkEntry::Folder && mkdirat(DirFd, Name, 0777) != 0 && errno != EEXIST) return -1;
    return openat(DirFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Copies the file From to Name in the work folder DirFd as the module writes its files: into
// a new file beside it (made here, never through a link), then renamed over whatever stands at
// Name, so a link there is replaced and never written through. The file opened must lie in
// the content folder Root: the looks at From's links before came by name, and a link on its
// way swapped since would lead the opening elsewhere; such a file is left out. It is opened as
// a file held to a folder is (UnFile.h), never waiting on a FIFO swapped in.
bool CopyWorkFile(const fs::path& From, const fs::path& Root, int DirFd, const char* Name, int& Skipped,
                  std::string& Error) {
    EOpenIn Opened = OPENIN_Opened;
    FILE* InFile = appOpenRegularFileIn(From.string(), Root.string(), FOLDERREACH_Below, Opened);
    switch (Opened) {
        case OPENIN_Opened:
            break;
        case OPENIN_Outside:
        case OPENIN_Untold:
            LeaveOut(From, "lies outside the content folder", Skipped);
            return true;
        case OPENIN_NotRegular:
            LeaveOut(From, "is neither a file nor a folder", Skipped);
            return true;
        case OPENIN_Missing:
        case OPENIN_Failed:
            Error = "copying \"" + From.string() + "\" failed: " + std::strerror(errno);
            return false;
    }
    const int In = fileno(InFile);
    struct stat St;
    if (fstat(In, &St) != 0) {
        Error = "copying \"" + From.string() + "\" failed: " + std::strerror(errno);
        std::fclose(InFile);
        return false;
    }
    const mode_t Mode = St.st_mode & 0777;
    static unsigned Serial = 0;
    std::string Temp;
    int Out = -1;
    for (int Try = 0; Try < 100 && Out < 0; Try++) {
        Temp = "." + std::string(Name) + "." + std::to_string((long)getpid()) + "." + std::to_string(++Serial) + ".tmp";
        Out = openat(DirFd, Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (Out < 0 && errno != EEXIST) break;
    }
    bool Ok = Out >= 0;
    int Why = Ok ? 0 : errno;
    char Buf[65536];
    while (Ok) {
        const ssize_t N = read(In, Buf, sizeof(Buf));
        if (N == 0) break;
        if (N < 0) {
            if (errno == EINTR) continue;
            Ok = false, Why = errno;
            break;
        }
        for (ssize_t Done = 0; Ok && Done < N;) {
            const ssize_t W = write(Out, Buf + Done, (size_t)(N - Done));
            if (W < 0 && errno == EINTR) continue;
            if (W <= 0) Ok = false, Why = W < 0 ? errno : EIO;
            else Done += W;
        }
    }
    std::fclose(InFile);
    if (Out >= 0) {
        if (Ok && fchmod(Out, Mode) != 0) Ok = false, Why = errno;
        if (close(Out) != 0 && Ok) Ok = false, Why = errno;
        if (Ok && renameat(DirFd, Temp.c_str(), DirFd, Name) != 0) Ok = false, Why = errno;
        if (!Ok) unlinkat(DirFd, Temp.c_str(), 0);
    }
    if (!Ok) Error = "copying \"" + From.string() + "\" failed: " + std::strerror(Why);
    return Ok;
}

// From: a folder of the content; ToFd: the work folder's matching folder (To names it).
bool CopyFolder(const fs::path& From, int ToFd, const fs::path& To, const fs::path& Root, int Depth, int& Skipped,
                std::string& Error) {
    std::error_code Ec;
    fs::directory_iterator It(From, Ec), End;
    if (Ec) {
        Error = "\"" + From.string() + "\" cannot be listed: " + Ec.message();
        return false;
    }
    for (; It != End; It.increment(Ec)) {
        if (Ec) {
            Error = "\"" + From.string() + "\" cannot be listed: " + Ec.message();
            return false;
        }
        const fs::path Entry = It->path();
        const std::string Name = Entry.filename().string();
        const fs::path Target = To / Name;
        fs::file_status St = fs::symlink_status(Entry, Ec);
        fs::path Source = Entry;
        if (fs::is_symlink(St)) {
            const fs::path Real = fs::canonical(Entry, Ec);
            if (Ec || !PathIsInside(Real, Root)) {
                LeaveOut(Entry, Ec ? "is a link that leads nowhere" : "is a link out of the content folder", Skipped);
                Ec.clear();
                continue;
            }
            St = fs::status(Real, Ec);
            if (fs::is_directory(St) && PathIsInside(fs::canonical(From, Ec), Real)) {
                LeaveOut(Entry, "is a link to a folder that holds it", Skipped);
                continue;
            }
            // By now it is known to stay inside the content folder.
            Source = Real;
        }
        if (fs::is_directory(St)) {
            if (Depth >= MaxDepth) {
                LeaveOut(Entry, "is nested too deep", Skipped);
                continue;
            }
            const int Fd = OpenWorkFolder(ToFd, Name.c_str());
            if (Fd < 0) {
                Error = "\"" + Target.string() + "\" cannot be made: " + std::strerror(errno);
                return false;
            }
            const bool Ok = CopyFolder(Entry, Fd, Target, Root, Depth + 1, Skipped, Error);
            close(Fd);
            if (!Ok) return false;
        } else if (fs::is_regular_file(St)) {
            // Only a real file counts as the player's copy: a link in its place is replaced.
            if (IsKeptPlayerFile(Entry, Root) && WorkEntryAt(ToFd, Name.c_str()) == EWorkEntry::File) continue;
            if (!CopyWorkFile(Source, Root, ToFd, Name.c_str(), Skipped, Error)) return false;
        } else {
            LeaveOut(Entry, "is neither a file nor a folder", Skipped);
        }
    }
    return true;
}

}  // namespace

bool CopyContentFolder(const std::string& Content, const std::string& Work, int& Skipped, std::string& Error) {
    Skipped = 0;
    std::error_code Ec;
    const fs::path Root = fs::canonical(Content, Ec);
    if (Ec) {
        Error = "\"" + Content + "\" cannot be used: " + Ec.message();
        return false;
    }
    // The work folder itself is the one named; everything below it is reached from it without
    // following a link.
    const int WorkFd = open(Work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (WorkFd < 0) {
        Error = "\"" + Work + "\" cannot be used: " + std::strerror(errno);
        return false;
    }
    const bool Ok = CopyFolder(Root, WorkFd, fs::path(Work), Root, 0, Skipped, Error);
    close(WorkFd);
    return Ok;
}

// ---- Removal ----------------------------------------------------------------------------
// The signal handlers may run at any point, also inside malloc: they use only system calls
// and the path kept in a fixed buffer.

namespace {

char GOwnedPath[4096];
volatile sig_atomic_t GInFrames = 0;
volatile sig_atomic_t GStopSignal = 0;
bool GHandlersInstalled = false;

struct FDirent64 {
    unsigned long long Ino;
    long long Off;
    unsigned short RecLen;
    unsigned char Type;
    char Name[1];
};

bool IsDotName(const char* N) { return N[0] == '.' && (N[1] == 0 || (N[1] == '.' && N[2] == 0)); }

// Removes Name in the folder ParentFd and all below it, links not followed.
void RemoveTreeAt(int ParentFd, const char* Name, int Depth) {
    if (unlinkat(ParentFd, Name, 0) == 0 || Depth > 64) return;
    const int Fd = openat(ParentFd, Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0) return;
    alignas(8) char Buf[2048];
    // Entries removed while the folder is read may be skipped: read again until it is empty.
    for (int Pass = 0; Pass < 1000; Pass++) {
        bool Any = false;
        lseek(Fd, 0, SEEK_SET);
        for (;;) {
            const long N = syscall(SYS_getdents64, Fd, Buf, sizeof(Buf));
            if (N <= 0) break;
            for (long Off = 0; Off < N;) {
                const FDirent64* D = (const FDirent64*)(Buf + Off);
                Off += D->RecLen;
                if (IsDotName(D->Name)) continue;
                Any = true;
                RemoveTreeAt(Fd, D->Name, Depth + 1);
            }
        }
        if (!Any) break;
    }
    close(Fd);
    unlinkat(ParentFd, Name, AT_REMOVEDIR);
}

void RemoveOwnedNow() {
    if (!GOwnedPath[0]) return;
    RemoveTreeAt(AT_FDCWD, GOwnedPath, 0);
    GOwnedPath[0] = 0;
}

const int StopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const int FatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void Reraise(int Sig) {
    signal(Sig, SIG_DFL);
    raise(Sig);
}

void OnStopSignal(int Sig) {
    if (GInFrames && !GStopSignal) {
        GStopSignal = Sig;
        return;
    }
    RemoveOwnedNow();
    Reraise(Sig);
}

void OnFatalSignal(int Sig) {
    RemoveOwnedNow();
    Reraise(Sig);
}

void OnExit() { RemoveOwnedNow(); }

#if HOST_HAS_SANITIZERS
void OnSanitizerDeath() { RemoveOwnedNow(); }

// Each sanitizer runtime keeps its own death callback: with gcc the address and the undefined
// behaviour sanitizers are two libraries, and a fault found by either ends the run.
void SetSanitizerDeathCallbacks() {
    using FSetDeathCallback = void (*)(void (*)());
    if (auto Set = (FSetDeathCallback)dlsym(RTLD_DEFAULT, "__sanitizer_set_death_callback")) Set(&OnSanitizerDeath);
    for (const char* Library : {"libubsan.so.1", "libasan.so.8"}) {
        void* Handle = dlopen(Library, RTLD_LAZY | RTLD_NOLOAD);
        if (!Handle) continue;
        if (auto Set = (FSetDeathCallback)dlsym(Handle, "__sanitizer_set_death_callback")) Set(&OnSanitizerDeath);
        dlclose(Handle);
    }
}
#endif

void InstallHandlers() {
    if (GHandlersInstalled) return;
    GHandlersInstalled = true;
    std::atexit(&OnExit);
#if HOST_HAS_SANITIZERS
    SetSanitizerDeathCallbacks();
#endif
    for (int Sig : StopSignals) {
        struct sigaction Old{};
        sigaction(Sig, nullptr, &Old);
        if (Old.sa_handler == SIG_IGN) continue;  // started to ignore it (nohup): keep that
        struct sigaction A{};
        A.sa_handler = &OnStopSignal;
        sigemptyset(&A.sa_mask);
        sigaction(Sig, &A, nullptr);
    }
    for (int Sig : FatalSignals) {
        // A sanitizer's own handler reports the fault; it is left alone.
        struct sigaction Old{};
        sigaction(Sig, nullptr, &Old);
        if ((Old.sa_flags & SA_SIGINFO) || Old.sa_handler != SIG_DFL) continue;
        struct sigaction A{};
        A.sa_handler = &OnFatalSignal;
        A.sa_flags = SA_RESETHAND;
        sigemptyset(&A.sa_mask);
        sigaction(Sig, &A, nullptr);
    }
}

}  // namespace

void SetOwnedWorkFolder(const std::string& Path) {
    if (Path.size() >= sizeof(GOwnedPath)) return;
    InstallHandlers();
    // An absolute path: the working directory changes during the run.
    std::error_code Ec;
    const std::string Abs = Path.empty() ? Path : fs::absolute(Path, Ec).string();
    if (Ec || Abs.size() >= sizeof(GOwnedPath)) return;
    std::memcpy(GOwnedPath, Abs.c_str(), Abs.size() + 1);
}

void RemoveOwnedWorkFolder() { RemoveOwnedNow(); }

void SetGracefulStop(bool bInFrames) { GInFrames = bInFrames ? 1 : 0; }

int PendingStopSignal() { return GStopSignal; }
