// The multi-line edit through the root dispatch: typing, line breaks, wrapping, caret
// navigation by display rows, scrolling, IME insertion and its painting.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "EditBoxTestSupport.h"
#include "ZIMEManager.h"
#include "ZKoreanIME.h"
#include "ZMultiEdit.h"
#include "ZSliderBar.h"

using namespace EditKeys;

class FMultiEditTest : public FEditBoxTest {
protected:
    // A multi-line edit under the owner at (10, 5), focused.
    ZCMultiEdit* MakeMulti(INT Width = 200, INT Height = 50) {
        ZCMultiEdit* Edit = NewWnd<ZCMultiEdit>();
        Edit->SetWindowName(TEXT("Multi"));
        AddChildWindow(Owner, Edit, ZWS_SHOW, 10, 5, Width, Height);
        Edit->SetFocus();
        EventLog().clear();
        return Edit;
    }
    static std::string Text(ZCMultiEdit* E) { return Utf8(E->GetString()); }
};

TEST_F(FMultiEditTest, TypingAndLineBreaks) {
    struct FCase {
        const char* Name;
        std::u16string Keys;
        const char* Text;
        INT CaretLine, CaretColumn;
    };
    auto K = [](std::initializer_list<std::u16string> Parts) {
        std::u16string Out;
        for (const auto& P : Parts) Out += P;
        return Out;
    };
    auto S = [](char16_t C) { return std::u16string(1, C); };
    const std::vector<FCase> Cases = {
        {"plain typing", u"abc", "abc", 0, 3},
        {"enter at the end", K({u"ab", S(ENTER), u"cd"}), "ab\r\ncd", 1, 2},
        {"enter in the middle", K({u"abcd", S(LEFT), S(LEFT), S(ENTER)}), "ab\r\ncd", 1, 0},
        {"backspace at a line start joins", K({u"ab", S(ENTER), u"cd", S(HOME), S(BS)}), "abcd", 0, 2},
        {"backspace removes the whole break", K({u"ab", S(ENTER), S(BS), S(BS)}), "a", 0, 1},
        {"delete at a line end joins", K({u"ab", S(ENTER), u"cd", S(UP), S(END), S(DEL)}), "abcd", 0, 2},
        {"home and delete", K({u"abc", S(HOME), S(DEL)}), "bc", 0, 0},
        {"left over a break", K({u"ab", S(ENTER), S(LEFT), u"X"}), "abX\r\n", 0, 3},
        {"right over a break", K({u"ab", S(ENTER), u"c", S(UP), S(END), S(RIGHT), u"X"}), "ab\r\nXc", 1, 1},
        {"control and non-ASCII characters refused", u"a\x01\x00e9\t", "a", 0, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCMultiEdit* E = MakeMulti();
        Play(C.Keys);
        EXPECT_EQ(Text(E), C.Text);
        EXPECT_EQ(E->GetCaretLine(), C.CaretLine);
        EXPECT_EQ(E->GetCaretColumn(), C.CaretColumn);
        E->HideWindow();
    }
}

TEST_F(FMultiEditTest, SetStringGetStringAndClear) {
    ZCMultiEdit* E = MakeMulti();
    EXPECT_EQ(E->GetString(), nullptr);
    E->SetString(TEXT("one\ntwo"));
    EXPECT_EQ(E->GetLineCount(), 2);
    EXPECT_EQ(Text(E), "one\r\ntwo");
    E->Clear();
    EXPECT_EQ(E->GetString(), nullptr);
    E->SetString(TEXT("a\r\nb\rc"));  // one break form; a lone '\r' never enters a line
    EXPECT_EQ(E->GetLineCount(), 2);
    EXPECT_EQ(Utf8(E->GetLineText(1)), "bc");
    EXPECT_EQ(Text(E), "a\r\nbc");
    // Every other character of a set text goes in as it is, even where typing refuses it.
    E->Clear();
    E->SetString(TEXT("a\tb\x00e9"));
    EXPECT_EQ(Text(E), "a\tb\xC3\xA9");
}

TEST_F(FMultiEditTest, WrapsIntoRowsAndMovesByRows) {
    ZCMultiEdit* E = MakeMulti(200, 80);
    const INT W = E->GetWrapWidth();
    const INT PerRow = W / ZCEditBox::GetTextWidth(TEXT("w"));
    ASSERT_GT(PerRow, 2);
    const std::u16string Row(PerRow, u'w');
    Play(Row + u"wwww");
    EXPECT_EQ(E->GetLineCount(), 1);
    EXPECT_EQ(E->GetTotalRows(), 2);
    EXPECT_EQ(E->GetCaretRow(), 1);
    EXPECT_EQ(E->GetCaretX(), 4 * ZCEditBox::GetTextWidth(TEXT("w")));
    // Up keeps the offset from the row start; Down comes back.
    Play(std::u16string(1, UP));
    EXPECT_EQ(E->GetCaretRow(), 0);
    EXPECT_EQ(E->GetCaretColumn(), 4);
    Play(std::u16string(1, DOWN));
    EXPECT_EQ(E->GetCaretColumn(), PerRow + 4);
    // Home goes to the start of the caret's row, End to its end.
    Play(std::u16string(1, HOME));
    EXPECT_EQ(E->GetCaretColumn(), PerRow);
    Play({UP, END});
    EXPECT_EQ(E->GetCaretRow(), 0);
    EXPECT_EQ(E->GetCaretColumn(), PerRow);
    // From the first row of a line Up goes to the previous line, or its end when shorter.
    E->Clear();
    Play({u'a', u'b', ENTER, u'w', u'w', u'w', u'w', UP});
    EXPECT_EQ(E->GetCaretLine(), 0);
    EXPECT_EQ(E->GetCaretColumn(), 2);
}

TEST_F(FMultiEditTest, ScrollsToKeepTheCaretVisible) {
    ZCMultiEdit* E = MakeMulti(200, 50);
    const INT V = E->GetVisibleRows();
    ASSERT_GE(V, 1);
    // The scroll buttons do nothing while everything fits.
    E->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCMultiEdit::MULTIEDIT_ID_DOWN, 0);
    EXPECT_EQ(E->GetFirstRow(), 0);
    std::u16string Lines;
    for (INT i = 0; i < V + 14; i++) Lines += u"x\n";
    E->SetString((const TCHAR*)Lines.c_str());
    EXPECT_EQ(E->GetTotalRows(), V + 15);
    EXPECT_EQ(E->GetFirstRow(), 15);  // the caret row (the last) is the bottom visible row
    E->OnScrollPos(0);
    E->OnMouseWheel((WPARAM)((DWORD)(WORD)(SWORD)-120 << 16), 0);  // one notch towards the user
    EXPECT_EQ(E->GetFirstRow(), 1);
    E->OnScrollPos(15);
    E->OnMouseWheel((WPARAM)((DWORD)(WORD)(SWORD)-120 << 16), 0);
    EXPECT_EQ(E->GetFirstRow(), 15);
    E->OnMouseWheel((WPARAM)((DWORD)120 << 16), 0);
    EXPECT_EQ(E->GetFirstRow(), 14);
    E->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCMultiEdit::MULTIEDIT_ID_UP, 0);
    EXPECT_EQ(E->GetFirstRow(), 13);
}

