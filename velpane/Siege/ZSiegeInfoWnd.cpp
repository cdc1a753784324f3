// The castle siege information window and its date panel (ZSiegeInfoWnd.h). The participant
// panels and their list are in ZSiegePartInfoWnd.cpp.
#include "ZSiegeInfoWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCSiegeInfoMainWnd)

namespace {

constexpr DWORD SiegeLabelColor = 0xFFA3A3A3;
constexpr DWORD SiegeValueColor = 0xFFDCDCDC;
constexpr DWORD SiegeCastleColor = 0xFFB09B79;

// System strings.
enum {
    SiegeStrCurrentTime = 582,
    SiegeStrSiegeTime = 583,  // also the date tab
    SiegeStrNotChosen = 584,
    SiegeStrChooseTime = 585,
    SiegeStrAttackersTab = 586,
    SiegeStrDefendersTab = 587,
    SiegeStrOwner = 588,
    SiegeStrClan = 589,
    SiegeStrAlliance = 590,
    SiegeStrNoAlliance = 591,
    SiegeStrNoOwner = 595,
};
constexpr INT SiegeMsgConfirmDate = 663;
constexpr INT SiegeSoundWindowOpen = 5;

// The window's layout.
constexpr INT SiegeTitleH = 20;
constexpr INT SiegeHeadH = 105;                      // the owner block below the title bar
constexpr INT SiegeTabRowY = 125, SiegeTabRowH = 23;  // the tab row and its back
constexpr INT SiegePanelY = 148, SiegePanelH = 253;
constexpr INT SiegeTabX = 12, SiegeTabW = 74, SiegeTabRowW = 224;
constexpr INT SiegeCastleCentre = 120, SiegeCastleY = 41;
constexpr INT SiegeLabelX = 20, SiegeValueX = 80, SiegeAfterCrestX = 100, SiegeAllyCrestX = 88;
constexpr INT SiegeLineY[3] = {70, 86, 102};

// Returns null when the global console services are not a ZConsoleWnd; every caller checks for
// that before asking the console for anything.
ZConsoleWnd* SiegeConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// Gives an empty text in place of a missing system string, so drawing never receives a null
// pointer.
const TCHAR* SiegeString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// Keeps a text below SIEGE_TEXT_UNITS characters. For a limit L, a text of L or more characters
// keeps its first L - 1, while shorter texts pass through unchanged.
FString SiegeCut(const FString& Text) { return Text.Len() < SIEGE_TEXT_UNITS ? Text : Text.Left(SIEGE_TEXT_UNITS - 1); }

// A time as the console's siege-date text (system message 713).
FString SiegeTimeText(INT Time) {
    TCHAR Buffer[ZConsoleWnd::SYSMSG_TEXT_UNITS];
    // The buffer starts empty, so the returned text is empty when there is no console or the
    // console writes nothing into it.
    Buffer[0] = 0;
    if (ZConsoleWnd* Console = SiegeConsole()) Console->MakeSiegeDateText(Time, Buffer, ZConsoleWnd::SYSMSG_TEXT_UNITS);
    return FString(Buffer);
}

// Measures with the device's current text settings; OnPaint uses it to centre the castle name.
INT SiegeTextWidth(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

}  // namespace

// The record's head holds castle id, lord flag and clan id in that order, its tail the current
// time and the siege time. The three names are cut to the text limit.
ZSiegeInfo MakeSiegeInfo(const FSiegeCastleRecord& Record) {
    ZSiegeInfo Info;
    Info.CastleID = Record.Head[0];
    Info.LordFlag = Record.Head[1];
    Info.ClanID = Record.Head[2];
    Info.FirstText = SiegeCut(Record.Name1);
    Info.SecondText = SiegeCut(Record.Name2);
    Info.ThirdText = SiegeCut(Record.Name3);
    Info.Spare = Record.Middle;
    Info.CurrentTime = Record.Tail[0];
    Info.SiegeTime = Record.Tail[1];
    return Info;
}

// Only defenders read a state from the third value; attackers always get state 0, whatever the row
// carries.
ZSiegeClanInfo MakeSiegeClanInfo(const FSiegeParticipantRow& Row, UBOOL bDefender) {
    ZSiegeClanInfo Clan;
    Clan.ClanID = Row.Head;
    Clan.ClanName = SiegeCut(Row.Text[0]);
    Clan.SecondName = SiegeCut(Row.Text[1]);
    Clan.RowValue = Row.Values[0];
    Clan.CellValue = Row.Values[1];
    Clan.State = bDefender ? Row.Values[2] : 0;
    Clan.Spare = Row.Middle;
    Clan.AllianceName = SiegeCut(Row.Tail[0]);
    Clan.AllianceSecondName = SiegeCut(Row.Tail[1]);
    return Clan;
}

// ---- The date panel ---------------------------------------------------------------------------

ZCSiegeDateInfoWnd::ZCSiegeDateInfoWnd() { m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.SiegeWnd.siege_back31"), 0); }

// ConditionalDestroy runs the object's teardown from the destructor as well, so a panel deleted
// without OnDestroy still lets go of its children.
ZCSiegeDateInfoWnd::~ZCSiegeDateInfoWnd() { ConditionalDestroy(); }

// Reads the lord flag from the parent's siege info; false whenever the parent is not a
// ZCSiegeInfoMainWnd.
UBOOL ZCSiegeDateInfoWnd::IsLord() const {
    const ZCSiegeInfoMainWnd* Main = Cast<ZCSiegeInfoMainWnd>(GetParentWnd());
    return Main && Main->GetSiegeInfo().LordFlag;
}

// Clear runs after the combo is adopted, so the combo starts with the single prompt entry at index
// 0. If adoption fails, m_pCombo is null and every later combo step is skipped.
INT ZCSiegeDateInfoWnd::OnCreate() {
    guard(ZCSiegeDateInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCComboBox* Combo = new ZCComboBox();
    Combo->SetControlID(SIEGE_ID_DATECOMBO);
    Combo->SetPosition(80, 60, 126, 15, 0, 0, 3);
    m_pCombo = AdoptChild(Combo, ZWS_SHOW | ZWS_CLICKALL);
    Clear();
    return 1;
    unguard;
}

INT ZCSiegeDateInfoWnd::OnDestroy() {
    guard(ZCSiegeDateInfoWnd::OnDestroy);
    // Dropping the pointer before the base teardown makes later Clear, AddDate and SetDates calls
    // skip the combo instead of reaching a destroyed child.
    m_pCombo = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSiegeDateInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSiegeDateInfoWnd::WindowProc);
    // The confirmation dialog's answer comes back here, because OnDateSelected gave this window's
    // handle as the dialog's owner.
    if (Msg == ZCGaraDialogBox::ANSWER_REQUEST61) {
        OnDateConfirmed();
        return 1;
    }
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // Combo notifications are handled after the base class has processed them; LParam carries the
    // selected combo index.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == SIEGE_ID_DATECOMBO) {
        OnDateSelected((INT)LParam);
        return 1;
    }
    return Result;
    unguard;
}

// Combo index 0 is always the prompt, so time i of m_Times sits at combo index i + 1. The asked
// castle and time are not reset here; OnDateConfirmed compares the asked castle with the zeroed
// m_CastleID.
void ZCSiegeDateInfoWnd::Clear() {
    guard(ZCSiegeDateInfoWnd::Clear);
    m_Times.Empty();
    if (m_pCombo) {
        m_pCombo->Clear();
        m_pCombo->AddString(SiegeStrChooseTime);
        m_pCombo->SetSelectedNum(0);
    }
    m_CastleID = m_ChosenIndex = m_CurrentTime = m_SiegeTime = 0;
    unguard;
}

// The combo entry and the m_Times element are added together to keep the index offset of one. The
// return value is the index in m_Times, not in the combo.
INT ZCSiegeDateInfoWnd::AddDate(INT Time) {
    guard(ZCSiegeDateInfoWnd::AddDate);
    if (m_pCombo) m_pCombo->AddString(*SiegeTimeText(Time));
    return m_Times.AddItem(Time);
    unguard;
}

// Both times are stored even without a combo. The combo shows only while no siege time is set (0)
// and the player is the lord; in every other case it is hidden.
void ZCSiegeDateInfoWnd::SetDates(INT Current, INT Siege) {
    guard(ZCSiegeDateInfoWnd::SetDates);
    m_CurrentTime = Current;
    m_SiegeTime = Siege;
    if (!m_pCombo) return;
    if (Siege == 0 && IsLord()) m_pCombo->ShowWindow();
    else m_pCombo->HideWindow();
    unguard;
}

// Index 0 is the prompt and is ignored. Choosing combo index 2 asks about m_Times(1). The castle
// and time are copied at this moment, so the confirmation sends exactly what the dialog showed,
// using the combo text as the message parameter.
void ZCSiegeDateInfoWnd::OnDateSelected(INT Index) {
    guard(ZCSiegeDateInfoWnd::OnDateSelected);
    if (Index <= 0 || !m_pCombo) return;
    m_ChosenIndex = Index;
    ZConsoleWnd* Console = SiegeConsole();
    if (!Console) return;
    // Element i + 1 of the combo box is time i; an element past the times names none.
    m_AskedCastleID = m_CastleID;
    m_bAskedTime = m_Times.IsValidIndex(Index - 1);
    m_AskedTime = m_bAskedTime ? m_Times(Index - 1) : 0;
    ZCDialogBoxInfo Info;
    Info.DialogID = SIEGE_DLG_DATE;
    Info.OwnerHandle = GetHandle();
    Info.SetSystemMessage(SiegeMsgConfirmDate);
    Info.SetMessageParams(m_pCombo->GetString(Index), nullptr, nullptr);
    Console->ShowDialogBox(Info);
    unguard;
}

void ZCSiegeDateInfoWnd::OnDateConfirmed() {
    guard(ZCSiegeDateInfoWnd::OnDateConfirmed);
    ZConsoleWnd* Console = SiegeConsole();
    // The request is sent only if a real time was chosen, the castle has not changed since the
    // question, and that time is still in the list (for example, not after a Clear).
    if (!Console || !m_bAskedTime || m_CastleID != m_AskedCastleID || m_Times.FindItemIndex(m_AskedTime) == INDEX_NONE) return;
    // The parameter stack carries the castle id first, then the chosen time.
    Q5ParamStack Stack(10);
    Stack.PushBack(m_AskedCastleID);
    Stack.PushBack(m_AskedTime);
    Console->RequestSiegeDateChange(&Stack);
    unguard;
}

// On the siege line, a positive time prints as a date. Zero prints "not chosen" only for
// non-lords, because the lord sees the combo instead. A negative time prints nothing after the
// label.
INT ZCSiegeDateInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSiegeDateInfoWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->DrawTextW(10, 30, SiegeValueColor, SiegeString(SiegeStrCurrentTime));
    Device->DrawTextW(80, 30, SiegeValueColor, *SiegeTimeText(m_CurrentTime));
    Device->DrawTextW(10, 50, SiegeValueColor, SiegeString(SiegeStrSiegeTime));
    if (m_SiegeTime > 0) Device->DrawTextW(80, 50, SiegeValueColor, *SiegeTimeText(m_SiegeTime));
    else if (m_SiegeTime == 0 && !IsLord()) Device->DrawTextW(80, 50, SiegeValueColor, SiegeString(SiegeStrNotChosen));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The window -------------------------------------------------------------------------------

ZCSiegeInfoMainWnd::ZCSiegeInfoMainWnd() {
    m_pBackTexture1 = LoadTexture(TEXT("Q5UI_vd3.SiegeWnd.Siege_Back1"), 0);
    m_pBackTexture2 = LoadTexture(TEXT("Q5UI_VD3.SiegeWnd.Siege_Back2"), 0);
}

ZCSiegeInfoMainWnd::~ZCSiegeInfoMainWnd() { ConditionalDestroy(); }

// The date panel and both participant panels share one rectangle below the tab row; only the date
// panel is adopted visible. The participant panels get their side before being hidden.
INT ZCSiegeInfoMainWnd::OnCreate() {
    guard(ZCSiegeInfoMainWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(SIEGE_ID_FRAME);
    Frame->SetPosition(0, 0, W, SiegeTitleH, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = SIEGE_ID_FRAME;

    ZCSiegeDateInfoWnd* Date = new ZCSiegeDateInfoWnd();
    Date->SetPosition(0, SiegePanelY, W, SiegePanelH, 0, 0, 3);
    m_pDateWnd = AdoptChild(Date, ZWS_SHOW);
    for (INT Side : {SIEGE_SIDE_ATTACKERS, SIEGE_SIDE_DEFENDERS}) {
        ZCSiegePartInfoWnd* Part = new ZCSiegePartInfoWnd();
        Part->SetPosition(0, SiegePanelY, W, SiegePanelH, 0, 0, 3);
        if ((Part = AdoptChild(Part, 0))) {
            Part->SetSide(Side);
            Part->HideWindow();
        }
        (Side == SIEGE_SIDE_ATTACKERS ? m_pAttackersWnd : m_pDefendersWnd) = Part;
    }

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(SIEGE_ID_TAB);
    Tabs->SetPosition(SiegeTabX, SiegeTabRowY, SiegeTabRowW, SiegeTabRowH, 0, 0, 3);
    // The tab order here (date, attackers, defenders) gives the indices 0, 1 and 2 that OnTabClick
    // expects.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        const TCHAR* Front = TEXT("Q5UI_vd3.SiegeWnd.siege_Tab3");
        m_pTabCtrl->AddTabControl(SiegeStrSiegeTime, m_pDateWnd, SiegeTabW, SiegeTabRowH, Front,
                                  TEXT("Q5UI_vd3.SiegeWnd.siege_Tab1"), 1, -1, 0);
        m_pTabCtrl->AddTabControl(SiegeStrAttackersTab, m_pAttackersWnd, SiegeTabW, SiegeTabRowH, Front,
                                  TEXT("Q5UI_vd3.SiegeWnd.siege_Tab2"), 1, -1, 0);
        m_pTabCtrl->AddTabControl(SiegeStrDefendersTab, m_pDefendersWnd, SiegeTabW, SiegeTabRowH, Front,
                                  TEXT("Q5UI_vd3.SiegeWnd.siege_Tab2"), 0, -1, 0);
    }
    return 1;
    unguard;
}

// Pointers are dropped before the base teardown, so the Clear and Add calls that follow become
// no-ops.
INT ZCSiegeInfoMainWnd::OnDestroy() {
    guard(ZCSiegeInfoMainWnd::OnDestroy);
    m_pTabCtrl = nullptr;
    m_pAttackersWnd = m_pDefendersWnd = nullptr;
    m_pDateWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSiegeInfoMainWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSiegeInfoMainWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // Tab notifications are handled after the base processing, with LParam as the clicked tab's
    // index.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == SIEGE_ID_TAB) {
        OnTabClick((INT)LParam);
        return 1;
    }
    return Result;
    unguard;
}

void ZCSiegeInfoMainWnd::ShowWindow() {
    guard(ZCSiegeInfoMainWnd::ShowWindow);
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(SiegeSoundWindowOpen);
    // The tab row re-applies its front tab as it shows again, and tells us: the date tab goes
    // in front quietly before, so showing never acts on a participant tab.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(0, 0);
    ZCWnd::ShowWindow();
    // Every showing empties the castle info and all panels, so each showing waits for the console
    // to fill it again.
    Clear();
    // The final argument of 1 lets the date tab's front placement take effect only after the
    // panels have been emptied.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(0, 1);
    unguard;
}

void ZCSiegeInfoMainWnd::Clear() {
    guard(ZCSiegeInfoMainWnd::Clear);
    // Replacing m_Info with a default record also clears the owner texts, so OnPaint falls back to
    // the "no owner" line.
    m_Info = ZSiegeInfo();
    if (m_pAttackersWnd) m_pAttackersWnd->Clear();
    if (m_pDefendersWnd) m_pDefendersWnd->Clear();
    if (m_pDateWnd) m_pDateWnd->Clear();
    unguard;
}

void ZCSiegeInfoMainWnd::SetSiegeInfo(const ZSiegeInfo& Info) {
    guard(ZCSiegeInfoMainWnd::SetSiegeInfo);
    // New castle info first empties every panel, dropping the old lists, the dates and the loaded
    // state. The castle id is then handed to each panel, and SetDates decides whether the lord's
    // combo shows.
    Clear();
    m_Info = Info;
    for (ZCSiegePartInfoWnd* Part : {m_pAttackersWnd, m_pDefendersWnd})
        if (Part) Part->SetCastleID(Info.CastleID);
    if (m_pDateWnd) {
        m_pDateWnd->SetCastleID(Info.CastleID);
        m_pDateWnd->SetDates(Info.CurrentTime, Info.SiegeTime);
    }
    unguard;
}

void ZCSiegeInfoMainWnd::AddAttacker(const ZSiegeClanInfo& Clan) {
    if (m_pAttackersWnd) m_pAttackersWnd->AddRow(Clan);
}

void ZCSiegeInfoMainWnd::AddDefender(const ZSiegeClanInfo& Clan) {
    if (m_pDefendersWnd) m_pDefendersWnd->AddRow(Clan);
}

// Index 0 shows the date panel and reapplies the stored dates, so the combo's visibility follows
// the current info. Indices 1 and 2 pick attackers or defenders; any other index is ignored.
void ZCSiegeInfoMainWnd::OnTabClick(INT Index) {
    guard(ZCSiegeInfoMainWnd::OnTabClick);
    ZConsoleWnd* Console = SiegeConsole();
    if (Index == 0) {
        if (m_pDateWnd) m_pDateWnd->ShowWindow();
        if (m_pAttackersWnd) m_pAttackersWnd->HideWindow();
        if (m_pDefendersWnd) m_pDefendersWnd->HideWindow();
        if (m_pDateWnd) m_pDateWnd->SetDates(m_Info.CurrentTime, m_Info.SiegeTime);
        return;
    }
    if (Index != 1 && Index != 2) return;
    ZCSiegePartInfoWnd* Shown = Index == 1 ? m_pAttackersWnd : m_pDefendersWnd;
    ZCSiegePartInfoWnd* Other = Index == 1 ? m_pDefendersWnd : m_pAttackersWnd;
    if (!Shown) return;
    // A list is requested only while its panel reports nothing loaded, so switching back and forth
    // does not ask again until the panel is cleared.
    if (!Shown->IsLoaded() && Console) {
        Q5ParamStack Stack(10);
        Stack.PushBack(m_Info.CastleID);
        if (Index == 1) Console->RequestSiegeAttackerList(&Stack);
        else Console->RequestSiegeDefenderList(&Stack);
    }
    // The panel is shown at once, even before its requested rows arrive; RefreshButtons updates
    // its buttons for whatever it already holds.
    if (m_pDateWnd) m_pDateWnd->HideWindow();
    Shown->ShowWindow();
    if (Other) Other->HideWindow();
    Shown->RefreshButtons();
    unguard;
}

INT ZCSiegeInfoMainWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSiegeInfoMainWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture1) Device->DrawTexture(0, SiegeTitleH, W, SiegeHeadH, 0, 0, W, SiegeHeadH, m_pBackTexture1, 255);
    if (m_pBackTexture2)
        Device->DrawTexture(0, SiegeTabRowY, W, SiegeTabRowH, 0, 0, W, SiegeTabRowH, m_pBackTexture2, 255);

    ZConsoleWnd* Console = SiegeConsole();
    // Centred on x 120: a name 60 units wide starts at x 90. Nothing is drawn if there is no
    // console or the console has no name for the id.
    if (const TCHAR* Castle = Console ? Console->GetCastleName(m_Info.CastleID) : nullptr)
        Device->DrawTextW(SiegeCastleCentre - SiegeTextWidth(Castle) / 2, SiegeCastleY, SiegeCastleColor, Castle);

    const INT Labels[3] = {SiegeStrOwner, SiegeStrClan, SiegeStrAlliance};
    for (INT i = 0; i < 3; i++) Device->DrawTextW(SiegeLabelX, SiegeLineY[i], SiegeLabelColor, SiegeString(Labels[i]));

    // An empty owner name means no owner, and only that one line is drawn. Otherwise, when the
    // clan crest is drawn, the clan name moves right to x 100 to clear it.
    if (m_Info.FirstText.Len()) {
        Device->DrawTextW(SiegeValueX, SiegeLineY[0], SiegeValueColor, *m_Info.FirstText);
        const INT bClanCrest = Device->DrawPledgeCrest(SiegeValueX, SiegeLineY[1], m_Info.ClanID);
        Device->DrawTextW(bClanCrest ? SiegeAfterCrestX : SiegeValueX, SiegeLineY[1], SiegeValueColor, *m_Info.SecondText);
        if (!m_Info.ThirdText.Len()) {
            Device->DrawTextW(SiegeValueX, SiegeLineY[2], SiegeValueColor, SiegeString(SiegeStrNoAlliance));
        } else {
            // The alliance crest is the owning clan's alliance's: looked up by the clan id.
            const INT bAllyCrest = Device->DrawAllianceCrest(SiegeAllyCrestX, SiegeLineY[2], m_Info.ClanID);
            Device->DrawTextW(bAllyCrest ? SiegeAfterCrestX : SiegeValueX, SiegeLineY[2], SiegeValueColor, *m_Info.ThirdText);
        }
    } else {
        Device->DrawTextW(SiegeValueX, SiegeLineY[0], SiegeValueColor, SiegeString(SiegeStrNoOwner));
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- ZConsoleSiegeInfo ------------------------------------------------------------------------

void ZCSiegeInfoMainWnd::SetCastleInfo(const FSiegeCastleRecord& Record) { SetSiegeInfo(MakeSiegeInfo(Record)); }

// Emptying the attackers' list presumably lets the next click on their tab ask for it again.
void ZCSiegeInfoMainWnd::ResetAttackerList() {
    if (m_pAttackersWnd) m_pAttackersWnd->ResetList();
}

void ZCSiegeInfoMainWnd::ResetDefenderList() {
    if (m_pDefendersWnd) m_pDefendersWnd->ResetList();
}

// Attacker rows go through the same conversion as defender rows, with their state forced to 0.
void ZCSiegeInfoMainWnd::AddAttacker(const FSiegeParticipantRow& Row) { AddAttacker(MakeSiegeClanInfo(Row, 0)); }

void ZCSiegeInfoMainWnd::AddDefender(const FSiegeParticipantRow& Row) { AddDefender(MakeSiegeClanInfo(Row, 1)); }

// Each call adds one selectable date, so the console's call order becomes the combo's order.
void ZCSiegeInfoMainWnd::SetSiegeDate(INT Date) {
    if (m_pDateWnd) m_pDateWnd->AddDate(Date);
}

// Runs once the console has sent the whole attacker list, so the panel's buttons reflect the
// complete set of rows.
void ZCSiegeInfoMainWnd::EndAttackerList() {
    if (m_pAttackersWnd) m_pAttackersWnd->RefreshButtons();
}

// Runs once the whole defender list has arrived, so the panel's buttons reflect every row.
void ZCSiegeInfoMainWnd::EndDefenderList() {
    if (m_pDefendersWnd) m_pDefendersWnd->RefreshButtons();
}
