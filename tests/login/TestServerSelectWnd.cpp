// The server list: rows from server entries (numbers, names, load words and colours), the
// order the list takes, s_info.ini and its date stamp, and OK and cancel.
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "LobbyTestSupport.h"
#include "UnConfig.h"
#include "UnParamStack.h"
#include "UnTime.h"
#include "ZHtmlViewer.h"
#include "ZServerSelectWnd.h"
#include "ZShortcutManager.h"

namespace {

// Tests the login server selection window by feeding server entries through the console's
// server-list events and checking the rows, their order, the measurement requests and the times
// stored in the server info file. The fixture loads small system-string and UI-word tables, fixes
// the clock, and finds the selection window inside the login server holder. Feed always drives
// ReceiveServerList, then AddServerList once per entry, then EndServerList. Stored times sit in a
// section per server id, and a Date stamp in the same file decides whether they count as fresh.
// FreshStamp writes that stamp and builds the window again so that the window reads it.
const TCHAR* const SrvTestStrings =
    TEXT("id\ttext\n456\tDown\n457\tNormal\n458\tFull\n466\tLight\n459\tPvP\n460\tNormal kind\n")
    TEXT("461\tAges 18+\n462\tAges 15+\n539\tAll ages\n");
// UI words keyed by group and key: ServerName gives row names by server id, and ServerPrefix gives
// the bracketed prefix, as the "[New]Fifth" case shows. Keys 126 and 127 are the names that flags
// 4 and 8 pick instead of the id's own.
const TCHAR* const SrvTestWords = TEXT("group\tkey\ttext\nServerName\t3\tThird\nServerName\t5\tFifth\n")
                                  TEXT("ServerName\t12\tTwelfth\nServerName\t41\tForty-one\n")
                                  TEXT("ServerName\t126\tFirst light\nServerName\t127\tTest realm\n")
                                  TEXT("ServerPrefix\t1\tNew\n");

// One server entry of the server-list event.
struct FSrvEntry {
    // The field order is the order in which Feed pushes the values onto the parameter stack, so
    // reordering the fields changes what the window receives.
    INT ID, Conn1, Conn2, Age, Kind, Users, MaxUsers, Status, Flags, Prefix;
};

// Builds a server that is up (status 1), with no flags or prefix. The requests echo the connection
// values: SrvUp(5) gives NetServerMeasure(5, 1005, 2005), and ReceiveServerTime(1005, ...) answers
// for server 5 through its first connection value.
FSrvEntry SrvUp(INT ID, INT Users = 100, INT MaxUsers = 1000) {
    return {ID, 1000 + ID, 2000 + ID, 0, 0, Users, MaxUsers, 1, 0, 0};
}

// Stamps and staleness checks read this test clock, so each test that writes or checks a stamp
// sets the wall time first.
void SrvSetWall(INT Year, INT Month, INT Day, INT Hour, INT Minute) {
    FSystemTime Wall;
    Wall.Year = Year, Wall.Month = Month, Wall.Day = Day, Wall.Hour = Hour, Wall.Minute = Minute;
    appSetTestClock(0.0, &Wall);
}

}  // namespace

