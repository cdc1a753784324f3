#include "UnFile.h"
#include "UnTime.h"

#include <bit>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

// ---- FArchive ---------------------------------------------------------------------------

void FArchive::ByteOrderSerialize(void* V, INT Length) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    if (IsSaving()) {
        BYTE Tmp[16];
        for (INT i = 0; i < Length && i < 16; i++) Tmp[i] = ((BYTE*)V)[Length - 1 - i];
        Serialize(Tmp, Length);
    } else {
        Serialize(V, Length);
        std::reverse((BYTE*)V, (BYTE*)V + Length);
    }
#else
    Serialize(V, Length);
#endif
}

FArchive& operator<<(FArchive& Ar, FString& S) {
    // UTF-16 units travel little-endian; on a little-endian host they are moved as they lie.
    constexpr bool bNativeLE = std::endian::native == std::endian::little;
    if (Ar.IsLoading()) {
        INT Count = 0;
        Ar << Count;
        S.Empty();
        if (Ar.IsError()) return Ar;
        INT Remaining = Ar.Remaining();
        if (Count < 0 || (Remaining != INDEX_NONE && (SQWORD)Count * 2 > Remaining) ||
            (Remaining == INDEX_NONE && Count > (1 << 26))) {
            Ar.SetError();
            return Ar;
        }
        std::u16string& Data = S.GetStd();
        Data.resize((size_t)Count);
        if (bNativeLE) {
            if (Count) Ar.Serialize(Data.data(), Count * 2);
        } else {
            std::vector<BYTE> Bytes((size_t)Count * 2);
            if (Count) Ar.Serialize(Bytes.data(), Count * 2);
            for (INT i = 0; i < Count; i++) Data[i] = (TCHAR)(Bytes[2 * i] | (Bytes[2 * i + 1] << 8));
        }
        if (Ar.IsError()) S.Empty();
    } else if (Ar.IsSaving()) {
        INT Count = S.Len();
        Ar << Count;
        if (bNativeLE) {
            if (Count) Ar.Serialize(S.GetStd().data(), Count * 2);
        } else {
            std::vector<BYTE> Bytes((size_t)Count * 2);
            for (INT i = 0; i < Count; i++) {
                Bytes[2 * i] = (BYTE)(S[i] & 0xFF);
                Bytes[2 * i + 1] = (BYTE)(S[i] >> 8);
            }
            if (Count) Ar.Serialize(Bytes.data(), Count * 2);
        }
    }
    return Ar;
}

void FBufferWriter::Serialize(void* V, INT Length) {
    if (Length <= 0) return;
    if (Pos > Bytes.Num() || Length > INT_MAX - Pos) {
        ArIsError = 1;
        return;
    }
    if (Pos + Length > Bytes.Num()) Bytes.Add(Pos + Length - Bytes.Num());
    std::memcpy(Bytes.GetData() + Pos, V, (size_t)Length);
    Pos += Length;
}

void FBufferWriter::Seek(INT InPos) {
    if (InPos < 0 || InPos > Bytes.Num()) {
        ArIsError = 1;
        return;
    }
    Pos = InPos;
}

void FBufferReader::Serialize(void* V, INT Length) {
    if (Length <= 0) return;
    INT Avail = ArIsError ? 0 : Size - Pos;
    INT Take = Min(Length, Avail);
    if (Take > 0) std::memcpy(V, Data + Pos, (size_t)Take);
    if (Take < Length) {
        std::memset((BYTE*)V + Take, 0, (size_t)(Length - Take));
        ArIsError = 1;
    }
    Pos += Take;
}

void FBufferReader::Seek(INT InPos) {
    if (InPos < 0 || InPos > Size) {
        ArIsError = 1;
        return;
    }
    Pos = InPos;
}

// ---- File archives ----------------------------------------------------------------------

