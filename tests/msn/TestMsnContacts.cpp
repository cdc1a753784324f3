// The contact model: the forward list's order, groups, the four lists and the game's friends.
#include <random>
#include <set>

#include "MsnFriend.h"
#include "MsnTestSupport.h"
#include "MsnUtil.h"
#include "UnOutputDevice.h"

namespace {

class MsnContactTest : public FVelpaneTest {};

// Builds a contact from its account and name, then sets its status.
MsnFriend Contact(const char* Account, const char* Name, const char* Status) {
    MsnFriend F(appFromUTF8(Account), appFromUTF8(Name));
    F.Status = appFromUTF8(Status);
    return F;
}

// Counts every line of the log history that holds Part.
INT LogLinesHolding(const TCHAR* Part) {
    INT N = 0;
    for (const FString& Line : appLogHistory()) N += Line.InStr(Part) != INDEX_NONE;
    return N;
}

// The accounts in list order, joined by commas; an empty list gives "".
std::string Order(const FriendList& L) {
    std::string S;
    for (INT i = 0; i < L.Num(); i++) S += (S.empty() ? "" : ",") + Utf8(L.GetFriend(i)->Account);
    return S;
}

}  // namespace

TEST_F(MsnContactTest, TheOrderPutsLettersAfterOtherCharactersAndIgnoresCase) {
    struct FCase {
        const TCHAR* A;
        const TCHAR* B;
        int Sign;
    } Cases[] = {
        {TEXT("a1"), TEXT("ab"), -1},  // a digit is not a letter
        {TEXT("a"), TEXT("B"), -1},    // case ignored
        {TEXT("a"), TEXT("ab"), -1},   // shorter first
        {TEXT("Abc"), TEXT("aBC"), 0},
        {TEXT("_x"), TEXT("a"), -1},
        {TEXT("zed"), TEXT("Amy"), 1},
    };
    for (const FCase& C : Cases) {
        const INT R = Util::MsnStrcmp(C.A, C.B);
        // MsnStrcmp may return any magnitude, so only its sign is compared: (R > 0) - (R < 0) maps
        // it to -1, 0 or 1.
        EXPECT_EQ((R > 0) - (R < 0), C.Sign) << Utf8(C.A) << " / " << Utf8(C.B);
    }
    // The online flag comes before the name: online "zed" (1) sorts before offline "amy" (0).
    EXPECT_LT(Util::MsnCompareFriend(TEXT("zed"), 1, TEXT("amy"), 0), 0) << "online first";
}

TEST_F(MsnContactTest, AddingInsertsInDisplayOrderAndAnUpdateKeepsThePlace) {
    FriendList FL(MSNLIST_FL);
    FL.AddFriend(Contact("al", "Al", "NLN"));
    FL.AddFriend(Contact("carl", "Carl", "FLN"));
    // Online contacts come before offline ones, so "bob" goes after online Al and before offline
    // Carl, at index 1.
    EXPECT_EQ(FL.AddFriend(Contact("bob", "bob", "NLN")), 1) << "between online Al and offline Carl";
    EXPECT_EQ(Order(FL), "al,bob,carl");
    EXPECT_EQ(FL.AddFriend(Contact("bob2", "Bob", "NLN")), 1) << "an equal name goes before the listed one";
    EXPECT_EQ(Order(FL), "al,bob2,bob,carl");
    // Carl comes online under a new name: changed in place until sorted.
    EXPECT_EQ(FL.AddFriend(Contact("carl", "Aaron", "NLN")), 3);
    EXPECT_EQ(Utf8(FL.FindFriend(TEXT("carl"))->PreviousStatus), "FLN");
    EXPECT_EQ(Order(FL), "al,bob2,bob,carl");
    FL.Sort();
    // Sorting moves him, now online as "Aaron", to the front.
    EXPECT_EQ(Order(FL), "carl,al,bob2,bob");
    FL.RemoveFriend(TEXT("al"));
    EXPECT_EQ(Order(FL), "carl,bob2,bob");
    EXPECT_EQ(FL.FindFriend(TEXT("al")), nullptr);
    EXPECT_EQ(Utf8(FL.FindFriend(TEXT("carl"))->GetDisplayName()), "Aaron");
}

