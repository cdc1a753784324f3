// ZCPetitionWnd: the petition conversation, and the conversation line rule that the game
// master's petition window shares (see ZPetitionWnd.h).
#include "ZPetitionWnd.h"

#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZListBox.h"

// Shows the player's petition conversation. PetitionBuildConversation and
// PetitionPaintConversation take the window as a parameter, so any ZCWnd can be built and painted
// with the same title, list, input box and two buttons. PetitionAddConversationLine decides how
// each line is coloured and wrapped. Pressing enter in the input sends the text as player petition
// chat, and cancel asks the server to end the petition. The feedback button opens the feedback
// form; it stays disabled until EnableFeedBack and is disabled again on cancel or hide.
VELPANE_CONSOLE_WINDOW(ZCPetitionWnd)

namespace {

constexpr INT PetitionChatIndent = 12;  // continuation rows of a petition chat line
constexpr INT PetitionTitleHeight = 20;

struct FPetitionPlace {
    INT X, Y, W, H;
};
constexpr FPetitionPlace PetitionListPlace{8, 37, 294, 312};
constexpr FPetitionPlace PetitionInputPlace{7, 357, 296, 17};
constexpr FPetitionPlace PetitionLeftButtonPlace{80, 383, 76, 23};
constexpr FPetitionPlace PetitionRightButtonPlace{160, 383, 76, 23};

ZCButton* PetitionMakeButton(DWORD ID, INT Title, const FPetitionPlace& P) {
    ZCButton* Btn = new ZCButton(TEXT("Q5ui_vd3.button.btn1_normal"), TEXT("Q5ui_vd3.button.btn1_normalon"), 0);
    Btn->SetControlID(ID);
    Btn->SetPosition(P.X, P.Y, P.W, P.H, 0, 0, 3);
    Btn->SetButtonName(Title);
    return Btn;
}

}  // namespace

// A null list or text adds nothing. Player chat always gets PetitionTextColor and indented
// continuation rows. Any other line goes through GetNewLineString when console services exist,
// keeps its own colour, and wraps without an indent.
void PetitionAddConversationLine(ZCTextListBox* List, const TCHAR* Text, DWORD Color, INT ChatType) {
    guard(PetitionAddConversationLine);
    if (!List || !Text) return;
    if (ChatType == PETCHAT_Player) {
        // The player's petition chat is always drawn plain, whatever colour came with it.
        List->AddWrappedString(Text, PetitionTextColor, -1, PetitionChatIndent);
        return;
    }
    // Line starts as the raw text, which is what is shown when there are no console services.
    FString Line = Text;
    if (GConsoleServices) GConsoleServices->GetNewLineString(FString(Text), Line);
    List->AddWrappedString(*Line, Color, -1, 0);
    unguard;
}

// ---- Creation ------------------------------------------------------------------------------

FPetitionConversationParts PetitionBuildConversation(ZCWnd* Wnd, UTexture*& OutBack, DWORD TitleID, DWORD ListID,
                                                     DWORD InputID, DWORD LeftID, INT LeftTitle, DWORD RightID,
                                                     INT RightTitle) {
    // Each part is whatever AdoptChild returned. Callers check a part before using it.
    FPetitionConversationParts Parts;
    const INT W = (INT)Wnd->m_Rect.Width;
    // The background texture is returned through OutBack so it lands straight in the caller's
    // member.
    OutBack = Wnd->LoadTexture(TEXT("Q5UI_vd3.PetitionWnd.petition2_back"), 1);

    ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
    Title->SetControlID(TitleID);
    Title->SetPosition(0, 0, W, PetitionTitleHeight, 0, 0, 3);
    Parts.Title = Wnd->AdoptChild(Title, ZWS_SHOW);

    ZCTextListBox* List = new ZCTextListBox(ZCPetitionWnd::LIST_MAX_ROWS, ZCPetitionWnd::LIST_SHOWN_ROWS, 1,
                                            ZCPetitionWnd::LIST_ROW_SPACING);
    List->SetControlID(ListID);
    List->SetAutoScroll(1);
    List->SetPosition(PetitionListPlace.X, PetitionListPlace.Y, PetitionListPlace.W, PetitionListPlace.H, 0, 0, 3);
    Parts.List = Wnd->AdoptChild(List, ZWS_NOHIT);

    ZCEditBox* Input = new ZCEditBox(1, nullptr, 1, 0, 0, 0);
    Input->SetControlID(InputID);
    // The input accepts at most INPUT_MAX_CHARS characters.
    Input->SetLimitedCharNum(ZCPetitionWnd::INPUT_MAX_CHARS);
    Input->SetPosition(PetitionInputPlace.X, PetitionInputPlace.Y, PetitionInputPlace.W, PetitionInputPlace.H, 0, 0, 3);
    Parts.Input = Wnd->AdoptChild(Input, ZWS_SHOW);

    Parts.Left = Wnd->AdoptChild(PetitionMakeButton(LeftID, LeftTitle, PetitionLeftButtonPlace), ZWS_SHOW);
    Parts.Right = Wnd->AdoptChild(PetitionMakeButton(RightID, RightTitle, PetitionRightButtonPlace), ZWS_SHOW);
    return Parts;
}

