// The messenger's contact model (MsnFriend.h).
#include "MsnFriend.h"

#include <algorithm>

#include "MsnUtil.h"

// ---- MsnFriend -------------------------------------------------------------------------------

const FString& MsnFriend::GetDisplayName() {
    // Decoded again only when the friendly name changed: the forward list's order asks for
    // it at every comparison.
    if (!DecodedFrom.ExactEquals(FriendlyName) || (DisplayName.IsEmpty() && !FriendlyName.IsEmpty())) {
        // Decoded again when the friendly name differs from the one last decoded. It is also
        // decoded again on every call while the name decodes to nothing although a friendly name
        // is set.
        DisplayName = Util::DecodeUrlText(FriendlyName);
        DecodedFrom = FriendlyName;
        SortKey.clear();
        for (INT i = 0; i < DisplayName.Len(); i++) {
            const TCHAR C = appToLower(DisplayName[i]);
            // Each character is lowered, and letters (as Util::IsAlphabet judges them) are raised
            // by 0x10000, so every letter sorts after every non-letter. For example 'a' becomes
            // 0x10061 while '1' stays 0x31, so "1x" comes before "ab".
            SortKey.push_back(Util::IsAlphabet(C) ? 0x10000u + C : (char32_t)C);
        }
    }
    return DisplayName;
}

const std::u32string& MsnFriend::GetSortKey() {
    // Called for its side effect: it rebuilds the key when the friendly name has changed.
    GetDisplayName();
    return SortKey;
}

// ---- FriendList ------------------------------------------------------------------------------

INT FriendList::CompareFriend(MsnFriend& A, MsnFriend& B) {
    // Util::MsnCompareFriend of the display names, on their sort keys.
    const UBOOL OnA = A.IsOnline(), OnB = B.IsOnline();
    // Online contacts come before offline ones. Otherwise the sign of the sort key comparison
    // decides, not only -1, 0 or 1.
    if (OnA && !OnB) return -1;
    if (OnB && !OnA) return 1;
    return A.GetSortKey().compare(B.GetSortKey());
}

namespace {
// A block splits in two past this many contacts.
constexpr size_t FriendBlockMax = 512;

// Used only to name the list in the log line about a full list.
const TCHAR* FriendListName(INT Bit) {
    switch (Bit) {
        case MSNLIST_FL: return TEXT("forward");
        case MSNLIST_AL: return TEXT("allow");
        case MSNLIST_BL: return TEXT("block");
        case MSNLIST_RL: return TEXT("reverse");
        default: return TEXT("contact");
    }
}
}  // namespace

// A contact and the key it was put in its place by. The order of the places is strict: among
// equal names the one placed later comes first, as an insertion before the first contact that
// does not sort before it puts it.
struct FriendList::FPlace {
    // This place owns the contact.
    std::unique_ptr<MsnFriend> Friend;
    UBOOL bOnline = 0;
    // bOnline and Key are snapshots taken when the contact was placed. The binary searches use
    // them, not the contact's current state, so a contact changed in place cannot break the
    // blocks' order until Sort places it again.
    std::u32string Key;
    // Taken from NextSequence, which only grows, so no two places compare equal.
    uint64_t Sequence = 0;
    // Set while the contact's account is listed in Changed, so it is listed at most once.
    UBOOL bChanged = 0;

    void TakeKey(uint64_t InSequence) {
        bOnline = Friend->IsOnline();
        Key = Friend->GetSortKey();
        Sequence = InSequence;
    }
    static bool Before(const FPlace& A, const FPlace& B) {
        // Online first, then key. Among equal keys the higher sequence comes first: sequences 3
        // and 7 put 7 before 3.
        if (A.bOnline != B.bOnline) return A.bOnline;
        const int C = A.Key.compare(B.Key);
        if (C != 0) return C < 0;
        return A.Sequence > B.Sequence;
    }
};

FriendList::FriendList(INT InBit) : Bit(InBit) {}

FriendList::~FriendList() = default;

std::pair<size_t, size_t> FriendList::LowerBound(const FPlace* Place) const {
    // The first block whose last place does not come before this one; past every contact,
    // the last block's end.
    auto InBlock = std::lower_bound(Blocks.begin(), Blocks.end(), Place,
                                    [](const FBlock& B, const FPlace* P) { return FPlace::Before(*B.back(), *P); });
    // Needs at least one block, because an empty block list has no block to step back to. Place
    // handles the empty list before calling, and Locate checks it.
    if (InBlock == Blocks.end()) --InBlock;
    // Every block is non-empty, as Unplace keeps them, so B.back() above always exists.
    const auto At = std::lower_bound(InBlock->begin(), InBlock->end(), Place,
                                     [](const std::unique_ptr<FPlace>& A, const FPlace* P) { return FPlace::Before(*A, *P); });
    return {(size_t)(InBlock - Blocks.begin()), (size_t)(At - InBlock->begin())};
}

