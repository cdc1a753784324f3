// The character creation screen (see ZPawnCreateWnd.h).
//
// Sections: [Info panel] [Button window] [Creation screen] [Create action]
#include "ZPawnCreateWnd.h"

#include "Engine.h"
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnClient.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZSelectCtrl.h"

VELPANE_CONSOLE_WINDOW(ZCPawnCreateWnd)

namespace {

const TCHAR* const PawnCreateInfoBack = TEXT("Q5UI_VD3.LobbyWnd.select2_back");
const TCHAR* const PawnCreateInfoLine = TEXT("Q5UI_VD3.Etc.textbackline");
const TCHAR* const PawnCreateMenuBack = TEXT("Q5UI_VD3.LobbyWnd.lobby_menuback");
const TCHAR* const PawnCreateBigButton = TEXT("Q5UI_VD3.Button.BigButton");
const TCHAR* const PawnCreateBigButtonDown = TEXT("Q5UI_VD3.Button.BigButton_down");

// Info panel: a line under every other row of 15 pixels (rows 1, 3 ... 11), the text inside
// a 7-pixel margin.
constexpr INT PawnCreateInfoRowH = 15, PawnCreateInfoLineRows = 6, PawnCreateInfoLineInset = 5;
// The 8 x 15 line texture is stretched over each whole row.
constexpr INT PawnCreateInfoLineTexW = 8, PawnCreateInfoLineTexH = 15;
constexpr INT PawnCreateInfoTextAt = 7;
constexpr DWORD PawnCreateInfoTextColor = 0xFFDCDCDC;

// Button window: 120 x 138 of its background, two big buttons.
constexpr INT PawnCreateMenuW = 120, PawnCreateMenuH = 138;
// Both buttons sit at x 13 and are 96 wide, ending at 109 inside the 120-wide window; Create at y
// 20 and Cancel at 45 leave 2 pixels between the 23-high buttons.
constexpr INT PawnCreateButtonX = 13, PawnCreateButtonW = 96, PawnCreateButtonH = 23;
constexpr INT PawnCreateCreateY = 20, PawnCreateCancelY = 45;
// Used only as the title argument of SetButtonName.
enum { PAWNSTR_Cancel = 161, PAWNSTR_Create = 162 };

// The panels on the left and the view buttons at the bottom centre (44 x 44, 100 above the
// bottom; anchored 56 above it).
constexpr INT PawnCreatePanelX = 24, PawnCreatePanelW = 256, PawnCreatePanelH = 205;
constexpr INT PawnCreateSetupY = 27, PawnCreateInfoY = 249;
// The view buttons' top is H - 100; for H 768 that is 668.
constexpr INT PawnCreateViewSize = 44, PawnCreateViewFromBottom = 100, PawnCreateViewAnchorY = -56;
// The turn buttons are anchored this far left and right of the bottom centre.
constexpr INT PawnCreateTurnOffset = 66;
// The button window sits at the bottom right of the screen.
constexpr INT PawnCreateMenuFromRight = 154, PawnCreateMenuFromBottom = 200;
// Example: on a 1024 x 768 screen the button window starts at 870, 568 and is then anchored 34 and
// 10 in from the bottom right.
constexpr INT PawnCreateMenuAnchorX = -34, PawnCreateMenuAnchorY = -10;

// The default character turns this fast while a turn button is held (left positive).
constexpr FLOAT PawnCreateTurnRate = 2.0f;
// Leaving the screen fades the voice samples' channel out.
constexpr INT PawnCreateVoiceChannel = 0;
// Passed to StopVoice as the fade time for channel 0.
constexpr FLOAT PawnCreateVoiceFade = 1.5f;

// Indexed by the race picker's and gender picker's current index in OnCloseUpButton; an index
// outside a table adds no word.
const TCHAR* const GPawnCreateRaceWords[] = {TEXT("HUMAN"), TEXT("ELF"), TEXT("DARKELF"), TEXT("ORC"), TEXT("DWARF")};
const TCHAR* const GPawnCreateGenderWords[] = {TEXT("MAN"), TEXT("WOMAN")};

// The result is null when GConsoleServices is not a ZConsoleWnd, and every caller checks it.
ZConsoleWnd* PawnCreateConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

}  // namespace

// ---- [Info panel] --------------------------------------------------------------------------

ZCPawnInfoWnd::~ZCPawnInfoWnd() { ConditionalDestroy(); }

