// ZConsoleWnd, continued: the account log-on's answers (card-key question, refusal, notice,
// blocked account), the lobby's answers (game start, new character, created character), the
// read-backs of the log-on values, and the centred message line they write into. Requests
// and the rest of the road: ZConsoleLogon.cpp.
//
// The road, UI state (engine console state):
//   "LoginState" (2) -> "EulaMsgState" (2) | "ChinaWarnMsgState" (2) | "ServerListState"
//   -> "CharacterSelectState" (4) <-> "CharacterCreateState" (3) -> "LoadingState"
//   -> "GamingState" (5)
// A refusal or a blocked account leads back to "LoginState" (2).
#include "Engine.h"
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleLogonWnds.h"
#include "ZConsoleWindow.h"

namespace {

// Texts written into the message line are cut to this many characters.
constexpr INT LogonEventTextUnits = 255;

// System messages of the refusal reasons; 0 ends a row's list.
struct FLogonRefuseRow {
    DWORD Reason;
    INT Messages[3];
};
const FLogonRefuseRow GLogonRefuseRows[] = {
    {1, {448}},           {2, {449, 450}},      {3, {449, 450}},       {4, {461, 462, 463}}, {5, {453, 454}},
    {6, {461, 462, 463}}, {7, {455}},           {8, {461, 462, 463}},  {9, {461, 462, 463}}, {10, {461, 462, 463}},
    {11, {461, 462, 463}}, {12, {456}},         {13, {461, 462, 463}}, {14, {461, 462, 463}}, {15, {1650}},
    {16, {457}},          {17, {396}},          {18, {458, 459, 460}}, {19, {398}},          {20, {399}},
    {21, {461}},          {22, {621}},          {30, {756}},           {31, {1243}},         {32, {1242}},
    {33, {1340}},         {35, {1407}},
};
// The one reason that leaves the player where they are.
constexpr DWORD LogonRefuseStay = 31;

// Block flags in the order they are tested: the first set flag names the message.
struct FLogonBlockRow {
    INT Flag;
    INT Message;
};
const FLogonBlockRow GLogonBlockRows[] = {
    {0x20, 1808},    {0x100000, 1806}, {0x200000, 1807}, {0x80000, 1805}, {0x10, 1804},   {0x400000, 1809},
    {0x40000, 1796}, {0x1, 428},       {0x2, 429},       {0x4, 430},      {0x8, 431},     {0x40, 434},
    {0x80, 435},     {0x100, 436},     {0x200, 437},     {0x400, 438},    {0x800, 439},   {0x1000, 440},
    {0x2000, 441},   {0x4000, 442},    {0x8000, 443},    {0x10000, 437},  {0x20000, 437},
};
// The block text's four parts, joined by blanks; the server's text goes into its "%s".
const INT GLogonBlockTextParts[] = {444, 445, 446, 447};

constexpr INT LogonMsgNoCharacter = 128;  // new-character or creation refused
constexpr INT LogonGMStepNotice = 4;
constexpr INT LogonCameraCreate = 3;

FString LogonSystemMsgText(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? Msg->Text : FString();
}

FString LogonCut(const FString& Text) { return Text.Len() > LogonEventTextUnits ? Text.Left(LogonEventTextUnits) : Text; }

// "SystemMsg_<country>.<Name>": the country code in the native client, else "e".
FString LogonVoiceName(const TCHAR* Name) {
    return FString::Printf(TEXT("SystemMsg_%s.%s"), GIsNative ? *GCountryCode : TEXT("e"), Name);
}

}  // namespace

// ---- The message line and the log-on windows -------------------------------------------------

ZConsoleMessageLine* ZConsoleWnd::GetMessageLine() const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsoleMessageLine*>(Root->GetWnd(CWND_Message)) : nullptr;
}

ZConsoleAuthBox* ZConsoleWnd::GetAuthBox() const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsoleAuthBox*>(Root->GetWnd(CWND_Auth)) : nullptr;
}

ZConsoleNoticePage* ZConsoleWnd::GetNoticePage(INT ConsoleWndID) const {
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsoleNoticePage*>(Root->GetWnd(ConsoleWndID)) : nullptr;
}

void ZConsoleWnd::SetServerMask(const DWORD* Mask) {
    for (INT i = 0; i < SERVER_MASK_WORDS; i++) m_ServerMask[i] = Mask ? Mask[i] : 0;
}

