// Saving files: replacing writes go through a temporary file and a rename, and nothing is
// written outside the game folder, through links or otherwise.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Core.h"
#include "TestRacer.h"
#include "TestSupport.h"
#include "TestWithoutProc.h"
#include "UnConfig.h"
#include "UnFile.h"

namespace {

namespace fs = std::filesystem;

class FileSaveTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        if (HasFatalFailure()) return;
        // A folder beside the game folder: what a link may try to reach.
        Outside = GameDir() + "-outside";
        fs::create_directories(Outside);
        WriteOutside("victim.txt", "precious");
    }
    void TearDown() override {
        std::error_code Ec;
        fs::remove_all(Outside, Ec);
        FVelpaneTest::TearDown();
    }
    void WriteOutside(const std::string& Name, const std::string& Text) {
        std::ofstream(Outside + "/" + Name, std::ios::binary) << Text;
    }
    std::string ReadPath(const std::string& Path) const {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    // Writes Text to Name (relative to System/) with the flags; 1 when the writer was made and
    // closed without error.
    static UBOOL Save(const TCHAR* Name, const char* Text, DWORD Flags = 0) {
        FArchive* W = GFileManager->CreateFileWriter(Name, Flags);
        if (!W) return 0;
        W->Serialize((void*)Text, (INT)strlen(Text));
        const UBOOL bOk = W->Close();
        delete W;
        return bOk;
    }
    // What a reader held to the game folder reads at Name (relative to System/); "(not read)"
    // when none is made.
    static std::string ReadHeld(const TCHAR* Name) {
        FArchive* R = GFileManager->CreateFileReader(Name, FILEREAD_GameFolderOnly);
        if (!R) return "(not read)";
        std::string Text(Max(R->TotalSize(), 0), '\0');
        R->Serialize(Text.data(), (INT)Text.size());
        delete R;
        return Text;
    }
    // Entries of a game folder whose name holds ".tmp" (left-over temporary files).
    INT TempFilesIn(const std::string& Rel) const {
        INT N = 0;
        for (const auto& E : fs::directory_iterator(GamePath(Rel)))
            if (E.path().filename().string().find(".tmp") != std::string::npos) N++;
        return N;
    }
    // Entries of the outside folder other than the victim file: what a write led out left.
    std::string LeftOutside() const {
        std::string Names;
        for (const auto& E : fs::directory_iterator(Outside))
            if (E.path().filename() != "victim.txt") Names += E.path().filename().string() + " ";
        return Names;
    }
    std::string Outside;
};

// The folder Name under the game folder, swapped over and over between a real folder and a
// link to the outside folder (the real one is parked beside it meanwhile).
std::function<void()> FolderFlip(const std::string& Name, const std::string& To) {
    return [Name, To, Parked = Name + ".parked", bLink = false]() mutable {
        std::error_code Ec;
        if (!bLink) {
            fs::rename(Name, Parked, Ec);
            fs::create_symlink(To, Name, Ec);
        } else {
            fs::remove(Name, Ec);
            fs::rename(Parked, Name, Ec);
        }
        bLink = !bLink;
    };
}

