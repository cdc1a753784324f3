// Reading compositions: the relay codes in order, the clause list, and hostile values from the
// input method (negative and oversized counts, offsets past the composition, the narrow path).
#include "IMETest.h"

namespace {

// Exercises how the input method reads a composition into its string, attribute, clause and cursor
// buffers, through a focused test edit. Setup focuses a fresh edit, delivers the pending platform
// messages, takes its Korean input method, then clears the logs and relays so each test sees only
// its own traffic. Each case fills a snapshot, optionally forces the count the platform stub
// returns for one index, and sends it with a set of GCS flags. It then checks the relays, clause
// list and kept counts, and ends the composition so the next case starts fresh.
class CompositionTest : public FIMETest {
protected:
    void SetUp() override {
        FIMETest::SetUp();
        Edit = NewEdit(0);
        Edit->SetFocus();
        // Delivery has to run before the Korean object is read and before the logs are cleared, so
        // that the focus messages are handled but kept out of later relay comparisons.
        PlatformIMEDeliver();
        Korean = Edit->Manager->m_pKoreanIME;
        ASSERT_NE(Korean, nullptr);
        PlatformIMEClearLogs();
        Edit->Relays.clear();
    }
    void TearDown() override {
        // Focus is dropped and delivered before the base teardown, so that the focus-loss messages
        // are handled while the edit still exists.
        if (Edit) Edit->KillFocus();
        PlatformIMEDeliver();
        FIMETest::TearDown();
    }
    // Converts clause i to UTF-8 so that it compares against the narrow expectations in the cases.
    std::string ClauseText(INT i) { return Utf8(Korean->m_ClauseList(i).Text); }

    ZCIMETestEdit* Edit = nullptr;
    ZCKoreanIME* Korean = nullptr;
};

// One read case: a composition with optional attributes and clause offsets, an optional result,
// the flags sent, the relays expected after the start relay, and the expected clauses as text and
// IsTarget pairs.
struct FReadCase {
    const char* Name;
    const TCHAR* Comp;
    std::vector<BYTE> Attr;
    std::vector<DWORD> Clauses;
    const TCHAR* Result;
    DWORD Flags;
    const char* Relays;  // after the start of the composition
    std::vector<std::pair<std::string, INT>> Items;
};

}  // namespace

