// The IMM32 stand-in on its own: what it hands out, in which layout, and which messages it
// sends in which order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Imm32.h"
#include "WinMessages.h"
#include "WinUser.h"

namespace {

// Every test starts from reset user and IMM state, with one 640x480 window whose IME messages go
// to Sink, and holds one context from SetUp to TearDown.
class Imm32Test : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformResetUser();
        PlatformResetIMM();
        Wnd = PlatformCreateWindow(u"Game", 0, 0, 640, 480);
        // Sink receives each IME message sent to Wnd, with this fixture as the user pointer, which
        // is how the static function reaches Received.
        PlatformIMESetSink(Wnd, &Sink, this);
        Context = ImmGetContext(Wnd);
    }
    void TearDown() override {
        ImmReleaseContext(Wnd, Context);
        // Once the fixture's own context is released, none may remain open, so a test that leaks
        // an ImmGetContext fails here.
        EXPECT_EQ(PlatformGetOpenIMEContexts(), 0);
        PlatformResetIMM();
        PlatformResetUser();
    }
    // Records every message and returns 1. On WM_IME_COMPOSITION it also reads the composition
    // string while the message is being delivered, capturing what a real handler would see at that
    // moment.
    static LRESULT Sink(HWND, UINT Msg, WPARAM WParam, LPARAM LParam, void* User) {
        Imm32Test* Self = static_cast<Imm32Test*>(User);
        Self->Received.push_back(Msg);
        if (Msg == WM_IME_COMPOSITION) {
            // What a handler reads while the message is being handled.
            TCHAR Buf[64] = {};
            // Sizes are in bytes: sizeof(Buf) is 128 for 64 two-byte units, and the returned byte
            // count halved gives characters. An error or 0 yields an empty string.
            const LONG Bytes = ImmGetCompositionStringW(Self->Context, GCS_COMPSTR, Buf, sizeof(Buf));
            Self->CompositionsSeen.push_back(std::u16string(Buf, Bytes > 0 ? Bytes / 2 : 0));
        }
        (void)WParam;
        (void)LParam;
        return 1;
    }

    HWND Wnd = nullptr;
    HIMC Context = nullptr;
    std::vector<UINT> Received;
    std::vector<std::u16string> CompositionsSeen;
};

}  // namespace

TEST_F(Imm32Test, CompositionValuesAndSizeQueries) {
    const BYTE Attr[] = {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED};
    const DWORD Clauses[] = {0, 2, 3};
    FIMECompositionSnapshot Snap;
    Snap.Comp = u"abc";
    Snap.Attr = Attr;
    Snap.Clauses = Clauses;
    Snap.ClauseCount = 3;
    Snap.Cursor = 1;
    Snap.Reading = u"xy";
    PlatformIMESetComposition(Snap);
    // Setting a snapshot sends STARTCOMPOSITION and then a single COMPOSITION, whose wParam 0x63
    // is 'c', the last character of "abc".
    EXPECT_STREQ(PlatformIMEMessageLog(), "STARTCOMPOSITION(0,0) COMPOSITION(0x63,0xbf)");

    // A null buffer asks for sizes in bytes. Three UTF-16 characters take 6, three attributes take
    // 3, three DWORD clause offsets take 12, and the reading "xy" takes 4. GCS_CURSORPOS returns
    // the cursor itself, 1.
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPSTR, nullptr, 0), 6);
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPATTR, nullptr, 0), 3);
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPCLAUSE, nullptr, 0), 12);
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_CURSORPOS, nullptr, 0), 1);
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPREADSTR, nullptr, 0), 4);
    // No result has been committed yet, so the result string is empty.
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_RESULTSTR, nullptr, 0), 0);
    // An unknown flag and a null context both return IMM_ERROR_NODATA rather than a size.
    EXPECT_EQ(ImmGetCompositionStringW(Context, 0x40000, nullptr, 0), IMM_ERROR_NODATA);
    EXPECT_EQ(ImmGetCompositionStringW(nullptr, GCS_COMPSTR, nullptr, 0), IMM_ERROR_NODATA);
    // A short buffer takes what fits and no more.
    char Small[5];
    // Filling with 0x7F makes any byte written past the 4-byte limit visible.
    memset(Small, 0x7F, sizeof(Small));
    // A 4-byte buffer receives two characters and the call returns 4, leaving Small[4] unchanged.
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPSTR, Small, 4), 4);
    EXPECT_EQ(Small[4], 0x7F);
    BYTE AttrOut[3];
    // Attributes copy one byte each, so the third slot holds the third character's ATTR_CONVERTED.
    ImmGetCompositionStringW(Context, GCS_COMPATTR, AttrOut, sizeof(AttrOut));
    EXPECT_EQ(AttrOut[2], ATTR_CONVERTED);
}

