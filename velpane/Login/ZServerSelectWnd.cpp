// The server window, its selection window and list, and s_info.ini (see ZServerSelectWnd.h).
//
// Sections: [Names] [s_info.ini] [List control] [Selection window: rows] [Sorting]
// [Buttons and timer] [Info and server windows]
#include "ZServerSelectWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnConfig.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "UnTime.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZHtmlViewer.h"

VELPANE_CONSOLE_WINDOW(ZCLoginServerWnd)

namespace {

// System strings of the window.
enum {
    SRVSTR_SelectTitle = 449,
    SRVSTR_InfoTitle = 857,
    SRVSTR_OK = 140,
    SRVSTR_Cancel = 141,
    SRVSTR_Sort = 603,
    SRVSTR_ColNumber = 416,
    SRVSTR_ColName = 451,
    SRVSTR_ColLoad = 452,
    SRVSTR_ColTime = 601,
    SRVSTR_ColMark = 602,
    SRVSTR_Down = 456,
    SRVSTR_Normal = 457,
    SRVSTR_Full = 458,
    SRVSTR_Light = 466,
    SRVSTR_KindOne = 459,
    SRVSTR_KindOther = 460,
    SRVSTR_AgeEighteen = 461,
    SRVSTR_AgeFifteen = 462,
    SRVSTR_AgeOther = 539,
};

// UI sounds of the console.
enum { SRVSOUND_Click = 0, SRVSOUND_Refused = 2 };

// Name entries of the flagged servers in the server-name words.
enum { SRVNAME_First = 126, SRVNAME_Last = 127 };

// A server counts as full from this many users on, whatever its maximum.
constexpr INT SrvFullUsers = 3700;

const TCHAR* const SrvBackTexture = TEXT("Q5UI_VD3.Serverselectwnd.Serverselect_back");
const TCHAR* const SrvInfoBackTexture = TEXT("Q5UI_VD3.Serverselectwnd.Serverinfo_back");
// The help page under the list (one of our own pages) and the viewer's inset in its window.
const TCHAR* const SrvInfoPage = TEXT("..\\q5text\\server_help.htm");
constexpr INT SrvInfoInset = 7;
const TCHAR* const SrvBtnNormal = TEXT("Q5UI_VD3.Button.Btn1_normal");
const TCHAR* const SrvBtnPushed = TEXT("Q5UI_VD3.Button.Btn1_normalOn");
const TCHAR* const SrvHourglass = TEXT("symbol.sandglass");

// Our own test log-on hosts, and the server names they use (ids 1 to 40). A further host
// may be named by [URL] InternalServerHost of the engine configuration.
const TCHAR* const SrvInternalHosts[] = {TEXT("Q5Server"), TEXT("logon.velpane.test")};
const TCHAR* const SrvInternalHostKey = TEXT("InternalServerHost");
const TCHAR* const SrvInternalNames[41] = {
    TEXT(""),         TEXT("Alder"),    TEXT("Birch"),   TEXT("Cedar"),    TEXT("Dogwood"),  TEXT("Elm"),
    TEXT("Fir"),      TEXT("Ginkgo"),   TEXT("Hazel"),   TEXT("Ivy"),      TEXT("Juniper"),  TEXT("Kapok"),
    TEXT("Larch"),    TEXT("Maple"),    TEXT("Nutmeg"),  TEXT("Oak"),      TEXT("Pine"),     TEXT("Quince"),
    TEXT("Rowan"),    TEXT("Spruce"),   TEXT("Teak"),    TEXT("Umbrella"), TEXT("Viburnum"), TEXT("Willow"),
    TEXT("Xylosma"),  TEXT("Yew"),      TEXT("Zelkova"), TEXT("Acacia"),   TEXT("Beech"),    TEXT("Cypress"),
    TEXT("Ebony"),    TEXT("Fig"),      TEXT("Hawthorn"), TEXT("Holly"),   TEXT("Laurel"),   TEXT("Linden"),
    TEXT("Magnolia"), TEXT("Olive"),    TEXT("Poplar"),  TEXT("Redwood"),  TEXT("Sequoia"),
};

// The game-data words the names and prefixes come from.
const TCHAR* const SrvNameGroup = TEXT("ServerName");
const TCHAR* const SrvPrefixGroup = TEXT("ServerPrefix");

// Returns null when the console services are absent or are not a ZConsoleWnd, so every caller
// checks the result.
ZConsoleWnd* SrvConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

UQ5NetworkHandler* SrvNet() {
    ZConsoleWnd* Console = SrvConsole();
    return Console ? Console->GetNetworkHandler() : nullptr;
}

void SrvSound(INT Index) {
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(Index);
}

// Never null: a missing system string becomes an empty text, so the result can go straight to
// SetText or SetReservedString.
const TCHAR* SrvString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// An entry with no game-data word is shown as "Server" and its number, e.g. "Server 12".
FString SrvGameDataName(INT Entry) {
    const TCHAR* Name = GQ5GameData.GetUIWord(SrvNameGroup, Entry);
    return Name ? FString(Name) : FString::Printf(TEXT("Server %d"), Entry);
}

// Cell values of a row, read back for the sorts.
INT SrvTime(ZCLVRecord* R) { return appAtoi(R->GetData(SERVERCOL_Time)->GetText()); }
// Users are stored signed in the name cell's first reserved value by AddServer. Read as a DWORD, a
// negative count such as -1 becomes 0xFFFFFFFF and sorts after every real count.
DWORD SrvUsers(ZCLVRecord* R) { return (DWORD)R->GetData(SERVERCOL_Name)->GetReserved(0); }
// AddServer writes the flags into the load cell's first reserved value and the server id into the
// row's own first reserved value.
INT SrvFlags(ZCLVRecord* R) { return R->GetData(SERVERCOL_Load)->GetReserved(0); }
INT SrvRowServerID(ZCLVRecord* R) { return R->GetReserved(0); }

// Adjacent-swap sort of Rows[First..Last] (stable), by Less.
template <class F> void SrvBubble(TArray<ZCLVRecord*>& Rows, INT First, INT Last, F Less) {
    // Only a strictly smaller neighbour is swapped, so equal rows keep their order. When Last is
    // below First, as for an empty group, no pass runs.
    for (INT End = Last; End > First; End--)
        for (INT i = First; i < End; i++)
            if (Less(Rows(i + 1), Rows(i))) {
                ZCLVRecord* T = Rows(i);
                Rows(i) = Rows(i + 1);
                Rows(i + 1) = T;
            }
}

void SrvSwap(TArray<ZCLVRecord*>& Rows, INT A, INT B) {
    ZCLVRecord* T = Rows(A);
    Rows(A) = Rows(B);
    Rows(B) = T;
}

// The first row from From on with flag 8 goes last. The rows after it move up one place
// each: trading places with the last row would put that row (the slowest server, or one that
// is down) high in a list just sorted.
void SrvFlagLastToEnd(TArray<ZCLVRecord*>& Rows, INT From) {
    for (INT i = From; i < Rows.Num(); i++)
        if (SrvFlags(Rows(i)) & SERVERFLAG_Last) {
            // Swapping down one step at a time carries the flagged row to the end while the other
            // rows keep their relative order.
            for (INT k = i; k + 1 < Rows.Num(); k++) SrvSwap(Rows, k, k + 1);
            return;
        }
}

}  // namespace

