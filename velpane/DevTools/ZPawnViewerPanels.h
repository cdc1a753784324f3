// The pawn viewer's two top-level companions (ZPawnViewerWnd.h makes, owns and places them).
//
//   ZCPawnView_CharacterSelectWnd   "CPawnView_CharacterSelectWnd"   the character panel,
//                                   235 x 550: the 18 character types (each entry's value is
//                                   its body type), the animation list of the test pawn,
//                                   grouped by action on request, play, pause, stop, loop, a
//                                   speed and the current frame
//   ZCPawnView_CharacterSelect_List "CPawnView_CharacterSelect_List" the animation list (a
//                                   ZCDebugWnd of 500 rows, 18 shown): a right click plays the
//                                   selected row once, a double click loops it; playing the row
//                                   played last again returns the pawn to its wait animation
//   ZCPawnView_ShortCutWnd          "CPawnView_ShortCutWnd"          the shortcut bar,
//                                   437 x 44 at the top-left corner: ten slots whose console
//                                   commands and labels come from Q5.ini once, when it is made
//
// Grouping the animations by action: the sequences whose names hold "run" first, then
// "walk", "atk", "wait", "social" (case ignored), each sequence in the first group it fits,
// in the mesh's order within a group; the rest after them.
//
// Slot k of the shortcut bar (0-9) covers x 31 + 37k to 63 + 37k and y 6 to 38 of the bar,
// both ends included; the gaps between slots and the strip at the left hit no slot.
//
// Slots: ZCPawnView_CharacterSelectWnd destructor, 25, 37, 85 Clear, 89, then
// OnNameComboBox, OnAniNameComboBox, OnActionGroupChange, OnPlayBtnClick, OnStopBtnClick.
// ZCPawnView_CharacterSelect_List destructor, 25, 37, 89, 97 OnRButtonDown,
// 100 OnLButtonDblClick, 102, 111, 112, 113. ZCPawnView_ShortCutWnd destructor, 25, 37, 89,
// 95 OnLButtonDown.
#pragma once

#include "UnWorld.h"
#include "ZDebugWnd.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class ZCPawnViewrWnd;
class ZCPawnView_CharacterSelectWnd;

class ZCPawnView_CharacterSelect_List : public ZCDebugWnd {
    DECLARE_CLASS(ZCPawnView_CharacterSelect_List, ZCDebugWnd, 0, Velpane)
public:
    enum { LIST_MAX_ROWS = 500, LIST_SHOW_ROWS = 18 };
    enum : DWORD { ROW_COLOR = 0xFFDCDCDC };

    ZCPawnView_CharacterSelect_List();
    ~ZCPawnView_CharacterSelect_List() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;         // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    INT OnUpBtnClick() override;                                      // 111
    INT OnDownBtnClick() override;                                    // 112
    INT OnSliderBarMove(INT Position) override;                       // 113

    // Plays the selected row on the player's pawn (bLoop 0 once, 1 looped), or returns the
    // pawn to its wait animation when that row was played last and still plays.
    void PlayAnim(INT bLoop);
    // The animation name of the selected row; "" for none.
    FString GetSelectedName() const;
    // The row played last: -1 until a row is played, kept when the list is filled anew.
    INT GetLastPlayedRow() const { return m_nLastPlayed; }

private:
    INT m_nLastPlayed = -1;
};

class ZCPawnView_CharacterSelectWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnView_CharacterSelectWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 235,
        HEIGHT = 550,
        GROUP_CHECK_ID = 257,
        PLAY_BTN_ID = 297,
        STOP_BTN_ID = 298,
        SPEED_EDIT_ID = 299,
        LOOP_CHECK_ID = 300,
        NAME_COMBO_ID = 7940,
        ANI_COMBO_ID = 7941,
    };
    enum : DWORD { LABEL_COLOR = 0xFFDCDCDC };

    ZCPawnView_CharacterSelectWnd();
    ~ZCPawnView_CharacterSelectWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Spawns a test pawn of the character type in place of the player's pawn (not for the
    // type already current), dresses it, plays its wait animation and lists its animations.
    virtual INT OnNameComboBox(INT Index);
    // The panel has no animation combo: nothing.
    virtual INT OnAniNameComboBox(INT Index);
    virtual INT OnActionGroupChange();
    // Pauses the selected animation while it plays ("재생"), resumes it ("대기"), or plays it.
    virtual INT OnPlayBtnClick();
    virtual INT OnStopBtnClick();

    void FillAnimationList();
    // Makes a character type current without spawning (the pawn viewer's toggle).
    void SetCurrent(INT Index);
    INT GetCurrentIndex() const { return m_nCurrentIndex; }
    ZCComboBox* GetNameCombo() const { return m_pNameCombo; }
    ZCPawnView_CharacterSelect_List* GetList() const { return m_pList; }
    ZCCheckBox* GetGroupCheck() const { return m_pGroupCheck; }
    ZCCheckBox* GetLoopCheck() const { return m_pLoopCheck; }
    ZCButton* GetPlayButton() const { return m_pPlayBtn; }
    ZCEditBox* GetSpeedEdit() const { return m_pSpeedEdit; }
    // The frame text of the current animation, "%2.1f/%2.1f".
    FString GetFrameText() const;

private:
    friend class ZCPawnViewrWnd;
    ZCPawnViewrWnd* Viewer() const;
    ZCComboBox* m_pNameCombo = nullptr;
    ZCPawnView_CharacterSelect_List* m_pList = nullptr;
    ZCCheckBox* m_pGroupCheck = nullptr;
    ZCButton* m_pPlayBtn = nullptr;
    ZCButton* m_pStopBtn = nullptr;
    ZCCheckBox* m_pLoopCheck = nullptr;
    ZCEditBox* m_pSpeedEdit = nullptr;
    UTexture* m_pTitleTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_nWord = 0;
    INT m_nCurrentIndex = -1;
    ZCWndRef m_Viewer;  // the pawn viewer that owns the panel
};

class ZCPawnView_ShortCutWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnView_ShortCutWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 437,
        HEIGHT = 44,
        FRAME_ID = 288,
        SLOT_COUNT = 10,
        COMMAND_CHARS = 127,
        LABEL_CHARS = 15,
        SLOT_X0 = 31,
        SLOT_STEP = 37,
        SLOT_SIZE = 33,  // pixels per slot, both edges included
        SLOT_TOP = 6,
    };
    enum : DWORD { LABEL_COLOR = 0xFFDCDCDC };

    ZCPawnView_ShortCutWnd();
    ~ZCPawnView_ShortCutWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // Reads the ten commands and labels from Q5.ini (cut to 127 and 15 characters).
    INT OnCreate() override;                                          // 37
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Runs the command of the slot under the cursor: through the engine's command execution,
    // then the player viewport's.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    // The slot at a point relative to the bar; -1 for none.
    static INT GetSlotAt(INT X, INT Y);

    const FString& GetCommand(INT Slot) const { return m_Commands[Slot]; }
    const FString& GetLabel(INT Slot) const { return m_Labels[Slot]; }

private:
    UTexture* m_pBackTexture = nullptr;
    FString m_Commands[SLOT_COUNT];
    FString m_Labels[SLOT_COUNT];
};
