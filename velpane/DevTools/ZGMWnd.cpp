// ZCGMWnd: the game master's panel (ZGMWnd.h). Sections: [Layout] [Handlers] [Look-ups]
// [Paint].
#include "ZGMWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "UnCanvas.h"
#include "ZGDevice.h"

// Builds and runs the game master's panel. OnCreate lays out a title bar, the name box and
// seventeen buttons taken from GGMWndButtons. WindowProc maps each button's control notification
// to its handler through the row's member pointer. The handlers share a few helpers: ReadName
// reads the box, IsCommandName checks that the name is one word, and from there the action opens a
// view, sends a builder command, asks for confirmation or shows a class id. The look-ups search
// the game data tables by exact name, and OnPaint draws only the background and the name label.
VELPANE_CONSOLE_WINDOW(ZCGMWnd)

// ---- [Layout] -------------------------------------------------------------------------------

namespace {

const TCHAR* const GMWndBackTexture = TEXT("q5ui_vd3.siegewnd.siege_back31");
const TCHAR* const GMWndButtonNormal = TEXT("tov.cbui91");
const TCHAR* const GMWndButtonPushed = TEXT("tov.cbui93");
const TCHAR* const GMWndNameBoxBack = TEXT("Default.ChatBack");
constexpr INT GMWndTitleH = 20;
constexpr INT GMWndButtonW = 54, GMWndButtonH = 18;
constexpr INT GMWndNameX = 35, GMWndNameY = 55, GMWndNameW = 112, GMWndNameH = 14;
constexpr INT GMWndNameExtraWidth = 128;
constexpr INT GMWndLabelX = 7, GMWndLabelY = 55;
constexpr INT GMWndStackCells = 10;

// In creation order.
const FGMButtonRow GGMWndButtons[ZCGMWnd::BUTTON_COUNT] = {
    {ZCGMWnd::ID_TeleportTo, 10, 75, 899, &ZCGMWnd::OnTeleportToBtnClick},
    {ZCGMWnd::ID_InstantMove, 74, 75, 900, &ZCGMWnd::OnInstantMoveBtnClick},
    {ZCGMWnd::ID_Recall, 138, 75, 688, &ZCGMWnd::OnRecallBtnClick},
    {ZCGMWnd::ID_DetailStatus, 10, 96, 433, &ZCGMWnd::OnGMDetailStatusBtnClick},
    {ZCGMWnd::ID_Inventory, 74, 96, 138, &ZCGMWnd::OnGMInventoryBtnClick},
    {ZCGMWnd::ID_MagicSkill, 138, 96, 119, &ZCGMWnd::OnGMMagicSkillBtnClick},
    {ZCGMWnd::ID_Quest, 10, 117, 118, &ZCGMWnd::OnGMQuestBtnClick},
    {ZCGMWnd::ID_Debug, 74, 117, 901, &ZCGMWnd::OnDebugBtnClick},
    {ZCGMWnd::ID_Store, 138, 117, 131, &ZCGMWnd::OnGMStoreBtnClick},
    {ZCGMWnd::ID_Action, 10, 138, 439, &ZCGMWnd::OnGMActionBtnClick},
    {ZCGMWnd::ID_AddPetitionChat, 74, 138, 902, &ZCGMWnd::OnAddPetitionChatBtnClick},
    {ZCGMWnd::ID_SendHome, 138, 138, 903, &ZCGMWnd::OnSendHomeBtnClick},
    {ZCGMWnd::ID_NpcClassID, 10, 159, 690, &ZCGMWnd::OnNpcClassIDBtnClick},
    {ZCGMWnd::ID_ItemClassID, 74, 159, 691, &ZCGMWnd::OnItemClassIDBtnClick},
    {ZCGMWnd::ID_SkillClassID, 138, 159, 692, &ZCGMWnd::OnSkillClassIDBtnClick},
    {ZCGMWnd::ID_ForcePetition, 10, 180, 1274, &ZCGMWnd::OnForcePetitionBtnClick},
    {ZCGMWnd::ID_ChangeServer, 74, 180, 1275, &ZCGMWnd::OnGMChangeServerBtnClick},
};

}  // namespace

