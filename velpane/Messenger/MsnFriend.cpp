// The messenger's contact model (MsnFriend.h).
#include "MsnFriend.h"

#include <algorithm>

#include "MsnUtil.h"

// ---- MsnFriend -------------------------------------------------------------------------------

const FString& MsnFriend::GetDisplayName() {
    // Decoded again only when the friendly name changed: the forward list's order asks for
    // it at every comparison.
    if (!DecodedFrom.ExactEquals(FriendlyName) || (DisplayName.IsEmpty() && !FriendlyName.IsEmpty())) {
        DisplayName = Util::DecodeUrlText(FriendlyName);
        DecodedFrom = FriendlyName;
        SortKey.clear();
        for (INT i = 0; i < DisplayName.Len(); i++) {
            const TCHAR C = appToLower(DisplayName[i]);
            SortKey.push_back(Util::IsAlphabet(C) ? 0x10000u + C : (char32_t)C);
        }
    }
    return DisplayName;
}

const std::u32string& MsnFriend::GetSortKey() {
    GetDisplayName();
    return SortKey;
}

// ---- FriendList ------------------------------------------------------------------------------

INT FriendList::CompareFriend(MsnFriend& A, MsnFriend& B) {
    // Util::MsnCompareFriend of the display names, on their sort keys.
    const UBOOL OnA = A.IsOnline(), OnB = B.IsOnline();
    if (OnA && !OnB) return -1;
    if (OnB && !OnA) return 1;
    return A.GetSortKey().compare(B.GetSortKey());
}

INT FriendList::AddFriend(const MsnFriend& Friend) {
    if (MsnFriend* const* Found = ByAccount.Find(Friend.Account)) {
        MsnFriend* Listed = *Found;
        Listed->SetFriendlyName(Friend.FriendlyName);
        Listed->SetStatus(Friend.Status);
        bOrdered = 0;  // it keeps its place, in order or not
        for (INT i = 0; i < Num(); i++)
            if (Friends[i].get() == Listed) return i;
    }
    auto Copy = std::make_unique<MsnFriend>(Friend);
    MsnFriend* Raw = Copy.get();
    ByAccount.Set(Friend.Account, Raw);
    // Before the first contact that does not sort before the new one. While the array is in
    // order that place is found by halving; otherwise by walking from the front.
    INT Index = 0;
    if (bOrdered) {
        Index = (INT)(std::lower_bound(Friends.begin(), Friends.end(), Raw,
                                       [](const std::unique_ptr<MsnFriend>& A, MsnFriend* B) { return CompareFriend(*A, *B) < 0; }) -
                      Friends.begin());
    } else {
        while (Index < Num() && CompareFriend(*Friends[Index], *Raw) < 0) Index++;
    }
    Friends.insert(Friends.begin() + Index, std::move(Copy));
    return Index;
}

void FriendList::RemoveFriend(const FString& Account) {
    for (size_t i = 0; i < Friends.size(); i++) {
        if (Friends[i]->Account == Account) {
            Friends.erase(Friends.begin() + i);
            break;
        }
    }
    ByAccount.Remove(Account);
}

MsnFriend* FriendList::FindFriend(const FString& Account) const {
    MsnFriend* const* Found = ByAccount.Find(Account);
    return Found ? *Found : nullptr;
}

void FriendList::Clear() {
    ByAccount.Empty();
    Friends.clear();
    bOrdered = 1;
}

void FriendList::Sort() {
    std::stable_sort(Friends.begin(), Friends.end(), [](const std::unique_ptr<MsnFriend>& A, const std::unique_ptr<MsnFriend>& B) {
        return CompareFriend(*A, *B) < 0;
    });
    bOrdered = 1;
}

// ---- Groups ----------------------------------------------------------------------------------

void MsnGroup::SetName(const FString& NewName) {
    Name = NewName;
    DisplayName = NewName;
    Util::ReplaceString(DisplayName, TEXT("%20"), TEXT(" "));
}

