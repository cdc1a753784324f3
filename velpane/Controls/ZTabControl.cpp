// The tab control: adding tabs, bringing a tab to the front, and splitting tabs off the row
// and docking them again by dragging.
#include "ZTabControl.h"

#include "GameData.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

namespace {
// Tab images used when either texture name is missing or empty, so a tab never gets one supplied
// image paired with one default.
const TCHAR* const GDefaultTabNormal = TEXT("Default.BlackTexture");
const TCHAR* const GDefaultTabPushed = TEXT("Default.Darkyellow");

// The UI sound of a tab click.
const INT GTabClickSound = 5;

// Window styles of a tab button: shown with post-paint (its tooltip), plus draggable for a
// tab that can be split off.
const DWORD GTabButtonStyle = ZWS_SHOW | ZWS_POSTPAINT;
// A split-capable tab button also takes the click-all and draggable styles, which a plain tab
// button lacks.
const DWORD GSplitTabButtonStyle = ZWS_SHOW | ZWS_CLICKALL | ZWS_POSTPAINT | ZWS_DRAGABLE;

// Every tab control takes the next value for the control id of its buttons.
INT GNextTabID = 0;

// False for a null pointer and for an empty string alike.
UBOOL HasTabText(const TCHAR* Text) { return Text && Text[0]; }
}  // namespace

// The default form has no style bits, so tabs can be split off only once a split tab is added.
ZCTabControl::ZCTabControl() : ZCTabControl(0) {}

ZCTabControl::ZCTabControl(INT Style) {
    m_NextTabX = 0;
    m_pTopWindow = nullptr;
    m_TopIndex = 0;
    m_Style = Style;
}

ZCTabControl::~ZCTabControl() { ConditionalDestroy(); }

// ---- Creation and destruction -------------------------------------------------------------

INT ZCTabControl::OnCreate() {
    guard(ZCTabControl::OnCreate);
    ZControl::OnCreate();
    // All buttons of one control share this id as their control id, and each control created takes
    // a different value.
    m_TabID = GNextTabID++;
    return 1;
    unguard;
}

INT ZCTabControl::OnDestroy() {
    guard(ZCTabControl::OnDestroy);
    // The buttons go with the window tree; the pages belong to whoever made them.
    m_Buttons.Empty();
    // m_Buttons, m_Windows and m_WindowHandles are parallel: AppendTab grows all three together,
    // so index i names the same tab in each, and they are cleared together here.
    m_Windows.Empty();
    m_WindowHandles.Empty();
    m_PendingTabs.Empty();
    m_pTopWindow = nullptr;
    return ZControl::OnDestroy();
    unguard;
}

INT ZCTabControl::OnLoad() {
    guard(ZCTabControl::OnLoad);
    ZControl::OnLoad();
    // A copy: the definitions are used up whether or not their windows exist.
    const TArray<ZCTabDefinition> Pending = m_PendingTabs;
    m_PendingTabs.Empty();
    ZCWnd* Parent = GetParentWnd();

    for (INT i = 0; i < Pending.Num(); i++) {
        const ZCTabDefinition& D = Pending(i);
        // Each page is looked up by name under the tab control's parent; a definition with no
        // name, no parent or no console services is dropped without a tab.
        ZCWnd* Window = (GConsoleServices && Parent && D.WindowName.Len()) ? GConsoleServices->FindUIControl(D.WindowName, Parent) : nullptr;
        if (!Window) continue;
        AddTabControl(D.TitleIndex, Window, D.Width, D.Height, *D.NormalTexture, *D.PushedTexture, D.Gap, D.TooltipIndex,
                      D.bSplit);
        Window->AddWindowStyle(ZWS_STAYHIDDEN);
    }
    // Brings tab 0 to the front and notifies the parent; nothing happens when there is no tab 0 or
    // it is disabled.
    SetTopOrder(0, 1);
    return 1;
    unguard;
}

void ZCTabControl::ShowWindow() {
    guard(ZCTabControl::ShowWindow);
    // Read before the base call, which sets ZWS_SHOW. The front tab is re-applied only on a
    // hidden-to-shown change, because SetTopOrder shows a page only while the control is shown.
    const UBOOL bWasHidden = (m_dwStyle & ZWS_SHOW) == 0;
    ZCWnd::ShowWindow();
    if (bWasHidden) SetTopOrder(m_TopIndex, 1);
    unguard;
}

// ---- Adding tabs --------------------------------------------------------------------------

