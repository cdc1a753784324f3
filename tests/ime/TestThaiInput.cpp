// Thai input: the language object keeps protected boxes closed and alphanumeric, cancels on
// focus loss and reads no compositions; the character classes over the whole Thai block.
#include "IMETest.h"
#include "ZThaiIME.h"
#include "ZJapaneseIME.h"

namespace {

// Fixture for the Thai tests: before each test it sets the global language to Thai and selects a
// keyboard layout. Start builds an edit box, may give it the focus, delivers pending messages and
// clears the logs. Each case therefore begins with empty logs and gets the manager's Thai object.
class ThaiInputTest : public FIMETest {
protected:
    void SetUp() override {
        FIMETest::SetUp();
        GLanguageType = LANG_Thai;
        PlatformSetKeyboardLayout(0x041E041E, "");
    }
    // Edit is kept in the fixture so a case can later ask whether the box holds the focus; with
    // bFocus 0 the box is made but never focused.
    ZCThaiIME* Start(INT EditType, UBOOL bFocus = 1) {
        Edit = NewEdit(EditType);
        if (bFocus) Edit->SetFocus();
        PlatformIMEDeliver();
        PlatformIMEClearLogs();
        return Edit->Manager->m_pThaiIME;
    }
    // The context is taken and released around the query, so repeated calls do not hold a context
    // between cases.
    static BOOL IsOpen() {
        HIMC Context = ImmGetContext(GGameWindowHandle);
        const BOOL bOpen = ImmGetOpenStatus(Context);
        ImmReleaseContext(GGameWindowHandle, Context);
        return bOpen;
    }
    // Only the conversion mode is returned; the sentence mode is read and discarded.
    static DWORD Conversion() {
        HIMC Context = ImmGetContext(GGameWindowHandle);
        DWORD C = 0, S = 0;
        ImmGetConversionStatus(Context, &C, &S);
        ImmReleaseContext(GGameWindowHandle, Context);
        return C;
    }
    ZCIMETestEdit* Edit = nullptr;
};

}  // namespace

// Each case overwrites the language the fixture set, so the edit box made afterwards shows which
// object the manager builds: 2 gives the Japanese class and 5 the Thai one, both parented to the
// manager.
TEST_F(ThaiInputTest, LanguageTypesTwoAndFiveMakeTheirObjects) {
    struct FCase { INT Language; const char* Class; };
    for (const FCase& C : {FCase{2, "CJapaneseIME"}, FCase{5, "CThaiIME"}}) {
        GLanguageType = C.Language;
        ZCIMETestEdit* E = NewEdit(0);
        ZCIME* Ime = E->Manager->GetLanguageIME();
        ASSERT_NE(Ime, nullptr) << C.Language;
        EXPECT_EQ(appToUTF8(Ime->GetClass()->GetName()), C.Class);
        EXPECT_EQ(Ime->GetParentWnd(), E->Manager);
        EXPECT_EQ(E->Manager->IsCompositionEnd(), 1);
        // The Thai object is not asked for strings: it composes nothing.
        EXPECT_EQ(E->Manager->GetCompositionString() == nullptr, C.Language == 5);
    }
}

