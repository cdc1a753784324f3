// The chat's text lists.
//
//   ZCChatListBox       "CChatListBox"       the scrolling list behind one chat tab: running
//                       text rows 15 pixels apart, the scroll bar along the left edge, and
//                       twelve channel flags that say which lines the list shows
//   ZCChatSystemMsgWnd  "CChatSystemMsgWnd"  the system-message list above the chat window,
//                       on a background of its own
//
// Which list shows which line:
//
//   | chat type            | shown when                           |
//   |----------------------|--------------------------------------|
//   | 0 1 2 3 4 8 9 17     | the type's flag and the chat flag    |
//   | 5, kind 3 (damage)   | damage and system                    |
//   | 5, kind 6 (petition) | always                               |
//   | 5, kind 7 (item use) | useitems and system                  |
//   | 5, other kinds       | system                               |
//   | 6 7 10 18            | always                               |
//   | any other            | never                                |
//
// The flags are all 0 when a list is made; the chat filter's reader sets them.
//
// Slots: ZCChatListBox replaces 25 WindowProc, 31 SetWindowStyle, 37 OnCreate, 38 OnDestroy,
// 89 OnPaint and adds 117 FilterString; ZCChatSystemMsgWnd replaces 37, 38, 72 ShowWindow, 89.
#pragma once

#include "ZChatFilterFlags.h"
#include "ZListBox.h"

class UTexture;

// Chat types as the server and the console file them.
enum EChatType {
    CHATTYPE_Normal = 0,
    CHATTYPE_Shout = 1,
    CHATTYPE_Tell = 2,
    CHATTYPE_Party = 3,
    CHATTYPE_Pledge = 4,
    CHATTYPE_System = 5,
    CHATTYPE_Petition = 6,      // a petition conversation
    CHATTYPE_PetitionGM = 7,
    CHATTYPE_Market = 8,
    CHATTYPE_Ally = 9,
    CHATTYPE_Announce = 10,
    CHATTYPE_Hero = 17,
    CHATTYPE_NoSpeaker = 18,
};

// Kinds of a system line (chat type 5).
enum EChatSystemKind {
    CHATSYS_Everyone = 2,   // shown in every list, whatever its flags
    CHATSYS_Damage = 3,
    CHATSYS_Petition = 6,   // the petition windows' line
    CHATSYS_ItemUse = 7,
};

enum {
    CHATLIST_ROW_PITCH = 15,     // pixels from one shown row to the next
    CHATLIST_GAP_TO_PITCH = 11,  // the pitch is the line gap plus this
    CHATLIST_TEXT_X = 23,        // rows start here, right of the scroll bar
    CHATLIST_TEXT_Y = 14,        // the first row's top
    CHATLIST_SHOWN_INSET = 10,   // shown rows = (height - this) / CHATLIST_ROW_PITCH
    CHATLIST_BAR_X = 5,          // the scroll bar's left edge
    CHATLIST_BAND_W = 348,       // the split-off background bands
    CHATLIST_BAND_EDGE_H = 18,
    CHATLIST_BAND_MID_H = 15,
    CHATLIST_DEFAULT_GAP = 17,   // the line gap a list is made with
    CHATSYSWND_BACK_SOURCE_H = 128,  // the background texture's source height
};

class ZCChatListBox : public ZCTextListBox {
    DECLARE_CLASS(ZCChatListBox, ZCTextListBox, 0, Velpane)
public:
    // The text list's defaults; no textures, every flag 0.
    ZCChatListBox();
    // MaxRow rows kept, ShowRow shown, the scroll bar shown when bScrollBar is nonzero, line
    // gap CHATLIST_DEFAULT_GAP.
    ZCChatListBox(INT MaxRow, INT ShowRow, INT bScrollBar);
    ~ZCChatListBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The given style plus ZWS_NOHIT.
    void SetWindowStyle(DWORD Style) override;                        // 31
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // 1 when this list shows a line of that chat type and kind (table above), else 0.
    virtual INT FilterString(INT ChatType, INT Kind);                 // 117

    // Rows are the line gap plus CHATLIST_GAP_TO_PITCH apart.
    INT GetRowPitch() override { return m_nRowSpacing + CHATLIST_GAP_TO_PITCH; }
    // Whether this list is a tab dragged off its chat window's tab row.
    UBOOL IsSplitOff();
    // The twelve channel flags as the chat filter keeps them (EChatFilterFlag order).
    ZCChatFilterFlags GetFilterFlags() const;
    void SetFilterFlags(const ZCChatFilterFlags& Flags);

    // The channel flags, in the order the filter keeps them.
    INT m_bSystem = 0;    // system lines at all
    INT m_bChat = 0;      // player chat at all
    INT m_bDamage = 0;    // system lines of kind 3, with m_bSystem
    INT m_bNormal = 0;
    INT m_bShout = 0;
    INT m_bPledge = 0;
    INT m_bParty = 0;
    INT m_bMarket = 0;
    INT m_bTell = 0;
    INT m_bAlly = 0;
    INT m_bUseItems = 0;  // system lines of kind 7, with m_bSystem
    INT m_bHero = 0;

    UTexture* m_pTopBand = nullptr;
    UTexture* m_pMiddleBand = nullptr;
    UTexture* m_pBottomBand = nullptr;

protected:
    // The rows from the top row, at most the shown count; the shown count follows the
    // height, and a list whose shown count changes shows its newest rows.
    void PaintChatRows(ZCGDevice* Device);
};

class ZCChatSystemMsgWnd : public ZCChatListBox {
    DECLARE_CLASS(ZCChatSystemMsgWnd, ZCChatListBox, 0, Velpane)
public:
    ZCChatSystemMsgWnd();
    ZCChatSystemMsgWnd(INT MaxRow, INT ShowRow, INT bScrollBar);
    ~ZCChatSystemMsgWnd() override;

    INT OnCreate() override;                // 37
    INT OnDestroy() override;               // 38
    void ShowWindow() override;             // 72 (then RearrangePos)
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Moves what sits above the chat window to make room for this window while it shows:
    // the root's notice buttons and the chat window's filter window.
    void RearrangePos();

    UTexture* m_pBackTexture2 = nullptr;  // "Q5UI_VD3.ChatWnd.chatting_system"
};

// Where a chat window's filter window sits above the chat window: higher while the
// system-message window shows (its height plus a gap).
enum {
    CHATFILTER_ABOVE_WITH_SYSMSG = 321,
    CHATFILTER_ABOVE_ALONE = 191,
};
