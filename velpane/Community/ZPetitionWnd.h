// The player's petition windows:
//   - ZCPetitionBeginWnd, engine class "CPetitionBeginWnd": the request form. A category from
//     the list "localization.ini" gives ([CategoryNum] Num, [Category<n>] Title and Link),
//     the category's help page from the pages folder, a free text, submit and cancel.
//   - ZCPetitionWnd, engine class "CPetitionWnd": the conversation with the game master. Its
//     input line sends petition chat (type 6); its feedback button is enabled by the server's
//     end-of-petition event and disabled again by cancel, hide or a finished feedback.
//   - ZCPetitionFeedBackWnd, engine class "CPetitionFeedBackWnd": five rating choices acting
//     as one radio group (choice 2 to start with) and a comment, sent once.
//
// Input that the server would refuse never leaves: no category (message 804), a text under 5
// or of 255 characters and more (386, 971), a comment of 512 ANSI bytes or more with its
// terminator (327). A category's help page is loaded only when its Link is a plain file name
// inside the pages folder; anything else ("..", folders, drive letters, absolute paths) is
// logged and no page is loaded.
//
// Sibling files: ZPetitionBeginWnd.cpp, ZPetitionFeedBackWnd.cpp (this family's other two
// windows); ZPetitionWnd.cpp holds the conversation window and the line rule the game
// master's petition window shares (ZGMPetitionWnd.h).
//
// Slots overridden: ZCPetitionBeginWnd 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear,
// 89 OnPaint, then OnSubmitBtnClick, OnCancelBtnClick, OnCategorySelected. ZCPetitionWnd 25,
// 37, 38, 73 HideWindow, 85, 89, then OnChatEditBox, OnReservedCtrl, OnCancelBtnClick,
// OnFeedBackBtnClick. ZCPetitionFeedBackWnd 25, 37, 38, 73, 89, then SelectChoice0 to
// SelectChoice4, OnSubmitBtnClick.
#pragma once

#include "ZConsole.h"
#include "ZWnd.h"

class ZCButton;
class ZCComboBox;
class ZCCheckBox;
class ZCEditBox;
class ZCFrameCtrl;
class ZCGDevice;
class ZCHtmlViewer;
class ZCMultiEdit;
class ZCTextListBox;
class UTexture;

// Colour of the labels, the player's own lines and every petition chat line (type 6).
constexpr DWORD PetitionTextColor = 0xFFDCDCDC;
// Chat types of the conversation: the player's and the game master's petition lines.
enum EPetitionChatType { PETCHAT_Player = 6, PETCHAT_GameMaster = 7 };

// Adds one conversation line to List: a petition chat line (type 6) as it stands in
// PetitionTextColor, its continuation rows indented 12 pixels; any other type with its line
// markers made line breaks (the console's GetNewLineString), in Color, unindented. Nothing
// without a list or text.
void PetitionAddConversationLine(ZCTextListBox* List, const TCHAR* Text, DWORD Color, INT ChatType);

// The two conversation windows (the player's and the game master's) are laid out alike: a
// title bar, the conversation list, the input line, and two buttons on one row below.
struct FPetitionConversationParts {
    ZCFrameCtrl* Title = nullptr;
    ZCTextListBox* List = nullptr;
    ZCEditBox* Input = nullptr;
    ZCButton* Left = nullptr;
    ZCButton* Right = nullptr;
};
// Makes Wnd's background texture and those parts, with the given control IDs and button titles
// (system strings).
FPetitionConversationParts PetitionBuildConversation(ZCWnd* Wnd, UTexture*& OutBack, DWORD TitleID, DWORD ListID,
                                                     DWORD InputID, DWORD LeftID, INT LeftTitle, DWORD RightID,
                                                     INT RightTitle);
// The background below the title bar.
void PetitionPaintConversation(ZCWnd* Wnd, ZCGDevice* Device, UTexture* Back);

// ---- Request form -------------------------------------------------------------------------

class ZCPetitionBeginWnd : public ZCWnd, public ZConsolePetitionForm {
    DECLARE_CLASS(ZCPetitionBeginWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        TITLE_ID = 0xF0A0B5,
        CATEGORY_ID = 0xF0E0A1,
        SUBMIT_ID = 0xF0E0A2,
        CANCEL_ID = 0xF0E0A3,
        TEXT_ID = 0xF0E0A4,
    };
    // Numbered texts: system messages of the refusals.
    enum { MSG_NoCategory = 804, MSG_TextTooShort = 386, MSG_TextTooLong = 971 };
    // Numbered texts: system strings.
    enum {
        STR_Submit = 694,
        STR_Cancel = 473,
        STR_CategoryPrompt = 695,  // the combo box's entry 0: no category chosen
        STR_OwnLineSpeaker = 708,  // names the player's own request line
        STR_CategoryLabel = 705,
        STR_HelpLabel = 412,
        STR_TextLabel = 707,
    };
    // The text's bounds in characters: at least TEXT_MIN, below TEXT_LIMIT.
    enum { TEXT_MIN = 5, TEXT_LIMIT = 255 };
    // A category's Link holds at most this many characters.
    enum { LINK_CHARS = 256 };

    // One category: the system string shown in the combo box and its help page's file name.
    struct FCategory {
        INT Title = 0;
        FString Link;
    };

    ZCPetitionBeginWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Combo box back to the prompt, text emptied, help page dropped.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnSubmitBtnClick();
    virtual INT OnCancelBtnClick();
    // Combo index 1 .. categories: that category's help page; 0 or beyond: nothing.
    virtual INT OnCategorySelected(INT Index);

