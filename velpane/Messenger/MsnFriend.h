// The messenger's contact model: a contact (MsnFriend) and the four lists the service keeps
// of them (forward "FL", allow "AL", block "BL", reverse "RL"), the contact groups, and the
// game's own friend records (Q5Friend, Q5FriendList). Lists own their records; pointers
// handed out hold until the entry is removed or the list cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core.h"

// The most contacts one list holds, and the most groups: far above any real account, low
// enough that a service sending without end cannot exhaust the game's memory.
enum {
    MSNLIST_MaxContacts = 100000,
    MSNLIST_MaxGroups = 1000,
};

class MsnFriend {
public:
    MsnFriend() = default;
    // From an account (and a friendly name): offline, group 0.
    explicit MsnFriend(const FString& InAccount) : Status(TEXT("FLN")), Account(InAccount) {}
    MsnFriend(const FString& InAccount, const FString& InFriendlyName)
        : Status(TEXT("FLN")), Account(InAccount), FriendlyName(InFriendlyName) {}

    void SetFriendlyName(const FString& Name) { FriendlyName = Name; }
    // The current status becomes the previous one.
    void SetStatus(const FString& NewStatus) {
        PreviousStatus = Status;
        Status = NewStatus;
    }
    // The friendly name decoded (kept as the display name too).
    const FString& GetDisplayName();
    // The display name as Util::MsnStrcmp orders it: lower-cased, letters above every other
    // character. Comparing two keys gives MsnStrcmp's sign.
    const std::u32string& GetSortKey();
    UBOOL IsOnline() const { return !Status.ExactEquals(TEXT("FLN")); }

    INT GroupId = 0;
    FString PreviousStatus;
    FString Status;
    FString Account;
    FString FriendlyName;  // as on the wire: URL-escaped
    FString DisplayName;

private:
    FString DecodedFrom;  // the friendly name DisplayName and SortKey were made from
    std::u32string SortKey;
};

// One of the four lists. The forward list is shown in its order: online contacts first, then
// by display name (Util::MsnStrcmp). The order is kept in blocks of a few hundred contacts, so
// a contact goes in, moves or goes out at a cost that hardly grows with the list, whatever
// order the service's lines come in. A contact changed in place (AddFriend of a listed
// account) keeps its place until the next Sort, which moves only such contacts; a new contact
// goes where the order puts it, by the places the listed contacts were put by.
//
// A list holds at most MSNLIST_MaxContacts contacts: further accounts are refused (logged
// once until the list is emptied).
class FriendList {
public:
    explicit FriendList(INT InBit);
    ~FriendList();
    FriendList(const FriendList&) = delete;
    FriendList& operator=(const FriendList&) = delete;

    // A listed account takes the new friendly name and status and keeps its place; a new one
    // is copied in before the first contact that does not sort before it. The index; -1 for
    // a new account the full list refuses.
    INT AddFriend(const MsnFriend& Friend);
    void RemoveFriend(const FString& Account);
    MsnFriend* FindFriend(const FString& Account) const;
    void Clear();
    // Every contact changed in place since the last sort goes to its place.
    void Sort();
    // Negative when A comes first: online first, then by display name.
    static INT CompareFriend(MsnFriend& A, MsnFriend& B);

    INT GetBit() const { return Bit; }
    INT Num() const { return Count; }
    // In display order; a walk from the front costs a step per contact.
    MsnFriend* GetFriend(INT Index) const;

private:
    struct FPlace;
    typedef std::vector<std::unique_ptr<FPlace>> FBlock;
    // The block and the position in it of the first place that does not come before Place
    // (the last block's end past every one; the list is not empty); Locate: of a placed one.
    std::pair<size_t, size_t> LowerBound(const FPlace* Place) const;
    std::pair<size_t, size_t> Locate(const FPlace* Place) const;
    INT IndexOf(size_t Block, size_t Position) const;
    // Into the order by its place's key; the index.
    INT Place(std::unique_ptr<FPlace> New);
    std::unique_ptr<FPlace> Unplace(const FPlace* Place);
    void ForgetCursor() const { CursorBlock = CursorStart = 0; }

