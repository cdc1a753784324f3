// ZCGaraDialogBox, engine class "CGaraDialogBox": the general game dialog through which the
// game asks the player for a confirmation, an amount, a name or a text. It shows a message
// with a warning icon, optionally an edit box (with a calculator pad for numbers) and a time
// bar, and OK and Cancel. It is filled from a ZCDialogBoxInfo; when the player answers, the
// request's dialog id alone decides what happens: a game request through the console's
// request operations, an answer code to the window that asked (0xF0000003-0xF000001D), or
// a second dialog step. The console makes two of them (ShowDialogBox picks one).
//
// Every request takes all of its carried values (reserved ids, name, counts, drop location,
// sounds) from its own record, and Clear forgets them: nothing of an earlier request reaches
// a later one.
//
// Slots: 25 WindowProc, 29 SetFocus, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 73 HideWindow,
// 85 Clear, 89 OnPaint, 92 OnKeyDown; new: 109 OnOKBtnClick, 110 OnCancelBtnClick,
// 111 OnEditResult, 112 OnCalculatorBtnClick, 113 OnTimeOut.
#pragma once

#include "ZControl.h"

class ZCButton;
class ZCEditBox;
class ZCProgressCtrl;
class UTexture;
struct ZCDialogBoxInfo;

class ZCGaraDialogBox : public ZControl {
    DECLARE_CLASS(ZCGaraDialogBox, ZControl, 0, Velpane)
public:
    enum {
        OK_BUTTON_ID = 0x1004,
        CANCEL_BUTTON_ID = 0x1005,
        CALC_KEY_ID = 245,
        TIME_BAR_ID = 0xF00DE,
        EDIT_BOX_ID = 0x1504,
        NUM_CALC_KEYS = 13,
    };
    // The requests whose dialog looks or behaves unlike the others (the rest are answered by
    // number, from the request table in the answer handlers).
    enum : INT {
        REQ_NONE = -1,
        REQ_PLEDGE_CREST_FIRST_STEP = 16,  // OK only; OK opens the crest upload request
        REQ_REPLY_START_PLEDGE_WAR = 19,   // long time bar
        REQ_SAVE_AND_EXIT = 29,            // OK only
        REQ_NOTICE = 31,                   // OK only; a system message or a script's text
        REQ_DIALOG52_ANSWER = 52,          // long time bar
        REQ_CONFIRM_QUESTION = 70,         // hiding it unanswered sends the refusal
        REQ_EXIT = 80,                     // OK only
    };
    // Answer codes sent to the asking window, named by the request that sends them; the
    // asking window's WindowProc says whether it handled the code. The general answer's
    // values are (value, request) for requests 2, 3, 8 and 35; for 5 (destroy an item) and
    // 30 (abandon a quest) they are (value, the carried Reserved1): the item's server id or
    // the quest id the question named.
    enum : UINT {
        ANSWER_GENERAL = 0xF0000003,
        ANSWER_REQUEST37 = 0xF0000006,
        ANSWER_REQUEST38 = 0xF0000007,
        ANSWER_REQUEST40 = 0xF0000008,
        ANSWER_REQUEST40_CANCEL = 0xF0000009,
        ANSWER_REQUEST41 = 0xF000000A,
        ANSWER_REQUEST42 = 0xF000000B,
        ANSWER_REQUEST43 = 0xF000000C,
        ANSWER_REQUEST45 = 0xF000000D,
        ANSWER_REQUEST45_CANCEL = 0xF000000E,  // the buy store's grid accepts it; the dialog sends none
        ANSWER_REQUEST46 = 0xF000000F,
        ANSWER_REQUEST60 = 0xF0000010,
        ANSWER_REQUEST61 = 0xF0000011,
        ANSWER_REQUEST86 = 0xF000001C,
        ANSWER_REQUEST87 = 0xF000001D,
    };
    // Number limits of the entered value.
    static constexpr SQWORD LargeLimit = 2000000000;
    static constexpr SQWORD SmallLimit = 1000000;
    // Longest nickname or pet name, in bytes of the system's multi-byte code page.
    enum { MAX_NAME_BYTES = 16 };

    ZCGaraDialogBox();
    ~ZCGaraDialogBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void SetFocus() override;                                         // 29
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92