class FServerSelectTest : public FLobbyAreaTest {
protected:
    void SetUp() override {
        FLobbyAreaTest::SetUp();
        // Unloading the info file drops times and stamps left by an earlier test. Clearing the
        // game data first means only the strings below resolve.
        GConfig->UnloadFile(ServerInfoFile::FileName);
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemStrings(SrvTestStrings, TEXT("server list test"));
        GQ5GameData.ParseUIWords(SrvTestWords, TEXT("server list test"));
        SrvSetWall(2026, 6, 1, 10, 0);
        // The selection window lives inside the login server holder, and every test reaches it
        // through Select, so setup stops here if either one is missing.
        Holder = dynamic_cast<ZCLoginServerWnd*>(Root()->GetWnd(CWND_LoginServer));
        ASSERT_NE(Holder, nullptr);
        Select = Holder->GetSelectWnd();
        ASSERT_NE(Select, nullptr);
        ASSERT_NE(Select->GetList(), nullptr);
    }
    void TearDown() override {
        // Resets the two URL keys that the internal-host test sets and goes back to the real
        // clock, so later tests do not see these values.
        GConfig->UnloadFile(ServerInfoFile::FileName);
        GConfig->SetString(TEXT("URL"), TEXT("ServerAddr"), TEXT(""));
        GConfig->SetString(TEXT("URL"), TEXT("InternalServerHost"), TEXT(""));
        appUseRealClock();
        FLobbyAreaTest::TearDown();
    }
    // Feeds the entries through the console events, as the network layer does.
    void Feed(const std::vector<FSrvEntry>& Entries, INT LastID = 0, UBOOL bEnd = 1) {
        // LastID names the last server used; the sort test passes 9 and expects server 9 in the
        // top row.
        Console->ReceiveServerList(LastID);
        for (const FSrvEntry& E : Entries) {
            // Ten values per entry, in FSrvEntry's field order.
            Q5ParamStack Stack(10);
            for (INT V : {E.ID, E.Conn1, E.Conn2, E.Age, E.Kind, E.Users, E.MaxUsers, E.Status, E.Flags, E.Prefix})
                Stack.PushBack(V);
            Console->AddServerList(&Stack);
        }
        // Per the tests, the end of the list is what triggers sorting and the
        // NetServerListComplete request after the measurement requests.
        if (bEnd) Console->EndServerList();
    }
    // Indexes rows in the current display order, which changes after each sort.
    ZCLVRecord* Row(INT i) const { return Select->GetList()->GetRecordArray()(i); }
    std::string Cell(INT i, INT Column) const { return ToUtf8(Row(i)->GetData(Column)->GetText()); }
    // The server ids in list order, joined by ",".
    std::string Order() const {
        std::string Out;
        for (INT i = 0; i < Select->GetList()->GetRecordCount(); i++)
            Out += (i ? "," : "") + std::to_string(Row(i)->GetReserved(0));
        return Out;
    }
    void StoreTime(INT ServerID, INT Value) {
        // The section is the decimal id and the key is Time; for example, StoreTime(7, 20) writes
        // Time=20 under [7].
        GConfig->SetInt(*FString::Printf(TEXT("%d"), ServerID), TEXT("Time"), Value, ServerInfoFile::FileName);
    }
    // A fresh stamp, and the window made again so that it reads it.
    void FreshStamp() {
        // The stamp has to be in the file before the window is made again, because a window made
        // earlier keeps the stale result.
        ServerInfoFile::WriteStamp();
        Console->DestroyInGameRootWnd();
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        Holder = dynamic_cast<ZCLoginServerWnd*>(Root()->GetWnd(CWND_LoginServer));
        Select = Holder->GetSelectWnd();
        ASSERT_EQ(Select->IsStale(), 0);
    }

    ZCLoginServerWnd* Holder = nullptr;
    ZCServerSelectWnd* Select = nullptr;
};

