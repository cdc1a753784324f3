// ZCPledgeWnd: layout, button rules and handlers, member rows and the header paint.
// Sections: [Layout] [Buttons] [Handlers] [Clan record and members] [Paint]
#include "ZPledgeWnd.h"

#include "Engine.h"
#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZBoardWnd.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEmpowerWnd.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZIMEManager.h"
#include "ZListCtrl.h"
#include "ZMainWnd.h"
#include "UnCanvas.h"
#include "ZTooltip.h"

// ---- [Layout] -------------------------------------------------------------------------------

namespace {

// Three button columns start at X 11, 91 and 171, so each 76-pixel button is followed by a 4-pixel
// gap. The rows sit at Y 202, 227 and 252, then at 281 and 306.
constexpr INT PledgeButtonW = 76, PledgeButtonH = 23;
// The column widths in GPledgeColumns add up to the list's width: 124 + 32 + 32 + 52 = 240. A
// column change has to keep that sum, or the columns no longer fill the list exactly.
constexpr INT PledgeListX = 8, PledgeListY = 62, PledgeListW = 240, PledgeListH = 137;
constexpr INT PledgeListUnused = 12, PledgeListRowHeight = 17;
constexpr INT PledgeHeaderH = 19;
constexpr INT PledgeIconW = 11, PledgeIconH = 11;    // class icon
constexpr INT PledgeMarkW = 32, PledgeMarkH = 11;    // log-on mark
constexpr INT PledgeRowTooltipKind = 0x8000;         // one line: system string 391 and the class name
constexpr INT PledgeTargetSystemMsgInvite = 186;     // invite without a player target
constexpr INT PledgeTargetSystemMsgTitle = 50;       // title buttons without a player target
constexpr INT PledgeNoSelectionSystemMsg = 259;      // expel without a selected row
constexpr INT PledgeLeaveRefusedSystemMsg = 239;     // leave by the master or without a record
// This is the only value the penalty button pushes. It is sent through RequestUserCommand, not
// through a clan request.
constexpr INT PledgePenaltyUserCommand = 100;
// This is the capacity of every parameter stack built here. Each request pushes a single value
// into it.
constexpr INT PledgeParamCells = 10;
// A member row's state cell: the text sorts online members first.
const TCHAR* const PledgeOnlineText = TEXT("1");
const TCHAR* const PledgeOfflineText = TEXT("2");
const TCHAR* const PledgeOnlineMark = TEXT("Q5UI_VD3.BloodHoodWnd.BloodHood_Logon");
const TCHAR* const PledgeOfflineMark = TEXT("Q5UI_VD3.BloodHoodWnd.BloodHood_Logoff");

// In OnCreate, each row is copied into one ZCLVColumn. bNumeric becomes the column's m_bNumeric,
// which sets how that column compares its cells.
struct FPledgeColumnRow {
    INT Width;
    INT Title;  // system string
    INT bNumeric;
};
// The order must match EPledgeColumn. OnCreate inserts the columns in table order, and the rows
// address their cells by the enum values.
const FPledgeColumnRow GPledgeColumns[PLEDGECOL_Count] = {
    {124, 50, 0},   // name, case-insensitive text
    {32, 88, 1},    // level, numeric
    {32, 391, 0},   // class id (text not drawn) and icon
    {52, 346, 0},   // "1" online / "2" offline (text not drawn) and mark
};

// The order must match EPledgeButton. OnCreate stores button i in m_pButtons[i], and
// GetButtonStates and ShowWindow index both by the enum. WindowProc finds a handler by comparing a
// notification's WParam with each ID, so every ID must be distinct.
const FPledgeButtonRow GPledgeButtons[PLEDGEBTN_Count] = {
    {0xF011, 11, 202, 330, &ZCPledgeWnd::OnAskJoinPledgeBtnClick},
    {0xF013, 91, 202, 331, &ZCPledgeWnd::OnGiveNickNameBtnClick},
    {0xF01A, 171, 202, 842, &ZCPledgeWnd::OnDeleteNickNameBtnClick},
    {0xF014, 11, 227, 338, &ZCPledgeWnd::OnOustPledgeMemberBtnClick},
    {0xF019, 91, 227, 666, &ZCPledgeWnd::OnMyPledgePowBtnClick},
    {0xF018, 171, 227, 667, &ZCPledgeWnd::OnMasterPledgePowBtnClick},
    {0xF00D, 11, 252, 1205, &ZCPledgeWnd::OnStartPledgeWarBtnClick},
    {0xF00E, 91, 252, 1206, &ZCPledgeWnd::OnStopPledgeWarBtnClick},
    {0xF015, 171, 252, 337, &ZCPledgeWnd::OnWithdrawalPledgeBtnClick},
    {0xF00C, 11, 281, 332, &ZCPledgeWnd::OnRegisterCrestBtnClick},
    {0xF01B, 91, 281, 843, &ZCPledgeWnd::OnDeleteCrestBtnClick},
    {0xF01C, 171, 281, 1207, &ZCPledgeWnd::OnPenaltyBtnClick},
    {0xF010, 11, 306, 1208, &ZCPledgeWnd::OnRegisterEmblemBtnClick},
    {0xF012, 91, 306, 1209, &ZCPledgeWnd::OnDeleteEmblemBtnClick},
    {0xF01D, 171, 306, 387, &ZCPledgeWnd::OnBBSBtnClick},
};

// The player's clan page of the main character window, at (0, 66) inside it.
ZCWnd* PledgeWndMakeMainPage() {
    ZCPledgeWnd* Wnd = new ZCPledgeWnd();
    Wnd->SetPosition(0, 66, ZCPledgeWnd::WIDTH, ZCPledgeWnd::HEIGHT);
    return Wnd;
}
// The object exists for its constructor, which hands PledgeWndMakeMainPage to ZCMainWnd for the
// clan tab. Nothing reads the object afterwards.
[[maybe_unused]] const ZCMainWnd::FPageMakerRow GPledgeMainPageRow(MAINTAB_Pledge, &PledgeWndMakeMainPage);

}  // namespace