// ---- [Names] -------------------------------------------------------------------------------

const TCHAR* GetInternalServerName(INT ServerID) {
    // Ids index the table directly, so only 0 to 40 give an entry; any other id gives null.
    return ServerID >= 0 && ServerID < (INT)(sizeof(SrvInternalNames) / sizeof(SrvInternalNames[0]))
               ? SrvInternalNames[ServerID]
               : nullptr;
}

// A null address is never internal. Hosts compare case-insensitively: the built-in ones first,
// then the configured one, which counts only when it is set and not empty.
UBOOL IsInternalLogonHost(const TCHAR* ServerAddr) {
    if (!ServerAddr) return 0;
    for (const TCHAR* Host : SrvInternalHosts)
        if (appStricmp(ServerAddr, Host) == 0) return 1;
    FString Configured;
    return GConfig && GConfig->GetString(TEXT("URL"), SrvInternalHostKey, Configured) && Configured.Len() &&
           appStricmp(ServerAddr, *Configured) == 0;
}

// ---- [s_info.ini] --------------------------------------------------------------------------

namespace ServerInfoFile {

INT HoursSinceYearOne(INT Year, INT Month, INT Day, INT Hour) {
    static const INT DaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const INT Y = Year - 1;
    // Counts the days before this year in the Gregorian calendar: 365 for each of the Y earlier
    // years, plus one for each leap year among them.
    INT Days = Y * 365 + Y / 4 - Y / 100 + Y / 400;
    const UBOOL bLeap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
    // The leap day counts only from March on. A month outside 1 to 12 adds no month days at all.
    // Day counts from 1.
    if (Month >= 1 && Month <= 12) Days += DaysBefore[Month - 1] + (bLeap && Month > 2 ? 1 : 0);
    Days += Day - 1;
    // The result is in whole hours, so the stamp and the clock compare in hours; one year adds
    // 8760 hours, a leap year 8784.
    return Days * 24 + Hour;
}

INT NowStamp() {
    const FSystemTime Now = appGetSystemTime();
    return HoursSinceYearOne(Now.Year, Now.Month, Now.Day, Now.Hour);
}

UBOOL IsStale() {
    INT Stamp = 0;
    // A missing file, section or key counts as stale, so a first run measures every server.
    if (!GConfig || !GConfig->GetInt(TEXT("Date"), TEXT("Time"), Stamp, FileName)) return 1;
    // The stamp is read from a file on the player's disk: any value, summed in 64 bits.
    return (SQWORD)Stamp + StaleHours < NowStamp();
}

void WriteStamp() {
    if (!GConfig) return;
    // The stamp is flushed at once so it reaches the file right away.
    GConfig->SetInt(TEXT("Date"), TEXT("Time"), NowStamp(), FileName);
    GConfig->Flush(0, FileName);
}

}  // namespace ServerInfoFile