ZCTabButton* ZCTabControl::CreateTabButton(const TCHAR* NormalTexture, const TCHAR* PushedTexture, DWORD WndStyle,
                                           INT Width, INT Height) {
    guard(ZCTabControl::CreateTabButton);
    // Both names must be non-empty; with only one given, both default images are used.
    const UBOOL bOwnImages = HasTabText(NormalTexture) && HasTabText(PushedTexture);
    ZCTabButton* Button = new ZCTabButton(bOwnImages ? NormalTexture : GDefaultTabNormal,
                                          bOwnImages ? PushedTexture : GDefaultTabPushed, 0);
    Button->SetControlID(m_TabID);
    // AdoptChild may return null, and the size is set only on a button it accepted; the null is
    // passed back to the caller.
    if ((Button = AdoptChild(Button, WndStyle))) Button->SetWindowSize((FLOAT)Width, (FLOAT)Height);
    return Button;
    unguard;
}

INT ZCTabControl::AppendTab(ZCTabButton* Button, ZCWnd* Window, INT Width, INT Gap) {
    guard(ZCTabControl::AppendTab);
    // The first tab is the front tab (pressed image); every later one starts behind it.
    Button->SetForeGround(m_Buttons.Num() == 0 ? 0 : 1);
    // The next tab's x is this tab's width plus its gap. From x 0, a 60-wide tab with gap 4 puts
    // the next tab at 64.
    m_NextTabX = appAddExtent(m_NextTabX, appAddExtent(Width, Gap));
    m_Buttons.AddItem(Button);
    m_Windows.AddItem(Window);
    m_WindowHandles.AddItem(ZCWndRef::To(Window));
    // From now on only the tab control shows and hides the page.
    if (Window) Window->AddWindowStyle(ZWS_STAYHIDDEN);
    // The new tab's index, which equals the array number set on its button.
    return m_Buttons.Num() - 1;
    unguard;
}

INT ZCTabControl::AddTabControl(INT TitleIndex, ZCWnd* Window, INT Width, INT Height, const TCHAR* NormalTexture,
                                const TCHAR* PushedTexture, INT Gap, INT TooltipIndex, INT bSplit) {
    guard(ZCTabControl::AddTabControl);
    const TCHAR* Title = GQ5GameData.GetSystemString(TitleIndex);
    if (!Title) return -1;
    // If either size is zero, both are measured from the title. A 40 by 12 title gives a 50 by 17
    // tab.
    if (!Width || !Height) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Title);
        Width = Size.Width + 10;
        Height = Size.Height + 5;
    }
    // One split tab turns on the split style for the whole control, which changes focus handling
    // in OnTabClick and drag handling in SetDisable for every tab.
    if (bSplit) m_Style |= ZTCS_SPLIT;
    ZCTabButton* Button =
        CreateTabButton(NormalTexture, PushedTexture, bSplit ? GSplitTabButtonStyle : GTabButtonStyle, Width, Height);
    if (!Button) return -1;
    // The first tab added is the front tab, so its page becomes the top window.
    if (m_Buttons.Num() == 0) m_pTopWindow = Window;
    // Anchored once to put it in its place in the row, which is also where it docks again.
    Button->SetAnchor(AT_TopLeft, AT_TopLeft, this, m_NextTabX, 0);
    Button->SetAnchor(0, 0, 0);
    Button->SetDefaultAnchorOffset(m_NextTabX, 0);
    // Gives the button its own tab index, the same value AppendTab returns.
    Button->SetArrayNum(m_Buttons.Num());
    Button->SetButtonName(TitleIndex);
    Button->m_TextOffsetX = 2;
    Button->m_TextOffsetY = 1;
    Button->SetToolTip(TooltipIndex, TOOLTIP_DEFAULT);
    return AppendTab(Button, Window, Width, Gap);
    unguard;
}

INT ZCTabControl::AddTabControl(const ZCTabInfo& Info) {
    guard(ZCTabControl::AddTabControl);
    if (!Info.Title) return -1;
    INT Width = Info.Width, Height = Info.Height;
    if (!Width || !Height) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Info.Title);
        Width = Size.Width + 10;
        Height = Size.Height + 5;
    }
    ZCTabButton* Button = CreateTabButton(Info.NormalTexture, Info.PushedTexture, GTabButtonStyle, Width, Height);
    if (!Button) return -1;
    if (m_Buttons.Num() == 0) m_pTopWindow = Info.Window;
    // The literal-title form is placed directly, with no anchor or default offset, and its button
    // has no draggable style.
    Button->SetPosition(m_NextTabX, 0, Width, Height);
    Button->SetArrayNum(m_Buttons.Num());
    Button->SetButtonName(Info.Title);
    Button->m_TextOffsetX = 2;
    Button->m_TextOffsetY = 1;
    Button->SetToolTip(Info.TooltipIndex, TOOLTIP_DEFAULT);
    return AppendTab(Button, Info.Window, Width, Info.Gap);
    unguard;
}

