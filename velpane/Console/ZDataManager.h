// ZCDataManager, engine class "CDataManager": what the console window knows about the
// player's party apart from any window. Up to eight party members (ZCPartyMemberInfo), the
// buffs on the player and the target position of the 3D guide arrow. The console window
// makes it last at start-up (m_pDataManager) and deletes it when it finalises; the party
// events keep it in step with the party window, the buff events rebuild the buff list.
#pragma once

#include <memory>
#include <vector>

#include "Velpane.h"

class ZCItem;

// One party member: name, world object id and the values the party window shows.
class ZCPartyMemberInfo {
public:
    ZCPartyMemberInfo() { Init(); }
    // Empty name, every number 0 (creature id 0 is a free slot).
    void Init();

    FString GetName() const { return m_Name; }
    INT GetCreatureID() const { return m_CreatureID; }
    INT GetCurHP() const { return m_CurHP; }
    INT GetMaxHP() const { return m_MaxHP; }
    INT GetCurMP() const { return m_CurMP; }
    INT GetMaxMP() const { return m_MaxMP; }
    INT GetCurCP() const { return m_CurCP; }
    INT GetMaxCP() const { return m_MaxCP; }
    INT GetClassID() const { return m_ClassID; }
    INT GetLevel() const { return m_Level; }

    void SetName(const FString& Name) { m_Name = Name; }
    void SetCreatureID(INT Value) { m_CreatureID = Value; }
    void SetCurHP(INT Value) { m_CurHP = Value; }
    void SetMaxHP(INT Value) { m_MaxHP = Value; }
    void SetCurMP(INT Value) { m_CurMP = Value; }
    void SetMaxMP(INT Value) { m_MaxMP = Value; }
    void SetCurCP(INT Value) { m_CurCP = Value; }
    void SetMaxCP(INT Value) { m_MaxCP = Value; }
    void SetClassID(INT Value) { m_ClassID = Value; }
    void SetLevel(INT Value) { m_Level = Value; }

private:
    FString m_Name;
    INT m_CreatureID = 0;
    INT m_CurHP = 0, m_MaxHP = 0;
    INT m_CurMP = 0, m_MaxMP = 0;
    INT m_CurCP = 0, m_MaxCP = 0;
    INT m_ClassID = 0;
    INT m_Level = 0;
};

class ZCDataManager : public UObject {
    DECLARE_CLASS(ZCDataManager, UObject, 4, Velpane)
public:
    enum { MAX_PARTY_MEMBERS = 8 };

    ZCDataManager();
    ~ZCDataManager() override;
    // The engine's destroy, then the buffs are freed.
    void Destroy() override;

    // ---- Party members ----
    // Copies the record into the first free slot: 1. 0 when its creature id is already
    // listed, when all eight slots are taken, or for creature id 0 (which marks a free slot
    // and is never a member).
    INT AddPartyMember(const ZCPartyMemberInfo& Info);
    // Frees the member's slot: 1; 0 when no member has the id.
    INT DeletePartyMember(INT CreatureID);
    // Frees every slot; 1.
    INT DeleteAllPartyMember();
    // Slot 0-7 of the member with the id; -1 when none. Id 0 names no member: a free slot
    // is not one, so the answer is -1.
    INT GetPartyMemberIndexWithCreatureID(INT CreatureID) const;
    UBOOL IsPartyMember(INT CreatureID) const { return GetPartyMemberIndexWithCreatureID(CreatureID) != -1; }
    // The member's record (changed in place by the update events); null when none.
    ZCPartyMemberInfo* GetPartyMemberInfoWithCreatureID(INT CreatureID);
    // Slot Index as it stands (free slots too); null outside 0-7.
    const ZCPartyMemberInfo* GetPartyMemberSlot(INT Index) const;

    // ---- Buffs on the player ----
    // Appends the item; the list owns it from now on (a null item is ignored).
    void BuffAddList(ZCItem* Item);
    INT BuffGetCount() const { return (INT)m_BuffList.size(); }
    // The class id (skill id) of buff Index; -1 outside the list.
    INT BuffGetClassID(INT Index) const;
    // Deletes every buff and empties the list.
    void BuffClearList();

    // ---- 3D arrow target ----
    void Set3DArrowTargetPos(INT X, INT Y, INT Z);
    void Get3DArrowTargetPos(INT& X, INT& Y, INT& Z) const;

private:
    ZCPartyMemberInfo m_PartyMembers[MAX_PARTY_MEMBERS];
    std::vector<std::unique_ptr<ZCItem>> m_BuffList;  // owned
    INT m_ArrowTarget[3] = {0, 0, 0};
};
