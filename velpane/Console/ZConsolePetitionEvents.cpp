// The in-game root's petition line routing and the console window's end-of-petition event.
// The petition windows themselves live in the Community area; the root reaches them through
// ZConsolePetitionChat and ZConsolePetitionWindow (ZConsole.h).
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZIcon.h"

void ZCConsole::RoutePetitionLine(const TCHAR* Line, DWORD Color, INT ChatType) {
    guard(ZCConsole::RoutePetitionLine);
    if (!Line) return;
    ZCWnd* GMWnd = GetWnd(CWND_GMPetition);
    if (ZConsolePetitionChat* GM = dynamic_cast<ZConsolePetitionChat*>(GMWnd)) {
        GM->AddChatMessage(Line, Color, ChatType, 0);
        if (GMWnd->IsShowWindow()) return;
    }
    ZCWnd* Wnd = GetWnd(CWND_Petition);
    ZConsolePetitionChat* Petition = dynamic_cast<ZConsolePetitionChat*>(Wnd);
    if (!Petition) return;
    ZCIcon* Icon = Wnd->GetIconWnd();
    if (Icon && Icon->IsShowWindow()) {
        Icon->NotifyAlarm();
    } else {
        Wnd->ShowWindow();
        Wnd->SetFocus();
    }
    Petition->AddChatMessage(Line, Color, ChatType, 0);
    unguard;
}

void ZConsoleWnd::EndPetitionEvent() {
    guard(ZConsoleWnd::EndPetitionEvent);
    ZCConsole* Root = GetInGameConsole();
    if (ZConsolePetitionWindow* Petition = Root ? Root->GetPetitionWindow() : nullptr) Petition->EnableFeedBack();
    unguard;
}
