// Japanese input: the saved modes of a new object, conversions with clauses, reading and the
// cursor rule, the candidate list paged by nine into the candidate box, placing, closing and
// picking, and hostile candidate lists.
#include <cstddef>
#include <cstring>

#include "CandidateTestSupport.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"

namespace {

class JapaneseInputTest : public FCandidateTest {
protected:
    void TearDown() override {
        if (Edit && Edit->HasFocus()) Edit->KillFocus();
        PlatformIMEDeliver();
        FCandidateTest::TearDown();
    }
    ZCJapaneseIME* Start(INT EditType = 0) {
        Edit = NewJapaneseEdit(EditType);
        ZCJapaneseIME* Ime = JapaneseOf(Edit);
        EXPECT_NE(Ime, nullptr);
        return Ime;
    }
    // Opens a candidate list on the input method and lets the messages run.
    void Open(const std::vector<std::u16string>& Items, int Selection, int PageSize) {
        SetCandidates(Items, Selection, PageSize);
        PlatformIMENotify(IMN_OPENCANDIDATE, 1);
        PlatformIMEDeliver();
    }
    std::string ClauseText(ZCJapaneseIME* Ime, INT i) { return Utf8(Ime->m_ClauseList(i).Text); }

    ZCCandidateTestEdit* Edit = nullptr;
};

const std::u16string NIHONGO = u"\u306B\u307B\u3093\u3054";  // にほんご
const std::u16string KANJI = u"\u65E5\u672C\u8A9E";         // 日本語

}  // namespace

TEST_F(JapaneseInputTest, NewObjectStartsInFullWidthNativeWithTheInputMethodClosed) {
    ZCJapaneseIME* Ime = Start();
    EXPECT_EQ(GSavedIMEConversion, (DWORD)(IME_CMODE_FULLSHAPE | IME_CMODE_NATIVE));
    EXPECT_EQ(GSavedIMESentence, (DWORD)IME_SMODE_PHRASEPREDICT);
    EXPECT_EQ(Ime->GetSavedOpenStatus(), 0);
    HIMC Context = ImmGetContext(GGameWindowHandle);
    DWORD Conversion = 0, Sentence = 0;
    ImmGetConversionStatus(Context, &Conversion, &Sentence);
    EXPECT_FALSE(ImmGetOpenStatus(Context));
    ImmReleaseContext(GGameWindowHandle, Context);
    EXPECT_EQ(Conversion, 9u);
    EXPECT_EQ(Sentence, 8u);
    ASSERT_NE(Ime->GetCandidateBox(), nullptr);
    EXPECT_FALSE(Ime->GetCandidateBox()->IsShowWindow());
    EXPECT_EQ(Ime->GetCandidateBox()->GetWindowRect().Width, 100.f);
    EXPECT_EQ(Ime->GetCandidateBox()->GetWindowRect().Height, 135.f);
}