// Result is what OnImeNotify returns and bOpenAfter the open status afterwards. For example, a
// focused password box returns 1 and is closed again with conversion mode 0, while an unfocused
// one returns 0 and stays open.
TEST_F(ThaiInputTest, OpenStatusNotificationKeepsProtectedBoxesClosed) {
    struct FCase {
        const char* Name;
        INT EditType;
        UBOOL bFocus;
        WPARAM Command;
        INT Result;
        BOOL bOpenAfter;
    };
    const FCase Cases[] = {
        {"password box closes again", EBT_Password, 1, IMN_SETOPENSTATUS, 1, 0},
        {"ID box closes again", EBT_ID, 1, IMN_SETOPENSTATUS, 1, 0},
        {"ordinary box stays open", EBT_Default, 1, IMN_SETOPENSTATUS, 1, 1},
        {"without the focus nothing", EBT_Password, 0, IMN_SETOPENSTATUS, 0, 1},
        {"other notifications are not handled", EBT_Password, 1, IMN_SETCONVERSIONMODE, 0, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCThaiIME* Thai = Start(C.EditType, C.bFocus);
        ASSERT_NE(Thai, nullptr);
        // The player opens the input method in native mode.
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        // The status is opened in native mode just before the call, so any closing seen afterwards
        // is the notification's doing.
        EXPECT_EQ(Thai->OnImeNotify(C.Command, 0), C.Result);
        EXPECT_EQ(IsOpen(), C.bOpenAfter);
        if (!C.bOpenAfter) {
            EXPECT_EQ(Conversion(), 0u);
        }
        // The unfocused case has no focus to kill; delivering afterwards flushes messages before
        // the next case makes a fresh box.
        if (Edit->HasFocus()) Edit->KillFocus();
        PlatformIMEDeliver();
    }
}

TEST_F(ThaiInputTest, FocusLossCancelsAndCompositionsAreNotRead) {
    ZCThaiIME* Thai = Start(EBT_Chat);
    FIMECompositionSnapshot Snap;
    Snap.Comp = TEXT("\x0E01");
    PlatformIMEStartComposition();
    PlatformIMESetComposition(Snap);
    // Although a Thai consonant is set as the composition, the length stays 0 and only the start
    // relay 1B is logged.
    EXPECT_EQ(Thai->GetCompositionLength(), 0);
    EXPECT_EQ(Edit->RelayLog(), "1B(0,0)");
    // The logs are cleared here so the call log checked below holds only what activation and focus
    // loss cause.
    PlatformIMEClearLogs();
    // The input method's window is not told anything on activation.
    PlatformIMESetContext(1);
    EXPECT_EQ(std::string(PlatformIMECallLog()).find("IsUIMessage"), std::string::npos);
    Edit->KillFocus();
    // The cancel of the composition string must come directly before the candidate window is
    // closed, as one adjacent run in the log.
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL) NotifyIME(NI_CLOSECANDIDATE,0)"),
              std::string::npos)
        << PlatformIMECallLog();
    EXPECT_EQ(Thai->HasIMEFocus(), 0);
    PlatformIMEDeliver();
}

// Expected rebuilds the class table on its own. The loop starts at 0x0DF0, so the sixteen code
// points just below the block must give 0.
TEST_F(ThaiInputTest, CharacterClassesOverTheThaiBlock) {
    auto Expected = [](TCHAR C) -> INT {
        if (C == 0x20) return 1;
        if (C >= 0x0E01 && C <= 0x0E2F) return 2;
        if (C == 0x0E33) return 3;
        if (C == 0x0E31 || (C >= 0x0E34 && C <= 0x0E3A) || C == 0x0E47 || C == 0x0E4D) return 4;
        if (C == 0x0E30 || C == 0x0E32 || (C >= 0x0E40 && C <= 0x0E45)) return 5;
        if (C == 0x0E3F || C == 0x0E46) return 6;
        if (C >= 0x0E50 && C <= 0x0E59) return 7;
        if (C >= 0x0E48 && C <= 0x0E4B) return 8;
        if (C == 0x0E4C) return 9;
        return 0;
    };
    // The counters are indexed by the returned class, so the table covers classes 0 through 9.
    INT PerClass[10] = {};
    for (TCHAR C = 0x0DF0; C <= 0x0E7F; C++) {
        EXPECT_EQ(ZCIMEManager::GetThaiCharClass(C), Expected(C)) << std::hex << (int)C;
        PerClass[ZCIMEManager::GetThaiCharClass(C)]++;
    }
    EXPECT_EQ(ZCIMEManager::GetThaiCharClass(0x20), 1);
    // 47 consonants, SARA AM, 10 vowels above or below, 8 beside, 2 signs, 10 digits, 4 tone
    // marks, THANTHAKHAT; the space lies outside the block.
    const INT Want[10] = {0, 0, 47, 1, 10, 8, 2, 10, 4, 1};
    // Class 1 is expected to count 0 because the space lies outside the looped range. Class 2
    // counts 0x0E01 through 0x0E2F, 47 code points.
    for (INT k = 1; k <= 9; k++) EXPECT_EQ(PerClass[k], Want[k]) << k;
    // With the language switched away from Thai, every character, the space and the tone mark
    // included, falls back to class 0.
    GLanguageType = LANG_Taiwanese;
    for (TCHAR C : {(TCHAR)0x20, (TCHAR)0x0E01, (TCHAR)0x0E48}) EXPECT_EQ(ZCIMEManager::GetThaiCharClass(C), 0);
}