TEST_F(FMultiEditTest, SliderFollowsTheRowsAndItsDragScrollsTheText) {
    ZCMultiEdit* E = MakeMulti(200, 80);  // at (110, 105) on the screen
    ZCSliderBar* Bar = E->GetSliderBar();
    ASSERT_NE(Bar, nullptr);
    EXPECT_EQ(Bar->GetControlID(), (INT)ZCMultiEdit::MULTIEDIT_ID_SLIDER);
    EXPECT_TRUE(Bar->GetWindowRect() == ZCRect(110 + 185, 105 + 15, 15.f, 50.f));
    EXPECT_FALSE(Bar->IsShowWindow());  // one row fits

    const INT V = E->GetVisibleRows();
    std::u16string Lines;
    for (INT i = 0; i < V + 19; i++) Lines += u"row\n";
    E->SetString((const TCHAR*)Lines.c_str());
    ASSERT_EQ(E->GetTotalRows(), V + 20);
    EXPECT_TRUE(Bar->IsShowWindow());
    EXPECT_EQ(Bar->GetTotal(), V + 20);
    EXPECT_EQ(Bar->GetPage(), V);
    EXPECT_EQ(Bar->GetPos(), 20);  // the caret's row is the last one shown
    EXPECT_EQ(Bar->GetThumbOffset(), Bar->GetFreeTrack());

    E->OnMouseWheel((WPARAM)((DWORD)120 << 16), 0);
    EXPECT_EQ(Bar->GetPos(), 19);

    // Dragging the thumb to the top of the track shows the first row.
    const INT X = 110 + 190, GrabY = 105 + 15 + Bar->GetThumbOffset() + 2;
    Bar->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(X, GrabY));
    ASSERT_TRUE(Bar->IsDragging());
    Bar->WindowProc(WM_MOUSEMOVE, MK_LBUTTON, PackPoint(X, 105 + 15 + 2));
    Bar->WindowProc(WM_LBUTTONUP, 0, PackPoint(X, 105 + 15 + 2));
    EXPECT_EQ(E->GetFirstRow(), 0);
    EXPECT_EQ(Bar->GetThumbOffset(), 0);
    EXPECT_NE(WriteSnapshot("multiedit_scrolled"), "");

    E->Clear();
    E->ShowWindow();  // showing re-applies the range
    EXPECT_FALSE(Bar->IsShowWindow());
}