// Only stored; the window is looked up and the tab made in OnLoad.
void ZCTabControl::AddTabControl(const ZCTabDefinition& Definition) { m_PendingTabs.AddItem(Definition); }

// ---- Front tab ----------------------------------------------------------------------------

ZCTabButton* ZCTabControl::EnabledTab(INT Index) const {
    ZCTabButton* Button = GetTabButton(Index);
    // Disabled tabs cannot be clicked, dragged, docked or brought to the front through this
    // lookup.
    return Button && Button->IsEnableWindow() ? Button : nullptr;
}

void ZCTabControl::HideDockedTabs() {
    guard(ZCTabControl::HideDockedTabs);
    for (INT i = 0; i < m_Buttons.Num(); i++) {
        ZCTabButton* Button = m_Buttons(i);
        // Split tabs are skipped, so their pages stay visible beside the front page.
        if (!Button || Button->IsSplit()) continue;
        if (ZCWnd* Window = GetTabWindow(i)) Window->HideWindow();
        Button->SetForeGround(1);
    }
    unguard;
}

void ZCTabControl::PlayTabSound() {
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(GTabClickSound);
}

void ZCTabControl::UpdateTabWindows() {
    guard(ZCTabControl::UpdateTabWindows);
    for (INT i = 0; i < m_Buttons.Num(); i++) {
        ZCWnd* Window = GetTabWindow(i);
        if (!Window || !m_Buttons(i)) continue;
        // Split pages are shown and docked pages hidden; after the loop the top page is shown even
        // if it is docked.
        if (m_Buttons(i)->IsSplit())
            Window->ShowWindow();
        else
            Window->HideWindow();
    }
    if (m_pTopWindow)
        if (ZCWnd* Top = GetTabWindow(m_Windows.FindItemIndex(m_pTopWindow))) Top->ShowWindow();
    unguard;
}

void ZCTabControl::OnTabClick(INT Index, INT bNotify) {
    guard(ZCTabControl::OnTabClick);
    ZCTabButton* Button = EnabledTab(Index);
    if (!Button) return;
    ZCWnd* Window = GetTabWindow(Index);
    // Sounds only when the click changes the front page.
    if (m_pTopWindow != Window) PlayTabSound();
    // Clicking a split tab leaves the docked pages and m_pTopWindow as they are and only shows and
    // focuses its own page.
    if (!Button->IsSplit()) {
        HideDockedTabs();
        m_pTopWindow = Window;
    }
    if (Window) {
        Window->ShowWindow();
        if (UUIScript* Script = GetUIScript())
            Script->eventOnClickButton(FString::Printf(TEXT("%s%d"), *GetWindowName(), Index));
        Button->SetForeGround(0);
        Window->SetFocus();
        // With the split style, the page is moved to the head of its parent's window list.
        if (m_Style & ZTCS_SPLIT) {
            Button->SetFocus();
            if (ZCWnd* PageParent = Window->GetParentWnd()) PageParent->SetHeadWindow(Window->GetHandle());
        }
    }
    if (bNotify) NotifyParent(Index);
    PlayTabSound();
    // Recorded even for a split tab, and ShowWindow later re-applies this index.
    m_TopIndex = Index;
    unguard;
}

void ZCTabControl::SetTopOrder(INT Index, INT Notify) {
    guard(ZCTabControl::SetTopOrder);
    ZCTabButton* Button = EnabledTab(Index);
    if (!Button) return;
    ZCWnd* Window = GetTabWindow(Index);
    // Unlike OnTabClick, a split tab here still becomes m_pTopWindow.
    if (!Button->IsSplit()) HideDockedTabs();
    m_pTopWindow = Window;
    if (Window && IsShowWindow()) Window->ShowWindow();
    Button->SetForeGround(0);
    // Only the low byte counts: a Notify of 0x100 does not notify the parent.
    if (Notify & 0xFF) NotifyParent(Index);
    m_TopIndex = Index;
    unguard;
}

// ---- Splitting and docking ----------------------------------------------------------------