TEST_F(MsnContactTest, ListsAreFoundByTheirWordsAndGroupsKeepTheirNames) {
    MsnFriendLists Lists;
    for (const char* W : {"FL", "AL", "BL", "RL"}) EXPECT_NE(Lists.GetList(appFromUTF8(W)), nullptr) << W;
    // Only the four exact words are lists: an unknown word, an empty one or a longer one gives
    // null.
    for (const char* W : {"XL", "", "FLX"}) EXPECT_EQ(Lists.GetList(appFromUTF8(W)), nullptr) << W;
    EXPECT_EQ(Lists.GetList(TEXT("BL"))->GetBit(), MSNLIST_BL);

    MsnGroupList& Groups = *Lists.GetGroupList();
    Groups.AddGroup(MsnGroup(TEXT("Guild%20Mates"), 3));
    Groups.AddGroup(MsnGroup(TEXT("Friends"), 0));
    // Same id 3: the count stays 2 and index 0 still holds group 3, so renaming kept its place.
    Groups.AddGroup(MsnGroup(TEXT("Old%20Guild%20"), 3));  // the same id: renamed in place
    ASSERT_EQ(Groups.Num(), 2);
    EXPECT_EQ(Groups.GetGroup(0)->GetId(), 3);
    MsnGroup* G = Groups.FindGroup(3);
    ASSERT_NE(G, nullptr);
    // "%20" escapes are decoded in the displayed name.
    EXPECT_EQ(Utf8(G->GetDisplayName()), "Old Guild ") << "a trailing escape becomes a trailing blank";
    Groups.RemoveGroup(3);
    EXPECT_EQ(Groups.FindGroup(3), nullptr);
    EXPECT_EQ(Groups.Num(), 1);
    Lists.GetFL()->AddFriend(Contact("a", "A", "NLN"));
    Lists.ClearAll();
    // Groups is a reference into Lists, so ClearAll empties both it and the forward list.
    EXPECT_EQ(Lists.GetFL()->Num() + Groups.Num(), 0);
}

TEST_F(MsnContactTest, GameFriendsSortOnlineFirstThenByExactName) {
    Q5FriendList List;
    auto Friend = [](const char* Name, INT Status) {
        Q5Friend F;
        F.SetName(appFromUTF8(Name));
        F.SetStatus(Status);
        return F;
    };
    List.AddFriend(Friend("Al", 0));
    List.AddFriend(Friend("abe", 1));
    List.AddFriend(Friend("bob", 2));
    List.AddFriend(Friend("Zed", 1));
    List.Sort();
    std::string Names;
    for (INT i = 0; i < List.Num(); i++) Names += Utf8(List.GetFriend(i)->GetName()) + " ";
    // Statuses 1 and 2 are online, 0 offline; names compare exactly, so a capital sorts before a
    // lowercase letter.
    EXPECT_EQ(Names, "Zed abe bob Al ") << "status 2 counts as online; capitals first";
    Q5Friend Update = Friend("Al", 1);
    Update.SetDBId(7);
    // UpdateFriend replaces the data of the friend of the same name.
    List.UpdateFriend(Update);
    EXPECT_EQ(List.FindFriend(TEXT("Al"))->GetDBId(), 7);
    List.UpdateFriend(Friend("nobody", 1));
    EXPECT_EQ(List.Num(), 4) << "an update adds no one";
    Q5Friend Copy = *List.FindFriend(TEXT("Al"));
    Copy.SetStatus(0);
    // Changing the copy leaves the listed friend as it was.
    EXPECT_EQ(List.FindFriend(TEXT("Al"))->GetStatus(), 1) << "a copy is independent";
    List.RemoveFriend(TEXT("Al"));
    EXPECT_EQ(List.FindFriend(TEXT("Al")), nullptr);
}

