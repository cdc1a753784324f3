// ZCPartyWnd and ZCPartyStatusWnd: the party list (ZPartyWnd.h).
#include "ZPartyWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNameCtrl.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCPartyWnd)

namespace {

// The integer at a position of the stack; 0 when the stack has none there. Positions are
// read by kind first, so a short or odd packet never sets the stack's error flag.
INT PartyStackInt(Q5ParamStack* Stack, INT Index) {
    // Moves the stack's read index to Index before reading, so callers cannot count on the index
    // staying where it was.
    if (Stack->GetKind(Index) != PK_Int) return 0;
    Stack->SetReadIndex(Index);
    return Stack->Top();
}

// 1 with the name when the position holds a text.
UBOOL PartyStackName(Q5ParamStack* Stack, INT Index, FString& Out) {
    if (Stack->GetKind(Index) != PK_String) return 0;
    Stack->SetReadIndex(Index);
    Out = Stack->TopString();
    return 1;
}

// System string ids: the loot label, and the loot rules indexed by loot kind 0 to 4.
constexpr INT PartyLootLabel = 489;
const INT GPartyLootRules[] = {487, 488, 798, 799, 800};
// Size argument for the stack DeleteMember builds to move one member.
constexpr INT PartyShiftStackCells = 20;

}  // namespace

// ==== ZCPartyStatusWnd ==========================================================================

ZCPartyStatusWnd::~ZCPartyStatusWnd() { ConditionalDestroy(); }

// Maps a loot kind to its rule's system string id; for example, kind 2 gives 798. A kind outside 0
// to 4 gives -1, which RefreshMemberInfo treats as having no tooltip text.
INT ZCPartyStatusWnd::GetLootRuleString(INT LootKind) {
    return (LootKind >= 0 && LootKind < (INT)(sizeof(GPartyLootRules) / sizeof(GPartyLootRules[0])))
               ? GPartyLootRules[LootKind]
               : -1;
}

INT ZCPartyStatusWnd::OnCreate() {
    guard(ZCPartyStatusWnd::OnCreate);
    ZCStatusWnd::OnCreate();
    // -1 marks a panel that has no member's object id yet.
    m_ObjectID = -1;
    const INT W = (INT)m_Rect.Width;
    m_pLeftBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.SmallWindow_back1"), 0);
    m_pBackground = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.SmallWindow_back2"), 0);
    m_pRightBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.SmallWindow_back3_ex"), 0);
    m_pHPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar"), 0);
    m_pMPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MpBar"), 0);
    m_pCPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.cpBar"), 0);
    m_pHPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar_back"), 0);
    m_pMPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MpBar_back"), 0);
    m_pCPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.CpBar_back"), 0);
    m_pDebuffOverlay = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.debuff"), 0);

    // Both icons are hidden until the panel shows (children show with their parent).
    ZCButton* Class = new ZCButton(TEXT("Q5UI_VD3.PartyWnd.party_styleicon1"), TEXT("Q5UI_VD3.PartyWnd.party_styleicon1"), 0);
    Class->SetControlID(CLASSICON_ID);
    Class->SetPosition(4, 8, 11, 11);
    // The class and leader icons start at the same spot, and RefreshMemberInfo moves the leader
    // icon beside the name.
    m_pClassIcon = AdoptChild(Class, 0x22);
    ZCButton* Leader = new ZCButton(TEXT("Q5UI_VD3.PartyWnd.party_leadericon"), TEXT("Q5UI_VD3.PartyWnd.party_leadericon"), 0);
    Leader->SetControlID(LEADERICON_ID);
    Leader->SetPosition(4, 8, 11, 11);
    m_pLeaderIcon = AdoptChild(Leader, 0x22);
    ZCNameCtrl* Name = new ZCNameCtrl();
    Name->SetPosition(0, 8, W, 14);
    Name->SetShowStackNumber(0);
    m_pNameCtrl = AdoptChild(Name, 0x26);
    return 1;
    unguard;
}

