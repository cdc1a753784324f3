// ZCTargetStatusWnd: the current target's panel (ZStatusWnd.h).
//
// What the panel shows of a target record, by its three flags (NPC, owned, hostile):
//
//   target                                   gauges       second line
//   NPC, not owned, hostile (a monster)      HP only      empty
//   the player                               HP and MP    empty
//   NPC, owned, the player's own pet/summon  HP and MP    empty
//   NPC whose NPC data shows its HP          HP and MP    empty
//   any other NPC                            none         empty
//   any other player                         none         the rank's word
//
// Without a target record the panel shows a static object (the game data's name for its
// name id, and HP for kind 1), or the name of the party member with the selected id; with
// nothing selected it hides.
#include "ZStatusWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDataManager.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNameCtrl.h"

VELPANE_CONSOLE_WINDOW(ZCTargetStatusWnd)

namespace {

// Static objects of this kind (doors, gates) show their HP.
constexpr INT TargetStaticKindWithHP = 1;
// System-string ids: the clan and alliance labels of the expanded player page, and the texts shown
// in their place when the target has no clan or no alliance.
constexpr INT TargetLabelClan = 604, TargetLabelAlliance = 605, TargetNoClan = 431, TargetNoAlliance = 591;
// Wins over the pledge's standing: a target with relation -1 gets this clan colour whatever the
// standing.
constexpr DWORD TargetClanAtWar = 0xffd1a702;  // relation -1
// Picked by the pledge's Standing: above zero, exactly zero, below zero.
constexpr DWORD TargetClanFriendly = 0xff0000ff, TargetClanNeutral = 0xffaf9879, TargetClanHostile = 0xffff0000;

}  // namespace

ZCTargetStatusWnd::~ZCTargetStatusWnd() { ConditionalDestroy(); }

// Seven bands by D, each test taking the first bound D does not exceed: up to -9, -8 to -6, -5 to
// -3, -2 to 2, 3 to 5, 6 to 8, and 9 or more. For D = 4 the first four tests fail and D <= 5 picks
// the fifth colour.
DWORD ZCTargetStatusWnd::GetTargetNameColor(INT D) {
    if (D <= -9) return 0xffff0000;
    if (D <= -6) return 0xffff9191;
    if (D <= -3) return 0xfffafe91;
    if (D <= 2) return 0xffdcdcdc;
    if (D <= 5) return 0xffa2ffab;
    if (D <= 8) return 0xffa2a8fc;
    return 0xff0000ff;
}

// Hit test in window-local points over the grid OnPaint draws: cell i sits at column i %
// SKILL_ICONS_PER_ROW and row i / SKILL_ICONS_PER_ROW, SKILL_CELL apart. Both edges count, so a
// point on CX + SKILL_ICON is inside; the first matching index wins and -1 means no cell. OnPaint
// and OnPostPaint repeat the formula, so all three must change together.
INT ZCTargetStatusWnd::SkillCellAt(INT X, INT Y, INT Count) {
    for (INT i = 0; i < Count; i++) {
        const INT CX = SKILL_X + SKILL_CELL * (i % SKILL_ICONS_PER_ROW), CY = SKILL_Y + SKILL_CELL * (i / SKILL_ICONS_PER_ROW);
        if (X >= CX && X <= CX + SKILL_ICON && Y >= CY && Y <= CY + SKILL_ICON) return i;
    }
    return -1;
}