// A contact changed in place waits in its old place for the sort; a new one goes where the
// order puts it, by the places the listed contacts were put by (the list is not walked: a
// repeated list line would make every later insertion a walk from the front).
TEST_F(MsnContactTest, AnInsertAfterAnInPlaceChangeGoesByThePlaces) {
    FriendList FL(MSNLIST_FL);
    for (const char* N : {"Bea", "Cid", "Dot", "Eve"}) FL.AddFriend(Contact(N, N, "NLN"));
    FL.AddFriend(Contact("Cid", "Abe", "NLN"));  // renamed, still third
    // Ada sorts before Bea, so index 0.
    EXPECT_EQ(FL.AddFriend(Contact("Ada", "Ada", "NLN")), 0);
    // Bob goes after Bea and before the place Cid was put at, not by Cid's new name "Abe", so
    // index 2.
    EXPECT_EQ(FL.AddFriend(Contact("Bob", "Bob", "NLN")), 2) << "before Cid's place";
    EXPECT_EQ(Order(FL), "Ada,Bea,Bob,Cid,Dot,Eve");
    FL.Sort();
    // The sort moves Cid, now named "Abe", to the front.
    EXPECT_EQ(Order(FL), "Cid,Ada,Bea,Bob,Dot,Eve");
}

// Thousands of contacts in a shuffled order, names repeated, lines sent twice, contacts changed
// in place, sorted and removed: whatever comes, the list stays in its order (online first, then
// by name), every index points at its contact, and a walk reaches everyone once.
TEST_F(MsnContactTest, AListOfAnyLengthKeepsItsOrderWhateverOrderTheLinesComeIn) {
    FriendList FL(MSNLIST_FL);
    // A fixed seed makes the shuffled order the same on every run.
    std::mt19937 Random(11);
    const INT Count = 3000;  // several blocks
    std::vector<INT> Order(Count);
    for (INT i = 0; i < Count; i++) Order[i] = i;
    std::shuffle(Order.begin(), Order.end(), Random);
    // Names repeat every 700 accounts, so about four or five contacts share each name; every third
    // account (i % 3 == 0) is online.
    auto Name = [](INT i) { return "n" + std::to_string(i % 700); };  // names shared
    auto Account = [](INT i) { return "c" + std::to_string(i); };
    for (INT k = 0; k < Count; k++) {
        const INT i = Order[k];
        const MsnFriend C = Contact(Account(i).c_str(), Name(i).c_str(), i % 3 ? "FLN" : "NLN");
        const INT Index = FL.AddFriend(C);
        ASSERT_EQ(Utf8(FL.GetFriend(Index)->Account), Account(i));
        // Every tenth line (k % 10 == 5) is sent a second time and must come back at the same
        // index.
        if (k % 10 == 5) {
            ASSERT_EQ(FL.AddFriend(C), Index) << "the same line again: the same place";
        }
    }
    ASSERT_EQ(FL.Num(), Count);
    // Checks that neighbours never compare out of order, that no account appears twice (the set is
    // as large as the list), and that the index past the end gives null.
    auto CheckOrder = [&](const char* When) {
        SCOPED_TRACE(When);
        std::set<std::string> Seen;
        for (INT i = 0; i < FL.Num(); i++) {
            MsnFriend* F = FL.GetFriend(i);
            ASSERT_NE(F, nullptr);
            Seen.insert(Utf8(F->Account));
            if (i > 0) {
                ASSERT_LE(FriendList::CompareFriend(*FL.GetFriend(i - 1), *F), 0) << "at " << i;
            }
        }
        EXPECT_EQ((INT)Seen.size(), FL.Num());
        EXPECT_EQ(FL.GetFriend(FL.Num()), nullptr);
    };
    CheckOrder("filled");
    // A third change their presence or name in place; the sort puts them back in order.
    for (INT i = 0; i < Count; i += 3) FL.AddFriend(Contact(Account(i).c_str(), ("m" + std::to_string(i)).c_str(), i % 2 ? "NLN" : "FLN"));
    FL.Sort();
    CheckOrder("sorted");
    // The 1500 even accounts go, leaving Count / 2 = 1500.
    for (INT i = 0; i < Count; i += 2) FL.RemoveFriend(appFromUTF8(Account(i)));
    EXPECT_EQ(FL.Num(), Count / 2);
    EXPECT_EQ(FL.FindFriend(appFromUTF8(Account(0))), nullptr);
    CheckOrder("half removed");
    // Every index from the last down to 0 must still give a contact.
    for (INT i = FL.Num() - 1; i >= 0; i--) ASSERT_NE(FL.GetFriend(i), nullptr) << "walked backwards";
}

