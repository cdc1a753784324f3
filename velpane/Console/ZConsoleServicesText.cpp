// Small text and dialog services of the console window that windows and game events use:
// the disconnection notice and the system menu's request, the banned-word filter and the
// character-name check, the siege date text, the quest display switch and the engine
// command pass-through.
#include "Engine.h"
#include "GameData.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "UnTime.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {

// Requests and messages of these services.
enum {
    SVCTEXT_REQ_SystemMenu = 28,
    SVCTEXT_REQ_Disconnected = 29,  // OK leaves the game
    SVCTEXT_MSG_SystemMenu = 125,
    SVCTEXT_MSG_Disconnected = 127,
    SVCTEXT_MSG_SiegeDate = 713,
    SVCTEXT_UIEVENT_QuestOn = 71,
    SVCTEXT_UIEVENT_QuestOff = 72,
};

// The engine console state of a running game.
constexpr INT SvcTextStateInGame = 5;

// A-Z to a-z; every other character stays (the search ignores only the case of A-Z).
FString SvcTextLowerAscii(const FString& Text) {
    TArray<TCHAR> Chars;
    Chars.AddZeroed(Text.Len() + 1);
    const TCHAR* Src = *Text;
    for (INT i = 0; i < Text.Len(); ++i) Chars[i] = (Src[i] >= 'A' && Src[i] <= 'Z') ? (TCHAR)(Src[i] - 'A' + 'a') : Src[i];
    return FString(&Chars[0]);
}

// The first occurrence of Word in Text at or after From; INDEX_NONE when none.
INT SvcTextFind(const FString& Text, const FString& Word, INT From) {
    const INT N = Text.Len(), M = Word.Len();
    if (M == 0) return INDEX_NONE;
    for (INT i = From; i + M <= N; ++i)
        if (appMemcmp(*Text + i, *Word, M * sizeof(TCHAR)) == 0) return i;
    return INDEX_NONE;
}

}  // namespace

// ---- Dialogs -----------------------------------------------------------------------------

void ZConsoleWnd::ShowDisconnectionNotice(INT Reason) {
    guard(ZConsoleWnd::ShowDisconnectionNotice);
    ZCConsole* Root = GetInGameConsole();
    // The messenger is left behind with the connection: signed out, its window hidden.
    if (Root) {
        Root->SignOutMsn();
        if (ZCWnd* Messenger = Root->GetWnd(CWND_Messenger)) Messenger->HideWindow();
    }
    ZCDialogBoxInfo Info;
    Info.DialogID = SVCTEXT_REQ_Disconnected;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    if (Reason >= 0 && Reason <= 2) Info.SetSystemMessage(SVCTEXT_MSG_Disconnected);
    if (GetState() == SvcTextStateInGame && Info.Message.Len()) {
        ShowDialogBox(Info);
        return;
    }
    // The log-on screens, and a notice without text (which the general path would not
    // open): the general dialog takes the request as it is, so that its OK always leaves
    // the game.
    if (!m_pGaraDialogBox1) CreateDialogWindows();
    if (!m_pGaraDialogBox1) return;
    if (Info.Message.Len()) Info.FormattedMessage = MakeFullSystemMsg(*Info.Message, nullptr);
    m_pGaraDialogBox1->SetDialogBox(Info);
    m_pGaraDialogBox1->ShowWindow();
    m_pGaraDialogBox1->SetFocus();
    unguard;
}

void ZConsoleWnd::ShowSystemMenuRequest28() {
    guard(ZConsoleWnd::ShowSystemMenuRequest28);
    ZCDialogBoxInfo Info;
    Info.DialogID = SVCTEXT_REQ_SystemMenu;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(SVCTEXT_MSG_SystemMenu);
    // The answer goes to the system menu window, when there is one.
    ZCConsole* Root = GetInGameConsole();
    ZCWnd* Menu = Root ? Root->GetWnd(CWND_SystemMenu) : nullptr;
    Info.OwnerHandle = Menu ? Menu->GetHandle() : nullptr;
    ShowDialogBox(Info);
    unguard;
}

// ---- Banned words and names --------------------------------------------------------------

