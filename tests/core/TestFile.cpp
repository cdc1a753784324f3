/*
 * Tests byte-level archives and the game file manager. FBufferWriter and FBufferReader share one
 * << interface whose direction the archive decides, and a reader that runs short sets an error and
 * yields zeros from then on. GFileManager resolves names with backslashes and any case against
 * existing entries, starting from the System folder, and keeps folder listings and misses that
 * must still give way to later changes. The rest covers writer flags, copy, move and folder calls,
 * sorted FindFiles, text encodings, reads limited to regular files of bounded size, and filename
 * sanitizing.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "TestSupport.h"
#include "UnFile.h"

namespace {

TEST(ArchiveTest, WrittenAndReadBackByteForByte) {
    TArray<BYTE> Bytes;
    {
        FBufferWriter W(Bytes);
        BYTE B = 0xAB;
        SBYTE SB = -2;
        WORD Wd = 0x1234;
        SWORD SW = -3;
        INT I = -123456;
        DWORD D = 0xDEADBEEF;
        FLOAT F = 1.5f;
        QWORD Q = 0x0102030405060708ULL;
        SQWORD SQ = -5;
        FString S(u"h\u00e9\uD55C");
        // The reader below must use this same order, because the bytes carry no field types.
        W << B << SB << Wd << SW << I << D << F << Q << SQ << S;
        EXPECT_TRUE(W.IsSaving());
        EXPECT_FALSE(W.IsError());
    }
    // Little-endian throughout; the string is a count of UTF-16 units, then the units.
    const BYTE Want[] = {0xAB, 0xFE, 0x34, 0x12, 0xFD, 0xFF, 0xC0, 0x1D, 0xFE, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE,
                         0x00, 0x00, 0xC0, 0x3F, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0xFB, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'h',  0x00, 0xE9, 0x00,
                         0x5C, 0xD5};
    // The nine numbers take 34 bytes (1+1+2+2+4+4+4+8+8), and the string takes a 4-byte count plus
    // three 2-byte units, 44 bytes in all.
    ASSERT_EQ(Bytes.Num(), (INT)sizeof(Want));
    EXPECT_TRUE(std::equal(Bytes.begin(), Bytes.end(), Want));

    FBufferReader R(Bytes);
    BYTE B;
    SBYTE SB;
    WORD Wd;
    SWORD SW;
    INT I;
    DWORD D;
    FLOAT F;
    QWORD Q;
    SQWORD SQ;
    FString S;
    R << B << SB << Wd << SW << I << D << F << Q << SQ << S;
    EXPECT_FALSE(R.IsError());
    // AtEnd confirms the reader consumed exactly what was written, no more and no less.
    EXPECT_TRUE(R.AtEnd());
    EXPECT_EQ(B, 0xAB);
    EXPECT_EQ(SB, -2);
    EXPECT_EQ(Wd, 0x1234);
    EXPECT_EQ(SW, -3);
    EXPECT_EQ(I, -123456);
    EXPECT_EQ(D, 0xDEADBEEFu);
    EXPECT_EQ(F, 1.5f);
    EXPECT_EQ(Q, 0x0102030405060708ULL);
    EXPECT_EQ(SQ, -5);
    EXPECT_TRUE(S.ExactEquals(FString(u"h\u00e9\uD55C")));
}

TEST(ArchiveTest, ShortReadsAndHostileStringsSetTheError) {
    const BYTE Three[] = {1, 2, 3};
    // The buffer holds three bytes where an INT needs four.
    FBufferReader Short(Three, 3);
    INT I = -1;
    Short << I;
    EXPECT_TRUE(Short.IsError());
    EXPECT_EQ(I, 0x030201);  // the bytes there, the rest zero

    struct Case {
        std::vector<BYTE> Bytes;
        const char* What;
    } Cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, "negative count"},
        {{0x00, 0x00, 0x00, 0x40, 'a', 0}, "count far past the data"},
        {{0x02, 0x00, 0x00, 0x00, 'a', 0, 'b'}, "one byte short"},
        {{0x01, 0x00}, "truncated count"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        FBufferReader R(C.Bytes.data(), (INT)C.Bytes.size());
        FString S(u"old");
        R << S;
        EXPECT_TRUE(R.IsError());
        // A failed string read empties the string rather than keeping its old text.
        EXPECT_TRUE(S.IsEmpty());
        INT After = 7;
        R << After;  // reads after an error give zeros, never data past the end
        EXPECT_EQ(After, 0);
    }
    FBufferReader Seeker(Three, 3);
    // Seeking past the 3-byte end also sets the error.
    Seeker.Seek(4);
    EXPECT_TRUE(Seeker.IsError());
}

using FileManagerTest = FVelpaneTest;

TEST_F(FileManagerTest, ResolvesBackslashesAndCaseAgainstExistingEntries) {
    WriteGameFile("Interface/Sub/Window.XML", "<x/>");
    // Relative names start from the System folder, so ..\interface reaches Interface; each path
    // part is matched to an existing entry ignoring case, and FileSize gives -1 when nothing
    // matches.
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\SUB\\window.xml")), 4);
    EXPECT_EQ(GFileManager->FileSize(TEXT("../Interface/Sub/Window.XML")), 4);
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\Interface\\Sub\\Missing.xml")), -1);
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\Interface")), -1);  // a folder is not a file
    EXPECT_TRUE(GFileManager->DirectoryExists(TEXT("..\\INTERFACE\\sub")));

    // A writer resolves the folders and creates the new name as given.
    FArchive* W = GFileManager->CreateFileWriter(TEXT("..\\interface\\sub\\New.txt"));
    ASSERT_NE(W, nullptr);
    INT V = 42;
    *W << V;
    EXPECT_TRUE(W->Close());
    delete W;
    EXPECT_TRUE(GameFileExists("Interface/Sub/New.txt"));
    // The writer does not create missing folders: NoSuchDir matches nothing, so no writer is
    // returned.
    EXPECT_EQ(GFileManager->CreateFileWriter(TEXT("..\\NoSuchDir\\x.txt")), nullptr);

    FString Text;
    EXPECT_TRUE(appLoadFileToString(Text, TEXT("..\\INTERFACE\\Sub\\WINDOW.xml")));
    EXPECT_EQ(appToUTF8(Text), "<x/>");
}

// Folder listings are kept between look-ups; an entry made later, at once or after the
// listing has settled, is still found in another case.
TEST_F(FileManagerTest, ACaseLookUpFindsEntriesMadeAfterAnEarlierMiss) {
    WriteGameFile("Interface/Old.txt", "o");
    // The first look-up misses, and the file written right after it must still be found despite
    // the listing just read.
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW1.TXT")), -1);
    WriteGameFile("Interface/new1.txt", "ab");  // in the same moment as the miss
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW1.TXT")), 2);

    // Long enough for the listing to be kept as it is.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The file is asked for twice so the second miss comes from the kept listing; the file then
    // appears and must still be found.
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW2.TXT")), -1);
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW2.TXT")), -1);
    WriteGameFile("Interface/new2.txt", "abc");
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW2.TXT")), 3);
    // A removed entry is gone from the listing too.
    std::filesystem::remove(std::filesystem::path(GameDir()) / "Interface" / "new2.txt");
    EXPECT_EQ(GFileManager->FileSize(TEXT("..\\interface\\NEW2.TXT")), -1);
}

// A miss is remembered with the folders whose listings decided it. Whatever would make the
// path name a file afterwards changes one of those folders or puts another in its place, so
// the file is found as soon as it is there.
TEST_F(FileManagerTest, ARememberedMissGivesWayToEveryChangeThatMakesThePathAFile) {
    namespace fs = std::filesystem;
    const fs::path Game(GameDir());
    struct FCase {
        const char* What;
        const char* Before;  // a file there before the misses
        const TCHAR* Asked;
        std::function<void()> Change;
        INT Size;  // asked again after the change
    };
    const FCase Cases[] = {
        {"missing folders made with the file", "C1/Old.txt", TEXT("..\\C1\\Pkg\\Group\\x.png"),
         [&] { WriteGameFile("C1/Pkg/Group/x.png", "abcd"); }, 4},
        {"the file beside a folder found in another case", "C2/sub/Old.txt", TEXT("..\\c2\\SUB\\X.PNG"),
         [&] { WriteGameFile("C2/sub/x.png", "ab"); }, 2},
        {"a folder of the asked case made beside the one found", "C3/sub/Old.txt", TEXT("..\\C3\\Sub\\x.png"),
         [&] { WriteGameFile("C3/Sub/x.png", "abc"); }, 3},
        // As a copy that keeps the times would put it there: only the folder's identity tells.
        {"the folder replaced by another of the same time that holds the file", "C4/Pkg/Old.txt",
         TEXT("..\\C4\\Pkg\\x.png"),
         [&] {
             // The old folder moves aside and a new C4/Pkg holding x.png takes its place; copying
             // the old access and modification times makes the new Pkg match the old one by time
             // alone.
             fs::rename(Game / "C4", Game / "C4-old");
             WriteGameFile("C4/Pkg/x.png", "abcde");
             struct stat Old;
             ASSERT_EQ(stat((Game / "C4-old" / "Pkg").c_str(), &Old), 0);
             const timespec Times[2] = {Old.st_atim, Old.st_mtim};
             ASSERT_EQ(utimensat(AT_FDCWD, (Game / "C4" / "Pkg").c_str(), Times, 0), 0);
         },
         5},
    };
    // Each case's folders exist before the misses, so every miss is decided by real folder
    // listings.
    for (const FCase& C : Cases) WriteGameFile(C.Before, "o");
    // Long enough for the listings to be kept, and with them the misses.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        // The name is asked for twice, so the second answer can come from the remembered miss.
        EXPECT_EQ(GFileManager->FileSize(C.Asked), -1);
        EXPECT_EQ(GFileManager->FileSize(C.Asked), -1);
    }
    for (const FCase& C : Cases) C.Change();
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(GFileManager->FileSize(C.Asked), C.Size);
        FString Text;
        // appLoadFileToString must resolve the same name to the same file.
        EXPECT_TRUE(appLoadFileToString(Text, C.Asked));
    }
}

TEST_F(FileManagerTest, ReaderReportsShortFiles) {
    // The count asks for 3 UTF-16 units, which is 6 bytes, but only 2 bytes follow it, so the
    // string read fails.
    WriteGameBytes("System/short.bin", {3, 0, 0, 0, 'a', 0});
    // A bare name is looked up in the System folder, ignoring case.
    FArchive* R = GFileManager->CreateFileReader(TEXT("SHORT.bin"));
    ASSERT_NE(R, nullptr);
    EXPECT_TRUE(R->IsLoading());
    EXPECT_EQ(R->TotalSize(), 6);
    FString S;
    *R << S;
    EXPECT_TRUE(R->IsError());
    EXPECT_TRUE(S.IsEmpty());
    // Close reports the error the read left behind.
    EXPECT_FALSE(R->Close());
    delete R;
    EXPECT_EQ(GFileManager->CreateFileReader(TEXT("absent.bin")), nullptr);
}

TEST_F(FileManagerTest, WriterFlagsTimesAndDeletion) {
    // GetGlobalTime gives 0 for a file that is not there and a positive time once it is.
    EXPECT_EQ(GFileManager->GetGlobalTime(TEXT("a.txt")), 0);
    ASSERT_TRUE(appSaveStringToFile(FString(u"one"), TEXT("a.txt")));
    EXPECT_GT(GFileManager->GetGlobalTime(TEXT("A.TXT")), 0);
    // NoReplaceExisting refuses an existing file; Append writes after the old bytes, so "one"
    // becomes "one!".
    EXPECT_EQ(GFileManager->CreateFileWriter(TEXT("a.txt"), FILEWRITE_NoReplaceExisting), nullptr);
    FArchive* A = GFileManager->CreateFileWriter(TEXT("a.txt"), FILEWRITE_Append);
    ASSERT_NE(A, nullptr);
    BYTE B = '!';
    *A << B;
    delete A;
    EXPECT_EQ(ReadGameFile("System/a.txt"), "one!");

    chmod(GamePath("System/a.txt").c_str(), 0444);
    EXPECT_EQ(GFileManager->CreateFileWriter(TEXT("a.txt")), nullptr);
    // The calls below show that Delete's second flag requires the file to exist and the third
    // allows a read-only file. With the third at 0 it fails here and with 1 it deletes; deleting
    // the absent file then succeeds only when existence is not required.
    EXPECT_FALSE(GFileManager->Delete(TEXT("a.txt"), 1, 0));
    FArchive* RO = GFileManager->CreateFileWriter(TEXT("a.txt"), FILEWRITE_EvenIfReadOnly);
    ASSERT_NE(RO, nullptr);
    delete RO;
    // The file is made read-only again, so the Delete below meets a read-only file whatever the
    // writer left.
    chmod(GamePath("System/a.txt").c_str(), 0444);
    EXPECT_TRUE(GFileManager->Delete(TEXT("A.txt"), 1, 1));
    EXPECT_FALSE(GameFileExists("System/a.txt"));
    EXPECT_TRUE(GFileManager->Delete(TEXT("a.txt"), 0, 1));
    EXPECT_FALSE(GFileManager->Delete(TEXT("a.txt"), 1, 1));
}

TEST_F(FileManagerTest, CopyMoveAndDirectories) {
    WriteGameFile("System/src.txt", "data");
    // Copy takes the destination first and finds the source ignoring case; the call with 0 refuses
    // to replace the existing copy.txt.
    EXPECT_TRUE(GFileManager->Copy(TEXT("copy.txt"), TEXT("SRC.txt")));
    EXPECT_FALSE(GFileManager->Copy(TEXT("copy.txt"), TEXT("src.txt"), 0));
    EXPECT_TRUE(GFileManager->Move(TEXT("..\\GameData\\moved.txt"), TEXT("copy.txt")));
    EXPECT_EQ(ReadGameFile("GameData/moved.txt"), "data");
    EXPECT_FALSE(GameFileExists("System/copy.txt"));

    // With the flag 1, the missing Saves and A folders are made along with B.
    EXPECT_TRUE(GFileManager->MakeDirectory(TEXT("..\\Saves\\A\\B"), 1));
    EXPECT_TRUE(GFileManager->DirectoryExists(TEXT("..\\saves\\a\\b")));
    EXPECT_FALSE(GFileManager->DeleteDirectory(TEXT("..\\Saves"), 1, 0));  // not empty
    // With the last flag 1 the whole tree goes, and a further delete of the now absent folder
    // fails.
    EXPECT_TRUE(GFileManager->DeleteDirectory(TEXT("..\\SAVES"), 1, 1));
    EXPECT_FALSE(GFileManager->DirectoryExists(TEXT("..\\Saves")));
    EXPECT_FALSE(GFileManager->DeleteDirectory(TEXT("..\\Saves"), 1, 1));
}

TEST_F(FileManagerTest, FindFilesIsSortedIgnoringCase) {
    for (const char* N : {"Interface/b.xml", "Interface/A.xml", "Interface/c.XML", "Interface/d.txt", "Interface/Dir.xml/x"})
        WriteGameFile(N, "");
    TArray<FString> Found;
    // Files only: the .xml pattern also matches c.XML, Dir.xml is a folder and left out, and the
    // result is sorted ignoring case, so A.xml comes before b.xml.
    GFileManager->FindFiles(Found, TEXT("..\\interface\\*.xml"), 1, 0);
    ASSERT_EQ(Found.Num(), 3);
    EXPECT_EQ(appToUTF8(Found[0]), "A.xml");
    EXPECT_EQ(appToUTF8(Found[1]), "b.xml");
    EXPECT_EQ(appToUTF8(Found[2]), "c.XML");
    // Folders only: Dir.xml is the one folder the expectations allow.
    GFileManager->FindFiles(Found, TEXT("..\\Interface\\*"), 0, 1);
    ASSERT_EQ(Found.Num(), 1);
    EXPECT_EQ(appToUTF8(Found[0]), "Dir.xml");
    // ? matches exactly one character, so d.txt is the one match; a missing folder gives an empty
    // list.
    EXPECT_EQ(GFileManager->FindFiles(TEXT("..\\Interface\\?.txt"), 1, 1).Num(), 1);
    EXPECT_EQ(GFileManager->FindFiles(TEXT("..\\Nowhere\\*"), 1, 1).Num(), 0);
    EXPECT_NE(GFileManager->GetDefaultDirectory().InStr(TEXT("/System")), INDEX_NONE);
}

TEST_F(FileManagerTest, TextFilesInEitherEncoding) {
    // The FF FE mark means UTF-16LE and EF BB BF means UTF-8, and both marks are dropped from the
    // loaded string.
    WriteGameBytes("System/u16.txt", {0xFF, 0xFE, 'h', 0, 0x5C, 0xD5});
    WriteGameBytes("System/u8bom.txt", {0xEF, 0xBB, 0xBF, 'o', 'k'});
    FString S;
    ASSERT_TRUE(appLoadFileToString(S, TEXT("u16.txt")));
    EXPECT_TRUE(S.ExactEquals(FString(u"h\uD55C")));
    ASSERT_TRUE(appLoadFileToString(S, TEXT("u8bom.txt")));
    EXPECT_TRUE(S.ExactEquals(FString(u"ok")));
    // Saving as UTF16LE writes the FF FE mark first, then each unit low byte first.
    ASSERT_TRUE(appSaveStringToFile(FString(u"\uD55C"), TEXT("out.txt"), TEXTENC_UTF16LE));
    EXPECT_EQ(ReadGameBytes("System/out.txt"), (std::vector<BYTE>{0xFF, 0xFE, 0x5C, 0xD5}));
    EXPECT_FALSE(appLoadFileToString(S, TEXT("none.txt")));
}

// Whatever sits under a content name, reading it neither blocks nor reads more than a
// content file may hold: FIFOs, folders and devices are no files, and a file that is too
// big is refused by its size before a byte of it is read.
TEST_F(FileManagerTest, ContentIsReadOnlyFromRegularFilesOfBoundedSize) {
    // This FIFO carries an ini name, and a plain open for reading would wait for a writer.
    ASSERT_EQ(mkfifo(GamePath("System/pipe.ini").c_str(), 0600), 0);
    WriteGameFile("System/Folder.ini/x", "");
    // Sparse: three gigabytes on paper, nothing on the disk.
    const std::string Huge = GamePath("System/huge.png");
    const int Fd = open(Huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(Fd, 0);
    // 3 << 30 is 3221225472, the size named in the expected problem text.
    ASSERT_EQ(ftruncate(Fd, 3LL << 30), 0);
    close(Fd);
    WriteGameFile("System/fine.txt", "fine");
    struct Case {
        const TCHAR* Name;
        const char* Problem;
    } Cases[] = {
        {TEXT("pipe.ini"), "is not a regular file"},
        {TEXT("folder.ini"), "is not a regular file"},
        {TEXT("/dev/zero"), "is not a regular file"},
        {TEXT("huge.png"), "is 3221225472 bytes, more than the 67108864 a content file may have"},
        {TEXT("absent.txt"), "not found"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(appToUTF8(C.Name));
        TArray<BYTE> Bytes;
        FString Problem;
        // Each refusal explains itself in Problem and leaves Bytes empty; appLoadFileToArray and
        // CreateFileReader refuse the same names.
        EXPECT_FALSE(appReadContentFile(Bytes, C.Name, Problem));
        EXPECT_EQ(appToUTF8(Problem), C.Problem);
        EXPECT_EQ(Bytes.Num(), 0);
        EXPECT_FALSE(appLoadFileToArray(Bytes, C.Name));
        EXPECT_EQ(Bytes.Num(), 0);
        EXPECT_EQ(GFileManager->CreateFileReader(C.Name), nullptr);
        // Opening alone refuses what is not a regular file, and never waits on a FIFO.
        SQWORD Size = -1;
        // appOpenRegularFile checks only the kind of file, not its size, so the sparse huge.png is
        // the one case it opens, and it reports that file's size.
        FILE* F = appOpenRegularFile(C.Name, &Size);
        EXPECT_EQ(F != nullptr, appStrcmp(C.Name, TEXT("huge.png")) == 0);
        if (F) {
            EXPECT_EQ(Size, 3LL << 30);
            fclose(F);
        }
    }
    // A limit of the caller's own.
    TArray<BYTE> Bytes;
    FString Problem;
    // The last argument replaces the default limit, which is inclusive: the 4-byte file fails with
    // 3 and passes with 4.
    EXPECT_FALSE(appReadContentFile(Bytes, TEXT("fine.txt"), Problem, 3));
    EXPECT_EQ(appToUTF8(Problem), "is 4 bytes, more than the 3 a content file may have");
    EXPECT_TRUE(appReadContentFile(Bytes, TEXT("FINE.txt"), Problem, 4));
    EXPECT_EQ(Bytes.Num(), 4);
    EXPECT_TRUE(Problem.IsEmpty());
}

TEST(FileNameTest, SanitizeReducesOutsideInputToAPlainName) {
    struct Case {
        const TCHAR* In;
        const char* Want;
    } Cases[] = {
        {u"Hero", "Hero"},
        {u"..\\..\\System\\Q5.ini", "Q5.ini"},
        {u"../../etc/passwd", "passwd"},
        {u"..", ""},
        {u"a:b*c?d\"e<f>g|h", "abcdefgh"},
        {u"bad\x01\x1f" u"name", "badname"},
        {u"name. . ", "name"},
        {u"  lead", "lead"},
        {u"C:\\x\\\uD55C\uAD6D.txt", "\xED\x95\x9C\xEA\xB5\xAD.txt"},
        {u"", ""},
    };
    // Everything up to the last separator of either kind is stripped, and the characters :*?"<>|
    // and control characters are dropped. Trailing dots and spaces and leading spaces are removed,
    // and .. becomes empty, while non-ASCII letters stay.
    for (const Case& C : Cases) EXPECT_EQ(appToUTF8(appSanitizeFilename(C.In)), C.Want) << appToUTF8(C.In);
    EXPECT_EQ(appToUTF8(appBaseFilename(u"..\\Interface/x.xml")), "x.xml");
}

}  // namespace