const FGMButtonRow* ZCGMWnd::GetButtonRow(INT Index) {
    // Bounds are checked first. Example: GetButtonRow(17) or GetButtonRow(-1) gives null, and
    // GetButtonRow(0) gives the teleport row.
    return (Index >= 0 && Index < BUTTON_COUNT) ? &GGMWndButtons[Index] : nullptr;
}

ZCGMWnd::ZCGMWnd() {}

ZCGMWnd::~ZCGMWnd() { ConditionalDestroy(); }

INT ZCGMWnd::OnCreate() {
    guard(ZCGMWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GMWndBackTexture, 0);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    // The title bar spans the window's current width and is 20 pixels high.
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, GMWndTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;

    // The box gets an extra width of 128 and its background from the chat texture named above. It
    // is placed right of the name label that OnPaint draws at (7, 55).
    ZCEditBox* Box = new ZCEditBox(0, GMWndNameBoxBack, 1, GMWndNameExtraWidth, 0, 0);
    Box->SetControlID(NAMEBOX_ID);
    Box->SetPosition(GMWndNameX, GMWndNameY, GMWndNameW, GMWndNameH);
    m_pNameBox = AdoptChild(Box, ZWS_SHOW);

    for (INT i = 0; i < BUTTON_COUNT; i++) {
        const FGMButtonRow& Row = GGMWndButtons[i];
        ZCButton* Btn = new ZCButton(GMWndButtonNormal, GMWndButtonPushed, ZBS_NOOVER);
        Btn->SetControlID(Row.ID);
        Btn->SetPosition(Row.X, Row.Y, GMWndButtonW, GMWndButtonH);
        // When AdoptChild fails, the slot stays null and no title is set. GetButton then returns
        // null for that index.
        if ((m_pButtons[i] = AdoptChild(Btn, ZWS_SHOW))) m_pButtons[i]->SetButtonName(Row.Title);
    }
    return 1;
    unguard;
}

INT ZCGMWnd::OnDestroy() {
    guard(ZCGMWnd::OnDestroy);
    // The cached pointers are cleared before the base destroys the children, so nothing is left
    // pointing at a destroyed control.
    m_pBackTexture = nullptr;
    m_pNameBox = nullptr;
    for (ZCButton*& Btn : m_pButtons) Btn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCGMWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCGMWnd::WindowProc);
    // The base window gets the message first, and anything it handles never reaches a button
    // handler.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    for (const FGMButtonRow& Row : GGMWndButtons)
        if ((INT)WParam == Row.ID) return (this->*Row.Handler)();
    return 0;
    unguard;
}

void ZCGMWnd::SetNameBoxText(const TCHAR* Name) {
    guard(ZCGMWnd::SetNameBoxText);
    if (!m_pNameBox) return;
    // The box is cleared first, so a null or empty name leaves it empty instead of keeping the
    // previous target's name.
    m_pNameBox->Clear();
    if (Name && Name[0]) m_pNameBox->SetString(Name, 1);
    unguard;
}

// ---- [Handlers] -----------------------------------------------------------------------------

