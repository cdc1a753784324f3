// The game master's petition conversation, ZCGMPetitionWnd (engine class "CGMPetitionWnd"):
// the conversation list and input line of the player's window (ZPetitionWnd.h), with start
// and end buttons for the petition being handled. A typed line of two slashes and a word is
// a builder command, any line without a slash is game-master petition chat (type 7), and
// every other slash line is sent nowhere. The window is shown to game masters only; what a
// builder command may do is the server's decision, as for every builder command.
//
// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint, then
// OnChatEditBox, OnStartBtnClick, OnEndBtnClick.
#pragma once

#include "ZConsole.h"
#include "ZConsoleCmdParser.h"
#include "ZWnd.h"

class ZCButton;
class ZCEditBox;
class ZCTextListBox;
class UTexture;

class ZCGMPetitionWnd : public ZCWnd, public ZConsolePetitionChat {
    DECLARE_CLASS(ZCGMPetitionWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        LIST_ID = 0xF0A0C1,
        INPUT_ID = 0xF0A0C2,
        START_ID = 0xF0A0C3,
        END_ID = 0xF0A0C4,
        TITLE_ID = 0xF0A0C5,
    };
    enum { STR_Start = 474, STR_End = 475 };
    enum { INPUT_MAX_CHARS = 1024, LIST_MAX_ROWS = 200, LIST_SHOWN_ROWS = 17, LIST_ROW_SPACING = 17 };

    ZCGMPetitionWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Code 1 (Enter): the input as a builder command, as petition chat, or not at all (see
    // above); the input is emptied whenever there was one.
    virtual INT OnChatEditBox(INT Code);
    // The builder commands "startpet" and "endpet".
    virtual INT OnStartBtnClick();
    virtual INT OnEndBtnClick();

    // ZConsolePetitionChat: the line rule of the player's window.
    void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) override;

    ZCTextListBox* GetList() const { return m_pList; }
    ZCEditBox* GetInput() const { return m_pInput; }
    ZCButton* GetStartButton() const { return m_pStartBtn; }
    ZCButton* GetEndButton() const { return m_pEndBtn; }

    UTexture* m_pBackTexture = nullptr;
    ZCEditBox* m_pInput = nullptr;
    ZCTextListBox* m_pList = nullptr;
    ZCButton* m_pStartBtn = nullptr;
    ZCButton* m_pEndBtn = nullptr;

private:
    void SendBuilderCommand(const TCHAR* Command);
    ZConsoleCmdParser m_CmdParser;
};