const FPledgeButtonRow* GetPledgeButtonRow(INT Button) {
    return (Button >= 0 && Button < PLEDGEBTN_Count) ? &GPledgeButtons[Button] : nullptr;
}

ZCPledgeWnd::ZCPledgeWnd() {}

ZCPledgeWnd::~ZCPledgeWnd() { ConditionalDestroy(); }

// The base is created first, then the background texture, the member list and its columns, and
// finally the fifteen buttons.
INT ZCPledgeWnd::OnCreate() {
    guard(ZCPledgeWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.BloodHoodWnd.BloodHood_Back"), 0);

    ZCListCtrl* List = new ZCListCtrl(MAX_MEMBERS, SHOWN_ROWS, PLEDGECOL_Count, PledgeListUnused, 0, PledgeListRowHeight);
    List->SetPosition(PledgeListX, PledgeListY, PledgeListW, PledgeListH);
    // AdoptChild can return null, and the columns are added only to an adopted list. m_pMemberList
    // may therefore stay null, which is why every later use of the list checks it first.
    if ((m_pMemberList = AdoptChild(List, ZWS_SHOW | ZWS_POSTPAINT))) {
        for (const FPledgeColumnRow& Row : GPledgeColumns) {
            ZCLVColumn Column;
            Column.m_nWidth = Row.Width;
            Column.m_nHeight = PledgeHeaderH;
            Column.SetSystemStringIndex(Row.Title);
            Column.m_bNumeric = Row.bNumeric;
            m_pMemberList->InsertColumn(Column);
        }
        m_pMemberList->SetTextMargin(0, 3);
    }

    for (INT i = 0; i < PLEDGEBTN_Count; i++) {
        const FPledgeButtonRow& Row = GPledgeButtons[i];
        ZCButton* Btn = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
        Btn->SetControlID(Row.ID);
        Btn->SetPosition(Row.X, Row.Y, PledgeButtonW, PledgeButtonH);
        // A button that was not adopted leaves its slot null. GetButton and ShowWindow both
        // tolerate a null slot.
        if ((m_pButtons[i] = AdoptChild(Btn, ZWS_SHOW))) m_pButtons[i]->SetButtonName(Row.Title);
    }
    return 1;
    unguard;
}

// The child pointers are cleared so that later calls find no control rather than a stale one.
// Those calls include ShowWindow, AddPledgeMember, GetSelectedMemberName and GetButton.
INT ZCPledgeWnd::OnDestroy() {
    guard(ZCPledgeWnd::OnDestroy);
    m_pMemberList = nullptr;
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

// The base handler gets every message first. A control notification goes to the table row whose ID
// equals WParam, and an unmatched ID returns 0. A general dialog answer goes to OnDialogMsg, which
// takes it without acting.
INT ZCPledgeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPledgeWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        for (const FPledgeButtonRow& Row : GPledgeButtons)
            if ((INT)WParam == Row.ID) return (this->*Row.Handler)();
        return 0;
    }
    if (Msg == (UINT)ZCGaraDialogBox::ANSWER_GENERAL) return OnDialogMsg(WParam, LParam);
    return 0;
    unguard;
}