TEST_F(CompositionTest, RelaySequenceAndClauseListPerMessage) {
    // Clause offsets are edges. {0, 2, 5} over "abcde" with attributes {1, 1, 0, 0, 0} gives "ab"
    // (target 1) and "cde" (target 0). An edge of 900 is held to 5, leaving "de". In {0, 4, 2, 5},
    // the backward step from 4 to 2 stops the list after "abcd".
    const FReadCase Cases[] = {
        {"composition only", u"\xD55C", {}, {}, nullptr, GCS_COMPSTR, "12(0xd55c,0)", {}},
        {"first attribute is input", u"\xD55C", {ATTR_INPUT}, {}, nullptr, GCS_COMPSTR | GCS_COMPATTR,
         "12(0xd55c,0) 18(0,0)", {}},
        {"attributes without clauses", u"\xD55C\xAE00", {1, 1}, {}, nullptr, GCS_COMPSTR | GCS_COMPATTR,
         "12(0xae00,0) 12(1,0)", {}},
        {"result and new composition", u"\xAE00", {ATTR_INPUT}, {}, u"\xD55C",
         GCS_RESULTSTR | GCS_COMPSTR | GCS_COMPATTR, "13(0,0) 18(1,1) 12(0xae00,0) 18(0,0)", {}},
        {"two clauses", u"abcde", {1, 1, 0, 0, 0}, {0, 2, 5}, nullptr, GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE,
         "12(0x65,0)", {{"ab", 1}, {"cde", 0}}},
        {"clause past the end is cut", u"abcde", {3, 3, 0, 0, 0}, {0, 3, 900}, nullptr,
         GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE, "12(0x65,0)", {{"abc", 1}, {"de", 0}}},
        {"clause going backwards ends the list", u"abcde", {1, 1, 1, 1, 1}, {0, 4, 2, 5}, nullptr,
         GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE, "12(0x65,0)", {{"abcd", 1}}},
        {"emptied composition with attributes", u"", {}, {}, nullptr, GCS_COMPSTR | GCS_COMPATTR, "12(0,0) 18(0,0)", {}},
        {"cursor", u"abc", {}, {}, nullptr, GCS_COMPSTR | GCS_CURSORPOS, "12(0x63,0) 19(3,0)", {}},
    };
    for (const FReadCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FIMECompositionSnapshot Snap;
        Snap.Comp = C.Comp;
        // An empty vector becomes a null pointer, so the snapshot carries no attributes or clauses
        // at all rather than an empty array.
        Snap.Attr = C.Attr.empty() ? nullptr : C.Attr.data();
        Snap.Clauses = C.Clauses.empty() ? nullptr : C.Clauses.data();
        Snap.ClauseCount = (int)C.Clauses.size();
        Snap.Result = C.Result;
        PlatformIMESetComposition(Snap, C.Flags);
        // Every case begins with the composition-start relay 1B(0,0); the table lists only what
        // follows it.
        EXPECT_EQ(Edit->RelayLog(), std::string("1B(0,0) ") + C.Relays);
        ASSERT_EQ(Korean->m_ClauseList.Num(), (INT)C.Items.size());
        for (size_t i = 0; i < C.Items.size(); i++) {
            EXPECT_EQ(ClauseText((INT)i), C.Items[i].first);
            EXPECT_EQ(Korean->m_ClauseList((INT)i).IsTarget, C.Items[i].second);
        }
        // Without a result the result string must be empty, meaning its first unit is zero.
        if (C.Result) EXPECT_EQ(Utf8(Edit->Manager->GetResultString()), Utf8(C.Result));
        else EXPECT_EQ(Edit->Manager->GetResultString()[0], 0);
        EXPECT_EQ(Utf8(Edit->Manager->GetCompositionString()), Utf8(C.Comp));
        // The composition stays open until PlatformIMEEndComposition, and only then reports its
        // end.
        EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 0);
        PlatformIMEEndComposition();
        EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 1);
        // Relays are cleared so that the next case's log starts after its own start relay.
        Edit->Relays.clear();
    }
}

