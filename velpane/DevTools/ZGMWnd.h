// ZCGMWnd: the game master's panel, 256 x 276. The game master types a character's name into
// its one edit box and presses one of seventeen buttons: six open (or close) a read-only
// inspection view of that character (the in-game root's GM view toggles, which ask the
// server for the data), five send a builder command, two ask first and send theirs from the
// general dialog's OK, three look the name up in the game data and show the class id, and one
// moves the client to another game server (the box then holds the server number). The panel
// keeps no state of its own: every action reads the box when its button is pressed.
//
// The in-game root makes it hidden (row CWND_GM); the shortcut command "ShowGMWindow" shows
// and hides it for a builder level of 1 to 6. While it is shown, a player the game master
// targets has his name put into the box (ZConsoleGMPanel).
//
// A name goes into a builder command as a word of it: a name holding a blank or a control
// character would give the command further arguments, so such a name sends nothing (the
// panel asks for a name, as for an empty box). A character's name never holds one.
//
// Slots overridden: 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint; the
// seventeen button handlers follow ZCWnd's slots in the order declared below.
#pragma once

#include "ZConsole.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCEditBox;
class ZCGMWnd;

// One button: control id, place, title (system string) and handler.
struct FGMButtonRow {
    INT ID;
    INT X, Y;
    INT Title;
    INT (ZCGMWnd::*Handler)();
};

class ZCGMWnd : public ZCWnd, public ZConsoleGMPanel {
    DECLARE_CLASS(ZCGMWnd, ZCWnd, 0, Velpane)
public:
    enum {
        WIDTH = 256,
        HEIGHT = 276,
        BUTTON_COUNT = 17,
        FRAME_ID = 0xF0F015,
        NAMEBOX_ID = 0x1505,
        // The buttons' control ids.
        ID_Inventory = 0xF0F006,
        ID_MagicSkill = 0xF0F008,
        ID_DetailStatus = 0xF0F007,
        ID_Quest = 0xF0F00A,
        ID_Store = 0xF0F00C,
        ID_Action = 0xF0F00B,
        ID_ForcePetition = 0xF0F016,
        ID_TeleportTo = 0xF0F00D,
        ID_InstantMove = 0xF0F03D,
        ID_AddPetitionChat = 0xF0F03F,
        ID_Debug = 0xF0F05D,
        ID_Recall = 0xF0F00E,
        ID_SendHome = 0xF0F03E,
        ID_NpcClassID = 0xF0F01C,
        ID_ItemClassID = 0xF0F02C,
        ID_SkillClassID = 0xF0F03C,
        ID_ChangeServer = 0xF0F123,
    };
    // Messages and dialogs.
    enum {
        MSG_NoName = 364,            // a view or command without a usable name
        MSG_ForcePetition = 1528,    // the text a forced petition carries
        MSG_ConfirmRecall = 1220,
        MSG_ConfirmSendHome = 1221,
        DLG_SendHome = 74,           // the general dialog's OK sends "sendhome <name>"
        DLG_Recall = 75,             // ... "recall <name>"
        DLG_ClassID = 31,            // a plain notice
        NPC_CLASS_ID_BASE = 1000000, // an NPC's class id is its table id plus this
        NAME_LABEL = 50,             // system string left of the name box
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCGMWnd();
    ~ZCGMWnd() override;

    // Control notifications (0x501) of the seventeen buttons reach their handlers; the
    // frame control's and the name box's reach none.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The handlers, each returning 1.
    virtual INT OnGMInventoryBtnClick();
    virtual INT OnGMMagicSkillBtnClick();
    virtual INT OnGMDetailStatusBtnClick();
    virtual INT OnGMQuestBtnClick();
    virtual INT OnGMStoreBtnClick();
    virtual INT OnGMActionBtnClick();
    virtual INT OnForcePetitionBtnClick();
    virtual INT OnTeleportToBtnClick();
    virtual INT OnRecallBtnClick();
    virtual INT OnNpcClassIDBtnClick();
    virtual INT OnItemClassIDBtnClick();
    virtual INT OnSkillClassIDBtnClick();
    virtual INT OnInstantMoveBtnClick();
    virtual INT OnSendHomeBtnClick();
    virtual INT OnAddPetitionChatBtnClick();
    virtual INT OnDebugBtnClick();
    virtual INT OnGMChangeServerBtnClick();

    // ---- ZConsoleGMPanel ----
    void SetNameBoxText(const TCHAR* Name) override;

    // The class-id look-ups: the first entry of the table whose name equals Name exactly
    // (letter case counts); its class id as the panel shows it (NPCs with the base added).
    // 0 when none matches.
    static UBOOL FindNpcClassID(const TCHAR* Name, INT& OutID);
    static UBOOL FindItemClassID(const TCHAR* Name, INT& OutID);
    static UBOOL FindSkillClassID(const TCHAR* Name, INT& OutID);
    // A name that may stand as one word of a builder command: not empty, no blank and no
    // control character.
    static UBOOL IsCommandName(const FString& Name);

    // Null outside 0 .. BUTTON_COUNT - 1 (rows in creation order).
    static const FGMButtonRow* GetButtonRow(INT Index);
    ZCEditBox* GetNameBox() const { return m_pNameBox; }
    ZCButton* GetButton(INT Index) const { return (Index >= 0 && Index < BUTTON_COUNT) ? m_pButtons[Index] : nullptr; }

private:
    // The name box's text ("" when empty).
    FString ReadName();
    // One of the six views: the root's toggle with the name, or message 364 without one.
    INT ToggleView(void (ZCConsole::*Toggle)(const TCHAR*));
    // The builder command Prefix + the name (+ Suffix); nothing for an empty box, message 364
    // for a name that is no single word.
    INT SendNameCommand(const TCHAR* Prefix, const FString& Suffix = FString());
    void SendBuilderCommand(const FString& Command);
    // Dialog 75 / 74 with the name reserved for the OK.
    INT AskNameCommand(INT DialogID, INT Message);
    // A look-up's result in dialog 31.
    INT ShowClassID(UBOOL (*Find)(const TCHAR*, INT&));

    UTexture* m_pBackTexture = nullptr;
    ZCEditBox* m_pNameBox = nullptr;
    ZCButton* m_pButtons[BUTTON_COUNT] = {};
};