TEST_F(JapaneseInputTest, ConversionGivesClausesReadingAndCursor) {
    ZCJapaneseIME* Ime = Start();
    struct FCase {
        const char* Name;
        std::u16string Comp;
        std::vector<BYTE> Attr;
        std::vector<DWORD> Clauses;
        int Cursor;
        INT WantCursor;
        std::vector<std::pair<std::string, INT>> Items;
    };
    const FCase Cases[] = {
        {"typing kana: plain input, the input method's cursor", NIHONGO, {0, 0, 0, 0}, {0, 4}, 2, 2, {}},
        {"converted: two clauses, the first the target; cursor at the end",
         KANJI,
         {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED},
         {0, 2, 3},
         0,
         3,
         {{"\xE6\x97\xA5\xE6\x9C\xAC", 1}, {"\xE8\xAA\x9E", 0}}},
        {"half converted: input remains, the input method's cursor",
         u"\u65E5\u307B",
         {ATTR_CONVERTED, ATTR_INPUT},
         {0, 1, 2},
         1,
         1,
         {{"\xE6\x97\xA5", 0}, {"\xE3\x81\xBB", 0}}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FIMECompositionSnapshot Snap;
        Snap.Comp = (const TCHAR*)C.Comp.c_str();
        Snap.Attr = C.Attr.data();
        Snap.Clauses = C.Clauses.data();
        Snap.ClauseCount = (int)C.Clauses.size();
        Snap.Cursor = C.Cursor;
        Snap.Reading = (const TCHAR*)NIHONGO.c_str();
        PlatformIMEStartComposition();
        PlatformIMESetComposition(Snap);
        EXPECT_EQ(Utf8(Edit->Manager->GetCompositionString()), Utf8(C.Comp));
        EXPECT_EQ(Utf8(Ime->GetReadingString()), Utf8(NIHONGO));
        EXPECT_EQ(Ime->GetCursorPos(), C.WantCursor);
        ASSERT_EQ(Ime->m_ClauseList.Num(), (INT)C.Items.size());
        for (size_t i = 0; i < C.Items.size(); i++) {
            EXPECT_EQ(ClauseText(Ime, (INT)i), C.Items[i].first);
            EXPECT_EQ(Ime->m_ClauseList((INT)i).IsTarget, C.Items[i].second);
        }
    }
    // Committing ends the composition with the relay of the Japanese object.
    Edit->Relays.clear();
    FIMECompositionSnapshot Done;
    Done.Result = (const TCHAR*)KANJI.c_str();
    PlatformIMESetComposition(Done);
    PlatformIMEEndComposition();
    EXPECT_EQ(Edit->TextUtf8(), Utf8(KANJI));
    EXPECT_NE(Edit->RelayLog().find("17(0,0)"), std::string::npos) << Edit->RelayLog();
    EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 1);
}

TEST_F(JapaneseInputTest, CompositionOfAnotherLayoutIsConsumedUnread) {
    ZCJapaneseIME* Ime = Start();
    PlatformSetKeyboardLayout(0x04120412, "IMEKR.IME");
    FIMECompositionSnapshot Snap;
    Snap.Comp = (const TCHAR*)NIHONGO.c_str();
    PlatformIMEStartComposition();
    PlatformIMESetComposition(Snap);
    EXPECT_EQ(Ime->GetCompositionLength(), 0);
    EXPECT_EQ(Edit->RelayLog(), "1B(0,0)");
}

TEST_F(JapaneseInputTest, CandidatesArePagedByNine) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    // Selection 13 on a list whose page starts at 0: the object asks for the page from 9 and
    // fills from 0 until the input method reports the new page.
    SetCandidates(Numbered(20), 13, 9);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_SETCANDIDATE_PAGESTART,0,9)"), std::string::npos)
        << PlatformIMECallLog();
    PlatformIMEDeliver();  // IMN_CHANGECANDIDATE with the new page
    EXPECT_EQ(Ime->GetCandidateList().GetPageStart(), 9u);
    EXPECT_EQ(Entries(Box), "c9|c10|c11|c12|c13|c14|c15|c16|c17");
    EXPECT_EQ(Box->GetSelected(), 4);
    EXPECT_EQ(Box->GetRows(), 9);
    // The edit control answered 0xF0000015: the box stands at its answer from the edit's origin.
    EXPECT_NE(Edit->RelayLog().find("15("), std::string::npos);
    EXPECT_TRUE(Box->IsShowWindow());
    EXPECT_EQ(Box->GetWindowRect().X, 40 + 4);
    EXPECT_EQ(Box->GetWindowRect().Y, 40 + 17);
    EXPECT_EQ(Box->GetWindowRect().Width, 100.f);
    EXPECT_EQ(Box->GetKind(), 0);

    // Moving the selection back to the first page asks for page 0 again; a shown box keeps
    // its place while its list changes.
    Edit->AnswerX = 80;
    PlatformIMEClearLogs();
    HIMC Context = ImmGetContext(GGameWindowHandle);
    ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, 2);
    ImmReleaseContext(GGameWindowHandle, Context);
    PlatformIMEDeliver();
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NI_SETCANDIDATE_PAGESTART,0"), std::string::npos);
    EXPECT_EQ(Entries(Box), "c0|c1|c2|c3|c4|c5|c6|c7|c8");
    EXPECT_EQ(Box->GetSelected(), 2);
    EXPECT_EQ(Box->GetWindowRect().X, 40 + 4);
}

