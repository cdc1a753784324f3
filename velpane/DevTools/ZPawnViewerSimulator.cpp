// The pawn viewer's mass-pawn simulator tab (ZPawnViewerTabs.h).
#include <cmath>

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

// Drives a crowd of simulated characters near the player's pawn for the pawn viewer's skill-test
// tab. OnCreate lays out five fields and a start button and collects the castable skill IDs. The
// start button reads the pawn count, three percent-per-second chances and an archer percentage,
// then spawns the crowd or, while running, grows or shrinks it. Each paint of the tab while
// running calls Step, which takes the seconds since the previous step and, pawn by pawn, tries a
// skill or attack, else a cancel, else a replacement. m_Pawns, m_nPawnCount, the chances and the
// step clock are the state these calls share.
const INT ZCPawnViewr_Simulator::BowSkills[BOW_SKILLS] = {56, 19, 24, 101, 0, 0};

namespace {

constexpr INT SimStartTitle = 428;
constexpr DWORD SimLabelColor = 0xFFDCDCDC;
// The fields: place (x, y, width), and their labels' boxes.
struct FSimFieldRow {
    INT X, Y, W;
    const TCHAR* Label;
    INT LabelX, LabelW;
};
// Rows follow EField order: OnCreate makes field i from row i and OnStartBtnClick reads field i as
// that EField, so reordering rows changes which value each box feeds. Each label is drawn on its
// field's Y.
const FSimFieldRow GSimFields[ZCPawnViewr_Simulator::FIELD_COUNT] = {
    {100, 30, 60, TEXT("PC개수:"), 20, 80},   {100, 60, 60, TEXT("스킬사용%:"), 20, 80},
    {100, 90, 60, TEXT("스킬중단%:"), 20, 80}, {100, 120, 60, TEXT("PC삭제%:"), 20, 80},
    {70, 150, 30, TEXT("활%:"), 25, 45},
};
// The character types an archer is drawn from.
constexpr INT ArcherTypes[ZCPawnViewr_Simulator::ARCHER_TYPES] = {0, 1, 4, 5, 7, 8};
// Where simulated pawns stand: within this distance of the player's pawn, in front of it,
// this far above.
constexpr FLOAT SimSpreadRadius = 300.f, SimSpawnRaise = 50.f;
// Draws that pick one of Count entries (never the last one past them).
INT DrawIndex(INT Count) { return (INT)(appFrand() * 0.99f * Count); }

}  // namespace

ZCPawnViewr_Simulator::ZCPawnViewr_Simulator() = default;

ZCPawnViewr_Simulator::~ZCPawnViewr_Simulator() { ConditionalDestroy(); }

INT ZCPawnViewr_Simulator::OnCreate() {
    guard(ZCPawnViewr_Simulator::OnCreate);
    ZCWnd::OnCreate();
    for (INT i = 0; i < FIELD_COUNT; i++) m_pFields[i] = AddEdit(this, 0, GSimFields[i].X, GSimFields[i].Y, GSimFields[i].W, 16);
    if ((m_pStartBtn = AddSmallButton(this, START_BTN_ID, 100, 180, 35, 16))) m_pStartBtn->SetButtonName(SimStartTitle);
    m_nSkillCount = 0;
    // Skill IDs are kept in data-list order, skipping entries with an empty or "None" second name,
    // a level other than 1 or a passive operate kind; the scan stops once MAX_SKILLS (2000) are
    // kept.
    for (const FQ5MSData* Data : GQ5GameData.GetMSDataList()) {
        if (m_nSkillCount >= MAX_SKILLS) break;
        if (Data->SecondName.IsEmpty() || Data->SecondName == TEXT("None") || Data->Level != 1 ||
            Data->OperateKind == MSOK_Passive)
            continue;
        m_Skills[m_nSkillCount++] = Data->SkillID;
    }
    return 1;
    unguard;
}

