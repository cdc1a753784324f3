// Frame windows: construction with the per-language script, the life cycle forwarded to the
// script, show and hide (plain or as a drawer), the background painting.
#include "ZFrameWnd.h"

#include "UIGameState.h"
#include "UIScript.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZConsoleServices.h"
#include "ZDrawerWnd.h"
#include "ZGDevice.h"
#include "ZIcon.h"

namespace {
// The background inset of a window with a title bar: 20 pixels for the normal bar, 12 for
// the small one.
INT TitleBarInset(INT FrameSize) { return FrameSize == 1 ? 12 : (FrameSize == 0 ? 20 : 0); }
}  // namespace

// ---- Construction --------------------------------------------------------------------------

ZCFrameWnd::ZCFrameWnd() : ZCFrameWnd(FString(), FString()) {}

ZCFrameWnd::ZCFrameWnd(const FString& BackTexture, const FString& ScriptClass) {
    guard(ZCFrameWnd::ZCFrameWnd);
    m_bDrawerClip = 0;
    m_DrawerClipRect = ZCRect();
    m_DrawerChildWnds.Empty();
    m_dwFrameWndStyle = 0;
    m_pDrawerInfo = nullptr;
    m_bDrawerShowing = m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    m_fSlideRemainder = 0.f;
    m_bScriptLoaded = 0;
    m_bUseShowHideAnim = 1;
    m_nShowHideAnimType = SHA_None;
    m_pBackTexture = BackTexture.IsEmpty() ? nullptr : LoadTexture(*BackTexture, 1);
    m_pScript = nullptr;
    CreateScript(ScriptClass);
    unguard;
}

ZCFrameWnd::~ZCFrameWnd() {
    ConditionalDestroy();
    // A window deleted without OnDestroy still gives back what it owns.
    if (m_pDrawerInfo) {
        delete m_pDrawerInfo;
        m_pDrawerInfo = nullptr;
    }
    if (m_pScript) {
        if (GConsoleServices) GConsoleServices->UnregisterUIEvent(m_pScript);
        m_pScript->RemoveFromRoot();
        m_pScript->ConditionalDestroy();
        m_pScript = nullptr;
    }
}

FString ZCFrameWnd::GetLanguageScriptClassPath(const FString& ClassName, INT LanguageType) {
    static const TCHAR* const Suffixes[] = {TEXT("_k"), TEXT("_e"), TEXT("_j"), TEXT("_tw"), TEXT("_cn"), TEXT("_th")};
    if (LanguageType < 0 || LanguageType >= (INT)(sizeof(Suffixes) / sizeof(Suffixes[0]))) return FString();
    return FString(TEXT("Interface.")) + ClassName + Suffixes[LanguageType];
}

void ZCFrameWnd::CreateScript(const FString& ScriptClass) {
    guard(ZCFrameWnd::CreateScript);
    if (ScriptClass.IsEmpty()) return;
    if (!UObject::LoadPackage(nullptr, TEXT("Interface"))) return;
    // The class of the client language first, among the loaded classes; else the
    // language-neutral one.
    UClass* Class = nullptr;
    const FString LanguagePath = GetLanguageScriptClassPath(ScriptClass, GLanguageType);
    if (LanguagePath.Len()) Class = (UClass*)UObject::StaticFindObject(UClass::StaticClass(), nullptr, *LanguagePath);
    if (!Class)
        Class = UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr, *(FString(TEXT("Interface.")) + ScriptClass));
    if (!Class) return;
    UObject* Object = UObject::StaticConstructObject(Class);
    if (!Object) return;
    if (!Object->IsA(UUIScript::StaticClass())) {
        Object->ConditionalDestroy();
        return;
    }
    m_pScript = (UUIScript*)Object;
    m_pScript->Initialize();
    m_pScript->AddToRoot();
    unguard;
}

// ---- Messages and life cycle ---------------------------------------------------------------

INT ZCFrameWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCFrameWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result == 0 && Msg == WM_Q5_XMLLOAD) return OnXMLLoad();
    return Result;
    unguard;
}

