// ZCCheckBox, engine class "CCheckBox": a two-state box with a one-line title beside it.
// A left press on an enabled box toggles it, tells the parent (0x501, control id, new
// state 1 or 0) and raises OnClickCheckBox (window name) on the window's script. Four fixed
// images by checked and disabled state; the title is a literal text, a system string or the
// text of a system message.
//
// Slots replaced: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 67 SetEnable, 89 OnPaint,
// 90 OnPostPaint, 95 OnLButtonDown. None added.
#pragma once

#include "ZControl.h"
#include "ZKeptTextSize.h"
#include "ZTooltip.h"

// What m_TitleIndex refers to.
enum ECheckBoxTitleSource {
    CBTS_SystemString = 0,
    CBTS_SystemMsg = 1,
};

class ZCCheckBox : public ZControl {
    DECLARE_CLASS(ZCCheckBox, ZControl, 0, Velpane)
public:
    // The engine's default construction: title "default", unchecked, box first, font 0.
    ZCCheckBox();
    // A literal title (kept only when non-null and non-empty).
    ZCCheckBox(const TCHAR* Title, INT bChecked, INT bTextFirst, INT Font);
    // A title by system-string index.
    ZCCheckBox(INT TitleIndex, INT bChecked, INT bTextFirst, INT Font);
    ~ZCCheckBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void SetEnable(INT bEnable) override;                             // 67
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95

    // Loads each image whose name is non-null (with fallback); a null name keeps the image.
    // OnCreate loads the defaults again, so this takes effect only after creation.
    void SetTexture(const TCHAR* Checked, const TCHAR* Unchecked, const TCHAR* Unable, const TCHAR* CheckedUnable);
    void SetCheck(INT bChecked) { m_bChecked = bChecked ? 1 : 0; }
    INT IsChecked() const { return m_bChecked; }
    // The disabled flag alone (drawn grey, clicks ignored); SetEnable sets it with the
    // window's own enabled state.
    void SetDisable(INT bDisabled) { m_bDisabled = bDisabled ? 1 : 0; }
    INT IsDisable() const { return m_bDisabled; }
    // The literal title; a box titled by an index goes on showing that text.
    void SetTitle(const FString& Title) { m_Title = Title; }
    // The title shown: the literal title for an index below 0, else the system string or
    // system message text ("" when the table has none or the source is unknown).
    FString GetTitleText();

    TooltipInfo m_TooltipInfo;
    UTexture* m_pCheckedTexture = nullptr;
    UTexture* m_pUncheckedTexture = nullptr;
    UTexture* m_pUnableTexture = nullptr;
    UTexture* m_pCheckedUnableTexture = nullptr;
    FString m_Title;
    INT m_TitleIndex = -1;
    INT m_TitleSource = CBTS_SystemString;
    INT m_bChecked = 0;
    INT m_bDisabled = 0;
    INT m_bTextFirst = 0;
    INT m_BoxWidth = 12;
    INT m_BoxHeight = 12;
    INT m_Font = 0;

private:
    // An unknown title source is reported once per box, not on every paint.
    INT m_bTitleSourceReported = 0;

    // The title's size in the box's font.
    FKeptTextSize m_TitleSize;
};
