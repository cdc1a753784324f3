// The olympiad match windows (ZOlympiadWnd.h).
#include "ZOlympiadWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNameCtrl.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCOlympiadControlWnd)
VELPANE_CONSOLE_WINDOW(ZCOlympiadPlayerWnd)
VELPANE_CONSOLE_WINDOW(ZCOlympiadTargetWnd)

namespace {

constexpr DWORD OlympiadTextColor = 0xFFDCDCDC;
constexpr INT OlympiadStripW = 12;  // the small title bar down the left edge
constexpr INT OlympiadPieceW = 16;  // the back's end pieces
// The CP gauge spans rows 26 to 31 and the HP gauge starts at 33, so one pixel row separates the
// two 6-high gauges.
constexpr INT OlympiadGaugeX = 16, OlympiadCpY = 26, OlympiadHpY = 33, OlympiadGaugeH = 6;
constexpr INT OlympiadNameX = 25, OlympiadNameY = 6;
constexpr INT OlympiadLineX = 18, OlympiadLineY = 45, OlympiadLinePitch = 15;

// System strings and messages.
enum {
    OlympiadStrStopObserving = 611,
    OlympiadStrOtherGame = 1252,
    OlympiadMsgHitBy = 42,       // $s1: the attacker
    OlympiadMsgAttackFlag3 = 44,
    OlympiadMsgSkillUse = 46,    // $s1: the skill
    OlympiadMsgAttackFlag2 = 111,
};

// This is null when the global console services object is not a ZConsoleWnd, so every caller
// checks it before use.
ZConsoleWnd* OlympiadConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// A missing message gives an empty string rather than null, so callers can hand the result
// straight to AddMsg or DrawTextW.
const TCHAR* OlympiadMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? *Msg->Text : TEXT("");
}

// System message Number filled with the one parameter gathered before (Kind, then the value).
template <class T> FString OlympiadMessageWith(INT Number, INT Kind, T Value, INT Level = -1) {
    ZConsoleWnd* Console = OlympiadConsole();
    // With no console the result is empty, but AddMsg still stores it, so the empty line takes a
    // ring slot.
    if (!Console) return FString();
    // The parameter goes on one stack as kind, value and optional level; the message number goes
    // on a second stack. The console fills Text from both.
    Q5ParamStack Param(10);
    Param.PushBack(Kind);
    Param.PushBack(Value);
    // The level is pushed only when it is 0 or more. Skill lines pass 1; the attack line passes
    // none.
    if (Level >= 0) Param.PushBack(Level);
    Console->AddSystemMessageParam(&Param);
    Q5ParamStack End(10);
    End.PushBack(Number);
    TCHAR Text[ZConsoleWnd::SYSMSG_TEXT_UNITS];
    // If the console writes nothing into the buffer, the message comes back as an empty string.
    Text[0] = 0;
    Console->EndSystemMessageParam(&End, 1, Text, 0, ZConsoleWnd::SYSMSG_TEXT_UNITS);
    return FString(Text);
}

// The fields are popped in the struct's order. Unread is popped only to move past it; nothing
// shown here draws it.
void OlympiadReadInfo(Q5ParamStack* Stack, ZOlympiadUserInfo& Info) {
    Info.ID = Stack->Top();
    Info.Name = Stack->TopString();
    Info.Unread = Stack->Top();
    Info.CurHP = Stack->Top();
    Info.MaxHP = Stack->Top();
    Info.CurCP = Stack->Top();
    Info.MaxCP = Stack->Top();
}

// The three back pieces (left and right 16 wide, the middle between) at the window's height;
// SourceH is the height read from the textures.
void OlympiadDrawBack(ZCGDevice* Device, UTexture* const (&Piece)[3], INT W, INT H, INT SourceH) {
    // With W = 200, the left piece covers x 12 to 28, the middle covers 28 to 184 (200 - 12 - 32 =
    // 156 wide) and the right covers 184 to 200. Each source is 16 columns wide and SourceH rows
    // high.
    Device->DrawTexture(OlympiadStripW, 0, OlympiadPieceW, H, 0, 0, OlympiadPieceW, SourceH, Piece[0], 255);
    Device->DrawTexture(OlympiadStripW + OlympiadPieceW, 0, W - OlympiadStripW - 2 * OlympiadPieceW, H, 0, 0,
                        OlympiadPieceW, SourceH, Piece[1], 255);
    Device->DrawTexture(W - OlympiadPieceW, 0, OlympiadPieceW, H, 0, 0, OlympiadPieceW, SourceH, Piece[2], 255);
}

