// ZCEditBox, engine class "CEditBox": the single-line text input control (chat lines,
// names, account and password fields, amounts, search fields, the general dialog's field).
//
// The text is kept split at the caret: left part + right part, the caret between them. An
// input-method composition in progress is held apart and shown between the parts; it
// becomes text only when the input method commits it. The box keeps either a character
// limit or, without one, a pixel limit (the text must fit the box), supports a selection
// made with Shift or the mouse (a signed count: negative = the last n characters of the left
// part, positive = the first n of the right part), formats Number boxes with a ',' between
// groups of three digits, handles Thai text by display cells, and tells its parent (0x501)
// and its script (OnChangeEditBox, OnCompleteEditBox, OnChatMarkedEditBox) what happens.
//
// Each box owns one ZCIMEManager child window (made in OnCreate), through which the
// input-method layer relays its private codes 0xF0000012..0xF000001B to slots 110-118.
//
// Password text is wiped from every buffer of the box that held it when it is replaced,
// cleared or the box goes, and is measured and drawn only as '*'.
//
// Slots: 109 GetString  110 OnIMEComposition  111 OnIMEResult  112 OnIMECompositionUpdate
//        113 OnIMEReadingString  114 (relay 0xF0000014, nothing)  115 OnIMEQueryCaret
//        116 OnIMEEndComposition  117 OnIMECursorPos  118 OnIMEStartComposition
//        119 NotifyEditBoxChange
#pragma once

#include "ThaiCells.h"
#include "ZChatMark.h"
#include "ZControl.h"
#include "ZIMEManager.h"

// Edit types: EditBoxType (EBT_Default .. EBT_ID) of ZIMEManager.h.

// Notification values the box sends its parent (0x501, control id, value).
enum EEditBoxNotify {
    EBN_EmptyEnter = 0,
    EBN_Complete = 1,
    EBN_QuoteFirst = 3,
    EBN_Up = 4,
    EBN_Down = 5,
};

// Console timer ids of the box.
enum {
    EDITBOX_TIMER_CARET = 0xFA0D05,     // 500 ms caret blink
    EDITBOX_TIMER_CHATMARK = 0xFA0D06,  // 1000 ms chat-mark decay
};

class ZCEditBox : public ZControl {
    DECLARE_CLASS(ZCEditBox, ZControl, 0, Velpane)
public:
    // Number boxes work in buffers of this many characters (terminator included); a number
    // text never grows beyond what its comma-grouped form fits in them.
    enum { NUMBER_BUFFER = 128, NUMBER_MAX_DIGITS = 96 };

    ZCEditBox();
    ZCEditBox(INT EditType, const TCHAR* BackTextureName, INT ImePopupAbove, INT ExtraWidth, INT EnglishOnly,
              INT ChatMarkOn);
    ~ZCEditBox() override;

    // ---- Set-up ----
    // Values of 0 or less are ignored.
    void SetLimitedCharNum(INT Count);
    INT GetLimitedCharNum() const { return m_nLimitCharNum; }
    void SetDefaultString(const TCHAR* Text);
    void SetHighLight(INT bOn) { m_bHighLight = bOn ? 1 : 0; }
    INT IsHighLight() const { return m_bHighLight; }
    // A box that stops being a Password box wipes nothing; one that becomes one keeps its
    // text (wiped from then on).
    void SetEditType(INT Type);
    INT GetEditType() const { return m_nEditType; }

    // ---- Slots of ZCCmdTarget / ZCWnd ----
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void SetFocus() override;                                         // 29
    void KillFocus() override;                                        // 30
    INT IsIMEControl() override { return 1; }                         // 33
    INT IsIMEManager() override { return 0; }                         // 34
    INT IsEnglishIMEOnly() override { return m_bEnglishOnly ? 1 : 0; }  // 35
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnChar(WPARAM WParam, LPARAM LParam) override;                // 91
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnKeyUp(WPARAM Key, LPARAM LParam) override;                  // 93
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override { return 0; }  // 97
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override { return 0; }   // 102
    INT OnDragItem(WPARAM WParam, LPARAM LParam) override;            // 105
    INT OnDragItemEnd(WPARAM WParam, LPARAM LParam) override;         // 106
    INT IsEditWindow() override { return 1; }

