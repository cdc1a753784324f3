// What the player sees and where keys go: showing and hiding subtrees, the icon form,
// opacity and fades, the per-frame tick, the keyboard focus and how it moves, capture,
// modality and the tooltip kind.
#include "UIScript.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZIcon.h"
#include "ZTooltip.h"
#include "ZWnd.h"
#include "ZWndPrivate.h"

namespace {
// The slider bar class of the standard controls, recognised by its engine class name so that
// the focus rules need no knowledge of the control itself.
UBOOL IsSliderBarWnd(const ZCWnd* Wnd) {
    if (!Wnd) return 0;
    for (UClass* C = Wnd->GetClass(); C; C = C->GetSuperClass())
        if (appStricmp(C->GetName(), TEXT("CSliderBar")) == 0) return 1;
    return 0;
}

ZCWnd* InGameRootWnd() { return GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr; }
}  // namespace

// ---- Visibility ---------------------------------------------------------------------------

INT ZCWnd::IsShowWindow() {
    ZCWnd* Parent = GetParentWnd();
    if (Parent && !Parent->IsShowWindow()) {
        // The icon form stays visible while its window is hidden.
        const UBOOL bIconForm = IsA(ZCIcon::StaticClass()) && (Parent->GetWindowStyle() & ZWS_MINIMIZABLE);
        if (!bIconForm) return 0;
    }
    return (m_dwStyle & ZWS_SHOW) ? 1 : 0;
}

INT ZCWnd::IsShowWhenParentShows() { return (m_dwStyle & ZWS_STAYHIDDEN) ? 0 : 1; }

void ZCWnd::ShowWindow() {
    guard(ZCWnd::ShowWindow);
    // Showing moves no window: a window comes to the front only with the focus (SetFocus), so
    // whoever opens a window for the player shows it and then gives it the focus.
    if ((m_dwStyle & ZWS_MINIMIZABLE) && m_pIconWnd) m_pIconWnd->HideWindow();
    m_dwStyle |= ZWS_SHOW;
    NoteWndLayoutChange();
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++) {
        ZCWnd* C = Children.Get(i);
        // The icon form was just hidden: showing the window must not show it again.
        if (!C || C == (ZCWnd*)m_pIconWnd) continue;
        if (C->IsShowWhenParentShows()) C->ShowWindow();
    }
    unguard;
}

void ZCWnd::HideWindow() {
    guard(ZCWnd::HideWindow);
    m_dwStyle &= ~(DWORD)ZWS_SHOW;
    NoteWndLayoutChange();
    {
        FChildSnapshot Children(this);
        for (INT i = 0; i < Children.Num(); i++)
            if (ZCWnd* C = Children.Get(i)) C->HideWindow();
    }
    if (HasFocus()) {
        ReleaseFocus(m_pHandle);
        m_bFocus = 0;
        SetNextFocusUnderConsole(m_pHandle);
    }
    unguard;
}

void ZCWnd::HideWindowWithPacket() {
    guard(ZCWnd::HideWindowWithPacket);
    const INT bWasShown = IsShowWindow();
    HideWindow();
    if (bWasShown)
        if (UUIScript* Script = GetUIScript()) Script->eventOnHideWindowWithPacket();
    unguard;
}

// ---- Icon form ----------------------------------------------------------------------------

INT ZCWnd::IsMinimizedWindow() {
    if (!(m_dwStyle & ZWS_MINIMIZABLE)) return 0;
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        ZCWnd* W = HandleWnd(N->Handle);
        if (W && W->IsA(ZCIcon::StaticClass())) return W->IsShowWindow();
    }
    return 0;
}

void ZCWnd::MinimizeWindow() {
    guard(ZCWnd::MinimizeWindow);
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(6);
    ShowIconForm();
    unguard;
}

void ZCWnd::ShowIconForm() {
    if (m_Rect.X < 0 && m_pIconWnd) m_pIconWnd->MoveWindowEX(-m_Rect.X, 0);
    HideWindow();
    if (m_pIconWnd) {
        m_pIconWnd->ShowWindow();
        m_pIconWnd->SetFocus();
    }
}

void ZCWnd::ReturnFromIcon() {
    if (!m_pIconWnd) return;
    const ZCRect Icon = m_pIconWnd->GetWindowRect();
    SetPosition(Icon.X, Icon.Y, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 3);
    m_pIconWnd->SetPosition(0, 0, 0, 0, 0, 0, 3);
    m_pIconWnd->HideWindow();
}

void ZCWnd::RestoreWindow() {
    guard(ZCWnd::RestoreWindow);
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(5);
    if (IsRestoreBlocked()) return;
    if (m_pIconWnd) {
        const ZCRect Icon = m_pIconWnd->GetWindowRect();
        SetPosition(Icon.X, Icon.Y, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 3);
        m_pIconWnd->SetPosition(0, 0, 0, 0, 0, 0, 3);
    }
    ShowWindow();
    SetFocus();
    if (m_pIconWnd) m_pIconWnd->HideWindow();
    unguard;
}

