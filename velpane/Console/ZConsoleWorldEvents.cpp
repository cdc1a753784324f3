// Game events around the player's character in the world: other players' chat lines with
// their colours, target choice and assistance, equipping from the hot bar, hot-bar
// registration, the clan privilege update, the pet and summon windows, the target window's
// automatic show and hide, the per-frame cursor shape and the macro list from the server.
#include "ZConsoleWindow.h"
#include "ZConsoleShortcutViews.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "Engine.h"
#include "EngineGlobals.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "VirtualMain.h"
#include "ZConsole.h"
#include "ZOptionManager.h"
#include "ZWndUtil.h"

namespace {

// The colour of a player's chat line and the chat type it is filed under.
struct FWorldChatRow {
    INT Type;
    DWORD Color;
    INT Filed;  // -1: filed under its own type
};
const FWorldChatRow WorldChatRows[] = {
    {1, 0xFFFF7200, 1},  {11, 0xFFFF7200, 1}, {2, 0xFFFF00FF, 2},  {3, 0xFF00FF00, 3},
    {4, 0xFF7D77FF, 4},  {6, 0xFF80FFFF, -1}, {7, 0xFF80FFFF, -1}, {8, 0xFFEAA5F5, 8},
    {9, 0xFF77FF99, 9},  {10, 0xFF80FFFF, 10}, {14, 0xFFDCDCDC, 14}, {15, 0xFFFFE87B, 15},
    {16, 0xFF7B7DF2, 16}, {17, 0xFF408CFF, 17}, {18, 0xFF00FFFF, 18},
};
constexpr DWORD WorldChatDefaultColor = 0xFFDCDCDC;  // any other type, filed as normal chat
constexpr INT WorldChatAnnouncerType = 10;           // speaks as system string 328
constexpr INT WorldChatAnnouncerString = 328;

}  // namespace

// ---- Chat lines --------------------------------------------------------------------------

DWORD ZConsoleWnd::GetPlayerChatColor(INT ChatType, INT* OutFiledType) {
    for (const FWorldChatRow& Row : WorldChatRows)
        if (Row.Type == ChatType) {
            if (OutFiledType) *OutFiledType = Row.Filed < 0 ? ChatType : Row.Filed;
            return Row.Color;
        }
    if (OutFiledType) *OutFiledType = CHAT_Normal;
    return WorldChatDefaultColor;
}

void ZConsoleWnd::AddWhisperHistory(const TCHAR* Name) {
    if (!Name || !*Name) return;
    // The newest whisperer last, each name once.
    m_WhisperNames.RemoveItem(FString(Name));
    m_WhisperNames.AddItem(FString(Name));
    if (ZCConsole* Root = GetInGameConsole())
        if (ZConsoleChatWindow* Chat = Root->GetChatWindow()) Chat->AddWhisperName(Name);
}

INT ZConsoleWnd::ReceiveChatEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveChatEvent);
    if (!Stack) return 0;
    const INT SenderID = Stack->Top();
    const INT ChatType = Stack->Top();
    const FString Sender = Stack->TopString();
    FString Text = Stack->TopString();
    FilterBannedWords(Text);
    if (!Text.Len()) return 0;

    INT Filed = CHAT_Normal;
    const DWORD Color = GetPlayerChatColor(ChatType, &Filed);
    const TCHAR* Name = *Sender;
    if (ChatType == WorldChatAnnouncerType) {
        const TCHAR* Announcer = GQ5GameData.GetSystemString(WorldChatAnnouncerString);
        Name = Announcer ? Announcer : TEXT("");
    } else if (ChatType == CHAT_NoSpeaker) {
        Name = TEXT("");
    }
    RouteChatMessage(SenderID, Name, *Text, Color, Filed);
    if (ChatType == CHAT_Whisper) AddWhisperHistory(*Sender);
    return 1;
    unguard;
}

// ---- Hot bar and clan privileges -----------------------------------------------------------

namespace {
enum { WorldSoundShortcutReg = 3, WorldSoundWindowOpen = 5, WorldSoundWindowClose = 6 };
constexpr INT WorldPledgePowerUIEvent = 19;
constexpr INT WorldParamCells = 10;
}  // namespace