namespace {

class FArchiveFileReader : public FArchive {
public:
    FArchiveFileReader(FILE* InFile, INT InSize) : File(InFile), Size(InSize) { ArIsLoading = 1; }
    ~FArchiveFileReader() override { Close(); }
    void Serialize(void* V, INT Length) override {
        if (Length <= 0) return;
        size_t Got = (!ArIsError && File) ? std::fread(V, 1, (size_t)Length, File) : 0;
        if (Got < (size_t)Length) {
            std::memset((BYTE*)V + Got, 0, (size_t)Length - Got);
            ArIsError = 1;
        }
        Pos += (INT)Got;
    }
    INT Tell() override { return Pos; }
    void Seek(INT InPos) override {
        if (!File || InPos < 0 || InPos > Size || std::fseek(File, InPos, SEEK_SET) != 0) {
            ArIsError = 1;
            return;
        }
        Pos = InPos;
    }
    INT TotalSize() override { return Size; }
    UBOOL Close() override {
        if (File) std::fclose(File);
        File = nullptr;
        return !ArIsError;
    }

private:
    FILE* File;
    INT Size;
    INT Pos = 0;
};

class FArchiveFileWriter : public FArchive {
public:
    // A writer into the file itself, or (with Temp) into a temporary file that Close renames
    // over Final when nothing failed. Temp and Final are names in the open folder DirFd, which
    // the writer owns from here on (-1: none).
    FArchiveFileWriter(FILE* InFile, INT InPos, int InDirFd = -1, std::string InTemp = std::string(),
                       std::string InFinal = std::string())
        : File(InFile), Pos(InPos), DirFd(InDirFd), Temp(std::move(InTemp)), Final(std::move(InFinal)) {
        ArIsSaving = 1;
    }
    ~FArchiveFileWriter() override { Close(); }
    void Serialize(void* V, INT Length) override {
        if (Length <= 0 || !File) return;
        if (std::fwrite(V, 1, (size_t)Length, File) != (size_t)Length) ArIsError = 1;
        Pos += Length;
    }
    INT Tell() override { return Pos; }
    void Seek(INT InPos) override {
        if (!File || InPos < 0 || std::fseek(File, InPos, SEEK_SET) != 0) {
            ArIsError = 1;
            return;
        }
        Pos = InPos;
    }
    INT TotalSize() override {
        if (!File) return INDEX_NONE;
        std::fflush(File);
        struct stat St;
        return fstat(fileno(File), &St) == 0 ? (INT)Min<SQWORD>(St.st_size, INT_MAX) : INDEX_NONE;
    }
    void Flush() override {
        if (File && std::fflush(File) != 0) ArIsError = 1;
    }
    UBOOL Close() override {
        if (File && std::fclose(File) != 0) ArIsError = 1;
        File = nullptr;
        if (!Temp.empty()) {
            if (ArIsError || renameat(DirFd, Temp.c_str(), DirFd, Final.c_str()) != 0) {
                ArIsError = 1;
                unlinkat(DirFd, Temp.c_str(), 0);
            }
            Temp.clear();
        }
        if (DirFd >= 0) close(DirFd);
        DirFd = -1;
        return !ArIsError;
    }

private:
    FILE* File;
    INT Pos;
    int DirFd;
    std::string Temp;
    std::string Final;
};

FString Utf16(const std::string& S) { return appFromUTF8(S); }

bool PathExists(const std::string& P) {
    struct stat St;
    return lstat(P.c_str(), &St) == 0;
}

// A folder's entry names, kept between look-ups: a missing file is looked for again and
// again (optional textures are asked for by every window made), and reading the folder each
// time costs more than the rest of the look-up. A kept listing is used only while the folder
// is the same one with the same change time, and only if it was read well after that time:
// a change in the same tick of the file system's clock as the reading would leave the time
// as it was.
struct FFolderListing {
    dev_t Dev = 0;
    ino_t Ino = 0;
    timespec Changed{};
    bool bSettled = false;
    std::vector<std::string> Names;
};
std::unordered_map<std::string, FFolderListing>& FolderListings() {
    static std::unordered_map<std::string, FFolderListing> Listings;
    return Listings;
}
constexpr size_t FolderListingsMax = 256;
constexpr long FolderSettleNs = 100'000'000;  // longer than any file system clock's tick

bool SameTime(const timespec& A, const timespec& B) { return A.tv_sec == B.tv_sec && A.tv_nsec == B.tv_nsec; }

// The listing of Dir (read again when it changed); null for no readable folder.
const FFolderListing* ListFolder(const std::string& Dir) {
    const std::string Path = Dir.empty() ? "." : Dir;
    struct stat St;
    if (stat(Path.c_str(), &St) != 0 || !S_ISDIR(St.st_mode)) return nullptr;
    auto& Listings = FolderListings();
    auto It = Listings.find(Path);
    if (It != Listings.end() && It->second.bSettled && It->second.Dev == St.st_dev && It->second.Ino == St.st_ino &&
        SameTime(It->second.Changed, St.st_mtim))
        return &It->second;
    DIR* D = opendir(Path.c_str());
    if (!D) return nullptr;
    if (It == Listings.end()) {
        if (Listings.size() >= FolderListingsMax) Listings.clear();
        It = Listings.emplace(Path, FFolderListing()).first;
    }
    FFolderListing& L = It->second;
    L.Names.clear();
    while (dirent* E = readdir(D)) L.Names.emplace_back(E->d_name);
    closedir(D);
    L.Dev = St.st_dev;
    L.Ino = St.st_ino;
    L.Changed = St.st_mtim;
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    const long long SinceChange =
        (long long)(Now.tv_sec - St.st_mtim.tv_sec) * 1'000'000'000LL + (Now.tv_nsec - St.st_mtim.tv_nsec);
    L.bSettled = SinceChange > FolderSettleNs;
    return &L;
}

// A folder as one look-up saw it: the path it was reached by, and its identity and change
// time then.
struct FFolderStamp {
    std::string Path;
    dev_t Dev = 0;
    ino_t Ino = 0;
    timespec Changed{};
};

// Whether the folder at the stamp's path is still the one stamped, unchanged.
bool StampHolds(const FFolderStamp& F) {
    struct stat St;
    return stat(F.Path.c_str(), &St) == 0 && S_ISDIR(St.st_mode) && St.st_dev == F.Dev && St.st_ino == F.Ino &&
           SameTime(St.st_mtim, F.Changed);
}

// Entries of Dir whose name equals Name ignoring case; the first in sorted order wins so
// the choice never depends on the file system's listing order. Stamp, when given, receives
// the folder as listed and whether its listing had settled (see FFolderListing).
bool FindEntryNoCase(const std::string& Dir, const std::string& Name, std::string& Found,
                     FFolderStamp* Stamp = nullptr, bool* bSettled = nullptr) {
    const FFolderListing* Listing = ListFolder(Dir);
    if (bSettled) *bSettled = Listing && Listing->bSettled;
    if (!Listing) return false;
    if (Stamp) {
        Stamp->Path = Dir.empty() ? "." : Dir;
        Stamp->Dev = Listing->Dev;
        Stamp->Ino = Listing->Ino;
        Stamp->Changed = Listing->Changed;
    }
    FString Want = Utf16(Name);
    bool Any = false;
    for (const std::string& Entry : Listing->Names) {
        if (appStricmp(*Utf16(Entry), *Want) == 0 && (!Any || std::strcmp(Entry.c_str(), Found.c_str()) < 0)) {
            Found.assign(Entry);
            Any = true;
        }
    }
    return Any;
}

// Paths that resolved to no entry, kept with every folder whose listing decided it: a missing
// file is asked for again and again (every window made asks for its optional textures), and
// the walk that proves it missing costs a file-system call per component. The answer stands
// while each of those folders is the same one with the same change time: an entry that would
// now match, in any case, could only have come by changing one of them, and a folder replaced
// higher up is seen as another folder at the same path. Only answers drawn from settled
// listings are kept, for the reason FFolderListing gives.
struct FResolvedMiss {
    std::string Result;
    std::vector<FFolderStamp> Folders;
};
std::unordered_map<std::string, FResolvedMiss>& ResolvedMisses() {
    static std::unordered_map<std::string, FResolvedMiss> Misses;
    return Misses;
}
constexpr size_t ResolvedMissesMax = 4096;

// The kept resolution of a missing Path, if it still holds.
const std::string* FindResolvedMiss(const std::string& Path) {
    auto& Misses = ResolvedMisses();
    auto It = Misses.find(Path);
    if (It == Misses.end()) return nullptr;
    for (const FFolderStamp& F : It->second.Folders) {
        if (!StampHolds(F)) {
            Misses.erase(It);
            return nullptr;
        }
    }
    return &It->second.Result;
}

void KeepResolvedMiss(const std::string& Path, const std::string& Result, std::vector<FFolderStamp>&& Folders) {
    auto& Misses = ResolvedMisses();
    if (Misses.size() >= ResolvedMissesMax) Misses.clear();
    Misses[Path] = FResolvedMiss{Result, std::move(Folders)};
}

std::string Join(const std::string& Base, const std::string& Comp) {
    if (Base.empty()) return Comp;
    if (Base.back() == '/') return Base + Comp;
    return Base + "/" + Comp;
}

// Case-ignoring wildcard match with '*' and '?'.
bool WildMatch(const TCHAR* Pat, const TCHAR* Str) {
    const TCHAR* Star = nullptr;
    const TCHAR* Back = nullptr;
    while (*Str) {
        if (*Pat == '*') {
            Star = ++Pat;
            Back = Str;
        } else if (*Pat == '?' || (*Pat && appToUpper(*Pat) == appToUpper(*Str))) {
            Pat++;
            Str++;
        } else if (Star) {
            Pat = Star;
            Str = ++Back;
        } else {
            return false;
        }
    }
    while (*Pat == '*') Pat++;
    return !*Pat;
}

bool IsWritableFile(const std::string& P) {
    struct stat St;
    return stat(P.c_str(), &St) == 0 && (St.st_mode & S_IWUSR);
}

void MakeWritable(const std::string& P) {
    struct stat St;
    if (stat(P.c_str(), &St) == 0) chmod(P.c_str(), St.st_mode | S_IWUSR);
}

}  // namespace