// Both gauges over their backs, GaugeW pixels wide when full; a zero maximum draws no fill,
// and a value or maximum out of its range a fill held to the gauge.
void OlympiadDrawGauges(ZCGDevice* Device, const FOlympiadLook& Look, const ZOlympiadUserInfo& Info, INT GaugeW) {
    // Both backs are drawn first and the fills go over them. The 8 by 6 source is drawn GaugeW
    // wide.
    Device->DrawTexture(OlympiadGaugeX, OlympiadCpY, GaugeW, OlympiadGaugeH, 0, 0, 8, 6, Look.CpBarBack, 255);
    Device->DrawTexture(OlympiadGaugeX, OlympiadHpY, GaugeW, OlympiadGaugeH, 0, 0, 8, 6, Look.HpBarBack, 255);
    // Because of this check, ZGaugeFill is never called with a zero maximum.
    if (Info.MaxCP != 0)
        Device->DrawTexture(OlympiadGaugeX, OlympiadCpY, ZGaugeFill(Info.CurCP, Info.MaxCP, GaugeW), OlympiadGaugeH, 0, 0, 8,
                            6, Look.CpBar, 255);
    if (Info.MaxHP != 0)
        Device->DrawTexture(OlympiadGaugeX, OlympiadHpY, ZGaugeFill(Info.CurHP, Info.MaxHP, GaugeW), OlympiadGaugeH, 0, 0, 8,
                            6, Look.HpBar, 255);
}

// The title bar down the left edge: buttons, vertical, the small bar.
ZCFrameCtrl* OlympiadStrip(ZCWnd* Owner, INT ID) {
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID(ID);
    // The strip's height is read from the owner once, here, so the owner's height must already be
    // set when this runs.
    Frame->SetPosition(0, 0, OlympiadStripW, (INT)Owner->GetWindowRect().Height, 0, 0, 3);
    // This returns AdoptChild's result, which may be null; ZCOlympiadPlayerWnd::OnCreate checks it
    // before adding the expand button.
    return Owner->AdoptChild(Frame, ZWS_SHOW);
}

}  // namespace

void FOlympiadLook::Load() {
    // The three back textures take the suffixes 1 to 3 from i + 1.
    for (INT i = 0; i < 3; i++)
        Back[i] = ZCObject::LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.SmallWnd.SmallWindow_Back%d"), i + 1), 0);
    CpBar = ZCObject::LoadTexture(TEXT("Q5UI_VD3.SmallWnd.CpBar"), 0);
    HpBar = ZCObject::LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar"), 0);
    CpBarBack = ZCObject::LoadTexture(TEXT("Q5UI_VD3.SmallWnd.CpBar_back"), 0);
    HpBarBack = ZCObject::LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HpBar_back"), 0);
}

// ---- The spectator's bar ----------------------------------------------------------------------

ZCOlympiadControlWnd::~ZCOlympiadControlWnd() { ConditionalDestroy(); }

INT ZCOlympiadControlWnd::OnCreate() {
    guard(ZCOlympiadControlWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = OlympiadStrip(this, OLYMPIAD_ID_CONTROL_FRAME);
    m_nFrameCtrlID = OLYMPIAD_ID_CONTROL_FRAME;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Olympiad.olympiad_back"), 0);
    // The buttons are 76 by 23 at x 19. The stop button sits at y 5 and the other at y 29, leaving
    // one pixel between them. The caption is set only when adoption returned a button.
    auto MakeButton = [this](INT ID, INT Y, INT Caption) {
        ZCButton* Button = new ZCButton(0, 0);
        Button->SetControlID(ID);
        Button->SetPosition(19, Y, 76, 23, 0, 0, 3);
        ZCButton* Made = AdoptChild(Button, ZWS_SHOW);
        if (Made) Made->SetButtonName(Caption);
        return Made;
    };
    m_pStopButton = MakeButton(OLYMPIAD_ID_STOP_OBSERVING, 5, OlympiadStrStopObserving);
    m_pOtherGameButton = MakeButton(OLYMPIAD_ID_OTHER_GAME, 29, OlympiadStrOtherGame);
    return 1;
    unguard;
}

INT ZCOlympiadControlWnd::OnDestroy() {
    guard(ZCOlympiadControlWnd::OnDestroy);
    // These are cleared so the members no longer point at the buttons once the window is
    // destroyed.
    m_pStopButton = m_pOtherGameButton = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCOlympiadControlWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCOlympiadControlWnd::WindowProc);
    // The base handles every message first. Only control notifications with one of the two button
    // ids are taken over.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    ZConsoleWnd* Console = OlympiadConsole();
    switch ((INT)WParam) {
    case OLYMPIAD_ID_STOP_OBSERVING:
        // With no console the click sends nothing but still reports as handled.
        if (Console) Console->RequestOlympiadObserverEnd();
        return 1;
    case OLYMPIAD_ID_OTHER_GAME:
        if (Console) Console->RequestOlympiadMatchList();
        return 1;
    default: return Result;
    }
    unguard;
}

