/*
 * Lays out the log-on screen and switches which of its pages is visible. OnCreate loads two logos,
 * then creates each child named in the table through its registered maker, places it and keeps it
 * in m_pChildren under its EChild slot. A child whose class has no maker or that is not adopted
 * leaves a null slot, which every later method checks. ShowWindow, ShowLogOnBox and ShowReplayList
 * then hide and show those slots, and OnPaint draws only the logos.
 */
#include "ZLoginWnd.h"

#include "EngineGlobals.h"
#include "UnConfig.h"
#include "ZConsole.h"
#include "ZGDevice.h"

namespace {

// Where a child goes, from this window's size (W, H) and the screen's (SX, SY); halves are
// taken in floating point and truncated.
struct FLoginWndChildRow {
    const TCHAR* ClassName;
    INT (*X)(FLOAT W, FLOAT SX);
    INT (*Y)(FLOAT H, FLOAT SY);
    INT Width, Height;
    DWORD Style;
    INT Title;       // system string, -1 none
    INT Anchor;      // AT_None: none
    INT AnchorX, AnchorY;
};
// The first four rows centre on this window's size, the rest on the screen's. With a 1024 x 768
// window the log-on box lands at (512 - 128, 384 - 54) = (384, 330). On a 1024 x 768 screen the
// side buttons land at (1024 - 154, 768 - 200) = (870, 568).
const FLoginWndChildRow GLoginWndChildren[ZCLoginWnd::CHILD_Count] = {
    {TEXT("ZCAuthWnd"), [](FLOAT W, FLOAT) { return (INT)(W / 2.f - 128.f); }, [](FLOAT H, FLOAT) { return (INT)(H / 2.f - 54.f); },
     256, 108, 0x4002, 149, AT_CenterCenter, 0, 0},
    {TEXT("ZCWarningWnd"), [](FLOAT W, FLOAT) { return (INT)(W / 2.f - 273.f); }, [](FLOAT H, FLOAT) { return (INT)(H / 2.f - 212.f); },
     546, 425, 0x204002, 538, AT_CenterCenter, 0, 0},
    {TEXT("ZCEulaWnd"), [](FLOAT W, FLOAT) { return (INT)(W / 2.f - 273.f); }, [](FLOAT H, FLOAT) { return (INT)(H / 2.f - 212.f); },
     546, 425, 0x204002, 598, AT_CenterCenter, 0, 0},
    {TEXT("ZCAnnounceWnd"), [](FLOAT W, FLOAT) { return (INT)(W / 2.f - 273.f); }, [](FLOAT H, FLOAT) { return (INT)(H / 2.f - 212.f); },
     546, 425, 0x204002, -1, AT_CenterCenter, 0, 0},
    {TEXT("ZCLoginServerWnd"), [](FLOAT, FLOAT SX) { return (INT)(SX / 2.f - 158.f); }, [](FLOAT, FLOAT SY) { return (INT)(SY / 2.f - 271.f); },
     316, 542, 2, -1, AT_CenterCenter, 0, 0},
    {TEXT("ZCLoginFunctionWnd"), [](FLOAT, FLOAT SX) { return (INT)(SX - 154.f); }, [](FLOAT, FLOAT SY) { return (INT)(SY - 200.f); },
     120, 138, 2, -1, AT_BottomRight, -34, -10},
    {TEXT("ZCReplayListWnd"), [](FLOAT, FLOAT SX) { return (INT)(SX / 2.f - 158.f); }, [](FLOAT, FLOAT SY) { return (INT)(SY / 2.f - 175.f); },
     316, 350, 2, -1, AT_None, 0, 0},
};

// The children ShowWindow hides and ShowLogOnBox hides (all but the box and the side buttons).
constexpr ZCLoginWnd::EChild GLoginWndPages[] = {ZCLoginWnd::CHILD_Warning, ZCLoginWnd::CHILD_Eula, ZCLoginWnd::CHILD_Announce,
                                                 ZCLoginWnd::CHILD_Server, ZCLoginWnd::CHILD_Replay};

// Reads the texture name from the section named by GCountryName in localization.ini, under the key
// built from KeyFormat and the country name. No config, a missing key or an empty value all fall
// back to Default.
UTexture* LoginWndLogo(const TCHAR* KeyFormat, const TCHAR* Default) {
    FString Name;
    const FString Key = FString::Printf(KeyFormat, *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *Key, Name, TEXT("localization.ini")) || Name.IsEmpty()) Name = Default;
    return ZCObject::LoadTexture(*Name, 0);
}

}  // namespace