// Each case forces one count the stub reports and checks that every buffer keeps its own bounds. A
// byte count of 7 becomes 3 units, and the cursor is held to that length. 100000 becomes 1023
// units. Attribute counts are held to 0..1024 and clause counts to 256. A cursor of 99999 is held
// to 5 and -7 to 0. An error count gives an empty composition with cursor 0, while the other
// values keep their real counts.
TEST_F(CompositionTest, HostileCountsNeverLeaveTheirBuffers) {
    std::u16string Long(1500, u'\xAC00');
    struct Case {
        const char* Name;
        DWORD Index;
        LONG Forced;
        size_t ExpectCompLen;
        INT ExpectAttr;
        INT ExpectClauses;
        INT ExpectCursor;
    } Cases[] = {
        {"no data", GCS_COMPSTR, IMM_ERROR_NODATA, 0, 5, 2, 0},
        {"general error", GCS_COMPSTR, IMM_ERROR_GENERAL, 0, 5, 2, 0},
        {"string count beyond the buffer", GCS_COMPSTR, 100000, 1023, 5, 2, 5},
        {"odd byte count", GCS_COMPSTR, 7, 3, 5, 2, 3},
        {"attribute count beyond the buffer", GCS_COMPATTR, 5000, 5, 1024, 2, 5},
        {"negative attribute count", GCS_COMPATTR, -2, 5, 0, 2, 5},
        {"clause bytes beyond the buffer", GCS_COMPCLAUSE, 1 << 20, 5, 5, 256, 5},
        {"cursor far past the end", GCS_CURSORPOS, 99999, 5, 5, 2, 5},
        {"negative cursor", GCS_CURSORPOS, -7, 5, 5, 2, 0},
    };
    const DWORD Clauses[] = {0, 5};
    const BYTE Attr[] = {1, 1, 1, 1, 1};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The forcing must be in place before the composition is set, because the reads happen
        // while that call is handled.
        PlatformIMEForceReturn(C.Index, C.Forced);
        FIMECompositionSnapshot Snap;
        Snap.Comp = u"abcde";
        Snap.Attr = Attr;
        Snap.Clauses = Clauses;
        Snap.ClauseCount = 2;
        PlatformIMESetComposition(Snap);
        // Undoes the forcing for that index, so that the checks and the next case read real
        // counts.
        PlatformIMEForceReturn(C.Index, 0, 0);
        EXPECT_EQ((size_t)Korean->GetCompositionLength(), C.ExpectCompLen);
        // Whatever count was reported, the string is terminated at its kept length.
        EXPECT_EQ(Korean->GetCompositionString()[Korean->GetCompositionLength()], 0);
        EXPECT_EQ(Korean->GetCompositionAttrCount(), C.ExpectAttr);
        EXPECT_EQ(Korean->GetCompositionClauseCount(), C.ExpectClauses);
        EXPECT_EQ(Korean->GetCursorPos(), C.ExpectCursor);
        // The snapshot holds a single clause, {0, 5}, so no forced count may make the list longer
        // than one entry.
        EXPECT_LE(Korean->m_ClauseList.Num(), 1);
        PlatformIMEEndComposition();
    }
    // A composition longer than the buffer is cut to 1023 units and stays terminated.
    FIMECompositionSnapshot Snap;
    Snap.Comp = Long.c_str();
    PlatformIMESetComposition(Snap);
    EXPECT_EQ(Korean->GetCompositionLength(), 1023);
    EXPECT_EQ(Korean->GetCompositionString()[1023], 0);
    EXPECT_EQ(Korean->GetCursorPos(), 1023);
    PlatformIMEEndComposition();
    // A clause end past a full composition is held to its end: the last clause holds the
    // composition's units and nothing of the values stored beside it.
    const std::vector<BYTE> FullAttr(Long.size(), 1);
    // The composition is cut to 1023 units, so the clause starting at 1020 is held to 1023 and
    // keeps exactly three units despite its huge end.
    const DWORD FarClauses[] = {0, 1020, 0xFFFFFFF0u};
    Snap = FIMECompositionSnapshot();
    Snap.Comp = Long.c_str();
    Snap.Attr = FullAttr.data();
    Snap.Clauses = FarClauses;
    Snap.ClauseCount = 3;
    // A reading is stored beside the composition; any copy past the composition's end would pull
    // these non-zero units into the clause.
    Snap.Reading = u"XYZ";
    PlatformIMESetComposition(Snap);
    ASSERT_EQ(Korean->m_ClauseList.Num(), 2);
    const IMEStringItem& Last = Korean->m_ClauseList(1);
    EXPECT_EQ(std::u16string((const char16_t*)Last.Text), std::u16string(3, u'\xAC00'));
    // Every unit of the clause's fixed Text after its three characters must stay zero.
    for (INT i = 3; i < IMEStringItem::TEXT_SIZE; i++) ASSERT_EQ(Last.Text[i], 0) << i;
    PlatformIMEEndComposition();
}

