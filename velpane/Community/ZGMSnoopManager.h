// The game master's snoop windows:
//   - ZCGMSnoopManager, engine class "CGMSnoopManager": holds four snoop windows, binds each
//     watched character to one of them by its id (the first free window, titled after the
//     character) and hands every reported line to the window of its character. A fifth
//     character while all four are bound gets a notice (message 802) and no window.
//   - ZCGMSnoopWnd, engine class "CGMSnoopWnd": the lines of one watched character, filtered
//     by chat type with seven check boxes (a box hides later lines of its type, never the
//     lines already shown). Closing it tells the server to stop reporting the character and
//     frees the window; the filters keep their state.
//
// Slots overridden: ZCGMSnoopManager 37 OnCreate, 38 OnDestroy, 72 ShowWindow. ZCGMSnoopWnd
// 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint, then OnCloseBtnClick.
#pragma once

#include "ZConsole.h"
#include "ZWnd.h"

class ZCButton;
class ZCCheckBox;
class ZCTextListBox;
class UTexture;

class ZCGMSnoopWnd : public ZCWnd {
    DECLARE_CLASS(ZCGMSnoopWnd, ZCWnd, 0, Velpane)
public:
    enum { FILTER_COUNT = 7, NO_CHARACTER = -1 };
    enum : DWORD {
        LIST_ID = 0xFCA0B1,
        CLOSE_ID = 0xFCA0B4,
        TITLE_ID = 0xFCA0B5,
        FILTER0_ID = 0xF0F01450,  // filter n has FILTER0_ID + n
    };
    enum { STR_Close = 141 };
    // One filter: its title (system string), place and the chat type it lets through.
    struct FFilterRow {
        INT Title;
        INT X, Y;
        INT ChatType;
    };
    static const FFilterRow FilterRows[FILTER_COUNT];
    // The filter of a chat type, -1 when the type has none (its lines are never shown).
    static INT FindFilter(INT ChatType);

    ZCGMSnoopWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The list emptied and the window freed (no character).
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Hidden, the server told to stop reporting the character, then cleared.
    virtual INT OnCloseBtnClick();

    // The line, when its type's filter is checked (continuation rows indented 12).
    void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType);

    INT GetCharacterID() const { return m_CharacterID; }
    void SetCharacterID(INT ID) { m_CharacterID = ID; }
    ZCTextListBox* GetList() const { return m_pList; }
    ZCButton* GetCloseButton() const { return m_pCloseBtn; }
    ZCCheckBox* GetFilter(INT Index) const { return (Index >= 0 && Index < FILTER_COUNT) ? m_pFilters[Index] : nullptr; }

    UTexture* m_pBackTexture = nullptr;
    ZCTextListBox* m_pList = nullptr;
    ZCButton* m_pCloseBtn = nullptr;
    ZCCheckBox* m_pFilters[FILTER_COUNT] = {};
    INT m_CharacterID = NO_CHARACTER;
};

class ZCGMSnoopManager : public ZCWnd, public ZConsoleSnoopManager {
    DECLARE_CLASS(ZCGMSnoopManager, ZCWnd, 0, Velpane)
public:
    enum { SNOOP_WND_COUNT = 4 };
    enum { STR_TitlePrefix = 693, MSG_AllWindowsBound = 802 };

    ZCGMSnoopManager() = default;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shows the manager with none of its windows: they come one by one as lines arrive.
    void ShowWindow() override;                                       // 72

    // ZConsoleSnoopManager
    INT AssignSnoopWnd(INT CharacterID, const TCHAR* CharacterName) override;
    void AddSnoopMessage(INT CharacterID, const TCHAR* Text, DWORD Color, INT ChatType) override;

    ZCGMSnoopWnd* GetSnoopWnd(INT Index) const {
        return (Index >= 0 && Index < SNOOP_WND_COUNT) ? m_pSnoopWnds[Index] : nullptr;
    }

    ZCGMSnoopWnd* m_pSnoopWnds[SNOOP_WND_COUNT] = {};
};
