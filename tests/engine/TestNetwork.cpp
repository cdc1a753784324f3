// The network handler: every request recorded with its arguments, logged with secrets
// masked and handed to the attached server; lookups from its tables.
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"

namespace {

// Server attached to the handler: it appends every request it is handed to Seen, and can replace
// the result the handler proposes.
struct FRecordingServer : FQ5NetServer {
    std::vector<FNetRequest> Seen;
    // -1 passes the handler's proposed result through unchanged; any value of 0 or more replaces
    // it. With 0, NetCharacterDelete returns 0 even after ClearResults.
    INT ForcedResult = -1;
    void OnRequest(const FNetRequest& Request) override { Seen.push_back(Request); }
    INT ResultFor(const FNetRequest& Request, INT Proposed) override { return ForcedResult >= 0 ? ForcedResult : Proposed; }
};

// Each test gets a fresh handler attached to this fixture's Server. TearDown destroys the handler
// and collects garbage before the base fixture's own teardown runs.
class NetworkTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->SetServer(&Server);
    }
    void TearDown() override {
        Net->ConditionalDestroy();
        UObject::CollectGarbage();
        FVelpaneTest::TearDown();
    }
    UQ5NetworkHandler* Net = nullptr;
    FRecordingServer Server;
};

// Converts to std::string so EXPECT_EQ compares by value and prints readable text on failure.
std::string AsUtf8(const FString& S) { return appToUTF8(S); }

TEST_F(NetworkTest, RequestsAreRecordedWithTheirArgumentsAndHandedToTheServer) {
    // An int, a float, a string and an int64. NetUseItem's description must list all four in push
    // order, showing that a stack request records the caller's values.
    Q5ParamStack Stack;
    Stack.PushInt(7);
    Stack.PushFloat(2.5f);
    Stack.PushString(TEXT("Bob"));
    Stack.PushInt64(5000000000LL);
    const BYTE Crest[4] = {1, 2, 3, 4};
    // Call returns the request's result, Expected is its Describe text, and bStack says whether
    // the record marks the request as taken from a parameter stack.
    struct FCase {
        std::function<INT()> Call;
        const char* Expected;
        bool bStack;
    };
    // The descriptions fix the format: strings quoted with inner quotes escaped, floats shortest
    // (1.5, -2, 0), byte blocks as <bytes N>, and a null stack with no arguments.
    const FCase Cases[] = {
        {[&] { return Net->NetRequestServerList(); }, "NetRequestServerList()", false},
        {[&] { return Net->NetServerLogin(3); }, "NetServerLogin(3)", false},
        {[&] { return Net->NetGameStart(2, 1, 1.5f, -2.f, 0.f); }, "NetGameStart(2, 1, 1.5, -2, 0)", false},
        {[&] { return Net->NetChangePetName(TEXT("Rex \"the\" dog")); }, "NetChangePetName(\"Rex \\\"the\\\" dog\")", false},
        {[&] { return Net->NetGMView(TEXT("Bob"), 4); }, "NetGMView(\"Bob\", 4)", false},
        {[&] { return Net->NetUseItem(&Stack); }, "NetUseItem(7, 2.5, \"Bob\", 5000000000)", true},
        {[&] { return Net->NetWithdrawParty(nullptr); }, "NetWithdrawParty()", true},
        {[&] { return Net->NetUploadPledgeCrest(4, Crest); }, "NetUploadPledgeCrest(4, <bytes 4>)", false},
        {[&] { return Net->NetUploadPledgeEmblem(0, nullptr); }, "NetUploadPledgeEmblem(0, <bytes 0>)", false},
        {[&] { return Net->NetPCCafeCouponUse(FString(TEXT("ABC-123"))); }, "NetPCCafeCouponUse(\"ABC-123\")", false},
        {[&] { return Net->NetAttack(42, 1.f, 2.f, 3.f, 0); }, "NetAttack(42, 1, 2, 3, 0)", false},
        {[&] { return Net->NetPassThrough24(); }, "NetPassThrough24()", false},
    };
    // Each call must return 1 and hand exactly one request to the server. The server's copy and
    // the handler's last record must describe it the same way.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Expected);
        const size_t Before = Server.Seen.size();
        EXPECT_EQ(C.Call(), 1);
        ASSERT_EQ(Server.Seen.size(), Before + 1);
        EXPECT_EQ(AsUtf8(Server.Seen.back().Describe()), C.Expected);
        EXPECT_EQ(AsUtf8(Net->Requests.Last().Describe()), C.Expected);
        EXPECT_EQ((bool)Net->Requests.Last().bStack, C.bStack);
    }
    // The server reads typed values; the crest bytes arrive as sent.
    const FNetRequest* Start = Net->FindLastRequest(TEXT("NetGameStart"));
    ASSERT_NE(Start, nullptr);
    EXPECT_EQ(Start->GetInt(0), 2);
    EXPECT_FLOAT_EQ(Start->GetFloat(2), 1.5f);
    EXPECT_EQ(Start->GetString(0).Len(), 0);  // wrong kind gives empty, not garbage
    const FNetRequest* Upload = Net->FindLastRequest(TEXT("NetUploadPledgeCrest"));
    ASSERT_NE(Upload, nullptr);
    ASSERT_EQ(Upload->Args[1].Bytes.Num(), 4);
    EXPECT_EQ(Upload->Args[1].Bytes[3], 4);
    // The caller's stack is left as it was: reading starts at the first value.
    EXPECT_EQ(Stack.GetReadIndex(), 0);
    EXPECT_EQ(Stack.Top(), 7);
    EXPECT_FALSE(Stack.IsError());
}

