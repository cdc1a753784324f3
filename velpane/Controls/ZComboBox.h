// ZCComboBox, engine class "CComboBox": a one-line selection box with a drop-down arrow.
// Opening grows the window itself downward by one row per element and draws the list
// inside the grown window; choosing a row selects it, tells the parent (0x501, control id,
// index) and raises OnComboBoxItemSelected (window name, index) on the window's script.
// Losing the focus closes the list.
//
// Slots replaced: 25 WindowProc, 30 KillFocus, 37 OnCreate, 38 OnDestroy, 39 OnLoad,
// 70 SetWindowSize, 85 Clear, 89 OnPaint, 94 OnMouseMove, 95 OnLButtonDown. Added after
// ZControl's: 109 OnExpandBtnClick.
#pragma once

#include "ZControl.h"

class ZCButton;

// One element: a system string, a system message or a literal text, and the owner's value.
struct ComboElem {
    ComboElem() = default;
    // The text is kept only when both indexes are negative.
    ComboElem(INT InStringIndex, INT InMessageIndex, const TCHAR* InText);

    // The system string, else the system message text, else the literal text; null when
    // none of them gives a text.
    const TCHAR* GetString() const;
    INT GetReserved() const { return Reserved; }
    void SetReserved(INT Value) { Reserved = Value; }

    FString Text;
    INT bHasText = 0;
    INT StringIndex = -1;
    INT MessageIndex = -1;
    // -1 until the owner gives one, so an element added without a value never reads as a
    // valid key.
    INT Reserved = -1;
};

enum {
    ZCOMBO_EXPANDBTN_ID = 0x100B,
};

class ZCComboBox : public ZControl {
    DECLARE_CLASS(ZCComboBox, ZControl, 0, Velpane)
public:
    ZCComboBox();
    ~ZCComboBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    void KillFocus() override;                                        // 30
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnLoad() override;                                            // 39
    void SetWindowSize(FLOAT Width, FLOAT Height) override;           // 70
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    virtual void OnExpandBtnClick();                                  // 109

    // Elements by system-string index (ignored for a negative index), by system-message
    // index, or by literal text (ignored when null or empty); with or without the owner's
    // value.
    void AddString(INT Index);
    void AddString(INT Index, INT Reserved);
    void AddStringSystemMsg(INT Index);
    void AddStringSystemMsg(INT Index, INT Reserved);
    void AddString(const TCHAR* Text);
    void AddString(const TCHAR* Text, INT Reserved);
    // No range check and no notification; an index outside the elements shows no text.
    void SetSelectedNum(INT Index) { m_SelectedNum = Index; }
    INT GetSelectedNum() const { return m_SelectedNum; }
    // Null / -1 outside 0 .. count - 1.
    const TCHAR* GetString(INT Index) const;
    INT GetReserved(INT Index) const;
    void DeleteAllElements();
    INT GetElementCount() const { return m_Elements.Num(); }
    INT IsExpanded() const { return m_bExpanded; }
    INT GetOverNum() const { return m_OverNum; }
    ZCButton* GetExpandButton() const { return m_pExpandBtn; }

    INT m_TextX = 5;
    INT m_TextOffsetY = 0;
    TArray<ComboElem> m_Elements;
    UTexture* m_pBackLeft = nullptr;
    UTexture* m_pBackMid = nullptr;
    UTexture* m_pBackRight = nullptr;
    UTexture* m_pDisableLeft = nullptr;
    UTexture* m_pDisableMid = nullptr;
    UTexture* m_pDisableRight = nullptr;
    UTexture* m_pSelectTexture = nullptr;
    UTexture* m_pSelectTexture2 = nullptr;
    ZCButton* m_pExpandBtn = nullptr;
    INT m_bExpanded = 0;
    INT m_ClosedWidth = 0;
    INT m_ClosedHeight = 0;
    INT m_CharWidth = 0;
    INT m_CharHeight = 0;
    INT m_SelectedNum = -1;
    INT m_OverNum = -1;
    INT m_RowHeight = 17;

private:
    // Style 0x8000 on the box and each ancestor, stopping before the in-game root window.
    void MarkClickRect();
    void AnchorExpandButton();
    // The row under a screen point in the open list, or -1.
    INT RowAt(INT X, INT Y) const;
    // The three pieces of a box band at y.
    void DrawBand(ZCGDevice* Device, INT Y, UTexture* Left, UTexture* Mid, UTexture* Right);
};