    INT Bit;
    std::vector<FBlock> Blocks;       // the display order, no block empty
    INT Count = 0;
    // The contacts by account, compared as the engine compares names (without case). Not a
    // TMap: that keeps its pairs in arrival order, so taking one out costs a pass over every
    // contact, and a list emptied one removal at a time would cost the square of its length.
    // This index needs no order.
    std::unordered_map<FString, FPlace*, TMapDefaultHash<FString>, TMapDefaultEq<FString>> ByAccount;
    TArray<FString> Changed;          // accounts changed in place since the last sort
    uint64_t NextSequence = 0;
    UBOOL bToldFull = 0;
    // Where the last GetFriend found its contact: a walk from the front goes on from there.
    mutable size_t CursorBlock = 0;
    mutable INT CursorStart = 0;
};

class MsnGroup {
public:
    MsnGroup(const FString& InName, INT InId) : Name(InName), Id(InId) {}
    // The name as given; the display name with each "%20" as a blank.
    void SetName(const FString& NewName);
    // The name decoded (kept as the display name too).
    const FString& GetDisplayName();
    const FString& GetName() const { return Name; }
    INT GetId() const { return Id; }

private:
    FString Name;
    FString DisplayName;
    INT Id;
};

class MsnGroupList {
public:
    // A listed id takes the new name; a new group is appended (at most MSNLIST_MaxGroups: a
    // further id is refused, logged once until the list is emptied).
    void AddGroup(const MsnGroup& Group);
    void RemoveGroup(INT Id);
    MsnGroup* FindGroup(INT Id) const;
    void Clear();
    INT Num() const { return (INT)Groups.size(); }
    MsnGroup* GetGroup(INT Index) const { return Index >= 0 && Index < Num() ? Groups[Index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<MsnGroup>> Groups;  // arrival order
    TMap<INT, MsnGroup*> ById;
    UBOOL bToldFull = 0;
};

// The list bits of an LST line.
enum EMsnListBit { MSNLIST_FL = 1, MSNLIST_AL = 2, MSNLIST_BL = 4, MSNLIST_RL = 8 };

class MsnFriendLists {
public:
    MsnFriendLists();
    // The list of "FL", "AL", "BL" or "RL"; null for any other word.
    FriendList* GetList(const FString& Name) const;
    static UBOOL IsInFL(INT Bits) { return (Bits & MSNLIST_FL) != 0; }
    static UBOOL IsInAL(INT Bits) { return (Bits & MSNLIST_AL) != 0; }
    static UBOOL IsInBL(INT Bits) { return (Bits & MSNLIST_BL) != 0; }
    static UBOOL IsInRL(INT Bits) { return (Bits & MSNLIST_RL) != 0; }
    void ClearAll();

    FriendList* GetFL() const { return FL.get(); }
    FriendList* GetAL() const { return AL.get(); }
    FriendList* GetBL() const { return BL.get(); }
    FriendList* GetRL() const { return RL.get(); }
    MsnGroupList* GetGroupList() const { return Groups.get(); }

private:
    std::unique_ptr<FriendList> FL, AL, BL, RL;
    std::unique_ptr<MsnGroupList> Groups;
};

// A friend of the game's own friend list.
class Q5Friend {
public:
    Q5Friend() = default;
    void SetName(const FString& InName) { Name = InName; }
    const FString& GetName() const { return Name; }
    void SetStatus(INT InStatus) { Status = InStatus; }
    INT GetStatus() const { return Status; }  // 0 offline, any other value online
    void SetDBId(INT Id) { DBId = Id; }
    INT GetDBId() const { return DBId; }
    void SetServerId(INT Id) { ServerId = Id; }
    INT GetServerId() const { return ServerId; }

private:
    FString Name;
    INT Status = 0;
    INT DBId = 0;
    INT ServerId = 0;
};

class Q5FriendList {
public:
    // A listed name takes the status and ids; a new friend is appended.
    void AddFriend(const Q5Friend& Friend);
    // Only a listed name.
    void UpdateFriend(const Q5Friend& Friend);
    void RemoveFriend(const FString& Name);
    Q5Friend* FindFriend(const FString& Name) const;
    void Clear();
    // Online first, then by name, case counting.
    void Sort();
    INT Num() const { return (INT)Friends.size(); }
    Q5Friend* GetFriend(INT Index) const { return Index >= 0 && Index < Num() ? Friends[Index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<Q5Friend>> Friends;
    TMap<FString, Q5Friend*> ByName;
};