INT ZConsoleWnd::FilterBannedWords(FString& Text) {
    guard(ZConsoleWnd::FilterBannedWords);
    if (Text.Len()) {
        TArray<TCHAR> Buffer;
        Buffer.AddZeroed(Text.Len() + 1);
        appMemcpy(&Buffer[0], *Text, Text.Len() * sizeof(TCHAR));
        RemoveInvalidCharacters(&Buffer[0]);
        Text = FString(&Buffer[0]);
    }
    const FString& Replacement = GQ5GameData.GetBannedWordReplacement();
    const TArray<FString>& Words = GQ5GameData.GetBannedWords();
    FString Search = SvcTextLowerAscii(Text);
    INT bFound = 0;
    for (INT w = 0; w < Words.Num(); ++w) {
        // The word is lowered as the text is, so a word listed with capitals still matches.
        const FString Word = SvcTextLowerAscii(Words[w]);
        if (Word.IsEmpty()) continue;
        // Each search goes on after the replacement it inserted: a replacement that holds
        // the word cannot be taken up again.
        INT From = 0;
        for (INT At; (At = SvcTextFind(Search, Word, From)) != INDEX_NONE;) {
            bFound = 1;
            Text = Text.Left(At) + Replacement + Text.Mid(At + Word.Len());
            Search = Search.Left(At) + Replacement + Search.Mid(At + Word.Len());
            From = At + Replacement.Len();
        }
    }
    return bFound;
    unguard;
}

INT ZConsoleWnd::FilterBannedWords(TCHAR* Text, INT Units) {
    guard(ZConsoleWnd::FilterBannedWords);
    if (!Text || Units <= 0) return 0;
    FString Filtered(Text);
    const INT bFound = FilterBannedWords(Filtered);
    // Written back within the caller's room; a cut never splits a surrogate pair.
    INT N = Filtered.Len();
    if (N > Units - 1) {
        N = Units - 1;
        if (N > 0 && Filtered[N - 1] >= 0xD800 && Filtered[N - 1] <= 0xDBFF) --N;
    }
    if (N > 0) appMemcpy(Text, *Filtered, N * sizeof(TCHAR));
    Text[N] = 0;
    return bFound;
    unguard;
}

INT ZConsoleWnd::IsValidCharacterName(const TCHAR* Name) {
    guard(ZConsoleWnd::IsValidCharacterName);
    if (!Name || !*Name) return 0;
    if (!ZConsoleServices::IsValidCharacterName(Name)) return 0;
    FString Filtered(Name);
    if (FilterBannedWords(Filtered)) return 0;
    const TArray<INT> NpcIDs = GQ5GameData.GetNpcIDs();
    for (INT i = 0; i < NpcIDs.Num(); ++i) {
        const TCHAR* NpcName = GQ5GameData.GetNpcName(NpcIDs[i]);
        if (NpcName && appStricmp(Name, NpcName) == 0) return 0;
    }
    return 1;
    unguard;
}

// ---- Siege date, quest display, engine commands ------------------------------------------

void ZConsoleWnd::MakeSiegeDateText(INT Time, TCHAR* Out, INT OutUnits) {
    guard(ZConsoleWnd::MakeSiegeDateText);
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0;
    appConvertIntToTime(Time, Year, Month, Day, Hour, Min);
    Q5ParamStack Stack(12);
    Stack.PushBack((INT)SVCTEXT_MSG_SiegeDate);
    Stack.PushBack(5);
    Stack.PushBack((INT)SYSMSGPARAM_Number);
    Stack.PushBack(Year);
    const INT Parts[4] = {Month, Day, Hour, Min};
    for (INT Part : Parts) {
        Stack.PushBack((INT)SYSMSGPARAM_Text);
        Stack.PushBack(FString::Printf(TEXT("%2d"), Part));
    }
    MakeSystemMessageText(&Stack, Out, OutUnits);
    unguard;
}

void ZConsoleWnd::SetQuestOn(INT bOn) {
    guard(ZConsoleWnd::SetQuestOn);
    const INT State = bOn ? 1 : 2;
    if (State == m_QuestDisplayState) return;
    ExecuteUIEvent(bOn ? SVCTEXT_UIEVENT_QuestOn : SVCTEXT_UIEVENT_QuestOff, FString());
    m_QuestDisplayState = State;
    m_bQuestOn = bOn ? 1 : 0;
    unguard;
}

INT ZConsoleWnd::ExecEngineCommand(const TCHAR* Command) {
    guard(ZConsoleWnd::ExecEngineCommand);
    if (!Command || !m_Engine || !m_Engine->Client) return 0;
    UViewport* Viewport = m_Engine->Client->GetViewport(0);
    if (!Viewport) return 0;
    return Viewport->Exec(Command, *GLog) ? 1 : 0;
    unguard;
}