// ---- Alpha and the tick -------------------------------------------------------------------

void ZCWnd::SetAlpha(BYTE Alpha, FLOAT Time) {
    guard(ZCWnd::SetAlpha);
    if (Time != 0.f) {
        m_fAlphaSpeed = ((FLOAT)(Alpha & 0xFF) - (FLOAT)m_Alpha) / Time;
        m_fAlphaTransitionTime = Time;
        m_TargetAlpha = Alpha;
        // One trace per fade (not one per frame).
        if (GLog) GLog->Logf(NAME_DevLoad, TEXT("m_fAlphaTransitionTime=%f"), (DOUBLE)Time);
        return;
    }
    m_Alpha = Alpha;
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->SetAlpha(Alpha, 0.f);
    unguard;
}

INT ZCWnd::OnTick() {
    guard(ZCWnd::OnTick);
    // The transitions, and the frame's time they ask for, only in a window that has one
    // running (most have none).
    if (m_fAlphaTransitionTime > 0.f || m_fMoveTransitionTime != 0.f) TickTransitions();
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->WindowProc(WM_Q5_TICK, 0, 0);
    return 1;
    unguard;
}

void ZCWnd::TickTransitions() {
    const FLOAT DT = GetDeltaTime();
    if (m_fAlphaTransitionTime > 0.f) {
        m_fAlphaTransitionTime -= DT;
        if (m_fAlphaTransitionTime <= 0.f) {
            SetAlpha(m_TargetAlpha, 0.f);
            m_fAlphaSpeed = 0.f;
            m_fAlphaTransitionTime = 0.f;
            m_TargetAlpha = 0;
        } else {
            INT A = (INT)(DT * m_fAlphaSpeed + (FLOAT)m_Alpha);
            A = Clamp(A, 0, 255);
            SetAlpha((BYTE)A, 0.f);
        }
    }
    if (m_fMoveTransitionTime != 0.f) {
        m_fMoveTransitionTime -= DT;
        if (m_fMoveTransitionTime <= 0.f) {
            const INT TX = m_nMoveTargetX, TY = m_nMoveTargetY;
            m_fMoveSpeedX = m_fMoveSpeedY = 0.f;
            m_fMoveTransitionTime = 0.f;
            m_nMoveTargetX = m_nMoveTargetY = 0;
            MoveWindowAbs(TX, TY);
        } else {
            MoveWindowAbs((INT)(m_fMoveSpeedX * DT + (FLOAT)m_Rect.X), (INT)(m_fMoveSpeedY * DT + (FLOAT)m_Rect.Y));
        }
    }
}

// ---- Focus --------------------------------------------------------------------------------

namespace {
// Made once and never destroyed: windows may go while the process exits.
std::vector<ZCWnd*>& FocusFlagged() {
    static std::vector<ZCWnd*>* Flagged = new std::vector<ZCWnd*>();
    return *Flagged;
}
DWORD GFocusFlagChanges = 0;
}  // namespace

const std::vector<ZCWnd*>& FWndFocusFlag::GetFlagged() { return FocusFlagged(); }

DWORD FWndFocusFlag::GetChanges() { return GFocusFlagChanges; }

void FWndFocusFlag::Set(INT bOn) {
    const INT bNew = bOn ? 1 : 0;
    if (bNew == m_bOn) return;
    m_bOn = bNew;
    GFocusFlagChanges++;
    std::vector<ZCWnd*>& Flagged = FocusFlagged();
    if (bNew) {
        Flagged.push_back(m_pOwner);
    } else {
        for (size_t i = 0; i < Flagged.size(); i++)
            if (Flagged[i] == m_pOwner) {
                Flagged[i] = Flagged.back();
                Flagged.pop_back();
                break;
            }
    }
}

void ZCWnd::SetFocus() {
    guard(ZCWnd::SetFocus);
    if (m_pHandle && GFocusedWnd.GetHandle() == m_pHandle) return;
    if (!IsShowWindow()) return;
    if (ZCWnd* OldWnd = GFocusedWnd.Get()) {
        OldWnd->KillFocus();
        ReleaseFocus(OldWnd->GetHandle());  // whatever the window's own KillFocus did
    }
    if (!IsIMEControl()) {
        if (FocusFirstIMEControl()) return;
        if (!(m_dwStyle & ZWS_KEEPFOCUS)) {
            if (!IsSliderBarWnd(this) && !HasSliderChild())
                if (FocusSliderParent()) return;
        }
    }
    m_bFocus = 1;
    // (An unregistered window holds no handle, and the focus then names no window.)
    GFocusedWnd = ZCWndRef(m_pHandle);
    if (ZCWnd* Parent = GetParentWnd()) Parent->SetHeadWindow(m_pHandle);
    unguard;
}