TEST_F(Imm32Test, StatusChangesQueueNotificationsUntilDelivered) {
    // Each setter is logged at once, but its notification is queued until PlatformIMEDeliver, so
    // the sink sees nothing before that.
    ImmSetOpenStatus(Context, TRUE);
    ImmSetConversionStatus(Context, IME_CMODE_NATIVE, IME_SMODE_NONE);
    ImmSetConversionStatus(Context, IME_CMODE_NATIVE, IME_SMODE_AUTOMATIC);
    ImmSetOpenStatus(Context, TRUE);  // no change, no message
    EXPECT_TRUE(Received.empty());
    PlatformIMEDeliver();
    // Three notifications for three real changes: one open-status change and two conversion-status
    // changes. The repeated open status adds none, though the call log still lists it.
    EXPECT_STREQ(PlatformIMEMessageLog(), "NOTIFY(8,0) NOTIFY(6,0) NOTIFY(7,0)");
    EXPECT_STREQ(PlatformIMECallLog(),
                 "SetOpenStatus(1) SetConversionStatus(1,0) SetConversionStatus(1,4) SetOpenStatus(1)");
}

TEST_F(Imm32Test, CancelAndCompleteEndTheComposition) {
    FIMECompositionSnapshot Snap;
    Snap.Comp = u"ab";
    PlatformIMESetComposition(Snap);
    PlatformIMEClearLogs();
    // CPS_COMPLETE turns the composition into a result: a COMPOSITION carrying the result, then
    // ENDCOMPOSITION. GCS_RESULTSTR then holds "ab" as 4 bytes.
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    PlatformIMEDeliver();
    EXPECT_STREQ(PlatformIMEMessageLog(), "COMPOSITION(0x62,0x800) ENDCOMPOSITION(0,0)");
    // Zero-filled, so the 4 copied bytes are followed by a terminator when building the u16string.
    TCHAR Result[8] = {};
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_RESULTSTR, Result, sizeof(Result)), 4);
    EXPECT_EQ(std::u16string(Result), u"ab");

    PlatformIMESetComposition(Snap);
    PlatformIMEClearLogs();
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    PlatformIMEDeliver();
    // Cancel sends an empty COMPOSITION(0,0) and then ENDCOMPOSITION, and leaves no composition
    // string behind.
    EXPECT_STREQ(PlatformIMEMessageLog(), "COMPOSITION(0,0) ENDCOMPOSITION(0,0)");
    EXPECT_EQ(ImmGetCompositionStringW(Context, GCS_COMPSTR, nullptr, 0), 0);
    // Nothing to cancel: no messages.
    PlatformIMEClearLogs();
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    PlatformIMEDeliver();
    EXPECT_STREQ(PlatformIMEMessageLog(), "");
}

TEST_F(Imm32Test, CandidateListLayout) {
    const TCHAR* Items[] = {u"one", u"two", u"three"};
    // Arguments are the items, the count, the selection and the page size, as the header checks
    // below confirm.
    PlatformIMESetCandidates(Items, 3, 1, 9);
    // A null buffer returns the whole block's size. That must exceed the bare header, because the
    // offsets and strings follow it.
    const DWORD Size = ImmGetCandidateListW(Context, 0, nullptr, 0);
    ASSERT_GT(Size, sizeof(CANDIDATELIST));
    std::vector<BYTE> Block(Size);
    CANDIDATELIST* List = reinterpret_cast<CANDIDATELIST*>(Block.data());
    ASSERT_EQ(ImmGetCandidateListW(Context, 0, List, Size), Size);
    EXPECT_EQ(List->dwSize, Size);
    EXPECT_EQ(List->dwCount, 3u);
    EXPECT_EQ(List->dwSelection, 1u);
    EXPECT_EQ(List->dwPageSize, 9u);
    for (DWORD i = 0; i < List->dwCount; i++) {
        DWORD Offset;
        // dwOffset is declared as a one-element array, so later entries lie past it. Each
        // four-byte offset is read by memcpy from the block start, and it must point inside the
        // block to a zero-terminated string.
        memcpy(&Offset, Block.data() + offsetof(CANDIDATELIST, dwOffset) + i * 4, 4);
        ASSERT_LT(Offset, Size);
        EXPECT_EQ(std::u16string(reinterpret_cast<const TCHAR*>(Block.data() + Offset)), std::u16string(Items[i]));
    }
    // Page start and closing.
    ImmNotifyIME(Context, NI_SETCANDIDATE_PAGESTART, 0, 2);
    ImmGetCandidateListW(Context, 0, List, Size);
    EXPECT_EQ(List->dwPageStart, 2u);
    ImmNotifyIME(Context, NI_CLOSECANDIDATE, 0, 0);
    PlatformIMEDeliver();
    // After closing and delivery the list is gone, so the size query returns 0.
    EXPECT_EQ(ImmGetCandidateListW(Context, 0, nullptr, 0), 0u);
    EXPECT_STREQ(PlatformIMEMessageLog(), "NOTIFY(3,1) NOTIFY(4,1)");
    // A short buffer gets only its size.
    PlatformIMESetCandidates(Items, 3, 0, 9);
    BYTE Short[8];
    EXPECT_EQ(ImmGetCandidateListW(Context, 0, reinterpret_cast<CANDIDATELIST*>(Short), sizeof(Short)), 8u);
}