TEST_F(FServerSelectTest, RowsShowNumberNameLoadWordAndColour) {
    struct FCase {
        const char* Why;
        FSrvEntry Entry;
        const char* Number;
        const char* Name;
        const char* Load;
        DWORD Color;
    };
    // Worked load cases: 790 of 1000 is 79 % and shows Normal, while 800 is Full. With 0x10000 +
    // 900 users only the low 16 bits count, leaving 900 of 1000, which is 90 % and Full. A maximum
    // of 0 skips the ratio and shows Normal. Status 7 gets no word and a grey colour.
    const FCase Cases[] = {
        {"3,700 users count as full at 37 %", {3, 1, 2, 0, 0, 3700, 10000, 1, 0, 0}, "03", "Third", "Full", SERVERCOLOR_Full},
        {"80 % is full", {3, 1, 2, 0, 0, 800, 1000, 1, 0, 0}, "03", "Third", "Full", SERVERCOLOR_Full},
        {"79 % is normal", {3, 1, 2, 0, 0, 790, 1000, 1, 0, 0}, "03", "Third", "Normal", SERVERCOLOR_Normal},
        {"50 % is light", {3, 1, 2, 0, 0, 500, 1000, 1, 0, 0}, "03", "Third", "Light", SERVERCOLOR_Light},
        {"maximum 0 is normal whatever the count", {3, 1, 2, 0, 0, 9000, 0, 1, 0, 0}, "03", "Third", "Normal", SERVERCOLOR_Normal},
        {"a server down", {3, 1, 2, 0, 0, 0, 1000, 0, 0, 0}, "03", "Third", "Down", SERVERCOLOR_Down},
        {"an unknown status has no load word", {3, 1, 2, 0, 0, 0, 1000, 7, 0, 0}, "03", "Third", "", 0xFFDCDCDC},
        {"two-digit id", {12, 1, 2, 0, 0, 1, 1000, 1, 0, 0}, "12", "Twelfth", "Light", SERVERCOLOR_Light},
        {"flag 4: number 1, name entry 126", {5, 1, 2, 0, 0, 1, 1000, 1, 4, 0}, "1", "First light", "Light", SERVERCOLOR_Light},
        {"flag 8: no number, name entry 127", {5, 1, 2, 0, 0, 1, 1000, 1, 8, 0}, "", "Test realm", "Light", SERVERCOLOR_Light},
        {"a prefix", {5, 1, 2, 0, 0, 1, 1000, 1, 0, 1}, "05", "[New]Fifth", "Light", SERVERCOLOR_Light},
        {"users are the low 16 bits, signed", {5, 1, 2, 0, 0, 0x10000 + 900, 1000, 1, 0, 0}, "05", "Fifth", "Full", SERVERCOLOR_Full},
    };
    for (const FCase& C : Cases) {
        // Clearing before each case leaves exactly one row to check.
        Select->Clear();
        Feed({C.Entry});
        SCOPED_TRACE(C.Why);
        ASSERT_EQ(Select->GetList()->GetRecordCount(), 1);
        EXPECT_EQ(Select->GetList()->GetColumnCount(), SERVERCOL_Count);  // Clear keeps the columns
        EXPECT_EQ(Cell(0, SERVERCOL_Number), C.Number);
        EXPECT_EQ(Cell(0, SERVERCOL_Name), C.Name);
        EXPECT_EQ(Cell(0, SERVERCOL_Load), C.Load);
        EXPECT_EQ(Row(0)->GetData(SERVERCOL_Load)->GetTextColor(), C.Color);
    }
}

TEST_F(FServerSelectTest, RowKeepsConnectionValuesKindAgeAndHourglass) {
    // Kind 1 and age 18 are expected to come out as the system strings "PvP" and "Ages 18+".
    Feed({{7, 1234, 5678, 18, 1, 10, 100, 1, SERVERFLAG_Hourglass, 0}});
    ZCLVRecord* R = Row(0);
    // The row keeps the id in slot 0, the first connection value in slot 1 and the second as text.
    // The load cell keeps the kind word and the flags, the time cell the age text, and the name
    // cell the users and the maximum.
    EXPECT_EQ(R->GetReserved(0), 7);
    EXPECT_EQ(R->GetReserved(1), 1234);
    EXPECT_EQ(ToUtf8(R->GetReservedString()), "5678");
    EXPECT_EQ(ToUtf8(R->GetData(SERVERCOL_Load)->GetReservedString()), "PvP");
    EXPECT_EQ(R->GetData(SERVERCOL_Load)->GetReserved(0), SERVERFLAG_Hourglass);
    EXPECT_EQ(ToUtf8(R->GetData(SERVERCOL_Time)->GetReservedString()), "Ages 18+");
    EXPECT_EQ(R->GetData(SERVERCOL_Name)->GetReserved(0), 10);
    EXPECT_EQ(R->GetData(SERVERCOL_Name)->GetReserved(1), 100);
}

