// The castle siege information window: one castle's owner, its siege time and the clans
// that attack and defend it.
//
//   ZCSiegeInfoMainWnd   "CSiegeInfoMainWnd"   the window: title bar, the castle's name and
//                                              owner lines with crests, a tab row over three
//                                              panels; the console's siege events fill it
//   ZCSiegeDateInfoWnd   "CSiegeDateInfoWnd"   the date panel: current and siege time, and
//                                              for the lord a choice of siege times
//   ZCSiegePartInfoWnd   "CSiegePartInfoWnd"   a participant panel (side 0 attackers, 1
//                                              defenders): the clans, register / withdraw,
//                                              and for the lord approve / refuse defenders
//   ZCSiegeInfoListCtrl  "CSiegeInfoListCtrl"  the panel's list: 14-pixel rows with crests
//
// The window keeps nothing beyond the last events: every change the player asks for goes out
// through a confirmation of the general dialog (requests 61-67) and a console request. A
// participant list is asked for on the first click of its tab after each Clear (every
// ShowWindow clears), and arrives as reset, rows, end (RefreshButtons).
//
// Sibling file: ZSiegePartInfoWnd.cpp (the participant panels and their list).
//
// Slots: ZCSiegeInfoMainWnd replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72
// ShowWindow, 85 Clear, 89 OnPaint and adds 109 OnTabClick; ZCSiegeDateInfoWnd replaces 3, 25,
// 37, 38, 85, 89 and adds 109 OnDateSelected, 110 OnDateConfirmed; ZCSiegePartInfoWnd replaces
// 3, 25, 37, 38, 85, 89 and adds 109 OnJoinBtnClick, 110 OnLeaveBtnClick, 111
// OnApproveBtnClick, 112 OnRefuseBtnClick; ZCSiegeInfoListCtrl replaces 3, 25, 89 and 109
// GetRecordAt.
#pragma once

#include "ZConsole.h"
#include "ZListCtrl.h"
#include "ZWnd.h"

class ZCButton;
class ZCComboBox;
class ZCFrameCtrl;
class ZCTabControl;
class UTexture;

// Control ids.
enum {
    SIEGE_ID_FRAME = 0xF22035,
    SIEGE_ID_TAB = 0xF22036,
    SIEGE_ID_DATECOMBO = 0xA0F311,
    SIEGE_ID_BUTTON1 = 0xF023A0,  // register
    SIEGE_ID_BUTTON2 = 0xF023A1,  // withdraw
    SIEGE_ID_BUTTON3 = 0xF023A2,  // approve (the lord, defenders)
    SIEGE_ID_BUTTON4 = 0xF023A3,  // refuse (the lord, defenders)
};

// The general dialog's requests the window opens; OK sends what the dialog id says.
enum {
    SIEGE_DLG_DATE = 61,               // OK answers the date panel (0xF0000011)
    SIEGE_DLG_JOIN_ATTACKERS = 62,
    SIEGE_DLG_LEAVE_ATTACKERS = 63,
    SIEGE_DLG_JOIN_DEFENDERS = 64,
    SIEGE_DLG_LEAVE_DEFENDERS = 65,
    SIEGE_DLG_APPROVE = 66,
    SIEGE_DLG_REFUSE = 67,
};

// The panels' sides.
enum { SIEGE_SIDE_ATTACKERS = 0, SIEGE_SIDE_DEFENDERS = 1 };

// A defender's state as the server gives it.
enum {
    SIEGE_STATE_WAITING = 1,   // counted with the others
    SIEGE_STATE_ASKED = 2,     // waits for the lord's judgement; counted with the others
    SIEGE_STATE_APPROVED = 3,
    SIEGE_STATE_OWNER = 4,     // counted nowhere
};

// Texts of the records are fields of this many units, the terminator included: a longer
// text from an event is cut.
enum { SIEGE_TEXT_UNITS = 256 };