// ---- [Buttons] ------------------------------------------------------------------------------

// The enabled states, by the player's standing:
//   master       every button but leave
//   member       leave, own privileges, penalty and clan board only
//   no clan      none (whatever the master flag says)
//   noble        the two title buttons as well, on top of the rows above
UBOOL ZCPledgeWnd::GetButtonStates(const User* Player, UBOOL (&Enabled)[PLEDGEBTN_Count]) {
    // Example with a master who has a clan and is not noble: every button is on except leave. With
    // a member: only leave, own privileges, penalty and board are on. The clan check runs before
    // the noble flag. So a noble player without a clan still gets exactly the two title buttons.
    if (!Player) return 0;
    const UBOOL bMaster = Player->IsPledgeMaster();
    for (INT i = 0; i < PLEDGEBTN_Count; i++) Enabled[i] = bMaster;
    Enabled[PLEDGEBTN_Leave] = !bMaster;
    Enabled[PLEDGEBTN_OwnPower] = Enabled[PLEDGEBTN_Penalty] = Enabled[PLEDGEBTN_Board] = 1;
    if (Player->GetPledgeID() <= 0)
        for (UBOOL& B : Enabled) B = 0;
    if (Player->Flags & UF_Noble) Enabled[PLEDGEBTN_GiveTitle] = Enabled[PLEDGEBTN_RemoveTitle] = 1;
    return 1;
}

// The scroll bar is brought up to date on every show. Without a console or a player record, the
// buttons keep whatever states they last had.
void ZCPledgeWnd::ShowWindow() {
    guard(ZCPledgeWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_pMemberList) m_pMemberList->UpdateScrollBar();
    UBOOL Enabled[PLEDGEBTN_Count];
    if (!GConsoleWnd || !GetButtonStates(GConsoleWnd->GetPlayerInfo(), Enabled)) return;
    for (INT i = 0; i < PLEDGEBTN_Count; i++)
        if (m_pButtons[i]) m_pButtons[i]->SetEnable(Enabled[i]);
    unguard;
}

// ---- [Handlers] -----------------------------------------------------------------------------

namespace {

// The current target when it is a player character (not an NPC or a pet).
User* PledgePlayerTarget() {
    User* Target = GConsoleWnd ? GConsoleWnd->GetSelectedActor() : nullptr;
    return (Target && Target->Kind == 0) ? Target : nullptr;
}

void PledgeSystemMessage(INT Index) {
    if (GConsoleWnd) GConsoleWnd->AddSystemMessage(Index, 0);
}

// The result is null at any missing link: no console, no in-game console, or a window that is not
// a ZCEmpowerWnd.
ZCEmpowerWnd* PledgeEmpowerWnd() {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    return Root ? Cast<ZCEmpowerWnd>(Root->GetWnd(CWND_Empower)) : nullptr;
}

// Asks the server for the privileges and opens the privilege window on that member.
void PledgeOpenEmpower(INT ObjectID, const TCHAR* Name, INT Mode) {
    // GConsoleWnd must be set when this is called. Both callers only get here after reading the
    // player record from it. The privilege window is emptied before it is pointed at the member,
    // so its contents belong to this target.
    GConsoleWnd->RequestPledgePower(ObjectID, Mode, nullptr);
    if (ZCEmpowerWnd* Empower = PledgeEmpowerWnd()) {
        Empower->Clear();
        Empower->SetEmpowerTarget(ObjectID, Name, Mode);
        Empower->ShowWindow();
        Empower->SetFocus();
    }
}

}  // namespace