INT ZCPartyStatusWnd::OnDestroy() {
    guard(ZCPartyStatusWnd::OnDestroy);
    m_pClassIcon = m_pLeaderIcon = nullptr;
    m_pNameCtrl = nullptr;
    return ZCStatusWnd::OnDestroy();
    unguard;
}

void ZCPartyStatusWnd::Reset() {
    ZCStatusWnd::Reset();
    // Buffs are cleared along with the base state, so a freed panel keeps no icons for the next
    // member.
    ClearPartySpelled();
}

void ZCPartyStatusWnd::ClearPartySpelled() {
    m_BuffSkillIDs.Empty();
    m_BuffLevels.Empty();
    m_BuffIcons.Empty();
}

void ZCPartyStatusWnd::AddPartySpelled(INT SkillID, INT Value, INT Level) {
    (void)Value;
    // The three buff arrays stay parallel, with one entry each per call. A skill without an icon
    // name stores null so the indices still match, and Value is not kept.
    m_BuffSkillIDs.AddItem(SkillID);
    m_BuffLevels.AddItem(Level);
    const TCHAR* IconName = GConsoleWnd ? GConsoleWnd->GetMSIconName(SkillID, Level) : nullptr;
    m_BuffIcons.AddItem(IconName ? LoadTexture(IconName, 0) : nullptr);
}

INT ZCPartyStatusWnd::IsNamed(const TCHAR* Name) const {
    // A panel with an empty name never matches, so DeleteMember cannot pick a free panel by an
    // empty name.
    return Name && m_Name[0] && appStrcmp(m_Name, Name) == 0;
}

// Positions come in the order of m_MemberValues: current and max CP, then HP, then MP. OnPaint
// pairs the values by these indices.
void ZCPartyStatusWnd::ReadValues(Q5ParamStack* Stack, const INT (&Positions)[MEMBER_VALUES], INT ClassPosition) {
    for (INT i = 0; i < MEMBER_VALUES; i++) m_MemberValues[i] = PartyStackInt(Stack, Positions[i]);
    m_ClassID = PartyStackInt(Stack, ClassPosition);
}

void ZCPartyStatusWnd::SetMemberInfo(Q5ParamStack* Stack) {
    guard(ZCPartyStatusWnd::SetMemberInfo);
    if (!Stack) return;
    // All positions are offsets from the stack's current read index, so the caller must leave that
    // index at the member's first value.
    const INT Base = Stack->GetReadIndex();
    FString Name;
    // Without a name in its place, the packet changes nothing on the panel.
    if (!PartyStackName(Stack, Base + ADD_Name, Name)) return;
    // Leader id, object id and loot kind are set only by a full member packet; updates keep the
    // old ones.
    m_LeaderID = PartyStackInt(Stack, Base + ADD_LeaderID);
    m_ObjectID = PartyStackInt(Stack, Base + ADD_ObjectID);
    m_LootKind = PartyStackInt(Stack, Base + ADD_LootKind);
    SetName(*Name);
    const INT Values[MEMBER_VALUES] = {Base + ADD_CurCP, Base + ADD_MaxCP, Base + ADD_CurHP,
                                       Base + ADD_MaxHP, Base + ADD_CurMP, Base + ADD_MaxMP};
    ReadValues(Stack, Values, Base + ADD_ClassID);
    RefreshMemberInfo();
    unguard;
}

void ZCPartyStatusWnd::UpdateMemberInfo(Q5ParamStack* Stack) {
    guard(ZCPartyStatusWnd::UpdateMemberInfo);
    if (!Stack) return;
    const INT Base = Stack->GetReadIndex();
    FString Name;
    if (!PartyStackName(Stack, Base + UPD_Name, Name)) return;
    SetName(*Name);
    const INT Values[MEMBER_VALUES] = {Base + UPD_CurCP, Base + UPD_MaxCP, Base + UPD_CurHP,
                                       Base + UPD_MaxHP, Base + UPD_CurMP, Base + UPD_MaxMP};
    ReadValues(Stack, Values, Base + UPD_ClassID);
    RefreshMemberInfo();
    unguard;
}

