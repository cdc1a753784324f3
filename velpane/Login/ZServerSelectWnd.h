// The server window of the log-on road: ZCLoginServerWnd holds the selection window
// ZCServerSelectWnd (the server list with OK, cancel and sort) above the information window
// ZCServerInfoWnd (the help page). The console's server-list events reach the selection
// window through ZCLoginServerWnd (ZConsoleLobbyTargets.h).
//
// Each listed server keeps its last measured time in s_info.ini ([<server id>] Time=<value>,
// 9999 for none) beside a date stamp ([Date] Time=<hours since the start of year 1>); a stamp
// older than 12 hours makes every server be measured again. The list is ordered by those
// times: the last used server first, then fast, middling and slow servers each by their
// number of users, unmeasured ones after them and the flag-8 server last.
//
// ZCServerSelectWnd slots: 25 WindowProc, 36 OnTimer, 37 OnCreate, 38 OnDestroy, 85 Clear,
// 89 OnPaint; added OnOKBtnClick, OnCancelBtnClick, SortServerList, OnListDblClick.
#pragma once

#include "ZConsoleLobbyTargets.h"
#include "ZConsoleLogonWnds.h"
#include "ZListCtrl.h"
#include "ZWnd.h"

class ZCButton;
class ZCHtmlViewer;
class ZCServerSelectWnd;
class UTexture;

// Control and timer ids of the selection window.
enum : INT {
    SERVERSEL_ID_OK = 0xF007,
    SERVERSEL_ID_Cancel = 0xF017,
    SERVERSEL_ID_List = 0xF018,
    SERVERSEL_ID_OKGuardTimer = 0xF019,
    SERVERSEL_ID_Sort = 0xF020,
    SERVERSEL_ID_Header = 0xF021,
};

// The columns of the server list.
enum EServerColumn { SERVERCOL_Number, SERVERCOL_Name, SERVERCOL_Load, SERVERCOL_Time, SERVERCOL_Icon, SERVERCOL_Count };

// Server flags (the ninth value of a server entry).
enum EServerFlag : INT {
    SERVERFLAG_Hourglass = 2,
    SERVERFLAG_First = 4,   // shows number "1" and name entry 126
    SERVERFLAG_Last = 8,    // shows number "127" and name entry 127, listed last
};

// The load words and their colours.
enum : DWORD {
    SERVERCOLOR_Down = 0xFFFF0000,
    SERVERCOLOR_Normal = 0xFFBFAE64,
    SERVERCOLOR_Full = 0xFFFF8080,
    SERVERCOLOR_Light = 0xFF64A3D9,
    SERVERCOLOR_Marked = 0xFFFF0000,  // the name of a server set in the notice's server mask
};

// s_info.ini and its date stamp.
namespace ServerInfoFile {
inline constexpr const TCHAR* FileName = TEXT("s_info.ini");
inline constexpr INT NoTime = 9999;
inline constexpr INT StaleHours = 12;
// Whole hours from the start of year 1 to the hour given (Gregorian leap years).
INT HoursSinceYearOne(INT Year, INT Month, INT Day, INT Hour);
// The stamp of the local time now.
INT NowStamp();
// Missing stamp, or one more than 12 hours old.
UBOOL IsStale();
void WriteStamp();
}  // namespace ServerInfoFile

// The internal server names used when the configured log-on host is one of our own test
// hosts (ids 0 to 40; id 0 empty), and whether ServerAddr names such a host ("Q5Server",
// our test host, or the one [URL] InternalServerHost names; case ignored).
const TCHAR* GetInternalServerName(INT ServerID);
UBOOL IsInternalLogonHost(const TCHAR* ServerAddr);

class ZCServerSelectListCtrl : public ZCListCtrl {
    DECLARE_CLASS(ZCServerSelectListCtrl, ZCListCtrl, 0, Velpane)
public:
    enum { MAX_ROWS = 100, SHOWN_ROWS = 15, ROW_HEIGHT = 17 };
    ZCServerSelectListCtrl();

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // Bubble sort over neighbours whose texts in Column are both non-empty, then the
    // flag-8 server goes last; the selected record stays selected.
    void SortByColumn(INT Column) override;  // 113
};

class ZCServerSelectWnd : public ZCWnd {
    DECLARE_CLASS(ZCServerSelectWnd, ZCWnd, 0, Velpane)
public:
    enum { MASK_BYTES = 16, OK_GUARD_MS = 3000 };

    ZCServerSelectWnd();

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnOKBtnClick();
    virtual INT OnCancelBtnClick();
    virtual INT SortServerList();
    virtual INT OnListDblClick();

    void SetLastServerID(INT ServerID);
    void AddServer(Q5ParamStack* Stack);
    void EndServerList();
    void SetServerTime(INT Key, INT Value);
    // 16 bytes, bit (id - 1) % 8 of byte (id - 1) / 8 per server id 1 to 128; null clears.
    void SetServerMask(const BYTE* Mask);

    ZCServerSelectListCtrl* GetList() const { return m_pList; }
    INT GetLastServerID() const { return m_LastServerID; }
    INT GetFoundServerID() const { return m_FoundServerID; }
    INT GetPendingMeasurements() const { return m_PendingMeasurements; }
    INT IsOKGuarded() const { return m_bOKGuard; }
    INT IsStale() const { return m_bStale; }

private:
    UBOOL IsMasked(INT ServerID) const;
    void WriteStampIfStale();

    UTexture* m_pBackTexture = nullptr;
    ZCServerSelectListCtrl* m_pList = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCButton* m_pSortBtn = nullptr;
    INT m_LastServerID = 0;
    INT m_FoundServerID = -1;
    INT m_PendingMeasurements = 0;
    INT m_Timer = 0;
    INT m_bOKGuard = 0;
    INT m_bStale = 0;
    BYTE m_ServerMask[MASK_BYTES] = {};
};

// The help page under the list: a page viewer inside the window's border.
class ZCServerInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCServerInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCServerInfoWnd() = default;
    INT OnCreate() override;                // 37
    INT OnDestroy() override;               // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    ZCHtmlViewer* GetViewer() const { return m_pViewer; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCHtmlViewer* m_pViewer = nullptr;  // a child; the window tree deletes it
};

class ZCLoginServerWnd : public ZCWnd, public ZCServerListTarget, public ZConsoleOKButtonWindow {
    DECLARE_CLASS(ZCLoginServerWnd, ZCWnd, 0, Velpane)
public:
    ZCLoginServerWnd() = default;
    INT OnCreate() override;   // 37
    INT OnDestroy() override;  // 38
    void Clear() override;     // 85

    void SetLastServerID(INT ServerID) override;
    void AddServer(Q5ParamStack* Stack) override;
    void EndServerList() override;
    void SetServerTime(INT Key, INT Value) override;
    void SetServerMask(const BYTE* Mask) override;
    // The selection window's OK (log on to the chosen server), while that window is shown.
    void PressOKButton() override;
    INT GetServerRowCount() override;
    UBOOL SelectServerRow(INT Index, FServerRow& Row) override;

    ZCServerSelectWnd* GetSelectWnd() const { return m_pSelect; }
    ZCServerInfoWnd* GetInfoWnd() const { return m_pInfo; }

private:
    ZCServerSelectWnd* m_pSelect = nullptr;
    ZCServerInfoWnd* m_pInfo = nullptr;
};