INT ZCTargetStatusWnd::OnCreate() {
    guard(ZCTargetStatusWnd::OnCreate);
    ZCStatusWnd::OnCreate();
    m_MaxExtraWidth = EXTRA_WIDTH_MAX;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // The gauges run 22 pixels short of the window width; OnResizeWnd derives the same width after
    // a resize.
    m_BarWidth = W - 22;
    // Each background is three slices: a left piece, a middle stretched across the width and a
    // right piece, one set per height mode.
    const TCHAR* const Compact[3] = {TEXT("Q5UI_VD3.SmallWnd.SmallWindow_Back1"), TEXT("Q5UI_VD3.SmallWnd.SmallWindow_Back2"),
                                     TEXT("Q5UI_VD3.SmallWnd.SmallWindow_Back3_ex")};
    const TCHAR* const Expanded[3] = {TEXT("Q5UI_VD3.SmallWnd.SmallWindow2_Back1"),
                                      TEXT("Q5UI_VD3.SmallWnd.SmallWindow2_Back2"),
                                      TEXT("Q5UI_VD3.SmallWnd.SmallWindow2_Back3_ex")};
    for (INT i = 0; i < 3; i++) {
        m_pCompactBack[i] = LoadTexture(Compact[i], 0);
        m_pExpandedBack[i] = LoadTexture(Expanded[i], 0);
    }
    m_pFrameTop = LoadTexture(TEXT("Q5UI_VD3.FRAMECTRL.SmallBar1"), 0);
    m_pFrameMiddle = LoadTexture(TEXT("Q5UI_VD3.FRAMECTRL.SmallBar2"), 0);
    m_pFrameBottom = LoadTexture(TEXT("Q5UI_VD3.FRAMECTRL.SmallBar3"), 0);
    m_pHPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar"), 0);
    m_pMPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MpBar"), 0);
    m_pHPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar_back"), 0);
    m_pMPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MpBar_back"), 0);

    ZCResizeFrame* Grip = new ZCResizeFrame(2, 0);
    Grip->SetControlID(GRIP_ID);
    // A 10-pixel grip along the right edge; its notifications reach WindowProc as GRIP_ID with the
    // width change in LParam.
    Grip->SetPosition(W - 10, 0, 10, H);
    m_pResizeGrip = AdoptChild(Grip, 0x22);

    ZCButton* Close = new ZCButton(TEXT("Q5UI_VD3.FrameCtrl.FrameCloseBtn"), TEXT("Q5UI_VD3.FrameCtrl.FrameCloseOnBtn"), 0);
    Close->SetControlID(CLOSE_ID);
    // 19 pixels from the right edge; OnResizeWnd moves it with the same offset.
    Close->SetPosition(W - 19, 6, 15, 15);
    m_pCloseBtn = AdoptChild(Close, ZWS_SHOW);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // Below the 19-pixel title row; OnInfoButton gives it the new height less 19 whenever the mode
    // flips.
    Frame->SetPosition(0, 19, 12, H - 19);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;

    ZCButton* Info = new ZCButton(TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton"), TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton"), 0);
    Info->SetControlID(INFO_ID);
    Info->SetPosition(1, 6, 11, 13);
    m_pInfoBtn = AdoptChild(Info, ZWS_SHOW);

    for (INT i = 0; i < 2; i++) {
        ZCNameCtrl* Name = new ZCNameCtrl();
        // The first line at y 9 holds the name, the second at y 27 the rank word or nothing.
        Name->SetPosition(12, i == 0 ? 9 : 27, W - 30, 14);
        Name->SetShowStackNumber(0);
        m_pNameCtrls[i] = AdoptChild(Name, 0x26);
    }
    return 1;
    unguard;
}

INT ZCTargetStatusWnd::OnDestroy() {
    guard(ZCTargetStatusWnd::OnDestroy);
    // Dropped before the base destroys the children.
    m_pCloseBtn = m_pInfoBtn = nullptr;
    m_pNameCtrls[0] = m_pNameCtrls[1] = nullptr;
    return ZCStatusWnd::OnDestroy();
    unguard;
}

INT ZCTargetStatusWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCTargetStatusWnd::WindowProc);
    // The base handles a message first; only control notifications it leaves are dispatched here
    // by the control id in WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case CLOSE_ID: OnCloseButton(); return 1;
    case INFO_ID: OnInfoButton(); return 1;
    case GRIP_ID: return OnResizeWnd((INT)LParam);
    default: return 0;
    }
    unguard;
}