FString ZCGMWnd::ReadName() {
    // If there is no box or the box has no string, the result is an empty FString.
    const TCHAR* Text = m_pNameBox ? m_pNameBox->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

UBOOL ZCGMWnd::IsCommandName(const FString& Name) {
    if (Name.IsEmpty()) return 0;
    for (INT i = 0; i < Name.Len(); i++)
        if (Name[i] <= TEXT(' ') || Name[i] == 0x7F || Name[i] == 0x3000) return 0;
    return 1;
}

INT ZCGMWnd::ToggleView(void (ZCConsole::*Toggle)(const TCHAR*)) {
    // With no console window the click does nothing and still reports handled.
    if (!GConsoleWnd) return 1;
    const FString Name = ReadName();
    // Unlike the builder commands, an empty box here shows message 364. The name is not checked as
    // one word, because it goes to the toggle and not into a command line.
    if (Name.IsEmpty()) {
        GConsoleWnd->AddSystemMessage(MSG_NoName, TextColor);
        return 1;
    }
    if (ZCConsole* Root = GConsoleWnd->GetInGameConsole()) (Root->*Toggle)(*Name);
    return 1;
}

void ZCGMWnd::SendBuilderCommand(const FString& Command) {
    if (!GConsoleWnd) return;
    // The whole command line goes in as a single string on a ten-cell parameter stack.
    Q5ParamStack Stack(GMWndStackCells);
    Stack.PushBack(*Command);
    GConsoleWnd->RequestBuilderCommand(&Stack);
}

INT ZCGMWnd::SendNameCommand(const TCHAR* Prefix, const FString& Suffix) {
    const FString Name = ReadName();
    // An empty box sends nothing and shows nothing, while a name that is not one word gets message
    // 364.
    if (Name.IsEmpty() || !GConsoleWnd) return 1;
    if (!IsCommandName(Name)) {
        GConsoleWnd->AddSystemMessage(MSG_NoName, TextColor);
        return 1;
    }
    // Example: prefix "teleportto " with the name Ann sends "teleportto Ann". The prefix carries
    // its own trailing space.
    SendBuilderCommand(FString(Prefix) + Name + Suffix);
    return 1;
}

INT ZCGMWnd::AskNameCommand(INT DialogID, INT Message) {
    const FString Name = ReadName();
    if (Name.IsEmpty() || !GConsoleWnd) return 1;
    if (!IsCommandName(Name)) {
        GConsoleWnd->AddSystemMessage(MSG_NoName, TextColor);
        return 1;
    }
    // The name is only reserved in the dialog here. The command itself goes out when the dialog's
    // OK is pressed, as the header's dialog ids describe.
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    Info.SetSystemMessage(Message);
    Info.SetReservedName(*Name);
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
}

INT ZCGMWnd::OnGMInventoryBtnClick() { return ToggleView(&ZCConsole::ToggleGMInventoryWnd); }
INT ZCGMWnd::OnGMMagicSkillBtnClick() { return ToggleView(&ZCConsole::ToggleGMMagicSkillWnd); }
INT ZCGMWnd::OnGMDetailStatusBtnClick() { return ToggleView(&ZCConsole::ToggleGMDetailStatusWnd); }
INT ZCGMWnd::OnGMQuestBtnClick() { return ToggleView(&ZCConsole::ToggleGMQuestWnd); }
INT ZCGMWnd::OnGMStoreBtnClick() { return ToggleView(&ZCConsole::ToggleGMStoreWnd); }
INT ZCGMWnd::OnGMActionBtnClick() { return ToggleView(&ZCConsole::ToggleGMActionWnd); }

INT ZCGMWnd::OnForcePetitionBtnClick() {
    guard(ZCGMWnd::OnForcePetitionBtnClick);
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(MSG_ForcePetition);
    // Example: for Ann this sends "force_peti Ann " followed by message 1528's text. If the
    // message is missing, the command ends in a bare space.
    return SendNameCommand(TEXT("force_peti "), FString(TEXT(" ")) + (Msg ? Msg->Text : FString()));
    unguard;
}

INT ZCGMWnd::OnTeleportToBtnClick() { return SendNameCommand(TEXT("teleportto ")); }
INT ZCGMWnd::OnAddPetitionChatBtnClick() { return SendNameCommand(TEXT("add_peti_chat ")); }
INT ZCGMWnd::OnDebugBtnClick() { return SendNameCommand(TEXT("debug ")); }

INT ZCGMWnd::OnInstantMoveBtnClick() {
    // This is the one command that takes no name, so an empty box still sends it.
    SendBuilderCommand(TEXT("instant_move"));
    return 1;
}

INT ZCGMWnd::OnRecallBtnClick() { return AskNameCommand(DLG_Recall, MSG_ConfirmRecall); }
INT ZCGMWnd::OnSendHomeBtnClick() { return AskNameCommand(DLG_SendHome, MSG_ConfirmSendHome); }

// The box holds the target server's number (0 when empty or not a number); the change runs
// in the console's frame from the player's place.
INT ZCGMWnd::OnGMChangeServerBtnClick() {
    guard(ZCGMWnd::OnGMChangeServerBtnClick);
    if (!GConsoleWnd) return 1;
    // Example: "12" gives 12, while an empty box or "abc" gives 0 through appAtoi. No range check
    // is made on the result.
    const INT ServerID = appAtoi(*ReadName());
    GQ5DisableGCLobby = 1;
    // The coordinates start at 0, so they stay 0 if the console does not fill them.
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    GConsoleWnd->GetPlayerPawnPosition(X, Y, Z);
    GConsoleWnd->BeginGMChangeServer(ServerID, X, Y, Z);
    return 1;
    unguard;
}

// ---- [Look-ups] -----------------------------------------------------------------------------

namespace {

// An empty entry never matches, even against an empty name.
UBOOL GMWndSameName(const FString& Entry, const TCHAR* Name) { return Entry.Len() && appStrcmp(*Entry, Name) == 0; }

}  // namespace

UBOOL ZCGMWnd::FindNpcClassID(const TCHAR* Name, INT& OutID) {
    if (!Name || !Name[0]) return 0;
    for (INT ID : GQ5GameData.GetNpcIDs()) {
        const TCHAR* Entry = GQ5GameData.GetNpcName(ID);
        // NPC names come from a separate look-up per id, and empty names are skipped. Example:
        // table id 25 is reported as 1000025.
        if (Entry && Entry[0] && appStrcmp(Entry, Name) == 0) {
            OutID = ID + NPC_CLASS_ID_BASE;
            // The first match in table order wins. On failure, OutID is left untouched.
            return 1;
        }
    }
    return 0;
}

UBOOL ZCGMWnd::FindItemClassID(const TCHAR* Name, INT& OutID) {
    if (!Name || !Name[0]) return 0;
    for (const FQ5ItemData* Item : GQ5GameData.GetItemTable())
        if (Item && GMWndSameName(Item->Name, Name)) {
            OutID = Item->ClassID;
            return 1;
        }
    return 0;
}

UBOOL ZCGMWnd::FindSkillClassID(const TCHAR* Name, INT& OutID) {
    if (!Name || !Name[0]) return 0;
    for (const FQ5MSData* Skill : GQ5GameData.GetSkillTable())
        if (Skill && GMWndSameName(Skill->Name, Name)) {
            OutID = Skill->SkillID;
            return 1;
        }
    return 0;
}

INT ZCGMWnd::ShowClassID(UBOOL (*Find)(const TCHAR*, INT&)) {
    const FString Name = ReadName();
    INT ID = 0;
    // When no entry matches, the panel shows nothing at all, not even the no-name message.
    if (Name.IsEmpty() || !GConsoleWnd || !Find(*Name, ID)) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = DLG_ClassID;
    // Example: an NPC at table id 25 named X shows "ClassID:1000025 Name:X".
    Info.SetMessage(*FString::Printf(TEXT("ClassID:%d Name:%s"), ID, *Name));
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
}

INT ZCGMWnd::OnNpcClassIDBtnClick() { return ShowClassID(&FindNpcClassID); }
INT ZCGMWnd::OnItemClassIDBtnClick() { return ShowClassID(&FindItemClassID); }
INT ZCGMWnd::OnSkillClassIDBtnClick() { return ShowClassID(&FindSkillClassID); }

// ---- [Paint] --------------------------------------------------------------------------------

INT ZCGMWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background is drawn at a 1:1 scale below the 20-pixel title bar. Its source rectangle is
    // the same size as the target, W by H - 20.
    if (m_pBackTexture) Device->DrawTexture(0, GMWndTitleH, W, H - GMWndTitleH, 0, 0, W, H - GMWndTitleH, m_pBackTexture, 255);
    // The label left of the name box, where it stands whatever its width.
    if (const TCHAR* Label = GQ5GameData.GetSystemString(NAME_LABEL)) Device->DrawTextW(GMWndLabelX, GMWndLabelY, TextColor, Label);
    // The origin is reset before the clip is released, which undoes the two steps at the top in
    // reverse order.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