TEST_F(JapaneseInputTest, PageSizeOfFive) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    Open(Numbered(20), 11, 5);
    // The page start still moves in steps of nine; five candidates from it, row = index mod 9.
    EXPECT_EQ(Ime->GetCandidateList().GetPageStart(), 9u);
    EXPECT_EQ(Entries(Box), "c9|c10|c11|c12|c13");
    EXPECT_EQ(Box->GetSelected(), 2);
    EXPECT_EQ(Box->GetRows(), 5);
}

TEST_F(JapaneseInputTest, ClosingTheCandidateList) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    Open(Numbered(5), 0, 9);
    ASSERT_TRUE(Box->IsShowWindow());
    // Another list closing leaves ours.
    PlatformIMENotify(IMN_CLOSECANDIDATE, 2);
    EXPECT_TRUE(Box->IsShowWindow());
    EXPECT_TRUE(Ime->GetCandidateList().IsValid());
    PlatformIMENotify(IMN_CLOSECANDIDATE, 1);
    EXPECT_FALSE(Box->IsShowWindow());
    EXPECT_FALSE(Ime->GetCandidateList().IsValid());
    // Without the focus nothing is handled.
    Open(Numbered(5), 0, 9);
    Edit->KillFocus();
    EXPECT_FALSE(Box->IsShowWindow());
}

TEST_F(JapaneseInputTest, EnglishOnlyBoxStillClosesItsCandidateBox) {
    ZCJapaneseIME* Ime = Start();
    Open(Numbered(5), 0, 9);
    ASSERT_TRUE(Ime->GetCandidateBox()->IsShowWindow());
    // The dispatch hands an English-only box lParam -1: every list, list 0 among them.
    Edit->bEnglishOnly = 1;
    PlatformIMENotify(IMN_CLOSECANDIDATE, 1);
    EXPECT_FALSE(Ime->GetCandidateBox()->IsShowWindow());
}

TEST_F(JapaneseInputTest, EmptyListKeepsTheBoxAsItWas) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    Open(Numbered(3), 0, 9);
    PlatformIMESetCandidates(nullptr, 0, 0, 0);
    PlatformIMENotify(IMN_CHANGECANDIDATE, 1);
    EXPECT_FALSE(Ime->GetCandidateList().IsValid());
    EXPECT_EQ(Entries(Box), "c0|c1|c2");
    EXPECT_TRUE(Box->IsShowWindow());
}

TEST_F(JapaneseInputTest, LongCandidatesAreCutAndTheShownBoxIs100Wide) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    std::u16string Long(1400, u'w');
    Open({u"a", Long}, 0, 9);
    EXPECT_EQ(appStrlen(Box->GetEntry(1)), 1023);
    // The fill measures the widest candidate, but placing the box gives it its frame's size.
    ASSERT_TRUE(Box->IsShowWindow());
    EXPECT_EQ(Box->GetWindowRect().Width, 100.f);
    EXPECT_EQ(Box->GetWindowRect().Height, 135.f);
}

TEST_F(JapaneseInputTest, HostileListsAreReadWithinTheirBlock) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    struct FCase { const char* Name; std::vector<DWORD> Words; std::string Entries; UBOOL bAsksPage; };
    const FCase Cases[] = {
        // size, style, count, selection, page start, page size, offsets... Broken offsets give
        // empty rows, so rows still match the candidates' indexes.
        {"count far beyond the block", {0, 1, 0x7FFFFFFF, 0, 0, 9, 0xFFFF, 0xFFFFF}, "|", 0},
        // The selection is on page 0: that page is asked for and then shown.
        {"page start past the count", {0, 1, 2, 0, 50, 9, 32, 32, 0}, "|", 1},
        {"selection past the count asks for no page", {0, 1, 2, 40, 0, 9, 32, 32, 0}, "|", 0},
        {"header only", {28, 1, 3, 0, 0, 9}, "", 0},
        {"page size of 2^32 - 1", {0, 1, 2, 1, 0, 0xFFFFFFFF, 32, 32, 0}, "|", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        PlatformIMEClearLogs();
        PlatformIMESetRawCandidateList(C.Words.data(), (DWORD)(C.Words.size() * 4));
        PlatformIMENotify(IMN_CHANGECANDIDATE, 1);
        PlatformIMEDeliver();
        EXPECT_EQ(Entries(Box), C.Entries);
        EXPECT_EQ(std::string(PlatformIMECallLog()).find("PAGESTART") != std::string::npos, C.bAsksPage);
        EXPECT_LE(Box->GetRows(), (INT)ZCCandidateBox::MAX_ROWS);
        PaintCalls();
    }
}