// ---- Read-backs ---------------------------------------------------------------------------------

FNetSecret ZConsoleWnd::GetUserAccount() const {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetAccount() : FNetSecret();
}

FNetSecret ZConsoleWnd::GetUserPassword() const {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetPassword() : FNetSecret();
}

INT ZConsoleWnd::GetUserOneTimePassword() const {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    return Net ? Net->NetGetOneTimeNumber() : 0;
}

// ---- Account log-on answers ---------------------------------------------------------------------

void ZConsoleWnd::CardKeyLoginStart(INT CardKeyIndex, INT Number) {
    guard(ZConsoleWnd::CardKeyLoginStart);
    if (ZConsoleAuthBox* Box = GetAuthBox()) Box->StartCardKeyLogin(CardKeyIndex, Number);
    unguard;
}

FString ZConsoleWnd::MakeRefuseLogOnText(DWORD Reason) {
    for (const FLogonRefuseRow& Row : GLogonRefuseRows) {
        if (Row.Reason != Reason) continue;
        FString Text;
        for (INT i = 0; i < 3 && Row.Messages[i]; i++) {
            if (i) Text += TEXT(" ");
            Text += LogonSystemMsgText(Row.Messages[i]);
        }
        return LogonCut(Text);
    }
    return FString();
}

void ZConsoleWnd::RefuseLogOn(DWORD Reason) {
    guard(ZConsoleWnd::RefuseLogOn);
    const FString Text = MakeRefuseLogOnText(Reason);
    if (Reason != LogonRefuseStay) ReturnToLoginState();
    // An empty text leaves the line as it is.
    if (Text.Len()) ShowCenterMessage(*Text);
    // A GM server change that was logging on again is rewound.
    SetGMChangeServerID(0);
    PrevGMChangeServerState();
    PrevGMChangeServerState();
    unguard;
}

// Stack: notice flags, then a pointer to the four-word server mask (null clears the mask).
//   GM server change running   only the change advances
//   licence text in game data  "EulaMsgState": licence page with flags and focus, mask
//   Chinese client             "ChinaWarnMsgState": announcement page with flags, mask
//   otherwise                  "ServerListState", mask, the server list requested
void ZConsoleWnd::ReceiveNotice(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveNotice);
    if (m_bGMChangeServer) {
        SetGMChangeServerState(LogonGMStepNotice);
        return;
    }
    INT Flags = 0;
    const DWORD* Mask = nullptr;
    if (Stack) {
        Q5ParamStack Copy(*Stack);
        Copy.Restart();
        if (Copy.GetKind(0) == PK_Int) Flags = Copy.Top();
        Copy.SetReadIndex(1);
        if (Copy.GetKind(1) == PK_Pointer) Mask = (const DWORD*)Copy.TopPointer();
    }
    ZConsoleAuthBox* Box = GetAuthBox();
    if (!GQ5GameData.LicenceText.IsEmpty()) {
        SetUIState(TEXT("EulaMsgState"));
        if (Box) Box->LeaveCardKeyLogin();
        if (ZConsoleNoticePage* Eula = GetNoticePage(CWND_Eula)) {
            Eula->SetNoticeText(GQ5TestServer ? *GQ5GameData.LicenceText2 : *GQ5GameData.LicenceText);
            Eula->SetNoticeFlags(Flags);
            if (ZCConsole* Root = GetInGameConsole())
                if (ZCWnd* Wnd = Root->GetWnd(CWND_Eula)) Wnd->SetFocus();
        }
        SetServerMask(Mask);
        SetState(Q5CONSOLE_LogOn);
    } else if (GLanguageType == LANG_Chinese) {
        SetUIState(TEXT("ChinaWarnMsgState"));
        if (Box) Box->LeaveCardKeyLogin();
        if (ZConsoleNoticePage* Announce = GetNoticePage(CWND_Announce)) Announce->SetNoticeFlags(Flags);
        SetServerMask(Mask);
        SetState(Q5CONSOLE_LogOn);
    } else {
        SetUIState(TEXT("ServerListState"));
        if (Box) Box->LeaveCardKeyLogin();
        // The mask is the second value here too: the first is the flags word, never a
        // pointer to read through.
        SetServerMask(Mask);
        RequestServerList();
    }
    unguard;
}

