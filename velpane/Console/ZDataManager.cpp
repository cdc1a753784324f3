/*
 * Holds the console's party roster, the player's buffs and the guide arrow's target. Party members
 * sit in a fixed array of eight slots, and creature id 0 marks a free one. Adding fills the first
 * free slot, deleting resets a slot with Init, and each lookup goes through
 * GetPartyMemberIndexWithCreatureID. Buffs are owned items in a vector, emptied by Destroy after
 * the engine's own destroy.
 */
#include "ZDataManager.h"

#include "ZItem.h"

void ZCPartyMemberInfo::Init() {
    m_Name = FString();
    m_CreatureID = 0;
    m_CurHP = m_MaxHP = 0;
    m_CurMP = m_MaxMP = 0;
    m_CurCP = m_MaxCP = 0;
    m_ClassID = 0;
    m_Level = 0;
}

ZCDataManager::ZCDataManager() {
    for (ZCPartyMemberInfo& Member : m_PartyMembers) Member.Init();
}

ZCDataManager::~ZCDataManager() { ConditionalDestroy(); }

void ZCDataManager::Destroy() {
    guard(ZCDataManager::Destroy);
    UObject::Destroy();
    BuffClearList();
    unguard;
}

// ---- Party members ---------------------------------------------------------------------------

INT ZCDataManager::AddPartyMember(const ZCPartyMemberInfo& Info) {
    // Creature id 0 is how a free slot is told apart: a record with it would vanish into the
    // free slots and make the id look like a member.
    if (Info.GetCreatureID() == 0) return 0;
    // The duplicate check runs before the free-slot search, so a member already listed is never
    // copied into a second slot.
    if (GetPartyMemberIndexWithCreatureID(Info.GetCreatureID()) != -1) return 0;
    for (ZCPartyMemberInfo& Member : m_PartyMembers) {
        if (Member.GetCreatureID() == 0) {
            Member = Info;
            return 1;
        }
    }
    // Reached only when all eight slots hold members; the record is dropped.
    return 0;
}

INT ZCDataManager::DeletePartyMember(INT CreatureID) {
    const INT Index = GetPartyMemberIndexWithCreatureID(CreatureID);
    if (Index == -1) return 0;
    // Init sets creature id 0, freeing the slot; other members keep their slot numbers, nothing
    // shifts.
    m_PartyMembers[Index].Init();
    return 1;
}

INT ZCDataManager::DeleteAllPartyMember() {
    for (ZCPartyMemberInfo& Member : m_PartyMembers) Member.Init();
    return 1;
}

INT ZCDataManager::GetPartyMemberIndexWithCreatureID(INT CreatureID) const {
    // Without this, id 0 would match the first free slot, e.g. answer 3 when slot 3 is empty.
    if (CreatureID == 0) return -1;
    for (INT i = 0; i < MAX_PARTY_MEMBERS; i++)
        if (m_PartyMembers[i].GetCreatureID() == CreatureID) return i;
    return -1;
}

ZCPartyMemberInfo* ZCDataManager::GetPartyMemberInfoWithCreatureID(INT CreatureID) {
    const INT Index = GetPartyMemberIndexWithCreatureID(CreatureID);
    return Index == -1 ? nullptr : &m_PartyMembers[Index];
}

const ZCPartyMemberInfo* ZCDataManager::GetPartyMemberSlot(INT Index) const {
    return Index >= 0 && Index < MAX_PARTY_MEMBERS ? &m_PartyMembers[Index] : nullptr;
}

// ---- Buffs ---------------------------------------------------------------------------------------

void ZCDataManager::BuffAddList(ZCItem* Item) {
    if (Item) m_BuffList.emplace_back(Item);
}

INT ZCDataManager::BuffGetClassID(INT Index) const {
    // Checked against the live count: with three buffs, 0-2 answer and 3 gives -1.
    if (Index < 0 || Index >= BuffGetCount()) return -1;
    return m_BuffList[Index]->ClassID;
}

void ZCDataManager::BuffClearList() { m_BuffList.clear(); }

// ---- 3D arrow target -------------------------------------------------------------------------

void ZCDataManager::Set3DArrowTargetPos(INT X, INT Y, INT Z) {
    m_ArrowTarget[0] = X;
    m_ArrowTarget[1] = Y;
    m_ArrowTarget[2] = Z;
}

void ZCDataManager::Get3DArrowTargetPos(INT& X, INT& Y, INT& Z) const {
    X = m_ArrowTarget[0];
    Y = m_ArrowTarget[1];
    Z = m_ArrowTarget[2];
}