// ---- [List control] ------------------------------------------------------------------------

ZCServerSelectListCtrl::ZCServerSelectListCtrl() : ZCListCtrl(MAX_ROWS, SHOWN_ROWS, SERVERCOL_Count, 12, 0, ROW_HEIGHT) {}

INT ZCServerSelectListCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCServerSelectListCtrl::WindowProc);
    if (ZCListCtrl::WindowProc(Msg, WParam, LParam)) return 1;
    // A header click arrives as a notification with SERVERSEL_ID_Header in WParam and the clicked
    // column in LParam.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == SERVERSEL_ID_Header) {
        SortByColumn((INT)LParam);
        return 1;
    }
    return 0;
    unguard;
}

void ZCServerSelectListCtrl::SortByColumn(INT Column) {
    guard(ZCServerSelectListCtrl::SortByColumn);
    ZCHeaderCtrl* Header = GetColumn(Column);
    if (!Header) return;
    // The selected record is remembered by pointer, because the sort moves rows and the old index
    // would then point at another server.
    ZCLVRecord* Selected = m_Records.IsValidIndex(m_nSelected) ? m_Records(m_nSelected) : nullptr;
    const UBOOL bNumeric = Header->m_bNumeric;
    // Direction 1 sorts ascending. The flag is flipped below, so the next click on the same header
    // reverses the order.
    const UBOOL bAscending = Header->m_nSortDirection == 1;
    auto Text = [Column](ZCLVRecord* R) { return R->GetData(Column)->GetText(); };
    // A pair with an empty text is never swapped, so an empty cell holds its row in place.
    for (INT End = m_Records.Num() - 1; End > 0; End--)
        for (INT i = 0; i < End; i++) {
            const TCHAR* A = Text(m_Records(i));
            const TCHAR* B = Text(m_Records(i + 1));
            if (!*A || !*B) continue;
            // Numeric cells compare as -1, 0 or 1 from their appAtoi values, so "9" sorts before
            // "10". Other cells compare as text, ignoring case.
            const INT Order = bNumeric ? (appAtoi(A) > appAtoi(B)) - (appAtoi(A) < appAtoi(B)) : appStricmp(A, B);
            if (bAscending ? Order > 0 : Order < 0) SrvSwap(m_Records, i, i + 1);
        }
    // Even after a header sort, the flag-8 server ends up last.
    SrvFlagLastToEnd(m_Records, 0);
    Header->m_nSortDirection = bAscending ? 0 : 1;
    // The selection follows its row to the new place. With nothing selected no row matches, and
    // the selected index is left as it was.
    for (INT i = 0; i < m_Records.Num(); i++)
        if (m_Records(i) == Selected) SetSelectedIndex(i, 0);
    unguard;
}

// ---- [Selection window: rows] --------------------------------------------------------------

ZCServerSelectWnd::ZCServerSelectWnd() = default;

// Must come before the servers arrive: AddServer compares each id with this one to pick the row
// that SortServerList moves to the top.
void ZCServerSelectWnd::SetLastServerID(INT ServerID) {
    m_LastServerID = ServerID;
    SetFocus();
}

void ZCServerSelectWnd::SetServerMask(const BYTE* Mask) {
    // A null mask clears every bit.
    for (INT i = 0; i < MASK_BYTES; i++) m_ServerMask[i] = Mask ? Mask[i] : 0;
}

UBOOL ZCServerSelectWnd::IsMasked(INT ServerID) const {
    if (ServerID < 1 || ServerID > MASK_BYTES * 8) return 0;
    // Server ids are 1-based, lowest bit first: id 10 reads bit 1 of byte 1. Ids outside 1 to
    // MASK_BYTES * 8 are never marked.
    return (m_ServerMask[(ServerID - 1) / 8] >> ((ServerID - 1) % 8)) & 1;
}