const FString& MsnGroup::GetDisplayName() {
    DisplayName = Util::DecodeUrlText(Name);
    return DisplayName;
}

void MsnGroupList::AddGroup(const MsnGroup& Group) {
    if (MsnGroup* const* Found = ById.Find(Group.GetId())) {
        (*Found)->SetName(Group.GetName());
        return;
    }
    auto Copy = std::make_unique<MsnGroup>(Group);
    ById.Set(Group.GetId(), Copy.get());
    Groups.push_back(std::move(Copy));
}

void MsnGroupList::RemoveGroup(INT Id) {
    ById.Remove(Id);
    for (size_t i = 0; i < Groups.size(); i++) {
        if (Groups[i]->GetId() == Id) {
            Groups.erase(Groups.begin() + i);
            return;
        }
    }
}

MsnGroup* MsnGroupList::FindGroup(INT Id) const {
    MsnGroup* const* Found = ById.Find(Id);
    return Found ? *Found : nullptr;
}

void MsnGroupList::Clear() {
    ById.Empty();
    Groups.clear();
}

// ---- MsnFriendLists --------------------------------------------------------------------------

MsnFriendLists::MsnFriendLists()
    : FL(std::make_unique<FriendList>(MSNLIST_FL)),
      AL(std::make_unique<FriendList>(MSNLIST_AL)),
      BL(std::make_unique<FriendList>(MSNLIST_BL)),
      RL(std::make_unique<FriendList>(MSNLIST_RL)),
      Groups(std::make_unique<MsnGroupList>()) {}

FriendList* MsnFriendLists::GetList(const FString& Name) const {
    if (Name == TEXT("FL")) return FL.get();
    if (Name == TEXT("AL")) return AL.get();
    if (Name == TEXT("BL")) return BL.get();
    if (Name == TEXT("RL")) return RL.get();
    return nullptr;
}

void MsnFriendLists::ClearAll() {
    FL->Clear();
    AL->Clear();
    BL->Clear();
    RL->Clear();
    Groups->Clear();
}

// ---- Q5FriendList ----------------------------------------------------------------------------

void Q5FriendList::AddFriend(const Q5Friend& Friend) {
    if (Q5Friend* const* Found = ByName.Find(Friend.GetName())) {
        (*Found)->SetStatus(Friend.GetStatus());
        (*Found)->SetDBId(Friend.GetDBId());
        (*Found)->SetServerId(Friend.GetServerId());
        return;
    }
    auto Copy = std::make_unique<Q5Friend>(Friend);
    ByName.Set(Friend.GetName(), Copy.get());
    Friends.push_back(std::move(Copy));
}

void Q5FriendList::UpdateFriend(const Q5Friend& Friend) {
    if (Q5Friend* const* Found = ByName.Find(Friend.GetName())) {
        (*Found)->SetStatus(Friend.GetStatus());
        (*Found)->SetDBId(Friend.GetDBId());
        (*Found)->SetServerId(Friend.GetServerId());
    }
}

void Q5FriendList::RemoveFriend(const FString& Name) {
    for (size_t i = 0; i < Friends.size(); i++) {
        if (Friends[i]->GetName() == Name) {
            Friends.erase(Friends.begin() + i);
            break;
        }
    }
    ByName.Remove(Name);
}

Q5Friend* Q5FriendList::FindFriend(const FString& Name) const {
    Q5Friend* const* Found = ByName.Find(Name);
    return Found ? *Found : nullptr;
}

void Q5FriendList::Clear() {
    ByName.Empty();
    Friends.clear();
}

void Q5FriendList::Sort() {
    std::stable_sort(Friends.begin(), Friends.end(), [](const std::unique_ptr<Q5Friend>& A, const std::unique_ptr<Q5Friend>& B) {
        const bool OnA = A->GetStatus() != 0, OnB = B->GetStatus() != 0;
        if (OnA != OnB) return OnA;
        return appStrcmp(*A->GetName(), *B->GetName()) < 0;
    });
}
