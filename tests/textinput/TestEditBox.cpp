// The single-line edit box driven through the root dispatch: typing, editing keys,
// selection, limits, number formatting, chat notifications and completion, passwords.
#include <vector>

#include "EditBoxTestSupport.h"
#include "EngineGlobals.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZIME.h"
#include "ZIMEManager.h"
#include "ZKoreanIME.h"

using namespace EditKeys;

namespace {

struct FTypingCase {
    const char* Name;
    INT EditType;
    INT Limit;
    std::u16string Keys;
    const char* Text;   // GetString ("<null>" for none)
    const char* Left;   // the left part (caret position), as shown
};

std::u16string K(std::initializer_list<std::u16string> Parts) {
    std::u16string Out;
    for (const auto& P : Parts) Out += P;
    return Out;
}

std::u16string S(char16_t C) { return std::u16string(1, C); }

}  // namespace

TEST_F(FEditBoxTest, TypingAndEditingKeys) {
    const std::vector<FTypingCase> Cases = {
        {"plain typing", EBT_Default, 0, u"abc", "abc", "abc"},
        {"control characters are never inserted", EBT_Default, 0, u"a\tb\x01\x1b" u"c\x7f", "abc", "abc"},
        {"backspace", EBT_Default, 0, K({u"abc", S(BS)}), "ab", "ab"},
        {"backspace on an empty box", EBT_Default, 0, K({S(BS), S(BS)}), "<null>", ""},
        {"left then type inserts", EBT_Default, 0, K({u"ac", S(LEFT), u"b"}), "abc", "ab"},
        {"right at the end does nothing", EBT_Default, 0, K({u"ab", S(RIGHT), S(RIGHT)}), "ab", "ab"},
        {"home and delete", EBT_Default, 0, K({u"abc", S(HOME), S(DEL)}), "bc", ""},
        {"delete at the end does nothing", EBT_Default, 0, K({u"abc", S(DEL)}), "abc", "abc"},
        {"home, type, end, type", EBT_Default, 0, K({u"abc", S(HOME), u"x", S(END), u"y"}), "xabcy", "xabcy"},
        {"enter leaves the text", EBT_Default, 0, K({u"abc", S(ENTER)}), "abc", "abc"},
        {"limit 5 refuses the sixth", EBT_Default, 5, u"abcdefg", "abcde", "abcde"},
        {"limit 5: a selection is replaced", EBT_Default, 5,
         K({u"abcde", S(SHIFT), S(LEFT), S(LEFT), S(UNSHIFT), u"x"}), "abcx", "abcx"},
        {"shift+home then typing replaces all", EBT_Default, 0, K({u"abc", S(SHIFT), S(HOME), S(UNSHIFT), u"x"}),
         "x", "x"},
        {"shift+end from the start then backspace", EBT_Default, 0,
         K({u"abc", S(HOME), S(SHIFT), S(END), S(UNSHIFT), S(BS)}), "<null>", ""},
        {"shift+left then delete", EBT_Default, 0, K({u"abcd", S(SHIFT), S(LEFT), S(LEFT), S(UNSHIFT), S(DEL)}),
         "ab", "ab"},
        {"number: digits grouped", EBT_Number, 0, u"1234567", "1234567", "1,234,567"},
        {"number: letters ignored", EBT_Number, 0, u"12a3-4", "1234", "1,234"},
        {"number: backspace after a comma removes the digit before it", EBT_Number, 0,
         K({u"1234", S(LEFT), S(LEFT), S(LEFT), S(BS)}), "234", ""},
        {"number: left skips the comma", EBT_Number, 0, K({u"1234", S(LEFT), S(LEFT), S(LEFT)}), "1234", "1,"},
        {"chat: plain text", EBT_Chat, 0, u"hi there", "hi there", "hi there"},
        {"password keeps the text", EBT_Password, 0, u"s3cret", "s3cret", "s3cret"},
    };
    for (const FTypingCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCEditBoxProbe* Box = MakeBox(C.EditType, C.Limit);
        Play(C.Keys);
        EXPECT_EQ(Utf8(Box->GetString()), C.Text);
        EXPECT_EQ(Utf8(Box->Left()), C.Left);
        Box->KillFocus();
        Box->HideWindow();
    }
}