// Device is used without a check, so callers must pass a non-null device, as
// ZCPetitionWnd::OnPaint does. The background is drawn below the 20-pixel title bar.
void PetitionPaintConversation(ZCWnd* Wnd, ZCGDevice* Device, UTexture* Back) {
    const ZCRect& R = Wnd->m_Rect;
    const INT W = (INT)R.Width, H = (INT)R.Height;
    Device->SetClip(R.X, R.Y, R.Width, R.Height);
    Device->SetOrigin(R.X, R.Y);
    if (Back) Device->DrawTexture(0, PetitionTitleHeight, W, H - PetitionTitleHeight, 0, 0, W, H - PetitionTitleHeight, Back, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
}

INT ZCPetitionWnd::OnCreate() {
    guard(ZCPetitionWnd::OnCreate);
    ZCWnd::OnCreate();
    // The left button is cancel and the right one is feedback.
    const FPetitionConversationParts Parts = PetitionBuildConversation(
        this, m_pBackTexture, TITLE_ID, LIST_ID, INPUT_ID, CANCEL_ID, STR_Cancel, FEEDBACK_ID, STR_FeedBack);
    m_pFrameCtrl = Parts.Title;
    m_pList = Parts.List;
    m_pInput = Parts.Input;
    m_pCancelBtn = Parts.Left;
    m_pFeedBackBtn = Parts.Right;
    // Feedback is possible only once the server has ended a petition.
    if (m_pFeedBackBtn) m_pFeedBackBtn->SetEnable(0);

    if (m_pIconWnd) m_pIconWnd->SetIcon(TEXT("Q5UI_VD3.PetitionWnd.icn_petition_mn"), STR_Title, 1);
    return 1;
    unguard;
}

INT ZCPetitionWnd::OnDestroy() {
    // The children are registered: the window tree deletes them with the window.
    m_pInput = nullptr;
    m_pList = nullptr;
    m_pCancelBtn = m_pFeedBackBtn = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCPetitionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
    // LParam carries the edit box's notify code.
    case INPUT_ID: return OnChatEditBox((INT)LParam);
    case RESERVED_ID: return OnReservedCtrl();
    case CANCEL_ID: return OnCancelBtnClick();
    case FEEDBACK_ID: return OnFeedBackBtnClick();
    default: return 0;
    }
}

INT ZCPetitionWnd::OnChatEditBox(INT Code) {
    guard(ZCPetitionWnd::OnChatEditBox);
    // Only a completed entry is handled. Empty text is not sent, and the input is cleared either
    // way.
    if (Code != EBN_Complete || !m_pInput) return 1;
    const TCHAR* Text = m_pInput->GetString();
    if (Text && *Text && GConsoleWnd) GConsoleWnd->SendChatMsgToServer(PETCHAT_Player, Text, nullptr);
    m_pInput->Clear();
    return 1;
    unguard;
}

INT ZCPetitionWnd::OnCancelBtnClick() {
    guard(ZCPetitionWnd::OnCancelBtnClick);
    // The feedback button is disabled before the cancel request is sent. The window itself stays
    // open.
    DisableFeedBack();
    if (GConsoleWnd) GConsoleWnd->RequestPetitionCancel();
    return 1;
    unguard;
}

INT ZCPetitionWnd::OnFeedBackBtnClick() {
    guard(ZCPetitionWnd::OnFeedBackBtnClick);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    // Nothing happens when the console or the feedback form is missing.
    if (ZCWnd* FeedBack = Root ? Root->GetWnd(CWND_PetitionFeedBack) : nullptr) {
        FeedBack->ShowWindow();
        // In front of the windows around it: the form waits for the player's answer.
        FeedBack->SetFocus();
    }
    return 1;
    unguard;
}

void ZCPetitionWnd::HideWindow() {
    // Hiding disables feedback, so a reopened window cannot send feedback until EnableFeedBack
    // runs again.
    DisableFeedBack();
    ZCWnd::HideWindow();
}

void ZCPetitionWnd::Clear() {
    // Only the input and the lines are cleared; the feedback button keeps its state.
    if (m_pInput) m_pInput->Clear();
    if (m_pList) m_pList->Clear();
}

void ZCPetitionWnd::AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) {
    // Kind is not used; every line follows the shared conversation rule.
    PetitionAddConversationLine(m_pList, Text, Color, ChatType);
}

void ZCPetitionWnd::EnableFeedBack() {
    if (m_pFeedBackBtn) m_pFeedBackBtn->SetEnable(1);
}

void ZCPetitionWnd::DisableFeedBack() {
    if (m_pFeedBackBtn) m_pFeedBackBtn->SetEnable(0);
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCPetitionWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetitionWnd::OnPaint);
    if (!Device) return 0;
    PetitionPaintConversation(this, Device, m_pBackTexture);
    return 1;
    unguard;
}