// ---- FFileManager -----------------------------------------------------------------------

namespace {

// FFileManager::ResolvePath; bMissing tells that some component matched no entry, so that
// no file can be at the path returned.
std::string ResolveFilePathNoCase(const TCHAR* Filename, bool& bMissing) {
    static thread_local INT Depth = 0;
    FScopedLoadTimer Timer(GLoadTimes().FileLookupSeconds, Depth);
    bMissing = false;
    std::string P = appToUTF8(Filename ? Filename : u"");
    std::replace(P.begin(), P.end(), '\\', '/');
    if (P.empty()) return P;
    if (const std::string* Known = FindResolvedMiss(P)) {
        bMissing = true;
        return *Known;
    }
    if (PathExists(P)) return P;

    // Walk the components, replacing each missing one by an entry that differs in case. The
    // folders whose listings were read decide a miss; they are kept with it.
    bool Absolute = P[0] == '/';
    std::vector<std::string> Parts;
    size_t Start = Absolute ? 1 : 0;
    while (Start <= P.size()) {
        size_t Slash = P.find('/', Start);
        if (Slash == std::string::npos) Slash = P.size();
        if (Slash > Start) Parts.push_back(P.substr(Start, Slash - Start));
        Start = Slash + 1;
    }
    std::string Cur = Absolute ? "/" : "";
    std::vector<FFolderStamp> Consulted;
    bool bAllSettled = true;
    for (size_t i = 0; i < Parts.size(); i++) {
        const std::string& Comp = Parts[i];
        std::string Next = Join(Cur, Comp);
        if (Comp != "." && Comp != ".." && !PathExists(Next)) {
            std::string Found;
            FFolderStamp Stamp;
            bool bSettled = false;
            const bool bFound = FindEntryNoCase(Cur, Comp, Found, &Stamp, &bSettled);
            bAllSettled = bAllSettled && bSettled;
            if (bSettled) Consulted.push_back(std::move(Stamp));
            if (bFound) {
                Next = Join(Cur, Found);
            } else {
                // Nothing to match: the rest stays as written (a new file for a writer, a
                // miss for a reader).
                for (size_t j = i + 1; j < Parts.size(); j++) Next = Join(Next, Parts[j]);
                if (bAllSettled) KeepResolvedMiss(P, Next, std::move(Consulted));
                bMissing = true;
                return Next;
            }
        }
        Cur = Next;
    }
    return Cur;
}

}  // namespace

std::string FFileManager::ResolvePath(const TCHAR* Filename, UBOOL bForWrite) {
    (void)bForWrite;
    bool bMissing = false;
    return ResolveFilePathNoCase(Filename, bMissing);
}