TEST_F(Imm32Test, ChosenCandidateIsTakenOnce) {
    const TCHAR* Items[] = {u"one", u"two", u"three"};
    PlatformIMESetCandidates(Items, 3, 0, 9);
    // -1 means no choice is pending.
    EXPECT_EQ(PlatformIMETakeChosenCandidate(), -1);
    // An index the list does not hold is refused and chooses nothing.
    EXPECT_EQ(ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, 3), FALSE);
    EXPECT_EQ(PlatformIMETakeChosenCandidate(), -1);
    EXPECT_EQ(ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, 2), TRUE);
    // A valid index is handed out as the pending choice, here 2.
    EXPECT_EQ(PlatformIMETakeChosenCandidate(), 2);
    EXPECT_EQ(PlatformIMETakeChosenCandidate(), -1) << "a choice is handed out once";
    // A reset forgets an untaken choice.
    ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, 1);
    PlatformResetIMM();
    EXPECT_EQ(PlatformIMETakeChosenCandidate(), -1);
}

TEST_F(Imm32Test, LayoutFileNamePropertyAndVersion) {
    EXPECT_EQ(ImmGetProperty(GetKeyboardLayout(0), IGP_PROPERTY), 0u);  // US layout: no input method
    // Switching to a layout with an IME file sends INPUTLANGCHANGE with the new handle as lParam,
    // and GetKeyboardLayout returns that handle from then on.
    PlatformIMEChangeLayout(0xE0200404, "PHON.IME");
    EXPECT_STREQ(PlatformIMEMessageLog(), "INPUTLANGCHANGE(1,0xe0200404)");
    EXPECT_EQ((DWORD)(UINT_PTR)GetKeyboardLayout(0), 0xE0200404u);
    char Name[5];
    // The name comes back without its extension. The return value 4 counts the characters, not the
    // terminator that fills the fifth byte.
    EXPECT_EQ(ImmGetIMEFileNameA(GetKeyboardLayout(0), Name, sizeof(Name)), 4u);
    EXPECT_STREQ(Name, "PHON");
    // The new layout's property reports IME_PROP_UNICODE, unlike the 0 of the US layout.
    EXPECT_TRUE(ImmGetProperty(GetKeyboardLayout(0), IGP_PROPERTY) & IME_PROP_UNICODE);
    PlatformSetIMEFileVersion(0x00050001, 0x0A280000);
    DWORD Handle = 1;
    // The lookup ignores case, since "phon.ime" finds the file set as "PHON.IME". The size query
    // also sets Handle to 0.
    const DWORD Size = GetFileVersionInfoSizeA("phon.ime", &Handle);
    ASSERT_GT(Size, 0u);
    EXPECT_EQ(Handle, 0u);
    std::vector<BYTE> Block(Size);
    ASSERT_TRUE(GetFileVersionInfoA("phon.ime", 0, Size, Block.data()));
    void* Fixed = nullptr;
    UINT Len = 0;
    // The root query "\\" returns the fixed file information, and its dwFileVersionMS is the first
    // value given to PlatformSetIMEFileVersion.
    ASSERT_TRUE(VerQueryValueA(Block.data(), "\\", &Fixed, &Len));
    EXPECT_EQ(Len, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(Fixed)->dwFileVersionMS, 0x00050001u);
    // String tables are not provided, a buffer one byte short of the reported size fails, and an
    // unknown file has size 0.
    EXPECT_FALSE(VerQueryValueA(Block.data(), "\\StringFileInfo", &Fixed, &Len));
    EXPECT_FALSE(GetFileVersionInfoA("phon.ime", 0, Size - 1, Block.data()));
    EXPECT_EQ(GetFileVersionInfoSizeA("other.ime", &Handle), 0u);
}