    virtual INT OnOKBtnClick();                    // 109
    virtual INT OnCancelBtnClick();                // 110
    virtual INT OnEditResult(INT Value);           // 111
    virtual INT OnCalculatorBtnClick(INT Key);     // 112
    virtual INT OnTimeOut();                       // 113

    // Opens a request (an open one is answered as Cancel first, except request 70 with
    // Reserved1 1510, which is replaced silently).
    void SetDialogBox(const ZCDialogBoxInfo& Info);
    // Titles OK and Cancel from the system-string table (each only when that string exists).
    void SetButtonName(INT OKIndex, INT CancelIndex);
    void SetEditText(const TCHAR* Text);
    // The window that opened the dialog; null once it has gone.
    ZCWndHandle* GetOwnerHandle() const { return m_OwnerHandle.GetHandle(); }

    // ---- Read access (tests, the console) ----
    INT GetDialogID() const { return m_DialogID; }
    INT GetEditMode() const { return m_EditMode; }
    INT GetEditType() const { return m_EditType; }
    INT IsAnswering() const { return m_IsAnswering; }
    const FString& GetMessage() const { return m_Message; }
    const FString& GetReservedName() const { return m_ReservedName; }
    INT GetReserved1() const { return m_Reserved1; }
    INT GetReserved2() const { return m_Reserved2; }
    INT GetReserved3() const { return m_Reserved3; }
    INT GetMaxCount() const { return m_MaxCount; }
    INT GetUseTimeBar() const { return m_UseTimeBar; }
    INT GetTimeBarTime() const { return m_TimeBarTime; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }
    ZCButton* GetCalcKey(INT i) const { return i >= 0 && i < NUM_CALC_KEYS ? m_pCalcKeys[i] : nullptr; }
    ZCProgressCtrl* GetTimeBar() const { return m_pTimeBar; }
    INT GetDialogWidth() const { return m_DialogWidth; }
    INT GetDialogHeight() const { return m_DialogHeight; }

    // The character-name rule a typed name must meet before it goes into a command text or
    // a name request: the console's font and name checks, letters and digits only.
    static INT IsAcceptableName(const TCHAR* Name);
    // Bytes of Text in the system's multi-byte code page (bounded: at most 800).
    static INT MultiByteLength(const TCHAR* Text);

private:
    void Layout();
    void Close();
    // The edit box's text ("" when none).
    FString EditText();
    // OK's per-request action. Returns 1 when the dialog is to close afterwards, 0 when the
    // action already decided what happens to the dialog.
    INT RunOKAction(SQWORD Value);
    void RunCancelAction();
    // The notice 1369 for an owner answer that was not handled.
    void NoticeNotHandled();
    // Requests 15 and 57: 1 closes, 0 stays.
    INT CheckName(INT Request);
    // Requests 4, 56 and 90: 0 when the player may not drop (the chat line was shown).
    INT DropAllowed();
    void SecondStep(INT NewRequest, INT EditMode, INT EditType, const TCHAR* ReservedName, INT SystemMsg);
    INT SendOwner(UINT Code, WPARAM A, LPARAM B);
    ZCButton* MakeButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, INT ID);

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pPadTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCButton* m_pCalcKeys[NUM_CALC_KEYS] = {};
    ZCProgressCtrl* m_pTimeBar = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
    INT m_DialogID = -1;
    INT m_EditType = 3;
    ZCWndRef m_OwnerHandle;  // checked: the owner may go while the dialog is open
    INT m_EditMode = 0;
    INT m_UseLargeLimit = 0;
    INT m_UseTimeBar = 0;
    INT m_TimeBarTime = 10000;
    INT m_IsAnswering = 0;
    INT m_DialogWidth = 306;
    INT m_DialogHeight = 128;
    INT m_LimitClassID = 0;
    FString m_Message;
    FString m_ReservedName;
    INT m_Reserved1 = 0;
    INT m_Reserved2 = 0;
    INT m_Reserved3 = 0;
    INT m_DropX = 0, m_DropY = 0, m_DropZ = 0;
    FString m_SoundName;
    FString m_VoiceName;
    INT m_MaxCount = 0;
};
