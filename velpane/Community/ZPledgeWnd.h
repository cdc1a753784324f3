// ZCPledgeWnd, engine class "CPledgeWnd": the hand-built clan page, 256 x 335. A header with
// the clan's name, master, level, status and holdings; a sortable list of the members (name,
// level, class icon, log-on mark); fifteen buttons for the clan actions. Every action is a
// console request or a general dialog whose OK sends the request (ZGaraDialogBox.cpp).
//
// Two instances exist: the player's own clan page (the main character window's tab 3, made
// by the page maker this file registers with ZCMainWnd), which only its buttons and
// ShowWindow drive, and the game master's clan view, which the console's clan events fill
// through ZConsolePledgeView.
//
// Slots overridden: 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint. Slots added after ZCWnd's, in order: OnAskJoinPledgeBtnClick,
// OnRegisterCrestBtnClick, OnStartPledgeWarBtnClick, OnStopPledgeWarBtnClick,
// OnRegisterEmblemBtnClick, OnOustPledgeMemberBtnClick, OnDeleteEmblemBtnClick,
// OnWithdrawalPledgeBtnClick, OnGiveNickNameBtnClick, OnMyPledgePowBtnClick,
// OnMasterPledgePowBtnClick, OnDialogMsg, OnDeleteNickNameBtnClick, OnDeleteCrestBtnClick,
// OnPenaltyBtnClick, OnBBSBtnClick.
#pragma once

#include "ZConsoleClanViews.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCListCtrl;
class ZCLVRecord;
class User;

// The fifteen buttons, in the order of the window's button table.
enum EPledgeButton {
    PLEDGEBTN_Invite,
    PLEDGEBTN_GiveTitle,
    PLEDGEBTN_RemoveTitle,
    PLEDGEBTN_Expel,
    PLEDGEBTN_OwnPower,
    PLEDGEBTN_MemberPower,
    PLEDGEBTN_DeclareWar,
    PLEDGEBTN_EndWar,
    PLEDGEBTN_Leave,
    PLEDGEBTN_RegisterCrest,
    PLEDGEBTN_DeleteCrest,
    PLEDGEBTN_Penalty,
    PLEDGEBTN_RegisterEmblem,
    PLEDGEBTN_DeleteEmblem,
    PLEDGEBTN_Board,
    PLEDGEBTN_Count,
};

// The member list's columns.
enum EPledgeColumn {
    PLEDGECOL_Name,
    PLEDGECOL_Level,
    PLEDGECOL_Class,
    PLEDGECOL_State,
    PLEDGECOL_Count,
};

class ZCPledgeWnd;

// One button: control id, place, title (system string) and handler.
struct FPledgeButtonRow {
    INT ID;
    INT X, Y;
    INT Title;
    INT (ZCPledgeWnd::*Handler)();
};
// Null outside 0 .. PLEDGEBTN_Count - 1.
const FPledgeButtonRow* GetPledgeButtonRow(INT Button);

class ZCPledgeWnd : public ZCWnd, public ZConsolePledgeView {
    DECLARE_CLASS(ZCPledgeWnd, ZCWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 335,
        MAX_MEMBERS = 1000,  // the list refuses rows beyond this
        SHOWN_ROWS = 7,
    };
    // The dialogs the buttons open (ZCGaraDialogBox request numbers).
    enum {
        DLG_GiveTitle = 15,
        DLG_RegisterCrest = 16,
        DLG_DeclareWar = 18,
        DLG_EndWar = 20,
        DLG_Expel = 24,
        DLG_Leave = 26,
        DLG_MemberOffline = 31,
        DLG_RemoveTitle = 72,
        DLG_DeleteCrest = 73,
        DLG_RegisterEmblem = 83,
        DLG_DeleteEmblem = 85,
    };
    static constexpr DWORD ValueColor = 0xFFB09B79;
    static constexpr DWORD LabelColor = 0xFFA3A3A3;

    ZCPledgeWnd();
    ~ZCPledgeWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Recomputes every button's enabled state from the player's record.
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnAskJoinPledgeBtnClick();
    virtual INT OnRegisterCrestBtnClick();
    virtual INT OnStartPledgeWarBtnClick();
    virtual INT OnStopPledgeWarBtnClick();
    virtual INT OnRegisterEmblemBtnClick();
    virtual INT OnOustPledgeMemberBtnClick();
    virtual INT OnDeleteEmblemBtnClick();
    virtual INT OnWithdrawalPledgeBtnClick();
    virtual INT OnGiveNickNameBtnClick();
    virtual INT OnMyPledgePowBtnClick();
    virtual INT OnMasterPledgePowBtnClick();
    // Every clan dialog sends its request from the general dialog's OK: nothing here.
    virtual INT OnDialogMsg(WPARAM Value, LPARAM DialogID);
    virtual INT OnDeleteNickNameBtnClick();
    virtual INT OnDeleteCrestBtnClick();
    virtual INT OnPenaltyBtnClick();
    virtual INT OnBBSBtnClick();

    // ---- ZConsolePledgeView ----
    // Copies every field but the extra name; an empty clan or master name keeps the old one.
    void SetPledgeInfo(const ZPledgeInfo& Info) override;
    void DeleteAllPledgeMember() override;
    // Updates the row whose name equals the member's (case ignored), else appends one.
    void AddPledgeMember(const ZPledgeMemberInfo& Member) override;

    // Empties both names and the extra name and zeroes id, crest, values and state.
    void DeletePledgeInfo();

    // The enabled states the buttons take for a player record (null: unchanged, returns 0).
    static UBOOL GetButtonStates(const User* Player, UBOOL (&Enabled)[PLEDGEBTN_Count]);

    const ZPledgeInfo& GetPledgeInfo() const { return m_PledgeInfo; }
    ZCListCtrl* GetMemberList() const { return m_pMemberList; }
    ZCButton* GetButton(INT Button) const {
        return (Button >= 0 && Button < PLEDGEBTN_Count) ? m_pButtons[Button] : nullptr;
    }

protected:
    // The background, the header lines and their labels (the game master's view paints its
    // own way).
    void PaintHeader(ZCGDevice* Device);

    UTexture* m_pBackTexture = nullptr;
    ZPledgeInfo m_PledgeInfo;
    ZCListCtrl* m_pMemberList = nullptr;
    ZCButton* m_pButtons[PLEDGEBTN_Count] = {};

private:
    // Fills the level, class and state cells, the row's values and its tooltip.
    static void FillMemberRow(ZCLVRecord* Row, const ZPledgeMemberInfo& Member);
    // The selected row's name cell; null without a selection.
    const TCHAR* GetSelectedMemberName();
    void ShowClanDialog(INT DialogID, INT Message, INT bEdit);
};
