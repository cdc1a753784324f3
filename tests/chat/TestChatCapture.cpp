// The chat log file: its name and exact bytes for a fixed clock, which lines go in, the
// notices in the chat, and a file that cannot be made.
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TestSupport.h"
#include "EngineGlobals.h"
#include "UnTime.h"
#include "ZChatCapture.h"

namespace {

// UTF-16LE bytes of an ASCII text followed by CR LF.
void ChatCaptureAppendLine(std::vector<BYTE>& Out, const std::string& Ascii) {
    for (char C : Ascii) {
        Out.push_back((BYTE)C);
        Out.push_back(0);
    }
    for (BYTE B : {0x0D, 0x00, 0x0A, 0x00}) Out.push_back(B);
}

class FChatCaptureTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        FSystemTime Wall;
        Wall.Year = 2026;
        Wall.Month = 5;
        Wall.Day = 3;
        Wall.Hour = 14;
        Wall.Minute = 7;
        Wall.Second = 9;
        appSetTestClock(100.0, &Wall);
        GQ5TextCapture = TEXTCAPTURE_Idle;
    }
    void TearDown() override {
        GQ5TextCapture = TEXTCAPTURE_Idle;
        appUseRealClock();
        FVelpaneTest::TearDown();
    }
    // The capture, its notices collected in Notices.
    ZCChatCapture MakeCapture() {
        return ZCChatCapture([this](const FString& Text) { Notices.push_back(ToUtf8Text(Text)); });
    }
    static std::string ToUtf8Text(const FString& S) {
        std::string Out;
        for (INT i = 0; i < S.Len(); i++) Out += (char)S[i];
        return Out;
    }
    std::vector<std::string> Notices;
};

TEST_F(FChatCaptureTest, FileNameAndBytesForAFixedClock) {
    ZCChatCapture Capture = MakeCapture();
    Capture.ProcessEvent();  // idle: nothing
    EXPECT_TRUE(Notices.empty());

    GQ5TextCapture = TEXTCAPTURE_StartAsked;
    Capture.ProcessEvent();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Running);
    EXPECT_EQ(ToUtf8Text(Capture.GetFileName()), "Q5_05_03_14_07.log");
    Capture.ProcessEvent();  // running: nothing more
    const ZCChatCapture::FLineFilter ShowsAll = [](INT, INT) { return 1; };
    Capture.CaptureString(TEXT("Ann: hi"), 0, 0, ShowsAll);
    Capture.CaptureString(TEXT(""), 0, 0, ShowsAll);
    GQ5TextCapture = TEXTCAPTURE_StopAsked;
    Capture.ProcessEvent();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Idle);
    EXPECT_FALSE(Capture.IsFileOpen());

    std::vector<BYTE> Expected = {0xFF, 0xFE};
    ChatCaptureAppendLine(Expected, "[ Q5 Text Capture] [ 05/03 14:07:09 ]");
    ChatCaptureAppendLine(Expected, "Ann: hi");
    ChatCaptureAppendLine(Expected, "");
    EXPECT_EQ(ReadGameBytes("System/Q5_05_03_14_07.log"), Expected);
    EXPECT_EQ(Notices, (std::vector<std::string>{"[ Text Capture Start ][ FileName : Q5_05_03_14_07.log ]",
                                                 "=====[ Text Capture End ]====="}));
}

TEST_F(FChatCaptureTest, OnlyLinesTheCurrentTabShowsAreWritten) {
    ZCChatCapture Capture = MakeCapture();
    // A tab that shows only system lines of kind 6 (petitions); the filter is asked per line.
    UBOOL bShoutsShown = 0;
    const ZCChatCapture::FLineFilter Filter = [&](INT ChatType, INT Kind) {
        return (ChatType == 5 && Kind == 6) || (ChatType == 1 && bShoutsShown) ? 1 : 0;
    };
    Capture.CaptureString(TEXT("before the start"), 5, 6, Filter);
    GQ5TextCapture = TEXTCAPTURE_StartAsked;
    Capture.ProcessEvent();
    Capture.CaptureString(TEXT("shout hidden"), 1, 0, Filter);
    Capture.CaptureString(TEXT("petition"), 5, 6, Filter);
    bShoutsShown = 1;
    Capture.CaptureString(TEXT("shout shown"), 1, 0, Filter);
    GQ5TextCapture = TEXTCAPTURE_StopAsked;
    Capture.ProcessEvent();
    Capture.CaptureString(TEXT("after the end"), 5, 6, Filter);

    std::vector<BYTE> Expected = {0xFF, 0xFE};
    ChatCaptureAppendLine(Expected, "[ Q5 Text Capture] [ 05/03 14:07:09 ]");
    ChatCaptureAppendLine(Expected, "petition");
    ChatCaptureAppendLine(Expected, "shout shown");
    EXPECT_EQ(ReadGameBytes("System/Q5_05_03_14_07.log"), Expected);
}

