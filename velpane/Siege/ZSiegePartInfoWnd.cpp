// The castle siege window's participant panels and their list (ZSiegeInfoWnd.h).
#include "ZSiegeInfoWnd.h"

#include "GameData.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"

namespace {

constexpr DWORD SiegePartTextColor = 0xFFDCDCDC;

// System strings.
enum {
    SiegePartStrApproved = 567,
    SiegePartStrAsked = 568,
    SiegePartStrAlliance = 571,
    SiegePartStrJoin = 572,
    SiegePartStrLeave = 573,
    SiegePartStrApprove = 574,
    SiegePartStrRefuse = 575,
    SiegePartStrAttackers = 576,
    SiegePartStrApprovedCount = 577,
    SiegePartStrOtherCount = 578,
    SiegePartStrOwner = 579,
    SiegePartStrClanColumn = 580,
    SiegePartStrStateColumn = 581,
    SiegePartStrWaiting = 588,
};
// System messages of the confirmations.
enum {
    SiegePartMsgJoinAttackers = 667,
    SiegePartMsgJoinDefenders = 668,
    SiegePartMsgLeave = 669,
    SiegePartMsgRefuse = 670,
    SiegePartMsgApprove = 671,
};

// The panel's layout.
constexpr INT SiegePartListX = 7, SiegePartListY = 18, SiegePartListW = 242, SiegePartListH = 200;
// Twelve shown rows at the 14-pixel pitch need 19 + 3 + 12 × 14 = 190 pixels below the list's top
// (the 19-pixel header, FIRST_ROW, then the rows). That fits the 200-pixel list height. Past 256
// records, AddRecord refuses the row.
constexpr INT SiegePartMaxRows = 256, SiegePartShownRows = 12, SiegePartColumns = 2;
// The buttons sit at y 224, just below the list, which ends at 18 + 200 = 218.
constexpr INT SiegePartButtonY = 224, SiegePartButtonW = 76, SiegePartButtonH = 23;
constexpr INT SiegePartColumnH = 19;

// The four buttons: id, x, caption.
struct FSiegePartButtonRow {
    INT ID;
    INT X;
    INT Caption;
};
// Register, withdraw and refuse share x 158. Once RefreshButtons has run, at most one of those
// three shows: a non-lord sees only register or withdraw, and the lord sees only refuse, with
// approve at x 80.
const FSiegePartButtonRow SiegePartButtons[4] = {
    {SIEGE_ID_BUTTON1, 158, SiegePartStrJoin},
    {SIEGE_ID_BUTTON2, 158, SiegePartStrLeave},
    {SIEGE_ID_BUTTON3, 80, SiegePartStrApprove},
    {SIEGE_ID_BUTTON4, 158, SiegePartStrRefuse},
};

// The list's drawing.
constexpr INT SiegeListClanTextX = 17, SiegeListAllyTextX = 9;
// The selection band is tiled up to SiegeListSelectEndW pixels short of the right edge, and the
// end piece is drawn there. The stripe and the cell clip are 15 pixels high, one more than the row
// pitch, and start one pixel above the row.
constexpr INT SiegeListSelectEndW = 49, SiegeListCellH = 15;

// Gives null when the console services object is not a ZConsoleWnd, so every caller checks the
// result before use.
ZConsoleWnd* SiegePartConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// A missing system string becomes an empty text, so Printf and the text comparisons in
// GetSelectedState never receive null.
const TCHAR* SiegePartString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// Tolerates a null window, so RefreshButtons can run even when a button was never adopted or was
// cleared by OnDestroy.
void SiegePartShow(ZCWnd* Wnd, UBOOL bShow) {
    if (!Wnd) return;
    if (bShow) Wnd->ShowWindow();
    else Wnd->HideWindow();
}

}  // namespace

// ---- The list ---------------------------------------------------------------------------------

ZCSiegeInfoListCtrl::~ZCSiegeInfoListCtrl() { ConditionalDestroy(); }

INT ZCSiegeInfoListCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) { return ZCListCtrl::WindowProc(Msg, WParam, LParam); }