TEST_F(JapaneseInputTest, ListThatShrinksBetweenItsSizeAndItsCopyIsReadAsCopied) {
    // The input method reports the list's size, then copies less of it (the list changed in
    // between): only the bytes copied count, so the offsets it did not copy name nothing.
    ZCJapaneseIME* Ime = Start();
    SetCandidates(Numbered(5), 0, 9);
    PlatformIMESetCandidateCopyLimit((DWORD)offsetof(CANDIDATELIST, dwOffset) + 4);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    PlatformIMEDeliver();
    PlatformIMESetCandidateCopyLimit(0);
    EXPECT_EQ(Ime->GetCandidateList().GetCount(), 1u);
    EXPECT_EQ(Entries(Ime->GetCandidateBox()), "");  // one row, its text outside the copy
}

TEST_F(JapaneseInputTest, OnlyARowOfTheShownPageCanBePicked) {
    // The box names the row it was clicked on; a row the page does not hold picks nothing.
    ZCJapaneseIME* Ime = Start();
    Open(Numbered(20), 10, 9);
    ASSERT_EQ(Ime->GetCandidateList().GetPageStart(), 9u);
    struct FCase {
        INT Row;
        const char* Picked;  // the NotifyIME call, or null for none
    } Cases[] = {{2, "NotifyIME(NI_SELECTCANDIDATESTR,0,0xb)"}, {-1, nullptr}, {11, nullptr}, {1 << 30, nullptr}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Row);
        PlatformIMEClearLogs();
        EXPECT_EQ(Ime->WindowProc(WM_Q5_CONTROLNOTIFY, ZCCandidateBox::NOTIFY_PICKED, C.Row), C.Picked ? 1 : 0);
        const std::string Log = PlatformIMECallLog();
        if (C.Picked) EXPECT_NE(Log.find(C.Picked), std::string::npos) << Log;
        else EXPECT_EQ(Log.find("NI_SELECTCANDIDATESTR"), std::string::npos) << Log;
        Open(Numbered(20), 10, 9);
    }
}

TEST_F(JapaneseInputTest, ClickingACandidateTellsTheInputMethod) {
    ZCJapaneseIME* Ime = Start();
    ZCCandidateBox* Box = Ime->GetCandidateBox();
    Open(Numbered(20), 10, 9);
    ASSERT_EQ(Ime->GetCandidateList().GetPageStart(), 9u);
    PlatformIMEClearLogs();
    const ZCRect R = Box->GetWindowRect();
    // Row 3 of the page from 9: candidate 12. (The box is handed the click directly here; the
    // way a real click reaches it through the root is tested with the candidate clicks.)
    Box->SetFocus();
    EXPECT_TRUE(Edit->HasFocus());
    Box->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(R.X + 30, R.Y + 3 * 15 + 7));
    PlatformIMEDeliver();
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_SELECTCANDIDATESTR,0,0xc) NotifyIME(NI_CLOSECANDIDATE,0)"),
              std::string::npos)
        << PlatformIMECallLog();
    EXPECT_FALSE(Box->IsShowWindow());
    EXPECT_EQ(Ime->GetCandidateList().GetSelection(), 0u);  // the list was closed
    EXPECT_TRUE(Edit->HasFocus());
}

