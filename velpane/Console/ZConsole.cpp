// ZCConsole: the in-game root window's creation from its layout table, its own slots and the
// chat-balloon clock. The table is ZConsoleLayout.cpp; the operations the UI states and the
// notice buttons reach are ZConsoleRoot.cpp.
#include "ZConsole.h"

#include "Imm32.h"
#include "UnConfig.h"
#include "ZConsoleLogonWnds.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZTextureCtrl.h"
#include "ZXMLDebugWnd.h"

namespace {

// The country logos: the texture named by localization.ini, else the default.
constexpr DWORD ConsoleLogoStyle = 0x7004000;
const TCHAR* const ConsoleLogoKey = TEXT("%s_LogoTexture");
const TCHAR* const ConsoleMiniLogoKey = TEXT("%s_MiniLogoTexture");
const TCHAR* const ConsoleLogoDefault = TEXT("Q5Font.start_logo-k");
const TCHAR* const ConsoleMiniLogoDefault = TEXT("Q5Font.start_minilogo-k");
// The message line's text when the log-on screen first shows (a system message).
constexpr INT ConsoleFirstMessage = 94;

}  // namespace

ZCConsole::ZCConsole() {}

ZCConsole::ZCConsole(ZConsoleWnd* Owner) : m_pOwner(Owner) {}

ZCConsole::~ZCConsole() { ConditionalDestroy(); }

// ---- Creation ---------------------------------------------------------------------------------

INT ZCConsole::OnCreate() {
    guard(ZCConsole::OnCreate);
    ZCWnd::OnCreate();
    // XML-only mode: no hand-built window, no clock, no texture.
    if (GIsOnlyXMLUI) return 1;

    const ZCRect Client = GetClientRect();
    const FLOAT W = Client.Width, H = Client.Height;

    CreateCountryLogo(CWND_CountryLogo, ConsoleLogoKey, ConsoleLogoDefault);
    CreateCountryLogo(CWND_CountryMiniLogo, ConsoleMiniLogoKey, ConsoleMiniLogoDefault);

    m_SkippedRows.Empty();
    const FConsoleWndRow* Rows = GetConsoleWndRows();
    for (INT i = 0; i < GetConsoleWndRowCount(); i++) CreateRow(Rows[i], W, H);
    if (m_SkippedRows.Num() && GLog) {
        FString Names;
        for (INT i = 0; i < m_SkippedRows.Num(); i++) {
            const FConsoleWndRow* Row = FindConsoleWndRow(m_SkippedRows(i));
            if (i) Names += TEXT(", ");
            // Numbered as the table's rows, 1 for the first after the logos.
            Names += FString::Printf(TEXT("%d %s"), m_SkippedRows(i) - CWND_Auth + 1, Row ? Row->ClassName : TEXT("?"));
        }
        GLog->Logf(TEXT("ZCConsole: %d of %d game windows not made, their classes are not part of the module: %s"),
                   m_SkippedRows.Num(), GetConsoleWndRowCount(), *Names);
    }

    m_pBlackTexture = LoadTexture(TEXT("Default.BlackTexture"), 1);
    m_pChatTexture = LoadTexture(TEXT("Default.chat"), 1);

    m_BalloonTimer = ZSetTimer(CONSOLE_BALLOON_TIMER_ID, CONSOLE_BALLOON_TIMER_MS);

    RegisterStates(0, -1);

    m_pMoveAllItemTex = LoadTexture(TEXT("Q5UI_VD3.InventoryWnd.totalamount_ondragicon"), 1);
    if (!m_pMoveAllItemTex) appFailAssert("m_pMoveAllItemTex", "Src/ZConsole", __LINE__);
    return 1;
    unguard;
}

