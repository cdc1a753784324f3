// ZCPetitionBeginWnd: the petition request form (see ZPetitionWnd.h).
#include "ZPetitionWnd.h"

#include "GameData.h"
#include "UnConfig.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZHtmlViewer.h"
#include "ZMultiEdit.h"

// Lets the player file a petition. The form lists categories read from localization.ini in a combo
// box, shows the chosen category's help page, and takes the petition text in a multi-line edit.
// OnCreate builds the children and adds a prompt entry before the categories, so combo index i
// stands for m_Categories[i - 1]. Submit checks the category and text, sends the request through
// the console, restarts the petition conversation with the player's own line, and then clears and
// hides the form. OpenPetitionForm resets the form, may prefill its text, and shows it.
VELPANE_CONSOLE_WINDOW(ZCPetitionBeginWnd)

namespace {

const TCHAR* const PetitionBeginIni = TEXT("localization.ini");
constexpr INT PetitionBeginTitleHeight = 20;

struct FPetitionBeginPlace {
    INT X, Y, W, H;
};
constexpr FPetitionBeginPlace PetitionBeginComboPlace{51, 50, 145, 17};
constexpr FPetitionBeginPlace PetitionBeginHelpPlace{8, 79, 240, 141};
constexpr FPetitionBeginPlace PetitionBeginTextPlace{8, 241, 240, 124};
constexpr FPetitionBeginPlace PetitionBeginSubmitPlace{51, 372, 76, 23};
constexpr FPetitionBeginPlace PetitionBeginCancelPlace{131, 372, 76, 23};

// The labels: system string and place.
struct FPetitionBeginLabel {
    INT String;
    INT X, Y;
};
constexpr FPetitionBeginLabel PetitionBeginLabels[] = {
    {ZCPetitionBeginWnd::STR_CategoryLabel, 22, 30},
    {ZCPetitionBeginWnd::STR_HelpLabel, 22, 53},
    {ZCPetitionBeginWnd::STR_TextLabel, 22, 226},
};

// Every child is placed with the same trailing arguments. The overload with an id sets the control
// id before placing, so its notifies reach WindowProc.
template <class T> T* PetitionBeginPlaced(T* Wnd, const FPetitionBeginPlace& P) {
    Wnd->SetPosition(P.X, P.Y, P.W, P.H, 0, 0, 3);
    return Wnd;
}

template <class T> T* PetitionBeginPlaced(T* Wnd, DWORD ID, const FPetitionBeginPlace& P) {
    Wnd->SetControlID(ID);
    return PetitionBeginPlaced(Wnd, P);
}

ZCButton* PetitionBeginMakeButton(DWORD ID, INT Title, const FPetitionBeginPlace& P) {
    ZCButton* Btn = PetitionBeginPlaced(
        new ZCButton(TEXT("Q5UI_vd3.Button.btn1_normal"), TEXT("Q5UI_vd3.Button.btn1_normalon"), 0), ID, P);
    Btn->SetButtonName(Title);
    return Btn;
}

// Without a console window the notice is silently skipped, and the caller still returns as if it
// had been shown.
void PetitionBeginNotice(INT Message) {
    if (GConsoleWnd) GConsoleWnd->ShowSystemMsgDialog(Message);
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

INT ZCPetitionBeginWnd::OnCreate() {
    guard(ZCPetitionBeginWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.PetitionWnd.petition1_back"), 1);

    ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
    Title->SetControlID(TITLE_ID);
    Title->SetPosition(0, 0, W, PetitionBeginTitleHeight, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);

    m_pCategory = AdoptChild(PetitionBeginPlaced(new ZCComboBox(), CATEGORY_ID, PetitionBeginComboPlace), ZWS_SHOW);
    m_pHelpPage = AdoptChild(PetitionBeginPlaced(new ZCHtmlViewer(), PetitionBeginHelpPlace), ZWS_SHOW);
    m_pText = AdoptChild(PetitionBeginPlaced(new ZCMultiEdit(), TEXT_ID, PetitionBeginTextPlace), ZWS_SHOW);
    m_pSubmitBtn = AdoptChild(PetitionBeginMakeButton(SUBMIT_ID, STR_Submit, PetitionBeginSubmitPlace), ZWS_SHOW);
    m_pCancelBtn = AdoptChild(PetitionBeginMakeButton(CANCEL_ID, STR_Cancel, PetitionBeginCancelPlace), ZWS_SHOW);

    // The prompt takes combo index 0. A selection of 0 therefore means no category, and category n
    // sits at index n.
    if (m_pCategory) m_pCategory->AddString(STR_CategoryPrompt);
    LoadCategories();
    return 1;
    unguard;
}

INT ZCPetitionBeginWnd::OnDestroy() {
    // The categories go with the form; a new OnCreate loads them afresh.
    m_Categories.Empty();
    // The children are registered: the window tree deletes them with the form.
    m_pSubmitBtn = m_pCancelBtn = nullptr;
    m_pHelpPage = nullptr;
    m_pCategory = nullptr;
    m_pText = nullptr;
    return ZCWnd::OnDestroy();
}

// Reads the count from the CategoryNum section, then the sections Category1 to CategoryN, each
// with a Title string id and a Link. Loading stops at the first section missing either key, so
// later sections are dropped. A missing count means no categories. Entries are appended without
// emptying first, and they go to m_Categories and the combo in the same order.
void ZCPetitionBeginWnd::LoadCategories() {
    guard(ZCPetitionBeginWnd::LoadCategories);
    if (!GConfig) return;
    INT Count = 0;
    if (!GConfig->GetInt(TEXT("CategoryNum"), TEXT("Num"), Count, PetitionBeginIni)) Count = 0;
    for (INT i = 1; i <= Count; i++) {
        TCHAR Section[32];
        appSnprintf(Section, 32, TEXT("Category%d"), i);
        FCategory Entry;
        TCHAR Link[LINK_CHARS + 1] = {};
        if (!GConfig->GetInt(Section, TEXT("Title"), Entry.Title, PetitionBeginIni)) break;
        // The link is truncated to LINK_CHARS characters by the buffer.
        if (!GConfig->GetString(Section, TEXT("Link"), Link, LINK_CHARS + 1, PetitionBeginIni)) break;
        Entry.Link = Link;
        m_Categories.AddItem(Entry);
        if (m_pCategory) m_pCategory->AddString(Entry.Title);
    }
    unguard;
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCPetitionBeginWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // Only control notifies are dispatched by the id in WParam. For the combo box, LParam carries
    // the selected index, and notifies from other controls return 0.
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
    case CATEGORY_ID: return OnCategorySelected((INT)LParam);
    case SUBMIT_ID: return OnSubmitBtnClick();
    case CANCEL_ID: return OnCancelBtnClick();
    default: return 0;
    }
}

UBOOL ZCPetitionBeginWnd::GetHelpPagePath(const FString& Link, FString& Out) {
    // The Link comes from a file anyone may edit: only a page of the pages folder is opened.
    if (HtmlResolvePagePath(*Link, HTML_PAGES_FOLDER, Out)) return 1;
    // A refused link is logged, and the caller loads no page.
    if (GLog) GLog->Logf(TEXT("Petition form: help page refused: %s"), *Link);
    return 0;
}

INT ZCPetitionBeginWnd::OnCategorySelected(INT Index) {
    guard(ZCPetitionBeginWnd::OnCategorySelected);
    // Index 0 is the prompt and is ignored, as is anything past the last category. For example,
    // index 2 opens the link of m_Categories[1].
    if (Index < 1 || Index > m_Categories.Num() || !m_pHelpPage) return 1;
    FString Path;
    if (GetHelpPagePath(m_Categories[Index - 1].Link, Path)) m_pHelpPage->LoadHtml(*Path);
    return 1;
    unguard;
}

INT ZCPetitionBeginWnd::OnSubmitBtnClick() {
    guard(ZCPetitionBeginWnd::OnSubmitBtnClick);
    const INT Category = m_pCategory ? m_pCategory->GetSelectedNum() : 0;
    // Zero means the prompt is selected or there is no combo box.
    if (Category == 0) {
        PetitionBeginNotice(MSG_NoCategory);
        return 1;
    }
    const TCHAR* Got = m_pText ? m_pText->GetString() : nullptr;
    // The edit's buffer lasts only until its next call: keep a copy.
    const FString Text = Got ? Got : TEXT("");
    // The accepted length is TEXT_MIN <= Len < TEXT_LIMIT, counted in characters. On a failed
    // check only the first failure is reported, and the form stays open with its text.
    if (Text.Len() < TEXT_MIN) {
        PetitionBeginNotice(MSG_TextTooShort);
        return 1;
    }
    if (Text.Len() >= TEXT_LIMIT) {
        PetitionBeginNotice(MSG_TextTooLong);
        return 1;
    }
    ZConsoleWnd* Console = GConsoleWnd;
    // The category is sent as its combo index, starting at 1.
    if (Console) Console->RequestPetition(*Text, Category);
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    if (ZCWnd* Wnd = Root ? Root->GetWnd(CWND_Petition) : nullptr) {
        // The conversation window is emptied of older lines even when it does not implement
        // ZConsolePetitionChat. Only a window that does gets the player's text as "Speaker :
        // text".
        Wnd->Clear();
        if (ZConsolePetitionChat* Conversation = dynamic_cast<ZConsolePetitionChat*>(Wnd)) {
            const TCHAR* Speaker = GQ5GameData.GetSystemString(STR_OwnLineSpeaker);
            const FString Line = FString::Printf(TEXT("%s : %s"), Speaker ? Speaker : TEXT(""), *Text);
            Conversation->AddChatMessage(*Line, PetitionTextColor, 0, 0);
        }
    }
    // The form is cleared and hidden only after a successful request.
    Clear();
    HideWindow();
    return 1;
    unguard;
}

INT ZCPetitionBeginWnd::OnCancelBtnClick() {
    guard(ZCPetitionBeginWnd::OnCancelBtnClick);
    // The cancel request is sent whether or not a petition was submitted; the form is then reset
    // and hidden.
    if (GConsoleWnd) GConsoleWnd->RequestPetitionCancel();
    Clear();
    HideWindow();
    return 1;
    unguard;
}

void ZCPetitionBeginWnd::OpenPetitionForm(const TCHAR* Text) {
    guard(ZCPetitionBeginWnd::OpenPetitionForm);
    // Clearing first keeps an earlier category, text or help page from carrying over. Only
    // non-empty text is prefilled.
    Clear();
    if (Text && *Text && m_pText) m_pText->SetString(Text);
    ShowWindow();
    SetFocus();
    unguard;
}

void ZCPetitionBeginWnd::Clear() {
    // The combo returns to the prompt. The categories themselves stay loaded.
    if (m_pCategory) m_pCategory->SetSelectedNum(0);
    if (m_pText) m_pText->Clear();
    if (m_pHelpPage) m_pHelpPage->ReleaseHtml();
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCPetitionBeginWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetitionBeginWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background starts below the 20-pixel title bar and fills the rest of the height. Labels
    // are drawn in window coordinates, and empty or missing strings are skipped.
    if (m_pBackTexture)
        Device->DrawTexture(0, PetitionBeginTitleHeight, W, H - PetitionBeginTitleHeight, 0, 0, W,
                            H - PetitionBeginTitleHeight, m_pBackTexture, 255);
    for (const FPetitionBeginLabel& Label : PetitionBeginLabels)
        if (const TCHAR* Text = GQ5GameData.GetSystemString(Label.String))
            if (*Text) Device->DrawTextW(Label.X, Label.Y, PetitionTextColor, Text);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