// Nothing is shown without a console. An edit dialog gets both the default edit type and edit
// mode. A plain dialog keeps the default edit type, with edit mode 0.
void ZCPledgeWnd::ShowClanDialog(INT DialogID, INT Message, INT bEdit) {
    if (!GConsoleWnd) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(Message);
    if (bEdit) Info.EditType = EBT_Default;
    Info.EditMode = bEdit;
    GConsoleWnd->ShowDialogBox(Info);
}

// The result is null when there is no list, no selected row or no name cell. The text it returns
// may be empty.
const TCHAR* ZCPledgeWnd::GetSelectedMemberName() {
    ZCLVRecord* Row = m_pMemberList ? m_pMemberList->GetSelectedItem() : nullptr;
    ZCLVData* Name = Row ? Row->GetData(PLEDGECOL_Name) : nullptr;
    return Name ? Name->GetText() : nullptr;
}

INT ZCPledgeWnd::OnAskJoinPledgeBtnClick() {
    guard(ZCPledgeWnd::OnAskJoinPledgeBtnClick);
    User* Target = PledgePlayerTarget();
    if (!Target) {
        PledgeSystemMessage(PledgeTargetSystemMsgInvite);
        return 1;
    }
    Q5ParamStack Stack(PledgeParamCells);
    Stack.PushBack(Target->ID);
    // A non-null target means GConsoleWnd was set, so it is used here without another check. The
    // request carries only the target's ID.
    GConsoleWnd->RequestAskJoinPledge(&Stack);
    return 1;
    unguard;
}

// Both title buttons need a player target first. Giving a title opens a dialog with an edit box
// (message 256); removing one opens a plain dialog (message 1181).
INT ZCPledgeWnd::OnGiveNickNameBtnClick() {
    if (!PledgePlayerTarget()) PledgeSystemMessage(PledgeTargetSystemMsgTitle);
    else ShowClanDialog(DLG_GiveTitle, 256, 1);
    return 1;
}

INT ZCPledgeWnd::OnDeleteNickNameBtnClick() {
    if (!PledgePlayerTarget()) PledgeSystemMessage(PledgeTargetSystemMsgTitle);
    else ShowClanDialog(DLG_RemoveTitle, 1181, 0);
    return 1;
}

// This does not go through ShowClanDialog. It sets the edit type but leaves the edit mode at the
// Info's default, while ShowClanDialog with bEdit set would set both.
INT ZCPledgeWnd::OnRegisterCrestBtnClick() {
    // The dialog's OK opens the file-name dialog (17), whose OK uploads the crest.
    ZCDialogBoxInfo Info;
    Info.DialogID = DLG_RegisterCrest;
    Info.SetSystemMessage(211);
    Info.EditType = EBT_Default;
    if (GConsoleWnd) GConsoleWnd->ShowDialogBox(Info);
    return 1;
}

// Deleting the crest and deleting the emblem use the same system message, 1182, and differ only in
// their dialog ID.
INT ZCPledgeWnd::OnDeleteCrestBtnClick() {
    ShowClanDialog(DLG_DeleteCrest, 1182, 0);
    return 1;
}

INT ZCPledgeWnd::OnRegisterEmblemBtnClick() {
    ZCDialogBoxInfo Info;
    Info.DialogID = DLG_RegisterEmblem;
    Info.SetSystemMessage(1478);
    Info.EditType = EBT_Default;
    if (GConsoleWnd) GConsoleWnd->ShowDialogBox(Info);
    return 1;
}

INT ZCPledgeWnd::OnDeleteEmblemBtnClick() {
    ShowClanDialog(DLG_DeleteEmblem, 1182, 0);
    return 1;
}

// Declaring war and ending war both open dialogs with an edit box, using messages 1531 and 1532.
INT ZCPledgeWnd::OnStartPledgeWarBtnClick() {
    ShowClanDialog(DLG_DeclareWar, 1531, 1);
    return 1;
}