TEST_F(FServerSelectTest, InternalHostNamesServersUpToFortyInAnyCase) {
    struct FCase {
        const TCHAR* Addr;
        INT ID;
        UBOOL bInternal;
    };
    const FCase Cases[] = {
        {TEXT("q5SERVER"), 3, 1},
        {TEXT("Q5Server"), 40, 1},
        {TEXT("q5server"), 41, 0},
        {TEXT("play.example.test"), 3, 0},
        {TEXT("Staging.Example.Test"), 3, 1},  // named by [URL] InternalServerHost
    };
    // The host compare ignores case, so "Staging.Example.Test" matches the lower-case setting. The
    // built-in host counts as internal only up to id 40; id 41 falls back to its word name
    // "Forty-one".
    GConfig->SetString(TEXT("URL"), TEXT("InternalServerHost"), TEXT("staging.example.test"));
    for (const FCase& C : Cases) {
        GConfig->SetString(TEXT("URL"), TEXT("ServerAddr"), C.Addr);
        Select->Clear();
        Feed({SrvUp(C.ID)});
        SCOPED_TRACE(ToUtf8(C.Addr) + " id " + std::to_string(C.ID));
        // The expected name is worked out per case: an internal name for internal hosts, otherwise
        // the UI word for id 41 or for id 3.
        const FString Expected = C.bInternal ? FString(GetInternalServerName(C.ID))
                                 : C.ID == 41 ? FString(TEXT("Forty-one"))
                                              : FString(TEXT("Third"));
        EXPECT_EQ(Cell(0, SERVERCOL_Name), ToUtf8(Expected));
    }
}

TEST_F(FServerSelectTest, ServerMaskMarksNamesRed) {
    // The test relies on 0x04 in the first byte marking server 3 and not server 5.
    const BYTE Mask[16] = {0x04};  // server 3
    Select->SetServerMask(Mask);
    Feed({SrvUp(3), SrvUp(5)});
    EXPECT_EQ(Row(0)->GetData(SERVERCOL_Name)->GetTextColor(), (DWORD)SERVERCOLOR_Marked);
    EXPECT_NE(Row(1)->GetData(SERVERCOL_Name)->GetTextColor(), (DWORD)SERVERCOLOR_Marked);
}

TEST_F(FServerSelectTest, SortPutsLastServerFirstThenTimeGroupsByUsersAndFlagEightLast) {
    // Without a fresh stamp every stored time would be ignored, and the sort would see no measured
    // server.
    FreshStamp();
    // id: time, users. Groups: T < 10 | 10..50 | 51..9998 | unmeasured.
    struct FRow {
        INT ID, Time, Users;
    };
    const FRow Rows[] = {{1, 50, 300}, {2, 10, 900}, {3, 51, 100}, {4, 5, 700}, {5, 9, 200},
                         {6, 9999, 50}, {7, 200, 10}, {8, 30, 5}, {9, 20, 400}};
    std::vector<FSrvEntry> Entries;
    for (const FRow& R : Rows) {
        // Time 9999 stands for a server with no measurement, so server 6 gets no stored time at
        // all.
        if (R.Time != 9999) StoreTime(R.ID, R.Time);
        Entries.push_back(SrvUp(R.ID, R.Users, 10000));
    }
    FSrvEntry Last = SrvUp(10, 0, 10000);
    Last.Flags = SERVERFLAG_Last;
    StoreTime(10, 1);
    // Inserted at index 2 so the flag-8 server is fed in the middle of the list, not at either
    // end.
    Entries.insert(Entries.begin() + 2, Last);
    Feed(Entries, 9);
    // 9 first (last used); fast 5,4 by users; middle 8,1,2 by users (10 and 50 belong here);
    // slow 7,3 by users (51 belongs here); unmeasured 6. Server 10 (flag 8, time 1) sorts
    // first of the fast group and then goes to the end; the others keep their order (the
    // unmeasured server does not jump up into its place).
    //   before: 9,10,5,4,8,1,2,7,3,6
    EXPECT_EQ(Order(), "9,5,4,8,1,2,7,3,6,10");
    // The selection goes to the top row, the last used server.
    EXPECT_EQ(Select->GetList()->GetSelectedIndex(), 0);
    EXPECT_EQ(Select->GetFoundServerID(), 9);
    EXPECT_EQ(Select->GetPendingMeasurements(), 1);  // server 6 has no stored time
}

