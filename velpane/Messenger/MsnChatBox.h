// The lists and the title bar inside a messenger conversation window (MsnChatWnd.h):
//   ChatBox        the conversation lines: wrapped rows, sender headers, status lines with an
//                  icon on their first row; no selection bar
//   FriendBox      the participants, each with its presence icon
//   ChatFrameCtrl  the title bar: the title with the messenger's suffix, cut to fit; its
//                  minimise and close buttons are the window's to act on
//
// Rows (ZCLBData): the text and its colour; Data is a ChatBox row's indent flag (0 flush left,
// anything else indented, so a row made without one is indented); Extra the row's icon.
//
// Slots: ChatBox and FriendBox replace 3 destructor, 37 OnCreate, 89 OnPaint; ChatFrameCtrl
// replaces 3, 89 OnPaint and the frame control's 110 OnCloseBtnClick and 111 OnMinimizeBtnClick.
#pragma once

#include "MsnFriend.h"
#include "ZFrameCtrl.h"
#include "ZListBox.h"

class UTexture;

enum {
    CHATBOX_X = 4,            // the rows' text offsets and line gap (18-pixel rows)
    CHATBOX_Y = 4,
    CHATBOX_GAP = 6,
    CHATBOX_ICON = 15,        // a status line's icon
    CHATBOX_ICON_TEXT_X = 17, // its text this far right of the icon's left edge
    CHATBOX_INDENT = 15,      // an indented row
    CHATBOX_FLUSH_SPARE = 22,   // a flush row wraps at the box's width less this
    CHATBOX_INDENT_SPARE = 37,  // an indented row, less this
    CHATBOX_ICON_SPARE = 35,    // a status line's first row, less this
    FRIENDBOX_X = 4,
    FRIENDBOX_Y = 0,
    FRIENDBOX_GAP = 2,
    FRIENDBOX_NAME_X = 21,
    FRIENDBOX_NAME_W = 201,
};

class ChatBox : public ZCListBox {
    DECLARE_CLASS(ChatBox, ZCListBox, 0, Velpane)
public:
    ChatBox() = default;
    ChatBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}
    ~ChatBox() override;

    INT OnCreate() override;                 // 37
    INT OnPaint(ZCGDevice* Device) override; // 89

    // The text as rows, wrapped to the box (a text longer than MSN_LINE_UNITS is cut first,
    // on a character boundary); the newest row stays in view. Returns 0.
    INT Add(const TCHAR* Text, DWORD Color, INT bIndented);
    // A status line: its first row carries the icon; nothing for a null text.
    void AddIconLine(UTexture* Icon, const TCHAR* Text, DWORD Color);
    // A conversation line: without a sender the text alone in Color; with one, the sender's
    // header and the text below it, indented, in the ordinary text colour.
    void AddMessage(const TCHAR* Text, MsnFriend* Sender, DWORD Color);
    // The header line above a sender's message.
    static FString MakeHeader(const FString& SenderName);

    UTexture* GetRowIcon(INT Index) const;
    // Whether row Index is drawn indented.
    UBOOL IsRowIndented(INT Index) const;
};

class FriendBox : public ZCListBox {
    DECLARE_CLASS(FriendBox, ZCListBox, 0, Velpane)
public:
    FriendBox() = default;
    FriendBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}
    ~FriendBox() override;

    INT OnCreate() override;                 // 37
    INT OnPaint(ZCGDevice* Device) override; // 89

    // One participant: display name, presence icon, colour.
    void AddFriend(MsnFriend& Friend, DWORD Color);
    UTexture* GetRowIcon(INT Index) const;
};

class ChatFrameCtrl : public ZCFrameCtrl {
    DECLARE_CLASS(ChatFrameCtrl, ZCFrameCtrl, 0, Velpane)
public:
    ChatFrameCtrl() = default;
    ChatFrameCtrl(INT bShowFrame, INT Direction, INT BarType) : ZCFrameCtrl(bShowFrame, Direction, BarType) {}
    ~ChatFrameCtrl() override;

    INT OnPaint(ZCGDevice* Device) override;  // 89
    // Both ask the window (0x501 with the button's id): the window decides what they mean.
    void OnCloseBtnClick() override;          // 110
    INT OnMinimizeBtnClick() override;        // 111

    // "<title> - <suffix>", the text drawn.
    FString MakeTitleText() const;
};