// One castle's siege information.
struct ZSiegeInfo {
    FString FirstText;   // first owner line; empty when the castle has no owner
    FString SecondText;  // second owner line, after the clan crest
    FString ThirdText;   // alliance line, after the alliance crest
    INT CastleID = 0;
    INT LordFlag = 0;    // nonzero: the player chooses the siege time and judges defenders
    INT ClanID = 0;      // whose clan and alliance crests are drawn
    INT Spare = 0;
    INT CurrentTime = 0;
    INT SiegeTime = 0;   // 0 not chosen yet; negative shows nothing
};

// One participant clan.
struct ZSiegeClanInfo {
    INT ClanID = 0;
    FString ClanName;
    FString SecondName;
    INT RowValue = 0;
    INT CellValue = 0;
    INT State = 0;       // defenders only
    INT Spare = 0;
    FString AllianceName;
    FString AllianceSecondName;
};

// The records from the console's stack records, texts cut to SIEGE_TEXT_UNITS - 1.
ZSiegeInfo MakeSiegeInfo(const FSiegeCastleRecord& Record);
ZSiegeClanInfo MakeSiegeClanInfo(const FSiegeParticipantRow& Row, UBOOL bDefender);

class ZCSiegeInfoListCtrl : public ZCListCtrl {
    DECLARE_CLASS(ZCSiegeInfoListCtrl, ZCListCtrl, 0, Velpane)
public:
    enum {
        ROW_PITCH = 14,   // 13 pixels and the line spacing
        FIRST_ROW = 3,    // the first row below the header
    };
    ZCSiegeInfoListCtrl() = default;
    ZCSiegeInfoListCtrl(INT MaxRows, INT ShownRows, INT Columns) : ZCListCtrl(MaxRows, ShownRows, Columns, 0, 0, ROW_PITCH) {}
    ~ZCSiegeInfoListCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The row whose 14-pixel band holds the point (screen coordinates); -1 for none.
    INT GetRecordAt(INT X, INT Y) override;                           // 109
};

class ZCSiegeInfoMainWnd;

class ZCSiegeDateInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCSiegeDateInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCSiegeDateInfoWnd();
    ~ZCSiegeDateInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // No times; the combo box holds only the placeholder (system string 585), selected.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Element Index of the combo box: 0 and below nothing; else dialog 61 asks to confirm.
    virtual void OnDateSelected(INT Index);                           // 109
    // Dialog 61's OK: the time the dialog named goes to the server for the castle it was
    // chosen for, while the panel still offers that time for that castle. The dialog is not
    // modal: the castle's record may come again meanwhile (emptying the times, perhaps with
    // another castle or other times), and then nothing is sent.
    virtual void OnDateConfirmed();                                   // 110

    // A selectable time: its text becomes combo element (array index + 1). Returns the
    // array index.
    INT AddDate(INT Time);
    // The combo box shows only while no time is chosen (Siege 0) and the player is the lord.
    void SetDates(INT Current, INT Siege);
    void SetCastleID(INT CastleID) { m_CastleID = CastleID; }

    ZCComboBox* GetComboBox() const { return m_pCombo; }
    const TArray<INT>& GetTimes() const { return m_Times; }
    INT GetChosenIndex() const { return m_ChosenIndex; }

    UTexture* m_pBackTexture = nullptr;
    ZCComboBox* m_pCombo = nullptr;
    TArray<INT> m_Times;
    INT m_CastleID = 0;
    INT m_ChosenIndex = 0;
    INT m_CurrentTime = 0;
    INT m_SiegeTime = 0;
    // What the open date dialog names: the castle and the time chosen.
    INT m_AskedCastleID = 0;
    INT m_AskedTime = 0;
    UBOOL m_bAskedTime = 0;

private:
    UBOOL IsLord() const;
};

class ZCSiegePartInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCSiegePartInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCSiegePartInfoWnd();
    ~ZCSiegePartInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Everything goes: rows, counters, the flags, the castle.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual void OnJoinBtnClick();                                    // 109
    virtual void OnLeaveBtnClick();                                   // 110
    virtual void OnApproveBtnClick();                                 // 111
    virtual void OnRefuseBtnClick();                                  // 112

    // The side and the list's two columns (call once, after the window is made).
    void SetSide(INT Side);
    // One clan: a list row (refused past the list's limit) and a kept copy (always).
    void AddRow(const ZSiegeClanInfo& Clan);
    // Before a new list: rows, copies, the clan-listed flag and the counters go; the loaded
    // flag and the castle stay.
    void ResetList();
    // The list is complete (and counts as asked for): which buttons the player sees.
    void RefreshButtons();
    // The selected row's clan id (0 for none); its state as the state column shows it (3
    // approved, 2 asked, -1 otherwise or none).
    INT GetSelectedClanID();
    INT GetSelectedState();
    void SetCastleID(INT CastleID) { m_CastleID = CastleID; }

    INT GetSide() const { return m_Side; }
    UBOOL IsLoaded() const { return m_bLoaded; }
    UBOOL IsClanListed() const { return m_bClanListed; }
    INT GetApprovedCount() const { return m_ApprovedCount; }
    INT GetOtherCount() const { return m_OtherCount; }
    const TArray<ZSiegeClanInfo>& GetClans() const { return m_Clans; }
    ZCSiegeInfoListCtrl* GetList() const { return m_pList; }
    ZCButton* GetButton(INT i) const { return i >= 0 && i < 4 ? m_pButtons[i] : nullptr; }

    UTexture* m_pBackTexture = nullptr;
    INT m_Side = SIEGE_SIDE_ATTACKERS;
    ZCSiegeInfoListCtrl* m_pList = nullptr;
    ZCButton* m_pButtons[4] = {};
    TArray<ZSiegeClanInfo> m_Clans;  // one per row, in arrival order
    UBOOL m_bClanListed = 0;
    INT m_ApprovedCount = 0;
    INT m_OtherCount = 0;
    INT m_CastleID = 0;
    UBOOL m_bLoaded = 0;

private:
    UBOOL IsLord() const;
    // A confirmation of the general dialog: request, message, its parameter, reserved values.
    void AskConfirm(INT DialogID, INT Message, const TCHAR* Param, INT ClanID);
};

class ZCSiegeInfoMainWnd : public ZCWnd, public ZConsoleSiegeInfo {
    DECLARE_CLASS(ZCSiegeInfoMainWnd, ZCWnd, 0, Velpane)
public:
    ZCSiegeInfoMainWnd();
    ~ZCSiegeInfoMainWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Sound 5, shown, cleared, the date tab in front (OnTabClick(0) runs).
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // 0 the date panel; 1 and 2 a participant panel, its list asked for once per Clear.
    virtual void OnTabClick(INT Index);                               // 109

    void SetSiegeInfo(const ZSiegeInfo& Info);
    void AddAttacker(const ZSiegeClanInfo& Clan);
    void AddDefender(const ZSiegeClanInfo& Clan);

    // ---- ZConsoleSiegeInfo ----
    void SetCastleInfo(const FSiegeCastleRecord& Record) override;
    void ResetAttackerList() override;
    void ResetDefenderList() override;
    void AddAttacker(const FSiegeParticipantRow& Row) override;
    void AddDefender(const FSiegeParticipantRow& Row) override;
    void SetSiegeDate(INT Date) override;
    void EndAttackerList() override;
    void EndDefenderList() override;

    const ZSiegeInfo& GetSiegeInfo() const { return m_Info; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }
    ZCSiegeDateInfoWnd* GetDateWnd() const { return m_pDateWnd; }
    ZCSiegePartInfoWnd* GetAttackersWnd() const { return m_pAttackersWnd; }
    ZCSiegePartInfoWnd* GetDefendersWnd() const { return m_pDefendersWnd; }

    UTexture* m_pBackTexture1 = nullptr;
    UTexture* m_pBackTexture2 = nullptr;
    ZSiegeInfo m_Info;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCSiegePartInfoWnd* m_pAttackersWnd = nullptr;
    ZCSiegePartInfoWnd* m_pDefendersWnd = nullptr;
    ZCSiegeDateInfoWnd* m_pDateWnd = nullptr;
};