std::pair<size_t, size_t> FriendList::Locate(const FPlace* Place) const {
    check(!Blocks.empty());
    const auto Found = LowerBound(Place);
    // No two places are equal, so the lower bound of a listed place is exactly that place. A
    // mismatch means its snapshot key was changed while it was placed.
    check(Found.second < Blocks[Found.first].size() && Blocks[Found.first][Found.second].get() == Place);
    return Found;
}

INT FriendList::IndexOf(size_t Block, size_t Position) const {
    INT Index = (INT)Position;
    // Linear in the number of blocks. With blocks of 300 and 256 contacts, position 5 of block 2
    // gives 561.
    for (size_t i = 0; i < Block; i++) Index += (INT)Blocks[i].size();
    return Index;
}

INT FriendList::Place(std::unique_ptr<FPlace> New) {
    // Positions shift, so the read cursor of GetFriend must restart.
    ForgetCursor();
    Count++;
    if (Blocks.empty()) {
        Blocks.emplace_back();
        Blocks.back().push_back(std::move(New));
        return 0;
    }
    const auto [Block, Position] = LowerBound(New.get());
    Blocks[Block].insert(Blocks[Block].begin() + (std::ptrdiff_t)Position, std::move(New));
    // The index is taken before any split; a split only divides the block and leaves every index
    // unchanged.
    const INT Index = IndexOf(Block, Position);
    // At 513 contacts, 256 stay and the upper 257 move into a new block right after it, which
    // keeps the blocks in order.
    if (Blocks[Block].size() > FriendBlockMax) {
        FBlock Upper;
        const size_t Half = Blocks[Block].size() / 2;
        Upper.reserve(FriendBlockMax);
        for (size_t i = Half; i < Blocks[Block].size(); i++) Upper.push_back(std::move(Blocks[Block][i]));
        Blocks[Block].resize(Half);
        Blocks.insert(Blocks.begin() + (std::ptrdiff_t)Block + 1, std::move(Upper));
    }
    return Index;
}

std::unique_ptr<FriendList::FPlace> FriendList::Unplace(const FPlace* Place) {
    ForgetCursor();
    const auto [Block, Position] = Locate(Place);
    std::unique_ptr<FPlace> Taken = std::move(Blocks[Block][Position]);
    Blocks[Block].erase(Blocks[Block].begin() + (std::ptrdiff_t)Position);
    // An emptied block is dropped, so every block keeps a last place for LowerBound.
    if (Blocks[Block].empty()) Blocks.erase(Blocks.begin() + (std::ptrdiff_t)Block);
    Count--;
    return Taken;
}

INT FriendList::AddFriend(const MsnFriend& Friend) {
    if (const auto Found = ByAccount.find(Friend.Account); Found != ByAccount.end()) {
        FPlace* Listed = Found->second;
        // The order depends only on the friendly name and being online. A change of status that
        // keeps the same online state does not mark the contact for re-sorting.
        const UBOOL bSameKey = Listed->Friend->FriendlyName.ExactEquals(Friend.FriendlyName) &&
                               Listed->Friend->IsOnline() == Friend.IsOnline();
        Listed->Friend->SetFriendlyName(Friend.FriendlyName);
        Listed->Friend->SetStatus(Friend.Status);
        // It keeps its place, in order or not, until the next sort (which a line that changed
        // nothing of its order leaves alone).
        if (!bSameKey && !Listed->bChanged) {
            Listed->bChanged = 1;
            Changed.AddItem(Friend.Account);
        }
        // The index of its current place, which after a change may be out of order until Sort
        // runs.
        const auto [Block, Position] = Locate(Listed);
        return IndexOf(Block, Position);
    }
    // The refusal logs once; bToldFull is reset only by Clear, not by a removal.
    if (Count >= MSNLIST_MaxContacts) {
        if (!bToldFull)
            GLog->Logf(TEXT("Messenger: the %s list holds %d contacts, its most: further ones are refused"), FriendListName(Bit),
                       Count);
        bToldFull = 1;
        return -1;
    }
    auto New = std::make_unique<FPlace>();
    New->Friend = std::make_unique<MsnFriend>(Friend);
    // The key must be taken before Place, which searches by it.
    New->TakeKey(NextSequence++);
    ByAccount.emplace(Friend.Account, New.get());
    return Place(std::move(New));
}