TEST_F(FEditBoxTest, EnterNotifiesAndCompletes) {
    ZCEditBoxProbe* Box = MakeBox();
    Play(S(ENTER));
    EXPECT_EQ(TakeLog(), "P:notify(7,0)");
    Play(u"hi");
    EXPECT_EQ(TakeLog(), "S:OnChangeEditBox(Edit) S:OnChangeEditBox(Edit)");
    Play(S(ENTER));
    EXPECT_EQ(TakeLog(), "P:notify(7,1) S:OnCompleteEditBox(Edit)");
    EXPECT_EQ(Utf8(Box->GetString()), "hi");
}

TEST_F(FEditBoxTest, ChatNotificationsOnlyInChatBoxes) {
    struct FCase {
        INT EditType;
        const char* Expected;
    };
    for (const FCase& C : {FCase{EBT_Chat, "P:notify(7,3) P:notify(7,4) P:notify(7,5)"}, FCase{EBT_Default, ""}}) {
        SCOPED_TRACE(C.EditType);
        ZCEditBoxProbe* Box = MakeBox(C.EditType);
        Play(K({u"\"", S(UP), S(DOWN), u"\""}));
        std::string Log;
        for (const std::string& E : EventLog())
            if (E.rfind("P:notify", 0) == 0) Log += (Log.empty() ? "" : " ") + E;
        EventLog().clear();
        EXPECT_EQ(Log, C.Expected);
        Box->HideWindow();
    }
}

TEST_F(FEditBoxTest, ChatMarkStopsAFloodAndClearsTheBox) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Chat, 0, 1);
    Play(u"spam");
    TakeLog();
    // A repeated sentence's mark grows 2000, 4200, ... 18974, 22871: the eighth line passes
    // the start limit of 20000.
    for (INT i = 0; i < 7; i++) {
        Play(S(ENTER));
        EXPECT_EQ(TakeLog(), "P:notify(7,1) S:OnCompleteEditBox(Edit)") << i;
    }
    Play(S(ENTER));
    EXPECT_EQ(TakeLog(), "S:OnChatMarkedEditBox(Edit)");
    EXPECT_EQ(Box->GetString(), nullptr);
    // The marks decay 200 a second with the box's timer until chatting is free again.
    for (INT i = 0; i < 65; i++) Box->WindowProc(WM_TIMER, EDITBOX_TIMER_CHATMARK, 0);
    Play(u"ok");
    TakeLog();
    Play(S(ENTER));
    EXPECT_EQ(TakeLog(), "P:notify(7,1) S:OnCompleteEditBox(Edit)");
}

TEST_F(FEditBoxTest, ChatMarkNeverCountsAPassword) {
    // The flood marks keep the lines they count; a password box's lines are never among them.
    ZCEditBoxProbe* Box = MakeBox(EBT_Password, 0, 1);
    Play(u"hunter2");
    TakeLog();
    for (INT i = 0; i < 6; i++) {
        Play(S(ENTER));
        EXPECT_EQ(TakeLog(), "P:notify(7,1) S:OnCompleteEditBox(Edit)") << i;
    }
    EXPECT_EQ(Utf8(Box->GetString()), "hunter2");
}

TEST_F(FEditBoxTest, EditingKeysWorkWithoutALanguageObject) {
    // A language type without an input-method object composes nothing, so nothing holds the
    // editing keys back.
    GLanguageType = 6;
    ZCEditBoxProbe* Box = MakeBox();
    ASSERT_EQ(Box->GetIMEManager()->IsCompositionEnd(), -1);
    Play(K({u"abcd", S(BS), S(LEFT), u"x", S(HOME), S(DEL), S(END), u"y"}));
    EXPECT_EQ(Utf8(Box->GetString()), "bxcy");
    GLanguageType = LANG_English;
}