// A server entry: ten values in push order.
//   id, first connection value, second connection value, age limit, kind, current users,
//   maximum users, status (0 down, 1 up), flags (EServerFlag), prefix index
void ZCServerSelectWnd::AddServer(Q5ParamStack* Stack) {
    guard(ZCServerSelectWnd::AddServer);
    if (!Stack || !m_pList) return;
    // The values are read, in push order, from a local stack built from the caller's and restarted
    // at its first value.
    Q5ParamStack In(*Stack);
    In.Restart();
    const INT ServerID = In.Top();
    const INT Conn1 = In.Top();
    const INT Conn2 = In.Top();
    const INT Age = In.Top();
    const INT Kind = In.Top();
    // Only the low 16 bits count, and they are sign-extended: 0x0000FFFF reads as -1, 0x00001000
    // as 4096.
    const INT Users = (SWORD)(In.Top() & 0xFFFF);
    const INT MaxUsers = (SWORD)(In.Top() & 0xFFFF);
    const INT Status = In.Top();
    const INT Flags = In.Top();
    const INT Prefix = In.Top();

    // A server that finds no row is neither listed nor measured: its answer would match no
    // row, the pending count would never come back to 0 and the list never be sorted again.
    if (m_pList->GetRecordCount() >= m_pList->GetMaxRows()) {
        if (GLog) GLog->Logf(TEXT("Server list full (%d rows): server %d is not listed"), m_pList->GetMaxRows(), ServerID);
        return;
    }
    // Remembered for the sort, which puts the last used server in row 0.
    if (ServerID == m_LastServerID) m_FoundServerID = ServerID;

    // Number and name.
    FString Number, Name;
    // The flags are compared whole, so these names apply only when exactly that flag value is
    // sent.
    if (Flags == SERVERFLAG_Last) {
        Number = FString::Printf(TEXT("%03d"), 127);
        Name = SrvGameDataName(SRVNAME_Last);
    } else if (Flags == SERVERFLAG_First) {
        Number = TEXT("1");
        Name = SrvGameDataName(SRVNAME_First);
    } else {
        // Ids below 10 get a leading zero: 7 shows as "07", 12 as "12".
        Number = FString::Printf(ServerID > 9 ? TEXT("%d") : TEXT("0%d"), ServerID);
        const TCHAR* Internal = GetInternalServerName(ServerID);
        FString Addr;
        if (Internal && GConfig) GConfig->GetString(TEXT("URL"), TEXT("ServerAddr"), Addr);
        // The built-in name is used only for an id in the table, and only when the configured
        // server address is an internal host. Without a built-in name, the address is not read and
        // the game-data word is used.
        Name = Internal && IsInternalLogonHost(*Addr) ? FString(Internal) : SrvGameDataName(ServerID);
    }
    if (Prefix > 0) {
        const TCHAR* Word = GQ5GameData.GetUIWord(SrvPrefixGroup, Prefix);
        // A prefix puts its word in brackets before the name; a missing word leaves the brackets
        // empty.
        Name = FString::Printf(TEXT("[%s]%s"), Word ? Word : TEXT(""), *Name);
    }
    // The number column has zero width in Japanese (see OnCreate), so its text is dropped there
    // too.
    if (Flags == SERVERFLAG_Last || GLanguageType == LANG_Japanese) Number = TEXT("");

    ZCLVRecord* Row = new ZCLVRecord(SERVERCOL_Count);
    Row->GetData(SERVERCOL_Number)->SetText(*Number);
    ZCLVData* NameCell = Row->GetData(SERVERCOL_Name);
    NameCell->SetText(*Name);
    // Users and maximum are kept on the name cell, where SrvUsers reads the users for the sort.
    NameCell->SetReserved(Users, MaxUsers, -1);
    if (IsMasked(ServerID)) NameCell->SetTextColor(SERVERCOLOR_Marked);
    ZCLVData* TimeCell = Row->GetData(SERVERCOL_Time);
    // Every row starts at 9999, the unmeasured time the sort keeps at the end. A stored or
    // measured time replaces it later.
    TimeCell->SetText(TEXT("9999"));

    // The load word.
    INT LoadWord = -1;
    DWORD LoadColor = 0xFFDCDCDC;
    // A status other than 0 or 1 leaves the load cell empty, in the default colour.
    if (Status == 0) {
        LoadWord = SRVSTR_Down, LoadColor = SERVERCOLOR_Down;
    } else if (Status == 1) {
        // A maximum below 1 gives no ratio, so such a server shows as normal.
        if (MaxUsers < 1) {
            LoadWord = SRVSTR_Normal, LoadColor = SERVERCOLOR_Normal;
        } else {
            const DOUBLE Load = (DOUBLE)Users / (DOUBLE)MaxUsers * 100.0;
            // Full at 80 percent, or at 3700 users whatever the maximum: 3000 of 4000 is 75
            // percent and shows normal, 1900 of 4000 is 47.5 and shows light, 3700 of 10000 shows
            // full.
            if (Load >= 80.0 || Users >= SrvFullUsers) LoadWord = SRVSTR_Full, LoadColor = SERVERCOLOR_Full;
            else if (Load <= 50.0) LoadWord = SRVSTR_Light, LoadColor = SERVERCOLOR_Light;
            else LoadWord = SRVSTR_Normal, LoadColor = SERVERCOLOR_Normal;
        }
    }

    // The time: kept from s_info.ini while it is fresh, else measured again.
    if (Status == 1) {
        // Only servers that are up get timed; any other row keeps 9999. Stored times sit in a
        // section named by the server id.
        INT Stored = ServerInfoFile::NoTime;
        const UBOOL bHas = GConfig && GConfig->GetInt(*FString::Printf(TEXT("%d"), ServerID), TEXT("Time"), Stored,
                                                      ServerInfoFile::FileName);
        // A stale file, a missing entry or the NoTime value triggers a measurement request with
        // the row's connection values. Each request raises the count that SetServerTime brings
        // back down.
        if (m_bStale || !bHas || Stored == ServerInfoFile::NoTime) {
            if (UQ5NetworkHandler* Net = SrvNet()) Net->NetServerMeasure(ServerID, Conn1, Conn2);
            m_PendingMeasurements++;
        } else {
            // A fresh stored time is shown as it is and waits for no answer.
            TimeCell->SetTextInt(Stored);
        }
    }

    ZCLVData* LoadCell = Row->GetData(SERVERCOL_Load);
    LoadCell->SetText(LoadWord >= 0 ? SrvString(LoadWord) : TEXT(""));
    LoadCell->SetTextColor(LoadColor);
    // The load cell's reserved string holds the kind word. Its first reserved value holds the
    // flags that SrvFlags reads.
    LoadCell->SetReservedString(SrvString(Kind == 1 ? SRVSTR_KindOne : SRVSTR_KindOther));
    LoadCell->SetReserved(Flags, -1, -1);
    if (Flags == SERVERFLAG_Hourglass) Row->GetData(SERVERCOL_Icon)->SetTexture(LoadTexture(SrvHourglass, 0), 10, 12);
    // The row keeps three values that OK, SetServerTime and SelectServerRow read back: the server
    // id as the first reserved value, the first connection value as the second (the key
    // SetServerTime matches), and the second connection value as decimal text.
    Row->SetReserved(ServerID, Conn1, -1);
    Row->SetReservedString(*FString::Printf(TEXT("%d"), Conn2));
    const INT AgeString = Age == 18 ? SRVSTR_AgeEighteen : Age == 15 ? SRVSTR_AgeFifteen : SRVSTR_AgeOther;
    // The age word rides on the time cell and is handed to the console when the server is chosen.
    TimeCell->SetReservedString(SrvString(AgeString));
    // Once added, the row belongs to the list; a refused row is deleted here.
    if (!m_pList->AddRecord(Row)) delete Row;
    unguard;
}