void ZCTargetStatusWnd::OnCloseButton() {
    guard(ZCTargetStatusWnd::OnCloseButton);
    ZConsoleWnd* C = Console();
    if (!C) return;
    // The cancel request carries one value, the origin CANCEL_FromPanel.
    Q5ParamStack Stack(10);
    Stack.PushBack((INT)CANCEL_FromPanel);
    C->RequestTargetCancel(&Stack);
    C->PlayConsoleSoundByIndex(SOUND_Close);
    unguard;
}

void ZCTargetStatusWnd::OnInfoButton() {
    guard(ZCTargetStatusWnd::OnInfoButton);
    // Chosen from the mode before the flip: expanding puts the _Down picture on the button,
    // collapsing the plain one.
    const TCHAR* Texture = m_bExpanded ? TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton") : TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton_Down");
    if (m_pInfoBtn) {
        m_pInfoBtn->SetForeground(Texture);
        m_pInfoBtn->SetBackground(Texture);
    }
    // Also taken before the flip, so leaving the expanded mode gives COMPACT_HEIGHT and the flag
    // only changes after SetWindowSize; the frame control then spans the new height less the
    // 19-pixel title row.
    const INT Height = m_bExpanded ? COMPACT_HEIGHT : EXPANDED_HEIGHT;
    SetWindowSize(m_Rect.Width, (FLOAT)Height);
    m_bExpanded = !m_bExpanded;
    if (m_pFrameCtrl) {
        m_pFrameCtrl->MoveWindowRelativeTo(0, 19, m_Rect);
        m_pFrameCtrl->SetWindowSize(12.f, (FLOAT)(Height - 19));
    }
    unguard;
}

INT ZCTargetStatusWnd::OnResizeWnd(INT Change) {
    guard(ZCTargetStatusWnd::OnResizeWnd);
    // A zero cut means the width did not change and the layout stays; otherwise the close button
    // is re-anchored 19 pixels from the new right edge, the gauge width derived again and both
    // name lines grow or shrink by the same cut.
    const INT Cut = WidenBy(Change);
    if (!Cut) return 1;
    if (m_pCloseBtn) m_pCloseBtn->MoveWindowRelativeTo((INT)(m_Rect.Width - 19.f), 6, m_Rect);
    m_BarWidth = (INT)(m_Rect.Width - 22.f);
    for (ZCNameCtrl* Name : m_pNameCtrls)
        if (Name) Name->SetWindowSize(Name->m_Rect.Width + (FLOAT)Cut, Name->m_Rect.Height);
    return 1;
    unguard;
}

INT ZCTargetStatusWnd::OnLButtonDown(WPARAM, LPARAM) {
    guard(ZCTargetStatusWnd::OnLButtonDown);
    ZConsoleWnd* C = Console();
    if (!C || !C->GetPlayerInfo()) return 1;
    // The panel stands for the current target; with none a click has nothing to ask for.
    const INT ID = C->GetSelectedCreatureID();
    if (!ID) return 1;
    // In PK mode a click attacks the target from the player pawn's position; otherwise it asks for
    // the same target by ID again.
    if (C->IsPKMode()) {
        FLOAT X, Y, Z;
        C->GetPlayerPawnPosition(X, Y, Z);
        C->RequestAttack(ID, X, Y, Z, 0, 0);
    } else {
        C->RequestTargetByID(ID);
    }
    return 1;
    unguard;
}

