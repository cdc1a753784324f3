// ZCPetitionFeedBackWnd: the petition feedback form (see ZPetitionWnd.h).
#include "ZPetitionWnd.h"

#include "GameData.h"
#include "Imm32.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZMultiEdit.h"

// Collects the player's rating and comment once a petition has ended. The rating choices are check
// boxes given radio images, and SelectChoice keeps exactly the clicked one checked. Submit pushes
// the checked choice indices and then the comment onto a parameter stack and sends it through the
// console. HideWindow disables the feedback button on the petition conversation window and resets
// the comment and choice, so a new feedback needs the button enabled again.
VELPANE_CONSOLE_WINDOW(ZCPetitionFeedBackWnd)

namespace {

constexpr INT FeedBackBackTop = 20;      // the background starts below the title bar
constexpr INT FeedBackTitleHeight = 21;
// Choice i sits at y = 52 + 19 * i; for example, choice 3 is at 109.
constexpr INT FeedBackChoiceX = 21, FeedBackChoiceY0 = 52, FeedBackChoiceStep = 19;
constexpr INT FeedBackChoiceW = 100, FeedBackChoiceH = 12;
constexpr INT FeedBackCommentX = 8, FeedBackCommentY = 166, FeedBackCommentW = 240, FeedBackCommentH = 199;
constexpr INT FeedBackSubmitX = 90, FeedBackSubmitY = 372, FeedBackSubmitW = 76, FeedBackSubmitH = 23;
// The stack holds the checked choice indices followed by the comment.
constexpr INT FeedBackStackCells = 10;

struct FFeedBackLabel {
    INT String;
    INT X, Y;
};
constexpr FFeedBackLabel FeedBackLabels[] = {
    {ZCPetitionFeedBackWnd::STR_RatingLabel, 22, 32},
    {ZCPetitionFeedBackWnd::STR_CommentLabel, 22, 151},
};

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

INT ZCPetitionFeedBackWnd::OnCreate() {
    guard(ZCPetitionFeedBackWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.PetitionWnd.petition_fb_back"), 1);

    ZCMultiEdit* Comment = new ZCMultiEdit();
    Comment->SetControlID(COMMENT_ID);
    Comment->SetPosition(FeedBackCommentX, FeedBackCommentY, FeedBackCommentW, FeedBackCommentH, 0, 0, 3);
    m_pComment = AdoptChild(Comment, ZWS_SHOW);

    for (INT i = 0; i < CHOICE_COUNT; i++) {
        ZCCheckBox* Box = new ZCCheckBox(STR_Choice0 + i, 0, 0, 0);
        Box->SetControlID(CHOICE0_ID + i);
        Box->SetPosition(FeedBackChoiceX, FeedBackChoiceY0 + i * FeedBackChoiceStep, FeedBackChoiceW, FeedBackChoiceH, 0, 0,
                         3);
        // The box's own creation loads the plain check images: the radio images come after.
        if ((m_pChoices[i] = AdoptChild(Box, ZWS_SHOW)))
            m_pChoices[i]->SetTexture(TEXT("Q5UI_VD3.RadioCtrl.RadioButton2"), TEXT("Q5UI_VD3.RadioCtrl.RadioButton1"),
                                      nullptr, nullptr);
    }

    ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
    Title->SetControlID(TITLE_ID);
    Title->SetPosition(0, 0, W, FeedBackTitleHeight, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);

    ZCButton* Submit = new ZCButton(TEXT("Q5UI_VD3.BUTTON.Btn1_normal"), TEXT("Q5UI_VD3.BUTTON.Btn1_normalon"), 0);
    Submit->SetControlID(SUBMIT_ID);
    Submit->SetPosition(FeedBackSubmitX, FeedBackSubmitY, FeedBackSubmitW, FeedBackSubmitH, 0, 0, 3);
    if ((m_pSubmitBtn = AdoptChild(Submit, ZWS_SHOW))) m_pSubmitBtn->SetButtonName(STR_Submit);

    // Runs after the boxes exist, so the form opens with the default choice checked.
    SelectChoice(DEFAULT_CHOICE);
    return 1;
    unguard;
}

INT ZCPetitionFeedBackWnd::OnDestroy() {
    m_pSubmitBtn = nullptr;
    m_pComment = nullptr;
    for (ZCCheckBox*& Box : m_pChoices) Box = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCPetitionFeedBackWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base runs first, so a clicked box has already toggled itself before its handler restores
    // the radio state. Each choice id has its own handler.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
    case CHOICE0_ID + 0: return SelectChoice0();
    case CHOICE0_ID + 1: return SelectChoice1();
    case CHOICE0_ID + 2: return SelectChoice2();
    case CHOICE0_ID + 3: return SelectChoice3();
    case CHOICE0_ID + 4: return SelectChoice4();
    case SUBMIT_ID: return OnSubmitBtnClick();
    default: return 0;
    }
}

// Checks only the box at Index and unchecks all others. An Index outside the range leaves every
// box unchecked. Always returns 1.
INT ZCPetitionFeedBackWnd::SelectChoice(INT Index) {
    // A click on the checked box unchecked it: it is checked again, as a radio button stays.
    for (INT i = 0; i < CHOICE_COUNT; i++)
        if (m_pChoices[i]) m_pChoices[i]->SetCheck(i == Index);
    return 1;
}

// Returns the first checked box, or -1 when none is checked.
INT ZCPetitionFeedBackWnd::GetCheckedChoice() const {
    for (INT i = 0; i < CHOICE_COUNT; i++)
        if (m_pChoices[i] && m_pChoices[i]->IsChecked()) return i;
    return -1;
}

// Counts bytes in the system ANSI code page, including the terminator because the length is -1, so
// "abc" gives 4. Null text or a failed conversion counts as 1, the terminator alone.
INT ZCPetitionFeedBackWnd::GetAnsiBytes(const TCHAR* Text) {
    if (!Text) return 1;
    const int N = WideCharToMultiByte(CP_ACP, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    return N > 0 ? N : 1;
}

INT ZCPetitionFeedBackWnd::OnSubmitBtnClick() {
    guard(ZCPetitionFeedBackWnd::OnSubmitBtnClick);
    Q5ParamStack Stack(FeedBackStackCells);
    for (INT i = 0; i < CHOICE_COUNT; i++)
        if (m_pChoices[i] && m_pChoices[i]->IsChecked()) Stack.PushBack(i);
    const TCHAR* Got = m_pComment ? m_pComment->GetString() : nullptr;
    // The copy keeps the comment's characters alive past the edit's next call, until the request
    // has been made.
    const FString Comment = Got ? Got : TEXT("");
    // The limit includes the terminator: a count equal to COMMENT_BYTES passes. A longer comment
    // gets a system message, and the form stays open with its contents.
    if (GetAnsiBytes(Got ? *Comment : nullptr) > COMMENT_BYTES) {
        if (GConsoleWnd) GConsoleWnd->AddSystemMessage(MSG_CommentTooLong, 0);
        return 1;
    }
    // The comment goes after the choices. It is null when there is no edit box.
    Stack.PushBack(Got ? *Comment : (const TCHAR*)nullptr);
    if (GConsoleWnd) GConsoleWnd->RequestPetitionFeedback(&Stack);
    // Hiding also resets the form through the HideWindow override below.
    HideWindow();
    return 1;
    unguard;
}

// Every hide goes through here, whether after a submit or any other close. It clears the comment
// and restores DEFAULT_CHOICE so the next opening starts fresh.
void ZCPetitionFeedBackWnd::HideWindow() {
    guard(ZCPetitionFeedBackWnd::HideWindow);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (ZCPetitionWnd* Petition = Root ? dynamic_cast<ZCPetitionWnd*>(Root->GetWnd(CWND_Petition)) : nullptr)
        Petition->DisableFeedBack();
    if (m_pComment) m_pComment->Clear();
    SelectChoice(DEFAULT_CHOICE);
    ZCWnd::HideWindow();
    unguard;
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCPetitionFeedBackWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetitionFeedBackWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background starts at y = 20, below the title bar, and fills the rest of the height. The
    // labels follow in window coordinates.
    if (m_pBackTexture)
        Device->DrawTexture(0, FeedBackBackTop, W, H - FeedBackBackTop, 0, 0, W, H - FeedBackBackTop, m_pBackTexture, 255);
    for (const FFeedBackLabel& Label : FeedBackLabels)
        if (const TCHAR* Text = GQ5GameData.GetSystemString(Label.String))
            if (*Text) Device->DrawTextW(Label.X, Label.Y, PetitionTextColor, Text);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
