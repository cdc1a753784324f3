// ZConsoleWnd: the saved window layout. Windows marked for saving (ZCWnd::SetSaveWnd) keep
// their place and size between runs in WindowsInfo.ini; start-up applies the file, leaving the
// game writes it, and the engine asks for the two layout resets (a new screen size, every
// window back in its default place).
//
// Unnamed windows are filed under their save id, which follows the order of marking: a build
// that creates its windows in another order reads the values of other windows. The file is
// kept that way so that existing files go on meaning what they meant.
//
// The chat window and the target status window take part through their own sections. The
// target window is resized by the change of its width; the chat window's initial height and
// its tabs' re-docking are the chat window's own operations, not the layout's.
//
// The file lies on the player's disk and holds whatever was put there: every value read is
// worked with in 64 bits and held to the window range, and a saved place that would show
// nothing of its window (a window dragged away, a smaller screen, an edited file) is brought
// back onto the screen, as near to the saved place as the window fits.
#include "EngineGlobals.h"
#include "UnConfig.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

const TCHAR* const LayoutKeyX = TEXT("posX");
const TCHAR* const LayoutKeyY = TEXT("posY");
const TCHAR* const LayoutKeyWidth = TEXT("width");
const TCHAR* const LayoutKeyHeight = TEXT("height");
const TCHAR* const LayoutKeyChatHeight = TEXT("Height");

UBOOL LayoutGetInt(const FString& Section, const TCHAR* Key, INT& Value) {
    return GConfig->GetInt(*Section, Key, Value, ZConsoleWnd::SavedLayoutFile);
}

void LayoutSetInt(const FString& Section, const TCHAR* Key, INT Value) {
    GConfig->SetInt(*Section, Key, Value, ZConsoleWnd::SavedLayoutFile);
}

// V held to [Lo, Hi] (Lo when the range is empty: a window larger than the screen starts at
// its left or top edge).
SQWORD LayoutClamp(SQWORD V, SQWORD Lo, SQWORD Hi) { return V > Hi ? Hi : V < Lo ? Lo : V; }

// A saved screen place of a window of size W x H: itself when any of the window would show
// on Screen, else the nearest place where as much of it shows as fits.
void LayoutOnScreen(SQWORD& X, SQWORD& Y, SQWORD W, SQWORD H, const ZCRect& Screen) {
    const SQWORD SX = Screen.X, SY = Screen.Y, SW = (SQWORD)Screen.Width, SH = (SQWORD)Screen.Height;
    if (SW <= 0 || SH <= 0) return;
    const UBOOL bShows = X < SX + SW && X + W > SX && Y < SY + SH && Y + H > SY;
    if (bShows) return;
    X = Max(LayoutClamp(X, SX, SX + SW - W), SX);
    Y = Max(LayoutClamp(Y, SY, SY + SH - H), SY);
}

// The section of a window that is filed by its save id alone.
FString LayoutIdSection(ZCWnd* Wnd) { return FString::Printf(TEXT("%d"), Wnd->GetSaveWndID()); }

// The target status window's width change: the window widens itself within its limits and
// moves its parts along. A window of the row that is no target status window takes the
// plain size change.
void LayoutResizeTargetBy(ZCWnd* Target, INT Delta) {
    if (ZConsoleTargetStatus* Status = dynamic_cast<ZConsoleTargetStatus*>(Target)) {
        Status->ResizeBy(Delta);
        return;
    }
    const ZCRect R = Target->GetWindowRect();
    Target->SetWindowSize(R.Width + (FLOAT)Delta, R.Height);
}

}  // namespace

const TCHAR* const ZConsoleWnd::SavedLayoutFile = TEXT("WindowsInfo.ini");

FString ZConsoleWnd::GetSavedLayoutSection(ZCWnd* Wnd) {
    if (!Wnd) return FString();
    const FString Name = Wnd->GetWindowName();
    return Name.IsEmpty() ? LayoutIdSection(Wnd) : Name;
}

