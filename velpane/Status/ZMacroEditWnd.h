// The macro editor: a name (12 characters), an acronym drawn over the icon (4), one of seven
// icons, a description (32, typed in a small companion window) and twelve command lines of 32
// characters, nine shown at a time. Lines are typed as chat commands or filled by dragging a
// skill, an action or a hot-bar slot onto them. Save checks every line and the name and sends
// the macro to the server, whose answer is the whole macro list (ZMacroListWnd.h). The editor
// works on the stored macro the macro list's edit index names: an existing macro (opened from
// the list) or a new one (the list's add button).
//
//   ZCMacroEditWnd  "CMacroEditWnd": the editor frame (row CWND_MacroEdit)
//   ZCMacroEditList "CMacroEditList": the twelve command lines, scrolled nine at a time
//   ZCMacroInfoWnd  "CMacroInfoWnd": the description window (row CWND_MacroInfo)
//
// The request the save sends (RequestMakeMacro, a stack of 68 cells): macro id (0 new), name,
// description, acronym, icon number, line count (the first empty line's index, 12 when none),
// then per line a group of entry number, line type, value 1, value 2, text; a delay or
// shortcut line that cannot be sent is dropped but uses up its entry number:
//
//   line's command type                 group                            dropped when
//   24 skill by name                    n, 1, skill id, 1, ""            never (an unknown
//                                                                        name: n, 1, 0, 0, "")
//   27 shortcut                         n, 4, page - 1, position - 1, "" page or position
//                                                                        missing or out of range
//   76 delay                            n, 6, seconds, 0, ""             no seconds, or below 1
//   builder and client commands         n, 3, 0, 0, line                 no builder level
//   plain chat, 25, 26 and any other    n, 3, 0, 0, line                 never
//   type below 111
//   an empty line                       n, 3, 0, 0, ""                   never
//   any other type (111 and above)      -                                always
#pragma once

#include "ZConsoleShortcutViews.h"
#include "ZScrollWnd.h"
#include "ZWnd.h"

class ZCButton;
class ZCEditBox;
class ZCMultiEdit;
class ZConsoleCmdParser;
class ZCMacroListWnd;
class UTexture;

class ZCMacroEditList : public ZCScrollWnd {
    DECLARE_CLASS(ZCMacroEditList, ZCScrollWnd, 0, Velpane)
public:
    enum {
        LINE_COUNT = 12,
        VISIBLE_LINES = 9,
        LINE_UNITS = 32,
        FIRST_LINE_ID = 5382,
        LINE_X = 20, LINE_Y = 7, LINE_W = 202, LINE_H = 17, LINE_STEP = 26,
        NUMBER_X = 2, NUMBER_Y = 11,
        REPEAT_MS = 200,
    };
    // The line checks' verdicts.
    enum { LINES_Refused = 0, LINES_Safe = 1 };

    ZCMacroEditList();
    ~ZCMacroEditList() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The cursor is unlocked and every line's drag highlight goes off.
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;         // 97
    INT OnUpBtnClick() override;                                      // 108
    INT OnDownBtnClick() override;                                    // 109
    INT OnSliderBarMove(INT Position) override;                       // 110

    // The lines in order: a gap (an empty line followed by a filled one) or an empty line 0
    // is refused; each filled line by its command type (see IsSafeLine). 1 safe, 0 refused.
    INT IsSafeMacro();
    // One filled line: shortcut commands (27-29) need a page 1-10 and position 1-12 whose
    // slot holds no macro; a delay (76) at least 1 second; builder and client commands a
    // player with a builder level; plain chat and every type below 111 pass.
    INT IsSafeLine(const TCHAR* Text);
    // The line at a screen point, -1 when none.
    INT GetLineAtPoint(INT X, INT Y);
    // The first line with the focus, -1 when none.
    INT GetFocusedLine();
    ZCEditBox* GetLine(INT Index) const { return Index >= 0 && Index < LINE_COUNT ? m_pLines[Index] : nullptr; }
    // The line's text ("" when empty).
    FString GetLineText(INT Index);
    // Empties every line; sets one (cut to nothing: a text over 32 characters is not set).
    void EmptyLines();
    void SetLineText(INT Index, const TCHAR* Text);
    // Back to the first line shown, the slider at the top.
    void ScrollToTop();
    INT GetTopLine() const { return m_TopLine; }
    ZConsoleCmdParser& GetParser();

private:
    // Lines from the top line on take their places and show; the others hide.
    void PlaceLines();
    void ScrollTo(INT Top);

