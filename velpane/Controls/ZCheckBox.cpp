// The check box: toggling, its notification and script event, and its painting.
#include "ZCheckBox.h"

#include "GameData.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "ZGDevice.h"

namespace {
// Default image names, one for each pairing of checked and disabled state. OnCreate loads all
// four, and OnPaint picks one of them on each paint.
const TCHAR* const GCheckedName = TEXT("Q5UI.Control.CheckBox_Checked");
const TCHAR* const GUncheckedName = TEXT("Q5UI.Control.CheckBox");
const TCHAR* const GUnableName = TEXT("Q5UI.Control.CheckBox_Unable");
const TCHAR* const GCheckedUnableName = TEXT("Q5UI.Control.CheckBox_Checked_unable");
}  // namespace

// Delegates to the literal-title constructor, so a default box keeps the text "default" in m_Title
// with index -1, and GetTitleText returns that literal.
ZCCheckBox::ZCCheckBox() : ZCCheckBox(TEXT("default"), 0, 0, 0) {}

ZCCheckBox::ZCCheckBox(const TCHAR* Title, INT bChecked, INT bTextFirst, INT Font) {
    // A null or empty title leaves m_Title as constructed. Index -1 then routes GetTitleText and
    // OnPaint to m_Title instead of any table.
    if (Title && Title[0]) m_Title = Title;
    m_TitleIndex = -1;
    m_TitleSource = CBTS_SystemString;
    m_bChecked = bChecked;
    m_bTextFirst = bTextFirst;
    m_Font = Font;
}

// m_Title is left unset here, so an index below 0 shows no title. The source is fixed to system
// strings; a system-message title needs m_TitleSource changed afterwards.
ZCCheckBox::ZCCheckBox(INT TitleIndex, INT bChecked, INT bTextFirst, INT Font) {
    m_TitleIndex = TitleIndex;
    m_TitleSource = CBTS_SystemString;
    m_bChecked = bChecked;
    m_bTextFirst = bTextFirst;
    m_Font = Font;
}

ZCCheckBox::~ZCCheckBox() { ConditionalDestroy(); }

INT ZCCheckBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCheckBox::WindowProc);
    return ZControl::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCCheckBox::OnCreate() {
    guard(ZCCheckBox::OnCreate);
    ZControl::OnCreate();
    m_pCheckedTexture = LoadTexture(GCheckedName, 1);
    m_pUncheckedTexture = LoadTexture(GUncheckedName, 1);
    m_pUnableTexture = LoadTexture(GUnableName, 1);
    m_pCheckedUnableTexture = LoadTexture(GCheckedUnableName, 1);
    return 1;
    unguard;
}

INT ZCCheckBox::OnDestroy() {
    guard(ZCCheckBox::OnDestroy);
    return ZControl::OnDestroy();
    unguard;
}

// Keeps the window's enabled state and m_bDisabled in step. SetDisable changes only the flag, and
// clicks and painting consult only the flag.
void ZCCheckBox::SetEnable(INT bEnable) {
    guard(ZCCheckBox::SetEnable);
    ZCWnd::SetEnable(bEnable);
    m_bDisabled = bEnable ? 0 : 1;
    unguard;
}

void ZCCheckBox::SetTexture(const TCHAR* Checked, const TCHAR* Unchecked, const TCHAR* Unable,
                            const TCHAR* CheckedUnable) {
    guard(ZCCheckBox::SetTexture);
    if (Checked) m_pCheckedTexture = LoadTexture(Checked, 1);
    if (Unchecked) m_pUncheckedTexture = LoadTexture(Unchecked, 1);
    if (Unable) m_pUnableTexture = LoadTexture(Unable, 1);
    if (CheckedUnable) m_pCheckedUnableTexture = LoadTexture(CheckedUnable, 1);
    unguard;
}

INT ZCCheckBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCCheckBox::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    // A disabled box still reports the press as handled (1), but it neither toggles, notifies nor
    // raises the script event.
    if (m_bDisabled) return 1;
    // The toggle comes first, so the parent and the script both see the new state. For example, a
    // checked box sends 0.
    m_bChecked = m_bChecked ? 0 : 1;
    NotifyParent((LPARAM)m_bChecked);
    if (UUIScript* Script = GetUIScript()) Script->eventOnClickCheckBox(GetWindowName());
    return 1;
    unguard;
}

FString ZCCheckBox::GetTitleText() {
    guard(ZCCheckBox::GetTitleText);
    // A negative index always means the literal title; any other index is resolved by
    // m_TitleSource.
    if (m_TitleIndex < 0) return m_Title;
    if (m_TitleSource == CBTS_SystemString) {
        const TCHAR* Text = GQ5GameData.GetSystemString(m_TitleIndex);
        return Text ? FString(Text) : FString();
    }
    if (m_TitleSource == CBTS_SystemMsg) {
        const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(m_TitleIndex);
        return Msg ? Msg->Text : FString();
    }
    // An unknown source is logged only on the first call for this box. Every call still returns an
    // empty string.
    if (!m_bTitleSourceReported && GLog) {
        GLog->Logf(TEXT("ZCCheckBox : m_TitleSource should be valid"));
        m_bTitleSourceReported = 1;
    }
    return FString();
    unguard;
}

INT ZCCheckBox::OnPaint(ZCGDevice* Device) {
    guard(ZCCheckBox::OnPaint);
    if (!Device) return 1;
    // A literal title is drawn from the box's own string rather than from a copy of it.
    FString Resolved;
    // Only an indexed title is resolved into Resolved. For a literal title, Title refers to
    // m_Title itself.
    if (m_TitleIndex >= 0) Resolved = GetTitleText();
    const FString& Title = m_TitleIndex >= 0 ? Resolved : m_Title;
    FTextSize Size;
    // The title is measured only when it has text. Its width places the box when text comes first,
    // and its height can extend the clip below the box.
    if (Title.Len()) m_TitleSize.Measure(*Title, m_Font, Size.Width, Size.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Boxes are made as tall as their image; the title's line may be taller, and its lower
    // part (descenders) still belongs to the box.
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, Max((INT)m_Rect.Height, Size.Height));

    // Disabled images win over enabled ones, and the checked flag picks within each pair.
    UTexture* Image = m_bDisabled ? (m_bChecked ? m_pCheckedUnableTexture : m_pUnableTexture)
                                  : (m_bChecked ? m_pCheckedTexture : m_pUncheckedTexture);
    // Box first: box at 0 and title 4 pixels past the box width (12 gives 16). Text first: title
    // at 0 and box 4 pixels past the measured text (a width of 50 gives 54).
    INT BoxX = 0, TitleX = m_BoxWidth + 4;
    if (m_bTextFirst) {
        BoxX = Size.Width + 4;
        TitleX = 0;
    }
    Device->DrawTexture(BoxX, 0, m_BoxWidth, m_BoxHeight, 0, 0, m_BoxWidth, m_BoxHeight, Image, 255, 1);
    const DWORD Color = m_bDisabled ? 0xFF808080 : 0xFFDCDCDC;
    if (Title.Len()) Device->DrawTextW(TitleX, 0, Color, *Title, 0, 0, 0, m_Font);

    // Clip and origin are reset so that later windows draw in screen coordinates again.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCCheckBox::OnPostPaint(ZCGDevice* Device) {
    guard(ZCCheckBox::OnPostPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The tooltip is clipped to the box's own rectangle, not to the taller title clip that OnPaint
    // uses.
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    if (m_pTooltip) m_pTooltip->DrawSimpleTooltip(Device, m_TooltipInfo, 0, 0, m_Rect);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