void ZCTargetStatusWnd::CacheNpcSkills(INT NpcID) {
    // Rebuilt only when the NPC changes; the ID is stored before the lookup, so an NPC with no
    // game data is not looked up again on every paint.
    if (NpcID == m_CachedNpcID) return;
    m_CachedNpcID = NpcID;
    m_NpcSkills.Empty();
    // An NPC without a record in the game data has no skills to show.
    const FQ5NpcData* Data = GQ5GameData.GetNpcData(NpcID);
    if (!Data) return;
    ZConsoleWnd* C = Console();
    for (INT i = 0; i < Data->Skills.Num(); i++) {
        FSkillIcon Icon;
        Icon.SkillID = Data->Skills[i].SkillID;
        Icon.Level = Data->Skills[i].Level;
        // An entry keeps its place with a null icon when there is no console or no icon name, so
        // indices still match the grid cells.
        const TCHAR* IconName = C ? C->GetMSIconName(Icon.SkillID, Icon.Level) : nullptr;
        Icon.Icon = IconName ? LoadTexture(IconName, 0) : nullptr;
        m_NpcSkills.AddItem(Icon);
    }
}

// A negative fill skips a gauge entirely, zero draws only its back, and a positive value draws the
// fill over the back from the left; the 8 by 6 source is stretched to the width. The MP gauge at y
// 33 also needs bMP.
void ZCTargetStatusWnd::DrawHPMP(ZCGDevice* Device, INT HPFill, INT MPFill, UBOOL bMP) {
    const INT B = m_BarWidth;
    if (HPFill >= 0) {
        Device->DrawTexture(16, 26, B, 6, 0, 0, 8, 6, m_pHPBack, 255);
        if (HPFill > 0) Device->DrawTexture(16, 26, HPFill, 6, 0, 0, 8, 6, m_pHPFill, 255);
    }
    if (bMP && MPFill >= 0) {
        Device->DrawTexture(16, 33, B, 6, 0, 0, 8, 6, m_pMPBack, 255);
        if (MPFill > 0) Device->DrawTexture(16, 33, MPFill, 6, 0, 0, 8, 6, m_pMPFill, 255);
    }
}

void ZCTargetStatusWnd::DrawExpandedPlayer(ZCGDevice* Device, const User& Target) {
    const TCHAR* Clan = GQ5GameData.GetSystemString(TargetLabelClan);
    const TCHAR* Ally = GQ5GameData.GetSystemString(TargetLabelAlliance);
    // The labels are drawn in every case; only the values after them depend on the pledge.
    if (Clan) Device->DrawTextW(20, 43, STATUSCOLOR_Label, Clan);
    if (Ally) Device->DrawTextW(20, 59, STATUSCOLOR_Label, Ally);
    ZConsoleWnd* C = Console();
    // No console, a PledgeID of zero or a failed lookup all fall to the no-clan and no-alliance
    // texts.
    const FQ5PledgeInfo* Pledge = (C && Target.PledgeID) ? C->GetEnginePledgeByID(Target.PledgeID) : nullptr;
    if (!Pledge) {
        if (const TCHAR* T = GQ5GameData.GetSystemString(TargetNoClan)) Device->DrawTextW(45, 43, STATUSCOLOR_Absent, T);
        if (const TCHAR* T = GQ5GameData.GetSystemString(TargetNoAlliance)) Device->DrawTextW(45, 59, STATUSCOLOR_Absent, T);
        return;
    }
    INT X = 45;
    // The name moves to x 63 only when the crest id is positive and the crest was actually drawn.
    if (Pledge->CrestID > 0 && Device->DrawPledgeCrest(45, 43, Pledge->PledgeID)) X = 63;
    if (Pledge->Name.Len()) {
        DWORD Color = Target.Relation == -1 ? TargetClanAtWar
                      : Pledge->Standing > 0 ? TargetClanFriendly
                      : Pledge->Standing == 0 ? TargetClanNeutral
                                              : TargetClanHostile;
        Device->DrawTextW(X, 43, Color, *Pledge->Name);
    }
    X = 45;
    if (Pledge->AllyCrestID > 0 && Device->DrawAllianceCrest(53, 59, Pledge->PledgeID)) X = 63;
    // An empty alliance name shows the no-alliance text at x 45 even if an alliance crest was
    // drawn there.
    if (Pledge->AllyName.Len()) Device->DrawTextW(X, 59, STATUSCOLOR_Value, *Pledge->AllyName);
    else if (const TCHAR* T = GQ5GameData.GetSystemString(TargetNoAlliance)) Device->DrawTextW(45, 59, STATUSCOLOR_Absent, T);
}

