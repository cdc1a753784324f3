// ZCSelectCtrl, engine class "CSelectCtrl": a one-line picker of the character creation
// screen. It shows one system string of its item list and steps through the list with a
// previous and a next push button (which repeat while held; every repeat steps once).
//
//   | current index   | previous         | next             |
//   |-----------------|------------------|------------------|
//   | -1 (none)       | the last item    | the first item   |
//   | 0               | the last item    | 1                |
//   | i (0 < i < end) | i - 1            | i + 1            |
//   | the last item   | end - 1          | the first item   |
//
// An empty list or a disabled picker ignores both buttons. Every step tells the parent
// (0x501, the picker's control id, the new index); the owner reads and writes the current
// index directly (m_CurrentIndex).
//
// Slots: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint; added after
// ZControl's 108 GetValueText: SelectPrev, SelectNext.
#pragma once

#include "ZControl.h"

class ZCPushButton;
class UTexture;

// Control ids of the picker's two buttons.
enum : INT {
    SELECTCTRL_ID_Prev = 0xF0EF01,
    SELECTCTRL_ID_Next = 0xF0EF02,
};

class ZCSelectCtrl : public ZControl {
    DECLARE_CLASS(ZCSelectCtrl, ZControl, 0, Velpane)
public:
    ZCSelectCtrl() = default;
    ~ZCSelectCtrl() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85: no items, index -1
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // 1 when the index moved (and the parent was told); 0 for an empty list or a disabled
    // picker.
    virtual INT SelectPrev();
    virtual INT SelectNext();

    // Appends a system-string index; a negative one is ignored.
    void AddItem(INT SystemStringIndex);
    INT GetItemCount() const { return m_Items.Num(); }
    INT GetItem(INT Index) const { return Index >= 0 && Index < m_Items.Num() ? m_Items(Index) : -1; }
    ZCPushButton* GetPrevButton() const { return m_pPrevBtn; }
    ZCPushButton* GetNextButton() const { return m_pNextBtn; }

    INT m_CurrentIndex = -1;

private:
    ZCPushButton* MakeStepButton(INT ID, INT X, const TCHAR* Normal, const TCHAR* Pushed);

    ZCPushButton* m_pPrevBtn = nullptr;
    ZCPushButton* m_pNextBtn = nullptr;
    UTexture* m_pLeftTexture = nullptr;
    UTexture* m_pMiddleTexture = nullptr;
    UTexture* m_pRightTexture = nullptr;
    TArray<INT> m_Items;
};
