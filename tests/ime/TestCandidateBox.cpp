// The candidate box (paging, keys, mouse, frame and rows by kind), the checked candidate list
// and the composition box (scrolling to the caret, caret bar).
#include <cstring>

#include "CandidateTestSupport.h"
#include "VirtualKeys.h"

namespace {

class CandidateBoxTest : public FCandidateTest {
protected:
    // A shown box of Count entries ("c0".."c<n-1>") under an owner at (100, 100).
    ZCCandidateBox* NewBox(INT Count, INT Rows = 9, INT RowHeight = 15) {
        Owner = NewWnd<ZCCandidateOwnerWnd>();
        AddTopWindow(Owner, ZWS_SHOW, 100, 100, 300, 200);
        ZCCandidateBox* Box = NewWnd<ZCCandidateBox>(Rows, RowHeight);
        AddChildWindow(Owner, Box, ZWS_SHOW, 0, 0, 100, 135);
        for (const auto& E : Numbered(Count)) Box->AddEntry((const TCHAR*)E.c_str());
        return Box;
    }
    ZCCandidateOwnerWnd* Owner = nullptr;
};

}  // namespace

TEST_F(CandidateBoxTest, SelectionPagesByRows) {
    struct FCase {
        const char* Name;
        INT Entries, Rows, Selected, First;
        UBOOL bNext;
        INT WantSelected, WantFirst;
    };
    const FCase Cases[] = {
        {"next within the page", 12, 9, 3, 0, 1, 4, 0},
        {"next from row 8 turns the page", 12, 9, 8, 0, 1, 9, 9},
        {"next from the last entry does nothing", 12, 9, 11, 9, 1, 11, 9},
        {"prev from the second page's first row shows the first page", 12, 9, 9, 9, 0, 8, 0},
        {"prev within the second page", 12, 9, 10, 9, 0, 9, 9},
        {"prev from the third page's first row", 30, 9, 18, 18, 0, 17, 9},
        {"prev to entry 0 shows the first page", 12, 9, 1, 0, 0, 0, 0},
        {"prev at entry 0 stays", 12, 9, 0, 0, 0, 0, 0},
        {"pages of five", 12, 5, 4, 0, 1, 5, 5},
        {"rows of 0 are taken as one", 3, 0, 0, 0, 1, 1, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCCandidateBox* Box = NewBox(C.Entries, C.Rows);
        Box->SetSelected(C.Selected);
        Box->SetFirstShown(C.First);
        EXPECT_EQ(C.bNext ? Box->SelectNext() : Box->SelectPrev(), 1);
        EXPECT_EQ(Box->GetSelected(), C.WantSelected);
        EXPECT_EQ(Box->GetFirstShown(), C.WantFirst);
    }
}

TEST_F(CandidateBoxTest, KeysMoveTheSelectionAndPageKeysToggleTheBox) {
    ZCCandidateBox* Box = NewBox(12);
    EXPECT_EQ(Box->OnKeyDown(VK_DOWN, 0), 1);
    EXPECT_EQ(Box->OnKeyDown(VK_DOWN, 0), 1);
    EXPECT_EQ(Box->GetSelected(), 2);
    Box->OnKeyDown(VK_UP, 0);
    EXPECT_EQ(Box->GetSelected(), 1);
    Box->OnKeyDown(VK_NEXT, 0);
    EXPECT_FALSE(Box->IsShowWindow());
    Box->OnKeyDown(VK_PRIOR, 0);
    EXPECT_TRUE(Box->IsShowWindow());
    // Other keys reach the window's own handling and are reported handled.
    EXPECT_EQ(Box->OnKeyDown('A', 0), 1);
    EXPECT_EQ(Box->GetSelected(), 1);
}

TEST_F(CandidateBoxTest, ClickSelectsTheRowUnderTheMouseAndReleaseHides) {
    ZCCandidateBox* Box = NewBox(12);
    Box->SetFirstShown(9);
    Box->SetSelected(9);
    // Row 1 of the second page (y 15..30 of the box, edges included) is entry 10.
    Click(WM_LBUTTONDOWN, 100 + 50, 100 + 20, MK_LBUTTON);
    EXPECT_EQ(Box->GetSelected(), 10);
    ASSERT_EQ(Owner->Notes.size(), 1u);
    EXPECT_EQ(Owner->Notes[0], "0x501(0xca0d,10)");
    // Below the last entry nothing is picked.
    Click(WM_LBUTTONDOWN, 100 + 50, 100 + 3 * 15 + 5, MK_LBUTTON);
    EXPECT_EQ(Box->GetSelected(), 10);
    EXPECT_EQ(Owner->Notes.size(), 1u);
    // The box takes no focus, so the root hands releases to the focused window; a release
    // that reaches the box hides it.
    EXPECT_FALSE(Box->HasFocus());
    Box->WindowProc(WM_LBUTTONUP, 0, PackPoint(100 + 50, 100 + 20));
    EXPECT_FALSE(Box->IsShowWindow());
}

TEST_F(CandidateBoxTest, SizeAndKind) {
    ZCCandidateBox* Box = NewBox(0);
    Box->SetBoxSize(50, 135);
    EXPECT_EQ(Box->GetWindowRect().Width, 70.f);
    struct FCase { INT Kind; FLOAT Height; };
    for (const FCase& C : {FCase{0, 135}, FCase{1, 135}, FCase{2, 150}, FCase{3, 150}, FCase{4, 150}, FCase{5, 135},
                           FCase{9, 135}}) {
        Box->SetKind(C.Kind);
        EXPECT_EQ(Box->GetKind(), C.Kind);
        EXPECT_EQ(Box->GetWindowRect().Width, 100.f) << C.Kind;
        EXPECT_EQ(Box->GetWindowRect().Height, C.Height) << C.Kind;
    }
}

TEST_F(CandidateBoxTest, RowPositionsStayOnTheBoxWhateverTheRowHeight) {
    // Every row's place is its index times the row height: a height from outside is held to
    // 1..256 pixels, so rows stay in range and nothing overflows.
    ZCCandidateBox* Box = NewBox(3, 9, 1 << 30);
    EXPECT_EQ(Box->GetRowHeight(), (INT)ZCCandidateBox::MAX_ROW_HEIGHT);
    PaintCalls();
    const auto Texts = CallsNamed(TEXT("DrawText"));
    ASSERT_EQ(Texts.size(), 3u);
    for (size_t k = 0; k < Texts.size(); k++)
        EXPECT_EQ(Texts[k].Args(1).AsInt(), 100 + (INT)k * ZCCandidateBox::MAX_ROW_HEIGHT + 2) << k;
    EXPECT_EQ(NewBox(3, 9, 0)->GetRowHeight(), 1);
}

TEST_F(CandidateBoxTest, EntriesAreCutToTheirBuffer) {
    ZCCandidateBox* Box = NewBox(0);
    std::u16string Long(1500, u'x');
    Box->AddEntry((const TCHAR*)Long.c_str());
    Box->AddEntry(nullptr);
    ASSERT_EQ(Box->GetEntryCount(), 2);
    EXPECT_EQ(appStrlen(Box->GetEntry(0)), 1023);
    EXPECT_STREQ(Utf8(Box->GetEntry(1)).c_str(), "");
    EXPECT_EQ(Box->GetEntry(2), nullptr);
    // Clearing keeps the selection and the page.
    Box->SetSelected(1);
    Box->SetFirstShown(1);
    Box->ClearEntries();
    EXPECT_EQ(Box->GetEntryCount(), 0);
    EXPECT_EQ(Box->GetSelected(), 1);
    EXPECT_EQ(Box->GetFirstShown(), 1);
}

TEST_F(CandidateBoxTest, FrameByKind) {
    struct FCase {
        const char* Name;
        INT Kind, Entries, Rows;
        std::vector<std::string> LeftEnable, LeftDisable;  // of the kind's texture set
    };
    const FCase Cases[] = {
        {"short frame, four of nine rows", 0, 4, 9, {"0,0,11,136<-0,0,11,136"}, {"1,61,9,75<-0,60,9,75"}},
        {"short frame, full", 1, 9, 9, {"0,0,11,136<-0,0,11,136"}, {}},
        {"tall frame stretched", 3, 2, 9, {"0,0,11,151<-0,0,11,151"}, {"1,31,9,105<-0,30,9,105"}},
        {"ten rows, three entries",
         5,
         3,
         10,
         {"0,0,11,1<-0,0,11,1", "0,1,11,135<-0,16,11,135", "0,135,11,15<-0,1,11,15"},
         {"1,46,9,90<-0,60,9,90", "1,136,9,15<-0,0,9,15"}},
        {"unknown kind draws no frame", 7, 3, 9, {}, {}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCCandidateBox* Box = NewBox(C.Entries, C.Rows);
        Box->SetKind(C.Kind);
        PaintCalls();
        const UBOOL bTall = C.Kind >= 3;
        // Box at (100, 100): the expected rectangles are relative, so shift them.
        auto Shift = [](std::vector<std::string> V) {
            for (std::string& S : V) {
                int X, Y, W, H, U, Vv, UL, VL;
                sscanf(S.c_str(), "%d,%d,%d,%d<-%d,%d,%d,%d", &X, &Y, &W, &H, &U, &Vv, &UL, &VL);
                char Buf[96];
                snprintf(Buf, sizeof(Buf), "%d,%d,%d,%d<-%d,%d,%d,%d", X + 100, Y + 100, W, H, U, Vv, UL, VL);
                S = Buf;
            }
            return V;
        };
        EXPECT_EQ(TextureDraws(bTall ? Box->m_pLeftEnable2 : Box->m_pLeftEnable1), Shift(C.LeftEnable));
        EXPECT_EQ(TextureDraws(bTall ? Box->m_pLeftDisable2 : Box->m_pLeftDisable1), Shift(C.LeftDisable));
        if (C.Kind <= 5) {
            EXPECT_EQ(TextureDraws(bTall ? Box->m_pRight2 : Box->m_pRight1).size(), 1u);
            EXPECT_EQ(TextureDraws(bTall ? Box->m_pCenter2 : Box->m_pCenter1).size(), 1u);
        }
        Box->HideWindow();
    }
}

TEST_F(CandidateBoxTest, RowsShowThePageWithTheSelectionHighlighted) {
    ZCCandidateBox* Box = NewBox(12);
    Box->SetFirstShown(9);
    Box->SetSelected(10);
    PaintCalls();
    // Row k shows entry 9 + k; the selected one in black on the highlight bar.
    EXPECT_EQ(TextDraws(1), (std::vector<std::string>{"c9@114,102#FFDCDCDC", "c10@114,117#FF000000",
                                                     "c11@114,132#FFDCDCDC"}));
    const std::vector<std::string> Bar = TextureDraws(Box->m_pHighlight);
    ASSERT_EQ(Bar.size(), 1u);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("c10"));
    EXPECT_EQ(Bar[0], "112,115," + std::to_string(Size.Width + 3) + ",15<-0,0," + std::to_string(Size.Width) + ",15");
}

TEST_F(CandidateBoxTest, FillFromListTakesOnePage) {
    struct FCase {
        const char* Name;
        int Count, Selection, PageSize;
        DWORD PageStart;
        std::string Entries;
        INT Selected, Rows;
    };
    const FCase Cases[] = {
        {"first page of nine", 12, 2, 9, 0, "c0|c1|c2|c3|c4|c5|c6|c7|c8", 2, 9},
        {"second page", 12, 10, 9, 9, "c9|c10|c11", 1, 9},
        {"page of five from nine, row by nine", 20, 11, 5, 9, "c9|c10|c11|c12|c13", 2, 5},
        {"page size 0 still shows the page start", 4, 1, 0, 1, "c1", 1, 1},
        {"page start past the count shows nothing", 4, 1, 9, 7, "", 0, 9},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCCandidateBox* Box = NewBox(3);
        Box->SetFirstShown(3);
        SetCandidates(Numbered(C.Count), C.Selection, C.PageSize);
        ZCCandidateList List;
        HIMC Context = ImmGetContext(GGameWindowHandle);
        List.Read(Context);
        ImmReleaseContext(GGameWindowHandle, Context);
        List.SetPageStart(C.PageStart);
        const INT Widest = Box->FillFromList(List, 9);
        EXPECT_EQ(Entries(Box), C.Entries);
        EXPECT_EQ(Box->GetSelected(), C.Selected);
        EXPECT_EQ(Box->GetRows(), C.Rows);
        EXPECT_EQ(Box->GetFirstShown(), 0);
        EXPECT_EQ(Widest > 0, !C.Entries.empty());
        Box->HideWindow();
    }
}

// ---- The checked candidate list -------------------------------------------------------------

namespace {

// A block of the CANDIDATELIST layout built by hand: header words, offsets, then raw bytes.
std::vector<BYTE> Block(std::vector<DWORD> Words, const std::vector<BYTE>& Tail = {}) {
    std::vector<BYTE> Out(Words.size() * 4);
    memcpy(Out.data(), Words.data(), Out.size());
    Out.insert(Out.end(), Tail.begin(), Tail.end());
    return Out;
}

std::vector<BYTE> Units(const std::u16string& S, bool bTerminated = true) {
    std::vector<BYTE> Out(S.size() * 2 + (bTerminated ? 2 : 0), 0);
    memcpy(Out.data(), S.data(), S.size() * 2);
    return Out;
}

}  // namespace

TEST(CandidateListTest, HostileBlocksAreReadWithinTheirBounds) {
    struct FCase {
        const char* Name;
        std::vector<BYTE> Data;
        DWORD Count;
        std::vector<std::string> Texts;  // "-" for a refused index
    };
    // Header: size, style, count, selection, page start, page size, then offsets (from 24).
    std::vector<BYTE> Two = Units(u"ab");
    std::vector<BYTE> Odd = {0};  // one pad byte: the string starts at an odd offset
    Odd.insert(Odd.end(), Two.begin(), Two.end());
    const FCase Cases[] = {
        {"well formed", Block({0, 1, 2, 0, 0, 9, 32, 38}, [] {
             auto A = Units(u"ab");
             auto B = Units(u"c");
             A.insert(A.end(), B.begin(), B.end());
             return A;
         }()), 2, {"ab", "c", "-"}},
        {"header cut short", Block({0, 1, 5}), 0, {"-"}},
        // 32 bytes hold two offset words; the second one is the text itself, pointing far out.
        {"count beyond the offsets present", Block({0, 1, 1000, 0, 0, 9, 28}, Units(u"x")), 2, {"x", "-", "-"}},
        {"offset outside the block", Block({0, 1, 1, 0, 0, 9, 4000}), 1, {"-"}},
        {"string without terminator ends with the block", Block({0, 1, 1, 0, 0, 9, 28}, Units(u"xyz", false)), 1,
         {"xyz"}},
        {"unaligned offset", Block({0, 1, 1, 0, 0, 9, 29}, Odd), 1, {"ab"}},
        {"offset at the block's end", Block({0, 1, 1, 0, 0, 9, 28}), 1, {"-"}},
        // The last unit has one of its two bytes in the block: the text ends before it.
        {"unit cut by the block's end", Block({0, 1, 1, 0, 0, 9, 28}, {'x', 0, 'y'}), 1, {"x"}},
        // More offsets than dwCount: those past the count name no candidate.
        {"offsets past the count", Block({0, 1, 1, 0, 0, 9, 32, 36}, [] {
             auto A = Units(u"a");
             auto B = Units(u"b");
             A.insert(A.end(), B.begin(), B.end());
             return A;
         }()), 1, {"a", "-"}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCCandidateList List;
        List.Assign(C.Data.data(), (DWORD)C.Data.size());
        EXPECT_EQ(List.GetCount(), C.Count);
        TCHAR Out[ZCCandidateList::TEXT_UNITS];
        for (size_t i = 0; i < C.Texts.size(); i++) {
            const INT Len = List.GetCandidate((DWORD)i, Out, ZCCandidateList::TEXT_UNITS);
            if (C.Texts[i] == "-") {
                EXPECT_EQ(Len, -1) << i;
                EXPECT_EQ(Out[0], 0);
            } else {
                EXPECT_EQ(appToUTF8(Out), C.Texts[i]) << i;
            }
        }
    }
    // A header field that the block holds only in part reads 0.
    {
        std::vector<BYTE> Cut = Block({0, 1, 5});
        Cut.push_back(7);
        Cut.push_back(7);
        ZCCandidateList List;
        List.Assign(Cut.data(), (DWORD)Cut.size());
        EXPECT_EQ(List.GetStyle(), 1u);
        EXPECT_EQ(List.GetSelection(), 0u);
    }
    // A candidate longer than an entry is cut; a small output buffer bounds the copy too.
    std::vector<BYTE> Long = Block({0, 1, 1, 0, 0, 9, 28}, Units(std::u16string(2000, u'k')));
    ZCCandidateList List;
    List.Assign(Long.data(), (DWORD)Long.size());
    TCHAR Out[ZCCandidateList::TEXT_UNITS];
    EXPECT_EQ(List.GetCandidate(0, Out, ZCCandidateList::TEXT_UNITS), 1023);
    TCHAR Small[4];
    EXPECT_EQ(List.GetCandidate(0, Small, 4), 3);
    EXPECT_EQ(Small[3], 0);
    List.Free();
    EXPECT_FALSE(List.IsValid());
    EXPECT_EQ(List.GetCount(), 0u);
}

// ---- The composition box --------------------------------------------------------------------

namespace {

class CompositeBoxTest : public FCandidateTest {
protected:
    ZCCompositeBox* NewBox(INT bShowCaret) {
        ZCCompositeBox* Box = NewWnd<ZCCompositeBox>(100, 15, 0, 0, bShowCaret);
        AddTopWindow(Box, ZWS_SHOW, 50, 60, 100, 15);
        return Box;
    }
    static INT Width(const FString& S, INT From, INT To) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *S.Mid(From, To - From));
        return Size.Width;
    }
};

}  // namespace