TEST_F(FEditBoxTest, CharacterLimitAndSetString) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 5);
    Box->SetLimitedCharNum(0);  // ignored: the limit stays 5
    EXPECT_EQ(Box->GetLimitedCharNum(), 5);
    Box->SetString(TEXT("abc"), 1);
    Box->SetString(TEXT("XY"), 0);
    EXPECT_EQ(Utf8(Box->GetString()), "XYabc");
    EXPECT_EQ(Box->CanType(), 0);
    Box->SetString(TEXT("more"), 1);  // the box is full: nothing changes
    EXPECT_EQ(Utf8(Box->GetString()), "XYabc");
    Box->Clear();
    EXPECT_EQ(Box->CanType(), 1);
    EXPECT_EQ(Box->GetString(), nullptr);
}

TEST_F(FEditBoxTest, NumberSetStringStaysInsideItsBuffers) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Number);
    std::u16string Long(300, u'9');
    Box->SetString((const TCHAR*)Long.c_str(), 1);
    EXPECT_EQ(appStrlen(Box->GetString()), (INT)ZCEditBox::NUMBER_MAX_DIGITS);
    EXPECT_LT(Box->Left().Len() + Box->Right().Len(), (INT)ZCEditBox::NUMBER_BUFFER);
    // Typing more is refused, the text stays as it was.
    Play(u"1");
    EXPECT_EQ(appStrlen(Box->GetString()), (INT)ZCEditBox::NUMBER_MAX_DIGITS);

    // Digits already in the box keep their place: a long text is cut, not them, and a digit
    // typed with the caret inside a full box pushes none out.
    ZCEditBoxProbe* Kept = MakeBox(EBT_Number);
    Play(K({u"7", S(HOME)}));
    Kept->SetString((const TCHAR*)Long.c_str(), 1);
    ASSERT_EQ(appStrlen(Kept->GetString()), (INT)ZCEditBox::NUMBER_MAX_DIGITS);
    const std::string Full = Utf8(Kept->GetString());
    EXPECT_EQ(Full.back(), '7');
    Play(K({S(LEFT), S(LEFT), S(LEFT), u"1"}));
    EXPECT_EQ(Utf8(Kept->GetString()), Full);

    // A set text passes the character limit whole (only its digits), and then the box is full.
    ZCEditBoxProbe* Limited = MakeBox(EBT_Number, 9);
    Limited->SetString(TEXT("12,345,678,901x"), 1);
    EXPECT_EQ(Utf8(Limited->GetString()), "12345678901");
    EXPECT_EQ(Utf8(Limited->Left()), "12,345,678,901");
    EXPECT_EQ(Limited->CanType(), 0);
    Limited->SetString(TEXT("2"), 1);
    EXPECT_EQ(Utf8(Limited->GetString()), "12345678901");
}

TEST_F(FEditBoxTest, DeleteStringCountsOverTheComposition) {
    ZCEditBoxProbe* Box = MakeBox();
    Play(K({u"abcd", S(LEFT), S(LEFT)}));
    ZCKoreanIME* Ime = Box->GetIMEManager() ? Box->GetIMEManager()->m_pKoreanIME : nullptr;
    ASSERT_NE(Ime, nullptr);
    appStrcpy(Ime->m_CompStr, TEXT("XY"));
    Box->WindowProc(IMERELAY_COMPOSITION, 'Y', 0);
    ASSERT_EQ(Utf8(Box->GetComposition()), "XY");
    Box->DeleteString(3);  // left "ab", composition "XY", right "cd": index 3 is 'Y'
    EXPECT_EQ(Utf8(Box->GetComposition()), "X");
    Box->DeleteString(0);
    EXPECT_EQ(Utf8(Box->Left()), "b");
    Box->DeleteString(99);  // beyond the end: nothing
    EXPECT_EQ(Utf8(Box->GetString()), "bcd");
}