void ZCPartyStatusWnd::RefreshMemberInfo() {
    guard(ZCPartyStatusWnd::RefreshMemberInfo);
    // An empty panel keeps its icons as they are.
    if (IsEmpty()) return;
    if (m_pClassIcon) {
        // The class icon uses the same texture for all three states.
        if (const TCHAR* Icon = ZConsoleWnd::GetClassIconName(m_ClassID)) {
            UTexture* Tex = LoadTexture(Icon, 0);
            m_pClassIcon->SetTexture(Tex, Tex, Tex);
        }
        const TCHAR* Style = ZConsoleWnd::GetClassStyleName(m_ClassID);
        const FString Tip = FString::Printf(TEXT("%s - %s"), Style ? Style : TEXT(""), *ZConsoleServices::GetClassName(m_ClassID));
        m_pClassIcon->SetToolTip(*Tip, 1, 0);
    }
    if (m_pLeaderIcon) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, m_Name);
        // The leader icon sits 11 pixels left of the centred name. A panel 160 wide with a name 60
        // wide gives 80 - 30 - 11 = 39.
        const INT X = (INT)(m_Rect.Width * 0.5f - (FLOAT)(Size.Width / 2) - 11.f);
        // A member is shown as leader when its own object id equals the leader id it received.
        if (m_ObjectID == m_LeaderID) {
            m_pLeaderIcon->ShowWindow();
            m_pLeaderIcon->MoveWindowRelativeTo(X, 8, m_Rect);
        } else {
            m_pLeaderIcon->HideWindow();
        }
        const INT Rule = GetLootRuleString(m_LootKind);
        const TCHAR* Label = GQ5GameData.GetSystemString(PartyLootLabel);
        const TCHAR* RuleText = Rule >= 0 ? GQ5GameData.GetSystemString(Rule) : nullptr;
        // When the loot kind has no rule text, the tooltip is empty.
        m_pLeaderIcon->SetToolTip(RuleText ? *FString::Printf(TEXT("%s : %s"), Label ? Label : TEXT(""), RuleText) : TEXT(""), 1,
                                  0);
    }
    unguard;
}

UBOOL ZCPartyStatusWnd::IsBuffDisplayOn() const {
    const ZCPartyWnd* Party = dynamic_cast<const ZCPartyWnd*>(GetParentWnd());
    return Party && Party->IsBuffDisplayOn();
}

INT ZCPartyStatusWnd::OnLButtonDown(WPARAM, LPARAM LParam) {
    guard(ZCPartyStatusWnd::OnLButtonDown);
    // Presses within RIGHT_GRIP of the right edge are left unhandled (the method returns 0).
    if (UnpackPointX(LParam) > (INT)((FLOAT)m_Rect.X + m_Rect.Width) - RIGHT_GRIP) return 0;
    ZConsoleWnd* C = Console();
    if (!C || !C->GetPlayerInfo() || IsEmpty()) return 1;
    // In PK mode a click attacks the member, passing along the player's own position. Otherwise it
    // targets the member.
    if (C->IsPKMode()) {
        FLOAT X, Y, Z;
        C->GetPlayerPawnPosition(X, Y, Z);
        C->RequestAttack(m_ObjectID, X, Y, Z, 0, 0);
    } else {
        C->RequestTargetByID(m_ObjectID);
    }
    return 1;
    unguard;
}

INT ZCPartyStatusWnd::OnRButtonUp(WPARAM, LPARAM LParam) {
    guard(ZCPartyStatusWnd::OnRButtonUp);
    ZConsoleWnd* C = Console();
    // Acts only when the release lies inside the panel, so a press that moves off the panel before
    // release does nothing.
    if (C && !IsEmpty() && m_Rect.IsInclude(UnpackPointX(LParam), UnpackPointY(LParam)) && C->GetPlayerInfo())
        C->AssistPartyMember(m_ObjectID);
    return 1;
    unguard;
}