INT ZCOlympiadControlWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCOlympiadControlWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // The origin is moved to the window's corner so drawing uses window coordinates, and the clip
    // is set to the window. Both are reset at the end so later painting starts from the screen
    // origin.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The back is drawn with source size equal to destination size, to the right of the strip.
    Device->DrawTexture(OlympiadStripW, 0, W - OlympiadStripW, H, 0, 0, W - OlympiadStripW, H, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- A match player ---------------------------------------------------------------------------

ZCOlympiadPlayerWnd::~ZCOlympiadPlayerWnd() { ConditionalDestroy(); }

INT ZCOlympiadPlayerWnd::OnCreate() {
    guard(ZCOlympiadPlayerWnd::OnCreate);
    ZCWnd::OnCreate();
    // The expand button is made only if the strip was adopted. The frame gets both heights, 46
    // collapsed and 126 expanded.
    if ((m_pFrameCtrl = OlympiadStrip(this, OLYMPIAD_ID_PLAYER_FRAME)))
        m_pFrameCtrl->CreateExpandBtn(OLYMPIAD_COLLAPSED_HEIGHT, OLYMPIAD_EXPANDED_HEIGHT);
    m_nFrameCtrlID = OLYMPIAD_ID_PLAYER_FRAME;
    m_Look.Load();
    for (INT i = 0; i < 3; i++)
        m_pExpandedBack[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.SmallWnd.SmallWindow3_Back%d"), i + 1), 0);
    // The window starts with no player: id -1, empty name, gauges and lines.
    Initialize();
    return 1;
    unguard;
}

INT ZCOlympiadPlayerWnd::OnDestroy() {
    guard(ZCOlympiadPlayerWnd::OnDestroy);
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCOlympiadPlayerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCOlympiadPlayerWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // The title bar's notification carries the new expansion state in LParam.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == OLYMPIAD_ID_PLAYER_FRAME) {
        OnFrame((INT)LParam);
        return 1;
    }
    return Result;
    unguard;
}

void ZCOlympiadPlayerWnd::Initialize() {
    m_Info = ZOlympiadUserInfo();
    m_ID = -1;
    m_MsgIndex = 0;
    // The lines are emptied so an expanded window draws none until combat events arrive.
    for (FString& Line : m_Msgs) Line.Empty();
}

void ZCOlympiadPlayerWnd::OnOlympiadUserInfo(Q5ParamStack* Stack) {
    guard(ZCOlympiadPlayerWnd::OnOlympiadUserInfo);
    if (!Stack) return;
    OlympiadReadInfo(Stack, m_Info);
    // Combat events are matched against this copy of the player's id.
    m_ID = m_Info.ID;
    unguard;
}

void ZCOlympiadPlayerWnd::AddMsg(const TCHAR* Text) {
    m_Msgs[m_MsgIndex] = Text ? Text : TEXT("");
    m_MsgIndex = (m_MsgIndex + 1) % OLYMPIAD_MSG_LINES;
}

void ZCOlympiadPlayerWnd::NotifyMagicSkillUse(INT SkillID) {
    guard(ZCOlympiadPlayerWnd::NotifyMagicSkillUse);
    // Player skills have ids below 2000; a negative id is no skill either.
    if ((DWORD)SkillID > (DWORD)OLYMPIAD_MAX_SKILL_ID) return;
    AddMsg(*OlympiadMessageWith(OlympiadMsgSkillUse, ZConsoleWnd::SYSMSGPARAM_Skill, SkillID, 1));
    unguard;
}

void ZCOlympiadPlayerWnd::OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) {
    guard(ZCOlympiadPlayerWnd::OnAttack);
    // If this player is the attacker, the target branch is never checked. As target, Flag1 takes
    // precedence over Flag2.
    if (m_ID == Attacker.ID) {
        if (Flag3) AddMsg(OlympiadMessage(OlympiadMsgAttackFlag3));
    } else if (m_ID == Target.ID) {
        if (Flag1) AddMsg(*OlympiadMessageWith(OlympiadMsgHitBy, ZConsoleWnd::SYSMSGPARAM_Text, Attacker.GetName()));
        else if (Flag2) AddMsg(OlympiadMessage(OlympiadMsgAttackFlag2));
    }
    unguard;
}

// A window whose strip was never adopted counts as collapsed.
UBOOL ZCOlympiadPlayerWnd::IsExpanded() const { return m_pFrameCtrl && m_pFrameCtrl->IsExpanded(); }