TEST_F(JapaneseInputTest, FocusLossCancelsClosesAndHides) {
    ZCJapaneseIME* Ime = Start();
    FIMECompositionSnapshot Snap;
    std::vector<BYTE> Attr = {1, 1, 2};
    std::vector<DWORD> Clauses = {0, 2, 3};
    Snap.Comp = (const TCHAR*)KANJI.c_str();
    Snap.Attr = Attr.data();
    Snap.Clauses = Clauses.data();
    Snap.ClauseCount = 3;
    PlatformIMEStartComposition();
    PlatformIMESetComposition(Snap);
    Open(Numbered(4), 0, 9);
    ASSERT_EQ(Ime->m_ClauseList.Num(), 2);
    PlatformIMEClearLogs();
    Edit->KillFocus();
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL) NotifyIME(NI_CLOSECANDIDATE,0)"),
              std::string::npos)
        << PlatformIMECallLog();
    EXPECT_EQ(Ime->m_ClauseList.Num(), 0);
    EXPECT_FALSE(Ime->GetCandidateList().IsValid());
    EXPECT_FALSE(Ime->GetCandidateBox()->IsShowWindow());
    // Showing the edit again does not bring the box back.
    Edit->ShowWindow();
    EXPECT_FALSE(Ime->GetCandidateBox()->IsShowWindow());
}

// ---- In the edit box ---------------------------------------------------------------------------

namespace {

const std::u16string YAMAMICHI = u"\u3084\u307E\u307F\u3061";  // やまみち
const std::u16string COMPOSED = u"\u5C71\u9053\u3092\u884C\u304F";  // 山道を行く
const std::vector<std::u16string> CANDIDATES = {
    u"\u5C71\u9053\u3092",        // 山道を
    u"\u5C71\u8DEF\u3092",        // 山路を
    u"\u3084\u307E\u307F\u3061\u3092",  // やまみちを
    u"\u30E4\u30DE\u30DF\u30C1\u3092",  // ヤマミチを
    u"\u5C71\u306E\u9053\u3092",  // 山の道を
    u"\u6797\u9053\u3092",        // 林道を
    u"\u68EE\u306E\u9053\u3092",  // 森の道を
    u"\u5CF0\u306E\u9053\u3092",  // 峰の道を
    u"\u6E56\u7554\u306E\u9053",  // 湖畔の道
    u"\u5C71\u53E3\u3092",        // 山口を
    u"\u5C71\u9053\u5177",        // 山道具
};

class JapaneseEditBoxTest : public FCandidateTest {
protected:
    void SetUp() override {
        FCandidateTest::SetUp();
        // The underlines and the caret follow the widths of the composed characters: without
        // them in the UI font (its CJK glyphs come from fonts-nanum, which ./run installs)
        // every character would measure alike.
        for (char16_t C : COMPOSED)
            if (!UIFont || !UIFont->FindGlyph(C))
                GTEST_SKIP() << "the UI font has no glyph for U+" << std::hex << (int)C
                             << ": it was generated without fonts-nanum (./run installs it)";
        GLanguageType = LANG_Japanese;
        UseJapaneseLayout();
    }
    void TearDown() override {
        if (Box && Box->HasFocus()) Box->KillFocus();
        PlatformIMEDeliver();
        FCandidateTest::TearDown();
    }
    // A focused edit box (pop-ups below it) holding Left, composing COMPOSED with the first
    // clause converted as the target and the second converted.
    void Compose(const TCHAR* Left) {
        Box = NewWnd<ZCEditBox>(0, nullptr, 0, 0, 0, 0);
        AddTopWindow(Box, ZWS_SHOW, 60, 80, 260, 17);
        Box->SetFocus();
        Box->SetString(Left, 0);
        PlatformIMEDeliver();
        Ime = Box->GetIMEManager() ? Box->GetIMEManager()->m_pJapaneseIME : nullptr;
        ASSERT_NE(Ime, nullptr);
        Attr = {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED, ATTR_CONVERTED};
        Clauses = {0, 3, 5};
        FIMECompositionSnapshot Snap;
        Snap.Comp = (const TCHAR*)COMPOSED.c_str();
        Snap.Attr = Attr.data();
        Snap.Clauses = Clauses.data();
        Snap.ClauseCount = 3;
        Snap.Cursor = 3;
        Snap.Reading = (const TCHAR*)YAMAMICHI.c_str();
        PlatformIMEStartComposition();
        PlatformIMESetComposition(Snap);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawLine"))) {
            char Buf[96];
            snprintf(Buf, sizeof(Buf), "%d,%d-%d,%d", C.Args(0).AsInt(), C.Args(1).AsInt(), C.Args(2).AsInt(),
                     C.Args(3).AsInt());
            Out.push_back(Buf);
        }
        return Out;
    }
    static INT W(const std::u16string& S) { return ZCEditBox::GetTextWidth((const TCHAR*)S.c_str()); }