// Works in list-local coordinates. The right and bottom edges count as inside, but the header band
// does not. Example: with a 19-pixel header, row i covers RY from 22 + 14i up to, but not
// including, 36 + 14i. So RY 40 gives m_nTopRow + 1, while RY 20 passes the first test and still
// matches no band.
INT ZCSiegeInfoListCtrl::GetRecordAt(INT X, INT Y) {
    guard(ZCSiegeInfoListCtrl::GetRecordAt);
    const INT RX = X - m_Rect.X, RY = Y - m_Rect.Y;
    if (RX < 0 || RX > (INT)m_Rect.Width || RY < m_nHeaderHeight || RY > (INT)m_Rect.Height) return -1;
    // The scan stops at the last record, so a point in the empty tail of a short list gives -1.
    for (INT i = 0; i < m_nShownRows && m_nTopRow + i < m_Records.Num(); i++) {
        const INT Top = m_nHeaderHeight + FIRST_ROW + i * ROW_PITCH;
        if (Top <= RY && RY < Top + ROW_PITCH) return m_nTopRow + i;
    }
    return -1;
    unguard;
}

INT ZCSiegeInfoListCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCSiegeInfoListCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // With the origin at the list's corner, the row and column positions below are local. The clip
    // bounds are given in screen coordinates.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    if (m_pBackTexture) Device->DrawTextureRect(0, 0, W, H, m_pBackTexture, 1, 255);
    for (INT i = 0; i < m_nShownRows; i++) {
        const INT Index = m_nTopRow + i;
        if (Index >= m_Records.Num()) break;
        const ZCLVRecord* Record = m_Records(Index);
        if (!Record) continue;
        const INT RowY = m_nHeaderHeight + FIRST_ROW + i * ROW_PITCH;
        // Odd record indices get a stripe, so the stripes stay fixed to records rather than screen
        // rows as the list scrolls.
        if (Index % 2 == 1) Device->DrawTexture(0, RowY - 1, W, SiegeListCellH, 0, 0, 8, 15, m_pStripeTexture, 255);
        if (Index == m_nSelected) {
            Device->DrawTextureTiled(0, RowY, W - SiegeListSelectEndW, 13, 0, 0, 16, 13, m_pSelectTexture, 255);
            Device->DrawTexture(W - SiegeListSelectEndW, RowY, 32, 13, 0, 0, 32, 13, m_pSelectEndTexture, 255);
        }
        // The defenders' rows carry their side (1) in the first cell; the attackers' 0.
        const ZCLVData* First = Record->GetData(0);
        // AddRow stores the panel's side as the first cell's second reserved value. The second
        // column is then drawn as a plain state text for defenders, or as an alliance crest and
        // name for attackers.
        const UBOOL bDefenders = First && First->GetReserved(1) == SIEGE_SIDE_DEFENDERS;
        // The clan id that AddRow stored in the record picks both the clan crest and the alliance
        // crest.
        const INT ClanID = Record->GetReserved(0);
        INT X = 0;
        for (INT c = 0; c < m_Columns.Num(); c++) {
            // A missing column counts as zero width.
            const INT CW = m_Columns(c) ? m_Columns(c)->m_nColumnWidth : 0;
            const ZCLVData* Cell = Record->GetData(c);
            if (Cell) {
                // Each cell is clipped to its own column, so a long name cannot run into the next
                // column. The whole-list clip is restored after the cell.
                Device->SetClip(m_Rect.X + X, m_Rect.Y + RowY - 1, CW, SiegeListCellH);
                if (c == 0) {
                    if (UTexture* Crest = GConsoleServices ? GConsoleServices->GetPledgeCrestTexture(ClanID) : nullptr)
                        Device->DrawTexture(X, RowY + 1, 16, 12, 0, 4, 16, 12, Crest, 255);
                    Device->DrawTextW(X + SiegeListClanTextX, RowY, Cell->GetTextColor(), Cell->GetText());
                } else if (bDefenders) {
                    Device->DrawTextW(X, RowY, Cell->GetTextColor(), Cell->GetText());
                } else {
                    const INT Offset = Cell->GetTextureCount() ? Cell->GetTextureSlot(0).X : 0;
                    if (UTexture* Crest = GConsoleServices ? GConsoleServices->GetAllyCrestTexture(ClanID) : nullptr)
                        Device->DrawTexture(X + Offset, RowY + 1, 8, 12, 0, 4, 8, 12, Crest, 255);
                    Device->DrawTextW(X + SiegeListAllyTextX, RowY, Cell->GetTextColor(), Cell->GetText());
                }
                Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
            }
            // X advances even past a missing cell, so later columns keep their positions.
            X += CW;
        }
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The participant panel --------------------------------------------------------------------

ZCSiegePartInfoWnd::ZCSiegePartInfoWnd() { m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.SiegeWnd.siege_back32"), 0); }

ZCSiegePartInfoWnd::~ZCSiegePartInfoWnd() { ConditionalDestroy(); }

// Reads the lord flag from the parent siege window's last castle record. A panel without that
// parent is never the lord.
UBOOL ZCSiegePartInfoWnd::IsLord() const {
    const ZCSiegeInfoMainWnd* Main = Cast<ZCSiegeInfoMainWnd>(GetParentWnd());
    return Main && Main->GetSiegeInfo().LordFlag;
}

INT ZCSiegePartInfoWnd::OnCreate() {
    guard(ZCSiegePartInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    // 256 kept rows, 12 shown, two columns. The columns themselves come later, from SetSide.
    ZCSiegeInfoListCtrl* List = new ZCSiegeInfoListCtrl(SiegePartMaxRows, SiegePartShownRows, SiegePartColumns);
    List->SetPosition(SiegePartListX, SiegePartListY, SiegePartListW, SiegePartListH, 0, 0, 3);
    // m_pList stays null if the list is not adopted. AddRow and SetSide then skip the list, but
    // AddRow still keeps and counts the clan.
    if ((m_pList = AdoptChild(List, ZWS_SHOW | ZWS_POSTPAINT))) m_pList->SetTextMargin(0, 3);
    for (INT i = 0; i < 4; i++) {
        const FSiegePartButtonRow& Row = SiegePartButtons[i];
        ZCButton* Button = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
        Button->SetControlID(Row.ID);
        Button->SetPosition(Row.X, SiegePartButtonY, SiegePartButtonW, SiegePartButtonH, 0, 0, 3);
        // Only an adopted button gets its caption from the table. A failed adoption leaves that
        // slot null.
        if ((m_pButtons[i] = AdoptChild(Button, ZWS_SHOW))) m_pButtons[i]->SetButtonName(Row.Caption);
    }
    return 1;
    unguard;
}

INT ZCSiegePartInfoWnd::OnDestroy() {
    guard(ZCSiegePartInfoWnd::OnDestroy);
    // The pointers are dropped here, so a later AddRow or RefreshButtons touches no list or
    // button.
    m_Clans.Empty();
    m_pList = nullptr;
    for (ZCButton*& Button : m_pButtons) Button = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSiegePartInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSiegePartInfoWnd::WindowProc);
    // The base handles every message first. Only a control notification whose id names one of the
    // four buttons is then answered with 1. Any other id returns the base result.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case SIEGE_ID_BUTTON1: OnJoinBtnClick(); return 1;
    case SIEGE_ID_BUTTON2: OnLeaveBtnClick(); return 1;
    case SIEGE_ID_BUTTON3: OnApproveBtnClick(); return 1;
    case SIEGE_ID_BUTTON4: OnRefuseBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// The two widths, 130 + 112, equal the list's 242 pixels. Each call inserts two more columns.
void ZCSiegePartInfoWnd::SetSide(INT Side) {
    guard(ZCSiegePartInfoWnd::SetSide);
    m_Side = Side;
    if (!m_pList) return;
    ZCLVColumn Clan;
    Clan.m_nWidth = 130;
    Clan.m_nHeight = SiegePartColumnH;
    Clan.SetSystemStringIndex(SiegePartStrClanColumn);
    m_pList->InsertColumn(Clan);
    ZCLVColumn Second;
    Second.m_nWidth = 112;
    Second.m_nHeight = SiegePartColumnH;
    Second.SetSystemStringIndex(Side == SIEGE_SIDE_ATTACKERS ? SiegePartStrAlliance : SiegePartStrStateColumn);
    m_pList->InsertColumn(Second);
    unguard;
}

void ZCSiegePartInfoWnd::AddRow(const ZSiegeClanInfo& Clan) {
    guard(ZCSiegePartInfoWnd::AddRow);
    if (m_pList) {
        ZCLVRecord* Row = new ZCLVRecord(2);
        ZCLVData* First = Row->GetData(0);
        ZCLVData* Second = Row->GetData(1);
        First->SetText(*Clan.ClanName);
        // The clan's cell value and the panel side go into the first cell. The list's OnPaint
        // reads the side back.
        First->SetReserved(Clan.CellValue, m_Side, -1);
        if (m_Side == SIEGE_SIDE_ATTACKERS) {
            Second->SetText(*Clan.AllianceName);
        } else {
            // Example: states 1, 2, 3, 4 give an approved/other count of 1/2. The owner row is
            // shown but counted nowhere. An unknown state leaves the second cell empty and
            // uncounted.
            switch (Clan.State) {
            case SIEGE_STATE_WAITING: Second->SetText(SiegePartString(SiegePartStrWaiting)); m_OtherCount++; break;
            case SIEGE_STATE_ASKED: Second->SetText(SiegePartString(SiegePartStrAsked)); m_OtherCount++; break;
            case SIEGE_STATE_APPROVED: Second->SetText(SiegePartString(SiegePartStrApproved)); m_ApprovedCount++; break;
            case SIEGE_STATE_OWNER: Second->SetText(SiegePartString(SiegePartStrOwner)); break;
            default: break;
            }
        }
        First->SetReservedString(*Clan.SecondName);
        Second->SetReservedString(*Clan.AllianceSecondName);
        Row->SetReservedString(*Clan.AllianceName);
        // The clan id kept here is what GetSelectedClanID returns and what the list draws crests
        // for.
        Row->SetReserved(Clan.ClanID, Clan.RowValue, -1);
        // Past the list's limit the row is not shown, but the clan is still kept and counted.
        if (!m_pList->AddRecord(Row)) delete Row;
    }
    // The copy is kept even when the list refused the row, so the attackers' total in OnPaint can
    // exceed the rows shown.
    m_Clans.AddItem(Clan);
    ZConsoleWnd* Console = SiegePartConsole();
    // The player's clan being among the rows decides register versus withdraw in RefreshButtons.
    if (const User* Player = Console ? Console->GetPlayerInfo() : nullptr)
        if (Player->GetPledgeID() == Clan.ClanID) m_bClanListed = 1;
    unguard;
}

void ZCSiegePartInfoWnd::ResetList() {
    guard(ZCSiegePartInfoWnd::ResetList);
    m_Clans.Empty();
    if (m_pList) m_pList->DeleteAllItem();
    m_bClanListed = 0;
    m_ApprovedCount = m_OtherCount = 0;
    unguard;
}

void ZCSiegePartInfoWnd::Clear() {
    guard(ZCSiegePartInfoWnd::Clear);
    ResetList();
    // Clearing the loaded flag makes the main window ask for this list again on the next tab
    // click.
    m_bLoaded = 0;
    m_CastleID = 0;
    unguard;
}

void ZCSiegePartInfoWnd::RefreshButtons() {
    guard(ZCSiegePartInfoWnd::RefreshButtons);
    // Outcomes: a non-lord whose clan is listed sees withdraw, and any other non-lord sees
    // register. The lord sees nothing on the attackers' panel, and approve and refuse on the
    // defenders' panel.
    m_bLoaded = 1;
    // Registered clans withdraw, the others register; the lord does neither, and judges the
    // defenders instead.
    SiegePartShow(m_pButtons[0], !m_bClanListed);
    SiegePartShow(m_pButtons[1], m_bClanListed);
    const UBOOL bLord = IsLord();
    if (bLord) {
        SiegePartShow(m_pButtons[0], 0);
        SiegePartShow(m_pButtons[1], 0);
    }
    const UBOOL bJudges = m_Side == SIEGE_SIDE_DEFENDERS && bLord;
    SiegePartShow(m_pButtons[2], bJudges);
    SiegePartShow(m_pButtons[3], bJudges);
    unguard;
}

INT ZCSiegePartInfoWnd::GetSelectedClanID() {
    guard(ZCSiegePartInfoWnd::GetSelectedClanID);
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    return Row ? Row->GetReserved(0) : 0;
    unguard;
}

INT ZCSiegePartInfoWnd::GetSelectedState() {
    guard(ZCSiegePartInfoWnd::GetSelectedState);
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    const ZCLVData* State = Row ? Row->GetData(1) : nullptr;
    if (!State) return -1;
    // The state is recovered by comparing the shown text with system strings 567 and 568. Waiting,
    // owner and empty cells all give -1, as does a missing or cleared selection.
    const FString Text(State->GetText());
    if (Text.ExactEquals(FString(SiegePartString(SiegePartStrApproved)))) return SIEGE_STATE_APPROVED;
    if (Text.ExactEquals(FString(SiegePartString(SiegePartStrAsked)))) return SIEGE_STATE_ASKED;
    return -1;
    unguard;
}

// The dialog's reserved values carry the panel's castle and the clan, so OK knows what to send.
// Without a console, no dialog opens.
void ZCSiegePartInfoWnd::AskConfirm(INT DialogID, INT Message, const TCHAR* Param, INT ClanID) {
    ZConsoleWnd* Console = SiegePartConsole();
    if (!Console) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(Message);
    Info.SetMessageParams(Param, nullptr, nullptr);
    Info.SetReserved(m_CastleID, ClanID, -1);
    Console->ShowDialogBox(Info);
}

void ZCSiegePartInfoWnd::OnJoinBtnClick() {
    guard(ZCSiegePartInfoWnd::OnJoinBtnClick);
    ZConsoleWnd* Console = SiegePartConsole();
    // The castle name may be null when there is no console. It is passed to the message as it is.
    const TCHAR* Castle = Console ? Console->GetCastleName(m_CastleID) : nullptr;
    if (m_Side == SIEGE_SIDE_ATTACKERS) AskConfirm(SIEGE_DLG_JOIN_ATTACKERS, SiegePartMsgJoinAttackers, Castle, -1);
    else AskConfirm(SIEGE_DLG_JOIN_DEFENDERS, SiegePartMsgJoinDefenders, Castle, -1);
    unguard;
}

void ZCSiegePartInfoWnd::OnLeaveBtnClick() {
    guard(ZCSiegePartInfoWnd::OnLeaveBtnClick);
    ZConsoleWnd* Console = SiegePartConsole();
    const TCHAR* Castle = Console ? Console->GetCastleName(m_CastleID) : nullptr;
    AskConfirm(m_Side == SIEGE_SIDE_ATTACKERS ? SIEGE_DLG_LEAVE_ATTACKERS : SIEGE_DLG_LEAVE_DEFENDERS, SiegePartMsgLeave,
               Castle, -1);
    unguard;
}

void ZCSiegePartInfoWnd::OnApproveBtnClick() {
    guard(ZCSiegePartInfoWnd::OnApproveBtnClick);
    const INT ClanID = GetSelectedClanID();
    // Only a clan that has asked can be approved. Refusing, below, also accepts an approved clan.
    // A clan id unknown to the pledge table opens no dialog.
    if (ClanID <= 0 || GetSelectedState() != SIEGE_STATE_ASKED || !GConsoleServices) return;
    const ZPledgeInfo* Clan = GConsoleServices->GetPledgeByID(ClanID);
    if (!Clan) return;
    AskConfirm(SIEGE_DLG_APPROVE, SiegePartMsgApprove, *Clan->Name, ClanID);
    unguard;
}

void ZCSiegePartInfoWnd::OnRefuseBtnClick() {
    guard(ZCSiegePartInfoWnd::OnRefuseBtnClick);
    const INT ClanID = GetSelectedClanID();
    const INT State = GetSelectedState();
    if (ClanID <= 0 || (State != SIEGE_STATE_ASKED && State != SIEGE_STATE_APPROVED) || !GConsoleServices) return;
    const ZPledgeInfo* Clan = GConsoleServices->GetPledgeByID(ClanID);
    if (!Clan) return;
    AskConfirm(SIEGE_DLG_REFUSE, SiegePartMsgRefuse, *Clan->Name, ClanID);
    unguard;
}

INT ZCSiegePartInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSiegePartInfoWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    FString Summary;
    // Attackers show the count of every kept clan. Defenders show approved and other as two
    // counters, leaving out the owner. For example, "… : 1/2".
    if (m_Side == SIEGE_SIDE_ATTACKERS)
        Summary = FString::Printf(TEXT("%s : %d"), SiegePartString(SiegePartStrAttackers), m_Clans.Num());
    else
        Summary = FString::Printf(TEXT("%s/%s : %d/%d"), SiegePartString(SiegePartStrApprovedCount),
                                  SiegePartString(SiegePartStrOtherCount), m_ApprovedCount, m_OtherCount);
    // The summary is drawn at the panel's top-left, above the list, which starts at y 18.
    Device->DrawTextW(14, 2, SiegePartTextColor, *Summary);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