TEST_F(FServerSelectTest, MeasuresOnlyServersWithoutFreshTime) {
    FreshStamp();
    // Server 3's stored 42 is fresh, so no request goes out for it. Server 5's 9999 counts as
    // unmeasured, server 7 has no time, and server 8 has status 0, so only 5 and 7 are measured.
    StoreTime(3, 42);
    StoreTime(5, 9999);
    Feed({SrvUp(3), SrvUp(5), SrvUp(7), {8, 1, 2, 0, 0, 0, 10, 0, 0, 0}});
    EXPECT_EQ(TakeRequests(),
              (std::vector<std::string>{"NetServerMeasure(5, 1005, 2005)", "NetServerMeasure(7, 1007, 2007)",
                                        "NetServerListComplete()"}));
    EXPECT_EQ(Select->GetPendingMeasurements(), 2);
    // The order stays as fed because two answers are still pending.
    EXPECT_EQ(Order(), "3,5,7,8");
    EXPECT_EQ(Cell(0, SERVERCOL_Time), "42");
}

TEST_F(FServerSelectTest, StaleStampMeasuresEveryServerUp) {
    // No stamp was written in setup, so the stored 42 is ignored and server 3 is measured again;
    // its cell shows 9999 until an answer comes.
    StoreTime(3, 42);  // no stamp: stale
    ASSERT_EQ(Select->IsStale(), 1);
    Feed({SrvUp(3)});
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetServerMeasure(3, 1003, 2003)", "NetServerListComplete()"}));
    EXPECT_EQ(Cell(0, SERVERCOL_Time), "9999");
}

TEST_F(FServerSelectTest, AnswersFillTimesWriteTheFileAndSortAfterTheLast) {
    Feed({SrvUp(3, 500), SrvUp(5, 100), SrvUp(7, 300)}, 0);
    ASSERT_EQ(Select->GetPendingMeasurements(), 3);
    // Answers come out of order and are matched by the first connection value. Sorting waits for
    // the last one: 3 at 5, then 7 at 70, then 5 at 9999.
    Console->ReceiveServerTime(1007, 70);
    Console->ReceiveServerTime(1003, 5);
    EXPECT_EQ(Order(), "3,5,7");  // not sorted while answers are pending
    Console->ReceiveServerTime(1005, 9999);
    EXPECT_EQ(Select->GetPendingMeasurements(), 0);
    EXPECT_EQ(Order(), "3,7,5");
    EXPECT_EQ(Cell(2, SERVERCOL_Time), "9999");
    // Written to s_info.ini and read back from the file itself.
    GConfig->UnloadFile(ServerInfoFile::FileName);
    INT Value = 0;
    ASSERT_TRUE(GConfig->GetInt(TEXT("7"), TEXT("Time"), Value, ServerInfoFile::FileName));
    EXPECT_EQ(Value, 70);
    ASSERT_TRUE(GConfig->GetInt(TEXT("5"), TEXT("Time"), Value, ServerInfoFile::FileName));
    EXPECT_EQ(Value, 9999);
    // A late answer leaves the count at 0.
    Console->ReceiveServerTime(1005, 12);
    EXPECT_EQ(Select->GetPendingMeasurements(), 0);
}