TEST_F(FEditBoxTest, CompositionBlocksEnterAndArrowsAndCommitsOnFocusLoss) {
    ZCEditBoxProbe* Box = MakeBox();
    Play(u"ab");
    ZCKoreanIME* Ime = Box->GetIMEManager()->m_pKoreanIME;
    ASSERT_NE(Ime, nullptr);
    appStrcpy(Ime->m_CompStr, TEXT("\xD55C"));
    Ime->m_bCompositionEnd = 0;
    Box->WindowProc(IMERELAY_COMPOSITION, 0xD55C, 0);
    TakeLog();
    Play(K({S(ENTER), S(LEFT), S(BS)}));
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(Utf8(Box->Left()), "ab");
    // Losing the focus keeps what the player saw: the composition joins the text.
    Box->KillFocus();
    EXPECT_EQ(Utf8(Box->GetString()), "ab\xED\x95\x9C");
    EXPECT_EQ(Box->GetComposition().Len(), 0);
}

TEST_F(FEditBoxTest, IMEResultAndCaretQuery) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 4);
    ZCKoreanIME* Ime = Box->GetIMEManager()->m_pKoreanIME;
    ASSERT_NE(Ime, nullptr);
    Play(u"ab");
    appStrcpy(Ime->m_ResultStr, TEXT("\xD55C\xAE00\xB9D0"));
    Box->WindowProc(IMERELAY_RESULT, 0, 0);
    // While the box can type, a committed result is taken whole, past the limit of 4; then the
    // box is full and the next result is refused.
    EXPECT_EQ(Box->GetLeftPart().Len(), 5);
    EXPECT_EQ(Box->CanType(), 0);
    appStrcpy(Ime->m_ResultStr, TEXT("x"));
    Box->WindowProc(IMERELAY_RESULT, 0, 0);
    EXPECT_EQ(Box->GetLeftPart().Len(), 5);

    ZCRouteLogWnd* Asker = Top("Asker", ZWS_SHOW, 0, 0, 10, 10);
    Box->WindowProc(IMERELAY_QUERYCARET, (WPARAM)Asker->GetHandle(), 0);
    ASSERT_TRUE(Asker->LastParams.count(IMERELAY_CARETANSWER));
    EXPECT_EQ((INT)Asker->LastParams[IMERELAY_CARETANSWER].first, Box->GetIMECaretX());
    EXPECT_EQ((INT)Asker->LastParams[IMERELAY_CARETANSWER].second, 137);  // pop-ups above, English
}

TEST_F(FEditBoxTest, NumberBoxTakesComposedDigitsWithinItsBuffers) {
    // A Number box commits its composition when it is all digits; more digits than the number
    // buffers hold are cut, never the digits already in the box.
    ZCEditBoxProbe* Box = MakeBox(EBT_Number, 1000);
    ZCKoreanIME* Ime = Box->GetIMEManager()->m_pKoreanIME;
    ASSERT_NE(Ime, nullptr);
    Play(K({u"7", S(HOME)}));
    const std::u16string Digits(120, u'5');
    appStrcpy(Ime->m_CompStr, (const TCHAR*)Digits.c_str());
    Box->WindowProc(IMERELAY_COMPOSITION, '5', 0);
    ASSERT_EQ(Box->GetComposition().Len(), 120);
    Box->WindowProc(IMERELAY_RESULT, 0, 0);
    const std::string Text = Utf8(Box->GetString());
    EXPECT_EQ(Text.size(), (size_t)ZCEditBox::NUMBER_MAX_DIGITS);
    EXPECT_EQ(Text.back(), '7');
    EXPECT_LT(Box->Left().Len() + Box->Right().Len(), (INT)ZCEditBox::NUMBER_BUFFER);
    // A composition holding anything but digits commits nothing.
    appStrcpy(Ime->m_CompStr, TEXT("1a"));
    Box->WindowProc(IMERELAY_COMPOSITION, '1', 0);
    ASSERT_EQ(Utf8(Box->GetComposition()), "1a");
    Box->WindowProc(IMERELAY_RESULT, 0, 0);
    EXPECT_EQ(Utf8(Box->GetString()), Text);
}