    ZCEditBox* Box = nullptr;
    ZCJapaneseIME* Ime = nullptr;
    std::vector<BYTE> Attr;
    std::vector<DWORD> Clauses;
};

}  // namespace

TEST_F(JapaneseEditBoxTest, ClausesAreUnderlinedByKindAndTheBoxGoesUnderTheTarget) {
    Compose(TEXT("ab"));
    ASSERT_EQ(Utf8(Box->GetComposition().Len() ? *Box->GetComposition() : TEXT("")), Utf8(COMPOSED));
    PaintCalls();
    // Characters from x 2 + w("ab"); the target clause (3 characters) gets two lines, the
    // converted one a single line; each clause's line stops a pixel short of its end.
    const INT X0 = 60 + 2 + W(u"ab");
    const INT Y = 80 + 2 + 13;
    std::vector<std::string> Want;
    INT X = X0;
    for (int i = 0; i < 5; i++) {
        const INT CW = W(COMPOSED.substr(i, 1));
        const INT End = X + CW - ((i == 2 || i == 4) ? 1 : 0);
        Want.push_back(std::to_string(X) + "," + std::to_string(Y) + "-" + std::to_string(End) + "," + std::to_string(Y));
        if (i < 3)
            Want.push_back(std::to_string(X) + "," + std::to_string(Y + 1) + "-" + std::to_string(End) + "," +
                           std::to_string(Y + 1));
        X += CW;
    }
    EXPECT_EQ(Lines(), Want);
    EXPECT_EQ(Box->GetIMECaretX(), 2 + W(u"ab"));

    // The candidate list opens under the target clause.
    SetCandidates(CANDIDATES, 0, 9);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    ZCCandidateBox* Cand = Ime->GetCandidateBox();
    ASSERT_TRUE(Cand->IsShowWindow());
    EXPECT_EQ(Cand->GetWindowRect().X, 60 + Box->GetIMECaretX());
    EXPECT_EQ(Cand->GetWindowRect().Y, 80 + 17);
}