TEST_F(FileSaveTest, AReplacingWriteShowsTheOldFileUntilItIsClosed) {
    ASSERT_TRUE(Save(TEXT("WindowsInfo.ini"), "old"));
    FArchive* W = GFileManager->CreateFileWriter(TEXT("WindowsInfo.ini"));
    ASSERT_NE(W, nullptr);
    W->Serialize((void*)"new text", 8);
    W->Flush();
    EXPECT_EQ(ReadGameFile("System/WindowsInfo.ini"), "old");
    EXPECT_TRUE(W->Close());
    delete W;
    EXPECT_EQ(ReadGameFile("System/WindowsInfo.ini"), "new text");
    EXPECT_EQ(TempFilesIn("System"), 0);

    // A write that fails keeps the old file and leaves nothing behind.
    W = GFileManager->CreateFileWriter(TEXT("WindowsInfo.ini"));
    ASSERT_NE(W, nullptr);
    W->Serialize((void*)"half", 4);
    W->Seek(-1);  // marks the writer failed
    EXPECT_FALSE(W->Close());
    delete W;
    EXPECT_EQ(ReadGameFile("System/WindowsInfo.ini"), "new text");
    EXPECT_EQ(TempFilesIn("System"), 0);

    // A replaced file keeps its permissions.
    chmod(GamePath("System/WindowsInfo.ini").c_str(), 0640);
    ASSERT_TRUE(Save(TEXT("WindowsInfo.ini"), "again"));
    struct stat St;
    ASSERT_EQ(stat(GamePath("System/WindowsInfo.ini").c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0640u);
}

// Every way a name can lead out of the game folder, and the ways that stay inside it.
TEST_F(FileSaveTest, NothingIsWrittenOutsideTheGameFolder) {
    // Up out of the game folder, beside it (the game folder's own name keeps it unique).
    const FString Escape = appFromUTF8(("..\\..\\" + fs::path(Outside).filename().string() + "\\escape.txt").c_str());
    fs::create_symlink(Outside + "/victim.txt", GamePath("System/WindowsInfo.ini"));
    fs::create_symlink(Outside, GamePath("System/Away"));
    fs::create_symlink(Outside + "/missing.txt", GamePath("System/Dangling.log"));
    WriteGameFile("Interface/Real.ini", "inside");
    fs::create_symlink(GamePath("Interface/Real.ini"), GamePath("System/Option.ini"));
    struct FCase {
        const TCHAR* Name;
        DWORD Flags;
        UBOOL bWritten;
        const char* Why;
    };
    const FCase Cases[] = {
        {TEXT("WindowsInfo.ini"), 0, 0, "a link in its place leads out of the game folder"},
        {TEXT("WindowsInfo.ini"), FILEWRITE_Append, 0, "a link in its place leads out of the game folder"},
        {TEXT("WindowsInfo.ini"), FILEWRITE_NoReplaceExisting, 0, nullptr},  // the name is taken
        {TEXT("Away\\victim.txt"), 0, 0, "its folder lies outside the game folder"},
        {TEXT("Away\\new.txt"), 0, 0, "its folder lies outside the game folder"},
        {*Escape, 0, 0, "its folder lies outside the game folder"},
        {TEXT("Dangling.log"), 0, 0, "a link that leads nowhere is in its place"},
        {TEXT("Dangling.log"), FILEWRITE_NoReplaceExisting, 0, nullptr},
        {TEXT("Option.ini"), 0, 1, nullptr},  // a link inside the game folder is followed
        {TEXT("..\\Interface\\Other.ini"), 0, 1, nullptr},
    };
    for (const FCase& C : Cases) {
        appClearLogHistory();
        EXPECT_EQ(Save(C.Name, "written", C.Flags), C.bWritten) << appToUTF8(C.Name) << " flags " << C.Flags;
        if (C.Why) {
            EXPECT_TRUE(appLogContains(*FString::Printf(TEXT("%s is not written: %s"), C.Name, *appFromUTF8(C.Why))))
                << appToUTF8(C.Name);
        }
    }
    EXPECT_EQ(ReadPath(Outside + "/victim.txt"), "precious");
    EXPECT_FALSE(fs::exists(Outside + "/new.txt"));
    EXPECT_FALSE(fs::exists(Outside + "/missing.txt"));
    EXPECT_FALSE(fs::exists(Outside + "/escape.txt"));
    // The followed link stays a link; its target took the text.
    EXPECT_TRUE(fs::is_symlink(GamePath("System/Option.ini")));
    EXPECT_EQ(ReadGameFile("Interface/Real.ini"), "written");
    EXPECT_EQ(ReadGameFile("Interface/Other.ini"), "written");
    EXPECT_EQ(TempFilesIn("System"), 0);
    EXPECT_EQ(TempFilesIn("Interface"), 0);

    // The host's own files, whose place its user names, may lie anywhere.
    EXPECT_TRUE(Save(*appFromUTF8((Outside + "/shot.png").c_str()), "png", FILEWRITE_AnyFolder));
    EXPECT_EQ(ReadPath(Outside + "/shot.png"), "png");
}

// A reader held to the game folder reads only where a writer may write: the same links and
// names that lead out of it are refused with a log line; without the flag a reader follows
// them.
TEST_F(FileSaveTest, AReaderHeldToTheGameFolderReadsNothingOutsideIt) {
    WriteOutside("escape.txt", "outside");
    const FString Escape = appFromUTF8(("..\\..\\" + fs::path(Outside).filename().string() + "\\escape.txt").c_str());
    fs::create_symlink(Outside + "/victim.txt", GamePath("System/WindowsInfo.ini"));
    fs::create_symlink(Outside, GamePath("System/Away"));
    fs::create_symlink(Outside + "/missing.txt", GamePath("System/Dangling.log"));
    WriteGameFile("Interface/Real.ini", "inside");
    fs::create_symlink(GamePath("Interface/Real.ini"), GamePath("System/Option.ini"));
    struct FCase {
        const TCHAR* Name;
        DWORD Flags;
        const char* Read;  // what the reader reads; nullptr when none is made
        UBOOL bRefused;    // the refusal's log line
    };
    const FCase Cases[] = {
        {TEXT("WindowsInfo.ini"), FILEREAD_GameFolderOnly, nullptr, 1},
        {TEXT("Away\\victim.txt"), FILEREAD_GameFolderOnly, nullptr, 1},
        {*Escape, FILEREAD_GameFolderOnly, nullptr, 1},
        {TEXT("Dangling.log"), FILEREAD_GameFolderOnly, nullptr, 0},  // nothing there to read
        {TEXT("Option.ini"), FILEREAD_GameFolderOnly, "inside", 0},   // a link inside is followed
        {TEXT("..\\Interface\\Real.ini"), FILEREAD_GameFolderOnly, "inside", 0},
        {TEXT("WindowsInfo.ini"), 0, "precious", 0},
        {*Escape, 0, "outside", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(appToUTF8(C.Name) + " flags " + std::to_string(C.Flags));
        appClearLogHistory();
        FArchive* R = GFileManager->CreateFileReader(C.Name, C.Flags);
        EXPECT_EQ(R != nullptr, C.Read != nullptr);
        if (R) {
            std::string Text(R->TotalSize(), '\0');
            R->Serialize(Text.data(), R->TotalSize());
            EXPECT_EQ(Text, C.Read);
            delete R;
        }
        EXPECT_EQ(appLogContains(*FString::Printf(TEXT("%s is not read: it lies outside the game folder"), C.Name)),
                  C.bRefused);
    }
}

// A link swapped between a file inside the game folder and one outside it while the reader
// opens it: the reader never reads the outside file, however the swap falls between its steps.
TEST_F(FileSaveTest, AReaderHeldToTheGameFolderIsNotLedOutByALinkSwappedAsItOpens) {
    WriteGameFile("Interface/Real.ini", "inside");
    const std::string Name = GamePath("System/Swap.ini"), Next = GamePath("System/Swap.next");
    fs::create_symlink(GamePath("Interface/Real.ini"), Name);
    INT ReadInside = 0, ReadOutside = 0, Refused = 0;
    {
        FTestRacer Swapper([&, bOut = false]() mutable {
            std::error_code Ec;
            fs::create_symlink(bOut ? Outside + "/victim.txt" : GamePath("Interface/Real.ini"), Next, Ec);
            fs::rename(Next, Name, Ec);
            bOut = !bOut;
        });
        for (INT Try = 0; Try < 4000; Try++) {
            FArchive* R = GFileManager->CreateFileReader(TEXT("Swap.ini"), FILEREAD_GameFolderOnly);
            if (!R) {
                Refused++;
                continue;
            }
            std::string Text(Max(R->TotalSize(), 0), '\0');
            R->Serialize(Text.data(), (INT)Text.size());
            delete R;
            (Text == "precious" ? ReadOutside : ReadInside)++;
        }
    }
    EXPECT_EQ(ReadOutside, 0);
    // Both ways were taken: the swap really raced the reader.
    EXPECT_GT(ReadInside, 0);
    EXPECT_GT(Refused, 0);
    EXPECT_TRUE(appLogContains(TEXT("Swap.ini is not read: it lies outside the game folder")));
}

// A folder swapped between a real folder of the game folder and a link leading out while
// files are written into it, replaced or appended to: nothing ever lands outside.
TEST_F(FileSaveTest, AWriteIsNotLedOutByAFolderSwappedAsItOpens) {
    fs::create_directories(GamePath("Flip"));
    INT Written = 0;
    {
        FTestRacer Flipper(FolderFlip(GamePath("Flip"), Outside));
        // Tried until something is seen outside, or 20,000 times.
        for (INT Try = 0; Try < 20000 && (Try % 256 || LeftOutside().empty()); Try++)
            Written += Save(TEXT("..\\Flip\\new.txt"), "written", Try % 2 ? (DWORD)FILEWRITE_Append : 0u);
    }
    EXPECT_EQ(LeftOutside(), "");
    EXPECT_EQ(ReadPath(Outside + "/victim.txt"), "precious");
    EXPECT_GT(Written, 0);
}

// Deleting holds to the game folder as writing does: a file reached through a folder that
// leads out of it, or through one swapped for such a link as it is deleted, stays.
TEST_F(FileSaveTest, NothingOutsideTheGameFolderIsDeleted) {
    fs::create_symlink(Outside, GamePath("System/Away"));
    appClearLogHistory();
    EXPECT_FALSE(GFileManager->Delete(TEXT("Away\\victim.txt")));
    EXPECT_TRUE(appLogContains(TEXT("Away\\victim.txt is not deleted: its folder lies outside the game folder")));
    EXPECT_EQ(ReadPath(Outside + "/victim.txt"), "precious");
    // A link in a file's place goes itself; what it leads to stays.
    fs::create_symlink(Outside + "/victim.txt", GamePath("System/Pointer.txt"));
    EXPECT_TRUE(GFileManager->Delete(TEXT("Pointer.txt"), 1));
    EXPECT_FALSE(fs::exists(fs::symlink_status(GamePath("System/Pointer.txt"))));
    EXPECT_EQ(ReadPath(Outside + "/victim.txt"), "precious");

    fs::create_directories(GamePath("Flip"));
    {
        FTestRacer Flipper(FolderFlip(GamePath("Flip"), Outside));
        for (INT Try = 0; Try < 3000; Try++) {
            // Made in the real folder only, never through the link.
            const int Dir = open(GamePath("Flip").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (Dir < 0) continue;
            close(openat(Dir, "victim.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            close(Dir);
            GFileManager->Delete(TEXT("..\\Flip\\victim.txt"));
        }
    }
    EXPECT_EQ(ReadPath(Outside + "/victim.txt"), "precious");
}

// A file held to a folder opens only where its links finally lead, as the reach allows: links
// followed by hand (relative, absolute, in a chain that passes outside), and everything that
// is not a regular file in the folder refused without waiting on it.
TEST_F(FileSaveTest, AFileHeldToAFolderOpensOnlyWhereItsLinksEnd) {
    WriteGameFile("Interface/Real.ini", "inside");
    WriteGameFile("Interface/Deep/deep.ini", "deep");
    WriteGameFile("System/Other.ini", "beside");
    const std::string In = GamePath("Interface");
    fs::create_symlink("Real.ini", In + "/rel.lnk");
    fs::create_symlink(In + "/Real.ini", In + "/abs.lnk");
    fs::create_symlink("Deep/deep.ini", In + "/deep.lnk");
    fs::create_symlink("../System/Other.ini", In + "/up.lnk");
    fs::create_symlink(Outside + "/victim.txt", In + "/out.lnk");
    fs::create_symlink(Outside, In + "/Away");
    fs::create_symlink(In + "/Real.ini", Outside + "/back.lnk");
    fs::create_symlink(Outside + "/back.lnk", In + "/via.lnk");
    fs::create_symlink(Outside + "/missing.txt", In + "/dangling.lnk");
    fs::create_symlink("loop.lnk", In + "/loop.lnk");
    fs::create_symlink("Deep/", In + "/folder.lnk");
    ASSERT_EQ(mkfifo((In + "/pipe").c_str(), 0600), 0);
    struct FCase {
        const char* Name;  // under Interface/
        EFolderReach Reach;
        EOpenIn Result;
        const char* Read;  // what is read when opened
    };
    const FCase Cases[] = {
        {"Real.ini", FOLDERREACH_Itself, OPENIN_Opened, "inside"},
        {"Deep/deep.ini", FOLDERREACH_Itself, OPENIN_Outside, nullptr},
        {"Deep/deep.ini", FOLDERREACH_Below, OPENIN_Opened, "deep"},
        {"Deep/../Real.ini", FOLDERREACH_Itself, OPENIN_Opened, "inside"},
        {"rel.lnk", FOLDERREACH_Itself, OPENIN_Opened, "inside"},
        {"abs.lnk", FOLDERREACH_Itself, OPENIN_Opened, "inside"},  // an absolute link that stays inside
        {"deep.lnk", FOLDERREACH_Itself, OPENIN_Outside, nullptr},
        {"deep.lnk", FOLDERREACH_Below, OPENIN_Opened, "deep"},
        {"up.lnk", FOLDERREACH_Below, OPENIN_Outside, nullptr},
        {"out.lnk", FOLDERREACH_Below, OPENIN_Outside, nullptr},
        {"Away/victim.txt", FOLDERREACH_Below, OPENIN_Outside, nullptr},
        {"via.lnk", FOLDERREACH_Itself, OPENIN_Opened, "inside"},  // only where the chain ends counts
        {"dangling.lnk", FOLDERREACH_Below, OPENIN_Missing, nullptr},
        {"none.ini", FOLDERREACH_Below, OPENIN_Missing, nullptr},
        {"loop.lnk", FOLDERREACH_Below, OPENIN_Failed, nullptr},
        {"Deep", FOLDERREACH_Below, OPENIN_NotRegular, nullptr},
        {"folder.lnk", FOLDERREACH_Below, OPENIN_NotRegular, nullptr},
        {"pipe", FOLDERREACH_Below, OPENIN_NotRegular, nullptr},  // not waited on
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Name) + (C.Reach == FOLDERREACH_Below ? " or below" : " itself"));
        EOpenIn Result = OPENIN_Opened;
        SQWORD Size = -1;
        FILE* F = appOpenRegularFileIn(In + "/" + C.Name, In, C.Reach, Result, &Size);
        const int Errno = errno;
        EXPECT_EQ(Result, C.Result);
        EXPECT_EQ(F != nullptr, C.Read != nullptr);
        if (F) {
            std::string Text((size_t)Size, '\0');
            EXPECT_EQ(std::fread(Text.data(), 1, Text.size(), F), Text.size());
            std::fclose(F);
            EXPECT_EQ(Text, C.Read);
        }
        if (C.Result == OPENIN_Failed) {
            EXPECT_EQ(Errno, ELOOP);
        }
    }
}

// Where /proc is missing (a container, a chroot without it), every way the game saves its files
// goes on as anywhere else, and a link still leads nothing out of the game folder.
TEST_F(FileSaveTest, SavesGoOnWithoutProcAndStillKeepToTheGameFolder) {
    WriteGameFile("GameData/Hero.dat", "order");
    WriteGameFile("Interface/Real.ini", "inside");
    fs::create_symlink(GamePath("Interface/Real.ini"), GamePath("System/Inside.ini"));
    WriteGameFile("System/Old.log", "old");
    WriteGameFile("System/Locked.ini", "locked");
    WriteGameFile("System/Sealed.log", "sealed");
    chmod(GamePath("System/Locked.ini").c_str(), 0444);
    chmod(GamePath("System/Sealed.log").c_str(), 0444);
    fs::create_symlink(Outside + "/victim.txt", GamePath("System/WindowsInfo.ini"));
    fs::create_symlink(Outside, GamePath("System/Away"));
    auto OwnerMayWrite = [this](const char* Rel) {
        struct stat St;
        return stat(GamePath(Rel).c_str(), &St) == 0 && (St.st_mode & S_IWUSR);
    };
    struct FStep {
        const char* What;
        std::function<bool()> Holds;
    };
    const FStep Steps[] = {
        {"an ini file is saved",
         [&] {
             GConfig->SetString(TEXT("Game"), TEXT("Key"), TEXT("saved"), TEXT("Option.ini"));
             GConfig->Flush(0, TEXT("Option.ini"));
             return ReadGameFile("System/Option.ini").find("Key=saved") != std::string::npos;
         }},
        {"a file held to the game folder is read, as the item order is",
         [&] { return ReadHeld(TEXT("..\\GameData\\Hero.dat")) == "order"; }},
        {"a file held to the game folder is read through an absolute link that stays inside",
         [&] { return ReadHeld(TEXT("Inside.ini")) == "inside"; }},
        {"a file is deleted", [&] { return GFileManager->Delete(TEXT("Old.log"), 1) && !GameFileExists("System/Old.log"); }},
        {"a new file is made as a chat capture makes it, never over another",
         [&] {
             return Save(TEXT("Q5_01.log"), "capture", FILEWRITE_NoReplaceExisting) &&
                    !Save(TEXT("Q5_01.log"), "again", FILEWRITE_NoReplaceExisting) &&
                    ReadGameFile("System/Q5_01.log") == "capture";
         }},
        {"a file is appended to",
         [&] { return Save(TEXT("Q5_01.log"), "+more", FILEWRITE_Append) && ReadGameFile("System/Q5_01.log") == "capture+more"; }},
        {"a read-only file is replaced",
         [&] {
             return Save(TEXT("Locked.ini"), "replaced", FILEWRITE_EvenIfReadOnly) &&
                    ReadGameFile("System/Locked.ini") == "replaced";
         }},
        {"a read-only file is appended to, made writable first",
         [&] {
             return Save(TEXT("Sealed.log"), "+more", FILEWRITE_Append | FILEWRITE_EvenIfReadOnly) &&
                    ReadGameFile("System/Sealed.log") == "sealed+more" && OwnerMayWrite("System/Sealed.log");
         }},
        {"a link in a file's place that leads out is not written through",
         [&] {
             return !Save(TEXT("WindowsInfo.ini"), "written") &&
                    appLogContains(TEXT("WindowsInfo.ini is not written: a link in its place leads out of the game folder"));
         }},
        {"a file held to the game folder is not read through a link that leads out",
         [&] {
             return ReadHeld(TEXT("WindowsInfo.ini")) == "(not read)" &&
                    appLogContains(TEXT("WindowsInfo.ini is not read: it lies outside the game folder"));
         }},
        {"nothing is deleted in a folder that leads out",
         [&] {
             return !GFileManager->Delete(TEXT("Away\\victim.txt")) &&
                    appLogContains(TEXT("Away\\victim.txt is not deleted: its folder lies outside the game folder"));
         }},
    };
    const FWithoutProc Run = RunWithoutProc([&] {
        std::string Failed;
        for (const FStep& Step : Steps) {
            appClearLogHistory();
            if (Step.Holds()) continue;
            Failed += std::string("not so: ") + Step.What + "\n";
            for (const FString& Line : appLogHistory()) Failed += "  log: " + appToUTF8(*Line) + "\n";
        }
        if (ReadPath(Outside + "/victim.txt") != "precious") Failed += "the file outside was changed\n";
        return Failed;
    });
    if (!Run.bRan) GTEST_SKIP() << Run.Report;
    EXPECT_EQ(Run.Report, "");
}

}  // namespace