TEST_F(FChatCaptureTest, OpenAndCloseActOnlyInTheirOwnStates) {
    ZCChatCapture Capture = MakeCapture();
    struct FCase {
        INT State;
        UBOOL bOpen;
        INT After;
    };
    const FCase Cases[] = {{TEXTCAPTURE_Idle, 1, TEXTCAPTURE_Idle}, {TEXTCAPTURE_Running, 1, TEXTCAPTURE_Running},
                           {TEXTCAPTURE_StopAsked, 1, TEXTCAPTURE_StopAsked}, {TEXTCAPTURE_StartAsked, 0, TEXTCAPTURE_StartAsked}};
    for (const FCase& C : Cases) {
        GQ5TextCapture = C.State;
        if (C.bOpen) {
            Capture.OpenTextCapture();
        } else {
            Capture.CloseTextCapture();
        }
        EXPECT_EQ(GQ5TextCapture, C.After) << C.State;
    }
    EXPECT_TRUE(Notices.empty());
    EXPECT_FALSE(GameFileExists("System/Q5_05_03_14_07.log"));
}

TEST_F(FChatCaptureTest, AFileThatCannotBeMadeIsReportedAndLeavesTheCaptureIdle) {
    // A folder of the log's name stands where the file would go.
    ASSERT_EQ(mkdir((SystemDir() + "/Q5_05_03_14_07.log").c_str(), 0755), 0);
    ZCChatCapture Capture = MakeCapture();
    GQ5TextCapture = TEXTCAPTURE_StartAsked;
    Capture.ProcessEvent();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Idle);
    EXPECT_FALSE(Capture.IsFileOpen());
    EXPECT_EQ(Notices, (std::vector<std::string>{"[ Text Capture Failed ][ FileName : Q5_05_03_14_07.log ]"}));
    // Lines are not taken for a capture that is not running, and a later start tries again.
    Capture.CaptureString(TEXT("x"), 0, 0, nullptr);
    rmdir((SystemDir() + "/Q5_05_03_14_07.log").c_str());
    GQ5TextCapture = TEXTCAPTURE_StartAsked;
    Capture.ProcessEvent();
    EXPECT_EQ(GQ5TextCapture, TEXTCAPTURE_Running);
    EXPECT_TRUE(Capture.IsFileOpen());
}

}  // namespace

// A second capture in the same minute, and a link where the log would go: neither replaces
// nor writes through anything.
TEST_F(FChatCaptureTest, ACaptureNeverReplacesAFileOrWritesThroughALink) {
    const std::string Outside = GameDir() + "-outside.txt";
    {
        std::vector<BYTE> Precious = {'k', 'e', 'e', 'p'};
        WriteGameBytes("System/placeholder", Precious);
        ASSERT_EQ(rename(GamePath("System/placeholder").c_str(), Outside.c_str()), 0);
    }
    ASSERT_EQ(symlink(Outside.c_str(), (SystemDir() + "/Q5_05_03_14_07_2.log").c_str()), 0);
    ZCChatCapture Capture = MakeCapture();
    const char* Expected[] = {"Q5_05_03_14_07.log", "Q5_05_03_14_07_3.log", "Q5_05_03_14_07_4.log"};
    for (const char* Name : Expected) {
        GQ5TextCapture = TEXTCAPTURE_StartAsked;
        Capture.ProcessEvent();
        EXPECT_EQ(ToUtf8Text(Capture.GetFileName()), Name);
        Capture.CaptureString(*FString::Printf(TEXT("line of %s"), *appFromUTF8(Name)), 0, 0, nullptr);
        GQ5TextCapture = TEXTCAPTURE_StopAsked;
        Capture.ProcessEvent();
    }
    // Each capture kept its own lines; the linked file is as it was.
    for (const char* Name : Expected) {
        std::vector<BYTE> Lines = {0xFF, 0xFE};
        ChatCaptureAppendLine(Lines, "[ Q5 Text Capture] [ 05/03 14:07:09 ]");
        ChatCaptureAppendLine(Lines, std::string("line of ") + Name);
        EXPECT_EQ(ReadGameBytes(std::string("System/") + Name), Lines) << Name;
    }
    std::ifstream Kept(Outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Kept), std::istreambuf_iterator<char>()), "keep");
    unlink(Outside.c_str());
}