// With no overrides a request returns 1. SetResult overrides one request name only, and
// ClearResults drops the overrides.
TEST_F(NetworkTest, ResultsComeFromTheHandlerOrTheServer) {
    EXPECT_EQ(Net->NetCharacterDelete(0), 1);
    Net->SetResult(TEXT("NetCharacterDelete"), 0);
    EXPECT_EQ(Net->NetCharacterDelete(0), 0);
    EXPECT_EQ(Net->NetCharacterRestore(0), 1);  // other requests keep the default
    Net->ClearResults();
    Server.ForcedResult = 0;
    // The server's ResultFor replaces the proposed 1, and the record keeps the result actually
    // returned.
    EXPECT_EQ(Net->NetCharacterDelete(0), 0);
    EXPECT_EQ(Net->Requests.Last().Result, 0);
    // All three deletes count, whatever each one returned.
    EXPECT_EQ(Net->CountRequests(TEXT("NetCharacterDelete")), 3);

    // Queries answer an object id, 0 when nothing is near.
    Server.ForcedResult = -1;
    EXPECT_EQ(Net->NetFindNearestObject(100.f, 1), 0);
    // NearestObjectID starts at 0, meaning nothing near; once set, it is the answer to the query.
    Net->NearestObjectID = 77;
    EXPECT_EQ(Net->NetFindNearestObject(100.f, 1), 77);
    EXPECT_EQ(AsUtf8(Net->Requests.Last().Describe()), "NetFindNearestObject(100, 1)");
}

// Password, one-time number and card key must never appear in any log line, while the server still
// receives the real values.
TEST_F(NetworkTest, SecretsAreMaskedInLogsButReachTheServer) {
    // Cleared so the loop below sees only this test's lines.
    appClearLogHistory();
    EXPECT_EQ(Net->NetAuthLogin(TEXT("user"), TEXT("hunter2"), 0), 1);
    EXPECT_EQ(Net->NetAuthLogin(TEXT("user"), TEXT("hunter2"), 918273), 1);
    EXPECT_EQ(Net->NetAuthCardKeyLogin(4321, 8765), 1);
    bool bMasked = false;
    for (const FString& Line : appLogHistory()) {
        EXPECT_EQ(Line.InStr(TEXT("hunter2")), INDEX_NONE) << AsUtf8(Line);
        EXPECT_EQ(Line.InStr(TEXT("918273")), INDEX_NONE) << AsUtf8(Line);
        EXPECT_EQ(Line.InStr(TEXT("4321")), INDEX_NONE) << AsUtf8(Line);
        // A one-time number of 0 is printed as 0. The nonzero 918273 is masked, which is why the
        // second log-on's description ends in ****.
        bMasked |= Line.InStr(TEXT("NetAuthLogin(\"user\", \"****\", 0)")) != INDEX_NONE;
    }
    EXPECT_TRUE(bMasked);
    ASSERT_EQ(Server.Seen.size(), 3u);
    EXPECT_EQ(AsUtf8(Server.Seen[0].GetString(1)), "hunter2");
    EXPECT_EQ(Server.Seen[1].GetInt(2), 918273);
    EXPECT_EQ(Server.Seen[2].GetInt(0), 4321);
    EXPECT_EQ(AsUtf8(Server.Seen[1].Describe()), "NetAuthLogin(\"user\", \"****\", ****)");
    // The read-backs return the values of the latest log-on, here the second one.
    EXPECT_EQ(AsUtf8(FString(Net->NetGetPassword().Get())), "hunter2");
    EXPECT_EQ(Net->NetGetOneTimeNumber(), 918273);
}

