// The conversations with the game's own friends (Q5FriendWnd.h), one window per friend:
//   Q5ChatWnd        the window: the friend's name, the lines, an edit box. A line goes to the
//                    game server (ZConsoleWnd::SendFriendMessage) when the friend is listed and
//                    online, and shows under the player's character name; otherwise it shows
//                    as not delivered
//   Q5ChatBox        the lines, wrapped; a message's lines below its sender's header are set
//                    in by three blanks
//   Q5ChatFrameCtrl  the standard title bar, whose minimise and close buttons are the
//                    window's to act on
// The strip of these conversations is Q5TaskWnd (MsnTaskWnd.h).
//
// Slots: Q5ChatWnd replaces 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 81 SetWindowTitle (index), 85 Clear, 89 OnPaint; Q5ChatBox 3, 37 OnCreate,
// 89 OnPaint; Q5ChatFrameCtrl 3 and the frame control's 110 OnCloseBtnClick,
// 111 OnMinimizeBtnClick.
#pragma once

#include "ZFrameCtrl.h"
#include "ZListBox.h"
#include "ZWnd.h"

class Q5FriendWnd;
class ZCEditBox;
class UTexture;

enum {
    Q5CHATWND_FRAME_ID = 2672,
    Q5CHATWND_EDIT_ID = 2673,
};

// The kinds of a friend line the server sends, and what each shows.
enum EQ5FriendLineKind {
    Q5LINE_Text = 0,
    Q5LINE_NotOnline = 145,
    Q5LINE_NotFound = 147,
    Q5LINE_Blocked = 620,
    Q5LINE_Refused = 1079,
};

class Q5ChatBox : public ZCListBox {
    DECLARE_CLASS(Q5ChatBox, ZCListBox, 0, Velpane)
public:
    Q5ChatBox() = default;
    Q5ChatBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}
    ~Q5ChatBox() override;

    INT OnCreate() override;                  // 37
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The text as rows wrapped to the box; indented rows begin with three blanks.
    void Add(const TCHAR* Text, DWORD Color, INT bIndented);
    // Without a sender the text alone; with one, the sender's header and the text set in.
    void AddMessage(const TCHAR* Sender, const TCHAR* Text, DWORD Color);
};

class Q5ChatFrameCtrl : public ZCFrameCtrl {
    DECLARE_CLASS(Q5ChatFrameCtrl, ZCFrameCtrl, 0, Velpane)
public:
    Q5ChatFrameCtrl() = default;
    Q5ChatFrameCtrl(INT bShowFrame, INT Direction, INT BarType) : ZCFrameCtrl(bShowFrame, Direction, BarType) {}
    ~Q5ChatFrameCtrl() override;
    void OnCloseBtnClick() override;    // 110
    INT OnMinimizeBtnClick() override;  // 111
};

class Q5ChatWnd : public ZCWnd {
    DECLARE_CLASS(Q5ChatWnd, ZCWnd, 0, Velpane)
public:
    Q5ChatWnd() = default;
    Q5ChatWnd(Q5FriendWnd* InPanel, const FString& InFriendName);
    ~Q5ChatWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void SetWindowTitle(INT SystemStringIndex) override;              // 81
    using ZCWnd::SetWindowTitle;
    // Free for reuse: not in use, the lines and the edit box emptied.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // One line of the server for this conversation.
    void ReceiveMessage(INT Kind, const FString& Sender, const FString& Text);
    // Enter in the edit box (Value 1).
    void OnSendMessage(INT Value);

    void SetFriendName(const FString& Name) { m_FriendName = Name; }
    const FString& GetFriendName() const { return m_FriendName; }
    void SetInUse(INT bInUse) { m_bInUse = bInUse ? 1 : 0; }
    INT IsInUse() const { return m_bInUse; }
    INT IsHidden() const { return m_bHidden; }
    Q5ChatBox* GetChatBox() const { return m_pChatBox; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }

private:
    Q5FriendWnd* Panel() const;

    ZCWndRef m_Panel;
    FString m_FriendName;
    INT m_bInUse = 1;
    INT m_bHidden = 1;
    Q5ChatFrameCtrl* m_pTitleBar = nullptr;
    Q5ChatBox* m_pChatBox = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