TEST_F(FMultiEditTest, CompositionWrapsInsideTheTextAndCommits) {
    ZCMultiEdit* E = MakeMulti();
    Play(u"ab");
    ZCKoreanIME* Ime = E->GetIMEManager() ? E->GetIMEManager()->m_pKoreanIME : nullptr;
    ASSERT_NE(Ime, nullptr);
    appStrcpy(Ime->m_CompStr, TEXT("XY"));
    Ime->m_bCompositionEnd = 0;
    E->WindowProc(IMERELAY_COMPOSITION, 'Y', 0);
    EXPECT_EQ(Utf8(E->GetComposition()), "XY");
    EXPECT_EQ(Text(E), "ab");  // the composition is not text yet
    // Keys wait while composing.
    Play({BS, LEFT});
    EXPECT_EQ(Text(E), "ab");
    appStrcpy(Ime->m_ResultStr, TEXT("XY"));
    Ime->m_bCompositionEnd = 1;
    E->WindowProc(IMERELAY_RESULT, 0, 0);
    EXPECT_EQ(Text(E), "abXY");
    EXPECT_EQ(E->GetComposition().Len(), 0);
    EXPECT_EQ(E->GetCaretColumn(), 4);
}

// The edit takes six places: itself, its input-method manager and the manager's language
// object, the two scroll buttons and the slider. With fewer left, the edit is refused whole,
// or made without the parts it could not get: a manager whose language object was refused
// holds none (rather than one that was never registered and never freed), typing still
// works, and destroying the edit gives back every place and every allocation.
TEST_F(FMultiEditTest, FullRegistryRefusesTheEditOrItsPartsAndLeavesNothingBehind) {
    struct Case {
        INT Free;
        UBOOL bEdit, bManager, bLanguage, bSlider;
        INT Children;
    } Cases[] = {
        {0, 0, 0, 0, 0, 0},  // the edit itself is refused
        {1, 1, 0, 0, 0, 0},
        {2, 1, 1, 0, 0, 1},  // a manager without its language object
        {3, 1, 1, 1, 0, 1},
        {4, 1, 1, 1, 0, 2},  // and the up button
        {5, 1, 1, 1, 0, 3},
        {6, 1, 1, 1, 1, 4},  // all of it
    };
    auto Make = [this]() -> ZCMultiEdit* {
        ZCMultiEdit* Edit = NewWnd<ZCMultiEdit>();
        Edit->SetWindowName(TEXT("Multi"));
        return AddChildWindow(Owner, Edit, ZWS_SHOW, 10, 5, 200, 50) ? Edit : nullptr;
    };
    auto Drop = [this](ZCMultiEdit* Edit) {
        Owner->UnRegisterChildWindow(Edit->GetHandle());
        delete Edit;
    };
    Drop(Make());                       // textures and timers' first use
    FillRegistry(VELPANE_MAX_HANDLES);  // the registry's placeholder is made on first use
    const DWORD Registered = Root()->GetRegisteredCount();
    const INT Blocks = GMalloc->GetOutstandingAllocations();
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Free);
        FillRegistry(K.Free);
        ZCMultiEdit* E = Make();
        ASSERT_EQ(E != nullptr, K.bEdit);
        if (E) {
            ZCIMEManager* Manager = E->GetIMEManager();
            EXPECT_EQ(Manager != nullptr, K.bManager);
            EXPECT_EQ(Manager && Manager->m_pKoreanIME, K.bLanguage);
            EXPECT_EQ(Manager ? Manager->GetChildCount() : 0, (INT)K.bLanguage);
            EXPECT_EQ(E->GetSliderBar() != nullptr, K.bSlider);
            EXPECT_EQ(E->GetChildCount(), K.Children);
            E->SetFocus();
            Play(std::u16string(u"ab") + ENTER + u"c");
            EXPECT_EQ(Text(E), "ab\r\nc");
            PaintTree();
            Drop(E);
        }
        DrainRegistry();
        EXPECT_EQ(Root()->GetRegisteredCount(), Registered);
        EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Blocks);
    }
}