// A server beyond the list's 100 rows is neither listed nor measured, so the last answer
// still brings the count to 0 and the list is sorted.
TEST_F(FServerSelectTest, ServerBeyondTheFullListIsNotMeasured) {
    std::vector<FSrvEntry> Entries;
    // One more server than the list holds; Feed sends the last one after the list is already full.
    for (INT Id = 1; Id <= ZCServerSelectListCtrl::MAX_ROWS + 1; Id++) Entries.push_back(SrvUp(Id));
    Feed(Entries);
    EXPECT_EQ(Select->GetList()->GetRecordCount(), ZCServerSelectListCtrl::MAX_ROWS);
    EXPECT_EQ(Net->CountRequests(TEXT("NetServerMeasure")), ZCServerSelectListCtrl::MAX_ROWS);
    EXPECT_EQ(Select->GetPendingMeasurements(), ZCServerSelectListCtrl::MAX_ROWS);
    // Answers come in reverse order, and only server 50 gets the low time 3.
    for (INT Id = ZCServerSelectListCtrl::MAX_ROWS; Id >= 1; Id--) Console->ReceiveServerTime(1000 + Id, Id == 50 ? 3 : 100);
    EXPECT_EQ(Select->GetPendingMeasurements(), 0);
    EXPECT_EQ(Row(1)->GetReserved(0), 50);  // sorted: the fastest right after row 0
}

TEST_F(FServerSelectTest, DateStampCountsWholeHoursAcrossYearsAndLeapDays) {
    struct FCase {
        const char* Why;
        INT Y1, M1, D1, H1, Y2, M2, D2, H2, Hours;
    };
    const FCase Cases[] = {
        {"the year change adds nothing", 2026, 12, 31, 23, 2027, 1, 1, 0, 1},
        {"a leap year's February", 2024, 2, 28, 0, 2024, 3, 1, 0, 48},
        {"a century is no leap year", 1900, 2, 28, 0, 1900, 3, 1, 0, 24},
        {"every fourth century is", 2000, 2, 28, 0, 2000, 3, 1, 0, 48},
        {"a leap year is 366 days", 2024, 1, 1, 0, 2025, 1, 1, 0, 366 * 24},
    };
    // Counts are absolute from the start of year one, so each case compares the difference of two
    // counts.
    EXPECT_EQ(ServerInfoFile::HoursSinceYearOne(1, 1, 1, 0), 0);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        EXPECT_EQ(ServerInfoFile::HoursSinceYearOne(C.Y2, C.M2, C.D2, C.H2) -
                      ServerInfoFile::HoursSinceYearOne(C.Y1, C.M1, C.D1, C.H1),
                  C.Hours);
    }
}

TEST_F(FServerSelectTest, StampWrittenOnNewYearsEveStaysFreshUntilNoon) {
    struct FCase {
        INT Year, Month, Day, Hour, Minute;
        UBOOL bStale;
    };
    const FCase Cases[] = {
        {2026, 12, 31, 23, 45, 0},
        {2027, 1, 1, 11, 59, 0},
        {2027, 1, 1, 12, 0, 1},
        {2027, 1, 2, 9, 0, 1},
    };
    // The stamp is written at hour 23. Counting whole hours from it, 11:59 the next day is 12
    // hours on and still fresh, and 12:00 is 13 hours on and stale, whatever the minutes.
    SrvSetWall(2026, 12, 31, 23, 30);
    ServerInfoFile::WriteStamp();
    GConfig->UnloadFile(ServerInfoFile::FileName);  // read back from the file
    for (const FCase& C : Cases) {
        SrvSetWall(C.Year, C.Month, C.Day, C.Hour, C.Minute);
        SCOPED_TRACE(std::to_string(C.Month) + "/" + std::to_string(C.Day) + " " + std::to_string(C.Hour) + ":" +
                     std::to_string(C.Minute));
        EXPECT_EQ(ServerInfoFile::IsStale(), C.bStale);
    }
}

// The stamp comes from a file on the player's disk: any value counts as the hour it names,
// the ends of the integer range included.
TEST_F(FServerSelectTest, StampsAtTheEndsOfTheIntegerRange) {
    SrvSetWall(2026, 5, 3, 14, 0);
    const struct {
        const char* Time;
        UBOOL bStale;
    } Cases[] = {{"2147483647", 0}, {"2147483636", 0}, {"-2147483648", 1}, {"0", 1}};
    for (const auto& C : Cases) {
        // The file is written by hand so that any integer can be the stamp. Values far past the
        // current hour count as fresh, while 0 and the most negative value count as stale; the
        // expected results hold at both ends of the range.
        WriteGameFile("System/s_info.ini", std::string("[Date]\nTime=") + C.Time + "\n");
        GConfig->UnloadFile(ServerInfoFile::FileName);
        EXPECT_EQ(ServerInfoFile::IsStale(), C.bStale) << C.Time;
    }
}