INT ZCPawnInfoWnd::OnCreate() {
    guard(ZCPawnInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(PawnCreateInfoBack, 1);
    m_pLineTexture = LoadTexture(PawnCreateInfoLine, 1);
    // SetInfoText ignores a null or empty string, so a missing default string leaves the panel
    // empty.
    SetInfoText(GQ5GameData.GetSystemString(INFO_Default));
    return 1;
    unguard;
}

INT ZCPawnInfoWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

void ZCPawnInfoWnd::Clear() {
    // Emptying first means a missing default string leaves the panel empty instead of keeping the
    // previous text.
    m_Text.Empty();
    SetInfoText(GQ5GameData.GetSystemString(INFO_Default));
}

void ZCPawnInfoWnd::SetInfoText(const TCHAR* Text) {
    if (!Text || !*Text) return;
    m_Text = Text;
    // The text is capped at TEXT_SIZE - 1 characters.
    if (m_Text.Len() > TEXT_SIZE - 1) m_Text = m_Text.Left(TEXT_SIZE - 1);
}

INT ZCPawnInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnInfoWnd::OnPaint);
    if (!Device) return 1;
    // Size comes from m_Rect itself, not from GetClientRect as in the message strip.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    for (INT i = 0; i < PawnCreateInfoLineRows; i++) {
        // Lines go on odd rows only: i 0 draws at y 15 * 1 + 5 = 20, i 5 at 15 * 11 + 5 = 170,
        // each W - 10 wide.
        const INT Row = 2 * i + 1;
        Device->DrawTexture(PawnCreateInfoLineInset, PawnCreateInfoRowH * Row + PawnCreateInfoLineInset,
                            W - 2 * PawnCreateInfoLineInset, PawnCreateInfoRowH, 0, 0, PawnCreateInfoLineTexW,
                            PawnCreateInfoLineTexH, m_pLineTexture, 255);
    }
    if (m_Text.Len())
        Device->DrawTextW(PawnCreateInfoTextAt, PawnCreateInfoTextAt, PawnCreateInfoTextColor, *m_Text,
                          W - 2 * PawnCreateInfoTextAt, 1);
    Device->ReleaseClip();
    // The origin is reset after the clip is released, so later drawing starts from the screen
    // origin again.
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- [Button window] -----------------------------------------------------------------------

ZCPawnCreateFunctionWnd::~ZCPawnCreateFunctionWnd() { ConditionalDestroy(); }

INT ZCPawnCreateFunctionWnd::OnCreate() {
    guard(ZCPawnCreateFunctionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(PawnCreateMenuBack, 1);
    // Unlike the notice pages, the title is set before adoption, and the adopted pointer, possibly
    // null, is what the member keeps.
    auto Make = [this](INT ID, INT Y, INT Title) {
        ZCButton* Button = new ZCButton(PawnCreateBigButton, PawnCreateBigButtonDown, 0);
        Button->SetControlID(ID);
        Button->SetPosition(PawnCreateButtonX, Y, PawnCreateButtonW, PawnCreateButtonH);
        Button->SetButtonName(Title);
        return AdoptChild(Button, ZWS_SHOW);
    };
    m_pCreateBtn = Make(PAWNCREATE_ID_Create, PawnCreateCreateY, PAWNSTR_Create);
    m_pCancelBtn = Make(PAWNCREATE_ID_Cancel, PawnCreateCancelY, PAWNSTR_Cancel);
    return 1;
    unguard;
}

INT ZCPawnCreateFunctionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnCreateFunctionWnd::WindowProc);
    // When the base reports the message handled, the control ids are never looked at.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == PAWNCREATE_ID_Cancel) return OnGameCancelClick();
    if ((INT)WParam == PAWNCREATE_ID_Create) return OnAccountClick();
    return 0;
    unguard;
}

INT ZCPawnCreateFunctionWnd::OnGameCancelClick() {
    // Cancel works only while this window is a child of the creation screen; a null result returns
    // 0.
    ZCPawnCreateWnd* Screen = CastChecked<ZCPawnCreateWnd>(GetParentWnd());
    return Screen ? Screen->ReturnToCharacterSelect() : 0;
}

INT ZCPawnCreateFunctionWnd::OnAccountClick() {
    ZCPawnCreateWnd* Screen = CastChecked<ZCPawnCreateWnd>(GetParentWnd());
    return Screen ? Screen->CreateCharacter() : 0;
}

INT ZCPawnCreateFunctionWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnCreateFunctionWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, PawnCreateMenuW, PawnCreateMenuH, m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- [Creation screen] ---------------------------------------------------------------------

ZCPawnCreateWnd::~ZCPawnCreateWnd() { ConditionalDestroy(); }