INT ZConsoleWnd::RequestShortCutReg(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::RequestShortCutReg);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Stack) return 0;
    // A locked hot bar takes no new shortcuts: nothing is asked and nothing is heard.
    UBOOL bLocked = 0;
    if (m_pOptionManager && m_pOptionManager->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked) &&
        bLocked)
        return 0;
    const INT Result = Net->NetShortCutReg(Stack);
    PlayConsoleSoundByIndex(WorldSoundShortcutReg);
    return Result;
    unguard;
}

void ZConsoleWnd::MakePledgePowerParams(const User& Player, Q5ParamStack& Out) {
    Out.PushBack(Player.PledgeStandingWord);
    for (BYTE Value : Player.PledgeStandingBytes) Out.PushBack((INT)Value);
}

void ZConsoleWnd::PledgePowerEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::PledgePowerEvent);
    if (!Stack) return;
    const INT Power = Stack->Top();
    User* Player = GetPlayerInfo();
    if (!Player) return;
    Player->SetPledgePower(Power);
    Q5ParamStack Params(WorldParamCells);
    MakePledgePowerParams(*Player, Params);
    ExecuteUIEventWithStack(WorldPledgePowerUIEvent, &Params);
    unguard;
}

// ---- Pet, summon and target windows ------------------------------------------------------

void ZConsoleWnd::ShowPetWndEvent(INT Kind) {
    guard(ZConsoleWnd::ShowPetWndEvent);
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(Kind == 1 ? CWND_Summoned : CWND_Pet) : nullptr;
    if (Wnd) Wnd->ShowWindow();
    PlayConsoleSoundByIndex(WorldSoundWindowOpen);
    if (Wnd) Wnd->SetFocus();
    unguard;
}

void ZConsoleWnd::HidePetWnds(const INT (&Order)[4]) {
    guard(ZConsoleWnd::HidePetWnds);
    if (ZCConsole* Root = GetInGameConsole()) {
        for (INT Id : Order)
            if (ZCWnd* Wnd = Root->GetWnd(Id)) Wnd->HideWindow();
        // The summon's time gauge stops and empties, and its timer counts as not running, so
        // the next summon time starts a new one.
        if (ZConsoleSummonStatus* Status = dynamic_cast<ZConsoleSummonStatus*>(Root->GetWnd(CWND_SummonedStatus)))
            Status->StopLifeTime();
    }
    PlayConsoleSoundByIndex(WorldSoundWindowClose);
    unguard;
}

void ZConsoleWnd::HidePetWndsEvent() {
    const INT Order[4] = {CWND_Pet, CWND_Summoned, CWND_PetStatus, CWND_SummonedStatus};
    HidePetWnds(Order);
}

void ZConsoleWnd::HidePetWndsEvent2() {
    const INT Order[4] = {CWND_PetStatus, CWND_SummonedStatus, CWND_Pet, CWND_Summoned};
    HidePetWnds(Order);
}

UBOOL ZConsoleWnd::HasCurrentTarget() {
    if (GetSelectedActor()) return 1;
    if (GetSelectedCreatureID()) return 1;
    return m_SelectedActorID && GetStaticObjectByID(m_SelectedActorID) ? 1 : 0;
}

void ZConsoleWnd::IsSelectedTarget() {
    guard(ZConsoleWnd::IsSelectedTarget);
    if (GIsOnlyXMLUI || !IsInUIState(TEXT("GamingState"))) return;
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_TargetStatus) : nullptr;
    if (!Wnd) return;
    if (HasCurrentTarget()) {
        if (!Wnd->IsShowWindow()) {
            Wnd->ShowWindow();
            Wnd->SetFocus();
        }
    } else if (Wnd->IsShowWindow()) {
        Wnd->HideWindow();
    }
    unguard;
}

// ---- The macro list ----------------------------------------------------------------------

INT ZConsoleWnd::UpdateShortCutMacro(INT MacroID, INT ChangeKind) {
    guard(ZConsoleWnd::UpdateShortCutMacro);
    return m_pShortcutItemManager ? m_pShortcutItemManager->UpdateMacro(MacroID, ChangeKind) : 0;
    unguard;
}