void ZCServerSelectWnd::EndServerList() {
    guard(ZCServerSelectWnd::EndServerList);
    // The network side is told first, then the list is sorted with the times known so far. Rows
    // still being measured get sorted again when the last answer comes in.
    if (UQ5NetworkHandler* Net = SrvNet()) Net->NetServerListComplete();
    SortServerList();
    unguard;
}

void ZCServerSelectWnd::SetServerTime(INT Key, INT Value) {
    guard(ZCServerSelectWnd::SetServerTime);
    if (!m_pList) return;
    TArray<ZCLVRecord*>& Rows = m_pList->GetRecordArray();
    for (INT i = 0; i < Rows.Num(); i++) {
        ZCLVRecord* Row = Rows(i);
        // Answers are matched by the first connection value, not by the server id, and every
        // matching row takes the time.
        if (Row->GetReserved(1) != Key) continue;
        Row->GetData(SERVERCOL_Time)->SetTextInt(Value);
        if (GConfig) {
            // The time is saved under the row's server id and flushed at once, so later openings
            // can reuse it while the file is fresh.
            GConfig->SetInt(*FString::Printf(TEXT("%d"), SrvRowServerID(Row)), TEXT("Time"), Value,
                            ServerInfoFile::FileName);
            GConfig->Flush(0, ServerInfoFile::FileName);
        }
        // Once OK or Cancel has reset the count to 0, a late answer no longer decrements it or
        // sorts again.
        if (m_PendingMeasurements > 0 && --m_PendingMeasurements == 0) SortServerList();
    }
    unguard;
}