TEST_F(Imm32Test, VersionAndCodePageConversions) {
    OSVERSIONINFOW Info{};
    Info.dwOSVersionInfoSize = sizeof(Info);
    ASSERT_TRUE(GetVersionExW(&Info));
    EXPECT_EQ(Info.dwPlatformId, (DWORD)VER_PLATFORM_WIN32_NT);
    // A size field smaller than the structure is refused.
    Info.dwOSVersionInfoSize = 4;
    EXPECT_FALSE(GetVersionExW(&Info));

    const char Sjis[] = "\x93\xfa\x96\x7b";  // two characters in code page 932
    TCHAR Out[8];
    // Length -1 includes the terminator, so two characters count as 3 units, whether counting with
    // a null buffer or converting.
    EXPECT_EQ(MultiByteToWideChar(932, 0, Sjis, -1, nullptr, 0), 3);
    EXPECT_EQ(MultiByteToWideChar(932, 0, Sjis, -1, Out, 8), 3);
    EXPECT_EQ(std::u16string(Out), u"\x65E5\x672C");
    // Too small a destination gets nothing written beyond it.
    TCHAR Tiny[2] = {u'x', u'x'};
    // A one-unit destination cannot hold the 3 units, so the call returns 0.
    EXPECT_EQ(MultiByteToWideChar(932, 0, Sjis, -1, Tiny, 1), 0);
    EXPECT_EQ(Tiny[1], u'x');
    // Unknown code page 12345 fails with 0.
    EXPECT_EQ(MultiByteToWideChar(12345, 0, Sjis, -1, Out, 8), 0);
    char Back[8] = {};
    // An explicit length of 2 excludes the terminator, so 4 bytes come back. The zeroed Back
    // supplies the terminator.
    EXPECT_EQ(WideCharToMultiByte(932, 0, u"\x65E5\x672C", 2, Back, sizeof(Back), nullptr, nullptr), 4);
    EXPECT_EQ(std::string(Back), std::string(Sjis));
}

TEST_F(Imm32Test, ExternalInputMethodTextBecomesCompositionAndResult) {
    // UTF-8 text from an outside input method. The first update starts a composition, each update
    // sends a COMPOSITION with its last character as wParam, and the commit sends a result
    // COMPOSITION and then ENDCOMPOSITION.
    PlatformIMEExternalComposition("\xE3\x81\x8B", 1);  // か
    PlatformIMEExternalComposition("\xE3\x81\x8B\xE3\x81\xAA", 2);
    PlatformIMEExternalCommit("\xE4\xBB\xAE\xE5\x90\x8D");  // 仮名
    EXPECT_STREQ(PlatformIMEMessageLog(),
                 "STARTCOMPOSITION(0,0) COMPOSITION(0x304b,0x98) COMPOSITION(0x306a,0x98) COMPOSITION(0x540d,0x800) "
                 "ENDCOMPOSITION(0,0)");
    // The sink read the composition during each of the three COMPOSITION messages. At the commit
    // the composition is already empty.
    ASSERT_EQ(CompositionsSeen.size(), 3u);
    EXPECT_EQ(CompositionsSeen[1], u"\x304B\x306A");
    EXPECT_EQ(CompositionsSeen[2], u"");
    // An emptied composition ends it.
    PlatformIMEClearLogs();
    PlatformIMEExternalComposition("a", 1);
    // Emptying the composition sends a COMPOSITION with zero wParam and then ENDCOMPOSITION, with
    // no result.
    PlatformIMEExternalComposition("", 0);
    EXPECT_STREQ(PlatformIMEMessageLog(), "STARTCOMPOSITION(0,0) COMPOSITION(0x61,0x98) COMPOSITION(0,0x18) ENDCOMPOSITION(0,0)");
}

TEST_F(Imm32Test, KoreanKeysComposeOnlyWhenOpenInNativeMode) {
    // Skipped, not failed, when the build has no Hangul support.
    if (!PlatformIMEHasHangul()) GTEST_SKIP() << "built without libhangul";
    PlatformSetKeyboardLayout(0x04120412, "IMEKR.IME");
    PlatformSetIMEStatus(1, IME_CMODE_ALPHANUMERIC, 0);
    // PlatformIMEKey returns whether the input method took the key. Open but in alphanumeric mode,
    // it does not.
    EXPECT_FALSE(PlatformIMEKey('g'));  // English mode
    PlatformIMEToggleHangul();
    // After the toggle to native mode, 'g' and 'k' are both taken and leave a composition in
    // progress.
    EXPECT_TRUE(PlatformIMEKey('g'));
    EXPECT_TRUE(PlatformIMEKey('k'));
    EXPECT_TRUE(PlatformIMEIsComposing());
    // Switching back to English completes the syllable.
    PlatformIMEClearLogs();
    PlatformIMEToggleHangul();
    // Toggling back first commits the syllable as a result, then ends the composition, then sends
    // the status notification, in that order.
    EXPECT_STREQ(PlatformIMEMessageLog(), "COMPOSITION(0xd558,0x800) ENDCOMPOSITION(0,0) NOTIFY(6,0)");
    EXPECT_FALSE(PlatformIMEIsComposing());
    PlatformSetIMEStatus(0, IME_CMODE_NATIVE, 0);
    // Native mode alone is not enough: with the input method closed, keys are not taken.
    EXPECT_FALSE(PlatformIMEKey('g'));  // closed
}
