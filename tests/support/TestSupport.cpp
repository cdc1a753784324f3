/*
 * Gives each test its own game folder, made by mkdtemp under the temp directory, with four
 * subfolders, and moves the working directory into its System folder. SetUp also resets the test
 * clock, assert handler, log history, call-stack text, exit request and GConfig. TearDown puts the
 * handler, clock and working directory back, then deletes the folder. The file helpers resolve
 * every path against that folder.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "UnConfig.h"
#include "UnTime.h"

namespace fs = std::filesystem;

void FVelpaneTest::SetUp() {
    std::string Template = (fs::temp_directory_path() / "velpane-test-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so the template is copied into a writable,
    // NUL-terminated buffer.
    std::vector<char> Buf(Template.begin(), Template.end());
    Buf.push_back('\0');
    ASSERT_NE(mkdtemp(Buf.data()), nullptr);
    Root = Buf.data();
    for (const char* Sub : {"System", "Interface", "Textures", "GameData"}) fs::create_directories(fs::path(Root) / Sub);
    // Saved so TearDown can leave the folder before deleting it.
    SavedCwd = fs::current_path().string();
    fs::current_path(SystemDir());
    appSetTestClock(0.0, nullptr);
    SavedHandler = appSetAssertHandler(&appThrowingAssertHandler);
    appClearLogHistory();
    appClearCallStackText();
    appClearExitRequest();
    GConfig->Reset();
}

void FVelpaneTest::TearDown() {
    GConfig->Reset();
    appSetAssertHandler(SavedHandler);
    appUseRealClock();
    std::error_code Ec;
    // The error_code forms keep TearDown from throwing. The working directory is restored before
    // remove_all, so the process is never left inside a deleted folder.
    fs::current_path(SavedCwd, Ec);
    // Root stays empty when the mkdtemp assertion ended SetUp early.
    if (!Root.empty()) fs::remove_all(Root, Ec);
}

void FVelpaneTest::WriteGameFile(const std::string& Rel, const std::string& Utf8Text) const {
    WriteGameBytes(Rel, std::vector<BYTE>(Utf8Text.begin(), Utf8Text.end()));
}

void FVelpaneTest::WriteGameBytes(const std::string& Rel, const std::vector<BYTE>& Bytes) const {
    fs::path P = fs::path(GamePath(Rel));
    fs::create_directories(P.parent_path());
    // A file linked to another (a fixture links the built content's textures) is replaced,
    // never written into: the content must stay as built.
    std::error_code Ec;
    if (fs::hard_link_count(P, Ec) > 1 && !Ec) fs::remove(P, Ec);
    std::ofstream Out(P, std::ios::binary | std::ios::trunc);
    Out.write((const char*)Bytes.data(), (std::streamsize)Bytes.size());
}

std::string FVelpaneTest::ReadGameFile(const std::string& Rel) const {
    std::vector<BYTE> B = ReadGameBytes(Rel);
    return std::string(B.begin(), B.end());
}

std::vector<BYTE> FVelpaneTest::ReadGameBytes(const std::string& Rel) const {
    std::ifstream In(GamePath(Rel), std::ios::binary);
    // A missing file leaves the stream failed, so the range is empty and the result is an empty
    // vector.
    return std::vector<BYTE>(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

bool FVelpaneTest::GameFileExists(const std::string& Rel) const { return fs::exists(GamePath(Rel)); }