INT ZCPawnCreateWnd::OnCreate() {
    guard(ZCPawnCreateWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // Close-up starts off, so the first ShowViewControls(1) shows the close-up-on button.
    m_bCloseUp = 0;

    ZCPawnSetupWnd* Setup = new ZCPawnSetupWnd();
    Setup->SetPosition(PawnCreatePanelX, PawnCreateSetupY, PawnCreatePanelW, PawnCreatePanelH);
    // The anchor is set only on an adopted window, at the panel's own position, so it stays at the
    // top left when the screen is resized.
    if ((m_pSetupWnd = AdoptChild(Setup, ZWS_SHOW | ZWS_NOCLOSEBUTTON)))
        m_pSetupWnd->SetAnchor(AT_TopLeft, PawnCreatePanelX, PawnCreateSetupY);
    ZCPawnInfoWnd* Info = new ZCPawnInfoWnd();
    Info->SetPosition(PawnCreatePanelX, PawnCreateInfoY, PawnCreatePanelW, PawnCreatePanelH);
    if ((m_pInfoWnd = AdoptChild(Info, ZWS_SHOW))) m_pInfoWnd->SetAnchor(AT_TopLeft, PawnCreatePanelX, PawnCreateInfoY);

    // The view buttons: turn left, turn right, close-up on and off (the last two in one place).
    const INT ViewY = H - PawnCreateViewFromBottom;
    // Each view button is hidden right after adoption and stays hidden until ShowViewControls(1).
    auto View = [&](ZCButton* Button, INT ID, INT X, INT AnchorX) {
        Button->SetControlID(ID);
        Button->SetPosition(X, ViewY, PawnCreateViewSize, PawnCreateViewSize);
        ZCButton* Made = AdoptChild(Button, ZWS_SHOW);
        if (Made) {
            Made->SetAnchor(AT_BottomCenter, AnchorX, PawnCreateViewAnchorY);
            Made->HideWindow();
        }
        return Made;
    };
    // Example for W 1024: turn left at 512 - 88 = 424, turn right at 512 + 44 = 556, both close-up
    // buttons at 512 - 22 = 490.
    m_pTurnLeftBtn = static_cast<ZCExButton*>(
        View(new ZCExButton(TEXT("q5ui.LobbyWnd.left"), TEXT("q5ui.LobbyWnd.left_click"), 0), PAWNCREATE_ID_TurnLeft,
             W / 2 - 2 * PawnCreateViewSize, -PawnCreateTurnOffset));
    m_pTurnRightBtn = static_cast<ZCExButton*>(
        View(new ZCExButton(TEXT("q5ui.LobbyWnd.right"), TEXT("q5ui.LobbyWnd.right_click"), 0), PAWNCREATE_ID_TurnRight,
             W / 2 + PawnCreateViewSize, PawnCreateTurnOffset));
    // Both close-up buttons share one control id, so either goes to OnCloseUpButton, which flips
    // the flag and swaps which of the two is shown.
    m_pCloseUpOnBtn = View(new ZCButton(TEXT("q5ui.LobbyWnd.zoomin"), TEXT("q5ui.LobbyWnd.zoomin_click"), 0),
                           PAWNCREATE_ID_CloseUp, W / 2 - PawnCreateViewSize / 2, 0);
    m_pCloseUpOffBtn = View(new ZCButton(TEXT("q5ui.LobbyWnd.zoomout"), TEXT("q5ui.LobbyWnd.zoomout_click"), 0),
                            PAWNCREATE_ID_CloseUp, W / 2 - PawnCreateViewSize / 2, 0);

    ZCPawnCreateFunctionWnd* Functions = new ZCPawnCreateFunctionWnd();
    // Placed from the global screen size, not from this window's W and H.
    Functions->SetPosition(GTOVScreenX - PawnCreateMenuFromRight, GTOVScreenY - PawnCreateMenuFromBottom,
                           PawnCreateMenuW, PawnCreateMenuH);
    if ((m_pFunctionWnd = AdoptChild(Functions, ZWS_SHOW)))
        m_pFunctionWnd->SetAnchor(AT_BottomRight, PawnCreateMenuAnchorX, PawnCreateMenuAnchorY);
    return 1;
    unguard;
}

INT ZCPawnCreateWnd::OnDestroy() {
    // Child pointers are dropped before the base destroys the children, so nothing later reaches a
    // destroyed child through them.
    m_pSetupWnd = nullptr;
    m_pInfoWnd = nullptr;
    m_pTurnLeftBtn = m_pTurnRightBtn = nullptr;
    m_pCloseUpOnBtn = m_pCloseUpOffBtn = nullptr;
    m_pFunctionWnd = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCPawnCreateWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnCreateWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        // LParam carries the button state: nonzero while held starts the turn, zero stops it.
        case PAWNCREATE_ID_TurnLeft: return OnTurnLeftButton((INT)LParam);
        case PAWNCREATE_ID_TurnRight: return OnTurnRightButton((INT)LParam);
        case PAWNCREATE_ID_CloseUp: return OnCloseUpButton();
        default: return 0;
    }
    unguard;
}