ZCWnd* ZConsoleWnd::GetLayoutChatWnd() const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? Root->GetWnd(CWND_Chat) : nullptr;
}

ZCWnd* ZConsoleWnd::GetLayoutTargetStatusWnd() const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? Root->GetWnd(CWND_TargetStatus) : nullptr;
}

void ZConsoleWnd::ReArrangeSavedWnd() {
    guard(ZConsoleWnd::ReArrangeSavedWnd);
    if (!m_pConsole) return;
    ZCWnd* Chat = GetLayoutChatWnd();
    // The screen: the in-game root's rectangle, or the screen size before it has one.
    ZCRect Screen = m_pConsole->GetWindowRect();
    if (Screen.Width <= 0.f || Screen.Height <= 0.f) Screen = ZCRect(0, 0, (FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);

    for (INT i = 0; i < m_SavePositionWndList.Num(); i++) {
        ZCWnd* Wnd = m_SavePositionWndList(i);
        if (!Wnd || !Wnd->GetSavePosition()) continue;
        const FString Section = GetSavedLayoutSection(Wnd);
        INT FileX = 0, FileY = 0;
        if (!LayoutGetInt(Section, LayoutKeyX, FileX) || !LayoutGetInt(Section, LayoutKeyY, FileY)) continue;
        SQWORD X = FileX, Y = FileY;
        const ZCRect R = Wnd->GetWindowRect();
        LayoutOnScreen(X, Y, (SQWORD)R.Width, (SQWORD)R.Height, Screen);
        // The file holds screen positions, SetPosition takes them from the parent's corner:
        // a window inside a moved parent would otherwise drift by the parent's offset with
        // every run.
        if (ZCWnd* Parent = Wnd->GetParentWnd()) {
            X -= Parent->GetWindowRect().X;
            Y -= Parent->GetWindowRect().Y;
        }
        Wnd->SetPosition(appWndCoord(X), appWndCoord(Y), 0, 0, 0, 0, 3);
    }

    for (INT i = 0; i < m_SaveSizeWndList.Num(); i++) {
        ZCWnd* Wnd = m_SaveSizeWndList(i);
        if (!Wnd || !Wnd->GetSaveSize() || Wnd == Chat) continue;
        const FString Section = GetSavedLayoutSection(Wnd);
        const ZCRect Before = Wnd->GetWindowRect();
        INT W = 0, H = 0;
        if (LayoutGetInt(Section, LayoutKeyWidth, W) && LayoutGetInt(Section, LayoutKeyHeight, H)) {
            if (Wnd->GetVelpaneStyle() & ZWS_RESIZEFRAME) {
                // Resized by its grip: the grip's notification with the change in pixels, so
                // the window lays itself out as when the player pulls the grip. A grip on the
                // right changes the width, one on the top the height, the others nothing.
                switch (Wnd->GetResizeFrameDirection()) {
                    case DT_Right:
                        Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTRLID_RESIZEFRAME,
                                        (LPARAM)appWndCoord((SQWORD)W - (INT)Before.Width));
                        break;
                    case DT_Top:
                        Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTRLID_RESIZEFRAME,
                                        (LPARAM)appWndCoord((SQWORD)H - (INT)Before.Height));
                        break;
                    default: break;
                }
            } else {
                Wnd->SetWindowSize((FLOAT)W, (FLOAT)H);
            }
        }
        // The size the window had before is what stays in the file until the next save.
        LayoutSetInt(Section, LayoutKeyWidth, (INT)Before.Width);
        LayoutSetInt(Section, LayoutKeyHeight, (INT)Before.Height);
    }

    INT Value = 0;
    if (ZCWnd* Target = GetLayoutTargetStatusWnd())
        if (LayoutGetInt(LayoutIdSection(Target), LayoutKeyWidth, Value))
            LayoutResizeTargetBy(Target, appWndCoord((SQWORD)Value - TARGET_STATUS_DEFAULT_WIDTH));
    // The chat window's "Height" is the argument of the chat window's own initial sizing,
    // which also lays out its tabs; the plain size rule above leaves that window alone.
    unguard;
}