INT ZCPawnViewr_Simulator::OnDestroy() {
    guard(ZCPawnViewr_Simulator::OnDestroy);
    for (ZCEditBox*& Field : m_pFields) Field = nullptr;
    m_pStartBtn = nullptr;
    // The list goes; the pawns stay in the world.
    m_Pawns.Empty();
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPawnViewr_Simulator::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnViewr_Simulator::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == START_BTN_ID) return OnStartBtnClick();
    return 0;
    unguard;
}

INT ZCPawnViewr_Simulator::OnStartBtnClick() {
    guard(ZCPawnViewr_Simulator::OnStartBtnClick);
    FString Texts[FIELD_COUNT];
    for (INT i = 0; i < FIELD_COUNT; i++) {
        Texts[i] = EditText(m_pFields[i]);
        if (Texts[i].IsEmpty()) return 1;
    }
    // A negative or unreadable count becomes 0. The three chances are percent per second and are
    // not limited, so a chance whose product with the step's seconds exceeds 100 always fires.
    const INT Count = Max(appAtoi(*Texts[FIELD_Count]), 0);
    m_fSkillUse = appAtof(*Texts[FIELD_SkillUse]);
    m_fSkillCancel = appAtof(*Texts[FIELD_SkillCancel]);
    m_fReplace = appAtof(*Texts[FIELD_Replace]);
    m_fBow = appAtof(*Texts[FIELD_Bow]);
    // Restarting the step clock here keeps the first step after a click from counting the time
    // before it.
    m_dLastTime = appSecondsQPC();
    // A fresh start empties the list without destroying pawns a previous run left; each
    // SpawnSimPawn call adds one entry, even an empty one, so the list length equals Count.
    if (!m_bRunning) {
        m_Pawns.Empty();
        for (INT i = 0; i < Count; i++) m_Pawns.AddItem(SpawnSimPawn());
        m_nPawnCount = Count;
        m_bRunning = 1;
        return 1;
    }
    // Running: only the pawns added are made, and only the pawns taken away go.
    for (INT i = m_Pawns.Num(); i < Count; i++) m_Pawns.AddItem(SpawnSimPawn());
    // Entries go from the end, so pawns below Count keep their slots: with 8 pawns and a count of
    // 5, slots 7, 6 and 5 are destroyed.
    for (INT i = m_Pawns.Num() - 1; i >= Count; i--) {
        AQ5Pawn* Pawn = m_Pawns(i).Pawn;
        if (Pawn && Pawn->XLevel) Pawn->XLevel->DestroyActor(Pawn);
        m_Pawns.Remove(i);
    }
    m_nPawnCount = Count;
    return 1;
    unguard;
}