    // ---- Own slots ----
    // The text (left + right, commas removed in Number boxes) in the box's text buffer,
    // valid until the next call; null when the text is empty.
    virtual const TCHAR* GetString();                                 // 109
    virtual INT OnIMEComposition(WPARAM LastChar);                    // 110
    virtual INT OnIMEResult();                                        // 111
    virtual INT OnIMECompositionUpdate(WPARAM A, LPARAM B);           // 112
    virtual INT OnIMEReadingString(WPARAM Length, LPARAM Cursor);     // 113
    virtual INT OnIMERelayNothing() { return 1; }                     // 114
    virtual INT OnIMEQueryCaret(ZCWndHandle* ImeHandle);              // 115
    virtual INT OnIMEEndComposition();                                // 116
    virtual INT OnIMECursorPos(INT Position);                         // 117
    virtual INT OnIMEStartComposition();                              // 118
    virtual void NotifyEditBoxChange();                               // 119

    // ---- Text operations ----
    // Refused while the box cannot take text. Append 1: at the caret; 0: in front of the
    // left part. The text is taken whole, even past the character limit (can type may become
    // 0); Number boxes keep its digits only, cut to what NUMBER_MAX_DIGITS leaves room for.
    void SetString(const TCHAR* Text, INT Append);
    // Deletes the one character at Index over left + composition + right.
    void DeleteString(INT Index);
    // Deletes the selection (Backspace or Delete per selected character); 1 when there was one.
    INT DeleteSelection();
    // Thai: the number of display cells; otherwise the length in code units.
    static INT GetCharCount(const TCHAR* Text);
    // Whether ch may be typed after the left part (input-method kind 13 only).
    INT CheckThaiInput(TCHAR Ch);
    // The pixel width of a text in the default font.
    static INT GetTextWidth(const TCHAR* Text);

    // ---- State read by painting, the IME layer and tests ----
    const FString& GetLeftPart() const { return m_LeftString; }
    const FString& GetRightPart() const { return m_RightString; }
    const FString& GetComposition() const { return m_CompositionString; }
    const FString& GetReading() const { return m_ReadingString; }
    INT GetSelectionCount() const { return m_nSelectCount; }
    INT GetSelectionWidth() const { return m_nSelectWidth; }
    INT GetScrollOffset() const { return m_nScrollOffset; }
    INT CanType() const { return m_bCanType; }
    INT GetCaretX() const { return m_nCaretX; }
    INT GetIMECaretX() const { return m_nIMECaretX; }
    INT GetIMEYOffset() const { return m_nIMEYOffset; }
    INT GetCaretPhase() const { return m_bCaretPhase; }
    INT IsSelecting() const { return m_bSelecting; }
    ZCIMEManager* GetIMEManager() const { return m_pIMEManager; }
    INT IsChatMarkOn() const { return m_bChatMarkOn; }
    INT IsIMEPopupAbove() const { return m_bIMEPopupAbove; }
    UTexture* GetBackTexture() const { return m_pBackTexture; }

    // ---- Composition painters (x, y from OnPaint: 2, 2) ----
    void DrawCompositionBlock(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device);
    void DrawKoreanComposition(INT X, INT Y, INT LeftWidth, INT ExtraX, ZCGDevice* Device);
    void DrawJapaneseComposition(INT X, INT Y, INT LeftWidth, INT ExtraX, ZCGDevice* Device);
    void DrawCompositionUnderline(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device);
    // The x of the composition cursor: LeftWidth (the shown left part) plus the composition's
    // width up to the cursor.
    INT GetCompositionCaretX(INT LeftWidth);
    // Taiwanese: the composition with the target clause on grey; *TargetX gets the x of the
    // reading column relative to the composition's start. While composing: the dotted input
    // and the reading (a vertical column for input-method kind 6, grey for kind 4).
    void DrawTaiwanComposition(INT X, INT Y, INT LeftWidth, INT* TargetX, ZCGDevice* Device);
    void DrawReadingString(INT X, INT Y, INT LeftWidth, INT CompositionWidth, INT TargetX, INT ReadingWidth,
                           ZCGDevice* Device);
    // Chinese: the composition of kind 8 with its target clause, and the placing of the Chinese
    // input method's composition and candidate boxes next to the caret (every paint).
    void DrawChineseComposition(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device);
    void DrawChineseCandidate(INT X, INT Y, INT LeftWidth, ZCGDevice* Device);

protected:
    // ---- Editing steps (OnKeyDown's table) ----
    void DoBackspace();
    void DoDelete();
    void DoLeft(UBOOL bSelecting);
    void DoRight(UBOOL bSelecting);
    void DoHome(UBOOL bSelecting);
    void DoEnd(UBOOL bSelecting);
    void DoComplete();
    // KillFocus and double click: the composition (when it fits) and the right part join
    // the left part; the caret ends at the end.
    void Commit();
    // Number boxes: re-formats the text with commas (a leading minus stays in front) and keeps
    // the caret over the same digit.
    void UpdateText();
    // can type from the character limit (nothing without one).
    void EvaluateLimit();
    // Advances the scroll offset until the shown part of the left part fits.
    void ScrollAfterInsertion();
    void RebuildThaiCells();
    // 1 while an input-method composition is running (no key but the base handling acts).
    INT IsComposing() const;
    INT CompositionEnded() const;
    INT GetIMEKind() const;