    ZCEditBox* m_pLines[LINE_COUNT] = {};
    INT m_VisibleLines = VISIBLE_LINES;
    INT m_TopLine = 0;
    INT m_TotalLines = LINE_COUNT;
    ZConsoleCmdParser* m_pParser = nullptr;  // owned
};

class ZCMacroInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCMacroInfoWnd, ZCWnd, 0, Velpane)
public:
    enum {
        FRAME_ID = 3,
        TEXT_ID = 5396,
        OK_ID = 4118,
        CANCEL_ID = 4119,
        DESCRIPTION_UNITS = 33,
        MSG_TooLong = 837,
        TITLE = 57,
    };
    ZCMacroInfoWnd();
    ~ZCMacroInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Only with the macro list: shows with the saved description in the text box.
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The text becomes the saved description (a longer one than 32 characters is refused
    // with message 837) and the window hides; refused without the macro list or for an edit
    // index of 24 or more.
    virtual INT OnOK();
    virtual INT OnCancel();

    // The text box emptied, then the text when there is one.
    void SetText(const TCHAR* Text);
    // The saved description (what the save sends).
    const TCHAR* GetSavedDescription() const { return m_SavedDescription; }
    void SetSavedDescription(const TCHAR* Text);
    ZCMultiEdit* GetTextBox() const { return m_pText; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCMultiEdit* m_pText = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    TCHAR m_SavedDescription[DESCRIPTION_UNITS] = {};
};

class ZCMacroEditWnd : public ZCWnd, public ZConsoleMacroEditor {
    DECLARE_CLASS(ZCMacroEditWnd, ZCWnd, 0, Velpane)
public:
    enum {
        FRAME_ID = 1,
        NAME_ID = 5394,
        ACRONYM_ID = 5395,
        PREV_ICON_ID = 4115,
        NEXT_ICON_ID = 4116,
        DESCRIPTION_ID = 4117,
        HELP_ID = 4108,
        SAVE_ID = 4113,
        CANCEL_ID = 4120,
        NAME_CHARS = 12,
        ACRONYM_CHARS = 4,
        DESCRIPTION_CHARS = 32,
        ICON_COUNT = 7,
        MAKE_MACRO_CELLS = 68,
        // System messages, added to the chat.
        MSG_Unsafe = 810,
        MSG_NoName = 838,
        MSG_NameTaken = 839,
        // Line types of the request.
        REQLINE_Skill = 1,
        REQLINE_Text = 3,
        REQLINE_Shortcut = 4,
        REQLINE_Delay = 6,
    };
    static constexpr DWORD MessageColor = 0xFFB09B79;

    ZCMacroEditWnd();
    ~ZCMacroEditWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shows the stored macro of the edit index: its acronym, description and icon; the first
    // line takes the focus. (Name and lines are written by whoever opens the editor.)
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnSave();
    virtual INT OnCancel();
    virtual INT OnHelp();
    virtual INT OnPrevIcon();
    virtual INT OnNextIcon();
    virtual INT OnDescription();

    // ---- ZConsoleMacroEditor ----
    INT GetLineAtPoint(INT X, INT Y) override;
    ZCEditBox* GetLine(INT Index) override;
    UBOOL IsCommandLine(ZCWnd* Wnd) override;
    void ClearLineHighlight(INT Index) override;
    void ClearLineHighlights() override;

    // The acronym box emptied, then the text when there is one.
    void SetAcronymText(const TCHAR* Text);
    // The request's stack for the current lines (see the table above).
    void MakeMacroRequest(Q5ParamStack& Out);
    ZCEditBox* GetNameBox() const { return m_pNameBox; }
    ZCEditBox* GetAcronymBox() const { return m_pAcronymBox; }
    ZCMacroEditList* GetLineList() const { return m_pLineList; }
    INT GetIconIndex() const { return m_IconIndex; }
    void SetIconIndex(INT Index) { m_IconIndex = Index; }

private:
    // The root's macro list and description windows (null when the root has none).
    static ZCMacroListWnd* MacroList();
    static ZCMacroInfoWnd* InfoWnd();
    static void AddChatMessage(INT Message);

    UTexture* m_pBackTexture = nullptr;
    ZCMacroEditList* m_pLineList = nullptr;
    ZCButton* m_pPrevIconBtn = nullptr;
    ZCButton* m_pNextIconBtn = nullptr;
    ZCButton* m_pDescriptionBtn = nullptr;
    ZCButton* m_pSaveBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCButton* m_pHelpBtn = nullptr;
    ZCEditBox* m_pNameBox = nullptr;
    ZCEditBox* m_pAcronymBox = nullptr;
    INT m_IconIndex = 0;
    UTexture* m_pIcons[ICON_COUNT] = {};
};