void FriendList::RemoveFriend(const FString& Account) {
    const auto Found = ByAccount.find(Account);
    if (Found == ByAccount.end()) return;
    // The place, and the contact it owns, is freed here, before its account leaves the map.
    Unplace(Found->second);
    ByAccount.erase(Found);
}

MsnFriend* FriendList::FindFriend(const FString& Account) const {
    const auto Found = ByAccount.find(Account);
    // The list owns the contact; the pointer holds until the contact is removed or the list
    // cleared.
    return Found == ByAccount.end() ? nullptr : Found->second->Friend.get();
}

MsnFriend* FriendList::GetFriend(INT Index) const {
    if (Index < 0 || Index >= Count) return nullptr;
    if (Index < CursorStart) ForgetCursor();
    // Walks forward from the block the cursor last reached, so reading indexes in rising order
    // costs little; a lower index restarts from the first block. With blocks of 512 and 300, index
    // 600 ends in block 1 at position 88.
    while (Index >= CursorStart + (INT)Blocks[CursorBlock].size()) {
        CursorStart += (INT)Blocks[CursorBlock].size();
        CursorBlock++;
    }
    return Blocks[CursorBlock][(size_t)(Index - CursorStart)]->Friend.get();
}

void FriendList::Clear() {
    ByAccount.clear();
    Changed.Empty();
    Blocks.clear();
    Count = 0;
    bToldFull = 0;
    ForgetCursor();
}

void FriendList::Sort() {
    TArray<FString> Moved;
    // Changed is swapped out first, so entries marked while this runs are not mixed into the walk.
    Moved.GetStd().swap(Changed.GetStd());
    for (const FString& Account : Moved) {
        const auto Found = ByAccount.find(Account);
        // Skipped: accounts removed since they were marked, and ones removed and added again,
        // whose new place is unmarked.
        if (Found == ByAccount.end() || !Found->second->bChanged) continue;
        std::unique_ptr<FPlace> Taken = Unplace(Found->second);
        Taken->bChanged = 0;
        // A new sequence puts the contact before older ones with the same name.
        Taken->TakeKey(NextSequence++);
        Place(std::move(Taken));
    }
}

// ---- Groups ----------------------------------------------------------------------------------

void MsnGroup::SetName(const FString& NewName) {
    Name = NewName;
    DisplayName = NewName;
    // Only "%20" is replaced here; GetDisplayName replaces DisplayName with a full decode on each
    // call.
    Util::ReplaceString(DisplayName, TEXT("%20"), TEXT(" "));
}

const FString& MsnGroup::GetDisplayName() {
    DisplayName = Util::DecodeUrlText(Name);
    return DisplayName;
}

void MsnGroupList::AddGroup(const MsnGroup& Group) {
    // A known id keeps its place and only takes the new name.
    if (MsnGroup* const* Found = ById.Find(Group.GetId())) {
        (*Found)->SetName(Group.GetName());
        return;
    }
    if (Num() >= MSNLIST_MaxGroups) {
        if (!bToldFull) GLog->Logf(TEXT("Messenger: %d contact groups, the most: further ones are refused"), Num());
        bToldFull = 1;
        return;
    }
    auto Copy = std::make_unique<MsnGroup>(Group);
    // The map points into the object that the vector owns; moving the unique_ptr leaves that
    // address unchanged.
    ById.Set(Group.GetId(), Copy.get());
    Groups.push_back(std::move(Copy));
}

void MsnGroupList::RemoveGroup(INT Id) {
    ById.Remove(Id);
    for (size_t i = 0; i < Groups.size(); i++) {
        if (Groups[i]->GetId() == Id) {
            // Erasing destroys the group. Its map entry was removed above, so no pointer to it is
            // left in ById.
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
    bToldFull = 0;
}

// ---- MsnFriendLists --------------------------------------------------------------------------

MsnFriendLists::MsnFriendLists()
    : FL(std::make_unique<FriendList>(MSNLIST_FL)),
      AL(std::make_unique<FriendList>(MSNLIST_AL)),
      BL(std::make_unique<FriendList>(MSNLIST_BL)),
      RL(std::make_unique<FriendList>(MSNLIST_RL)),
      Groups(std::make_unique<MsnGroupList>()) {}

// An unknown name gives null.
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
    // A known name updates only status, DB id and server id; its place in Friends stays.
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

// Unlike AddFriend, a name not yet listed is ignored.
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
        // A nonzero status counts as online, and online names come first. Then names are ordered
        // with appStrcmp; stable_sort keeps equal names in their current order. ByName stays valid
        // because only the unique_ptrs move.
        const bool OnA = A->GetStatus() != 0, OnB = B->GetStatus() != 0;
        if (OnA != OnB) return OnA;
        return appStrcmp(*A->GetName(), *B->GetName()) < 0;
    });
}