TEST_F(FServerSelectTest, OKSendsTheRowOnceWithinTheGuard) {
    // Age 15 in this row is expected to select system string 462, "Ages 15+".
    Feed({{7, 1234, 5678, 15, 0, 1, 100, 1, 0, 0}});
    // Drops the measurement requests from Feed, so only what OK sends is checked.
    TakeRequests();
    ASSERT_EQ(Select->GetList()->GetSelectedIndex(), 0);
    // No stamp exists yet, so pressing OK is what makes the window fresh.
    ASSERT_EQ(Select->IsStale(), 1);
    EXPECT_EQ(Select->OnOKBtnClick(), 1);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetServerLoginStack(7, 1234, 5678)"}));
    EXPECT_EQ(Console->GetServerAgeLimit(), 0);  // the row's age text is system string 462
    EXPECT_EQ(Select->IsStale(), 0);          // the stamp was written
    INT Stamp = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Date"), TEXT("Time"), Stamp, ServerInfoFile::FileName));
    // A second OK within the guard sends nothing; the timer lifts the guard.
    Select->OnListDblClick();
    EXPECT_TRUE(TakeRequests().empty());
    Select->OnTimer(SERVERSEL_ID_OKGuardTimer);
    Select->OnOKBtnClick();
    EXPECT_EQ(TakeRequests().size(), 1u);
}

// The key command presses OK while the selection window is shown, and never while it is
// hidden.
TEST_F(FServerSelectTest, TheOKKeyCommandPressesOKWhileTheListIsShown) {
    Feed({{7, 1234, 5678, 15, 0, 1, 100, 1, 0, 0}});
    // Only the command text is set, since the command name alone decides what runs.
    FShortcutCommand Binding;
    Binding.Command = TEXT("ServerSelectOKButton");
    for (UBOOL bShown : {0, 1}) {
        SCOPED_TRACE(bShown);
        TakeRequests();
        if (bShown) {
            Holder->ShowWindow();
            Select->ShowWindow();
        } else {
            // Hiding the holder is enough to hide the selection window inside it. The command
            // still reports 1 there, but sends nothing.
            Holder->HideWindow();
        }
        EXPECT_EQ(Console->ExecuteShortcutCommand(Binding), 1);
        EXPECT_EQ(TakeRequests(), bShown ? std::vector<std::string>{"NetServerLoginStack(7, 1234, 5678)"}
                                         : std::vector<std::string>{});
    }
}

TEST_F(FServerSelectTest, OKWithoutSelectionSendsNothing) {
    // An empty list leaves no selected row, so OK has nothing to send.
    Feed({});
    TakeRequests();
    Select->OnOKBtnClick();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FServerSelectTest, CancelClosesTheConnectionAndReturnsToLogOn) {
    Feed({SrvUp(3)});
    TakeRequests();
    Select->OnCancelBtnClick();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetCloseConnection()"}));
    EXPECT_TRUE(Console->GetUIState() == FString(TEXT("LoginState")));
    EXPECT_EQ(Console->GetState(), Q5CONSOLE_LogOn);
    // Cancel also drops the pending measurement count, so late answers do not count against a new
    // list.
    EXPECT_EQ(Select->GetPendingMeasurements(), 0);
}

