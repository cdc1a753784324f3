// The console's side of the character creation screen: the creation record sent to the
// network handler. The screen itself is ZCPawnCreateWnd in the log-on area; the console's
// creation events reach it through ZCPawnCreateTarget (ZConsoleCreateTarget.h).
#include "ZConsole.h"
#include "ZConsoleCreateTarget.h"
#include "ZConsoleWindow.h"

FString ZConsoleWnd::CharacterCreateRecordName(const INT (&Record)[CHARACTER_CREATE_RECORD_VALUES]) {
    TCHAR Units[CHARACTER_CREATE_NAME_VALUES * 2 + 1] = {};
    for (INT i = 0; i < CHARACTER_CREATE_NAME_VALUES; i++) {
        const DWORD Pair = (DWORD)Record[i];
        Units[2 * i] = (TCHAR)(Pair & 0xFFFF);
        Units[2 * i + 1] = (TCHAR)(Pair >> 16);
    }
    // The last unit stays 0: a name that fills all 24 units still ends.
    return FString(Units);
}

INT ZConsoleWnd::RequestCharacterCreate(const INT (&Record)[CHARACTER_CREATE_RECORD_VALUES]) {
    guard(ZConsoleWnd::RequestCharacterCreate);
    INT Values[CHARACTER_CREATE_VALUES] = {};
    for (INT i = CHARACTER_CREATE_NAME_VALUES; i < CHARACTER_CREATE_RECORD_VALUES; i++)
        Values[i - CHARACTER_CREATE_NAME_VALUES] = Record[i];
    const FString Name = CharacterCreateRecordName(Record);
    return RequestCharacterCreate(*Name, Values);
    unguard;
}

ZCPawnCreateTarget* ZConsoleWnd::GetPawnCreateTarget() const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZCPawnCreateTarget*>(Root->GetWnd(CWND_PawnCreate)) : nullptr;
}