TEST_F(CompositionTest, NarrowPathWidensAndCutsToTheBuffer) {
    // A Japanese language type on a platform without Unicode input: values arrive as bytes of
    // the code page and are widened.
    GLanguageType = LANG_Japanese;
    // The non-NT platform ID with version 4.0 and code page 932 makes the reader take the byte
    // path and widen.
    PlatformSetWindowsVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 0);
    PlatformSetANSICodePage(932);
    // The Unicode answer is cached, so it is reset here; the assert below confirms that the narrow
    // path is now in use.
    ZCIME::ResetPlatformCache();
    ASSERT_EQ(ZCIME::IsUnicodePlatform(), 0);

    FIMECompositionSnapshot Snap;
    Snap.Comp = u"\x65E5\x672C\x8A9E";  // three characters, six bytes in the code page
    Snap.Cursor = 2;
    Snap.Result = u"ab";
    PlatformIMESetComposition(Snap, GCS_COMPSTR | GCS_CURSORPOS | GCS_RESULTSTR);
    EXPECT_EQ(Utf8(Korean->GetCompositionString()), Utf8(u"\x65E5\x672C\x8A9E"));
    EXPECT_EQ(Korean->GetCompositionLength(), 3);
    EXPECT_EQ(Korean->GetCursorPos(), 2);  // byte offset 4, two characters
    EXPECT_EQ(Utf8(Korean->GetResultString()), "ab");

    // 1500 characters are 3000 bytes: the read stops at 2048 bytes and the widened text is
    // cut to the buffer.
    std::u16string Long(1500, u'\x65E5');
    Snap = FIMECompositionSnapshot();
    Snap.Comp = Long.c_str();
    PlatformIMESetComposition(Snap, GCS_COMPSTR);
    EXPECT_EQ(Korean->GetCompositionLength(), 1023);
    EXPECT_EQ(Korean->GetCompositionString()[1023], 0);
    PlatformIMEEndComposition();
    // The language type is set back to Korean so that later tests run on the Korean path.
    GLanguageType = LANG_Korean;
}

// The cases are: no data on the string gives length 0 while the attributes still fill 1024. A
// general error on the attributes gives 0 attributes beside a 1023-unit string. With no forcing,
// 1500 single-byte characters give 1500 attributes, held to 1024.
TEST_F(CompositionTest, NarrowPathHostileCountsNeverLeaveTheirBuffers) {
    GLanguageType = LANG_Japanese;
    PlatformSetWindowsVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 0);
    PlatformSetANSICodePage(932);
    ZCIME::ResetPlatformCache();
    ASSERT_EQ(ZCIME::IsUnicodePlatform(), 0);
    // Values arrive as bytes of the code page, are read into a 2048-byte buffer and widened:
    // an error, a count past that buffer, or a widened value longer than its own buffer is
    // held to the buffers.
    const std::u16string LongComp(1500, u'a');
    const std::vector<BYTE> LongAttr(1500, ATTR_TARGET_CONVERTED);
    struct Case {
        const char* Name;
        DWORD Index;
        LONG Forced;  // 0: the real count
        INT ExpectCompLen;
        INT ExpectAttr;
    } Cases[] = {
        {"no data", GCS_COMPSTR, IMM_ERROR_NODATA, 0, 1024},
        {"general error on the attributes", GCS_COMPATTR, IMM_ERROR_GENERAL, 1023, 0},
        {"string count beyond the read buffer", GCS_COMPSTR, 100000, 1023, 1024},
        {"attributes widened past their buffer", 0, 0, 1023, 1024},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // An index of 0 means no forcing, so the real counts are read.
        if (C.Index) PlatformIMEForceReturn(C.Index, C.Forced);
        FIMECompositionSnapshot Snap;
        Snap.Comp = LongComp.c_str();
        Snap.Attr = LongAttr.data();
        PlatformIMESetComposition(Snap, GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS);
        if (C.Index) PlatformIMEForceReturn(C.Index, 0, 0);
        EXPECT_EQ(Korean->GetCompositionLength(), C.ExpectCompLen);
        EXPECT_EQ(Korean->GetCompositionString()[Korean->GetCompositionLength()], 0);
        EXPECT_EQ(Korean->GetCompositionAttrCount(), C.ExpectAttr);
        // On every path the cursor stays at or before the end of the kept composition.
        EXPECT_LE(Korean->GetCursorPos(), Korean->GetCompositionLength());
        PlatformIMEEndComposition();
    }
    GLanguageType = LANG_Korean;
}