TEST_F(NetworkTest, RecordsAreBounded) {
    // A block of bytes is kept up to 64 KiB; the size argument tells the whole.
    std::vector<BYTE> Block(100000, 0x5A);
    // 100000 bytes: the size argument keeps the full count, while the recorded block is cut to
    // 65536 bytes.
    Net->NetUploadPledgeCrest((INT)Block.size(), Block.data());
    ASSERT_EQ(Net->Requests.Num(), 1);
    EXPECT_EQ(Net->Requests[0].GetInt(0), 100000);
    EXPECT_EQ(Net->Requests[0].Args[1].Bytes.Num(), 64 * 1024);
    // The request list keeps the newest; past 20000 the oldest 5000 go.
    Net->bLogRequests = 0;
    for (INT i = 0; i < 20000; i++) Net->NetItemList();
    // 1 crest upload plus 20000 item lists makes 20001 records. Passing 20000 drops the oldest
    // 5000, leaving 15001, and the crest upload, the oldest, is among those dropped.
    EXPECT_EQ(Net->Requests.Num(), 15001);
    EXPECT_EQ(Net->CountRequests(TEXT("NetUploadPledgeCrest")), 0);
}

// With no server attached, a request still returns the default 1 and is still recorded.
TEST_F(NetworkTest, WithoutAServerRequestsAreStillRecorded) {
    Net->SetServer(nullptr);
    EXPECT_EQ(Net->NetItemList(), 1);
    EXPECT_EQ(Net->CountRequests(TEXT("NetItemList")), 1);
}

TEST_F(NetworkTest, LookupsAnswerARecordOrNull) {
    User Alice;
    Alice.ID = 100;
    Alice.Name = TEXT("Alice");
    // 2^40 needs more than 32 bits, so this shows Exp is stored and read back as 64-bit.
    Alice.Exp = 1LL << 40;
    Alice.PledgeID = 9;
    Alice.Flags = UF_PledgeMaster;
    Net->AddUser(Alice);
    EXPECT_EQ(Net->NetGetUserByID(101), nullptr);
    ASSERT_NE(Net->NetGetUserByID(100), nullptr);
    EXPECT_EQ(Net->NetGetUserByID(100)->Exp, 1LL << 40);
    EXPECT_TRUE(Net->NetGetUserByID(100)->IsPledgeMaster());
    // Name lookup ignores case: "ALICE" finds the record added as "Alice", the same pointer as the
    // id lookup returns.
    EXPECT_EQ(Net->NetGetUserByName(TEXT("ALICE")), Net->NetGetUserByID(100));
    EXPECT_EQ(Net->NetGetUserByName(nullptr), nullptr);
    Alice.Level = 40;
    // A second AddUser with id 100 replaces the first record rather than adding another, so Level
    // reads 40.
    Net->AddUser(Alice);  // the same id replaces
    EXPECT_EQ(Net->NetGetUserByID(100)->Level, 40);
    Net->RemoveUser(100);
    EXPECT_EQ(Net->NetGetUserByID(100), nullptr);

    // Without a pet, NetGetPetInfo returns null and leaves the caller's struct untouched. With
    // bHasPet set, it copies the handler's Pet into the struct and returns the caller's pointer. A
    // null struct returns null.
    FQ5PetInfo Pet;
    Pet.Name = TEXT("unchanged");
    EXPECT_EQ(Net->NetGetPetInfo(&Pet), nullptr);
    EXPECT_TRUE(Pet.Name.ExactEquals(FString(TEXT("unchanged"))));
    Net->Pet.Name = TEXT("Rex");
    Net->bHasPet = 1;
    EXPECT_EQ(Net->NetGetPetInfo(&Pet), &Pet);
    EXPECT_TRUE(Pet.Name.ExactEquals(FString(TEXT("Rex"))));
    EXPECT_EQ(Net->NetGetPetInfo(nullptr), nullptr);

    // The crest lookup goes from pledge 9 to its CrestID 5, then to PledgeCrests[5]. Pledge 8 is
    // unknown, and no ally crest was set for pledge 9, so both give null.
    FQ5PledgeInfo Clan;
    Clan.PledgeID = 9;
    Clan.CrestID = 5;
    Net->AddPledge(Clan);
    UTexture* Crest = (UTexture*)0x1;  // never dereferenced: the lookup passes it on
    Net->PledgeCrests[5] = Crest;
    EXPECT_EQ(Net->NetGetPledgeCrestTexture(9), Crest);
    EXPECT_EQ(Net->NetGetPledgeCrestTexture(8), nullptr);
    EXPECT_EQ(Net->NetGetAllyCrestTexture(9), nullptr);
    // Lookups are not requests.
    EXPECT_EQ(Net->Requests.Num(), 0);
}

}  // namespace

// ---- Log-on read-backs and the queries the interface asks ----------------------------------