// An account is one contact whatever its case: the service's lines name it as they like.
TEST_F(MsnContactTest, AListFindsChangesAndRemovesAnAccountWithoutRegardToCase) {
    FriendList FL(MSNLIST_FL);
    FL.AddFriend(Contact("Ann@Example.invalid", "Ann", "FLN"));
    FL.AddFriend(Contact("bob@example.invalid", "Bob", "FLN"));
    ASSERT_NE(FL.FindFriend(TEXT("ANN@EXAMPLE.INVALID")), nullptr);
    // The same account in other case changes the listed contact instead of adding one.
    FL.AddFriend(Contact("ann@example.invalid", "Annie", "NLN"));
    EXPECT_EQ(FL.Num(), 2) << "the same contact, changed";
    EXPECT_EQ(Utf8(FL.FindFriend(TEXT("ann@example.invalid"))->FriendlyName), "Annie");
    FL.RemoveFriend(TEXT("aNN@example.INVALID"));
    EXPECT_EQ(FL.FindFriend(TEXT("Ann@Example.invalid")), nullptr);
    EXPECT_EQ(Order(FL), "bob@example.invalid");
}

TEST_F(MsnContactTest, AListAndTheGroupsRefuseNewcomersPastTheirBound) {
    appClearLogHistory();
    FriendList FL(MSNLIST_FL);
    for (INT i = 0; i < MSNLIST_MaxContacts; i++) FL.AddFriend(MsnFriend(FString::Printf(TEXT("c%d"), i)));
    ASSERT_EQ(FL.Num(), MSNLIST_MaxContacts);
    // Past the bound AddFriend returns -1 and nothing is added; the refusal is logged once though
    // two newcomers are refused.
    EXPECT_EQ(FL.AddFriend(MsnFriend(TEXT("one-more"))), -1);
    EXPECT_EQ(FL.AddFriend(MsnFriend(TEXT("and-another"))), -1);
    EXPECT_EQ(FL.FindFriend(TEXT("one-more")), nullptr);
    // A contact already listed is still changed at the bound; both calls return its same index.
    EXPECT_EQ(FL.AddFriend(Contact("c7", "Seven", "NLN")), FL.AddFriend(Contact("c7", "Seven", "NLN"))) << "a listed one still changes";
    EXPECT_EQ(Utf8(FL.FindFriend(TEXT("c7"))->Status), "NLN");
    EXPECT_EQ(LogLinesHolding(TEXT("the forward list holds 100000 contacts")), 1) << "told once";
    FL.Clear();
    // Once cleared, the first newcomer goes in at index 0.
    EXPECT_EQ(FL.AddFriend(MsnFriend(TEXT("one-more"))), 0) << "emptied, it takes contacts again";

    MsnGroupList Groups;
    // Adds ids 0 to MSNLIST_MaxGroups, one group more than the bound, so the last id is refused.
    for (INT i = 0; i <= MSNLIST_MaxGroups; i++) Groups.AddGroup(MsnGroup(TEXT("G"), i));
    EXPECT_EQ(Groups.Num(), MSNLIST_MaxGroups);
    EXPECT_EQ(Groups.FindGroup(MSNLIST_MaxGroups), nullptr);
    // Renaming group 3, already listed, still works at the bound.
    Groups.AddGroup(MsnGroup(TEXT("Renamed"), 3));
    EXPECT_EQ(Utf8(Groups.FindGroup(3)->GetName()), "Renamed") << "a listed group is still renamed";
    EXPECT_EQ(LogLinesHolding(TEXT("1000 contact groups")), 1);
}
