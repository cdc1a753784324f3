// The IME manager: one language object per language type, the relay to the edit control,
// and the focus rules that save and restore the input method's open and conversion state.
#include "IMETest.h"

#include "UnFile.h"

using ManagerTest = FIMETest;

// Each language type gets a fresh edit and manager: 0 and 1 give a Korean language object, while
// 6, -1 and 99 give none. No case here makes a Japanese or Thai object.
TEST_F(ManagerTest, LanguageTypeChoosesTheLanguageObject) {
    struct Case {
        INT Language;
        bool bKorean;
    } Cases[] = {{0, true}, {1, true}, {6, false}, {-1, false}, {99, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Language);
        // Set before NewEdit so that the manager built with the new edit picks its language object
        // from this value.
        GLanguageType = C.Language;
        ZCIMETestEdit* Edit = NewEdit(0);
        ZCIMEManager* M = Edit->Manager;
        ASSERT_NE(M, nullptr);
        EXPECT_EQ(M->m_pKoreanIME != nullptr, C.bKorean);
        EXPECT_EQ(M->m_pJapaneseIME, nullptr);
        EXPECT_EQ(M->m_pThaiIME, nullptr);
        if (C.bKorean) {
            // A new Korean object has the manager as its parent window, reports the composition as
            // ended (1) and already returns a non-null composition string.
            EXPECT_EQ(M->m_pKoreanIME->GetParentWnd(), M);
            EXPECT_EQ(M->IsCompositionEnd(), 1);
            EXPECT_NE(M->GetCompositionString(), nullptr);
            EXPECT_EQ(appToUTF8(M->m_pKoreanIME->GetClass()->GetName()), "CKoreanIME");
        } else {
            // No language object: null strings, -1, focus and messages reach nothing.
            EXPECT_EQ(M->GetCompositionString(), nullptr);
            EXPECT_EQ(M->GetResultString(), nullptr);
            EXPECT_EQ(M->GetReadingWindowText(), nullptr);
            EXPECT_EQ(M->IsCompositionEnd(), -1);
            Edit->SetFocus();
            // Without a language object, WM_IME_STARTCOMPOSITION returns 0, and neither the edit's
            // relay log nor the platform call log records anything.
            EXPECT_EQ(Send(WM_IME_STARTCOMPOSITION), 0);
            EXPECT_EQ(Edit->RelayLog(), "");
            EXPECT_STREQ(PlatformIMECallLog(), "");
            // Focus is dropped before the next case, because every iteration builds another edit
            // under the same fixture and platform state.
            Edit->KillFocus();
        }
    }
    // The runtime class name is checked as it stands, and it differs from the C++ type name.
    EXPECT_EQ(appToUTF8(ZCIMEManager::StaticClass()->GetName()), "CIMEManager");
}