INT ZCLoginWnd::OnCreate() {
    guard(ZCLoginWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pLogoTexture = LoginWndLogo(TEXT("%s_LogoTexture"), TEXT("Q5Font.start_logo-k"));
    m_pMiniLogoTexture = LoginWndLogo(TEXT("%s_MiniLogoTexture"), TEXT("Q5Font.start_minilogo-k"));
    const ZCRect Rect = GetClientRect();
    for (INT i = 0; i < CHILD_Count; i++) {
        const FLoginWndChildRow& Row = GLoginWndChildren[i];
        const FConsoleWndMaker Make = FindConsoleWndMaker(Row.ClassName);
        ZCWnd* Child = Make ? Make() : nullptr;
        if (!Child) continue;
        // The window name is the class name without its first character, so "ZCAuthWnd" becomes
        // "CAuthWnd".
        Child->SetWindowName(Row.ClassName + 1);
        // Each row's position functions use only one of the two sizes handed to them: the window's
        // client size or the screen size.
        Child->SetPosition(Row.X(Rect.Width, (FLOAT)GTOVScreenX), Row.Y(Rect.Height, (FLOAT)GTOVScreenY), Row.Width, Row.Height);
        m_pChildren[i] = AdoptChildObject(Child, Row.Style);
        if (!m_pChildren[i]) continue;
        if (Row.Title >= 0) m_pChildren[i]->SetWindowTitle(Row.Title);
        if (Row.Anchor != AT_None) m_pChildren[i]->SetAnchor(Row.Anchor, Row.AnchorX, Row.AnchorY);
    }
    // Only when both the side buttons and the log-on box exist does the side-button window get the
    // box's handle for its tab order, passed as both arguments.
    if (ZCWnd* Function = m_pChildren[CHILD_Function])
        if (ZCWnd* Auth = m_pChildren[CHILD_Auth]) Function->SetTabOrder(Auth->GetHandle(), Auth->GetHandle());
    return 1;
    unguard;
}

INT ZCLoginWnd::OnDestroy() {
    for (ZCWnd*& Child : m_pChildren) Child = nullptr;
    return ZCWnd::OnDestroy();
}

// Showing the screen hides every page except the log-on box and the side buttons, which keep
// whatever visibility they had.
void ZCLoginWnd::ShowWindow() {
    ZCWnd::ShowWindow();
    for (EChild Page : GLoginWndPages)
        if (m_pChildren[Page]) m_pChildren[Page]->HideWindow();
}

void ZCLoginWnd::HideWindow() { ZCWnd::HideWindow(); }

void ZCLoginWnd::ShowReplayList() {
    // Hides every other child, the log-on box and side buttons included, before showing the replay
    // list.
    for (INT i = 0; i < CHILD_Count; i++)
        if (m_pChildren[i] && i != CHILD_Replay) m_pChildren[i]->HideWindow();
    if (m_pChildren[CHILD_Replay]) m_pChildren[CHILD_Replay]->ShowWindow();
}

void ZCLoginWnd::ShowLogOnBox() {
    for (EChild Page : GLoginWndPages)
        if (m_pChildren[Page]) m_pChildren[Page]->HideWindow();
    // Unlike ShowWindow, this also shows the log-on box and the side buttons.
    if (m_pChildren[CHILD_Auth]) m_pChildren[CHILD_Auth]->ShowWindow();
    if (m_pChildren[CHILD_Function]) m_pChildren[CHILD_Function]->ShowWindow();
}

// The log-on box, the warning and licence pages, and the server window (which clears its
// server list).
void ZCLoginWnd::Clear() {
    for (EChild Which : {CHILD_Auth, CHILD_Warning, CHILD_Eula, CHILD_Server})
        if (m_pChildren[Which]) m_pChildren[Which]->Clear();
}

INT ZCLoginWnd::OnPaint(ZCGDevice* Device) {
    if (!Device) return 0;
    const INT W = (INT)GetClientRect().Width, H = (INT)GetClientRect().Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pMiniLogoTexture)
        Device->DrawTexture(0, 0, MINI_LOGO_W, MINI_LOGO_H, 0, 0, MINI_LOGO_W, MINI_LOGO_H, m_pMiniLogoTexture, 255);
    if (m_pLogoTexture)
        Device->DrawTexture(W / 2 - LOGO_SIZE / 2, H / 20, LOGO_SIZE, LOGO_SIZE, 0, 0, LOGO_SIZE, LOGO_SIZE, m_pLogoTexture, 255);
    return 1;
}