void ZCOlympiadPlayerWnd::OnFrame(INT Value) {
    guard(ZCOlympiadPlayerWnd::OnFrame);
    ZConsoleWnd* Console = OlympiadConsole();
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    if (!Root) return;
    // This finds which of the two player rows holds this window, to pick the buff strip row
    // beneath it. A window in neither row returns without moving anything.
    INT StripRow = -1;
    if (Root->GetWnd(CWND_OlympiadPlayer1) == this) StripRow = CWND_OlympiadEffects1;
    else if (Root->GetWnd(CWND_OlympiadPlayer2) == this) StripRow = CWND_OlympiadEffects2;
    ZCWnd* Strip = StripRow >= 0 ? Root->GetWnd(StripRow) : nullptr;
    if (!Strip) return;
    // The strip moves only from where this window's expansion put it: one the player dragged
    // elsewhere stays.
    const INT Top = Strip->GetWindowRect().Y, Y = m_Rect.Y;
    // With Y = 100, expanding moves a strip whose top is 146 or 147 down by 80, to 226 or 227.
    // That equals Y + 126 (or +1), so a later collapse matches and moves it back up.
    if (Value == ZFRAME_EXPANDED && (Top == Y + OLYMPIAD_COLLAPSED_HEIGHT + 1 || Top == Y + OLYMPIAD_COLLAPSED_HEIGHT))
        Strip->MoveChildWindow(0, OLYMPIAD_BUFF_SHIFT, 0.f);
    else if (Value == ZFRAME_COLLAPSED && (Top == Y + OLYMPIAD_EXPANDED_HEIGHT + 1 || Top == Y + OLYMPIAD_EXPANDED_HEIGHT))
        Strip->MoveChildWindow(0, -OLYMPIAD_BUFF_SHIFT, 0.f);
    unguard;
}

INT ZCOlympiadPlayerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCOlympiadPlayerWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const UBOOL bExpanded = IsExpanded();
    // Expanded, the three expanded pieces are read at the full height H. Collapsed, the collapsed
    // pieces are read 46 rows high whatever H is.
    if (bExpanded) OlympiadDrawBack(Device, m_pExpandedBack, W, H, H);
    else OlympiadDrawBack(Device, m_Look.Back, W, H, OLYMPIAD_COLLAPSED_HEIGHT);
    OlympiadDrawGauges(Device, m_Look, m_Info, GAUGE_WIDTH);
    Device->DrawTextW(OlympiadNameX, OlympiadNameY, OlympiadTextColor, *m_Info.Name);
    if (bExpanded)
        for (INT i = 0; i < OLYMPIAD_MSG_LINES; i++) {
            const FString& Line = GetMsgLine(i);
            // Empty slots are skipped but keep their row, so the I-th line always sits at 45 + 15
            // * I.
            if (Line.Len())
                Device->DrawTextW(OlympiadLineX, OlympiadLineY + OlympiadLinePitch * i, OlympiadTextColor, *Line);
        }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The fighter's target ---------------------------------------------------------------------

ZCOlympiadTargetWnd::~ZCOlympiadTargetWnd() { ConditionalDestroy(); }

INT ZCOlympiadTargetWnd::OnCreate() {
    guard(ZCOlympiadTargetWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = OlympiadStrip(this, OLYMPIAD_ID_PLAYER_FRAME);
    m_nFrameCtrlID = OLYMPIAD_ID_PLAYER_FRAME;
    m_Look.Load();
    ZCNameCtrl* Name = new ZCNameCtrl();
    // The name control spans the width right of the strip, at y 6 and 14 high.
    Name->SetPosition(OlympiadStripW, 6, (INT)m_Rect.Width - OlympiadStripW, 14, 0, 0, 3);
    m_pNameCtrl = AdoptChild(Name, ZWS_SHOW | ZWS_NOHITSELF);
    Initialize();
    return 1;
    unguard;
}

INT ZCOlympiadTargetWnd::OnDestroy() {
    guard(ZCOlympiadTargetWnd::OnDestroy);
    m_pNameCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCOlympiadTargetWnd::Initialize() {
    m_Info = ZOlympiadUserInfo();
    // Unlike the player window, this resets the id to 0 rather than the struct's -1.
    m_Info.ID = 0;
    m_PlayerNum = 0;
}

void ZCOlympiadTargetWnd::OnOlympiadUserInfo(Q5ParamStack* Stack) {
    guard(ZCOlympiadTargetWnd::OnOlympiadUserInfo);
    // Only the info is read here; the followed player number stays as SetPlayerNum left it.
    if (Stack) OlympiadReadInfo(Stack, m_Info);
    unguard;
}

INT ZCOlympiadTargetWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCOlympiadTargetWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The target window always draws the collapsed back, read 46 rows high.
    OlympiadDrawBack(Device, m_Look.Back, W, H, OLYMPIAD_COLLAPSED_HEIGHT);
    OlympiadDrawGauges(Device, m_Look, m_Info, GAUGE_WIDTH);
    Device->DrawTextW(OlympiadNameX, OlympiadNameY, OlympiadTextColor, *m_Info.Name);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