void ZCConsole::CreateCountryLogo(INT Id, const TCHAR* KeyFormat, const TCHAR* Default) {
    guard(ZCConsole::CreateCountryLogo);
    FString Texture;
    const FString Key = FString::Printf(KeyFormat, *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *Key, Texture, TEXT("localization.ini")) || Texture.IsEmpty())
        Texture = Default;
    ZCTextureCtrl* Logo = new ZCTextureCtrl(Texture, 0, ZCRect());
    Logo->SetWindowName(Id == CWND_CountryLogo ? TEXT("CountryLogo") : TEXT("CountryMiniLogo"));
    Logo = AdoptChild(Logo, ConsoleLogoStyle);
    m_Wnds[Id] = Logo;
    if (!Logo) return;
    if (Id == CWND_CountryLogo) {
        Logo->SetWindowSize(256.f, 256.f);
        Logo->SetAnchor(AT_TopCenter, 0, 50);
    } else {
        Logo->SetWindowSize(232.f, 120.f);
        Logo->SetAnchor(AT_TopLeft, 0, 0);
    }
    unguard;
}

void ZCConsole::CreateRow(const FConsoleWndRow& Row, FLOAT W, FLOAT H) {
    guard(ZCConsole::CreateRow);
    if (Row.Special == CROW_NotConsoleOnly && GIsOnlyQ5Console) return;
    if (Row.Special == CROW_TestHtmlOnly && !GIsTestHtml) return;
    const FConsoleWndMaker Make = Row.Make ? Row.Make : FindConsoleWndMaker(Row.ClassName);
    if (!Make) {
        m_SkippedRows.AddItem(Row.Id);
        return;
    }
    ZCWnd* Wnd = Make();
    if (!Wnd) return;  // no window: the pointer stays null and every user tests it
    // The engine's name of the class: "ZCGaraDialogBox" -> "CGaraDialogBox". A class without
    // the module's prefix letter keeps its whole name ("MessengerWnd"), which is also the
    // section its place is saved under.
    Wnd->SetWindowName(Row.ClassName[0] == 'Z' ? Row.ClassName + 1 : Row.ClassName);

    if (Row.bHasPosition) {
        INT X = Row.X.Eval(W), Y = Row.Y.Eval(H), Width = Row.Width.Eval(W), Height = Row.Height.Eval(H);
        INT KindX = Row.KindX, KindY = Row.KindY;
        // Where the one-time password is offered, the log-on box has room for it.
        if (Row.Special == CROW_AuthBox && !(m_pOwner && m_pOwner->IsUseOTP())) Height = 108, Y = (INT)(H / 2.f - 54.f);
        if (Row.Special == CROW_GMMsgBanner && m_pOwner &&
            m_pOwner->GetUIGameStateManager().GetCurrentStateName() == TEXT("BroadcastObserverState"))
            Y = 834, KindY = SPY_Top;
        Wnd->SetPosition(X, Y, Width, Height, Row.bKeepAnchor, KindX, KindY);
    }
    // Registration makes the window (its OnCreate runs here).
    Wnd = AdoptChildObject(Wnd, Row.Style);
    m_Wnds[Row.Id] = Wnd;
    if (!Wnd) return;
    if (Row.Id == CWND_XMLDebug) {
        m_pXMLDebugWnd = Cast<ZCXMLDebugWnd>(Wnd);
        if (!m_pXMLDebugWnd) appFailAssert("m_pXMLDebugWnd", "Src/ZConsole", __LINE__);
    }

    switch (Row.Special) {
    case CROW_MessageLine:
        // The one window registered shown, with system message 94 as its first line.
        if (ZConsoleMessageLine* Line = dynamic_cast<ZConsoleMessageLine*>(Wnd)) Line->SetMessage(ConsoleFirstMessage);
        Wnd->ShowWindow();
        break;
    case CROW_GaraButtons1:
        if (ZCGaraDialogBox* Dlg = Cast<ZCGaraDialogBox>(Wnd)) Dlg->SetButtonName(140, 141);
        break;
    case CROW_GaraButtons2:
        if (ZCGaraDialogBox* Dlg = Cast<ZCGaraDialogBox>(Wnd)) Dlg->SetButtonName(184, 185);
        break;
    default: break;
    }
    if (Row.SavePosition || Row.SaveSize) Wnd->SetSaveWnd(Row.SavePosition, Row.SaveSize);
    if (Row.Title >= 0) Wnd->SetWindowTitle(Row.Title);
    if (Row.SizeW || Row.SizeH) Wnd->SetWindowSize((FLOAT)Row.SizeW, (FLOAT)Row.SizeH);
    if (Row.AnchorPoint != AT_None) Wnd->SetAnchor(Row.AnchorPoint, Row.AnchorX, Row.AnchorY);
    if (Row.RelW >= 0.f) Wnd->SetWindowSizeRel(Row.RelW, Row.RelH, Row.RelOffsetW, Row.RelOffsetH);
    if (Row.Special == CROW_ClearAnchor) Wnd->SetAnchor(AT_None, 0, 0);

    RegisterStates(1, Row.Id);
    unguard;
}