ZCPawnViewr_Simulator::FSimPawn ZCPawnViewr_Simulator::SpawnSimPawn() {
    guard(ZCPawnViewr_Simulator::SpawnSimPawn);
    User Record;
    INT Kind = SIMPAWN_Ordinary;
    INT Type = 0;
    // The bow field is the percent of spawns that become archers: with 30, a draw of 0.25 gives 25
    // < 30 and an archer with ARCHER_WEAPON in ST_RLHAND; otherwise any character type with
    // ORDINARY_WEAPON in ST_RHAND.
    if (appFrand() * 100.f < m_fBow) {
        Kind = SIMPAWN_Archer;
        Type = ArcherTypes[DrawIndex(ARCHER_TYPES)];
        *Record.EquipWord(ST_RLHAND) = ARCHER_WEAPON;
    } else {
        Type = DrawIndex(CHARTYPE_COUNT);
        *Record.EquipWord(ST_RHAND) = ORDINARY_WEAPON;
    }
    const FCharacterType& T = GetCharacterType(Type);
    Record.Race = T.Race;
    Record.Sex = T.Sex;
    Record.ClassID = T.ClassID;

    APawn* Player = GetPlayerController() ? GetPlayerController()->Pawn : nullptr;
    // The angle runs from 0 to pi, so the sine is never negative: pawns land on a half disc of
    // radius up to 300 on the positive-Y side of the player's pawn, 50 units up, or around the
    // world origin when there is no player pawn.
    const FLOAT Angle = appFrand() * (FLOAT)M_PI;
    const FLOAT Distance = appFrand() * SimSpreadRadius;
    FVector At = Player ? Player->Location : FVector();
    At.Z += SimSpawnRaise;
    At.X += std::cos(Angle) * Distance;
    At.Y += std::sin(Angle) * Distance;

    FSimPawn Entry;
    // A missing controller, class or spawned actor returns an entry with no pawn and kind
    // SIMPAWN_None, which TryUseSkill, TryCancelSkill and DrawTarget pass over; TryReplace may
    // still refill that slot.
    APlayerController* Controller = SpawnController(TEXT("Src/ZPawnViewerWnd"), At);
    UClass* Class = Controller ? LoadPawnClass(Record.GetClassNamePointer()) : nullptr;
    if (Controller) Controller->PawnClass = Class;
    AQ5Pawn* Pawn = Class ? Cast<AQ5Pawn>(Controller->XLevel->SpawnActor(Class, At, FRotator())) : nullptr;
    if (!Pawn) return Entry;
    Pawn->Owner = Controller;
    Controller->Possess(Pawn);
    PreparePawn(Pawn);
    Record.Pawn = Pawn;
    Record.SetPawnResource();
    Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0);
    Entry.Pawn = Pawn;
    Entry.Kind = Kind;
    return Entry;
    unguard;
}

// ---- The step -------------------------------------------------------------------------------------

UBOOL ZCPawnViewr_Simulator::Chance(FLOAT PercentPerSecond) const {
    // Example: 20 percent per second over a 0.1 s step gives 2, which beats a draw in the 0 to 100
    // range only about 2 times in 100.
    const FLOAT Draw = appFrand() * 100.f;
    return PercentPerSecond * (FLOAT)m_dElapsed > Draw;
}

INT ZCPawnViewr_Simulator::DrawTarget(INT Index) const {
    auto Eligible = [&](INT j) { return j != Index && m_Pawns.IsValidIndex(j) && m_Pawns(j).Pawn && m_Pawns(j).Kind != SIMPAWN_None; };
    // Drawing until another pawn comes up would never end without one.
    UBOOL bAny = 0;
    for (INT j = 0; j < m_nPawnCount && !bAny; j++) bAny = Eligible(j);
    if (!bAny) return -1;
    for (;;) {
        // The pawn itself, an empty slot or an index past the list is simply drawn again.
        const INT j = (INT)(appFrand() * m_nPawnCount);
        if (Eligible(j)) return j;
    }
}

