// Dialog boxes:
//   - ZCDialogBoxInfo, the request record of one question put to the player (which request,
//     the text, how the answer is entered, who asked, the values handed back). Whoever asks
//     fills one on the stack and gives it to the console's ShowDialogBox, which copies it into
//     one of its two general game dialogs (ZCGaraDialogBox).
//   - ZCDialogBox, engine class "CDialogBox": the base of modal dialogs (DoModal / EndModal;
//     an ordinary HideWindow is refused while modal).
//   - ZCWarningDialogBox, engine class "CWarningDialogBox": a message, a warning icon and an
//     OK button (control id 0x1004). A warning raised with the exit flag ends the program on
//     OK.
//
// Slots: ZCDialogBox 37 OnCreate, 38 OnDestroy, 73 HideWindow, 109 DoModal (new).
// ZCWarningDialogBox 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint, 110 OnOKBtnClick
// (new).
#pragma once

#include "ZControl.h"

class ZCButton;
class ZCWndHandle;
class UTexture;

struct ZCDialogBoxInfo {
    INT DialogID = -1;             // request number (0-90 used); decides what OK and Cancel do
    INT EditType = 3;              // edit type of the edit box (3 Number shows the calculator)
    ZCWndHandle* OwnerHandle = nullptr;  // the window that asked (answer codes go there)
    INT UseFirstDialog = 1;        // nonzero: the console's first general dialog, else its second
    INT EditMode = 0;              // nonzero: the edit box is shown and read on OK
    INT UseLargeLimit = 0;         // nonzero: the 2,000,000,000 limit whatever the item
    INT LimitClassID = 0;          // item class whose consume type chooses the limit
    INT UseTimeBar = 0;            // nonzero: a time bar that cancels the request when it runs out
    INT TimeBarTime = 10000;       // its running time in milliseconds
    FString Message;               // the text or template
    FString FormattedMessage;      // the text after substitution (the console fills it)
    FString MessageParam1;
    FString MessageParam2;
    FString MessageParam3;
    FString ReservedName;          // a name handed back with the answer
    INT Reserved1 = 0;             // values handed back (item server id, quest id, ...)
    INT Reserved2 = 0;
    INT Reserved3 = 0;
    FString DefaultEditText;       // put into the edit box when the dialog opens in edit mode
    INT MaxCount = 0;              // what the calculator's all key enters; the count of request 90
    INT DropX = 0, DropY = 0, DropZ = 0;  // world location of the drop requests 4 and 90
    FString SoundName;             // played when the dialog is shown
    FString VoiceName;             // second (voice) sound played when shown

    ZCDialogBoxInfo() = default;

    // Null or empty: Message emptied.
    void SetMessage(const TCHAR* Text);
    // System message N of the game data: its text, sound and voice. An entry without text
    // empties Message and changes nothing else.
    void SetSystemMessage(INT Index);
    void SetMessageParams(const TCHAR* P1, const TCHAR* P2, const TCHAR* P3);
    void SetReservedName(const TCHAR* Text);
    void SetReserved(INT R1, INT R2, INT R3) {
        Reserved1 = R1;
        Reserved2 = R2;
        Reserved3 = R3;
    }
    void SetDefaultEditText(const TCHAR* Text);
};

class ZCDialogBox : public ZControl {
    DECLARE_CLASS(ZCDialogBox, ZControl, 0, Velpane)
public:
    ZCDialogBox() = default;

    INT OnCreate() override;    // 37
    INT OnDestroy() override;   // 38
    // Refused while the window holds the modal style bit: a modal dialog closes with EndModal.
    void HideWindow() override;  // 73
    // Shows the dialog, makes it the root's modal window and gives it the focus.
    virtual INT DoModal();       // 109
    // Hides it (whatever the modal refusal) and leaves the root's modal stack.
    void EndModal();
    INT IsModal() const { return (m_dwStyle & ZWS_MODAL) ? 1 : 0; }
};

class ZCWarningDialogBox : public ZCDialogBox {
    DECLARE_CLASS(ZCWarningDialogBox, ZCDialogBox, 0, Velpane)
public:
    enum { OK_BUTTON_ID = 0x1004 };

    ZCWarningDialogBox() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // With the exit flag: asks the program to end. Otherwise closes the dialog.
    virtual INT OnOKBtnClick();                                       // 110

    void SetWarningMessage(const TCHAR* Text) { m_Message = Text ? Text : TEXT(""); }
    const FString& GetWarningMessage() const { return m_Message; }
    // Set by the console's ShowWarningMessage for a warning that must end the program.
    void SetExitFlag(INT bExit) { m_bExit = bExit ? 1 : 0; }
    INT GetExitFlag() const { return m_bExit; }
    ZCButton* GetOKButton() const { return m_pOKBtn; }

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pIconTexture = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    FString m_Message;
    INT m_bExit = 0;
};