TEST_F(NetworkTest, LogOnReadBacksAreOwnedCopiesKeptUntilLogOut) {
    // Cleared so the final loop checks only the lines this test produced.
    appClearLogHistory();
    EXPECT_TRUE(Net->NetGetPassword().IsEmpty());  // nothing before a log-on
    Net->NetAuthLogin(TEXT("hero"), TEXT("open sesame"), 4242);
    // The server had the password; the handler's record keeps only that one was given.
    EXPECT_EQ(AsUtf8(Server.Seen.back().GetString(1)), "open sesame");
    // The handler's own record keeps an empty password; only the copy handed to the server carries
    // the text.
    EXPECT_EQ(AsUtf8(Net->Requests.Last().GetString(1)), "");
    EXPECT_EQ(AsUtf8(Net->Requests.Last().Describe()), "NetAuthLogin(\"hero\", \"****\", ****)");
    {
        FNetSecret Account = Net->NetGetAccount();
        FNetSecret Password = Net->NetGetPassword();
        EXPECT_EQ(AsUtf8(FString(Account.Get())), "hero");
        EXPECT_EQ(AsUtf8(FString(Password.Get())), "open sesame");
        // 11 characters, the length of "open sesame".
        EXPECT_EQ(Password.Len(), 11);
        EXPECT_EQ(Net->NetGetOneTimeNumber(), 4242);
        // The caller's copy is its own: wiping it leaves the handler's.
        Password.Wipe();
        EXPECT_TRUE(Password.IsEmpty());
        EXPECT_EQ(AsUtf8(FString(Net->NetGetPassword().Get())), "open sesame");
        // Moving hands the text over and leaves nothing behind.
        FNetSecret Moved = std::move(Account);
        // After the move the source is empty and the moved-to secret holds "hero".
        EXPECT_TRUE(Account.IsEmpty());
        EXPECT_EQ(AsUtf8(FString(Moved.Get())), "hero");
    }
    // A new log-on replaces the kept values; log-out wipes them.
    Net->NetAuthLogin(TEXT("hero"), TEXT("second"), 0);
    EXPECT_EQ(AsUtf8(FString(Net->NetGetPassword().Get())), "second");
    // Log-out empties the account and password and sets the one-time number back to 0.
    Net->NetLogout();
    EXPECT_TRUE(Net->NetGetAccount().IsEmpty());
    EXPECT_TRUE(Net->NetGetPassword().IsEmpty());
    EXPECT_EQ(Net->NetGetOneTimeNumber(), 0);
    for (const FString& Line : appLogHistory()) {
        EXPECT_EQ(Line.InStr(TEXT("open sesame")), INDEX_NONE) << AsUtf8(Line);
        EXPECT_EQ(Line.InStr(TEXT("second")), INDEX_NONE) << AsUtf8(Line);
    }
}

TEST_F(NetworkTest, ClanRelationAndSurrenderQueries) {
    // Wars are symmetric: 10 vs 20 and 20 vs 10 are both true. Pairs with 0 or with an unknown
    // pledge are false.
    Net->AddPledgeWar(10, 20);
    Net->AddSurrender(20, 7);
    struct FCase {
        INT A, B;
        UBOOL bWar;
    } const Wars[] = {{10, 20, 1}, {20, 10, 1}, {10, 30, 0}, {0, 20, 0}, {0, 0, 0}};
    for (const FCase& C : Wars) {
        EXPECT_EQ(Net->NetIsPledgeWar(C.A, C.B), C.bWar) << C.A << " vs " << C.B;
    }
    // Surrender is one-way and exact: only (20, 7) as added is true, while (20, 8) and (10, 7) are
    // false. The bWar field here holds the expected surrender answer.
    const FCase Surrenders[] = {{20, 7, 1}, {20, 8, 0}, {10, 7, 0}};
    for (const FCase& C : Surrenders) {
        EXPECT_EQ(Net->NetIsSurrendered(C.A, C.B), C.bWar) << C.A << " war " << C.B;
    }
    // ClearWorld empties both tables, and neither kind of query is recorded as a request.
    Net->ClearWorld();
    EXPECT_EQ(Net->NetIsPledgeWar(10, 20), 0);
    EXPECT_EQ(Net->NetIsSurrendered(20, 7), 0);
    EXPECT_EQ(Net->Requests.Num(), 0);  // queries, not requests
}

// One id lookup finds both static objects and ground items; an id in neither table gives null.
TEST_F(NetworkTest, ObjectLookUpFindsStaticObjectsThenGroundItems) {
    FQ5WorldObject Gate;
    Gate.ID = 500;
    Gate.NameID = 1201;
    FQ5WorldObject Sword;
    Sword.ID = 600;
    Sword.ClassID = 57;
    Net->AddStaticObject(Gate);
    Net->AddGroundItem(Sword);
    ASSERT_NE(Net->NetGetObjectByID(500), nullptr);
    EXPECT_EQ(Net->NetGetObjectByID(500)->NameID, 1201);
    ASSERT_NE(Net->NetGetObjectByID(600), nullptr);
    EXPECT_EQ(Net->NetGetObjectByID(600)->ClassID, 57);
    EXPECT_EQ(Net->NetGetObjectByID(700), nullptr);
}