INT ZCPawnViewr_Simulator::TryUseSkill(INT Index) {
    guard(ZCPawnViewr_Simulator::TryUseSkill);
    if (m_fSkillUse * (FLOAT)m_dElapsed < appFrand() * 100.f) return 0;
    if (!m_Pawns.IsValidIndex(Index)) return 0;
    FSimPawn& Entry = m_Pawns(Index);
    AQ5Pawn* Pawn = Entry.Pawn;
    if (Entry.Kind == SIMPAWN_None || !Pawn || Pawn->Action == PACT_Magic) return 0;
    // Ordinary pawns draw a listed skill, archers a bow skill; a drawn 0 means a plain attack, as
    // does every ordinary draw when no skill was listed, since m_Skills starts zeroed.
    const INT Skill = Entry.Kind == SIMPAWN_Ordinary ? m_Skills[DrawIndex(m_nSkillCount)] : BowSkills[DrawIndex(BOW_SKILLS)];
    const INT TargetIndex = DrawTarget(Index);
    if (TargetIndex < 0) return 0;
    AQ5Pawn* Target = m_Pawns(TargetIndex).Pawn;
    APlayerController* Controller = Pawn->Controller;
    if (Skill == 0) {
        // A plain attack.
        if (Controller) {
            Controller->ModeFlags |= CTRLM_AttackMode | CTRLM_Autonomous;
            Controller->Stop();
        }
        Pawn->ZActionStop();
        Pawn->Action = Pawn->WeaponType == WEAPONKIND_Bow ? PACT_BowAttack : PACT_Attack;
        Pawn->ActionTarget = Target;
        // Side bits from the target's index: 4 when the index is a multiple of 3, ORed with its
        // lowest bit, then doubled. Target 3 gives (4|1)*2 = 10, target 4 gives 0, target 6 gives
        // 8.
        Pawn->AttackSideBits = (DWORD)(((TargetIndex % 3 == 0 ? 4 : 0) | (TargetIndex & 1)) * 2);
        Pawn->AttackCount = 1;
        Pawn->AttackHits.Empty();
        Pawn->AttackWords[0] = Pawn->AttackWords[1] = 0;
        Pawn->bAttackFlag = 1;
        return 1;
    }
    if (Controller) Controller->Stop();
    const FQ5MSData* Data = GQ5GameData.GetMSData(Skill, 1);
    if (!Data) return 0;
    Pawn->SetMagicInfo(Skill, 1, Data->TimeValue, Data->TimeValue, Target, 1.f, nullptr);
    Pawn->TargetList.AddItem(Target);
    // A failed skill process or a cursor-ignored target clears the action, yet the call still
    // returns 1, so no cancel or replacement follows for this pawn in this step.
    if (!Pawn->InitSkillProcess() || (Target->PawnFlags & PAWNF_CursorIgnored)) {
        Pawn->Action = PACT_None;
    } else {
        Pawn->ActionTarget = Target;
        Pawn->Action = PACT_Magic;
    }
    return 1;
    unguard;
}

INT ZCPawnViewr_Simulator::TryCancelSkill(INT Index) {
    guard(ZCPawnViewr_Simulator::TryCancelSkill);
    if (!Chance(m_fSkillCancel)) return 0;
    AQ5Pawn* Pawn = m_Pawns.IsValidIndex(Index) ? m_Pawns(Index).Pawn : nullptr;
    if (!Pawn) return 0;
    Pawn->MagicCancel();
    return 1;
    unguard;
}

INT ZCPawnViewr_Simulator::TryReplace(INT Index) {
    guard(ZCPawnViewr_Simulator::TryReplace);
    // The first pawn stays: the others need one to gather round.
    if (Index == 0 || !m_Pawns.IsValidIndex(Index) || !Chance(m_fReplace)) return 0;
    if (AQ5Pawn* Pawn = m_Pawns(Index).Pawn) {
        APlayerController* Controller = Pawn->Controller;
        if (Controller && Controller != GetPlayerController()) Controller->ModeFlags |= CTRLM_Autonomous;
        if (Pawn->XLevel) Pawn->XLevel->DestroyActor(Pawn);
    }
    // The replacement takes the same slot with a fresh archer draw; a failed spawn leaves an empty
    // entry there.
    m_Pawns(Index) = SpawnSimPawn();
    return 1;
    unguard;
}

void ZCPawnViewr_Simulator::Step(DOUBLE Now) {
    guard(ZCPawnViewr_Simulator::Step);
    m_dElapsed = Now - m_dLastTime;
    m_dLastTime = Now;
    for (INT i = 0; i < m_nPawnCount; i++)
        if (!TryUseSkill(i) && !TryCancelSkill(i)) TryReplace(i);
    unguard;
}

INT ZCPawnViewr_Simulator::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnViewr_Simulator::OnPaint);
    ZCWnd::OnPaint(Device);
    if (Device) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        for (const FSimFieldRow& Row : GSimFields) DrawLabel(Device, Row.LabelX, Row.Y, Row.LabelW, 16, SimLabelColor, Row.Label);
        Device->SetOrigin(0, 0);
        Device->ReleaseClip();
    }
    // Steps happen only as often as this tab is painted; a long gap between paints makes
    // m_dElapsed, and with it every chance, that much larger.
    if (m_bRunning) Step(appSecondsQPC());
    return 1;
    unguard;
}
