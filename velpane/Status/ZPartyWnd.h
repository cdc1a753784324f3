// The party window of the HUD and its member panels.
//
//   ZCPartyStatusWnd  "CPartyStatusWnd"  one member: class icon, name, leader mark, CP, HP and
//                                        MP bars and, while the party window says so, the
//                                        member's buff icons in two rows of twelve to the
//                                        right of the panel
//   ZCPartyWnd        "CPartyWnd"        eight fixed member panels stacked 46 pixels apart in
//                                        slot order; a panel is free while its name is empty
//
// The console window feeds the party window from the party packets and the buff list
// (ZConsolePartyView); the window raises UI event 37 on each membership change. A click on
// a member targets it (or attacks it in forced-attack mode), a right click assists it.
//
// Slots: ZCPartyStatusWnd overrides 3, 37, 38, 89, 95 OnLButtonDown, 98 OnRButtonUp and
// Reset. ZCPartyWnd overrides 3, 25, 37, 38, 72 ShowWindow, 89, 103 and adds
// ToggleBuffDisplay.
#pragma once

#include "ZConsoleStatusViews.h"
#include "ZStatusWnd.h"

class Q5ParamStack;

class ZCPartyStatusWnd : public ZCStatusWnd {
    DECLARE_CLASS(ZCPartyStatusWnd, ZCStatusWnd, 0, Velpane)
public:
    enum : INT {
        CLASSICON_ID = (INT)0xFF0001F2,
        LEADERICON_ID = (INT)0xFF000FF2,
    };
    enum {
        PANEL_HEIGHT = 46,
        BUFF_ICONS_SHOWN = 24,  // two rows of twelve
        BUFFS_PER_ROW = 12,
        BUFF_ICON = 16,
        RIGHT_GRIP = 10,  // the rightmost pixels belong to the resize grip
    };
    // The positions of the add packet (0-based, in push order) the panel reads.
    enum EAddPacket {
        ADD_LeaderID = 0, ADD_ObjectID, ADD_LootKind, ADD_Name, ADD_CurCP, ADD_MaxCP, ADD_CurHP, ADD_MaxHP,
        ADD_CurMP, ADD_MaxMP, ADD_Unused10, ADD_ClassID, ADD_Count = 14,
    };
    // ... and of the update packet, after the object id.
    enum EUpdatePacket {
        UPD_Name = 0, UPD_CurCP, UPD_MaxCP, UPD_CurHP, UPD_MaxHP, UPD_CurMP, UPD_MaxMP, UPD_Unused7, UPD_ClassID,
    };

    ZCPartyStatusWnd() : ZCStatusWnd(144) {}
    ~ZCPartyStatusWnd() override;

    INT OnCreate() override;                                   // 37
    INT OnDestroy() override;                                  // 38
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    INT OnRButtonUp(WPARAM WParam, LPARAM LParam) override;    // 98
    // The base's, then both buff lists emptied.
    void Reset() override;

    // The packets, read in push order; a missing name leaves the panel as it is.
    void SetMemberInfo(Q5ParamStack* Stack);
    void UpdateMemberInfo(Q5ParamStack* Stack);
    // The class icon and its tooltip, the leader mark and the loot rule's tooltip.
    void RefreshMemberInfo();
    // Appends the buff and its icon (of that level).
    void AddPartySpelled(INT SkillID, INT Value, INT Level);
    void ClearPartySpelled();
    INT IsEmpty() const { return m_Name[0] == 0; }
    INT IsNamed(const TCHAR* Name) const;

    INT GetLeaderID() const { return m_LeaderID; }
    INT GetLootKind() const { return m_LootKind; }
    INT GetBuffCount() const { return m_BuffSkillIDs.Num(); }
    INT GetBuffSkillID(INT i) const { return m_BuffSkillIDs.IsValidIndex(i) ? m_BuffSkillIDs[i] : 0; }
    INT GetBuffLevel(INT i) const { return m_BuffLevels.IsValidIndex(i) ? m_BuffLevels[i] : 0; }
    ZCButton* GetClassIcon() const { return m_pClassIcon; }
    ZCButton* GetLeaderIcon() const { return m_pLeaderIcon; }
    ZCNameCtrl* GetNameCtrl() const { return m_pNameCtrl; }
    // The loot rule's text (system string) of a kind; -1 for an unknown kind.
    static INT GetLootRuleString(INT LootKind);
    // Whether the owner window draws the members' buffs.
    UBOOL IsBuffDisplayOn() const;

private:
    friend class ZCPartyWnd;
    void ReadValues(Q5ParamStack* Stack, const INT (&Positions)[MEMBER_VALUES], INT ClassPosition);

    INT m_LeaderID = 0;
    INT m_LootKind = 0;
    TArray<INT> m_BuffSkillIDs;
    TArray<INT> m_BuffLevels;  // carried when the panel's member moves up
    TArray<UTexture*> m_BuffIcons;
    UTexture* m_pDebuffOverlay = nullptr;
    ZCButton* m_pClassIcon = nullptr;
    ZCButton* m_pLeaderIcon = nullptr;
    ZCNameCtrl* m_pNameCtrl = nullptr;
};

class ZCPartyWnd : public ZCWnd, public ZConsolePartyView {
    DECLARE_CLASS(ZCPartyWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        BUFFBUTTON_ID = (INT)0xFF0001F2,
        GRIP_ID = (INT)0xFF0001F3,
        FRAME_ID = 0xFFA0B0,
    };
    enum { MAX_MEMBERS = 8, MEMBER_STEP = 46, UIEVENT_PartyChanged = 37, BUFF_TOOLTIP = 881 };

    ZCPartyWnd() = default;
    ~ZCPartyWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The framework's, then the layout; an empty party hides again.
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnResizeWnd(INT Change) override;                             // 103

    // ---- ZConsolePartyView ----
    void AddMember(Q5ParamStack* Stack) override;
    void UpdateMember(INT ObjectID, Q5ParamStack* Stack) override;
    void DeleteMember(INT ObjectID, const TCHAR* Name) override;
    void DeleteAll() override;
    void ClearPartySpelled(INT ObjectID) override;
    void AddPartySpelled(INT ObjectID, INT SkillID, INT Value, INT Level) override;
    void ToggleBuffDisplay() override;

    // Stacks the filled panels from the top, sizes the window to them.
    void Relayout();
    INT GetMemberCount() const { return m_MemberCount; }
    UBOOL IsInParty() const { return m_bInParty; }
    UBOOL IsBuffDisplayOn() const { return m_bBuffDisplay; }
    ZCPartyStatusWnd* GetPanel(INT Slot) const { return (Slot >= 0 && Slot < MAX_MEMBERS) ? m_pPanels[Slot] : nullptr; }
    INT GetExtraWidth() const { return m_ExtraWidth; }

private:
    // The panel of a listed member with the id (the first member-count panels); null when none.
    ZCPartyStatusWnd* FindListedPanel(INT ObjectID) const;
    void RaisePartyChanged();

    INT m_MemberCount = 0;
    UBOOL m_bInParty = 0;
    UBOOL m_bBuffDisplay = 0;
    ZCPartyStatusWnd* m_pPanels[MAX_MEMBERS] = {};
    ZCButton* m_pBuffButton = nullptr;
    INT m_ExtraWidth = 0;
    INT m_MaxExtraWidth = ZCStatusWnd::EXTRA_WIDTH_MAX;
    ZCResizeFrame* m_pGrip = nullptr;
    UTexture* m_pFrameTop = nullptr;
    UTexture* m_pFrameMiddle = nullptr;
    UTexture* m_pFrameBottom = nullptr;
};