TEST_F(CompositeBoxTest, SetTextKeepsTheCaretWithinTheText) {
    ZCCompositeBox* Box = NewBox(1);
    Box->SetText(TEXT("abcdef"));
    for (int i = 0; i < 5; i++) Box->MoveCaretRight();
    EXPECT_EQ(Box->GetCaret(), 5);
    Box->SetText(TEXT("abcdefgh"));
    EXPECT_EQ(Box->GetCaret(), 5);  // kept
    Box->SetText(TEXT("ab"));
    EXPECT_EQ(Box->GetCaret(), 2);  // held to the shorter text
    Box->SetText(nullptr);
    EXPECT_EQ(appToUTF8(*Box->GetText()), "ab");
    Box->MoveCaretRight();
    EXPECT_EQ(Box->GetCaret(), 2);
    Box->MoveCaretLeft();
    Box->MoveCaretLeft();
    Box->MoveCaretLeft();
    EXPECT_EQ(Box->GetCaret(), 0);
}

TEST_F(CompositeBoxTest, LongTextScrollsSoThePartBeforeTheCaretFits) {
    ZCCompositeBox* Box = NewBox(1);
    const FString Text = TEXT("abcdefghijklmnopqrstuvwxyz");
    Box->SetText(*Text);
    for (int i = 0; i < Text.Len(); i++) Box->MoveCaretRight();
    const INT First = Box->GetFirstShown();
    ASSERT_GT(First, 0);
    EXPECT_LE(Width(Text, First, Text.Len()), ZCCompositeBox::VISIBLE_WIDTH);
    EXPECT_GT(Width(Text, First - 1, Text.Len()), ZCCompositeBox::VISIBLE_WIDTH);

    PaintCalls();
    std::vector<std::string> Draws = TextDraws();
    ASSERT_FALSE(Draws.empty());
    // The first drawn character is the first shown one, 3 pixels in; the bar follows the last.
    // The 15-pixel font line fills the 15-pixel box, so the text stands at its top.
    EXPECT_EQ(Draws.front(), appToUTF8(*Text.Mid(First, 1)) + "@53,60");
    EXPECT_EQ(Draws.back(), "|@" + std::to_string(50 + Width(Text, First, Text.Len()) + 1) + ",60");

    // Moving left past the first shown character brings it into view.
    for (int i = Box->GetCaret(); i >= First; i--) Box->MoveCaretLeft();
    EXPECT_EQ(Box->GetFirstShown(), Box->GetCaret());
}

TEST_F(CompositeBoxTest, CaretBarOnlyWhenShown) {
    for (INT bShow : {0, 1}) {
        ZCCompositeBox* Box = NewBox(bShow);
        Box->SetText(TEXT("ab"));
        Box->MoveCaretRight();
        PaintCalls();
        std::vector<std::string> Bars;
        for (const std::string& D : TextDraws())
            if (D[0] == '|') Bars.push_back(D);
        // Caret at 1: the bar stands before "b", one pixel right of where "a" ends.
        FTextSize A;
        ZCGDevice::GetTextSize(&A, TEXT("a"));
        EXPECT_EQ(Bars, bShow ? std::vector<std::string>{"|@" + std::to_string(50 + A.Width + 1) + ",60"}
                              : std::vector<std::string>{});
        Box->HideWindow();
    }
}