TEST_F(CompositionTest, MessagesThatOnlyConsume) {
    // These three messages are consumed and report 1.
    for (UINT Msg : {WM_IME_CONTROL, WM_IME_COMPOSITIONFULL, WM_INPUTLANGCHANGE}) EXPECT_EQ(Send(Msg, 0, 0), 1);
    EXPECT_EQ(Korean->WindowProc(WM_IME_CHAR, 'a', 0), 1);
    EXPECT_EQ(Korean->WindowProc(IMERELAY_CARETANSWER, 1, 2), 0);  // no candidate box in Korean
    // An open-candidate notification is not consumed here and returns 0.
    EXPECT_EQ(Send(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 1), 0);
    // None of these messages may relay anything to the edit.
    EXPECT_EQ(Edit->RelayLog(), "");
}

// Checks that the clause list and the cursor change only when a message carries the values that
// set them.
TEST_F(CompositionTest, ClauseListAndCursorChangeOnlyWithTheValuesThatMakeThem) {
    // After a two-clause composition with the cursor at its end, each message changes the
    // clause list only by a result, an input attribute or a clause pass, and the cursor only by
    // a cursor read; a message without them leaves both as they were.
    struct FCase {
        const char* Name;
        const TCHAR* Comp;
        std::vector<BYTE> Attr;
        std::vector<DWORD> Clauses;
        const TCHAR* Result;
        INT Cursor;  // -1: at the end
        DWORD Flags;
        INT WantClauses;
        INT WantCursor;
    };
    const FCase Cases[] = {
        {"composition only", u"ab", {}, {}, nullptr, -1, GCS_COMPSTR, 2, 5},
        {"reading only", u"ab", {}, {}, nullptr, -1, GCS_COMPSTR | GCS_COMPREADSTR, 2, 5},
        {"input attribute", u"ab", {ATTR_INPUT, ATTR_INPUT}, {}, nullptr, -1, GCS_COMPSTR | GCS_COMPATTR, 0, 5},
        {"result", nullptr, {}, {}, u"ab", -1, GCS_RESULTSTR, 0, 5},
        {"clause pass", u"abc", {1, 1, 1}, {0, 3}, nullptr, -1, GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE, 1, 5},
        {"cursor read", u"ab", {}, {}, nullptr, 1, GCS_COMPSTR | GCS_CURSORPOS, 2, 1},
    };
    const BYTE Attr[] = {1, 1, 0, 0, 0};
    const DWORD Clauses[] = {0, 2, 5};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        FIMECompositionSnapshot Snap;
        Snap.Comp = u"abcde";
        Snap.Attr = Attr;
        Snap.Clauses = Clauses;
        Snap.ClauseCount = 3;
        // The baseline uses the default flags and must yield two clauses with the cursor at 5
        // before each case runs.
        PlatformIMESetComposition(Snap);
        ASSERT_EQ(Korean->m_ClauseList.Num(), 2);
        ASSERT_EQ(Korean->GetCursorPos(), 5);
        // The snapshot is rebuilt so that no baseline attributes, clauses or cursor carry into the
        // case.
        Snap = FIMECompositionSnapshot();
        Snap.Comp = C.Comp;
        Snap.Attr = C.Attr.empty() ? nullptr : C.Attr.data();
        Snap.Clauses = C.Clauses.empty() ? nullptr : C.Clauses.data();
        Snap.ClauseCount = (int)C.Clauses.size();
        Snap.Result = C.Result;
        Snap.Cursor = C.Cursor;
        PlatformIMESetComposition(Snap, C.Flags);
        // An input attribute or a result empties the list, a clause pass over "abc" leaves one
        // clause, and only a cursor read moves the cursor to 1.
        EXPECT_EQ(Korean->m_ClauseList.Num(), C.WantClauses);
        EXPECT_EQ(Korean->GetCursorPos(), C.WantCursor);
        PlatformIMEEndComposition();
    }
}