INT ZCPledgeWnd::OnStopPledgeWarBtnClick() {
    ShowClanDialog(DLG_EndWar, 1532, 1);
    return 1;
}

// With no selection, system message 259 is shown. A selected row with an empty name shows nothing
// at all. The name is used twice: as the message's parameter and as the dialog's reserved name.
INT ZCPledgeWnd::OnOustPledgeMemberBtnClick() {
    guard(ZCPledgeWnd::OnOustPledgeMemberBtnClick);
    const TCHAR* Name = GetSelectedMemberName();
    if (!Name) {
        PledgeSystemMessage(PledgeNoSelectionSystemMsg);
        return 1;
    }
    if (!Name[0] || !GConsoleWnd) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = DLG_Expel;
    Info.SetSystemMessage(69);
    Info.SetMessageParams(Name, nullptr, nullptr);
    Info.SetReservedName(Name);
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
    unguard;
}

// The master cannot leave, and neither can a player without a record; both get message 239. The
// clan's name is passed to message 68 even when it is empty.
INT ZCPledgeWnd::OnWithdrawalPledgeBtnClick() {
    guard(ZCPledgeWnd::OnWithdrawalPledgeBtnClick);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Player || Player->IsPledgeMaster()) {
        PledgeSystemMessage(PledgeLeaveRefusedSystemMsg);
        return 1;
    }
    ZCDialogBoxInfo Info;
    Info.DialogID = DLG_Leave;
    Info.SetSystemMessage(68);
    Info.SetMessageParams(*m_PledgeInfo.Name, nullptr, nullptr);
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
    unguard;
}

INT ZCPledgeWnd::OnPenaltyBtnClick() {
    if (!GConsoleWnd) return 1;
    Q5ParamStack Stack(PledgeParamCells);
    Stack.PushBack(PledgePenaltyUserCommand);
    GConsoleWnd->RequestUserCommand(&Stack);
    return 1;
}

// The board window is found by dynamic_cast. It is asked to open the clan board before its clan
// tab is shown. Without a console or a board window, nothing happens.
INT ZCPledgeWnd::OnBBSBtnClick() {
    guard(ZCPledgeWnd::OnBBSBtnClick);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZConsoleBoardWindow* Board = Root ? dynamic_cast<ZConsoleBoardWindow*>(Root->GetWnd(CWND_Board)) : nullptr;
    if (!Board) return 1;
    Board->OpenBBS(BOARDREQ_Clan);
    Board->ShowBoardTab(BOARDREQ_Clan);
    return 1;
    unguard;
}

// Own privileges always use the player's own ID and name, in MODE_Own. No selection is needed.
INT ZCPledgeWnd::OnMyPledgePowBtnClick() {
    guard(ZCPledgeWnd::OnMyPledgePowBtnClick);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (Player) PledgeOpenEmpower(Player->ID, Player->GetName(), ZCEmpowerWnd::MODE_Own);
    return 1;
    unguard;
}

// The master check here repeats the one in GetButtonStates. Reserved slot 0 holds the OnlineID
// that FillMemberRow stored. Example: a row stored with OnlineID 0 opens DLG_MemberOffline with
// message 145 instead of the privilege window.
INT ZCPledgeWnd::OnMasterPledgePowBtnClick() {
    guard(ZCPledgeWnd::OnMasterPledgePowBtnClick);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    if (!Player || !Player->IsPledgeMaster()) return 1;
    ZCLVRecord* Row = m_pMemberList ? m_pMemberList->GetSelectedItem() : nullptr;
    const ZCLVData* NameCell = Row ? Row->GetData(PLEDGECOL_Name) : nullptr;
    if (!NameCell || !NameCell->GetText()[0]) return 1;
    // Only a logged-on member has an object id the server can answer for.
    const INT OnlineID = Row->GetReserved(0);
    if (OnlineID != 0) PledgeOpenEmpower(OnlineID, NameCell->GetText(), ZCEmpowerWnd::MODE_Member);
    else ShowClanDialog(DLG_MemberOffline, 145, 0);
    return 1;
    unguard;
}

INT ZCPledgeWnd::OnDialogMsg(WPARAM Value, LPARAM DialogID) {
    (void)Value;
    (void)DialogID;
    return 1;
}