TEST_F(FEditBoxTest, MouseSelectsAndPlacesTheCaret) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 0, 0, 200);
    Play(u"hello world");
    PaintTree();
    const ZCRect R = Box->GetWindowRect();
    const INT Y = R.Y + 5;
    // The first click after the focus selects the whole text.
    Click(WM_LBUTTONDOWN, R.X + 20, Y);
    EXPECT_EQ(Box->GetSelectionCount(), -11);
    EXPECT_EQ(Box->GetSelectionWidth(), ZCEditBox::GetTextWidth(TEXT("hello world")));
    Click(WM_LBUTTONUP, R.X + 20, Y);
    // The next click places the caret after "hello"; dragging selects " wo".
    const INT HelloW = ZCEditBox::GetTextWidth(TEXT("hello"));
    Click(WM_LBUTTONDOWN, R.X + HelloW, Y);
    EXPECT_EQ(Utf8(Box->Left()), "hello");
    EXPECT_EQ(Box->GetSelectionCount(), 0);
    Box->WindowProc(WM_MOUSEMOVE, 0, PackPoint(R.X + ZCEditBox::GetTextWidth(TEXT("hello wo")), Y));
    EXPECT_EQ(Box->GetSelectionCount(), 3);
    Click(WM_LBUTTONUP, R.X + 60, Y);
    // Holding Shift alone never selects by moving the mouse.
    Play(S(SHIFT));
    Box->WindowProc(WM_MOUSEMOVE, 0, PackPoint(R.X + 2, Y));
    EXPECT_EQ(Box->GetSelectionCount(), 3);
    Play(S(UNSHIFT));
    Play(u"_");
    EXPECT_EQ(Utf8(Box->GetString()), "hello_rld");
    // A double click selects the whole text again.
    Box->WindowProc(WM_LBUTTONDBLCLK, 0, PackPoint(R.X + 5, Y));
    EXPECT_EQ(Box->GetSelectionCount(), -9);
}

TEST_F(FEditBoxTest, FocusLossRearmsFirstClickAndMovesCaretToTheEnd) {
    ZCEditBoxProbe* Box = MakeBox();
    Play(K({u"abc", S(HOME)}));
    Box->KillFocus();
    EXPECT_EQ(Utf8(Box->Left()), "abc");
    EXPECT_EQ(Box->GetRightPart().Len(), 0);
    Box->SetFocus();
    const ZCRect R = Box->GetWindowRect();
    Click(WM_LBUTTONDOWN, R.X + 3, R.Y + 5);
    EXPECT_EQ(Box->GetSelectionCount(), -3);
}

TEST_F(FEditBoxTest, DisabledBoxTakesNothing) {
    ZCEditBoxProbe* Box = MakeBox();
    Play(u"abc");
    Box->SetEnable(0);
    Play(K({u"de", S(BS), S(HOME), S(DEL)}));
    EXPECT_EQ(Utf8(Box->GetString()), "abc");
}

TEST_F(FEditBoxTest, CaretBlinksOnItsTimer) {
    ZCEditBoxProbe* Box = MakeBox();
    const INT Phase = Box->GetCaretPhase();
    Box->WindowProc(WM_TIMER, EDITBOX_TIMER_CARET, 0);
    EXPECT_NE(Box->GetCaretPhase(), Phase);
    Box->WindowProc(WM_TIMER, EDITBOX_TIMER_CARET, 0);
    EXPECT_EQ(Box->GetCaretPhase(), Phase);
}

TEST_F(FEditBoxTest, LongTextScrollsAndHomeShowsTheStart) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 0, 0, 60);
    // Without a character limit the box takes what fits its width (minus 12 pixels).
    for (INT i = 0; i < 40; i++) {
        Play(u"w");
        PaintTree();
    }
    const INT Taken = Box->GetLeftPart().Len();
    EXPECT_GT(Taken, 0);
    EXPECT_LT(ZCEditBox::GetTextWidth(*Box->GetLeftPart()), 60);
    Play(S(HOME));
    PaintTree();
    EXPECT_EQ(Box->GetScrollOffset(), 0);
    Play(S(END));
    PaintTree();
    EXPECT_LE(Box->GetCaretX(), 60);
}