namespace {

std::string RealPathOf(const std::string& P) {
    char* R = realpath(P.empty() ? "." : P.c_str(), nullptr);
    if (!R) return std::string();
    std::string Out(R);
    free(R);
    return Out;
}

// The folder files are written in (see "Saving files"): the one above the working directory.
const char* const GameFolder = "..";

// Folders walked up at most: a path of PATH_MAX bytes holds no more.
constexpr int FolderMaxLevels = PATH_MAX / 2;

bool SameFile(const struct stat& A, const struct stat& B) { return A.st_dev == B.st_dev && A.st_ino == B.st_ino; }

// Where an open folder lies against another.
enum class EFolderPlace { Inside, Outside, Untold };

// Where the open folder DirFd lies against the folder Within (as stat gave it). Walked up ".." by
// "..": each folder is opened from the one below it, so the walk goes where the folder is now,
// whatever its path was. Opened as paths only, which asks no permission to read a folder on the
// way (a home folder's parent may let one pass through without reading it).
EFolderPlace FolderPlaceOf(int DirFd, const struct stat& Within, EFolderReach Reach) {
    struct stat Here;
    if (fstat(DirFd, &Here) != 0) return EFolderPlace::Untold;
    if (SameFile(Here, Within)) return EFolderPlace::Inside;
    if (Reach == FOLDERREACH_Itself) return EFolderPlace::Outside;
    int Cur = DirFd;
    EFolderPlace Place = EFolderPlace::Untold;
    for (int Level = 0; Level < FolderMaxLevels; Level++) {
        const int Up = openat(Cur, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (Cur != DirFd) close(Cur);
        Cur = Up;
        struct stat Above;
        if (Up < 0 || fstat(Up, &Above) != 0) break;
        if (SameFile(Above, Within)) {
            Place = EFolderPlace::Inside;
            break;
        }
        // The root is its own "..".
        if (SameFile(Above, Here)) {
            Place = EFolderPlace::Outside;
            break;
        }
        Here = Above;
    }
    if (Cur >= 0 && Cur != DirFd) close(Cur);
    return Place;
}

// Where the open folder DirFd lies against the game folder (in it or below it).
EFolderPlace GameFolderPlaceOf(int DirFd) {
    struct stat Game;
    if (stat(GameFolder, &Game) != 0) return EFolderPlace::Untold;
    return FolderPlaceOf(DirFd, Game, FOLDERREACH_Below);
}

// An open folder, closed when it goes.
class FOpenFolder {
public:
    FOpenFolder() = default;
    FOpenFolder(FOpenFolder&& Other) noexcept : Fd(std::exchange(Other.Fd, -1)) {}
    FOpenFolder& operator=(FOpenFolder&& Other) noexcept {
        if (this != &Other) {
            if (Fd >= 0) close(Fd);
            Fd = std::exchange(Other.Fd, -1);
        }
        return *this;
    }
    ~FOpenFolder() {
        if (Fd >= 0) close(Fd);
    }
    // Opens the folder Path (every link on the way followed). Checks of where it lies then hold
    // for every name taken relative to the open folder, whatever happens to the links of Path
    // afterwards.
    explicit FOpenFolder(const std::string& Path) {
        Fd = open(Path.empty() ? "." : Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    bool IsOpen() const { return Fd >= 0; }
    int Release() { return std::exchange(Fd, -1); }

    int Fd = -1;
};

// The folder part of a resolved path ("." for a bare name) and the name in it.
void SplitPath(const std::string& P, std::string& Dir, std::string& Base) {
    const size_t Cut = P.find_last_of('/');
    Dir = Cut == std::string::npos ? std::string(".") : (Cut == 0 ? std::string("/") : P.substr(0, Cut));
    Base = Cut == std::string::npos ? P : P.substr(Cut + 1);
}

// Makes the regular file Name of the open folder DirFd writable by its owner; a link in its
// place is left as it is, and so is what it leads to. The file is opened without following a
// link and changed through what was opened. A file its owner may not even read cannot be opened
// so: it is changed by its name in the folder, again never through a link (the C library does
// that with the system's fchmodat2 where the kernel has it, through /proc otherwise, and leaves
// the file as it was where it can do neither).
void MakeWritableAt(int DirFd, const std::string& Name) {
    struct stat St;
    const int Fd = openat(DirFd, Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        if (errno == EACCES && fstatat(DirFd, Name.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(St.st_mode))
            fchmodat(DirFd, Name.c_str(), (St.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW);
        return;
    }
    if (fstat(Fd, &St) == 0 && S_ISREG(St.st_mode)) fchmod(Fd, (St.st_mode & 07777) | S_IWUSR);
    close(Fd);
}

}  // namespace

FArchive* FFileManager::CreateFileReader(const TCHAR* Filename, DWORD ReadFlags, FOutputDevice* Error) {
    const TCHAR* Name = Filename ? Filename : u"";
    auto Fail = [&]() -> FArchive* {
        if ((ReadFlags & FILEREAD_NoFail) && Error) Error->Logf(TEXT("Failed to read file: %s"), Name);
        return nullptr;
    };
    SQWORD Size = 0;
    FILE* F = nullptr;
    if (ReadFlags & FILEREAD_GameFolderOnly) {
        // Opened in the folder it was checked in, its links followed one by one (see "Files held
        // to a folder"): a link swapped between a look at the name and the opening cannot lead
        // the opening elsewhere.
        EOpenIn Result = OPENIN_Opened;
        F = appOpenRegularFileIn(ResolvePath(Filename), GameFolder, FOLDERREACH_Below, Result, &Size);
        if ((Result == OPENIN_Outside || Result == OPENIN_Untold) && GLog)
            GLog->Logf(TEXT("File: %s is not read: %s"), Name,
                       Result == OPENIN_Untold ? TEXT("where it lies cannot be told") : TEXT("it lies outside the game folder"));
    } else {
        F = appOpenRegularFile(Filename, &Size);
    }
    if (!F) return Fail();
    // An archive counts in INT: a larger file cannot be read through one.
    if (Size > INT_MAX) {
        std::fclose(F);
        return Fail();
    }
    return new FArchiveFileReader(F, (INT)Size);
}

namespace {

// A new temporary file beside Final in the open folder DirFd, made for writing only by this
// process; its name in OutTemp. -1 when none can be made.
int OpenTempBeside(int DirFd, const std::string& Final, std::string& OutTemp) {
    static unsigned Serial = 0;
    for (int Try = 0; Try < 100; Try++) {
        char Tail[64];
        std::snprintf(Tail, sizeof(Tail), ".%ld.%u.tmp", (long)getpid(), ++Serial);
        OutTemp = "." + Final + Tail;
        const int Fd = openat(DirFd, OutTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (Fd >= 0) return Fd;
        if (errno != EEXIST) break;
    }
    OutTemp.clear();
    return -1;
}

}  // namespace

FArchive* FFileManager::CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags, FOutputDevice* Error) {
    const TCHAR* Name = Filename ? Filename : u"";
    auto Fail = [&]() -> FArchive* {
        if ((WriteFlags & FILEWRITE_NoFail) && Error) Error->Logf(TEXT("Failed to write file: %s"), Name);
        return nullptr;
    };
    // A refusal for the file's place is logged whatever the flags: it is never a plain failure
    // the caller could have expected.
    auto Refuse = [&](const TCHAR* Why) -> FArchive* {
        if (GLog) GLog->Logf(TEXT("File: %s is not written: %s"), Name, Why);
        return Fail();
    };
    const std::string P = ResolvePath(Filename, 1);
    if (P.empty()) return Fail();
    const bool bAnyFolder = (WriteFlags & FILEWRITE_AnyFolder) != 0;
    auto PlaceOf = [&](const FOpenFolder& Folder) {
        return bAnyFolder ? EFolderPlace::Inside : GameFolderPlaceOf(Folder.Fd);
    };
    // The folder is opened and then checked where it lies, and the file is made, found and
    // renamed by its name in that open folder: a link swapped into the path after any look at
    // a name cannot lead the write elsewhere.
    std::string DirPath, Base;
    SplitPath(P, DirPath, Base);
    FOpenFolder Dir(DirPath);
    if (!Dir.IsOpen()) return Fail();
    const EFolderPlace Place = PlaceOf(Dir);
    if (Place == EFolderPlace::Untold) return Refuse(TEXT("where its folder lies cannot be told"));
    if (Place == EFolderPlace::Outside) return Refuse(TEXT("its folder lies outside the game folder"));
    struct stat St;
    bool Exists = fstatat(Dir.Fd, Base.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0;
    if (Exists && (WriteFlags & FILEWRITE_NoReplaceExisting)) return Fail();
    if (Exists && S_ISLNK(St.st_mode)) {
        // The file the link leads to is written in its own folder, opened and checked in turn.
        const std::string Target = RealPathOf(DirPath + "/" + Base);
        if (Target.empty()) return Refuse(TEXT("a link that leads nowhere is in its place"));
        std::string TargetDir;
        SplitPath(Target, TargetDir, Base);
        FOpenFolder Led(TargetDir);
        if (!Led.IsOpen()) return Fail();
        if (PlaceOf(Led) != EFolderPlace::Inside) return Refuse(TEXT("a link in its place leads out of the game folder"));
        Dir = std::move(Led);
        Exists = fstatat(Dir.Fd, Base.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0;
    }
    if (Exists && !S_ISREG(St.st_mode)) return Fail();
    if (Exists && !(St.st_mode & S_IWUSR) && !(WriteFlags & FILEWRITE_EvenIfReadOnly)) return Fail();
    if (WriteFlags & (FILEWRITE_Append | FILEWRITE_NoReplaceExisting)) {
        // In place: a new file made here and now, or the end of the existing one. Opened without
        // blocking and then checked, so that a FIFO put in its place is refused, not waited on.
        const int Mode = (WriteFlags & FILEWRITE_NoReplaceExisting) ? (O_CREAT | O_EXCL) : (O_CREAT | O_APPEND);
        if (Exists && !(St.st_mode & S_IWUSR)) MakeWritableAt(Dir.Fd, Base);
        const int Fd = openat(Dir.Fd, Base.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | Mode, 0666);
        struct stat Opened;
        if (Fd >= 0 && (fstat(Fd, &Opened) != 0 || !S_ISREG(Opened.st_mode))) {
            close(Fd);
            return Fail();
        }
        const int Flags = Fd >= 0 ? fcntl(Fd, F_GETFL) : -1;
        if (Flags != -1) fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
        FILE* F = Fd >= 0 ? fdopen(Fd, "ab") : nullptr;
        if (!F) {
            if (Fd >= 0) close(Fd);
            return Fail();
        }
        std::fseek(F, 0, SEEK_END);
        return new FArchiveFileWriter(F, (INT)Min<long>(std::ftell(F), INT_MAX));
    }
    std::string Temp;
    const int Fd = OpenTempBeside(Dir.Fd, Base, Temp);
    if (Fd < 0) return Fail();
    // The replacement keeps the old file's permissions, writable by its owner as a replaced
    // read-only file was.
    if (Exists) fchmod(Fd, (St.st_mode & 07777) | S_IWUSR);
    FILE* F = fdopen(Fd, "wb");
    if (!F) {
        close(Fd);
        unlinkat(Dir.Fd, Temp.c_str(), 0);
        return Fail();
    }
    return new FArchiveFileWriter(F, 0, Dir.Release(), Temp, Base);
}

INT FFileManager::FileSize(const TCHAR* Filename) {
    struct stat St;
    bool bMissing = false;
    std::string P = ResolveFilePathNoCase(Filename, bMissing);
    if (bMissing || stat(P.c_str(), &St) != 0 || !S_ISREG(St.st_mode)) return -1;
    return (INT)Min<SQWORD>(St.st_size, INT_MAX);
}

SQWORD FFileManager::GetGlobalTime(const TCHAR* Filename) {
    struct stat St;
    std::string P = ResolvePath(Filename);
    if (stat(P.c_str(), &St) != 0) return 0;
    // 1601-01-01 to 1970-01-01 is 11644473600 seconds.
    return ((SQWORD)St.st_mtim.tv_sec + 11644473600LL) * 10000000LL + St.st_mtim.tv_nsec / 100;
}

UBOOL FFileManager::Delete(const TCHAR* Filename, UBOOL RequireExists, UBOOL EvenReadOnly) {
    const std::string P = ResolvePath(Filename);
    if (P.empty()) return !RequireExists;
    // As a write: only in the game folder, and by the name in the folder opened and checked.
    std::string DirPath, Base;
    SplitPath(P, DirPath, Base);
    FOpenFolder Dir(DirPath);
    if (!Dir.IsOpen()) return !RequireExists;
    const EFolderPlace Place = GameFolderPlaceOf(Dir.Fd);
    if (Place != EFolderPlace::Inside) {
        if (GLog)
            GLog->Logf(TEXT("File: %s is not deleted: %s"), Filename,
                       Place == EFolderPlace::Untold ? TEXT("where its folder lies cannot be told")
                                                     : TEXT("its folder lies outside the game folder"));
        return 0;
    }
    struct stat St;
    if (fstatat(Dir.Fd, Base.c_str(), &St, AT_SYMLINK_NOFOLLOW) != 0) return !RequireExists;
    if (S_ISDIR(St.st_mode)) return 0;
    if (!EvenReadOnly && S_ISREG(St.st_mode) && !(St.st_mode & S_IWUSR)) return 0;
    // A link goes itself; what it leads to stays.
    return unlinkat(Dir.Fd, Base.c_str(), 0) == 0;
}

UBOOL FFileManager::Copy(const TCHAR* Dest, const TCHAR* Src, UBOOL Replace, UBOOL EvenIfReadOnly) {
    std::string S = ResolvePath(Src), D = ResolvePath(Dest, 1);
    struct stat St;
    if (stat(S.c_str(), &St) != 0 || !S_ISREG(St.st_mode)) return 0;
    if (PathExists(D)) {
        if (!Replace) return 0;
        if (!IsWritableFile(D)) {
            if (!EvenIfReadOnly) return 0;
            MakeWritable(D);
        }
    }
    std::error_code Ec;
    fs::copy_file(S, D, fs::copy_options::overwrite_existing, Ec);
    return !Ec;
}

UBOOL FFileManager::Move(const TCHAR* Dest, const TCHAR* Src, UBOOL Replace, UBOOL EvenIfReadOnly) {
    std::string S = ResolvePath(Src), D = ResolvePath(Dest, 1);
    if (!PathExists(S)) return 0;
    if (PathExists(D)) {
        if (!Replace) return 0;
        if (!IsWritableFile(D) && !EvenIfReadOnly) return 0;
    }
    if (std::rename(S.c_str(), D.c_str()) == 0) return 1;
    if (errno != EXDEV) return 0;
    // Across file systems: copy, then remove the source.
    if (!Copy(Dest, Src, Replace, EvenIfReadOnly)) return 0;
    return unlink(S.c_str()) == 0;
}

UBOOL FFileManager::MakeDirectory(const TCHAR* Path, UBOOL Tree) {
    std::string P = ResolvePath(Path, 1);
    if (P.empty()) return 0;
    std::error_code Ec;
    if (fs::is_directory(P, Ec)) return 1;
    if (Tree) {
        // Resolve each existing prefix ignoring case, then create the rest as written.
        fs::create_directories(P, Ec);
        return fs::is_directory(P, Ec);
    }
    return mkdir(P.c_str(), 0777) == 0;
}

UBOOL FFileManager::DeleteDirectory(const TCHAR* Path, UBOOL RequireExists, UBOOL Tree) {
    std::string P = ResolvePath(Path);
    std::error_code Ec;
    if (P.empty() || !fs::is_directory(fs::symlink_status(P, Ec))) return !RequireExists && !PathExists(P);
    if (Tree) {
        fs::remove_all(P, Ec);
        return !Ec;
    }
    return rmdir(P.c_str()) == 0;
}

UBOOL FFileManager::FileExists(const TCHAR* Filename) {
    struct stat St;
    std::string P = ResolvePath(Filename);
    return !P.empty() && stat(P.c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

UBOOL FFileManager::DirectoryExists(const TCHAR* Path) {
    struct stat St;
    std::string P = ResolvePath(Path);
    return !P.empty() && stat(P.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

void FFileManager::FindFiles(TArray<FString>& Result, const TCHAR* Wildcard, UBOOL Files, UBOOL Directories) {
    Result.Empty();
    FString W(Wildcard ? Wildcard : u"");
    INT Cut = Max(W.InStr(TEXT("\\"), 1), W.InStr(TEXT("/"), 1));
    FString Dir = Cut == INDEX_NONE ? FString() : W.Left(Cut + 1);
    FString Pattern = Cut == INDEX_NONE ? W : W.Mid(Cut + 1);
    if (Pattern.IsEmpty()) Pattern = TEXT("*");
    std::string DirPath = ResolvePath(Dir.IsEmpty() ? TEXT(".") : *Dir);
    DIR* D = opendir(DirPath.c_str());
    if (!D) return;
    while (dirent* E = readdir(D)) {
        if (!std::strcmp(E->d_name, ".") || !std::strcmp(E->d_name, "..")) continue;
        FString Name = Utf16(E->d_name);
        if (!WildMatch(*Pattern, *Name)) continue;
        struct stat St;
        if (stat(Join(DirPath, E->d_name).c_str(), &St) != 0) continue;
        bool IsDir = S_ISDIR(St.st_mode);
        if ((IsDir && Directories) || (!IsDir && Files)) Result.AddItem(Name);
    }
    closedir(D);
    std::stable_sort(Result.begin(), Result.end(), [](const FString& A, const FString& B) {
        INT C = appStricmp(*A, *B);
        return C != 0 ? C < 0 : appStrcmp(*A, *B) < 0;
    });
}

FString FFileManager::GetDefaultDirectory() {
    std::error_code Ec;
    fs::path P = fs::current_path(Ec);
    return Ec ? FString() : Utf16(P.string());
}

UBOOL FFileManager::SetDefaultDirectory(const TCHAR* Path) {
    std::string P = ResolvePath(Path);
    return !P.empty() && chdir(P.c_str()) == 0;
}

namespace {
constinit FFileManager FileManager;
}
FFileManager* GFileManager = &FileManager;

// ---- Text encodings ---------------------------------------------------------------------

FString appDecodeText(const BYTE* Data, size_t Size, ETextEncoding* OutEncoding) {
    if (Size >= 2 && Data[0] == 0xFF && Data[1] == 0xFE) {
        if (OutEncoding) *OutEncoding = TEXTENC_UTF16LE;
        return appFromUTF16LE(Data + 2, Size - 2);
    }
    if (Size >= 3 && Data[0] == 0xEF && Data[1] == 0xBB && Data[2] == 0xBF) {
        if (OutEncoding) *OutEncoding = TEXTENC_UTF8BOM;
        return appFromUTF8((const char*)Data + 3, Size - 3);
    }
    if (OutEncoding) *OutEncoding = TEXTENC_UTF8;
    return appFromUTF8((const char*)Data, Size);
}

void appEncodeText(const FString& Text, ETextEncoding Encoding, TArray<BYTE>& Out) {
    Out.Empty();
    if (Encoding == TEXTENC_UTF16LE) {
        Out.Reserve(2 + Text.Len() * 2);
        Out.AddItem(0xFF);
        Out.AddItem(0xFE);
        for (INT i = 0; i < Text.Len(); i++) {
            Out.AddItem((BYTE)(Text[i] & 0xFF));
            Out.AddItem((BYTE)(Text[i] >> 8));
        }
        return;
    }
    if (Encoding == TEXTENC_UTF8BOM) {
        Out.AddItem(0xEF);
        Out.AddItem(0xBB);
        Out.AddItem(0xBF);
    }
    // Embedded zero units are kept (appToUTF8 stops at a terminator).
    for (INT Start = 0; Start <= Text.Len();) {
        INT End = Start;
        while (End < Text.Len() && Text[End] != 0) End++;
        std::string Piece = appToUTF8(*FString(*Text + Start, End - Start));
        for (char C : Piece) Out.AddItem((BYTE)C);
        if (End < Text.Len()) Out.AddItem(0);
        Start = End + 1;
    }
}

// ---- Whole files ------------------------------------------------------------------------

namespace {

// A file opened without blocking, checked as what was opened (not a name that could change
// since: a FIFO swapped in is not waited on) and made a stream that blocks as files do, with
// its size; closed, and null with Why, when it is not a regular file or cannot be a stream.
FILE* RegularFileStream(int Fd, SQWORD& Size, EOpenIn& Why) {
    struct stat St;
    if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
        close(Fd);
        Why = OPENIN_NotRegular;
        return nullptr;
    }
    const int Flags = fcntl(Fd, F_GETFL);
    if (Flags != -1) fcntl(Fd, F_SETFL, Flags & ~O_NONBLOCK);
    FILE* F = fdopen(Fd, "rb");
    if (!F) {
        close(Fd);
        Why = OPENIN_Failed;
        return nullptr;
    }
    Size = (SQWORD)St.st_size;
    return F;
}

const TCHAR* OpenProblem(EOpenIn Result) {
    switch (Result) {
        case OPENIN_Opened: return TEXT("");
        case OPENIN_Missing: return TEXT("not found");
        case OPENIN_Failed: return TEXT("cannot be opened");
        case OPENIN_NotRegular: return TEXT("is not a regular file");
        case OPENIN_Outside: return TEXT("lies outside its folder");
        case OPENIN_Untold: return TEXT("where it lies cannot be told");
    }
    return TEXT("cannot be opened");
}

EOpenIn OpenFailure(int Errno) { return Errno == ENOENT || Errno == ENOTDIR ? OPENIN_Missing : OPENIN_Failed; }

// Reads the link Name of the open folder DirFd.
bool ReadLinkAt(int DirFd, const std::string& Name, std::string& Target) {
    Target.assign((size_t)PATH_MAX + 1, '\0');
    const ssize_t N = readlinkat(DirFd, Name.c_str(), Target.data(), Target.size());
    if (N < 0) return false;
    if ((size_t)N >= Target.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    Target.resize((size_t)N);
    return true;
}

}  // namespace

FILE* appOpenRegularFile(const TCHAR* Filename, SQWORD* OutSize, FString* Problem) {
    if (OutSize) *OutSize = 0;
    auto Fail = [&](EOpenIn Why) -> FILE* {
        if (Problem) *Problem = OpenProblem(Why);
        return nullptr;
    };
    const std::string P = FFileManager::ResolvePath(Filename);
    if (P.empty()) return Fail(OPENIN_Missing);
    // Non-blocking, so that opening a FIFO returns at once; the type is then checked on
    // what was opened, not on a name that could change in between.
    const int Fd = open(P.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) return Fail(OpenFailure(errno));
    SQWORD Size = 0;
    EOpenIn Why = OPENIN_Opened;
    FILE* F = RegularFileStream(Fd, Size, Why);
    if (!F) return Fail(Why);
    if (OutSize) *OutSize = Size;
    return F;
}

FILE* appOpenRegularFileIn(const std::string& Path, const std::string& Folder, EFolderReach Reach, EOpenIn& Result,
                           SQWORD* OutSize, FString* Problem) {
    if (OutSize) *OutSize = 0;
    int DirFd = -1;
    // Ends with Why, errno as it was.
    auto End = [&](EOpenIn Why) -> FILE* {
        const int Errno = errno;
        if (DirFd >= 0) close(DirFd);
        Result = Why;
        if (Problem) *Problem = OpenProblem(Why);
        errno = Errno;
        return nullptr;
    };
    if (Path.empty()) {
        errno = ENOENT;
        return End(OPENIN_Missing);
    }
    struct stat Within;
    if (stat(Folder.empty() ? "." : Folder.c_str(), &Within) != 0 || !S_ISDIR(Within.st_mode)) return End(OPENIN_Untold);
    std::string DirPath, Name;
    SplitPath(Path, DirPath, Name);
    DirFd = open(DirPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Each link followed, and each look taken again after a swap, is a hop.
    for (int Hop = 0;; Hop++) {
        if (DirFd < 0) return End(OpenFailure(errno));
        if (Hop > FILE_MAX_LINK_HOPS) {
            errno = ELOOP;
            return End(OPENIN_Failed);
        }
        // A path that ends in a folder names that folder.
        if (Name.empty()) Name = ".";
        struct stat St;
        if (fstatat(DirFd, Name.c_str(), &St, AT_SYMLINK_NOFOLLOW) != 0) return End(OpenFailure(errno));
        if (S_ISLNK(St.st_mode)) {
            std::string Target;
            if (!ReadLinkAt(DirFd, Name, Target)) {
                // No longer a link: looked at again.
                if (errno == EINVAL) continue;
                return End(OpenFailure(errno));
            }
            // Its folder as the system would take it: from the link's own folder when relative.
            std::string TargetDir;
            SplitPath(Target, TargetDir, Name);
            const int Next = openat(DirFd, TargetDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            close(DirFd);
            DirFd = Next;
            continue;
        }
        // Checked before anything in the folder is opened.
        switch (FolderPlaceOf(DirFd, Within, Reach)) {
            case EFolderPlace::Inside: break;
            case EFolderPlace::Outside: return End(OPENIN_Outside);
            case EFolderPlace::Untold: return End(OPENIN_Untold);
        }
        if (!S_ISREG(St.st_mode)) return End(OPENIN_NotRegular);
        const int Fd = openat(DirFd, Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // A link swapped in since the look is never followed by the opening: looked at again.
        if (Fd < 0 && errno == ELOOP) continue;
        if (Fd < 0) return End(OpenFailure(errno));
        // What was opened is checked, not what the look saw.
        SQWORD Size = 0;
        EOpenIn Why = OPENIN_Opened;
        FILE* F = RegularFileStream(Fd, Size, Why);
        if (!F) return End(Why);
        close(DirFd);
        Result = OPENIN_Opened;
        if (Problem) Problem->Empty();
        if (OutSize) *OutSize = Size;
        return F;
    }
}

UBOOL appReadContentFile(TArray<BYTE>& Result, const TCHAR* Filename, FString& Problem, SQWORD MaxBytes) {
    Result.Empty();
    Problem.Empty();
    SQWORD Size = 0;
    FILE* F = appOpenRegularFile(Filename, &Size, &Problem);
    if (!F) return 0;
    return appReadOpenedFile(F, Size, Result, Problem, MaxBytes);
}

UBOOL appReadOpenedFile(FILE* F, SQWORD Size, TArray<BYTE>& Result, FString& Problem, SQWORD MaxBytes) {
    Result.Empty();
    Problem.Empty();
    if (!F) {
        Problem = TEXT("cannot be read");
        return 0;
    }
    if (Size > MaxBytes || Size > INT_MAX) {
        std::fclose(F);
        Problem = FString::Printf(TEXT("is %I64d bytes, more than the %I64d a content file may have"), Size, MaxBytes);
        return 0;
    }
    Result.Add((INT)Size);
    const size_t Got = Size > 0 ? std::fread(Result.GetData(), 1, (size_t)Size, F) : 0;
    // A file that changed size while being read is read as far as it was measured.
    const UBOOL bOk = Got == (size_t)Size && !std::ferror(F);
    std::fclose(F);
    if (!bOk) {
        Result.Empty();
        Problem = TEXT("cannot be read");
    }
    return bOk;
}

UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename, FFileManager* FileManager) {
    if (!FileManager) return 0;
    if (FileManager == GFileManager) {
        FString Problem;
        return appReadContentFile(Result, Filename, Problem);
    }
    FArchive* Ar = FileManager->CreateFileReader(Filename);
    if (!Ar) return 0;
    INT Size = Ar->TotalSize();
    if (Size > FILE_MAX_CONTENT_BYTES) {
        delete Ar;
        Result.Empty();
        return 0;
    }
    Result.Empty();
    Result.Add(Size > 0 ? Size : 0);
    if (Size > 0) Ar->Serialize(Result.GetData(), Size);
    UBOOL Ok = Ar->Close();
    delete Ar;
    if (!Ok) Result.Empty();
    return Ok;
}

UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename, FFileManager* FileManager) {
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename, FileManager)) return 0;
    Result = appDecodeText(Bytes.GetData(), (size_t)Bytes.Num());
    return 1;
}

UBOOL appSaveArrayToFile(const TArray<BYTE>& Array, const TCHAR* Filename, FFileManager* FileManager) {
    if (!FileManager) return 0;
    FArchive* Ar = FileManager->CreateFileWriter(Filename, FILEWRITE_EvenIfReadOnly);
    if (!Ar) return 0;
    if (Array.Num()) Ar->Serialize(const_cast<BYTE*>(Array.GetData()), Array.Num());
    UBOOL Ok = Ar->Close();
    delete Ar;
    return Ok;
}

UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename, ETextEncoding Encoding, FFileManager* FileManager) {
    TArray<BYTE> Bytes;
    appEncodeText(String, Encoding, Bytes);
    return appSaveArrayToFile(Bytes, Filename, FileManager);
}

// ---- File names -------------------------------------------------------------------------

FString appBaseFilename(const TCHAR* Path) {
    FString P(Path ? Path : u"");
    INT Cut = Max(P.InStr(TEXT("\\"), 1), P.InStr(TEXT("/"), 1));
    return Cut == INDEX_NONE ? P : P.Mid(Cut + 1);
}

FString appSanitizeFilename(const TCHAR* Name) {
    FString Base = appBaseFilename(Name);
    FString R;
    for (INT i = 0; i < Base.Len(); i++) {
        TCHAR C = Base[i];
        if (C < 0x20 || C == 0x7F || appStrchr(TEXT("\\/:*?\"<>|"), C)) continue;
        R += C;
    }
    // Leading blanks and trailing dots or blanks would name something else on Windows;
    // a name of dots alone is a folder reference.
    INT B = 0, E = R.Len();
    while (B < E && R[B] == ' ') B++;
    while (E > B && (R[E - 1] == '.' || R[E - 1] == ' ')) E--;
    R = R.Mid(B, E - B);
    if (R.Len() > 200) R = R.Left(200);
    return R;
}