// Edits lay out only what they change; after every step the rows, the caret's row and x must
// be what laying out the whole text gives. Random typing, line breaks, joins, deletions,
// caret moves and compositions, in a narrow box (many rows) with glyphs of mixed widths.
TEST_F(FMultiEditTest, StepwiseLayoutAlwaysEqualsTheWholeLayout) {
    ZCMultiEdit* E = MakeMulti(90, 60);
    ZCKoreanIME* Ime = E->GetIMEManager() ? E->GetIMEManager()->m_pKoreanIME : nullptr;
    ASSERT_NE(Ime, nullptr);
    std::mt19937 Random(2024);
    const std::u16string Letters = u"iiWW m.lMw  ";
    const char16_t Keys[] = {BS, ENTER, LEFT, RIGHT, UP, DOWN, HOME, END, DEL};
    auto Snapshot = [&] {
        std::vector<INT> Out;
        for (const ZCMultiEdit::FRow& R : E->GetRows()) Out.insert(Out.end(), {R.Line, R.Start, R.End});
        Out.insert(Out.end(), {E->GetCaretRow(), E->GetCaretX(), E->GetTotalRows(), E->GetFirstRow()});
        return Out;
    };
    for (INT Step = 0; Step < 1000; Step++) {
        const unsigned Pick = Random() % 100;
        std::string What;
        if (Pick < 60) {
            Play(std::u16string(1, Letters[Random() % Letters.size()]));
            What = "type";
        } else if (Pick < 94) {
            Play(std::u16string(1, Keys[Random() % std::size(Keys)]));
            What = "key";
        } else if (Pick < 97) {
            // A composition grows or shrinks at the caret, then is committed.
            const TCHAR* Comps[] = {TEXT("W"), TEXT("Wi"), TEXT("WiW"), TEXT("")};
            appStrcpy(Ime->m_CompStr, Comps[Random() % 4]);
            Ime->m_bCompositionEnd = 0;
            E->WindowProc(IMERELAY_COMPOSITION, 'W', 0);
            What = "composition";
        } else {
            appStrcpy(Ime->m_ResultStr, TEXT("mW"));
            Ime->m_bCompositionEnd = 1;
            E->WindowProc(IMERELAY_RESULT, 0, 0);
            What = "result";
        }
        const std::vector<INT> Stepwise = Snapshot();
        E->Relayout();
        ASSERT_EQ(Stepwise, Snapshot()) << "step " << Step << " (" << What << "): " << Text(E);
    }
    EXPECT_GT(E->GetTotalRows(), 8);
}

TEST_F(FMultiEditTest, FocusLossKeepsTheCompositionAsText) {
    // The input method cancels its composition when the focus goes; what the player saw of it
    // stays in the text, as in the single-line box.
    ZCMultiEdit* E = MakeMulti();
    Play(u"ab");
    ZCKoreanIME* Ime = E->GetIMEManager() ? E->GetIMEManager()->m_pKoreanIME : nullptr;
    ASSERT_NE(Ime, nullptr);
    appStrcpy(Ime->m_CompStr, TEXT("\xD55C"));
    Ime->m_bCompositionEnd = 0;
    E->WindowProc(IMERELAY_COMPOSITION, 0xD55C, 0);
    E->KillFocus();
    EXPECT_EQ(Text(E), "ab\xED\x95\x9C");
    EXPECT_EQ(E->GetComposition().Len(), 0);
    EXPECT_EQ(E->GetCaretColumn(), 3);
}

TEST_F(FMultiEditTest, SnapshotWrappedText) {
    ZCMultiEdit* E = MakeMulti(220, 80);
    E->SetString(TEXT("A multi-line edit wraps long lines at any character.\nSecond line"));
    E->SetCaretPhase(1);
    EXPECT_GE(E->GetTotalRows(), 3);
    EXPECT_NE(WriteSnapshot("multiedit_wrapped"), "");
}