FString ZConsoleWnd::MakeBlockedAccountText(const TCHAR* Text) {
    if (!Text || !*Text) return FString();
    FString Format;
    for (INT i = 0; i < (INT)(sizeof(GLogonBlockTextParts) / sizeof(GLogonBlockTextParts[0])); i++) {
        if (i) Format += TEXT(" ");
        Format += LogonSystemMsgText(GLogonBlockTextParts[i]);
    }
    // The parts come from the game data: the server's text replaces their first "%s" as
    // text, and any other directive in them stays as written (never read as a format).
    const INT At = Format.InStr(TEXT("%s"));
    const FString Line = At == INDEX_NONE ? Format : Format.Left(At) + Text + Format.Mid(At + 2);
    return LogonCut(Line);
}

void ZConsoleWnd::BlockedAccountWithMsg(const TCHAR* Text) {
    guard(ZConsoleWnd::BlockedAccountWithMsg);
    ReturnToLoginState();
    const FString Line = MakeBlockedAccountText(Text);
    if (Line.Len()) ShowCenterMessage(*Line);
    unguard;
}

INT ZConsoleWnd::GetBlockedAccountMessage(INT Flags) {
    for (const FLogonBlockRow& Row : GLogonBlockRows)
        if (Flags & Row.Flag) return Row.Message;
    return -1;
}

void ZConsoleWnd::BlockedAccount(INT Flags) {
    guard(ZConsoleWnd::BlockedAccount);
    ReturnToLoginState();
    const INT Message = GetBlockedAccountMessage(Flags);
    if (Message >= 0) ShowCenterMessage(*LogonSystemMsgText(Message));
    unguard;
}

// ---- Lobby answers ------------------------------------------------------------------------------

void ZConsoleWnd::AcceptGameStart(INT Unused) {
    guard(ZConsoleWnd::AcceptGameStart);
    (void)Unused;
    if (!m_pConsole) appFailAssert("m_pConsole", "Src/ZConsoleWindow", __LINE__);
    UViewport* Viewport = m_Engine && m_Engine->Client ? m_Engine->Client->GetViewport(0) : nullptr;
    if (!Viewport) appFailAssert("m_Engine->Client->Viewports(0)", "Src/ZConsoleWindow", __LINE__);
    if (!m_Engine || !m_Engine->GRenDev) appFailAssert("m_Engine->GRenDev", "Src/ZConsoleWindow", __LINE__);
    if (!m_pConsole || !Viewport || !m_Engine->GRenDev) return;

    if (UQ5NetworkHandler* Net = GetNetworkHandler()) Net->NetManorList();
    if (GTOVScreenX != Viewport->SizeX) {
        // The mode keeps the viewport's own windowed or full-screen setting.
        if (m_Engine->GRenDev->SetRes(Viewport, GTOVScreenX, GTOVScreenY, GColorBits / 8, GRefreshRate,
                                      Viewport->IsFullscreen(), 1)) {
            GTOVScreenX = Viewport->SizeX;
            GTOVScreenY = Viewport->SizeY;
        }
    }
    SetState(Q5CONSOLE_InGame);
    SetUIState(TEXT("GamingState"));
    unguard;
}

INT ZConsoleWnd::AcceptNewCharacter(INT Flag) {
    guard(ZConsoleWnd::AcceptNewCharacter);
    if (!Flag) {
        SetState(Q5CONSOLE_CharacterSelect);
        ShowLoginSystemMessage(LogonMsgNoCharacter);
        return 1;
    }
    SetUIState(TEXT("CharacterCreateState"));
    MoveCameraByState(0, LogonCameraCreate);
    SetState(Q5CONSOLE_CharacterCreate);
    PlayVoiceSound(*LogonVoiceName(TEXT("char_creation")));
    return 0;
    unguard;
}

INT ZConsoleWnd::AcceptCharacterCreate(INT Flag) {
    guard(ZConsoleWnd::AcceptCharacterCreate);
    if (!Flag) {
        ShowLoginSystemMessage(LogonMsgNoCharacter);
        return 1;
    }
    // The new character arrives with the character list that follows.
    PlayVoiceSound(*LogonVoiceName(TEXT("char_lobby")));
    return 0;
    unguard;
}