INT ZCFrameWnd::OnCreate() {
    ZCWnd::OnCreate();
    return 0;
}

INT ZCFrameWnd::OnDestroy() {
    guard(ZCFrameWnd::OnDestroy);
    // Only the entries that hold this window: another window may carry the same name.
    if (GConsoleServices) GConsoleServices->RemoveXMLWindow(this);
    // The owner forgets a drawer that goes before it.
    if (m_pDrawerInfo)
        if (ZCFrameWnd* Owner = Cast<ZCFrameWnd>(m_pDrawerInfo->GetResolvedOwner())) Owner->RemoveDrawerChildWnd(this);
    // Drawers that survive this window (re-parented elsewhere) must not keep it as owner.
    for (ZCFrameWnd* Drawer : m_DrawerChildWnds)
        if (Drawer && Drawer->m_pDrawerInfo && Drawer->m_pDrawerInfo->GetResolvedOwner() == this)
            Drawer->m_pDrawerInfo->ForgetOwner();
    m_DrawerChildWnds.Empty();
    ZCWnd::OnDestroy();
    if (m_pDrawerInfo) {
        delete m_pDrawerInfo;
        m_pDrawerInfo = nullptr;
    }
    if (m_pScript) {
        if (GConsoleServices) GConsoleServices->UnregisterUIEvent(m_pScript);
        m_pScript->RemoveFromRoot();
        m_pScript->ConditionalDestroy();
        m_pScript = nullptr;
    }
    m_bDrawerShowing = m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    m_DrawerChildWnds.Empty();
    return 1;
    unguard;
}

INT ZCFrameWnd::OnLoad() {
    guard(ZCFrameWnd::OnLoad);
    ZCWnd::OnLoad();
    if (IsDrawer() && m_pDrawerInfo) m_pDrawerInfo->GetOwnerWnd();
    return 1;
    unguard;
}

INT ZCFrameWnd::OnXMLLoad() {
    guard(ZCFrameWnd::OnXMLLoad);
    ZCWnd::OnLoad();
    if (m_pScript) {
        m_bScriptLoaded = 1;
        m_pScript->eventOnLoad();
        if (m_pScript && IsShowWindow()) m_pScript->eventOnShow();
    }
    // Nested frame windows load in turn; a script may change the tree meanwhile.
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* Child = Children.Get(i)) Child->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    return 1;
    unguard;
}

INT ZCFrameWnd::OnTick() {
    guard(ZCFrameWnd::OnTick);
    ZCWnd::OnTick();
    if (!GConsoleServices) return 0;
    if (m_pScript && GConsoleServices->GetUIGameStateManager().IsWindowInCurrentState(this) && m_bScriptLoaded)
        m_pScript->eventOnTick();
    if (IsDrawer() && (m_bDrawerShowing || m_bDrawerHiding)) TickDrawer(GetDeltaTime());
    return 1;
    unguard;
}

UUIScript* ZCFrameWnd::GetUIScript() { return m_pScript ? m_pScript : ZCWnd::GetUIScript(); }

void ZCFrameWnd::SetDefaultPosition() {
    guard(ZCFrameWnd::SetDefaultPosition);
    ZCWnd::SetDefaultPosition();
    if (m_pScript) m_pScript->eventOnDefaultPosition();
    unguard;
}

FString ZCFrameWnd::GetParentWndName() {
    guard(ZCFrameWnd::GetParentWndName);
    ZCWnd* Parent = GetParentWnd();
    ZCWnd* InGameRoot = GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr;
    if (Parent && Parent == InGameRoot) return GetWindowName();
    // While there is no in-game root window, the top-level windows stand in for its
    // children (as in the XML UI's window look-up).
    if (!Parent) return InGameRoot ? FString() : GetWindowName();
    return Parent->GetParentWndName();
    unguard;
}

INT ZCFrameWnd::IsShowWindow() {
    if (IsDrawer() && m_bDrawerHiding) return 0;
    return ZCWnd::IsShowWindow();
}

