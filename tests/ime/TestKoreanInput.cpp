// Korean keystrokes through the input-method stand-in: syllables compose, commit into the box
// that has the focus, and the relay codes arrive in order; protected boxes keep the input
// method closed so the same keys arrive as plain characters.
#include "IMETest.h"

#include "ZEditBox.h"

namespace {

class KoreanInputTest : public FIMETest {
protected:
    void SetUp() override {
        FIMETest::SetUp();
        if (!PlatformIMEHasHangul()) GTEST_SKIP() << "built without libhangul";
    }
    // Types a key script; keys the input method leaves go to the focused window as WM_CHAR.
    void Type(const char* Keys) {
        PlatformIMETypeScript(
            Keys, [](unsigned int Ch, void* User) { static_cast<ZCVirtualWndMain*>(User)->DispatchWndMsg(WM_CHAR, Ch, 0); },
            Root());
    }
};

}  // namespace

TEST_F(KoreanInputTest, KeystrokesComposeSyllablesAndCommitWithRelaysInOrder) {
    ZCIMETestEdit* Edit = NewEdit(EBT_Default);
    Edit->SetFocus();
    PlatformIMEDeliver();
    PlatformIMEClearLogs();

    Type("gks");
    EXPECT_STREQ(PlatformIMEMessageLog(),
                 "STARTCOMPOSITION(0,0) COMPOSITION(0x314e,0x6018) COMPOSITION(0xd558,0x6018) COMPOSITION(0xd55c,0x6018)");
    EXPECT_EQ(Edit->RelayLog(), "1B(0,0) 12(0x314e,0) 18(0,0) 12(0xd558,0) 18(0,0) 12(0xd55c,0) 18(0,0)");
    EXPECT_EQ(Edit->CompositionUtf8(), "\xED\x95\x9C");  // 한
    EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 0);

    // The next consonant cannot join: the syllable is committed with the new one composing,
    // in one message.
    Edit->Relays.clear();
    Type("r");
    EXPECT_EQ(Edit->RelayLog(), "13(0,0) 18(1,1) 12(0x3131,0) 18(0,0)");
    EXPECT_EQ(Edit->TextUtf8(), "\xED\x95\x9C");

    // A space is no jamo: the composition is committed and ended, then the space arrives.
    Type("mf ");
    EXPECT_EQ(Edit->TextUtf8(), "\xED\x95\x9C\xEA\xB8\x80 ");  // "한글 "
    EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 1);
    EXPECT_EQ(Edit->CompositionUtf8(), "");
    Edit->KillFocus();
}

TEST_F(KoreanInputTest, BackspaceTakesJamoBackUntilTheCompositionEnds) {
    ZCIMETestEdit* Edit = NewEdit(EBT_Chat);
    Edit->SetFocus();
    Type("gks");
    Edit->Relays.clear();
    PlatformIMEClearLogs();
    EXPECT_TRUE(PlatformIMEKey(8));
    EXPECT_EQ(Edit->CompositionUtf8(), "\xED\x95\x98");  // 하
    EXPECT_TRUE(PlatformIMEKey(8));
    EXPECT_TRUE(PlatformIMEKey(8));
    EXPECT_STREQ(PlatformIMEMessageLog(), "COMPOSITION(0xd558,0x6018) COMPOSITION(0x314e,0x6018) COMPOSITION(0,0x18) ENDCOMPOSITION(0,0)");
    EXPECT_EQ(Edit->Manager->IsCompositionEnd(), 1);
    // With nothing composed, Backspace belongs to the box.
    EXPECT_FALSE(PlatformIMEKey(8));
    EXPECT_EQ(Edit->TextUtf8(), "");
    Edit->KillFocus();
}

TEST_F(KoreanInputTest, FocusLossCancelsTheComposition) {
    ZCIMETestEdit* A = NewEdit(EBT_Default, 20, 20);
    ZCIMETestEdit* B = NewEdit(EBT_Default, 20, 60);
    A->SetFocus();
    Type("gk");
    A->KillFocus();
    B->SetFocus();
    PlatformIMEDeliver();
    EXPECT_EQ(A->TextUtf8(), "");
    // The next keystroke starts afresh in B.
    Type("r");
    EXPECT_EQ(B->CompositionUtf8(), "\xE3\x84\xB1");  // ㄱ
    B->KillFocus();
}