INT ZCPartyStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPartyStatusWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Draws a left cap, a tiled middle and a right cap. The middle spans W - 32 and the right cap
    // starts at W - 16.
    Device->DrawTexture(0, 0, 16, PANEL_HEIGHT, 0, 0, 16, PANEL_HEIGHT, m_pLeftBack, 255);
    Device->DrawTextureTiled(16, 0, W - 32, H, 0, 0, 16, PANEL_HEIGHT, m_pBackground, 255);
    Device->DrawTexture(W - 16, 0, 19, PANEL_HEIGHT, 0, 0, 19, PANEL_HEIGHT, m_pRightBack, 255);
    if (!IsEmpty()) {
        const INT D = W - 10;
        // A current value above its maximum is drawn full and kept as the maximum.
        INT Fill[3] = {0, 0, 0};
        // Bar 0 is CP, bar 1 HP and bar 2 MP, taken from value pairs (0,1), (2,3) and (4,5). A
        // maximum of 0 leaves the bar empty.
        for (INT Bar = 0; Bar < 3; Bar++) {
            INT& Cur = m_MemberValues[2 * Bar];
            const INT Max = m_MemberValues[2 * Bar + 1];
            if (Max == 0) continue;
            if (Cur > Max) Cur = Max;
            // The fill is a width out of D = W - 10 pixels.
            Fill[Bar] = ZGaugeFill(Cur, Max, D);
        }
        ShowName(m_pNameCtrl, m_Name, 2, STATUSCOLOR_Text);
        UTexture* const Backs[3] = {m_pCPBack, m_pHPBack, m_pMPBack};
        UTexture* const Fills[3] = {m_pCPFill, m_pHPFill, m_pMPFill};
        const INT Ys[3] = {21, 28, 35};
        for (INT Bar = 0; Bar < 3; Bar++) {
            Device->DrawTexture(4, Ys[Bar], D, 6, 0, 0, 8, 6, Backs[Bar], 255);
            // The filled part is drawn only when its width is above 0, one pixel shorter than its
            // back.
            if (Fill[Bar] > 0) Device->DrawTexture(4, Ys[Bar], Fill[Bar], 5, 0, 0, 8, 6, Fills[Bar], 255);
        }
        if (IsBuffDisplayOn() && m_BuffIcons.Num() > 0) {
            // The icons stand right of the panel: the clip widens to take them in.
            Device->ReleaseClip();
            Device->SetClip(m_Rect.X, m_Rect.Y, W + 1 + BUFF_ICON * BUFFS_PER_ROW, PANEL_HEIGHT);
            // At most BUFF_ICONS_SHOWN icons are drawn. Icon i goes at column i % BUFFS_PER_ROW
            // and row i / BUFFS_PER_ROW, starting one pixel right of the panel and 5 pixels down.
            const INT Count = m_BuffIcons.Num() < BUFF_ICONS_SHOWN ? m_BuffIcons.Num() : BUFF_ICONS_SHOWN;
            for (INT i = 0; i < Count; i++) {
                const INT X = BUFF_ICON * (i % BUFFS_PER_ROW) + W + 1, Y = BUFF_ICON * (i / BUFFS_PER_ROW) + 5;
                Device->DrawTexture(X, Y, BUFF_ICON, BUFF_ICON, 0, 0, 32, 32, m_BuffIcons[i], 255);
                // Buffs in their hidden time get the debuff overlay drawn on top.
                if (ZConsoleServices::IsMSHiddenTime(m_BuffSkillIDs[i], 1))
                    Device->DrawTexture(X, Y, BUFF_ICON, BUFF_ICON, 0, 0, 26, 26, m_pDebuffOverlay, 255);
            }
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== ZCPartyWnd ================================================================================

ZCPartyWnd::~ZCPartyWnd() { ConditionalDestroy(); }

INT ZCPartyWnd::OnCreate() {
    guard(ZCPartyWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    m_pFrameTop = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar1"), 0);
    m_pFrameMiddle = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar2"), 0);
    m_pFrameBottom = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar3"), 0);

    ZCButton* Buff = new ZCButton(TEXT("Q5UI_VD3.PartyWnd.party_buffbutton"), TEXT("Q5UI_VD3.PartyWnd.party_buffbutton_down"), 0);
    Buff->SetControlID(BUFFBUTTON_ID);
    Buff->SetPosition(1, 7, 11, 13);
    m_pBuffButton = AdoptChild(Buff, 0x22);
    if (m_pBuffButton) m_pBuffButton->SetToolTip(BUFF_TOOLTIP, 1);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 18, 12, H);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    ZCResizeFrame* Grip = new ZCResizeFrame(2, 0);
    Grip->SetControlID(GRIP_ID);
    // The grip covers the rightmost 10 pixels, and its notifications are handled as width changes.
    Grip->SetPosition(W - 10, 0, 10, H);
    m_pGrip = AdoptChild(Grip, 0x22);

    for (ZCPartyStatusWnd*& Panel : m_pPanels) {
        ZCPartyStatusWnd* P = new ZCPartyStatusWnd();
        // Panels stand right of the 12-pixel frame bar, 160 wide, and Relayout places them
        // vertically.
        P->SetPosition(12, 0, 160, ZCPartyStatusWnd::PANEL_HEIGHT);
        Panel = AdoptChild(P, ZWS_SHOW);
    }
    // Buff icons start hidden, and the buff button toggles them.
    m_bBuffDisplay = 0;
    return 1;
    unguard;
}

INT ZCPartyWnd::OnDestroy() {
    guard(ZCPartyWnd::OnDestroy);
    for (ZCPartyStatusWnd*& Panel : m_pPanels) Panel = nullptr;
    m_pBuffButton = nullptr;
    m_pGrip = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPartyWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPartyWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    // The members' class icons carry the same id, but they notify their own panel, which
    // takes no action on it: only the buff button flips the display.
    if ((INT)WParam == BUFFBUTTON_ID) {
        ToggleBuffDisplay();
        return 1;
    }
    // The grip's LParam is the requested width change.
    if ((INT)WParam == GRIP_ID) return OnResizeWnd((INT)LParam);
    return 0;
    unguard;
}

void ZCPartyWnd::ShowWindow() {
    guard(ZCPartyWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Relayout runs before the member check, so panels are placed even when the window hides
    // again.
    Relayout();
    // A party of no one shows nothing: its buff button alone would stand on the screen.
    if (m_MemberCount == 0) HideWindow();
    unguard;
}

void ZCPartyWnd::ToggleBuffDisplay() { m_bBuffDisplay = !m_bBuffDisplay; }

void ZCPartyWnd::RaisePartyChanged() {
    // The party-changed event goes out only through the console; without one, nothing is raised.
    if (GConsoleWnd) GConsoleWnd->ExecuteUIEvent(UIEVENT_PartyChanged);
}

ZCPartyStatusWnd* ZCPartyWnd::FindListedPanel(INT ObjectID) const {
    // Only the first m_MemberCount panels are searched. Members stay packed at the top because
    // DeleteMember moves later members up.
    for (INT i = 0; i < m_MemberCount && i < MAX_MEMBERS; i++)
        if (m_pPanels[i] && m_pPanels[i]->GetObjectID() == ObjectID) return m_pPanels[i];
    return nullptr;
}

void ZCPartyWnd::AddMember(Q5ParamStack* Stack) {
    guard(ZCPartyWnd::AddMember);
    // ShowWindow hides the window again while the count is 0. The second call, after the count
    // rises, keeps the window shown and lays the new member out.
    ShowWindow();
    // The member goes into the first free panel; with all MAX_MEMBERS panels taken, the packet is
    // dropped.
    for (ZCPartyStatusWnd* Panel : m_pPanels) {
        if (!Panel || !Panel->IsEmpty()) continue;
        Panel->SetMemberInfo(Stack);
        // A packet without a name fills nothing: the panel stays free.
        if (Panel->IsEmpty()) return;
        m_MemberCount++;
        RaisePartyChanged();
        m_bInParty = 1;
        ShowWindow();
        return;
    }
    unguard;
}

void ZCPartyWnd::UpdateMember(INT ObjectID, Q5ParamStack* Stack) {
    guard(ZCPartyWnd::UpdateMember);
    // Unknown ids are ignored.
    if (ZCPartyStatusWnd* Panel = FindListedPanel(ObjectID)) Panel->UpdateMemberInfo(Stack);
    if (m_MemberCount == 0) HideWindow();
    unguard;
}

void ZCPartyWnd::DeleteMember(INT ObjectID, const TCHAR* Name) {
    guard(ZCPartyWnd::DeleteMember);
    (void)ObjectID;
    INT Slot = -1;
    // Members are found by name, and ObjectID is not used.
    for (INT i = 0; i < MAX_MEMBERS; i++)
        if (m_pPanels[i] && m_pPanels[i]->IsNamed(Name)) {
            Slot = i;
            break;
        }
    if (Slot < 0) return;
    m_pPanels[Slot]->Reset();
    // Every later member moves up one panel, with its values, its leader mark and its buffs
    // at their own levels.
    for (INT i = Slot + 1; i < MAX_MEMBERS; i++) {
        ZCPartyStatusWnd* From = m_pPanels[i];
        ZCPartyStatusWnd* To = m_pPanels[i - 1];
        if (!From || !To || From->IsEmpty()) continue;
        // The member's data is rebuilt as a stack, which SetMemberInfo reads at its ADD_ offsets,
        // so this push order has to match those offsets. Buffs are copied with their skill and
        // level, and Value is passed as 0. Example: deleting the first of A, B and C moves B to
        // panel 0 and C to panel 1, and resets panel 2.
        Q5ParamStack Stack(PartyShiftStackCells);
        Stack.PushBack(From->GetLeaderID());
        Stack.PushBack(From->GetObjectID());
        Stack.PushBack(From->GetLootKind());
        Stack.PushBack(From->GetName());
        for (INT V = 0; V < ZCStatusWnd::MEMBER_VALUES; V++) Stack.PushBack(From->GetMemberValue(V));
        Stack.PushBack(0);
        Stack.PushBack(From->GetClassID());
        Stack.PushBack(0);
        Stack.PushBack(0);
        To->SetMemberInfo(&Stack);
        for (INT b = 0; b < From->GetBuffCount(); b++) To->AddPartySpelled(From->GetBuffSkillID(b), 0, From->GetBuffLevel(b));
        From->Reset();
    }
    // The count does not go below 0.
    if (m_MemberCount > 0) m_MemberCount--;
    RaisePartyChanged();
    if (m_MemberCount == 0) {
        m_bInParty = 0;
        HideWindow();
    }
    Relayout();
    unguard;
}

void ZCPartyWnd::DeleteAll() {
    guard(ZCPartyWnd::DeleteAll);
    // Only listed panels are reset, and the party-changed event fires only if members were listed.
    for (INT i = 0; i < m_MemberCount && i < MAX_MEMBERS; i++)
        if (m_pPanels[i]) m_pPanels[i]->Reset();
    if (m_MemberCount != 0) {
        m_MemberCount = 0;
        RaisePartyChanged();
    }
    m_bInParty = 0;
    Relayout();
    // The window is hidden even if the count was already 0.
    HideWindow();
    unguard;
}

void ZCPartyWnd::ClearPartySpelled(INT ObjectID) {
    if (ZCPartyStatusWnd* Panel = FindListedPanel(ObjectID)) Panel->ClearPartySpelled();
}

void ZCPartyWnd::AddPartySpelled(INT ObjectID, INT SkillID, INT Value, INT Level) {
    if (ZCPartyStatusWnd* Panel = FindListedPanel(ObjectID)) Panel->AddPartySpelled(SkillID, Value, Level);
}

void ZCPartyWnd::Relayout() {
    guard(ZCPartyWnd::Relayout);
    // The height is set to 0 and every panel moved to the top first; then non-empty panels are
    // stacked MEMBER_STEP apart. The window ends as tall as its members, so 3 members give 3 *
    // MEMBER_STEP.
    SetWindowSize(m_Rect.Width, 0.f);
    for (ZCPartyStatusWnd* Panel : m_pPanels)
        if (Panel) Panel->MoveWindowRelativeTo(12, 0, m_Rect);
    INT Y = 0;
    for (INT i = 0; i < MAX_MEMBERS; i++) {
        ZCPartyStatusWnd* Panel = m_pPanels[i];
        if (!Panel) continue;
        if (Panel->IsEmpty()) {
            Panel->HideWindow();
            continue;
        }
        Panel->MoveWindowRelativeTo(12, Y, m_Rect);
        // Panels are shown only while the party window itself is shown.
        if (IsShowWindow()) Panel->ShowWindow();
        Panel->RefreshMemberInfo();
        Y += MEMBER_STEP;
    }
    SetWindowSize(m_Rect.Width, (FLOAT)Y);
    if (m_pFrameCtrl) {
        // The frame bar and the grip are resized to the members' height.
        m_pFrameCtrl->MoveWindowRelativeTo(0, 18, m_Rect);
        m_pFrameCtrl->SetWindowSize(12.f, (FLOAT)Y);
    }
    if (m_pGrip) m_pGrip->SetWindowSize(m_pGrip->m_Rect.Width, (FLOAT)Y);
    unguard;
}

INT ZCPartyWnd::OnResizeWnd(INT Change) {
    guard(ZCPartyWnd::OnResizeWnd);
    // ClampWidening returns the part of Change that can be applied given m_ExtraWidth and
    // m_MaxExtraWidth, and 0 means nothing to do.
    const INT Cut = ZCStatusWnd::ClampWidening(m_ExtraWidth, m_MaxExtraWidth, Change);
    if (!Cut) return 1;
    m_ExtraWidth += Cut;
    SetWindowSize(m_Rect.Width + (FLOAT)Cut, m_Rect.Height);
    // The grip moves back to the new right edge, and each panel takes the new width less the
    // 12-pixel frame bar.
    if (m_pGrip) m_pGrip->MoveWindowRelativeTo((INT)(m_Rect.Width - 10.f), 0, m_Rect);
    for (ZCPartyStatusWnd* Panel : m_pPanels) {
        if (!Panel) continue;
        Panel->SetWindowSize(m_Rect.Width - 12.f, (FLOAT)ZCPartyStatusWnd::PANEL_HEIGHT);
        Panel->RefreshMemberInfo();
        // Name controls grow by the same Cut as the window.
        if (ZCNameCtrl* Name = Panel->GetNameCtrl()) Name->SetWindowSize(Name->m_Rect.Width + (FLOAT)Cut, Name->m_Rect.Height);
    }
    return 1;
    unguard;
}

INT ZCPartyWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPartyWnd::OnPaint);
    // Nothing is drawn when there are no members.
    if (!Device || m_MemberCount <= 0) return 1;
    const INT H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Draws the frame bar: an 8-pixel top, a middle stretched over H - 16, and an 8-pixel bottom.
    Device->DrawTexture(0, 0, 12, 8, 0, 0, 12, 8, m_pFrameTop, 255);
    Device->DrawTexture(0, 8, 12, H - 16, 0, 0, 12, 8, m_pFrameMiddle, 255);
    Device->DrawTexture(0, H - 8, 12, 8, 0, 0, 12, 8, m_pFrameBottom, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