void ZConsoleWnd::ReceiveMacroListEvent(INT Total, INT bFirst, ZMacroData Macro, INT ChangeKind, INT MacroID) {
    guard(ZConsoleWnd::ReceiveMacroListEvent);
    Total &= 0xFF;
    bFirst &= 0xFF;
    const INT Kind = (SBYTE)(ChangeKind & 0xFF);
    ZConsoleMacroListWindow* List = GetMacroListWindow();
    if (m_bMacroFirstPacket) {
        m_MacroReceivedCount = 0;
        if (List) List->ClearMacros();
        if (!Total && !bFirst) {
            // The player has no macros: the list stays empty and the hot bar learns it now.
            UpdateShortCutMacro(MacroID, Kind);
            return;
        }
        m_bMacroFirstPacket = 0;
    }
    // The server counts macros in a byte; the list has room for MACRO_LIST_ENTRIES, and a
    // macro beyond them is dropped rather than written past the list's end.
    if (List && List->GetMacroCount() < MACRO_LIST_ENTRIES)
        if (FMacroInfo* Record = List->MakeMacroRecord(Macro))
            if (!AddMacro(Record)) DeleteMacroRecord(Record, 1);
    m_MacroReceivedCount++;
    // A list whose count is already reached (a first packet claiming a total of 0) ends
    // here too, so the next packet always starts a new list.
    if (m_MacroReceivedCount >= Total) {
        m_bMacroFirstPacket = 1;
        UpdateShortCutMacro(MacroID, Kind);
    }
    unguard;
}

// ---- Equipping from the hot bar ----------------------------------------------------------

UBOOL ZConsoleWnd::ShouldEquip(const ZCItem* Shortcut, ZConsolePaperDoll* PaperDoll) {
    if (!Shortcut) return 0;
    // Weapons, armour and accessories only (item types 0-2).
    if (Shortcut->ItemType < 0 || Shortcut->ItemType > 2) return 0;
    if (PaperDoll && PaperDoll->IsWearingItemClass(Shortcut->ClassID)) return 0;
    const FQ5ItemData* Data = GQ5GameData.GetItemData(Shortcut->ClassID);
    return Data && (Data->Kind == 0 || Data->Kind == 1);
}

INT ZConsoleWnd::Equip(INT Slot) {
    guard(ZConsoleWnd::Equip);
    const ZCItem* Shortcut = GetShortcutItem(Slot);
    ZCConsole* Root = GetInGameConsole();
    ZConsolePaperDoll* PaperDoll = Root ? dynamic_cast<ZConsolePaperDoll*>(Root->GetWnd(CWND_Inventory)) : nullptr;
    if (!ShouldEquip(Shortcut, PaperDoll)) return 0;
    RequestUseItem(Shortcut->ServerID);
    return 1;
    unguard;
}

// ---- The cursor over the world -----------------------------------------------------------

INT ZConsoleWnd::ChooseCursorKind(const FCursorProbe& P) {
    if (P.bRootCursor) return P.bColorCursor ? CURSOR_Normal : -1;
    if (!P.bPawn || (P.PawnFlags & CURSOR_PAWN_IGNORED)) {
        INT Kind = CURSOR_Normal;
        if (P.bPickup) Kind = CURSOR_PickUp;
        else if (P.bPKMode) Kind = CURSOR_Attack;
        return P.bColorCursor ? Kind : -1;
    }
    if (!P.Hovered) return P.bColorCursor ? CURSOR_Normal : -1;
    // Over a character the cursor changes only with colour cursors.
    if (!P.bColorCursor) return -1;
    if ((P.Player && P.Player->AttackCursorWord > 0) || P.Hovered->AttackCursorWord > 0) return CURSOR_Attack;
    if (!P.bHoveredIsTarget) return P.bPKMode ? CURSOR_Attack : CURSOR_Normal;
    if (P.bPledgeRelation) return !P.bPlayerSurrendered && !P.bTargetSurrendered ? CURSOR_Attack : CURSOR_Normal;
    if (P.bPKMode || P.bPawnAttack) return CURSOR_Attack;
    const INT Store = P.Hovered->GetPrivateStoreState();
    if (P.bPawnTalk || Store == 1 || Store == 3 || Store == 5 || Store == 8) return CURSOR_Talk;
    return CURSOR_Normal;
}