void ZCTabControl::OnTabMove(INT Index, INT DX, INT DY) {
    guard(ZCTabControl::OnTabMove);
    ZCTabButton* Button = EnabledTab(Index);
    if (!Button || !(m_Style & ZTCS_SPLIT)) return;
    if (!Button->IsSplit()) {
        // Marked split before the loop, so the dragged tab is not chosen as the row's front tab,
        // and the clicks below do not hide its page.
        Button->SetSplit(1);
        // The row keeps a front tab: the first tab still docked.
        for (INT i = 0; i < m_Buttons.Num(); i++) {
            if (m_Buttons(i) && !m_Buttons(i)->IsSplit()) {
                // If every other tab is already split, no tab is clicked and the row has no front
                // tab.
                OnTabClick(i, 1);
                break;
            }
        }
        // The tab is now split, so this click only shows, focuses and raises its own page and
        // notifies the parent.
        OnTabClick(Index, 1);
    }
    // The page moves by the same delta as the button, so it travels with the dragged tab.
    if (ZCWnd* Window = GetTabWindow(Index)) Window->MoveWindow(DX, DY, 0.f);
    unguard;
}

void ZCTabControl::OnTabRelease(INT Index) {
    guard(ZCTabControl::OnTabRelease);
    ZCTabButton* Button = EnabledTab(Index);
    if (!Button || !Button->IsSplit()) return;
    ZCRect Home;
    if (!Button->GetOriginalRect(&Home)) return;
    const ZCRect Current = Button->GetWindowRect();
    // A drop that does not overlap the tab's home rectangle leaves the tab split where it was
    // dropped.
    if (!Current.Intersects(Home.X, Home.Y, Home.Width, Home.Height)) return;
    Button->SetSplit(0);
    INT DX = 0, DY = 0;
    // MoveToOrgPosition returns the delta that moved the button home; the page is moved by the
    // same amount so it keeps its offset from the tab.
    Button->MoveToOrgPosition(&DX, &DY);
    // Called after SetSplit(0), so the tab is docked and becomes the front tab, hiding the other
    // docked pages.
    OnTabClick(Index, 1);
    if (ZCWnd* Window = GetTabWindow(Index)) Window->MoveWindow(DX, DY, 0.f);
    // The docking code is the tab index plus the tab count. With 4 tabs, tab 1 docking sends 5.
    NotifyParent(Index + m_Buttons.Num());
    unguard;
}

void ZCTabControl::DefaultPosition() {
    guard(ZCTabControl::DefaultPosition);
    for (INT i = 0; i < m_Buttons.Num(); i++) {
        ZCTabButton* Button = m_Buttons(i);
        // Tabs are docked here without OnTabClick, so the front tab and the shown pages stay as
        // they were.
        if (!Button || !Button->IsSplit()) continue;
        Button->SetSplit(0);
        INT DX = 0, DY = 0;
        Button->MoveToOrgPosition(&DX, &DY);
        if (ZCWnd* Window = GetTabWindow(i)) Window->MoveWindow(DX, DY, 0.f);
        NotifyParent(i + m_Buttons.Num());
    }
    unguard;
}

// ---- Queries and switches -----------------------------------------------------------------

void ZCTabControl::SetDisable(INT Index, INT bDisable) {
    guard(ZCTabControl::SetDisable);
    ZCTabButton* Button = GetTabButton(Index);
    if (!Button) return;
    // The argument is inverted: 1 disables the tab and 0 enables it.
    Button->SetEnable(bDisable ? 0 : 1);
    if (m_Style & ZTCS_SPLIT) {
        if (bDisable)
            Button->RemoveWindowStyle(ZWS_DRAGABLE);
        else
            Button->AddWindowStyle(ZWS_DRAGABLE);
    }
    unguard;
}

ZCWnd* ZCTabControl::GetTabWindow(INT Index) const {
    // An out-of-range index, including INDEX_NONE, gives null.
    if (!m_Windows.IsValidIndex(Index)) return nullptr;
    ZCWnd* Window = m_Windows(Index);
    const ZCWndRef& Page = m_WindowHandles(Index);
    // A page added before it had a handle cannot be checked; it is the caller's to keep.
    if (!Window || Page.IsUnset()) return Window;
    // A handle that no longer resolves to the same window means the page was destroyed, so null is
    // returned.
    return Page.Get() == Window ? Window : nullptr;
}

INT ZCTabControl::IsSplit(INT Index) {
    ZCTabButton* Button = GetTabButton(Index);
    return Button && Button->IsSplit() ? 1 : 0;
}

INT ZCTabControl::IsSplit(ZCWnd* Window) {
    if (!Window) return 0;
    // A window that is not one of the pages gives 0. If the same window was added twice, the first
    // tab that holds it decides.
    const INT Index = m_Windows.FindItemIndex(Window);
    return Index == INDEX_NONE ? 0 : IsSplit(Index);
}