// SetString scrolls the box so that the left part shown from the scroll offset fits the box
// (less 12 pixels): the first offset, stepping one character at a time, where it does. The
// box finds it without measuring the whole text at every step; the offset must be the same.
TEST_F(FEditBoxTest, SetStringScrollsToTheFirstOffsetThatFits) {
    struct FCase {
        const char* Why;
        std::u16string Before;  // typed first
        std::u16string Text;    // then given to SetString (appended at the caret)
    } Cases[] = {
        {"fits: no scroll", u"", u"short"},
        {"one long word", u"", std::u16string(300, u'W')},
        {"narrow and wide", u"", u"iiiiWWWWiiiiWWWW mmmm llll MMMM iiii WWWW .... " + std::u16string(200, u'i')},
        {"blanks at the end", u"", std::u16string(80, u'm') + u"      "},
        {"wide then narrow", u"", std::u16string(60, u'W') + std::u16string(60, u'i')},
        {"after scrolled typing", u"wwwwwwwwwwwwwwwwwwwwwwwwww", std::u16string(500, u'a')},
        {"long text", u"", [] {
             std::u16string T;
             for (INT i = 0; i < 3000; i++) T += (char16_t)(u"the quick brown fox "[i % 20]);
             return T;
         }()},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCEditBoxProbe* Box = MakeBox(EBT_Default, 100000, 0, 120);
        Play(C.Before);
        const INT From = Box->GetScrollOffset();
        Box->SetString(*FString(C.Text.c_str()), 1);
        // The offset stepping one at a time from where it was gives.
        const FString& Left = Box->GetLeftPart();
        INT Want = From;
        while (Want < Left.Len() && ZCEditBox::GetTextWidth(*Left.Mid(Want)) > 120 - 12) Want++;
        EXPECT_EQ(Box->GetScrollOffset(), Want);
        Box->HideWindow();
    }
}

// ---- Password text --------------------------------------------------------------------------

namespace {
// Whether a string's whole buffer (up to its capacity) holds nothing but zeros.
bool BufferIsBlank(const FString& S) {
    const std::u16string& D = S.GetStd();
    const char16_t* P = D.data();
    for (size_t i = 0; i < D.capacity(); i++)
        if (P[i]) return false;
    return true;
}
}  // namespace

TEST_F(FEditBoxTest, PasswordTextIsWipedFromEveryBuffer) {
    struct FCase {
        const char* Name;
        void (*Act)(ZCEditBoxProbe*);
    };
    const FCase Cases[] = {
        {"Clear", [](ZCEditBoxProbe* B) { B->Clear(); }},
        {"SetString replaces", [](ZCEditBoxProbe* B) {
             B->Clear();
             B->SetString(TEXT(""), 1);
         }},
        {"backspaces", [](ZCEditBoxProbe* B) {
             B->WindowProc(WM_KEYDOWN, VK_END, 0);
             for (INT i = 0; i < 12; i++) B->WindowProc(WM_KEYDOWN, VK_BACK, 0);
         }},
        {"select all and delete", [](ZCEditBoxProbe* B) {
             B->WindowProc(WM_LBUTTONDBLCLK, 0, 0);
             B->WindowProc(WM_KEYDOWN, VK_DELETE, 0);
         }},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCEditBoxProbe* Box = MakeBox(EBT_Password);
        Play(K({u"hunter2", S(LEFT), S(LEFT), S(LEFT)}));
        ASSERT_EQ(Utf8(Box->GetString()), "hunter2");
        C.Act(Box);
        Box->GetString();
        EXPECT_EQ(Box->GetString(), nullptr);
        EXPECT_TRUE(BufferIsBlank(Box->Left()));
        EXPECT_TRUE(BufferIsBlank(Box->Right()));
        EXPECT_TRUE(BufferIsBlank(Box->TextBuffer()));
        Box->HideWindow();
    }
}