// ---- [Clan record and members] --------------------------------------------------------------

void ZCPledgeWnd::SetPledgeInfo(const ZPledgeInfo& Info) {
    // ExtraName is never copied. An empty Name or MasterName keeps the previous one, so an update
    // carrying only the level leaves the clan name shown. All other fields are overwritten,
    // including with zeros.
    m_PledgeInfo.PledgeID = Info.PledgeID;
    if (Info.Name.Len()) m_PledgeInfo.Name = Info.Name;
    if (Info.MasterName.Len()) m_PledgeInfo.MasterName = Info.MasterName;
    m_PledgeInfo.CrestID = Info.CrestID;
    for (INT i = 0; i < ZPledgeInfo::VALUE_COUNT; i++) m_PledgeInfo.Values[i] = Info.Values[i];
    m_PledgeInfo.State = Info.State;
    m_PledgeInfo.Word = Info.Word;
    m_PledgeInfo.HoldingIDA = Info.HoldingIDA;
    m_PledgeInfo.HoldingIDB = Info.HoldingIDB;
    m_PledgeInfo.Flag = Info.Flag;
}

// Word, the two holding IDs and Flag keep their values. PaintHeader reads them only when
// Values[1], Values[2] or MasterName are set, and all three are cleared here.
void ZCPledgeWnd::DeletePledgeInfo() {
    m_PledgeInfo.Name.Empty();
    m_PledgeInfo.MasterName.Empty();
    m_PledgeInfo.ExtraName.Empty();
    m_PledgeInfo.PledgeID = 0;
    m_PledgeInfo.CrestID = 0;
    for (INT& V : m_PledgeInfo.Values) V = 0;
    m_PledgeInfo.State = 0;
}

void ZCPledgeWnd::DeleteAllPledgeMember() {
    if (m_pMemberList) m_pMemberList->DeleteAllItem();
}

void ZCPledgeWnd::Clear() {
    DeletePledgeInfo();
    DeleteAllPledgeMember();
}

// The name cell is not touched here; only AddPledgeMember sets it, and only on a new row. A
// ClassID below 0 leaves the class cell as it was. The state cell's hidden "1" or "2" makes online
// members sort first. Reserved slot 0 is OnlineID, which the member-privilege button reads.
void ZCPledgeWnd::FillMemberRow(ZCLVRecord* Row, const ZPledgeMemberInfo& Member) {
    if (ZCLVData* Level = Row->GetData(PLEDGECOL_Level)) Level->SetTextInt(Member.Level);
    if (ZCLVData* Class = Row->GetData(PLEDGECOL_Class)) {
        Class->SetShowText(0);
        if (Member.ClassID > -1) {
            Class->SetTextInt(Member.ClassID);
            Class->SetTexture(LoadTexture(ZConsoleWnd::GetClassIconName(Member.ClassID), 0), PledgeIconW, PledgeIconH);
        }
    }
    if (ZCLVData* State = Row->GetData(PLEDGECOL_State)) {
        State->SetShowText(0);
        const UBOOL bOnline = Member.OnlineID > 0;
        State->SetText(bOnline ? PledgeOnlineText : PledgeOfflineText);
        State->SetTexture(LoadTexture(bOnline ? PledgeOnlineMark : PledgeOfflineMark, 0), PledgeMarkW, PledgeMarkH);
    }
    Row->SetReserved(Member.OnlineID, Member.ClassID, -1);
    if (TooltipInfo* Tip = Row->GetTooltip()) Tip->SetLVDataTooltipInfo(Row, PledgeRowTooltipKind);
}