// Files the windows under their states: the lists filed at creation for one window (OnlyId),
// or every other list once the table is made.
void ZCConsole::RegisterStates(UBOOL bAtCreation, INT OnlyId) {
    guard(ZCConsole::RegisterStates);
    if (!m_pOwner) return;
    const FConsoleStateList* Lists = GetConsoleStateLists();
    for (INT l = 0; l < GetConsoleStateListCount(); l++) {
        const FConsoleStateList& List = Lists[l];
        if (List.bAtCreation != bAtCreation) continue;
        for (INT i = 0; i < List.Count; i++) {
            if (OnlyId >= 0 && List.Windows[i] != OnlyId) continue;
            // A window that was not made is no member (RegisterUIState ignores null).
            m_pOwner->RegisterUIState(m_Wnds[List.Windows[i]], List.State);
        }
    }
    unguard;
}

void ZCConsole::ForgetWnd(UObject* Wnd) {
    if (!Wnd) return;
    for (ZCWnd*& Member : m_Wnds)
        if ((UObject*)Member == Wnd) Member = nullptr;
    if ((UObject*)m_pXMLDebugWnd == Wnd) m_pXMLDebugWnd = nullptr;
    for (ZCWnd** Page : {&m_pTabStatusWnd, &m_pTabSkillWnd, &m_pTabActionWnd, &m_pTabQuestWnd})
        if ((UObject*)*Page == Wnd) *Page = nullptr;
}

INT ZCConsole::FileRowWnd(INT Id, ZCWnd* Wnd) {
    if (Id < 0 || Id >= CWND_Count || m_Wnds[Id] || !Wnd || Wnd->GetParentWnd() != this) return 0;
    m_Wnds[Id] = Wnd;
    return 1;
}

// ---- Slots ------------------------------------------------------------------------------------

INT ZCConsole::OnDestroy() {
    guard(ZCConsole::OnDestroy);
    if (m_BalloonTimer) {
        ZKillTimer(CONSOLE_BALLOON_TIMER_ID);
        m_BalloonTimer = 0;
    }
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCConsole::OnTimer(INT ID) {
    if (ID == CONSOLE_BALLOON_TIMER_ID) {
        m_SecondCount++;
        ExpireChatBalloons();
        return 1;
    }
    // The balloon clock is the root's only timer; any other id is taken as handled.
    return 1;
}

void ZCConsole::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCConsole::SetWindowSize);
    ZCWnd::SetWindowSize(Width, Height);
    if (ZCWnd* Spectator = m_Wnds[CWND_BroadcastObserver]) Spectator->SetWindowSize(Width, Height);
    unguard;
}

void ZCConsole::SetScreenRect(INT Left, INT Top, INT Right, INT Bottom) {
    // The engine's four numbers may be any: the place is held to the window range and the
    // size is the span (taken in 64 bits) held to 0 up to that range, so a backwards rectangle
    // has no size and every sum of the root's edges stays within 32 bits.
    m_Rect = ZCRect(appWndCoord(Left), appWndCoord(Top), appWndLength((DOUBLE)((SQWORD)Right - Left)),
                    appWndLength((DOUBLE)((SQWORD)Bottom - Top)));
    NoteWndLayoutChange();
}

void ZCConsole::ShowWindow() {
    guard(ZCConsole::ShowWindow);
    ZCWnd::ShowWindow();
    if (GLanguageType != LANG_Korean) return;
    // The context is the game window's and is given back at once.
    if (HIMC Context = ImmGetContext(GGameWindowHandle)) {
        ImmSetConversionStatus(Context, IME_CMODE_NATIVE, 0);
        ImmReleaseContext(GGameWindowHandle, Context);
    }
    unguard;
}

void ZCConsole::HideWindow() { ZCWnd::HideWindow(); }

INT ZCConsole::OnPaint(ZCGDevice* Device) {
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->ReleaseClip();
    return 1;
}