TEST_F(FServerSelectTest, HeaderSortKeepsEmptyCellsAndFlagEightLast) {
    FreshStamp();
    StoreTime(3, 30);
    StoreTime(5, 10);
    StoreTime(7, 20);
    FSrvEntry Last = SrvUp(9);
    Last.Flags = SERVERFLAG_Last;
    StoreTime(9, 1);
    Feed({SrvUp(3), Last, SrvUp(5), SrvUp(7)});
    ZCServerSelectListCtrl* List = Select->GetList();
    // Server 7 is selected so the test can check that sorting keeps the same record selected,
    // whichever row it moves to.
    List->SetSelectedIndex(2, 0);
    ZCLVRecord* Selected = List->GetSelectedItem();
    ASSERT_EQ(Order(), "3,5,7,9");
    // Ascending first: 9,5,7,3, then the flag-8 row goes to the end behind the others.
    List->SortByColumn(SERVERCOL_Time);
    // Ascending by time gives 9 (1), 5 (10), 7 (20), 3 (30) before the flag-8 row moves to the
    // end.
    EXPECT_EQ(Order(), "5,7,3,9");
    EXPECT_EQ(List->GetSelectedItem(), Selected);
    List->SortByColumn(SERVERCOL_Time);  // then descending
    EXPECT_EQ(Order(), "3,7,5,9");
    EXPECT_EQ(List->GetSelectedItem(), Selected);
    // The flag-8 row has no number: a pair with an empty cell is never swapped.
    List->SortByColumn(SERVERCOL_Number);
    // The first number sort leaves 3,5,7,9 and the second gives 7,5,3,9. Server 9 stays last both
    // times, because its number cell is empty.
    EXPECT_EQ(Order(), "3,5,7,9");
    List->SortByColumn(SERVERCOL_Number);
    EXPECT_EQ(Order(), "7,5,3,9");
}

// The help page under the list opens when the window is made: our own page from the pages
// folder, in a viewer inside the window's 7-pixel border; not in the Thai page mode.
TEST_F(FServerSelectTest, TheInformationWindowShowsTheServerHelpPage) {
    struct FCase {
        const char* Why;
        const char* PageFile;  // written into the test's game folder, or none
        INT ThaiHtmlMode;
        UBOOL bLoaded;
    };
    const FCase Cases[] = {
        {"the page in the pages folder", "Q5text/server_help.htm", 0, 1},
        {"the Thai page mode opens none", "Q5text/server_help.htm", 1, 0},
        {"no page", nullptr, 0, 0},
    };
    const INT SavedThai = GQ5ThaiHtmlMode;
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        std::error_code Ec;
        // The page is removed before each case, so the "no page" case finds none left from the
        // case before.
        std::filesystem::remove(GamePath("Q5text/server_help.htm"), Ec);
        if (C.PageFile) WriteGameBytes(C.PageFile, PageFileBytes("<html><body>Pick a server.</body></html>"));
        GQ5ThaiHtmlMode = C.ThaiHtmlMode;
        Console->DestroyInGameRootWnd();
        // The viewer loads its page only when the window is made, so the window is built again
        // after the page and the Thai mode are set.
        ASSERT_EQ(Console->CreateInGameRootWnd(), 1);
        Holder = dynamic_cast<ZCLoginServerWnd*>(Root()->GetWnd(CWND_LoginServer));
        ASSERT_NE(Holder, nullptr);
        ZCServerInfoWnd* Info = Holder->GetInfoWnd();
        ASSERT_NE(Info, nullptr);
        ZCHtmlViewer* Viewer = Info->GetViewer();
        ASSERT_NE(Viewer, nullptr);
        EXPECT_EQ(Viewer->IsLoaded(), C.bLoaded);
        const ZCRect Outer = Info->GetWindowRect(), Inner = Viewer->GetWindowRect();
        // The viewer is inset 7 pixels on each side, which makes it 14 pixels narrower and shorter
        // than the information window.
        EXPECT_EQ(Inner.X - Outer.X, 7);
        EXPECT_EQ(Inner.Y - Outer.Y, 7);
        EXPECT_EQ(Inner.Width, Outer.Width - 14);
        EXPECT_EQ(Inner.Height, Outer.Height - 14);
    }
    // Restores the global Thai mode so later tests see its saved value.
    GQ5ThaiHtmlMode = SavedThai;
}