// Rows without a name cell, or with an empty name, are skipped in the search. A member with an
// empty name skips the search entirely and always appends a row whose name cell is empty. Example:
// "Aria" updates an existing "ARIA" row in place.
void ZCPledgeWnd::AddPledgeMember(const ZPledgeMemberInfo& Member) {
    guard(ZCPledgeWnd::AddPledgeMember);
    if (!m_pMemberList) return;
    if (Member.Name.Len()) {
        TArray<ZCLVRecord*>& Rows = m_pMemberList->GetRecordArray();
        for (INT i = 0; i < Rows.Num(); i++) {
            ZCLVRecord* Row = Rows(i);
            const ZCLVData* Name = Row ? Row->GetData(PLEDGECOL_Name) : nullptr;
            if (!Name || !Name->GetText()[0]) continue;
            if (appStricmp(Name->GetText(), *Member.Name) == 0) {
                FillMemberRow(Row, Member);
                return;
            }
        }
    }
    // A new record gets one cell per column. Its name is set before FillMemberRow fills the rest.
    ZCLVRecord* Row = new ZCLVRecord(PLEDGECOL_Count);
    if (ZCLVData* Name = Row->GetData(PLEDGECOL_Name)) Name->SetText(*Member.Name);
    FillMemberRow(Row, Member);
    // A full list refuses the row, which then stays ours.
    if (!m_pMemberList->AddRecord(Row)) delete Row;
    unguard;
}

// ---- [Paint] --------------------------------------------------------------------------------

namespace {

// A system string, null when the table has none.
const TCHAR* PledgeString(INT Index) {
    // An empty string counts as missing. Callers skip drawing rather than draw nothing.
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return (Text && Text[0]) ? Text : nullptr;
}

}  // namespace

// The coordinates are local to the window, because OnPaint moves the origin to the window's corner
// first. The master name gates everything after the level label: the status, the values and the
// holdings. Status: State 3 gives 341, otherwise a non-zero Flag gives 340, otherwise 894.
void ZCPledgeWnd::PaintHeader(ZCGDevice* Device) {
    const ZPledgeInfo& P = m_PledgeInfo;
    if (m_pBackTexture) Device->DrawTexture(0, 0, WIDTH, HEIGHT, 0, 0, WIDTH, HEIGHT, m_pBackTexture, 255);
    auto Label = [Device](INT X, INT Y, INT Index) {
        if (const TCHAR* T = PledgeString(Index)) Device->DrawTextW(X, Y, LabelColor, T);
    };
    auto Value = [Device](INT X, INT Y, const TCHAR* Text) {
        if (Text && Text[0]) Device->DrawTextW(X, Y, ValueColor, Text);
    };
    if (P.Name.Len()) Value(19, 10, *P.Name);
    else if (const TCHAR* NoClan = PledgeString(431)) Value(19, 10, NoClan);

    Label(19, 26, 342);
    const UBOOL bMaster = P.MasterName.Len() > 0;
    if (bMaster) Value(61, 26, *P.MasterName);
    if (bMaster) {
        const INT Status = P.State == 3 ? 341 : (P.Flag != 0 ? 340 : 894);
        Value(192, 10, PledgeString(Status));
    }
    Label(192, 26, 88);
    // The level (Values[0]) is drawn only when a clan name is known, so a record without a name
    // shows only the label.
    if (P.Name.Len()) Value(208, 26, *FString::Printf(TEXT("%d"), P.Values[0]));

    Label(19, 42, 343);
    if (!bMaster) return;
    ZConsoleWnd* Console = GConsoleWnd;
    auto Castle = [Console](INT ID) -> const TCHAR* { return Console ? Console->GetCastleName(ID) : nullptr; };
    const UBOOL bHoldingA = P.Values[1] != 0, bHoldingB = P.Values[2] != 0;
    // HoldingIDB is listed first. With both holdings, a comma goes right after the first name and
    // the second name follows 4 pixels later. Example: a first name 40 pixels wide puts the comma
    // at X 101 and the second name at 105. With neither holding, string 27 is shown.
    if (bHoldingB) {
        const TCHAR* First = Castle(P.HoldingIDB);
        Value(61, 42, First);
        if (bHoldingA) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, First ? First : TEXT(""));
            Value(61 + Size.Width, 42, TEXT(","));
            Value(65 + Size.Width, 42, Castle(P.HoldingIDA));
        }
    } else if (bHoldingA) {
        Value(61, 42, Castle(P.HoldingIDA));
    } else {
        Value(61, 42, PledgeString(27));
    }
}

// A null device returns 0 and draws nothing. The clip is set to the window's rectangle and the
// origin to its corner, and the clip is released once the header is painted.
INT ZCPledgeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPledgeWnd::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    PaintHeader(Device);
    Device->ReleaseClip();
    return 1;
    unguard;
}