TEST_F(ManagerTest, RelayCodesReachTheEditControlAndCode14IsSwallowed) {
    ZCIMETestEdit* Edit = NewEdit(0);
    ZCIMEManager* M = Edit->Manager;
    const UINT Relayed[] = {IMERELAY_COMPOSITION, IMERELAY_RESULT, IMERELAY_QUERYCARET, IMERELAY_ENDCOMPOSITION,
                            IMERELAY_CLAUSEUPDATE, IMERELAY_CURSORPOS, IMERELAY_READINGSTRING, IMERELAY_STARTCOMPOSITION};
    // Every code in the relayed set returns 1. std::hex makes a failing message name the code in
    // the same hex form that RelayLog uses.
    for (UINT Code : Relayed) EXPECT_EQ(M->WindowProc(Code, 3, 4), 1) << std::hex << Code;
    // The edit logs each code in hex with its two parameters, in the order sent. Codes outside the
    // relayed set do not appear.
    EXPECT_EQ(Edit->RelayLog(), "12(3,4) 13(3,4) 15(3,4) 17(3,4) 18(3,4) 19(3,4) 1A(3,4) 1B(3,4)");
    // With the log emptied, an empty log afterwards shows that none of the three following
    // messages reached the edit.
    Edit->Relays.clear();
    // IMERELAY_UNUSED14 is claimed (1) like a relay but never forwarded, which is the swallowing
    // named by the test.
    EXPECT_EQ(M->WindowProc(IMERELAY_UNUSED14, 1, 1), 1);
    EXPECT_EQ(M->WindowProc(IMERELAY_CARETANSWER, 1, 1), 0);  // an answer goes to the language object
    // An ordinary key message is neither claimed (0) nor relayed.
    EXPECT_EQ(M->WindowProc(WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(Edit->RelayLog(), "");
    // The manager answers 1 and the edit window answers 0, so a caller can tell them apart.
    EXPECT_EQ(M->IsIMEManager(), 1);
    EXPECT_EQ(Edit->IsIMEManager(), 0);
}

TEST_F(ManagerTest, EditTypeArchiveFormIsFourBytes) {
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    EditBoxType T = EBT_Password;
    // The enum is written as a four-byte value with its low byte first, so EBT_Password's value 2
    // lands in byte 0.
    Writer << T;
    ASSERT_EQ(Bytes.Num(), 4);
    EXPECT_EQ(Bytes(0), 2);
    FBufferReader Reader(Bytes);
    EditBoxType Back = EBT_Default;
    // Back starts as a different value, so the check shows that the reader overwrote it.
    Reader << Back;
    EXPECT_EQ(Back, EBT_Password);
}

// ---- Focus rules ------------------------------------------------------------------------------

TEST_F(ManagerTest, OrdinaryBoxRestoresOpenStatusAndSharedModes) {
    ZCIMETestEdit* A = NewEdit(0, 20, 20);
    ZCIMETestEdit* B = NewEdit(1, 20, 60);
    // Making the boxes set the shared modes to native input, no sentence mode.
    EXPECT_EQ(GSavedIMEConversion, (DWORD)IME_CMODE_NATIVE);
    EXPECT_EQ(GSavedIMESentence, 0u);
    // Sets the platform to closed, conversion 0 and sentence 0, then clears the logs. The next log
    // then holds only what SetFocus calls.
    PlatformSetIMEStatus(0, 0, 0);
    PlatformIMEClearLogs();

    A->SetFocus();
    // SetFocus first applies A's own saved open status (1) and then the shared saved modes, native
    // conversion and sentence 0, in that order.
    EXPECT_STREQ(PlatformIMECallLog(), "SetOpenStatus(1) SetConversionStatus(1,0)");
    EXPECT_EQ(A->Manager->m_pKoreanIME->HasIMEFocus(), 1);

    // The player switches to English and closes the input method; focus moves to B.
    PlatformSetIMEStatus(0, IME_CMODE_ALPHANUMERIC, IME_SMODE_AUTOMATIC);
    // KillFocus reads the platform's current state back. Conversion 0 and the automatic sentence
    // mode go to the shared globals, the closed status goes to A's object, and the composition is
    // marked ended.
    A->KillFocus();
    EXPECT_EQ(GSavedIMEConversion, 0u);
    EXPECT_EQ(GSavedIMESentence, (DWORD)IME_SMODE_AUTOMATIC);
    EXPECT_EQ(A->Manager->m_pKoreanIME->GetSavedOpenStatus(), 0);
    EXPECT_EQ(A->Manager->m_pKoreanIME->HasIMEFocus(), 0);
    EXPECT_EQ(A->Manager->IsCompositionEnd(), 1);

    // B restores the shared modes but its own open status (still 1).
    PlatformIMEClearLogs();
    B->SetFocus();
    // The 0,4 pair is what A's KillFocus just saved. The open status comes from B's own object,
    // which still holds 1.
    EXPECT_STREQ(PlatformIMECallLog(), "SetOpenStatus(1) SetConversionStatus(0,4)");
    B->KillFocus();
    // A gets its own saved open status back.
    PlatformIMEClearLogs();
    A->SetFocus();
    // A reopens closed while the modes stay shared: the open status belongs to each object, and
    // the modes to all boxes.
    EXPECT_STREQ(PlatformIMECallLog(), "SetOpenStatus(0) SetConversionStatus(0,4)");
    A->KillFocus();
}

TEST_F(ManagerTest, OnlyPasswordAndIDBoxesAreProtected) {
    // An ordinary box gives the player's input method back on focus and keeps what the player
    // chose when the focus leaves; a protected one closes it and saves nothing. Number boxes
    // are ordinary: they take composed digits.
    const char* const Restores = "SetOpenStatus(1) SetConversionStatus(9,8)";
    // A protected box changes the conversion first and closes second, the reverse of the restoring
    // order.
    const char* const Closes = "SetConversionStatus(0,0) SetOpenStatus(0)";
    struct Case {
        INT Type;
        const char* OnFocus;
    } Cases[] = {{EBT_Default, Restores}, {EBT_Chat, Restores}, {EBT_Password, Closes}, {EBT_Number, Restores},
                 {EBT_Date, Restores},    {EBT_Time, Restores}, {EBT_ID, Closes}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Type);
        ZCIMETestEdit* Box = NewEdit(C.Type);
        // This compares pointers, not text, so protected rows must use the Closes constant itself.
        const bool bProtected = C.OnFocus == Closes;
        EXPECT_EQ(Box->Manager->m_pKoreanIME->IsProtectedEditType(), bProtected ? 1 : 0);
        // The 0x9 and 0x8 values are distinctive, so the focus log shows whether they are restored
        // and KillFocus shows whether they are overwritten.
        GSavedIMEConversion = 0x9;
        GSavedIMESentence = 0x8;
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        PlatformIMEClearLogs();
        Box->SetFocus();
        EXPECT_STREQ(PlatformIMECallLog(), C.OnFocus);
        PlatformIMEDeliver();
        // Simulates the player closing the input method and switching to alphanumeric just before
        // focus leaves.
        PlatformSetIMEStatus(0, IME_CMODE_ALPHANUMERIC, IME_SMODE_AUTOMATIC);
        Box->KillFocus();
        // A protected box leaves 0x9 and 0x8 and its initial saved open status 1 untouched. An
        // ordinary box stores alphanumeric, automatic and closed.
        EXPECT_EQ(GSavedIMEConversion, bProtected ? 0x9u : (DWORD)IME_CMODE_ALPHANUMERIC);
        EXPECT_EQ(GSavedIMESentence, bProtected ? 0x8u : (DWORD)IME_SMODE_AUTOMATIC);
        EXPECT_EQ(Box->Manager->m_pKoreanIME->GetSavedOpenStatus(), bProtected ? 1 : 0);
        PlatformIMEDeliver();
    }
}

TEST_F(ManagerTest, ProtectedBoxesForceAlphanumericAndNeverSave) {
    for (INT Type : {EBT_Password, EBT_ID}) {
        SCOPED_TRACE(Type);
        ZCIMETestEdit* Box = NewEdit(Type);
        GSavedIMEConversion = 0x9;
        GSavedIMESentence = 0x8;
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        PlatformIMEClearLogs();
        Box->SetFocus();
        EXPECT_STREQ(PlatformIMECallLog(), "SetConversionStatus(0,0) SetOpenStatus(0)");
        HIMC Context = ImmGetContext(GGameWindowHandle);
        EXPECT_EQ(ImmGetOpenStatus(Context), 0);
        ImmReleaseContext(GGameWindowHandle, Context);
        PlatformIMEDeliver();

        // The Hangul key while the box has the focus is turned back at once.
        PlatformIMEToggleHangul();
        // Seeded with 1 so that a read which wrote nothing would fail the zero check.
        DWORD Conversion = 1, Sentence = 1;
        Context = ImmGetContext(GGameWindowHandle);
        ImmGetConversionStatus(Context, &Conversion, &Sentence);
        ImmReleaseContext(GGameWindowHandle, Context);
        EXPECT_EQ(Conversion, 0u);

        Box->KillFocus();
        // Leaving a protected box still saves nothing: the globals and the saved open status keep
        // their values from before focus.
        EXPECT_EQ(GSavedIMEConversion, 0x9u);
        EXPECT_EQ(GSavedIMESentence, 0x8u);
        EXPECT_EQ(Box->Manager->m_pKoreanIME->GetSavedOpenStatus(), 1);
    }
}

TEST_F(ManagerTest, FocusLossWhileEnteringChatSavesThenClosesAndCancels) {
    ZCIMETestEdit* Edit = NewEdit(1);
    Edit->SetFocus();
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, 0);
    // The flag is set only around KillFocus. The state is saved first, and only then is the input
    // method forced to conversion 0, closed and its composition canceled, in that order.
    GIsEnterChatting = 1;
    PlatformIMEClearLogs();
    Edit->KillFocus();
    GIsEnterChatting = 0;
    EXPECT_EQ(GSavedIMEConversion, (DWORD)(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
    EXPECT_EQ(Edit->Manager->m_pKoreanIME->GetSavedOpenStatus(), 1);
    EXPECT_STREQ(PlatformIMECallLog(),
                 "SetConversionStatus(0,0) SetOpenStatus(0) NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL)");
}

TEST_F(ManagerTest, FailedConversionQueryKeepsTheSavedModes) {
    ZCIMETestEdit* Edit = NewEdit(0);
    Edit->SetFocus();
    GSavedIMEConversion = 0x9;
    // The fourth argument makes the conversion query fail. The saved 0x9 survives, so the globals
    // are written only when the query succeeds.
    PlatformSetIMEStatus(1, 0, 0, /*bConversionQueryFails=*/1);
    Edit->KillFocus();
    EXPECT_EQ(GSavedIMEConversion, 0x9u);
}

TEST_F(ManagerTest, SetContextAsksTheInputMethodWindowToHideOnlyWhenShowingParts) {
    ZCIMETestEdit* Edit = NewEdit(0);
    Edit->SetFocus();
    struct Case {
        WPARAM W;
        LPARAM L;
        bool bPassed;
    } Cases[] = {
        {1, (LPARAM)(DWORD)ISC_SHOWUIALL, true},
        {1, (LPARAM)(DWORD)ISC_SHOWUICOMPOSITIONWINDOW, true},
        {1, ISC_SHOWUICANDIDATEWINDOW, true},
        {1, 0x2, false},
        {1, 0, false},
        {0, (LPARAM)(DWORD)ISC_SHOWUIALL, false},
    };
    // WM_IME_SETCONTEXT always returns 1. In these cases the message goes on to the input-method
    // window only when wParam is nonzero and lParam holds one of the listed show flags. The values
    // 0x2, 0, or wParam 0 pass nothing on.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.L);
        PlatformIMEClearLogs();
        EXPECT_EQ(Send(WM_IME_SETCONTEXT, C.W, C.L), 1);
        EXPECT_EQ(std::string(PlatformIMECallLog()) == "IsUIMessage(0x281,1,0)", C.bPassed) << PlatformIMECallLog();
    }
    Edit->KillFocus();
}

TEST_F(ManagerTest, CreationHidesTheInputMethodWindow) {
    HWND IMEWnd = ImmGetDefaultIMEWnd(GGameWindowHandle);
    // The default input-method window is made visible first, so the check shows that creating an
    // edit hides it rather than it starting hidden.
    ShowWindow(IMEWnd, SW_SHOW);
    NewEdit(0);
    EXPECT_FALSE(IsWindowVisible(ImmGetDefaultIMEWnd(GGameWindowHandle)));
}