INT ZCWnd::FocusFirstIMEControl() {
    guard(ZCWnd::FocusFirstIMEControl);
    // This window first (SetFocus asks only when it is not one itself), then depth first.
    if (IsIMEControl() && IsShowWindow()) {
        SetFocus();
        return 1;
    }
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        ZCWnd* W = HandleWnd(N->Handle);
        if (W && W->FocusFirstIMEControl()) return 1;
    }
    return 0;
    unguard;
}

INT ZCWnd::HasSliderChild() {
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next)
        if (IsSliderBarWnd(HandleWnd(N->Handle))) return 1;
    return 0;
}

INT ZCWnd::FocusSliderParent() {
    guard(ZCWnd::FocusSliderParent);
    if (IsSliderBarWnd(this) && IsShowWindow()) {
        ZCWnd* Parent = GetParentWnd();
        if (!Parent) return 0;
        Parent->SetFocus();
        return 1;
    }
    for (ZCWndChildNode* N = m_pChildHead; N; N = N->Next) {
        ZCWnd* W = HandleWnd(N->Handle);
        if (W && W->FocusSliderParent()) return 1;
    }
    return 0;
    unguard;
}

void ZCWnd::SetNextFocusUnderConsole(ZCWndHandle* LostFocus) {
    guard(ZCWnd::SetNextFocusUnderConsole);
    if (!LostFocus) return;
    ZCWnd* Console = InGameRootWnd();
    ZCWnd* Parent = GetParentWnd();
    if (Parent && Parent != Console && Parent->IsShowWindow()) {
        Parent->SetFocus();
        return;
    }
    if (!Console) return;
    // The chain from the window that lost the focus must lead up to the in-game root.
    ZCWndHandle* H = LostFocus;
    INT Depth = 0;
    while (H && H->m_pParent && HandleWnd(H->m_pParent) != Console && Depth++ < 4096) H = H->m_pParent;
    if (!H || !H->m_pParent || HandleWnd(H->m_pParent) != Console) return;
    if (!Console->IsShowWindow()) return;
    if (!Console->m_pChildHead) return;
    FChildSnapshot Children(Console);
    for (INT i = 1; i < Children.Num(); i++) {
        ZCWnd* C = Children.Get(i);
        if (C && C->IsShowWindow() && !(C->GetWindowStyle() & ZWS_NONEXTFOCUS)) {
            C->SetFocus();
            return;
        }
    }
    unguard;
}

// ---- Capture and modality -----------------------------------------------------------------

INT ZCWnd::SetCapture() {
    ZCVirtualWndMain* Root = GetRoot();
    if (!Root) return 0;
    Root->AddCapturedWindow(m_pHandle);
    return 1;
}

INT ZCWnd::ReleaseCapture() {
    ZCVirtualWndMain* Root = GetRoot();
    if (!Root) return 0;
    Root->DeleteCapturedWindow(m_pHandle);
    return 1;
}

INT ZCWnd::SetModal(ZCWndHandle* Handle) {
    guard(ZCWnd::SetModal);
    ZCVirtualWndMain* Root = GetRoot();
    if (Root) Root->PushModalWindow(Handle);
    m_dwStyle |= ZWS_MODAL;
    return Root ? 1 : 0;
    unguard;
}

INT ZCWnd::ReleaseModal(ZCWndHandle* Handle) {
    guard(ZCWnd::ReleaseModal);
    ZCVirtualWndMain* Root = GetRoot();
    if (Root) Root->PopModalWindow(Handle);
    m_dwStyle &= ~(DWORD)ZWS_MODAL;
    return Root ? 1 : 0;
    unguard;
}

// ---- Tooltip kind -------------------------------------------------------------------------

INT ZCWnd::SetTooltipStyle(INT Style, INT Param) {
    guard(ZCWnd::SetTooltipStyle);
    if (!m_pTooltip) appFailAssert("m_pTooltip", "Src/ZWnd", 670);
    m_nTooltipStyle = Style;
    m_nTooltipParam = Param;
    if (Style) m_dwStyle |= ZWS_POSTPAINT;
    else m_dwStyle &= ~(DWORD)ZWS_POSTPAINT;
    return Style;
    unguard;
}

void ZCWnd::SetTooltipText(INT SystemStringIndex) {
    guard(ZCWnd::SetTooltipText);
    if (!m_pTooltip) appFailAssert("m_pTooltip", "Src/ZWnd", 679);
    if (m_nTooltipStyle == TOOLTIP_DEFAULT) m_pTooltip->Info.SetIndexTooltipInfo(SystemStringIndex, TOOLTIP_DEFAULT);
    unguard;
}