INT ZCTargetStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCTargetStatusWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    UTexture* const* Back = m_bExpanded ? m_pExpandedBack : m_pCompactBack;
    const INT SrcH = m_bExpanded ? EXPANDED_HEIGHT : COMPACT_HEIGHT;
    // Each slice samples the full source height of the current mode and is stretched to the window
    // height; the middle is W - 44 wide.
    Device->DrawTexture(12, 0, 16, H, 0, 0, 16, SrcH, Back[0], 255);
    Device->DrawTexture(28, 0, W - 44, H, 0, 0, 16, SrcH, Back[1], 255);
    Device->DrawTexture(W - 16, 0, 19, H, 0, 0, 19, SrcH, Back[2], 255, 0);
    DrawFrameBar(Device, H);
    // Cleared every paint and set only when the NPC skill grid is drawn, so OnMouseMove and
    // OnPostPaint do not act on a grid that is no longer shown.
    m_bShowingNpcSkills = 0;

    ZConsoleWnd* C = Console();
    User* Target = C ? C->GetSelectedActor() : nullptr;
    User* Player = C ? C->GetPlayerInfo() : nullptr;
    const INT SelectedID = C ? C->GetSelectedCreatureID() : 0;
    APawn* Actor = C ? C->GetSelectedActorPointer() : nullptr;
    ZCNameCtrl* Name1 = m_pNameCtrls[0];
    ZCNameCtrl* Name2 = m_pNameCtrls[1];
    const INT B = m_BarWidth;

    if (!Target && !Actor) {
        if (!SelectedID) {
            // Origin and clip are restored before hiding, since this path returns early.
            Device->SetOrigin(0, 0);
            Device->ReleaseClip();
            HideWindow();
            return 1;
        }
        // A selected id without an actor or record names the party member with that creature id,
        // when there is one.
        if (C && C->m_pDataManager)
            if (ZCPartyMemberInfo* Member = C->m_pDataManager->GetPartyMemberInfoWithCreatureID(SelectedID))
                ShowName(Name1, *Member->GetName(), 1, STATUSCOLOR_Text);
    } else if (!Target) {
        // C is not null here: Actor could only be found through it.
        if (const FQ5WorldObject* Object = C->GetStaticObjectByID(Actor->ObjectID)) {
            ShowName(Name1, GQ5GameData.GetStaticObjectName(Object->NameID), 1, STATUSCOLOR_Text);
            ShowName(Name2, TEXT(""), 1, STATUSCOLOR_Text);
            // The second line now shows nothing, so the rank cache is reset to make the next
            // player target write its rank again.
            m_RankShown = -1;
            if (Object->Kind == TargetStaticKindWithHP) DrawHPMP(Device, BarFill(B, Object->HP, Object->MaxHP), -1, 0);
        }
    } else {
        const UBOOL bNpc = (Target->Flags & UF_NonPlayer) != 0, bOwned = (Target->Flags & UF_Owned) != 0,
                    bHostile = (Target->Flags & UF_Hostile) != 0;
        const UBOOL bMonster = bNpc && !bOwned && bHostile;
        UBOOL bOwnPet = 0;
        if (bNpc && bOwned && C) {
            FQ5PetInfo Pet;
            Pet.ID = -1;
            // Only the summon the console reports, matched by ID, counts as the player's own.
            bOwnPet = C->GetPetInfo(&Pet) && Pet.ID == Target->ID;
        }
        const UBOOL bIsPlayer = Player && Player->ID == Target->ID;
        if (bMonster || bIsPlayer || bOwnPet || (bNpc && ZConsoleServices::IsNpcHpShown(Target->NpcID))) {
            ShowName(Name1, Target->GetName(), 1, GetTargetNameColor());
            ShowName(Name2, TEXT(""), 1, STATUSCOLOR_Text);
            m_RankShown = -1;
            // Monsters pass bMP 0, so they show the HP gauge alone.
            DrawHPMP(Device, BarFill(B, Target->HP, Target->MaxHP), BarFill(B, Target->MP, Target->MaxMP), !bMonster);
        } else {
            ShowName(Name1, Target->GetName(), 1, STATUSCOLOR_Text);
            // NPCs without gauges get an empty second line and reset the rank cache the same way.
            if (bNpc) {
                ShowName(Name2, TEXT(""), 1, STATUSCOLOR_Text);
                m_RankShown = -1;
            } else if (m_RankShownFor != Target->ID || m_RankShown != Target->Rank) {
                // The rank's word is looked up again only when the target or its rank changes.
                ShowName(Name2, *ZConsoleWnd::GetUserRankText(Target->Rank), 1, STATUSCOLOR_Text);
                m_RankShownFor = Target->ID;
                m_RankShown = Target->Rank;
            }
        }
        // Expanded mode shows the skill grid for NPCs and the clan and alliance lines for players.
        if (m_bExpanded && bNpc) {
            CacheNpcSkills(Target->NpcID);
            m_bShowingNpcSkills = 1;
            for (INT i = 0; i < m_NpcSkills.Num(); i++)
                if (m_NpcSkills[i].Icon)
                    Device->DrawTextureTiled(SKILL_X + SKILL_CELL * (i % SKILL_ICONS_PER_ROW), SKILL_Y + SKILL_CELL * (i / SKILL_ICONS_PER_ROW),
                                             SKILL_ICON, SKILL_ICON, 0, 0, 32, 32, m_NpcSkills[i].Icon, 255);
        } else if (m_bExpanded) {
            DrawExpandedPlayer(Device, *Target);
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCTargetStatusWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTargetStatusWnd::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    // The hovered cell is stored plus one, so 0 means none: SkillCellAt's -1 becomes 0 and cell 2
    // becomes 3.
    m_HoveredSkill = 0;
    if (m_bExpanded && m_bShowingNpcSkills) {
        // Subtracting the window's position turns the mouse point into the local one SkillCellAt
        // expects.
        const INT Cell = SkillCellAt(UnpackPointX(LParam) - m_Rect.X, UnpackPointY(LParam) - m_Rect.Y, m_NpcSkills.Num());
        m_HoveredSkill = Cell + 1;
    }
    return 1;
    unguard;
}

INT ZCTargetStatusWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCTargetStatusWnd::OnPostPaint);
    ZCWnd::OnPostPaint(Device);
    // Checked again against the current list, which may have been rebuilt since the mouse moved.
    if (!Device || !m_bExpanded || !m_bShowingNpcSkills || m_HoveredSkill <= 0 || m_HoveredSkill > m_NpcSkills.Num())
        return 1;
    const FSkillIcon& Skill = m_NpcSkills[m_HoveredSkill - 1];
    const TCHAR* Title = ZConsoleServices::GetMSName(Skill.SkillID, Skill.Level);
    const TCHAR* Text = ZConsoleServices::GetMSDescription(Skill.SkillID, Skill.Level);
    if (!Title || !Text || !GetTooltip()) return 1;
    m_TooltipInfo.SetTooltipInfo(Title, Text, 256);
    const INT Cell = m_HoveredSkill - 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The tooltip is anchored at the hovered cell's top-left corner, found with the grid formula
    // again.
    GetTooltip()->DrawTooltip(Device, m_TooltipInfo, SKILL_X + SKILL_CELL * (Cell % SKILL_ICONS_PER_ROW),
                              SKILL_Y + SKILL_CELL * (Cell / SKILL_ICONS_PER_ROW), m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