    // ZConsolePetitionForm: cleared, Text (when not empty) put into the text box, shown and
    // focused.
    void OpenPetitionForm(const TCHAR* Text) override;

    // Fills the table and the combo box from "localization.ini" up to the first category
    // section that lacks Title or Link.
    void LoadCategories();
    // The path of a category's help page in the pages folder, into Out; 0 (logged) for a
    // Link that names anything but a plain file name there.
    static UBOOL GetHelpPagePath(const FString& Link, FString& Out);

    const TArray<FCategory>& GetCategories() const { return m_Categories; }
    ZCButton* GetSubmitButton() const { return m_pSubmitBtn; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }
    ZCHtmlViewer* GetHelpPage() const { return m_pHelpPage; }
    ZCComboBox* GetCategoryBox() const { return m_pCategory; }
    ZCMultiEdit* GetTextEdit() const { return m_pText; }

    ZCButton* m_pSubmitBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCHtmlViewer* m_pHelpPage = nullptr;
    ZCComboBox* m_pCategory = nullptr;
    ZCMultiEdit* m_pText = nullptr;
    UTexture* m_pBackTexture = nullptr;
    TArray<FCategory> m_Categories;
};

// ---- Conversation -------------------------------------------------------------------------

class ZCPetitionWnd : public ZCWnd, public ZConsolePetitionWindow {
    DECLARE_CLASS(ZCPetitionWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        TITLE_ID = 0xF0A0B5,
        LIST_ID = 0xF0A0B1,
        INPUT_ID = 0xF0A0B2,
        RESERVED_ID = 0xF0A0B3,  // no control has it; its notification is taken and ignored
        CANCEL_ID = 0xF0A0B4,
        FEEDBACK_ID = 0xF0ABB6,
    };
    enum { STR_Title = 470, STR_Cancel = 473, STR_FeedBack = 849 };
    enum { INPUT_MAX_CHARS = 1024, LIST_MAX_ROWS = 200, LIST_SHOWN_ROWS = 17, LIST_ROW_SPACING = 17 };

    ZCPetitionWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The feedback button goes off with the window.
    void HideWindow() override;                                       // 73
    // Input line and conversation emptied.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Code 1 (Enter) sends a non-empty input as petition chat; the input is emptied.
    virtual INT OnChatEditBox(INT Code);
    virtual INT OnReservedCtrl() { return 1; }
    virtual INT OnCancelBtnClick();
    virtual INT OnFeedBackBtnClick();

    // ZConsolePetitionWindow
    void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) override;
    void EnableFeedBack() override;
    void DisableFeedBack();

    ZCTextListBox* GetList() const { return m_pList; }
    ZCEditBox* GetInput() const { return m_pInput; }
    ZCButton* GetCancelButton() const { return m_pCancelBtn; }
    ZCButton* GetFeedBackButton() const { return m_pFeedBackBtn; }

    UTexture* m_pBackTexture = nullptr;
    ZCEditBox* m_pInput = nullptr;
    ZCTextListBox* m_pList = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCButton* m_pFeedBackBtn = nullptr;
};

// ---- Feedback form ------------------------------------------------------------------------

class ZCPetitionFeedBackWnd : public ZCWnd {
    DECLARE_CLASS(ZCPetitionFeedBackWnd, ZCWnd, 0, Velpane)
public:
    enum { CHOICE_COUNT = 5, DEFAULT_CHOICE = 2 };
    enum : DWORD {
        CHOICE0_ID = 0xFF00A1,  // choice n has CHOICE0_ID + n
        TITLE_ID = 0xFF00A6,
        SUBMIT_ID = 0xFF00A7,
        COMMENT_ID = 0xFF00A8,
    };
    enum {
        STR_Choice0 = 850,  // choice n is titled by STR_Choice0 + n
        STR_Submit = 140,
        STR_RatingLabel = 855,
        STR_CommentLabel = 856,
        MSG_CommentTooLong = 327,
    };
    // The comment's ANSI form with its terminator must fit in this many bytes.
    enum { COMMENT_BYTES = 512 };

    ZCPetitionFeedBackWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Resets the form (comment emptied, choice 2) and disables the conversation's feedback
    // button: feedback is given once per end of petition.
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT SelectChoice0() { return SelectChoice(0); }
    virtual INT SelectChoice1() { return SelectChoice(1); }
    virtual INT SelectChoice2() { return SelectChoice(2); }
    virtual INT SelectChoice3() { return SelectChoice(3); }
    virtual INT SelectChoice4() { return SelectChoice(4); }
    virtual INT OnSubmitBtnClick();

    // The box n checked, the four others not.
    INT SelectChoice(INT Index);
    // The checked choice's index, -1 when none is.
    INT GetCheckedChoice() const;
    // The bytes of Text in the system's ANSI code page, the terminator included (1 for null).
    static INT GetAnsiBytes(const TCHAR* Text);

    ZCCheckBox* GetChoice(INT Index) const { return (Index >= 0 && Index < CHOICE_COUNT) ? m_pChoices[Index] : nullptr; }
    ZCMultiEdit* GetComment() const { return m_pComment; }
    ZCButton* GetSubmitButton() const { return m_pSubmitBtn; }

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pSubmitBtn = nullptr;
    ZCMultiEdit* m_pComment = nullptr;
    ZCCheckBox* m_pChoices[CHOICE_COUNT] = {};
};