FString ZConsoleWnd::MakeGroundItemLabel(INT ClassID, UBOOL bStackable, INT Count) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    if (!Data || !Data->Name.Len()) return FString();
    if (!bStackable) return Data->Name;
    return FString::Printf(TEXT("%s(%s)"), *Data->Name, *ZWndUtil::MakeStackableNumStr(Count));
}

// One frame: where the mouse is, what lies under it, then the kind and, for an item on the
// ground, its label. ChooseCursorKind holds the order of the tests.
void ZConsoleWnd::UpdateCursor() {
    guard(ZConsoleWnd::UpdateCursor);
    UViewport* Viewport = GetMainViewport();
    if (!Viewport) return;
    if (Viewport->MouseX < 0.f || Viewport->MouseY < 0.f || Viewport->MouseX >= (FLOAT)Viewport->SizeX ||
        Viewport->MouseY >= (FLOAT)Viewport->SizeY)
        return;
    FCursorProbe Probe;
    AQ5Pickup* Pickup = nullptr;
    ProbeCursor(Probe, Pickup);
    // The label shows whatever the cursor does, with colour cursors off as well.
    if (Pickup) DrawGroundItemLabel(Pickup);
    const INT Kind = ChooseCursorKind(Probe);
    if (Kind >= 0) SetQ5Cursor(Kind, nullptr, nullptr);
    unguard;
}

void ZConsoleWnd::ProbeCursor(FCursorProbe& P, AQ5Pickup*& OutPickup) {
    OutPickup = nullptr;
    P.bColorCursor = GQ5UseColorCursor ? 1 : 0;
    // Over the interface's own windows the world under them does not count.
    if (m_pVirtualWndMain && m_pVirtualWndMain->IsCursorOverInterface()) {
        P.bRootCursor = 1;
        return;
    }
    P.bPKMode = IsPKMode() ? 1 : 0;
    UObject* Hit = m_Engine ? (UObject*)m_Engine->HitActor : nullptr;
    APawn* Pawn = Cast<APawn>(Hit);
    if (Pawn) {
        P.bPawn = 1;
        P.PawnFlags = Pawn->PawnFlags;
    }
    if (!Pawn || (Pawn->PawnFlags & CURSOR_PAWN_IGNORED)) {
        OutPickup = Cast<AQ5Pickup>(Hit);
        P.bPickup = OutPickup ? 1 : 0;
        return;
    }
    User* Hovered = GetUserByID(Pawn->ObjectID);
    User* Player = GetPlayerInfo();
    P.Hovered = Hovered;
    P.Player = Player;
    if (!Hovered) return;
    P.bPawnAttack = Pawn->IsAttackable();
    P.bPawnTalk = Pawn->IsTalkable();
    const INT TargetID = GetSelectedCreatureID();
    P.bHoveredIsTarget = TargetID && Hovered->ID == TargetID;
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!P.bHoveredIsTarget || !Net || !Player) return;
    P.bPledgeRelation = Net->NetIsPledgeWar(Player->GetPledgeID(), Hovered->GetPledgeID());
    if (!P.bPledgeRelation) return;
    P.bPlayerSurrendered = Net->NetIsSurrendered(Player->GetPledgeID(), Player->GetSurrenderWarID());
    P.bTargetSurrendered = Net->NetIsSurrendered(Hovered->GetPledgeID(), Hovered->GetSurrenderWarID());
}

void ZConsoleWnd::DrawGroundItemLabel(AQ5Pickup* Pickup) {
    FQ5WorldObject* Item = Pickup ? GetGroundItemByID(Pickup->ObjectID) : nullptr;
    UCanvas* Canvas = GetCanvasPointer();
    if (!Item || !Canvas) return;
    const FString Label = MakeGroundItemLabel(Item->ClassID, Item->bStackable, Item->Count);
    if (!Label.Len()) return;
    const FVector& At = Pickup->Location;
    Canvas->Draw3DCoordText(At.X, At.Y, At.Z + Pickup->CollisionHeight / 2.f, GROUND_ITEM_LABEL_COLOR, *Label, 0, 2, 0, 0, 0);
}