// ---- [Sorting] -----------------------------------------------------------------------------

// Row 0: the last used server. Then by time, and within the time groups
//   A: T < 10    C: 10 <= T <= 50    B: 51 <= T <= 9998    (T >= 9999 unmeasured, at the end)
// by users (unsigned); the flag-8 server last.
INT ZCServerSelectWnd::SortServerList() {
    guard(ZCServerSelectWnd::SortServerList);
    if (!m_pList) return 1;
    TArray<ZCLVRecord*>& Rows = m_pList->GetRecordArray();
    const INT N = Rows.Num();
    if (N == 0) return 1;
    // Only the first matching row is moved. With no match, whatever row is at index 0 stays there
    // and is still left out of the sorts.
    for (INT i = 0; i < N; i++)
        if (SrvRowServerID(Rows(i)) == m_FoundServerID) {
            SrvSwap(Rows, 0, i);
            break;
        }
    // Row 0 is selected before the sorts. They only reorder rows 1 onward, so the selection stays
    // on it.
    m_pList->SetSelectedIndex(0, 0);
    // Times are read back with appAtoi from the cell text. Unmeasured rows hold 9999, so they end
    // up last.
    SrvBubble(Rows, 1, N - 1, [](ZCLVRecord* A, ZCLVRecord* B) { return SrvTime(A) < SrvTime(B); });
    INT Fast = 0, Middle = 0, Slow = 0;
    // Example: rows 1 to 5 timed 5, 8, 30, 120 and 9999 give Fast 2, Middle 1 and Slow 1. Users
    // are then sorted within rows 1 to 2, 3 to 3 and 4 to 4, and row 5 is left alone.
    for (INT i = 1; i < N; i++) {
        const INT T = SrvTime(Rows(i));
        if (T < 10) Fast++;
        else if (T <= 50) Middle++;
        else if (T <= 9998) Slow++;
    }
    auto ByUsers = [](ZCLVRecord* A, ZCLVRecord* B) { return SrvUsers(A) < SrvUsers(B); };
    SrvBubble(Rows, 1, Fast, ByUsers);
    SrvBubble(Rows, Fast + 1, Fast + Middle, ByUsers);
    SrvBubble(Rows, Fast + Middle + 1, Fast + Middle + Slow, ByUsers);
    // Starting from 1 means the last used server in row 0 is never moved.
    SrvFlagLastToEnd(Rows, 1);
    return 1;
    unguard;
}

// ---- [Buttons and timer] -------------------------------------------------------------------

INT ZCServerSelectWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base handler always runs. Its result is returned for everything except the four control
    // notifications handled here.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
        case SERVERSEL_ID_OK: return OnOKBtnClick();
        case SERVERSEL_ID_Cancel: return OnCancelBtnClick();
        case SERVERSEL_ID_List: return OnListDblClick();
        case SERVERSEL_ID_Sort: return SortServerList();
        default: return Result;
    }
}

void ZCServerSelectWnd::WriteStampIfStale() {
    // Once the stamp is written the flag clears, so a later OK or Cancel in the same window writes
    // nothing.
    if (!m_bStale) return;
    ServerInfoFile::WriteStamp();
    m_bStale = 0;
}

INT ZCServerSelectWnd::OnOKBtnClick() {
    guard(ZCServerSelectWnd::OnOKBtnClick);
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    // With no row selected, only the refusal sound plays and the pending measurements are dropped.
    if (!Row) {
        SrvSound(SRVSOUND_Refused);
        m_PendingMeasurements = 0;
        return 1;
    }
    ZConsoleWnd* Console = SrvConsole();
    if (Console) Console->SetServerAgeLimitText(Row->GetData(SERVERCOL_Time)->GetReservedString());
    // The log-on values go in the order the row keeps them: server id, first connection value,
    // second connection value.
    Q5ParamStack Stack(10);
    Stack.PushBack(SrvRowServerID(Row));
    Stack.PushBack(Row->GetReserved(1));
    Stack.PushBack(appAtoi(Row->GetReservedString()));
    // While the guard is set, a repeated OK or double click only plays the click. The OK-guard
    // timer clears the guard.
    if (!m_bOKGuard) {
        if (Console) Console->RequestServerLogin(&Stack);
        WriteStampIfStale();
        m_bOKGuard = 1;
    }
    SrvSound(SRVSOUND_Click);
    // Once a server is chosen, pending answers no longer re-sort the list.
    m_PendingMeasurements = 0;
    return 1;
    unguard;
}

INT ZCServerSelectWnd::OnListDblClick() { return OnOKBtnClick(); }