TEST_F(FEditBoxTest, PasswordCaretMovesKeepNoCopyBehind) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Password);
    Play(K({u"abcdef", S(HOME), S(RIGHT), S(RIGHT), S(END)}));
    EXPECT_EQ(Utf8(Box->Left()), "abcdef");
    // The right part gave its characters back to the left part and kept none of them.
    EXPECT_TRUE(BufferIsBlank(Box->Right()));
}

// ---- Snapshots --------------------------------------------------------------------------------

TEST_F(FEditBoxTest, SnapshotFocusedBoxWithSelectionAndPasswordBox) {
    ZCEditBoxProbe* Name = MakeBox(EBT_Default, 0, 0, 180);
    Play(K({u"Velpane edit box", S(SHIFT), S(LEFT), S(LEFT), S(LEFT), S(UNSHIFT)}));
    ZCEditBoxProbe* Pass = NewWnd<ZCEditBoxProbe>(EBT_Password, nullptr, 1, 0, 0, 0);
    Pass->SetWindowName(TEXT("Pass"));
    AddChildWindow(Owner, Pass, ZWS_SHOW, 10, 32, 180, 17);
    Pass->SetString(TEXT("secret"), 1);
    ZCEditBoxProbe* Amount = NewWnd<ZCEditBoxProbe>(EBT_Number, nullptr, 1, 0, 0, 0);
    AddChildWindow(Owner, Amount, ZWS_SHOW, 200, 10, 90, 17);
    Amount->SetString(TEXT("1234567"), 1);
    ZCEditBoxProbe* Empty = NewWnd<ZCEditBoxProbe>(EBT_Default, nullptr, 1, 0, 0, 0);
    AddChildWindow(Owner, Empty, ZWS_SHOW, 200, 32, 90, 17);
    Empty->SetDefaultString(TEXT("Search"));
    Name->SetCaretPhase(1);
    ASSERT_EQ(Name->GetSelectionCount(), -3);
    ASSERT_TRUE(Name->HasFocus());
    EXPECT_NE(WriteSnapshot("editbox_selection_password"), "");
}

TEST_F(FEditBoxTest, RelayCodesUpdateCompositionAndReading) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 0, 0, 60);
    ZCKoreanIME* Ime = Box->GetIMEManager()->m_pKoreanIME;
    ASSERT_NE(Ime, nullptr);
    struct FCase {
        const char* Name;
        UINT Code;
        WPARAM W;
        LPARAM L;
        const char* Composition;  // after the relay
    };
    appStrcpy(Ime->m_CompStr, TEXT("ab"));
    const FCase Cases[] = {
        {"update (0,0) reads the composition", IMERELAY_CLAUSEUPDATE, 0, 0, "ab"},
        {"update (1,1) empties it", IMERELAY_CLAUSEUPDATE, 1, 1, ""},
        {"update (1,0) reads it when it fits", IMERELAY_CLAUSEUPDATE, 1, 0, "ab"},
        {"other pairs change nothing", IMERELAY_CLAUSEUPDATE, 2, 7, "ab"},
        {"0xF0000014 is swallowed", IMERELAY_UNUSED14, 0, 0, "ab"},
        {"cursor position", IMERELAY_CURSORPOS, 1, 0, "ab"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Box->WindowProc(C.Code, C.W, C.L), 1);
        EXPECT_EQ(Utf8(Box->GetComposition()), C.Composition);
    }
    // Without a character limit a composition is cut to what the box width holds.
    std::u16string Long(40, u'w');
    appStrcpy(Ime->m_CompStr, (const TCHAR*)Long.c_str());
    Box->WindowProc(IMERELAY_COMPOSITION, 'w', 0);
    EXPECT_LT(ZCEditBox::GetTextWidth(*Box->GetComposition()), 60 - 12);
    EXPECT_EQ(Box->CanType(), 0);
    // The end of the composition empties it once the input method says it ended.
    Ime->m_bCompositionEnd = 1;
    Box->WindowProc(IMERELAY_ENDCOMPOSITION, 0, 0);
    EXPECT_EQ(Box->GetComposition().Len(), 0);
}