void ZCPawnCreateWnd::ShowWindow() {
    guard(ZCPawnCreateWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the screen always hides the view controls and resets close-up; they appear only with
    // ShowViewControls(1).
    ShowViewControls(0);
    unguard;
}

void ZCPawnCreateWnd::HideWindow() {
    guard(ZCPawnCreateWnd::HideWindow);
    ZCWnd::HideWindow();
    // Hiding the screen resets the setup panel's default characters.
    if (m_pSetupWnd) m_pSetupWnd->ResetDefaultCharacters();
    unguard;
}

void ZCPawnCreateWnd::Clear() {
    if (m_pSetupWnd) m_pSetupWnd->Clear();
    if (m_pInfoWnd) m_pInfoWnd->Clear();
}

// Unlike Clear, this leaves the info panel's text.
void ZCPawnCreateWnd::ClearSetup() {
    if (m_pSetupWnd) m_pSetupWnd->Clear();
}

void ZCPawnCreateWnd::ClearNameAndFocus() {
    if (m_pSetupWnd) m_pSetupWnd->ClearNameAndFocus();
}

// -1 when there is no setup panel; the console calls below get that value too.
INT ZCPawnCreateWnd::DefaultCharacterIndex() const { return m_pSetupWnd ? m_pSetupWnd->GetDefaultCharacterIndex() : -1; }

void ZCPawnCreateWnd::ShowViewControls(INT bShow) {
    guard(ZCPawnCreateWnd::ShowViewControls);
    auto Show = [](ZCWnd* Button, INT bOn) {
        if (!Button) return;
        if (bOn) Button->ShowWindow();
        else Button->HideWindow();
    };
    if (!bShow) {
        Show(m_pTurnLeftBtn, 0);
        Show(m_pTurnRightBtn, 0);
        Show(m_pCloseUpOnBtn, 0);
        Show(m_pCloseUpOffBtn, 0);
        m_bCloseUp = 0;
        return;
    }
    Show(m_pTurnLeftBtn, 1);
    Show(m_pTurnRightBtn, 1);
    // Exactly one close-up button shows: with m_bCloseUp 1 the off button, otherwise the on
    // button.
    Show(m_pCloseUpOffBtn, m_bCloseUp == 1);
    Show(m_pCloseUpOnBtn, m_bCloseUp != 1);
    // Only the default character for the current index stays visible.
    if (GQ5Console) GQ5Console->ShowOnlyOneDefaultCharacter(DefaultCharacterIndex());
    unguard;
}

INT ZCPawnCreateWnd::OnTurnLeftButton(INT Value) {
    if (!GQ5Console) return 1;
    // The same rate is passed positive for left and negative for right; a release stops the turn
    // either way.
    if (Value) GQ5Console->DefaultCharacterTurn(DefaultCharacterIndex(), PawnCreateTurnRate);
    else GQ5Console->DefaultCharacterStop(DefaultCharacterIndex());
    return 1;
}

INT ZCPawnCreateWnd::OnTurnRightButton(INT Value) {
    if (!GQ5Console) return 1;
    if (Value) GQ5Console->DefaultCharacterTurn(DefaultCharacterIndex(), -PawnCreateTurnRate);
    else GQ5Console->DefaultCharacterStop(DefaultCharacterIndex());
    return 1;
}

// The close-up names the chest view of the shown character: the race word, then for a chosen
// gender the class suffix ("_K" class 0, "_W" class 1), the gender word and "_CHEST". Flag 0
// goes in, 1 comes back out.
INT ZCPawnCreateWnd::OnCloseUpButton() {
    guard(ZCPawnCreateWnd::OnCloseUpButton);
    // Flips between 0 and 1; the buttons below follow the new value.
    m_bCloseUp = m_bCloseUp ? 0 : 1;
    if (m_pCloseUpOffBtn) {
        if (m_bCloseUp) m_pCloseUpOffBtn->ShowWindow();
        else m_pCloseUpOffBtn->HideWindow();
    }
    if (m_pCloseUpOnBtn) {
        if (m_bCloseUp) m_pCloseUpOnBtn->HideWindow();
        else m_pCloseUpOnBtn->ShowWindow();
    }
    const ZCSelectCtrl* Race = m_pSetupWnd ? m_pSetupWnd->GetPicker(PAWNPICK_Race) : nullptr;
    const ZCSelectCtrl* Class = m_pSetupWnd ? m_pSetupWnd->GetPicker(PAWNPICK_Class) : nullptr;
    const ZCSelectCtrl* Gender = m_pSetupWnd ? m_pSetupWnd->GetPicker(PAWNPICK_Gender) : nullptr;
    // A missing picker counts as -1, so it adds no word below.
    const INT R = Race ? Race->m_CurrentIndex : -1, C = Class ? Class->m_CurrentIndex : -1;
    const INT G = Gender ? Gender->m_CurrentIndex : -1;
    FString Name;
    // Example: race 2, class 1, gender 0 builds "DARKELF" + "_W" + "MAN" + "_CHEST"; class 2 adds
    // no suffix and gender 2 or more adds no word, but "_CHEST" is still added.
    if (R >= 0 && R < (INT)(sizeof(GPawnCreateRaceWords) / sizeof(GPawnCreateRaceWords[0]))) Name += GPawnCreateRaceWords[R];
    if (G >= 0) {
        if (C == 0) Name += TEXT("_K");
        if (C == 1) Name += TEXT("_W");
        if (G < 2) Name += GPawnCreateGenderWords[G];
        Name += TEXT("_CHEST");
    }
    // The event is sent even when the name stayed empty.
    if (GQ5Console) GQ5Console->ExecLobbyEvent(*Name, m_bCloseUp ? 0 : 1);
    return 1;
    unguard;
}

INT ZCPawnCreateWnd::ReturnToCharacterSelect() {
    guard(ZCPawnCreateWnd::ReturnToCharacterSelect);
    ZConsoleWnd* Console = PawnCreateConsole();
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    // The voice channel fades out before the console switches to character select.
    if (Engine && Engine->Audio) Engine->Audio->StopVoice(PawnCreateVoiceFade, PawnCreateVoiceChannel);
    if (Console) Console->EnterCharacterSelectState();
    return 1;
    unguard;
}

void ZCPawnCreateWnd::SetRecommandedData(const INT (&Values)[RECOMMENDED_VALUES]) {
    // Every one of the RECOMMENDED_VALUES values is copied; nothing here checks them.
    for (INT i = 0; i < RECOMMENDED_VALUES; i++) m_Recommended[i] = Values[i];
}

// ---- [Create action] -----------------------------------------------------------------------
//
// The record (24 values): the name (1-12), race, class id, gender and hair style from the
// setup panel, which refuses a missing choice with its message; then the middle value of each
// of the six recommended triples (values 4, 7 ... 19 of the recommended row); then the hair
// style, hair colour and face the panel holds. A name that cannot be drawn, holds a banned
// word or is an NPC's is refused here (204) and emptied.
INT ZCPawnCreateWnd::CreateCharacter() {
    guard(ZCPawnCreateWnd::CreateCharacter);
    if (!m_pSetupWnd) return 1;
    FCreateRecord Record = {};
    // A false result means the panel refused a missing choice and showed its own message.
    if (!m_pSetupWnd->GetCreateInfo(Record)) return 1;
    ZConsoleWnd* Console = PawnCreateConsole();
    const FString Name = ZConsoleWnd::CharacterCreateRecordName(Record);
    // An empty name skips these checks and goes on to the request.
    if (!Name.IsEmpty() && (ZConsoleWnd::HasInvalidCharacter(*Name) || !ZConsoleWnd::IsValidCharacterName(*Name))) {
        if (Console) Console->ShowLoginSystemMessage(PAWNMSG_NameRefused);
        // The refused name is emptied and the name field focused for a new entry.
        m_pSetupWnd->ClearNameAndFocus();
        return 1;
    }
    // With these numbers the indices read are 3, 6, 9, 12, 15 and 18, the middle of each triple.
    constexpr INT Triples = 6, FirstMiddle = 3, TripleSize = 3;
    for (INT i = 0; i < Triples; i++)
        Record[ZCPawnSetupWnd::RECORD_Recommended + i] = m_Recommended[FirstMiddle + TripleSize * i];
    // These three are written after the recommended values and so overwrite whatever GetCreateInfo
    // left in their slots.
    Record[ZCPawnSetupWnd::RECORD_HairStyle] = m_pSetupWnd->GetHairStyle();
    Record[ZCPawnSetupWnd::RECORD_HairColor] = m_pSetupWnd->GetHairColor();
    Record[ZCPawnSetupWnd::RECORD_Face] = m_pSetupWnd->GetFace();
    // With no console the filled record is not sent anywhere.
    if (Console) Console->RequestCharacterCreate(Record);
    return 1;
    unguard;
}