INT ZCServerSelectWnd::OnCancelBtnClick() {
    guard(ZCServerSelectWnd::OnCancelBtnClick);
    // Closes the connection and returns the console to the log-on state. The stamp is still
    // written if this visit measured.
    if (UQ5NetworkHandler* Net = SrvNet()) Net->NetCloseConnection();
    if (GConsoleServices) {
        GConsoleServices->SetUIState(TEXT("LoginState"));
        GConsoleServices->SetConsoleState(Q5CONSOLE_LogOn);
    }
    m_PendingMeasurements = 0;
    WriteStampIfStale();
    return 1;
    unguard;
}

INT ZCServerSelectWnd::OnTimer(INT ID) {
    // Each firing of the OK-guard timer opens OK to a new log-on request.
    if (ID == SERVERSEL_ID_OKGuardTimer) m_bOKGuard = 0;
    return 1;
}

INT ZCServerSelectWnd::OnCreate() {
    guard(ZCServerSelectWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(SrvBackTexture, 1);
    // The timer belongs to the window and is killed in OnDestroy.
    m_Timer = ZSetTimer(SERVERSEL_ID_OKGuardTimer, OK_GUARD_MS);

    ZCServerSelectListCtrl* List = new ZCServerSelectListCtrl();
    List->SetControlID(SERVERSEL_ID_List);
    List->SetPosition(8, 10, 300, 274);
    m_pList = AdoptChild(List, ZWS_SHOW);
    if (m_pList) {
        m_pList->SetTextMargin(0, 3);
        const UBOOL bJapanese = GLanguageType == LANG_Japanese;
        struct FSrvColumn {
            INT Title, Width;
            UBOOL bNumeric;
        };
        // In Japanese the number column gets no title and no width, and the name column takes its
        // 32 pixels (111 + 32 = 143). Either way the columns fill the 300-pixel list: 32 + 111 +
        // 59 + 49 + 49 = 300.
        const FSrvColumn Columns[SERVERCOL_Count] = {
            {bJapanese ? -1 : SRVSTR_ColNumber, bJapanese ? 0 : 32, 0},
            {SRVSTR_ColName, bJapanese ? 143 : 111, 0},
            {SRVSTR_ColLoad, 59, 0},
            {SRVSTR_ColTime, 49, 1},
            {SRVSTR_ColMark, 49, 0},
        };
        for (const FSrvColumn& C : Columns) {
            ZCLVColumn Column;
            Column.SetSystemStringIndex(C.Title);
            Column.m_nWidth = C.Width;
            Column.m_nHeight = 19;
            // Only the time column is numeric, so SortByColumn compares its cells by value and all
            // the others as text.
            Column.m_bNumeric = C.bNumeric;
            m_pList->InsertColumn(Column);
        }
    }
    struct FSrvButton {
        INT ID, X, Title;
        // The member pointer lets one loop store each adopted button in its own field.
        ZCButton* ZCServerSelectWnd::*Member;
    };
    const FSrvButton Buttons[] = {
        {SERVERSEL_ID_OK, 121, SRVSTR_OK, &ZCServerSelectWnd::m_pOKBtn},
        {SERVERSEL_ID_Cancel, 201, SRVSTR_Cancel, &ZCServerSelectWnd::m_pCancelBtn},
        {SERVERSEL_ID_Sort, 41, SRVSTR_Sort, &ZCServerSelectWnd::m_pSortBtn},
    };
    for (const FSrvButton& B : Buttons) {
        ZCButton* Button = new ZCButton(SrvBtnNormal, SrvBtnPushed, 0);
        Button->SetControlID(B.ID);
        Button->SetPosition(B.X, 297, 76, 23);
        Button->SetButtonName(B.Title);
        this->*B.Member = AdoptChild(Button, ZWS_SHOW);
    }
    // Staleness is decided once, at creation, before AddServer reads it for each row.
    m_bStale = ServerInfoFile::IsStale();
    return 1;
    unguard;
}

INT ZCServerSelectWnd::OnDestroy() {
    // The children go with the window tree.
    ZKillTimer(SERVERSEL_ID_OKGuardTimer);
    m_pList = nullptr;
    m_pOKBtn = m_pCancelBtn = m_pSortBtn = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCServerSelectWnd::Clear() {
    // The rows only: the list's own Clear would drop its columns as well, and every state
    // change that leaves the server list clears it.
    if (m_pList) m_pList->DeleteAllItem();
    // Row 0 is chosen anew: -1 matches no server id until SetLastServerID and a matching AddServer
    // set it.
    m_LastServerID = 0;
    m_FoundServerID = -1;
    m_PendingMeasurements = 0;
}

INT ZCServerSelectWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCServerSelectWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextureRect(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, m_pBackTexture, 0, 255);
    return 1;
    unguard;
}

// ---- [Info and server windows] -------------------------------------------------------------

INT ZCServerInfoWnd::OnCreate() {
    guard(ZCServerInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(SrvInfoBackTexture, 1);
    ZCHtmlViewer* Viewer = new ZCHtmlViewer();
    // The viewer is inset 7 pixels on each side, so in the 316 by 205 info window made below it is
    // 302 by 191.
    Viewer->SetPosition(SrvInfoInset, SrvInfoInset, (INT)m_Rect.Width - 2 * SrvInfoInset,
                        (INT)m_Rect.Height - 2 * SrvInfoInset);
    m_pViewer = AdoptChild(Viewer, ZWS_SHOW);
    // The Thai page layout comes from elsewhere: the page is not opened in that mode.
    FString Page;
    // The page loads only outside Thai mode and only when its path resolves; otherwise the viewer
    // stays empty.
    if (m_pViewer && !GQ5ThaiHtmlMode && HtmlResolvePagePath(SrvInfoPage, HTML_PAGES_FOLDER, Page))
        m_pViewer->LoadHtml(*Page);
    return 1;
    unguard;
}

INT ZCServerInfoWnd::OnDestroy() {
    m_pViewer = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCServerInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCServerInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextureRect(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, m_pBackTexture, 0, 255);
    return 1;
    unguard;
}

INT ZCLoginServerWnd::OnCreate() {
    guard(ZCLoginServerWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCServerSelectWnd* Select = new ZCServerSelectWnd();
    Select->SetPosition(0, 0, 316, 330);
    m_pSelect = AdoptChild(Select, 0x200002);
    if (m_pSelect) m_pSelect->SetWindowTitle(SRVSTR_SelectTitle);
    ZCServerInfoWnd* Info = new ZCServerInfoWnd();
    // The info window sits 7 pixels under the 330-pixel-high selection window.
    Info->SetPosition(0, 337, 316, 205);
    m_pInfo = AdoptChild(Info, 2);
    if (m_pInfo) m_pInfo->SetWindowTitle(SRVSTR_InfoTitle);
    return 1;
    unguard;
}

INT ZCLoginServerWnd::OnDestroy() {
    m_pSelect = nullptr;
    m_pInfo = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCLoginServerWnd::Clear() {
    // Each of these forwards does nothing when no selection window exists.
    if (m_pSelect) m_pSelect->Clear();
}

void ZCLoginServerWnd::SetLastServerID(INT ServerID) {
    if (m_pSelect) m_pSelect->SetLastServerID(ServerID);
}
void ZCLoginServerWnd::AddServer(Q5ParamStack* Stack) {
    if (m_pSelect) m_pSelect->AddServer(Stack);
}
void ZCLoginServerWnd::EndServerList() {
    if (m_pSelect) m_pSelect->EndServerList();
}
void ZCLoginServerWnd::SetServerTime(INT Key, INT Value) {
    if (m_pSelect) m_pSelect->SetServerTime(Key, Value);
}
void ZCLoginServerWnd::SetServerMask(const BYTE* Mask) {
    if (m_pSelect) m_pSelect->SetServerMask(Mask);
}

void ZCLoginServerWnd::PressOKButton() {
    // The press counts only while both this window and the selection window are shown. It then
    // takes the same path as a click, guard included.
    if (IsShowWindow() && m_pSelect && m_pSelect->IsShowWindow()) m_pSelect->OnOKBtnClick();
}
INT ZCLoginServerWnd::GetServerRowCount() {
    return m_pSelect && m_pSelect->GetList() ? m_pSelect->GetList()->GetRecordCount() : 0;
}
// The row really becomes selected in the list, so a later OK logs on to it. An index out of range
// changes nothing and returns 0.
UBOOL ZCLoginServerWnd::SelectServerRow(INT Index, FServerRow& Out) {
    ZCServerSelectListCtrl* List = m_pSelect ? m_pSelect->GetList() : nullptr;
    if (!List || Index < 0 || Index >= List->GetRecordCount()) return 0;
    List->SetSelectedIndex(Index, 0);
    ZCLVRecord* Row = List->GetSelectedItem();
    if (!Row) return 0;
    // The same values the OK button logs on with.
    Out.ServerID = SrvRowServerID(Row);
    Out.Connection1 = Row->GetReserved(1);
    Out.Connection2 = appAtoi(Row->GetReservedString());
    ZCLVData* TimeCell = Row->GetData(SERVERCOL_Time);
    Out.AgeLimitText = TimeCell ? TimeCell->GetReservedString() : TEXT("");
    return 1;
}