void ZConsoleWnd::SaveWndInfo(ZCWnd* Root) {
    guard(ZConsoleWnd::SaveWndInfo);
    if (!Root) Root = m_pConsole;
    if (!Root) return;
    // Writing settings runs no window code: the list stays as it is during the walk.
    for (ZCWndChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next) {
        ZCWnd* Child = ZCWnd::HandleWnd(Node->Handle);
        if (!Child || Child->GetSaveWndID() <= 0) continue;
        const FString Section = GetSavedLayoutSection(Child);
        const ZCRect R = Child->GetWindowRect();
        if (Child->GetSavePosition()) {
            LayoutSetInt(Section, LayoutKeyX, R.X);
            LayoutSetInt(Section, LayoutKeyY, R.Y);
        }
        if (Child->GetSaveSize()) {
            LayoutSetInt(Section, LayoutKeyWidth, (INT)R.Width);
            LayoutSetInt(Section, LayoutKeyHeight, (INT)R.Height);
        }
        SaveWndInfo(Child);
    }
    if (ZCWnd* Target = GetLayoutTargetStatusWnd())
        LayoutSetInt(LayoutIdSection(Target), LayoutKeyWidth, (INT)Target->GetWindowRect().Width);
    if (ZCWnd* Chat = GetLayoutChatWnd())
        LayoutSetInt(LayoutIdSection(Chat), LayoutKeyChatHeight, (INT)Chat->GetWindowRect().Height);
    unguard;
}

void ZConsoleWnd::RearrangePosition() {
    guard(ZConsoleWnd::RearrangePosition);
    if (!m_pConsole || (GTOVScreenX == 0 && GTOVScreenY == 0)) return;
    if (!GIsOnlyXMLUI) {
        ZCWnd* Chat = GetLayoutChatWnd();
        // A restored window takes the focus and comes to the front, which reorders the list.
        const FChildSnapshot Children(m_pConsole);
        for (INT i = 0; i < Children.Num(); i++) {
            ZCWnd* Child = Children.Get(i);
            if (Child && Child != Chat && Child->IsMinimizedWindow()) Child->RestoreWindow();
        }
    }
    m_pConsole->SetWindowSize((FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
    unguard;
}

void ZConsoleWnd::SetScreenRect(INT Left, INT Top, INT Right, INT Bottom) {
    if (ZCConsole* Root = GetInGameConsole()) Root->SetScreenRect(Left, Top, Right, Bottom);
}

void ZConsoleWnd::DefaultPosition() {
    guard(ZConsoleWnd::DefaultPosition);
    if (!m_pConsole) return;
    m_pConsole->SetWindowSize((FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
    if (ZCWnd* Target = GetLayoutTargetStatusWnd())
        LayoutResizeTargetBy(Target, TARGET_STATUS_DEFAULT_WIDTH - (INT)Target->GetWindowRect().Width);
    ZCWnd* Chat = GetLayoutChatWnd();
    // A frame window's script hears of its reset and may change the windows.
    const FChildSnapshot Children(m_pConsole);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* Child = Children.Get(i); Child && Child != Chat) Child->SetDefaultPosition();
    if (Chat) {
        const INT Height = (INT)Chat->GetWindowRect().Height;
        Chat->MoveWindowRelativeTo(0, GTOVScreenY - Height, m_pConsole->GetWindowRect());
        // Its initial size (the height less CHAT_DEFAULT_HEIGHT_MARGIN) and the re-docking of
        // its split-off tabs are the chat window's own reset.
        // Outside the game the chat window stays as its UI state has it.
        if (GetState() == Q5CONSOLE_InGame) Chat->ShowWindow();
    }
    if (ZCConsole* Root = GetInGameConsole()) Root->RearrangeConsoleButtons();
    unguard;
}

void ZConsoleWnd::ExitGame() {
    guard(ZConsoleWnd::ExitGame);
    SaveWndInfo(nullptr);
    appRequestExit(0);
    unguard;
}