TEST_F(JapaneseEditBoxTest, PlainInputIsDottedWithATwoPixelCaret) {
    Compose(TEXT(""));
    // Back to plain kana input with the cursor after two characters.
    std::vector<BYTE> Plain(YAMAMICHI.size(), ATTR_INPUT);
    FIMECompositionSnapshot Snap;
    Snap.Comp = (const TCHAR*)YAMAMICHI.c_str();
    Snap.Attr = Plain.data();
    Snap.Cursor = 2;
    PlatformIMESetComposition(Snap);
    EXPECT_EQ(Ime->GetCursorPos(), 2);
    // Caret phase on: the dots and the caret bars; off: the dots only.
    for (INT Phase : {1, 0}) {
        if (Box->GetCaretPhase() != Phase) Box->OnTimer(0xFA0D05);
        PaintCalls();
        INT Dots = 0;
        std::vector<std::string> Bars;
        for (const std::string& D : TextDraws()) {
            if (D[0] == '.') Dots++;
            if (D[0] == '|') Bars.push_back(D);
        }
        EXPECT_EQ(Dots, (W(YAMAMICHI) + 2) / 3) << Phase;
        const INT CX = 60 + 2 + W(YAMAMICHI.substr(0, 2));
        std::vector<std::string> WantBars;
        if (Phase) WantBars = {"|@" + std::to_string(CX - 1) + ",82", "|@" + std::to_string(CX) + ",82"};
        EXPECT_EQ(Bars, WantBars) << Phase;
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(JapaneseEditBoxTest, Snapshot) {
    Compose((const TCHAR*)u"\u660E\u65E5\u306F");  // 明日は
    SetCandidates(CANDIDATES, 10, 9);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    PlatformIMEDeliver();
    ZCCandidateBox* Cand = Ime->GetCandidateBox();
    ASSERT_TRUE(Cand->IsShowWindow());
    EXPECT_EQ(Cand->GetFirstShown(), 0);
    EXPECT_EQ(Entries(Cand), Utf8(CANDIDATES[9]) + "|" + Utf8(CANDIDATES[10]));

    // The same list on its first page in a second box beside it, and a composition box with
    // the reading and its caret, for a person to compare.
    ZCCandidateOwnerWnd* Panel = NewWnd<ZCCandidateOwnerWnd>();
    AddTopWindow(Panel, ZWS_SHOW, 360, 60, 260, 300);
    ZCCandidateBox* First = NewWnd<ZCCandidateBox>(9, 15);
    AddChildWindow(Panel, First, ZWS_SHOW, 0, 20, 100, 135);
    SetCandidates(CANDIDATES, 4, 9);
    ZCCandidateList List;
    HIMC Context = ImmGetContext(GGameWindowHandle);
    List.Read(Context);
    ImmReleaseContext(GGameWindowHandle, Context);
    First->SetBoxSize(First->FillFromList(List, 9) + 20, 135);
    First->SetKind(0);
    ZCCompositeBox* Comp = NewWnd<ZCCompositeBox>(100, 15, 0, 0, 1);
    AddChildWindow(Panel, Comp, ZWS_SHOW, 0, 0, 100, 15);
    Comp->SetText((const TCHAR*)YAMAMICHI.c_str());
    Comp->MoveCaretRight();
    Comp->MoveCaretRight();
    ZCCandidateBox* Tall = NewWnd<ZCCandidateBox>(10, 15);
    AddChildWindow(Panel, Tall, ZWS_SHOW, 130, 20, 100, 150);
    for (int i = 0; i < 6; i++) Tall->AddEntry((const TCHAR*)CANDIDATES[i].c_str());
    Tall->SetKind(5);
    Tall->SetBoxSize(100, 150);
    Tall->SetSelected(1);
    EXPECT_FALSE(WriteSnapshot("ime_japanese_candidates").empty());
}

TEST_F(JapaneseEditBoxTest, MultiLineEditMarksTheCompositionAndPlacesTheBoxOnItsRow) {
    ZCMultiEdit* Multi = NewWnd<ZCMultiEdit>();
    AddTopWindow(Multi, ZWS_SHOW, 60, 150, 200, 60);
    Multi->SetFocus();
    Multi->SetString(TEXT("ab\ncd"));  // the caret ends on the second line
    PlatformIMEDeliver();
    ZCJapaneseIME* MultiIme = Multi->GetIMEManager() ? Multi->GetIMEManager()->m_pJapaneseIME : nullptr;
    ASSERT_NE(MultiIme, nullptr);
    std::vector<BYTE> A = {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED,
                           ATTR_CONVERTED};
    std::vector<DWORD> Cl = {0, 3, 5};
    FIMECompositionSnapshot Snap;
    Snap.Comp = (const TCHAR*)COMPOSED.c_str();
    Snap.Attr = A.data();
    Snap.Clauses = Cl.data();
    Snap.ClauseCount = 3;
    PlatformIMEStartComposition();
    PlatformIMESetComposition(Snap);
    PaintCalls();
    // Row 2 (y 2 + line height + 2) carries the composition after "cd": two lines under each
    // target character, one under each converted one.
    const INT RowY = 150 + 2 + Multi->GetLineHeight() + 2;
    INT Double = 0, Single = 0;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawLine"))) {
        if (C.Args(1).AsInt() == RowY + 13) Single++;
        if (C.Args(1).AsInt() == RowY + 14) Double++;
    }
    EXPECT_EQ(Double, 3);
    EXPECT_EQ(Single, 5);
    // The box goes under the target clause of the second shown row.
    SetCandidates(CANDIDATES, 0, 9);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    ZCCandidateBox* Cand = MultiIme->GetCandidateBox();
    ASSERT_TRUE(Cand->IsShowWindow());
    EXPECT_EQ(Cand->GetWindowRect().Y, 150 + 2 * 15 + 2);
    EXPECT_EQ(Cand->GetWindowRect().X, 60 + ZCMultiEdit::MULTIEDIT_MARGIN + W(u"cd"));
    Multi->KillFocus();
}