    // Widths over the left or right part, measured as shown ('*' in Password boxes).
    INT PartWidth(const FString& Part, INT Start = 0, INT Count = 0x7fffffff) const;
    // PartWidth of the whole part, and the width of left part + Composition + right part,
    // measured only as far as needed: exact when at most Cap, else some width above Cap.
    INT PartWidthUpTo(const FString& Part, INT Cap) const;
    INT TextWidthUpTo(INT Cap, const TCHAR* Composition = nullptr) const;
    INT CharWidth(TCHAR C) const;
    INT IsPassword() const { return m_nEditType == EBT_Password; }
    INT IsNumber() const { return m_nEditType == EBT_Number; }
    INT IsThai() const;

    // Fields, in the record's order.
    INT m_bChatMarkOn = 0;
    INT m_nChatMarkTimerID = 0;
    ZCChatMark m_ChatMark;
    ZCIMEManager* m_pIMEManager = nullptr;
    UTexture* m_pFrameTexture[3] = {};
    UTexture* m_pFrameTextureDisable[3] = {};
    UTexture* m_pHighLightTexture = nullptr;
    INT m_nEditType = 0;
    INT m_bEnglishOnly = 0;
    INT m_bShowCaret = 1;
    INT m_bCanType = 1;
    INT m_bCaretPhase = 1;
    INT m_bHighLight = 0;
    INT m_nBlinkTimerID = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pSelectTexture = nullptr;
    INT m_bIMEPopupAbove = 1;
    INT m_bShowReading = 0;
    INT m_nScrollOffset = 0;
    INT m_nExtraWidth = 0;
    INT m_nTextRoom = 0;
    INT m_nEndScrollOffset = 0;
    INT m_nLimitCharNum = 0;
    FString m_LeftString;
    FString m_RightString;
    FString m_TextBuffer;
    TArray<ThaiCharacter> m_LeftCells;   // Thai only
    TArray<ThaiCharacter> m_RightCells;
    FString m_CompositionString;
    FString m_ReadingString;
    INT m_bSelecting = 0;
    INT m_nSelectCount = 0;
    INT m_nSelectWidth = 0;
    INT m_bFirstClickSelects = 1;
    INT m_nCaretX = 0;
    INT m_nIMECaretX = 0;
    INT m_nIMEYOffset = 0;
    INT m_nCompositionCursor = 0;
    INT m_nReadingCursor = -1;
    FString m_DefaultString;
    // Page edits (the HTML viewer's) paint without the selection and the number colours, and
    // follow the caret one character (in Thai one display cell) per paint.
    INT m_bPageEditPaint = 0;

private:
    // Editing helpers shared by the key, mouse and IME paths.
    void MoveCaretLeftOne();
    void MoveCaretRightOne();
    void DeleteFirstRight();
    INT LastLeftUnits() const;
    INT FirstRightUnits() const;
    INT TextCount() const;
    INT GetTextRoom() const;
    INT BoxWidth() const { return (INT)m_Rect.Width; }
    void AdvanceScroll(INT Units);
    INT LeadingWidth(INT Count) const;
    static void WipeCells(TArray<ThaiCharacter>& Cells);
    void SetLeft(const FString& Text);
    void SetRight(const FString& Text);
    void WipeAll();

    // The left button went down in the box and is still down: only then does a mouse move
    // extend the selection (holding Shift alone never selects by moving the mouse).
    INT m_bMouseSelecting = 0;
};