TEST_F(KoreanInputTest, EditBoxTakesCommittedSyllables) {
    ZCEditBox* Box = NewWnd<ZCEditBox>(EBT_Default, nullptr, 1, 0, 0, 0);
    AddTopWindow(Box, ZWS_SHOW, 20, 20, 200, 20);
    Box->SetFocus();
    Type("dkssudgktpdy");  // 안녕하세요
    PlatformIMEFlushKeys();
    EXPECT_EQ(Utf8(Box->GetString()), "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94");
    Box->KillFocus();
}

TEST_F(KoreanInputTest, PasswordAndIDBoxesKeepTheInputMethodClosed) {
    struct Case {
        INT Type;
        const char* Keys;
        const char* Expect;
    } Cases[] = {{EBT_Password, "gks", "gks"}, {EBT_ID, "gks", "gks"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Type);
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        ZCEditBox* Box = NewWnd<ZCEditBox>(C.Type, nullptr, 1, 0, 0, 0);
        AddTopWindow(Box, ZWS_SHOW, 20, 20, 200, 20);
        Box->SetFocus();
        HIMC Context = ImmGetContext(GGameWindowHandle);
        EXPECT_EQ(ImmGetOpenStatus(Context), 0);
        ImmReleaseContext(GGameWindowHandle, Context);
        PlatformIMEDeliver();
        PlatformIMEClearLogs();
        Type(C.Keys);
        EXPECT_STREQ(PlatformIMEMessageLog(), "");  // nothing composed
        EXPECT_EQ(Utf8(Box->GetString()), C.Expect);
        Box->KillFocus();
        Box->HideWindow();
    }
}

TEST_F(KoreanInputTest, NumberBoxKeepsTheInputMethodOpenAndTakesOnlyDigits) {
    // An amount field must not take the player's Hangul input method away: it stays open, a
    // composed syllable never reaches the box, and digits typed or composed do.
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
    ZCEditBox* Box = NewWnd<ZCEditBox>(EBT_Number, nullptr, 1, 0, 0, 0);
    AddTopWindow(Box, ZWS_SHOW, 20, 20, 200, 20);
    Box->SetFocus();
    HIMC Context = ImmGetContext(GGameWindowHandle);
    EXPECT_EQ(ImmGetOpenStatus(Context), 1);
    ImmReleaseContext(GGameWindowHandle, Context);
    PlatformIMEDeliver();
    PlatformIMEClearLogs();
    Type("g12");
    EXPECT_STRNE(PlatformIMEMessageLog(), "");  // the syllable was composed, then committed
    EXPECT_EQ(Utf8(Box->GetString()), "12");
    // Digits the input method composes and commits are taken like typed ones.
    PlatformIMEStartComposition();
    FIMECompositionSnapshot Snap;
    Snap.Comp = u"34";
    PlatformIMESetComposition(Snap);
    EXPECT_EQ(Utf8(*Box->GetComposition()), "34");
    Snap = FIMECompositionSnapshot();
    Snap.Result = u"34";
    PlatformIMESetComposition(Snap);
    PlatformIMEEndComposition();
    EXPECT_EQ(Utf8(Box->GetString()), "1234");
    Box->KillFocus();
}

TEST_F(KoreanInputTest, SnapshotOfACompositionInProgress) {
    ZCEditBox* Box = NewWnd<ZCEditBox>(EBT_Default, nullptr, 1, 0, 0, 0);
    AddTopWindow(Box, ZWS_SHOW, 40, 40, 240, 20);
    Box->SetFocus();
    Type("1gksrmf");  // "1한" committed, 글 composing
    EXPECT_FALSE(WriteSnapshot("ime-korean-composition").empty());
    Box->KillFocus();
}