INT ZCFrameWnd::IsShowWhenParentShows() { return IsDrawer() ? 0 : ZCWnd::IsShowWhenParentShows(); }

void ZCFrameWnd::ShowWindow() {
    guard(ZCFrameWnd::ShowWindow);
    if (IsShowWindow()) return;
    switch (GetShowHideAnimType()) {
    case SHA_None: ZCWnd::ShowWindow(); break;
    case SHA_Drawer: ShowWindow_Drawer(); break;
    case SHA_DrawerInstant: ShowWindow_DrawerInstant(); break;
    default: return;
    }
    if (m_pScript && m_bScriptLoaded) m_pScript->eventOnShow();
    if (m_pIconWnd) m_pIconWnd->HideWindow();
    unguard;
}

void ZCFrameWnd::HideWindow() {
    guard(ZCFrameWnd::HideWindow);
    const INT Type = GetShowHideAnimType();
    // A drawer slides back in. One without an owner (unresolved, rejected or unset) hides
    // like an ordinary frame window instead of staying on the screen.
    if (Type == SHA_Drawer && HideWindow_Drawer()) return;
    if (Type != SHA_None && Type != SHA_Drawer && Type != SHA_DrawerInstant) return;
    if (m_pScript && m_bScriptLoaded && IsShowWindow()) m_pScript->eventOnHide();
    ZCWnd::HideWindow();
    // A plainly hidden drawer is not sliding any more.
    if (IsDrawer()) m_bDrawerShowing = m_bDrawerHiding = m_bDrawerClip = 0;
    NoteWndLayoutChange();
    // The drawers go with their owner, at once.
    const TArray<ZCFrameWnd*> Drawers = m_DrawerChildWnds;
    for (ZCFrameWnd* Drawer : Drawers) {
        if (!Drawer || !m_DrawerChildWnds.ContainsItem(Drawer)) continue;
        const INT bUse = Drawer->GetUseShowHideAnim();
        Drawer->SetUseShowHideAnim(0);
        Drawer->HideWindow();
        Drawer->SetUseShowHideAnim(bUse);
    }
    // A hidden drawer hands the focus back to its owner.
    if (IsDrawer())
        if (ZCWnd* Owner = DrawerOwner())
            if (Owner->IsShowWindow()) Owner->SetFocus();
    unguard;
}

void ZCFrameWnd::MinimizeWindow() {
    guard(ZCFrameWnd::MinimizeWindow);
    if (UUIScript* Script = GetUIScript()) Script->eventOnMinimize();
    ZCWnd::MinimizeWindow();
    unguard;
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCFrameWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCFrameWnd::OnPaint);
    if (!Device) return 0;
    if (m_bDrawerClip) Device->SetBaseClip(m_DrawerClipRect, m_pHandle);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    INT LeftInset = 0, TopInset = 0;
    if (m_dwStyle & ZWS_FRAME) {
        if (m_nFrameDirection == DT_Top) TopInset = TitleBarInset(m_nFrameSize);
        else if (m_nFrameDirection == DT_Left) LeftInset = TitleBarInset(m_nFrameSize);
    }
    if (m_pBackTexture) {
        const INT W = (INT)(m_Rect.Width - (FLOAT)LeftInset);
        const INT H = (INT)(m_Rect.Height - (FLOAT)TopInset);
        Device->DrawTexture(LeftInset, TopInset, W, H, 0, 0, W, H, m_pBackTexture, 255, 1);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Frame-window style --------------------------------------------------------------------

DWORD ZCFrameWnd::AddFrameWndStyle(DWORD Bits) {
    m_dwFrameWndStyle |= Bits;
    return Bits;
}

void ZCFrameWnd::RemoveFrameWndStyle(DWORD Bits) { m_dwFrameWndStyle &= ~Bits; }
void ZCFrameWnd::SetFrameWndStyle(DWORD Bits) { m_dwFrameWndStyle = Bits; }
void ZCFrameWnd::ClearFrameWndStyle() { m_dwFrameWndStyle = 0; }
DWORD ZCFrameWnd::GetFrameWndStyle() { return m_dwFrameWndStyle; }
