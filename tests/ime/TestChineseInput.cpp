// Traditional and Simplified Chinese input: which input methods count as known, their
// versions, the reading window (from GetReadingString or from the input method's private
// records), candidate paging and placing by input-method kind, the kind-12 key echo and
// digit choice, and the library look-ups (full paths, one load per module).
#include <cstring>
#include <vector>

#include "IMETest.h"
#include "KeyState.h"
#include "WinUser.h"
#include "VirtualKeys.h"
#include "ZCandidateBox.h"
#include "ZChineseIME.h"
#include "ZConsoleWindow.h"

// A test edit that answers the language object's question where the candidates go, as the
// edit controls do (0xF0000016 with the caret x and the pop-up offset).
class ZCChineseTestEdit : public ZCIMETestEdit {
    DECLARE_CLASS(ZCChineseTestEdit, ZCIMETestEdit, 0, VelpaneTest)
public:
    ZCChineseTestEdit() = default;
    explicit ZCChineseTestEdit(INT InEditType) : ZCIMETestEdit(InEditType) {}
    // Base handling runs first, so the edit's own relay log and state are updated before the
    // answer goes out. Only then, for a caret query, it sends the asker (whose handle comes in
    // WParam) the caret x and pop-up offset this test edit was given.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        const INT Result = ZCIMETestEdit::WindowProc(Msg, WParam, LParam);
        if (Msg == IMERELAY_QUERYCARET)
            SendMessageToHandle((ZCWndHandle*)WParam, IMERELAY_CARETANSWER, (WPARAM)CaretX, (LPARAM)PopupY);
        return Result;
    }
    // With these defaults, the Taiwan placement test expects a box placed by kind to sit 30 pixels
    // right of and 17 pixels above the edit's origin. Changing CaretX on a shown box must leave
    // that place unchanged.
    INT CaretX = 30;
    // The pop-up offset sent as the answer's LPARAM. The placement cases read it back as the -17
    // vertical offset of the box from the edit.
    INT PopupY = 17;
};
// Registers the test edit under the class system so NewWnd can construct it like the engine's own
// windows.
IMPLEMENT_CLASS_FULL(ZCChineseTestEdit, ZCIMETestEdit, 0, TEXT("VelpaneTest"), &ZCChineseTestEdit::InternalConstructor)

namespace {

// Every LoadLibrary call in the logged calls must start with this folder. Input-method files are
// counted by this full path, never by a bare name.
const char* const SystemFolder = "C:\\Windows\\System32\\";

// A private record of an input method: bytes at fixed offsets, pointer-sized links.
struct FRecord {
    // The 256 zero bytes cover every offset the cases write, up to a 4-byte field at 160. Any
    // field a case leaves unset reads as 0, and a link left unset reads as a null pointer.
    std::vector<BYTE> Bytes = std::vector<BYTE>(256, 0);
    // Copies the four bytes of V in the machine's own byte order, which is the order the code
    // under test reads them in.
    void Int(DWORD Offset, INT V) { memcpy(Bytes.data() + Offset, &V, 4); }
    // Stores the address of the other record's byte buffer, pointer-sized. The code under test can
    // then follow a real pointer from one record to the next. The target must not be resized or
    // destroyed while the private block is in use, or the stored address dangles.
    void Link(DWORD Offset, const FRecord& To) {
        const BYTE* P = To.Bytes.data();
        memcpy(Bytes.data() + Offset, &P, sizeof(P));
    }
    // Copies the UTF-16 units without a terminator. The zero bytes already in the buffer end the
    // text, unless it fills its field to the next written value.
    void Wide(DWORD Offset, const TCHAR* Text) { memcpy(Bytes.data() + Offset, Text, std::char_traits<TCHAR>::length(Text) * 2); }
    // Copies code-page bytes with no terminator, for the versions whose record holds narrow text
    // and a byte count.
    void Narrow(DWORD Offset, const char* Text) { memcpy(Bytes.data() + Offset, Text, strlen(Text)); }
};

// A candidate block with every header field chosen by the test.
std::vector<BYTE> CandidateBlock(const std::vector<std::u16string>& Items, DWORD Selection, DWORD PageStart, DWORD PageSize) {
    // The header is the six DWORD fields up to dwOffset (24 bytes) plus one 4-byte offset per
    // item. For the three items "#0", "#1" and "#2" that gives 24 + 12 = 36.
    const size_t Header = offsetof(CANDIDATELIST, dwOffset) + Items.size() * 4;
    size_t Size = Header;
    // Each item takes its units plus a 2-byte terminator. For the three-item example: 36 + 3 × 6 =
    // 54 bytes in all.
    for (const auto& I : Items) Size += (I.size() + 1) * 2;
    // Zero-filled, so every terminator is already in place and only the text units need copying.
    std::vector<BYTE> Block(Size, 0);
    // Size, style 1, count, selection, page start and page size, in the CANDIDATELIST field order.
    // The count always matches the number of offsets written below it.
    const DWORD Head[6] = {(DWORD)Size, 1, (DWORD)Items.size(), Selection, PageStart, PageSize};
    memcpy(Block.data(), Head, sizeof(Head));
    size_t At = Header;
    for (size_t i = 0; i < Items.size(); i++) {
        const DWORD Offset = (DWORD)At;
        // Fills the offset table. In the three-item example the texts start at 36, 42 and 48.
        memcpy(Block.data() + offsetof(CANDIDATELIST, dwOffset) + i * 4, &Offset, 4);
        memcpy(Block.data() + At, Items[i].data(), Items[i].size() * 2);
        // Skips the text and its terminator, so the next item starts right after the zero unit.
        At += (Items[i].size() + 1) * 2;
    }
    return Block;
}

// Candidates "#0", "#1", ... whose first unit is a marker the kind-12 choice drops.
std::vector<std::u16string> NumberedCandidates(int Count) {
    // Each text is "#" followed by the ASCII digits of its index. A kind-12 digit choice that
    // drops the first unit therefore commits just the number, e.g. "#11" commits "11".
    std::vector<std::u16string> Out;
    for (int i = 0; i < Count; i++) {
        std::u16string S = u"#";
        for (char C : std::to_string(i)) S.push_back((char16_t)C);
        Out.push_back(S);
    }
    return Out;
}

// Each test builds its own layout and focused edit through Use. The fixture undoes the global
// state those changes leave behind: module look-ups, key state and the language type.
class ChineseInputTest : public FIMETest {
protected:
    void SetUp() override {
        FIMETest::SetUp();
        // Clears the module look-ups shared between Chinese language objects, so load counts and
        // reading-function look-ups start from nothing in every test.
        ZCChineseIME::ResetModuleState();
        PlatformResetKeyState();
    }
    void TearDown() override {
        // Dropping the focus first lets the language object cancel its composition and close its
        // lists. The deliver that follows handles the messages this produces.
        if (Edit) Edit->KillFocus();
        PlatformIMEDeliver();
        PlatformResetKeyState();
        // Every lock taken on the input context or its private block during the test must have
        // been released by now.
        EXPECT_EQ(PlatformGetIMCLocks(), 0);
        ZCChineseIME::ResetModuleState();
        // Puts the global language type back to LANG_Korean, since Use and several tests overwrite
        // it.
        GLanguageType = LANG_Korean;
        FIMETest::TearDown();
    }

    // The layout (and its input method open) for the language type, then a focused edit.
    void Use(INT LanguageType, DWORD Layout, const char* File, DWORD VersionMS = 0, BOOL bReadingExport = 0,
             INT EditType = 0) {
        // The language type, layout, file version, reading export and open status are all set
        // before the edit exists. The edit's language object takes them up when it is created and
        // focused, and the reading function is looked up only then.
        GLanguageType = LanguageType;
        PlatformSetKeyboardLayout(Layout, File);
        PlatformSetIMEFileVersion(VersionMS, 0);
        PlatformIMESetReadingString(bReadingExport, u"", 0);
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        Edit = NewWnd<ZCChineseTestEdit>(EditType);
        AddTopWindow(Edit, ZWS_SHOW, 40, 200, 200, 20);
        Edit->SetFocus();
        PlatformIMEDeliver();
        // Clears the input-method call log and the edit's relays from setting up. Each test's
        // expectations then see only what the test itself caused.
        PlatformIMEClearLogs();
        Edit->Relays.clear();
    }
    ZCTaiwanIME* Taiwan() { return Edit->Manager->m_pTaiwanIME; }
    ZCChineseIME* Chinese() { return Edit->Manager->m_pChineseIME; }
    ZCIME* Language() { return Edit->Manager->GetLanguageIME(); }
    // Goes straight to the language object's WindowProc, past the root dispatch. The value
    // returned is the object's own "consumed" answer. The English-only test uses Send instead, to
    // go through the dispatch.
    INT Notify(WPARAM Command, LPARAM Data) { return Language()->WindowProc(WM_IME_NOTIFY, Command, Data); }
    // One IMN_PRIVATE with only Key held down.
    void PressWithPrivate(INT Key) {
        // Only Key is down while the IMN_PRIVATE notification is handled. It is released right
        // after, so the next press starts from an empty key state.
        PlatformSetKeyState(Key, 1);
        Notify(IMN_PRIVATE, 0);
        PlatformSetKeyState(Key, 0);
    }
    // The composition box's text, which under kind 12 is the echo of the letter keys seen at each
    // private notification.
    std::string EchoText() { return appToUTF8(Chinese()->GetCompositeBox()->GetText()); }

    ZCChineseTestEdit* Edit = nullptr;
};

}  // namespace

// ---- Known input methods and versions ----------------------------------------------------------

TEST_F(ChineseInputTest, ValidInputMethodsAndVersionsByLayoutFileAndReadingFunction) {
    struct FCase {
        const char* Name;
        INT Language;
        DWORD Layout;
        const char* File;
        DWORD VersionMS;
        BOOL bExport;
        INT Valid;
        INT Version;
    };
    // Validity and version each have their own rules. A layout or file name makes the input method
    // valid. A version is kept only when it is a known one for that file, or when the module
    // exports GetReadingString. Of the version, only the low byte of the major and the low byte of
    // the minor are kept: 0x12050A01 gives 0x50001.
    const FCase Cases[] = {
        {"Taiwan 5.1 from the file list", 3, 0xE0080404, "TINTLGNT.IME", 0x00050001, 0, 1, 0x50001},
        {"Taiwan 4.2, file name in other case", 3, 0xE0090404, "cintlgnt.ime", 0x00040002, 0, 1, 0x40002},
        {"Taiwan 5.3 is not a known version", 3, 0xE0080404, "TINTLGNT.IME", 0x00050003, 0, 1, 0},
        {"Taiwan 5.3 with GetReadingString", 3, 0xE0080404, "TINTLGNT.IME", 0x00050003, 1, 1, 0x50003},
        {"Taiwan unknown file without GetReadingString", 3, 0xE0080404, "OTHER.IME", 0x00050001, 0, 1, 0},
        {"Taiwan unknown file with GetReadingString", 3, 0xE0080404, "OTHER.IME", 0x00070001, 1, 1, 0x70001},
        {"Taiwan layout without a version", 3, 0xE0020404, "TINTLGNT.IME", 0x00050001, 0, 1, 0},
        {"Taiwan known by file name only", 3, 0x04040404, "MSTCIPHA.IME", 0x00050001, 0, 1, 0},
        {"Taiwan unknown layout and file", 3, 0xE0300404, "OTHER.IME", 0x00050001, 0, 0, 0},
        {"Taiwan high word on a Japanese layout", 3, 0xE0080411, "TINTLGNT.IME", 0x00050001, 0, 0, 0},
        {"major and minor keep their low bytes", 3, 0xE0080404, "TINTLGNT.IME", 0x12050A01, 1, 1, 0x50001},
        {"Chinese 5.3", 4, 0xE00E0804, "PINTLGNT.IME", 0x00050003, 0, 1, 0x50003},
        {"Chinese 4.1 under the versioned file name", 4, 0xE00E0804, "MSSCIPYA.IME", 0x00040001, 0, 1, 0x40001},
        {"Chinese 6.0 is not a known version", 4, 0xE00E0804, "MSSCIPYA.IME", 0x00060000, 0, 1, 0},
        {"Chinese any version with GetReadingString", 4, 0xE00E0804, "MSSCIPYA.IME", 0x00090009, 1, 1, 0x90009},
        {"Chinese by high word 0xE025", 4, 0xE0250804, "", 0, 0, 1, 0},
        {"Chinese by file name", 4, 0x08040804, "WINPY.IME", 0, 0, 1, 0},
        {"Taiwan high word is not a Chinese one", 4, 0xE0020804, "OTHER.IME", 0, 0, 0, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case gets a fresh edit, so the language object reads this case's layout, file and
        // version at creation.
        Use(C.Language, C.Layout, C.File, C.VersionMS, C.bExport);
        if (C.Language == 3) {
            ASSERT_NE(Taiwan(), nullptr);
            EXPECT_EQ(Taiwan()->IsValidIME(), C.Valid);
            EXPECT_EQ(Taiwan()->GetIMEVersion(), C.Version);
        } else {
            ASSERT_NE(Chinese(), nullptr);
            EXPECT_EQ(Chinese()->IsValidIME(), C.Valid);
            EXPECT_EQ(Chinese()->GetIMEVersion(), C.Version);
        }
        // Dropping the focus and forgetting the edit keeps TearDown from killing the focus a
        // second time. The next case's Use then starts from no focused edit.
        Edit->KillFocus();
        Edit = nullptr;
    }
}

TEST_F(ChineseInputTest, UnknownInputMethodLeavesCompositionAndNotificationsAlone) {
    // A Chinese layout whose high word names no known input method, with an unknown file name: the
    // object is not valid.
    Use(4, 0xE0300804, "OTHER.IME");
    const FIMECompositionSnapshot Snap{u"ni"};
    PlatformIMESetComposition(Snap);
    // The composition is not taken into the object, so its string stays empty.
    EXPECT_EQ(Utf8(Chinese()->GetCompositionString()), "");
    // Of the composition's relays, only the start is sent on.
    EXPECT_EQ(Edit->RelayLog(), "1B(0,0)");  // only the start of the composition
    // Neither notification is consumed by an object whose input method is unknown.
    EXPECT_EQ(Notify(IMN_PRIVATE, 1), 0);
    EXPECT_EQ(Notify(IMN_CLOSESTATUSWINDOW, 0), 0);
}

// ---- Reading window ----------------------------------------------------------------------------

TEST_F(ChineseInputTest, ReadingFromThePrivateRecordsOfEachKnownVersion) {
    struct FCase {
        const char* Name;
        INT Language;
        DWORD Layout;
        const char* File;
        DWORD VersionMS;
        BOOL bNT;
        // Builds the private block (Top) with its records.
        void (*Build)(FRecord& Top, FRecord& Outer, FRecord& Rec);
        const char* Reading;  // "" for none
        const char* Relay;    // the reading relay, "" for none
        LPARAM Private;       // an IMN_PRIVATE lParam
        INT Consumed;
    };
    // Two record layouts appear below. The 4.x cases link the record straight from the private
    // block: length at 156, error index at 160, text at 56. The 5.x cases go through an outer
    // record: length at 96 (or a byte count at 80), error index at 100 (or 84), text at 64. The
    // relay "1A(a,b)" carries the length and error index that were read.
    const FCase Cases[] = {
        {"Taiwan 4.2", 3, 0xE0080404, "TINTLGNT.IME", 0x00040002, 1,
         [](FRecord& Top, FRecord&, FRecord& Rec) {
             // The 4.2 Taiwan layout: the private block links the record directly, at byte 24.
             Top.Link(24, Rec);
             Rec.Int(156, 3);
             Rec.Int(160, 1);
             Rec.Wide(56, u"日月金");
         },
         "日月金", "1A(3,1)", 2, 1},
        {"Taiwan 5.0 reads code-page bytes", 3, 0xE0080404, "TINTLGNT.IME", 0x00050000, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             // Version 5.0 reaches its record through a link at 12 and then one at 32. Its text is
             // read as code-page bytes.
             Top.Link(12, Outer);
             Outer.Link(32, Rec);
             Rec.Int(80, 4);
             Rec.Int(84, 2);
             Rec.Narrow(64, "\xA4\xE9\xA4\xEB");  // two characters of code page 950
         },
         "日月", "1A(2,1)", 26, 1},
        {"Taiwan 5.1", 3, 0xE0080404, "TINTLGNT.IME", 0x00050001, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             // Versions 5.1 and later reach the record through a link at 4, then one at 24 in the
             // outer record.
             Top.Link(4, Outer);
             Outer.Link(24, Rec);
             Rec.Int(96, 2);
             Rec.Int(100, 0);
             Rec.Wide(64, u"木水");
         },
         "木水", "1A(2,0)", 26, 1},
        {"Taiwan 5.1 does not consume the old codes", 3, 0xE0080404, "TINTLGNT.IME", 0x00050001, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             Top.Link(4, Outer);
             Outer.Link(24, Rec);
             // Only the length is set, so the error index reads 0 from the zeroed buffer.
             Rec.Int(96, 1);
             Rec.Wide(64, u"火");
         },
         "火", "1A(1,0)", 2, 0},
        {"Taiwan 6.0 keeps no reading", 3, 0xE0080404, "TINTLGNT.IME", 0x00060000, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             Top.Link(4, Outer);
             Outer.Link(24, Rec);
             // Same records as 5.1, but version 6.0 has no private layout known to the object. The
             // code is still consumed (1) while nothing is relayed.
             Rec.Int(96, 1);
             Rec.Wide(64, u"火");
         },
         "", "", 16, 1},
        {"Taiwan 5.1 length beyond the text field is cut to it", 3, 0xE0080404, "TINTLGNT.IME", 0x00050001, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             Top.Link(4, Outer);
             Outer.Link(24, Rec);
             // The text field runs from 64 to 95, 32 bytes or 16 units, because the length sits at
             // 96. A length of 5000 is cut to those 16 units, so the relay reports 0x10.
             Rec.Int(96, 5000);
             Rec.Wide(64, u"abcdefghijklmnop");
         },
         "abcdefghijklmnop", "1A(0x10,0)", 27, 1},
        {"Taiwan 5.0 byte count beyond the text field is cut to it", 3, 0xE0080404, "TINTLGNT.IME", 0x00050000, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             Top.Link(12, Outer);
             Outer.Link(32, Rec);
             // The narrow text field runs from 64 to 79, 16 bytes, because the byte count sits at
             // 80. A count of 1000 is cut to 16.
             Rec.Int(80, 1000);
             Rec.Int(84, 0);
             Rec.Narrow(64, "abcdefghijklmnop");
         },
         "abcdefghijklmnop", "1A(0x10,0)", 26, 1},
        {"a null link reads nothing", 3, 0xE0080404, "TINTLGNT.IME", 0x00050001, 1,
         [](FRecord& Top, FRecord&, FRecord&) { Top.Int(0, 0); }, "", "", 28, 1},
        {"a negative length reads nothing", 3, 0xE0090404, "TINTLGNT.IME", 0x00040003, 1,
         [](FRecord& Top, FRecord&, FRecord& Rec) {
             Top.Link(24, Rec);
             // A length below zero is refused as a whole: nothing is relayed and no text is taken.
             // The code is still reported consumed.
             Rec.Int(156, -4);
         },
         "", "", 1, 1},
        {"Chinese 4.1 lowers the error index to the length", 4, 0xE00E0804, "PINTLGNT.IME", 0x00040001, 1,
         [](FRecord& Top, FRecord&, FRecord& Rec) {
             Top.Link(32, Rec);
             // An error index of 7 past a length of 3 comes out as 3 in the relay.
             Rec.Int(156, 3);
             Rec.Int(160, 7);
             Rec.Wide(56, u"zho");
         },
         "zho", "1A(3,3)", 1, 1},
        {"Chinese 4.2 on NT reads UTF-16", 4, 0xE00E0804, "PINTLGNT.IME", 0x00040002, 1,
         [](FRecord& Top, FRecord&, FRecord& Rec) {
             Top.Link(32, Rec);
             Rec.Int(96, 2);
             Rec.Int(100, 1);
             Rec.Wide(64, u"ni");
         },
         "ni", "1A(2,1)", 2, 1},
        {"Chinese 4.2 elsewhere reads code-page bytes", 4, 0xE00E0804, "PINTLGNT.IME", 0x00040002, 0,
         [](FRecord& Top, FRecord&, FRecord& Rec) {
             // With bNT false the platform reports a Windows 9x version, so Chinese 4.2 reads its
             // record as code-page bytes with a count at 80. On NT the same version reads UTF-16
             // at 96.
             Top.Link(32, Rec);
             Rec.Int(80, 3);
             Rec.Int(84, 1);
             Rec.Narrow(64, "hao");
         },
         "hao", "1A(3,1)", 2, 1},
        {"Chinese 5.3", 4, 0xE00E0804, "PINTLGNT.IME", 0x00050003, 1,
         [](FRecord& Top, FRecord& Outer, FRecord& Rec) {
             Top.Link(4, Outer);
             Outer.Link(24, Rec);
             Rec.Int(96, 4);
             Rec.Int(100, 2);
             Rec.Wide(64, u"zhon");
         },
         "zhon", "1A(4,2)", 17, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The platform kind and version decide how Chinese 4.2 reads its record. They are set
        // before the module state is reset and the edit is made, so the object sees them from the
        // start.
        PlatformSetWindowsVersion(C.bNT ? VER_PLATFORM_WIN32_NT : VER_PLATFORM_WIN32_WINDOWS, C.bNT ? 5 : 4, C.bNT ? 1 : 10);
        ZCChineseIME::ResetModuleState();
        Use(C.Language, C.Layout, C.File, C.VersionMS, 0);
        FRecord Top, Outer, Rec;
        // The private block handed over is 64 bytes. That holds every link the cases write, the
        // farthest being a pointer-sized one at 32.
        Top.Bytes.resize(64);
        C.Build(Top, Outer, Rec);
        // Set after Use, so the block the object locks is this case's Top with links into this
        // case's records.
        PlatformIMESetPrivateData(Top.Bytes.data(), (DWORD)Top.Bytes.size());
        EXPECT_EQ(Notify(IMN_PRIVATE, C.Private), C.Consumed);
        EXPECT_EQ(Edit->RelayLog(), C.Relay);
        if (*C.Reading) {
            EXPECT_EQ(Utf8(Edit->Manager->GetReadingWindowText()), C.Reading);
        }
        // Each read locks the input context and the private block. Both must be unlocked again by
        // the time the notification returns.
        EXPECT_EQ(PlatformGetIMCLocks(), 0);
        Edit->KillFocus();
        Edit = nullptr;
        // The records are about to go out of scope. Clearing the block keeps the next case or test
        // from locking pointers into freed memory.
        PlatformIMESetPrivateData(nullptr, 0);
    }
}

TEST_F(ChineseInputTest, PrivateBlockTooShortForItsLinkReadsNothing) {
    Use(3, 0xE0080404, "TINTLGNT.IME", 0x00040002);
    FRecord Rec;
    Rec.Int(156, 2);
    Rec.Wide(56, u"ab");
    // The link would sit at bytes 24 to 31; the block ends before.
    std::vector<BYTE> Top(28, 0);
    // Only four bytes of the address go into the block. A pointer-sized read at 24 would need
    // bytes past the 28-byte end, so the object must refuse the link rather than read beyond the
    // block.
    const BYTE* P = Rec.Bytes.data();
    memcpy(Top.data() + 24, &P, 4);
    PlatformIMESetPrivateData(Top.data(), (DWORD)Top.size());
    // The code is consumed, but no record is read, so nothing is relayed.
    EXPECT_EQ(Notify(IMN_PRIVATE, 1), 1);
    EXPECT_EQ(Edit->RelayLog(), "");
}

TEST_F(ChineseInputTest, GetReadingStringServesAnyVersionAndIsCutToTheReadingWindow) {
    Use(4, 0xE00E0804, "MSSCIPYA.IME", 0x00090009, 1);
    // Reading "nihao" with error index 2, served by GetReadingString because the module exports
    // it.
    PlatformIMESetReadingString(1, u"nihao", 2);
    EXPECT_EQ(Notify(IMN_PRIVATE, 1), 0);  // version 9.9 consumes no private code
    EXPECT_EQ(Edit->RelayLog(), "1A(5,2)");
    EXPECT_EQ(Utf8(Edit->Manager->GetReadingWindowText()), "nihao");

    std::u16string Long(3000, u'x');
    // Reading of 3000 units. The buffer holds 1023 units plus a terminator, so the relay reports
    // 0x3ff and the window text is 1023 units long.
    PlatformIMESetReadingString(1, Long.c_str(), 0);
    Edit->Relays.clear();
    Notify(IMN_PRIVATE, 1);
    EXPECT_EQ(Edit->RelayLog(), "1A(0x3ff,0)");
    EXPECT_EQ(std::u16string(Edit->Manager->GetReadingWindowText()).size(), 1023u);

    // An input method that reports the whole reading whatever buffer it was given: the length
    // is held to what the buffer took.
    PlatformIMESetReadingReportsWhole(1);
    // The module now reports the full 3000 units even into the smaller buffer. The relayed length
    // must still be the 1023 units actually copied.
    Edit->Relays.clear();
    Notify(IMN_PRIVATE, 1);
    PlatformIMESetReadingReportsWhole(0);
    EXPECT_EQ(Edit->RelayLog(), "1A(0x3ff,0)");
    EXPECT_EQ(std::u16string(Edit->Manager->GetReadingWindowText()).size(), 1023u);
}

TEST_F(ChineseInputTest, ReadingIsNotRefreshedWhileTheCandidatesShowExceptForKind8) {
    struct FCase {
        const char* Name;
        INT Language;
        DWORD Layout;
        bool bBoxShown;
        const char* Relay;
    };
    const FCase Cases[] = {
        {"Taiwan, box hidden", 3, 0xE0080404, false, "1A(2,0)"},
        {"Taiwan, box shown", 3, 0xE0080404, true, ""},
        {"Chinese kind 8, box shown", 4, 0xE00E0804, true, "1A(2,0)"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Version 5.1 with GetReadingString exported on both layouts, so the reading can come from
        // the function in every case.
        Use(C.Language, C.Layout, C.Language == 3 ? "TINTLGNT.IME" : "PINTLGNT.IME", 0x00050001, 1);
        PlatformIMESetReadingString(1, u"ni", 0);
        ZCCandidateBox* Box = C.Language == 3 ? Taiwan()->GetCandidateBox() : Chinese()->GetCandidateBox();
        // Shown directly, without a candidate list: the refresh check looks only at whether the
        // box is shown.
        if (C.bBoxShown) Box->ShowWindow();
        Notify(IMN_PRIVATE, 1);
        // The Taiwan object skips the reading relay while its box is up. The Chinese kind-8 object
        // relays it anyway.
        EXPECT_EQ(Edit->RelayLog(), C.Relay);
        Edit->KillFocus();
        Edit = nullptr;
    }
}

// ---- Library look-ups ---------------------------------------------------------------------------

TEST_F(ChineseInputTest, ModulesAreLoadedByFullPathOncePerModule) {
    Use(3, 0xE0080404, "TINTLGNT.IME", 0x00050001);
    const std::string Ime = std::string(SystemFolder) + "TINTLGNT.IME";
    // The input-method file was loaded once, under its full system-folder path.
    EXPECT_EQ(PlatformGetLibraryLoadCount(Ime.c_str()), 1);
    // imm32.dll is taken from the loaded modules, never loaded again.
    EXPECT_EQ(PlatformGetLibraryLoadCount(nullptr), 1);

    // Language changes look the functions up again, without loading a module twice.
    PlatformIMEChangeLayout(0xE0020404, "CINTLGNT.IME");
    // Three layout changes alternate between two files. Each file is loaded the first time it is
    // seen and is found again on later changes.
    PlatformIMEChangeLayout(0xE0080404, "TINTLGNT.IME");
    PlatformIMEChangeLayout(0xE0020404, "CINTLGNT.IME");
    EXPECT_EQ(PlatformGetLibraryLoadCount(Ime.c_str()), 1);
    EXPECT_EQ(PlatformGetLibraryLoadCount((std::string(SystemFolder) + "CINTLGNT.IME").c_str()), 1);
    // A null name counts every load together: one for TINTLGNT.IME and one for CINTLGNT.IME.
    // Switching back to TINTLGNT.IME added none.
    EXPECT_EQ(PlatformGetLibraryLoadCount(nullptr), 2);

    // A second edit box looks up the same modules.
    ZCChineseTestEdit* Second = NewWnd<ZCChineseTestEdit>(0);
    // The second edit's language object looks up the same modules. The total stays at 2 because
    // both are already loaded.
    AddTopWindow(Second, ZWS_SHOW, 40, 240, 200, 20);
    EXPECT_EQ(PlatformGetLibraryLoadCount(nullptr), 2);

    // Every load named a path in the system folder.
    const std::string Calls = PlatformIMECallLog();
    // Steps through every "LoadLibrary(" in the log. 12 is the length of that text, so the
    // comparison starts at the first character of the path.
    for (size_t At = Calls.find("LoadLibrary("); At != std::string::npos; At = Calls.find("LoadLibrary(", At + 1))
        EXPECT_EQ(Calls.compare(At + 12, strlen(SystemFolder), SystemFolder), 0) << Calls;

    // A file name with a folder part is reduced to the file: the module comes from the system
    // folder all the same.
    PlatformIMEChangeLayout(0xE0060404, "..\\..\\Temp\\MSTCIPHA.IME");
    // The folder part of the layout's file name is dropped, and the module is loaded from the
    // system folder under its bare file name.
    EXPECT_EQ(PlatformGetLibraryLoadCount((std::string(SystemFolder) + "MSTCIPHA.IME").c_str()), 1);
}

TEST_F(ChineseInputTest, ReadingFunctionFollowsTheLayoutOnTaiwanLanguageChanges) {
    Use(3, 0xE0080404, "TINTLGNT.IME", 0x00050003, 0);
    EXPECT_EQ(Taiwan()->GetIMEVersion(), 0);  // 5.3 unknown and no GetReadingString
    // The module now exports GetReadingString. The next layout change looks the function up again
    // and so accepts version 5.3.
    PlatformIMESetReadingString(1, u"ab", 0);
    PlatformIMEChangeLayout(0xE0080404, "TINTLGNT.IME");
    EXPECT_EQ(Taiwan()->GetIMEVersion(), 0x50003);
    PlatformIMESetReadingString(0, u"", 0);
    // With the export gone, the same change finds no function, and the unknown version 5.3 reads 0
    // again.
    PlatformIMEChangeLayout(0xE0080404, "TINTLGNT.IME");
    EXPECT_EQ(Taiwan()->GetIMEVersion(), 0);
}

TEST_F(ChineseInputTest, CodePageFollowsTheLayoutLanguage) {
    Use(3, 0xE0080404, "TINTLGNT.IME");
    // Taken from the layout's language: Traditional Chinese gives 950, and after the change to a
    // Simplified Chinese layout 936.
    EXPECT_EQ(Taiwan()->m_nCodePage, 950);
    PlatformIMEChangeLayout(0xE00E0804, "PINTLGNT.IME");
    EXPECT_EQ(Taiwan()->m_nCodePage, 936);
}

// ---- Candidates ---------------------------------------------------------------------------------

TEST_F(ChineseInputTest, ChineseKind9PagesByTenInABoxOf150) {
    Use(4, 0xE0010804, "PINTLGNT.IME");
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE001);
    const auto Items = NumberedCandidates(25);
    std::vector<const TCHAR*> Ptrs;
    for (const auto& I : Items) Ptrs.push_back(I.c_str());
    // 25 candidates, selection 13, page size 10. The object asks for page start 13 - 13 % 10 = 10
    // and shows entries 10 to 19, with the selection on row 13 - 10 = 3.
    PlatformIMESetCandidates(Ptrs.data(), (int)Ptrs.size(), 13, 10);
    PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    // Page start 10 was asked for; the input method reported the page and the box shows it.
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_SETCANDIDATE_PAGESTART,0,0xa)"), std::string::npos);
    ZCCandidateBox* Box = Chinese()->GetCandidateBox();
    ASSERT_TRUE(Box->IsShowWindow());
    EXPECT_EQ(Box->GetEntryCount(), 10);
    EXPECT_EQ(Utf8(Box->GetEntry(0)), "#10");
    EXPECT_EQ(Box->GetSelected(), 3);
    // Kind 9 draws its box with frame kind 5 and ten rows, which is the 150-pixel box.
    EXPECT_EQ(Box->GetKind(), 5);
    EXPECT_EQ(Box->GetRows(), 10);
    EXPECT_EQ((INT)Box->GetWindowRect().Height, 150);
    EXPECT_EQ((INT)Box->GetWindowRect().Width, 100);
}

TEST_F(ChineseInputTest, ChineseOtherKindsPageByNineInABoxOf135) {
    Use(4, 0xE00E0804, "PINTLGNT.IME");
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE00E);
    // Selection 13, page start 9, page size 9: the box shows nine entries from #9, with row 13 % 9
    // = 4 selected, in the nine-row 135-pixel frame of kind 0.
    const auto Block = CandidateBlock(NumberedCandidates(20), 13, 9, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    PlatformIMENotify(IMN_CHANGECANDIDATE, 1);
    ZCCandidateBox* Box = Chinese()->GetCandidateBox();
    EXPECT_EQ(Box->GetEntryCount(), 9);
    EXPECT_EQ(Box->GetSelected(), 13 % 9);
    EXPECT_EQ(Box->GetKind(), 0);
    EXPECT_EQ((INT)Box->GetWindowRect().Height, 135);
    // The page start is confirmed even when unchanged.
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_SETCANDIDATE_PAGESTART,0,9)"), std::string::npos);
}

TEST_F(ChineseInputTest, ChineseKind10PagesTheListItself) {
    // This input method leaves the page start alone: the object writes the page into its copy
    // and shows it at once.
    Use(4, 0xE0040804, "PINTLGNT.IME");
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE004);
    // The block reports page start 0 for selection 13. The object computes 13 - 13 % 9 = 9 itself,
    // stores it in its own list copy and shows entries from #9 with row 4 selected.
    const auto Block = CandidateBlock(NumberedCandidates(20), 13, 0, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    Notify(IMN_CHANGECANDIDATE, 1);
    ZCCandidateBox* Box = Chinese()->GetCandidateBox();
    EXPECT_EQ(Chinese()->GetCandidateList().GetPageStart(), 9u);
    EXPECT_EQ(Utf8(Box->GetEntry(0)), "#9");
    EXPECT_EQ(Box->GetSelected(), 4);
}

TEST_F(ChineseInputTest, ShownCandidateBoxesAre100WideWhateverTheirCandidates) {
    // The fill measures the widest candidate; showing the box gives it its frame's size.
    struct FCase {
        INT Language;
        DWORD Layout;
        INT Kind;
        INT Height;
    };
    const FCase Cases[] = {
        {3, 0xE0080404, 6, 135},
        {4, 0xE0010804, 9, 150},
        {4, 0xE00E0804, 8, 135},
    };
    // A 60-unit candidate is wider than the box would be. Whatever the fill measures, the shown
    // box must keep its frame's width of 100.
    const std::u16string Long(60, u'w');
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        Use(C.Language, C.Layout, C.Language == 3 ? "TINTLGNT.IME" : "PINTLGNT.IME");
        // The kind comes from the layout: Taiwan 0xE008 is kind 6, Chinese 0xE001 kind 9 and
        // Chinese 0xE00E kind 8. Only kind 9 shows the 150-pixel frame.
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        const auto Block = CandidateBlock({u"a", Long}, 0, 0, 9);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        Notify(IMN_OPENCANDIDATE, 1);
        ZCCandidateBox* Box = C.Language == 3 ? Taiwan()->GetCandidateBox() : Chinese()->GetCandidateBox();
        ASSERT_TRUE(Box->IsShowWindow());
        EXPECT_EQ((INT)Box->GetWindowRect().Width, 100);
        EXPECT_EQ((INT)Box->GetWindowRect().Height, C.Height);
        Edit->KillFocus();
        Edit = nullptr;
    }
}

TEST_F(ChineseInputTest, ChineseSelectionOutsideTheListFillsNothing) {
    Use(4, 0xE00E0804, "PINTLGNT.IME");
    // Selection 7 among three candidates lies outside the list. The box stays hidden and no page
    // start is sent to the input method.
    const auto Block = CandidateBlock(NumberedCandidates(3), 7, 0, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    PlatformIMENotify(IMN_CHANGECANDIDATE, 1);
    EXPECT_FALSE(Chinese()->GetCandidateBox()->IsShowWindow());
    EXPECT_EQ(std::string(PlatformIMECallLog()).find("PAGESTART"), std::string::npos);
}

TEST_F(ChineseInputTest, HostileCandidateBlocksAreReadWithinTheirSize) {
    Use(4, 0xE00E0804, "PINTLGNT.IME");
    auto Block = CandidateBlock(NumberedCandidates(4), 0, 0, 9);
    // A count far beyond the offsets present, an offset past the block and one unterminated
    // text at the block's end.
    DWORD Count = 0x40000000;
    memcpy(Block.data() + offsetof(CANDIDATELIST, dwCount), &Count, 4);
    DWORD Far = 0x7FFFFFF0;
    memcpy(Block.data() + offsetof(CANDIDATELIST, dwOffset) + 4, &Far, 4);
    // Removing two bytes drops the terminator of the last text, so that text runs to the very end
    // of the block.
    Block.pop_back();
    Block.pop_back();
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    PlatformIMENotify(IMN_CHANGECANDIDATE, 1);
    ZCCandidateBox* Box = Chinese()->GetCandidateBox();
    ASSERT_TRUE(Box->IsShowWindow());
    EXPECT_LE(Box->GetEntryCount(), 9);
    EXPECT_EQ(Utf8(Box->GetEntry(0)), "#0");
    // Candidate 1's offset points far past the block, so its entry is added empty rather than
    // read.
    EXPECT_EQ(Utf8(Box->GetEntry(1)), "");  // its offset lies outside
}

TEST_F(ChineseInputTest, TaiwanPlacesTheBoxByKind) {
    struct FCase {
        DWORD Layout;
        INT Kind;
        INT FrameKind;  // -1: left as it was (0)
        INT Rows;
        INT DX, DY;  // relative to the edit's origin
        INT Height;
    };
    const FCase Cases[] = {
        {0xE0080404, 6, 1, 9, 30, -17, 135},
        {0xE0020404, 4, 2, 9, 30, -17, 150},
        {0xE0060404, 5, 3, 10, 30, -17, 150},
        {0xE0200404, 7, 3, 10, 30, -17, 150},
        {0x04040404, 1, -1, 9, 0, 0, 135},  // an open MSTCIPHA.IME without a kind of its own
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        // The 0x04040404 layout has no kind of its own. Its input method is known by the
        // MSTCIPHA.IME file name alone.
        Use(3, C.Layout, C.Layout == 0x04040404 ? "MSTCIPHA.IME" : "TINTLGNT.IME");
        // Status (0, 0, 0) for the kind-1 case, which the assertion below checks against the
        // indicator kind.
        if (C.Kind == 1) PlatformSetIMEStatus(0, 0, 0);
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        const auto Block = CandidateBlock(NumberedCandidates(5), 0, 0, 9);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        // Set directly: the object handles candidate notifications only while it has the focus, as
        // the notification-results test shows for IMN_CHANGECANDIDATE.
        Taiwan()->m_bHasFocus = 1;
        Notify(IMN_OPENCANDIDATE, 1);
        ZCCandidateBox* Box = Taiwan()->GetCandidateBox();
        ASSERT_TRUE(Box->IsShowWindow());
        EXPECT_EQ(Box->GetKind(), C.FrameKind < 0 ? 0 : C.FrameKind);
        EXPECT_EQ(Box->GetRows(), C.FrameKind < 0 ? 9 : C.Rows);
        EXPECT_EQ(Box->GetWindowRect().X - Edit->GetWindowRect().X, C.DX);
        EXPECT_EQ(Box->GetWindowRect().Y - Edit->GetWindowRect().Y, C.DY);
        EXPECT_EQ((INT)Box->GetWindowRect().Height, C.Height);
        // A box already shown keeps its place while its list changes.
        Edit->CaretX = 80;
        Notify(IMN_CHANGECANDIDATE, 1);
        EXPECT_EQ(Box->GetWindowRect().X - Edit->GetWindowRect().X, C.DX);
        Edit->KillFocus();
        Edit = nullptr;
    }
}

TEST_F(ChineseInputTest, TaiwanEmptyListHidesTheBoxOnlyForKind7) {
    const struct {
        DWORD Layout;
        bool bShownAfter;
    } Cases[] = {{0xE0200404, false}, {0xE0080404, true}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Layout);
        Use(3, C.Layout, "TINTLGNT.IME");
        const auto Block = CandidateBlock(NumberedCandidates(3), 0, 0, 9);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        Notify(IMN_OPENCANDIDATE, 1);
        ASSERT_TRUE(Taiwan()->GetCandidateBox()->IsShowWindow());
        // With no raw list, the object gets no candidate block and drops its copy of the list, as
        // the IsValid check below shows.
        PlatformIMESetRawCandidateList(nullptr, 0);
        Notify(IMN_CHANGECANDIDATE, 1);
        EXPECT_EQ((bool)Taiwan()->GetCandidateBox()->IsShowWindow(), C.bShownAfter);
        EXPECT_FALSE(Taiwan()->GetCandidateList().IsValid());
        Edit->KillFocus();
        Edit = nullptr;
    }
}

TEST_F(ChineseInputTest, CloseCandidateByListAndKind) {
    struct FCase {
        INT Language;
        DWORD Layout;
        LPARAM List;
        bool bHidden;
    };
    // The lParam names lists by bit. 1 and -1 include the first list and close the box, while 2
    // names another list and leaves it open. Kind 12 (0xE025) closes on any value. The
    // notification always reports itself handled.
    const FCase Cases[] = {
        {3, 0xE0080404, 1, true},
        {3, 0xE0080404, 2, false},
        {3, 0xE0080404, -1, true},  // what an English-only box receives: every list
        {4, 0xE00E0804, 1, true},
        {4, 0xE00E0804, -1, true},
        {4, 0xE00E0804, 2, false},
        {4, 0xE0250804, 2, true},  // kind 12 closes whatever the list
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Layout);
        Use(C.Language, C.Layout, C.Language == 3 ? "TINTLGNT.IME" : "PINTLGNT.IME");
        const auto Block = CandidateBlock(NumberedCandidates(3), 0, 0, 9);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        Notify(IMN_CHANGECANDIDATE, 1);
        ZCCandidateBox* Box = C.Language == 3 ? Taiwan()->GetCandidateBox() : Chinese()->GetCandidateBox();
        ASSERT_TRUE(Box->IsShowWindow());
        EXPECT_EQ(Notify(IMN_CLOSECANDIDATE, C.List), 1);
        EXPECT_EQ(!Box->IsShowWindow(), C.bHidden);
        Edit->KillFocus();
        Edit = nullptr;
    }
}

// ---- Notification results -----------------------------------------------------------------------

TEST_F(ChineseInputTest, NotificationResultsOfTheTwoObjects) {
    struct FCase {
        const char* Name;
        WPARAM Command;
        LPARAM Data;
        bool bFocus;
        bool bValid;
        INT Taiwan, Chinese;
    };
    // The Taiwan object reports the status, open-state and guideline notifications as handled,
    // while the Chinese object does not. Without the focus, or with an unknown input method, the
    // Taiwan object still returns 1 and the Chinese object 0. A private code of a version with no
    // known records is consumed by neither.
    const FCase Cases[] = {
        {"close status window", IMN_CLOSESTATUSWINDOW, 0, true, true, 1, 0},
        {"set open status", IMN_SETOPENSTATUS, 0, true, true, 1, 0},
        {"guideline", IMN_GUIDELINE, 0, true, true, 1, 0},
        {"conversion mode", IMN_SETCONVERSIONMODE, 0, true, true, 0, 0},
        {"without the focus", IMN_CHANGECANDIDATE, 1, false, true, 1, 0},
        {"unknown input method", IMN_CHANGECANDIDATE, 1, true, false, 1, 0},
        {"private code of an unknown version", IMN_PRIVATE, 26, true, true, 0, 0},
    };
    for (int Language = 3; Language <= 4; Language++) {
        for (const FCase& C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (Language == 3 ? " (Taiwan)" : " (Chinese)"));
            // 0xE002 (Taiwan) and 0xE001 (Chinese) are valid by their high word even with an
            // unknown file. 0xE030 is valid for neither.
            const DWORD Layout = C.bValid ? (Language == 3 ? 0xE0020404 : 0xE0010804) : (Language == 3 ? 0xE0300404 : 0xE0300804);
            Use(Language, Layout, "OTHER.IME");
            // Writes the focus flag straight into whichever object the language uses, so one
            // notification can be tried with and without the focus.
            Language == 3 ? (void)(Taiwan()->m_bHasFocus = C.bFocus) : (void)(Chinese()->m_bHasFocus = C.bFocus);
            EXPECT_EQ(Notify(C.Command, C.Data), Language == 3 ? C.Taiwan : C.Chinese);
            Edit->KillFocus();
            Edit = nullptr;
        }
    }
}

TEST_F(ChineseInputTest, EnglishOnlyBoxNeverConsumesPrivateCodes) {
    Use(3, 0xE0080404, "TINTLGNT.IME", 0x00050001);
    Edit->bEnglishOnly = 1;
    // Through the root dispatch, which hands an English-only box lParam -1.
    EXPECT_EQ(Send(WM_IME_NOTIFY, IMN_PRIVATE, 26), 0);
    Edit->bEnglishOnly = 0;
    EXPECT_EQ(Send(WM_IME_NOTIFY, IMN_PRIVATE, 26), 1);
}

// ---- Kind 12: the key echo and the digit choice -------------------------------------------------

TEST_F(ChineseInputTest, Kind12EchoesLetterKeysIntoTheCompositionBox) {
    Use(4, 0xE0250804, "");
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE020);
    const struct {
        INT Key;
        const char* Echo;
    } Steps[] = {{'A', "a"}, {'B', "ab"}, {VK_BACK, "a"}, {VK_SPACE, ""}, {VK_BACK, ""}};
    for (const auto& S : Steps) {
        PressWithPrivate(S.Key);
        EXPECT_EQ(EchoText(), S.Echo) << S.Key;
    }
    // Several letters held at one notification are taken in key order.
    PlatformSetKeyState('Q', 1);
    PlatformSetKeyState('C', 1);
    Notify(IMN_PRIVATE, 0);
    EXPECT_EQ(EchoText(), "cq");
}

TEST_F(ChineseInputTest, Kind12DigitCommitsTheCandidateWithoutItsFirstUnit) {
    struct FCase {
        const char* Name;
        std::vector<INT> Keys;
        const char* Result;  // null: nothing committed
        DWORD PageStart = 9;
    };
    // A digit d picks candidate page start + d - 1, with 0 as the tenth. At page start 9, '3'
    // picks #11, '0' picks #18, and among '2' and '7' the 7 wins, giving #15. The committed text
    // drops the "#".
    const FCase Cases[] = {
        {"digit 3 at page start 9", {'3'}, "11"},
        {"digit 1", {'1'}, "9"},
        {"zero picks the tenth", {'0'}, "18"},
        {"zero wins over other digits", {'5', '0'}, "18"},
        {"the highest digit wins", {'2', '7'}, "15"},
        {"a digit past the list picks nothing", {'0'}, nullptr},
        {"a digit past the top of the index range picks nothing", {'2'}, nullptr, 0xFFFFFFFFu},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Use(4, 0xE0250804, "");
        // 20 candidates, except where the case commits nothing at page start 9. There only 12
        // exist, so the tenth row's index 18 is past the list.
        const int Count = C.Result || C.PageStart != 9 ? 20 : 12;
        const auto Block = CandidateBlock(NumberedCandidates(Count), 9, C.PageStart, 9);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        Notify(IMN_CHANGECANDIDATE, 1);
        ASSERT_TRUE(Chinese()->GetCandidateList().IsValid());
        Edit->Relays.clear();
        // All of the case's digits are held at once for the single private notification that
        // follows.
        for (INT K : C.Keys) PlatformSetKeyState(K, 1);
        Notify(IMN_PRIVATE, 0);
        if (C.Result) {
            // The two relays a commit sends. The list is used up by the commit, so the object no
            // longer holds a valid list.
            EXPECT_EQ(Edit->RelayLog(), "13(0,0) 18(1,1)");
            EXPECT_EQ(Utf8(Chinese()->GetResultString()), C.Result);
            EXPECT_FALSE(Chinese()->GetCandidateList().IsValid());
        } else {
            EXPECT_EQ(Edit->RelayLog(), "");
            EXPECT_TRUE(Chinese()->GetCandidateList().IsValid());
        }
        // Releases the held digits so the next case's notification sees none of them.
        PlatformResetKeyState();
        Edit->KillFocus();
        Edit = nullptr;
    }
}

TEST_F(ChineseInputTest, Kind12EverySecondOpenCommitsTheFirstUnitOfThePagesSecondCandidate) {
    Use(4, 0xE0250804, "");
    const auto Block = CandidateBlock({u"一", u"中文", u"人"}, 0, 0, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    std::vector<std::string> Results;
    // Each open toggles a flag, and the commit happens on the first, third and later odd opens. It
    // takes the first unit of the page's second candidate: "中文" gives "中".
    for (int i = 0; i < 3; i++) {
        Edit->Relays.clear();
        Notify(IMN_OPENCANDIDATE, 1);
        Results.push_back(Edit->RelayLog().find("13(0,0)") != std::string::npos ? Utf8(Chinese()->GetResultString()) : "-");
    }
    EXPECT_EQ(Results, (std::vector<std::string>{"中", "-", "中"}));
    // A page start at the top of the range has no second candidate: nothing is committed.
    const auto Top = CandidateBlock({u"一", u"中文"}, 0, 0xFFFFFFFFu, 9);
    // Three opens came before, so these two are the fourth and fifth: both states of the toggle
    // are tried. On the fifth, page start + 1 overflows past the top, so there is no second
    // candidate and nothing is committed.
    for (int i = 0; i < 2; i++) {
        PlatformIMESetRawCandidateList(Top.data(), (DWORD)Top.size());
        Edit->Relays.clear();
        Notify(IMN_OPENCANDIDATE, 1);
        EXPECT_EQ(Edit->RelayLog().find("13("), std::string::npos) << i;
    }
    // A page without a second candidate commits nothing.
    const auto Single = CandidateBlock({u"一"}, 0, 0, 9);
    PlatformIMESetRawCandidateList(Single.data(), (DWORD)Single.size());
    Notify(IMN_OPENCANDIDATE, 1);  // toggles back to 0
    Edit->Relays.clear();
    // This open falls where the toggle commits, but the page has only "一", so no result is relayed
    // and the result string stays empty.
    Notify(IMN_OPENCANDIDATE, 1);
    EXPECT_EQ(Edit->RelayLog().find("13("), std::string::npos);
    EXPECT_EQ(Utf8(Chinese()->GetResultString()), "");
}

TEST_F(ChineseInputTest, Kind12EndOfCompositionEmptiesTheEchoAndHidesTheCandidates) {
    Use(4, 0xE0250804, "");
    // Puts one letter into the echo, so the end of the composition has text to clear.
    PressWithPrivate('N');
    const auto Block = CandidateBlock({u"你", u"尼"}, 0, 0, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    Notify(IMN_CHANGECANDIDATE, 1);
    ASSERT_TRUE(Chinese()->GetCandidateBox()->IsShowWindow());
    PlatformIMEStartComposition();
    Edit->Relays.clear();
    PlatformIMEEndComposition();
    EXPECT_EQ(EchoText(), "");
    EXPECT_FALSE(Chinese()->GetCandidateBox()->IsShowWindow());
    // The only relay sent on ending the composition.
    EXPECT_EQ(Edit->RelayLog(), "17(0,0)");
}

// ---- Composition reading ------------------------------------------------------------------------

TEST_F(ChineseInputTest, ChineseCompositionVariants) {
    // Kind 10 remembers the composition before each message.
    Use(4, 0xE0040804, "PINTLGNT.IME");
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE004);
    // Each snapshot is one composition message. The value read after it is the composition the
    // object stored before taking that message in.
    const TCHAR* Steps[] = {u"n", u"ni", u"nih"};
    std::vector<std::string> Previous;
    for (const TCHAR* S : Steps) {
        FIMECompositionSnapshot Snap{S};
        PlatformIMESetComposition(Snap);
        Previous.push_back(appToUTF8(Chinese()->m_PreviousComposition));
    }
    // A message with a result and no composition. Afterwards the stored composition is empty.
    FIMECompositionSnapshot Result{nullptr};
    Result.Result = u"你";
    PlatformIMESetComposition(Result);
    Previous.push_back(appToUTF8(Chinese()->m_PreviousComposition));
    EXPECT_EQ(Previous, (std::vector<std::string>{"", "n", "ni", ""}));

    // A converted composition puts the cursor at its end and the clause pass relays nothing.
    Edit->Relays.clear();
    const BYTE Attr[] = {1, 1};
    const DWORD Clauses[] = {0, 2};
    FIMECompositionSnapshot Converted{u"你好", Attr, Clauses, 2, 0};
    PlatformIMESetComposition(Converted);
    // Two units, both marked converted in one clause.
    EXPECT_EQ(Edit->RelayLog(), "12(0x597d,0) 19(2,0)");
}

TEST_F(ChineseInputTest, FocusLossCancelsClosesAndHidesBothBoxes) {
    Use(4, 0xE0010804, "PINTLGNT.IME");
    // Page size 10 on kind 9, so the box opens with the three candidates.
    const auto Block = CandidateBlock(NumberedCandidates(3), 0, 0, 10);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    Notify(IMN_CHANGECANDIDATE, 1);
    Chinese()->GetCompositeBox()->ShowWindow();
    ASSERT_TRUE(Chinese()->GetCandidateBox()->IsShowWindow());
    PlatformIMEClearLogs();
    Edit->KillFocus();
    // The composition is cancelled before the list is closed, in that order, and the object drops
    // its copy of the list.
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL) NotifyIME(NI_CLOSECANDIDATE,0)"),
              std::string::npos);
    EXPECT_FALSE(Chinese()->GetCandidateBox()->IsShowWindow());
    EXPECT_FALSE(Chinese()->GetCompositeBox()->IsShowWindow());
    EXPECT_FALSE(Chinese()->GetCandidateList().IsValid());
    // The edit already lost its focus here, so TearDown must not kill it again.
    Edit = nullptr;
}

TEST_F(ChineseInputTest, ClickingACandidateChoosesItThroughTheInputMethod) {
    Use(3, 0xE0080404, "TINTLGNT.IME");
    const auto Block = CandidateBlock(NumberedCandidates(5), 0, 0, 9);
    PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
    Notify(IMN_OPENCANDIDATE, 1);
    ZCCandidateBox* Box = Taiwan()->GetCandidateBox();
    ASSERT_TRUE(Box->IsShowWindow());
    PlatformIMEClearLogs();
    const ZCRect R = Box->GetWindowRect();
    // y = 2 × 15 + 5 lies inside row 2 of the 15-pixel rows. Row 2 is candidate 2, since the page
    // starts at 0.
    Box->WindowProc(WM_LBUTTONDOWN, 0, PackPoint(R.X + 20, R.Y + 2 * 15 + 5));
    EXPECT_NE(std::string(PlatformIMECallLog()).find("NotifyIME(NI_SELECTCANDIDATESTR,0,2)"), std::string::npos);
}

// ---- The edit box with the Chinese input methods -----------------------------------------------

#include "UnCanvas.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"

namespace {

// The same set-up as ChineseInputTest, but with the engine's ZCEditBox in place of the test edit.
// The placement and drawing of the boxes can then be checked against a real edit row.
class ChineseEditBoxTest : public ChineseInputTest {
protected:
    void TearDown() override {
        // Drops the edit box's focus before the base TearDown delivers the input method's
        // messages.
        if (Box) Box->KillFocus();
        Box = nullptr;
        ChineseInputTest::TearDown();
    }
    // A focused edit box (the pop-ups above it unless told) under the layout.
    ZCEditBox* UseBox(INT LanguageType, DWORD Layout, const char* File, DWORD VersionMS = 0, INT PopupAbove = 1) {
        GLanguageType = LanguageType;
        PlatformSetKeyboardLayout(Layout, File);
        PlatformSetIMEFileVersion(VersionMS, 0);
        PlatformIMESetReadingString(0, u"", 0);
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        // PopupAbove decides whether the composition and candidate boxes go above the edit box or
        // below it.
        Box = NewWnd<ZCEditBox>(EBT_Default, nullptr, PopupAbove, 0, 0, 0);
        AddTopWindow(Box, ZWS_SHOW, BoxX, BoxY, 200, 20);
        Box->SetFocus();
        PlatformIMEDeliver();
        return Box;
    }
    ZCChineseIME* BoxChinese() { return Box->GetIMEManager()->m_pChineseIME; }
    ZCTaiwanIME* BoxTaiwan() { return Box->GetIMEManager()->m_pTaiwanIME; }
    void Compose(const TCHAR* Comp, const BYTE* Attr = nullptr) {
        // Starts the composition before sending its text, so the edit box takes the text as a
        // running composition.
        PlatformIMEStartComposition();
        FIMECompositionSnapshot Snap{Comp, Attr};
        PlatformIMESetComposition(Snap);
    }
    void OpenCandidates(const std::vector<std::u16string>& Items, int Selection, int PageSize) {
        // Page start 0 in the block. Each kind then pages from there by its own rules.
        const auto Block = CandidateBlock(Items, (DWORD)Selection, 0, (DWORD)PageSize);
        PlatformIMESetRawCandidateList(Block.data(), (DWORD)Block.size());
        PlatformIMENotify(IMN_OPENCANDIDATE, 1);
    }
    // Paints with the calls recorded; DrawText calls of a text as "x,y#AARRGGBB".
    std::vector<std::string> TextDrawsOf(const std::u16string& Text) {
        // Recording stays on only for this one paint. DrawText calls of exactly Text are reported
        // as x and y with the colour in AARRGGBB hex.
        Viewport->SetRecordCalls(1);
        Viewport->Calls.Empty();
        PaintTree();
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Viewport->Calls) {
            // Argument 3 of a DrawText call is the drawn text. Only exact matches are kept, so a
            // run such as "日月" does not count as a draw of "日".
            if (!C.Name.ExactEquals(FString(TEXT("DrawText"))) || std::u16string(*C.Args(3).AsString()) != Text) continue;
            char Buf[64];
            snprintf(Buf, sizeof(Buf), "%d,%d#%08X", C.Args(0).AsInt(), C.Args(1).AsInt(), (unsigned)C.Args(2).AsColor());
            Out.push_back(Buf);
        }
        Viewport->SetRecordCalls(0);
        return Out;
    }
    // A window's position relative to the edit box's origin, so expected offsets read as margins
    // and gaps.
    ZCPoint Offset(ZCWnd* W) { return ZCPoint(W->GetWindowRect().X - BoxX, W->GetWindowRect().Y - BoxY); }
    // The clip calls of the last recorded paint from the first one named First on, up to three.
    std::vector<std::string> ClipCallsFrom(const std::string& First) {
        std::vector<std::string> Out;
        for (const FCanvasCall& Call : Viewport->Calls) {
            std::string Name;
            if (Call.Name.ExactEquals(FString(TEXT("SetClip")))) {
                char Buf[64];
                snprintf(Buf, sizeof(Buf), "SetClip(%d,%d,%d,%d)", Call.Args(0).AsInt(), Call.Args(1).AsInt(),
                         Call.Args(2).AsInt(), Call.Args(3).AsInt());
                Name = Buf;
            } else if (Call.Name.ExactEquals(FString(TEXT("ReleaseClip")))) {
                Name = "ReleaseClip";
            }
            // Calls before the first match of First are skipped. After it, the next clip calls are
            // kept until there are three in all.
            if (Name.empty() || (Out.empty() && Name != First)) continue;
            if (Out.size() < 3) Out.push_back(Name);
        }
        return Out;
    }

    // The edit box's origin on screen. Every absolute expectation in these tests is this origin
    // plus an offset.
    static const INT BoxX = 60, BoxY = 300;
    ZCEditBox* Box = nullptr;
};

// Eleven candidates, so a page of ten leaves the eleventh on the next page.
const std::vector<std::u16string> Hanzi = {u"中文", u"中", u"種", u"重", u"仲", u"忠", u"終", u"鐘", u"腫", u"衆", u"眾"};

}  // namespace

TEST_F(ChineseEditBoxTest, CompositionAndCandidateBoxesBesideTheCaretByKind) {
    struct FCase {
        DWORD Layout;
        INT Kind;
        INT PopupAbove;
        INT Y;  // of both boxes, relative to the edit box
    };
    // The boxes' y relative to the edit box: -152 above for kinds 9 and 12, -137 above for kind 10
    // (whose candidate box is lower), and 17 below when PopupAbove is 0.
    const FCase Cases[] = {
        {0xE0010804, 9, 1, -152},
        {0xE0250804, 12, 1, -152},
        {0xE0040804, 10, 1, -137},
        {0xE0010804, 9, 0, 17},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind * 10 + C.PopupAbove);
        UseBox(4, C.Layout, "PINTLGNT.IME", 0, C.PopupAbove);
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        Compose(u"zhong");
        OpenCandidates(Hanzi, 0, 10);
        PaintTree();
        ZCCompositeBox* Comp = BoxChinese()->GetCompositeBox();
        ZCCandidateBox* Cand = BoxChinese()->GetCandidateBox();
        EXPECT_TRUE(Comp->IsShowWindow());
        // Kind 12 committed the page's second candidate's first unit on opening the list.
        const INT L = C.Kind == 12 ? ZCEditBox::GetTextWidth(TEXT("中")) : 0;
        EXPECT_EQ(Offset(Comp).X, 2 + L);
        EXPECT_EQ(Offset(Comp).Y, C.Y);
        EXPECT_EQ((INT)Comp->GetWindowRect().Width, 100);
        EXPECT_TRUE(Cand->IsShowWindow());
        // The candidate box starts 105 pixels right of the composition box's left edge, past its
        // 100-pixel width.
        EXPECT_EQ(Offset(Cand).X, 2 + L + 105);
        EXPECT_EQ(Offset(Cand).Y, C.Y);
        // Only kind 10 shows a caret bar in its composition box.
        EXPECT_EQ(Comp->GetShowCaret(), C.Kind == 10 ? 1 : 0);
        if (C.Kind != 12) {
            EXPECT_EQ(appToUTF8(Comp->GetText()), "zhong");  // fed by the edit box
        }
        // The end of the composition hides the composition box at the next paint.
        PlatformIMEEndComposition();
        PaintTree();
        EXPECT_FALSE(Comp->IsShowWindow());
        Box->KillFocus();
        Box = nullptr;
    }
}

TEST_F(ChineseEditBoxTest, TheRightPartSkipsTheCompositionExceptUnderKinds9And10) {
    // Text right of the caret is drawn past the composition, except under kinds 9 and 10,
    // whose composition shows in its own box and leaves the row as it is.
    struct FCase {
        DWORD Layout;
        INT Kind;
        UBOOL bSkips;
    };
    const FCase Cases[] = {{0xE0010804, 9, 0}, {0xE0040804, 10, 0}, {0xE00E0804, 8, 1}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        UseBox(4, C.Layout, "PINTLGNT.IME");
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        Box->SetString(TEXT("ab"), 0);
        // The caret now stands between "a" and "b", so "b" is the part drawn right of the caret.
        Box->OnKeyDown(VK_LEFT, 0);
        ASSERT_EQ(appToUTF8(Box->GetRightPart()), "b");
        const INT L = ZCEditBox::GetTextWidth(TEXT("a"));
        // Without a composition, "b" is drawn at the margin of 2 plus the width of "a", at y
        // margin 2, in the text colour.
        const std::string Plain = std::to_string(BoxX + 2 + L) + "," + std::to_string(BoxY + 2) + "#FFDCDCDC";
        EXPECT_EQ(TextDrawsOf(u"b"), std::vector<std::string>{Plain});
        Compose(u"zhong");
        // Under kind 8 the inline composition pushes "b" right by the width of "zhong". Under
        // kinds 9 and 10 it stays where it was.
        const INT X = BoxX + 2 + L + (C.bSkips ? ZCEditBox::GetTextWidth(TEXT("zhong")) : 0);
        EXPECT_EQ(TextDrawsOf(u"b"),
                  std::vector<std::string>{std::to_string(X) + "," + std::to_string(BoxY + 2) + "#FFDCDCDC"});
        PlatformIMEEndComposition();
        Box->KillFocus();
        Box = nullptr;
    }
}

TEST_F(ChineseEditBoxTest, Kind10CompositionBoxCaretFollowsTheCompositionAndTheArrowKeys) {
    UseBox(4, 0xE0040804, "PINTLGNT.IME");
    PlatformIMEStartComposition();
    ZCCompositeBox* Comp = BoxChinese()->GetCompositeBox();
    std::vector<INT> Carets;
    for (const TCHAR* S : {u"n", u"ni", u"nih", u"ni"}) {
        FIMECompositionSnapshot Snap{S};
        PlatformIMESetComposition(Snap);
        Carets.push_back(Comp->GetCaret());
    }
    // After each message the caret stands at the composition's end, including when the text grows
    // shorter again.
    EXPECT_EQ(Carets, (std::vector<INT>{1, 2, 3, 2}));
    // The first key message moves the box's caret one place left of the end, and the second one
    // place right again.
    Box->OnKeyDown(VK_PROCESSKEY, (LPARAM)0x14B0001);
    EXPECT_EQ(Comp->GetCaret(), 1);
    Box->OnKeyDown(VK_PROCESSKEY, (LPARAM)0x14D0001);
    EXPECT_EQ(Comp->GetCaret(), 2);
}

TEST_F(ChineseEditBoxTest, Kind8DrawsTheTargetClauseAndPutsTheReadingBoxOverIt) {
    UseBox(4, 0xE00E0804, "PINTLGNT.IME", 0x00050003);
    PlatformIMESetReadingString(1, u"wen", 1);
    // PlatformIMESetReadingString after creation: the function is looked up on creation only.
    const BYTE Attr[] = {ATTR_CONVERTED, ATTR_TARGET_CONVERTED};
    Compose(u"中文", Attr);
    const INT W0 = ZCEditBox::GetTextWidth(TEXT("中"));
    // The target character again in black on white; the rest in the text colour.
    EXPECT_EQ(TextDrawsOf(u"文"), (std::vector<std::string>{std::to_string(BoxX + 2 + W0) + "," + std::to_string(BoxY + 2) +
                                                            "#FF000000"}));
    // The input-method caret stands 5 pixels past the start of the target clause. The composition
    // box, holding the reading, is placed there and 10 pixels above the row's y of 2.
    EXPECT_EQ(Box->GetIMECaretX(), 2 + W0 + 5);
    ZCCompositeBox* Comp = BoxChinese()->GetCompositeBox();
    EXPECT_EQ(Offset(Comp).X, 2 + W0 + 5);
    EXPECT_EQ(Offset(Comp).Y, 2 - 10);
    EXPECT_FALSE(Comp->IsShowWindow());  // no reading yet
}

TEST_F(ChineseEditBoxTest, TaiwanReadingColumnForKind6AndGreyReadingForKind4) {
    struct FCase {
        DWORD Layout;
        INT Kind;
        // Expected draws of the two reading characters.
        std::vector<std::string> First, Second;
    };
    // Kind 6 with the pop-ups above: a column upwards from y - 42, typed part blue, the rest red.
    // Kind 4: the reading in black after the composition.
    const INT W = ZCEditBox::GetTextWidth(TEXT("中"));
    const std::string X6 = std::to_string(BoxX + 2 + W);
    // Kind 6 draws the first reading character at the row's y - 42 in blue (the part typed) and
    // the second 12 pixels lower at y - 30 in red. Kind 4 draws the whole reading as one run in
    // black after the composition.
    const FCase Cases[] = {
        {0xE0080404, 6, {X6 + "," + std::to_string(BoxY + 2 - 42) + "#FF0000FF"}, {X6 + "," + std::to_string(BoxY + 2 - 30) + "#FFFF0000"}},
        {0xE0090404, 4, {}, {}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        // Layout 0xE0090404 with CINTLGNT.IME is kind 4.
        const char* File = C.Kind == 4 ? "CINTLGNT.IME" : "TINTLGNT.IME";
        UseBox(3, C.Layout, File, 0x00050001);
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        PlatformIMESetReadingString(1, u"日月", 1);
        PlatformIMEChangeLayout(C.Layout, File);  // looks GetReadingString up again
        Compose(u"中");
        // Asks the object for the reading, which comes from GetReadingString.
        PlatformIMENotify(IMN_PRIVATE, 1);
        EXPECT_EQ(appToUTF8(Box->GetReading()), "日月");
        if (C.Kind == 6) {
            EXPECT_EQ(TextDrawsOf(u"日"), C.First);
            EXPECT_EQ(TextDrawsOf(u"月"), C.Second);
            // The column is drawn in a clip widened above the box, which is then released: the
            // box's own paint ends with no clip set again.
            const std::string Widened =
                "SetClip(" + std::to_string(BoxX) + "," + std::to_string(BoxY - 100) + ",200,120)";
            // The widened clip starts 100 pixels above the edit box and is 120 high: those 100
            // pixels plus the box's 20. Two releases follow, so no clip is left set when the edit
            // box's paint is done.
            EXPECT_EQ(ClipCallsFrom(Widened), (std::vector<std::string>{Widened, "ReleaseClip", "ReleaseClip"}));
        } else {
            EXPECT_EQ(TextDrawsOf(u"日月"), (std::vector<std::string>{std::to_string(BoxX + 2 + W) + "," + std::to_string(BoxY + 2) + "#FF000000"}));
        }
        Box->KillFocus();
        Box = nullptr;
    }
}

TEST_F(ChineseEditBoxTest, MultiLineTaiwanReadingColumnBelowTheRow) {
    GLanguageType = LANG_Taiwanese;
    PlatformSetKeyboardLayout(0xE0080404, "TINTLGNT.IME");
    PlatformSetIMEFileVersion(0x00050001, 0);
    // Set before the multi-line edit exists, since the reading function is looked up when the edit
    // is made.
    PlatformIMESetReadingString(1, u"日月", 1);
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE008);
    ZCMultiEdit* Multi = NewWnd<ZCMultiEdit>();
    AddTopWindow(Multi, ZWS_SHOW, BoxX, 100, 200, 50);
    Multi->SetFocus();
    PlatformIMEDeliver();
    const BYTE Attr[] = {ATTR_TARGET_CONVERTED};
    Compose(u"中", Attr);
    // The reading "日月" with the first character typed, as set above, read at this private
    // notification.
    PlatformIMENotify(IMN_PRIVATE, 1);
    // The column hangs under the first row (y = margin 2) from y + 6, in a clip widened below
    // the control, which is then released.
    EXPECT_EQ(TextDrawsOf(u"日"), (std::vector<std::string>{std::to_string(BoxX + 2) + "," + std::to_string(100 + 2 + 6) +
                                                            "#FF0000FF"}));
    // The clip keeps the control's x and width and grows from its 50 pixels to 150, downwards.
    const std::string Widened = "SetClip(" + std::to_string(BoxX) + ",100,200,150)";
    EXPECT_EQ(ClipCallsFrom(Widened), (std::vector<std::string>{Widened, "ReleaseClip", "ReleaseClip"}));
    PlatformIMEEndComposition();
    Multi->KillFocus();
}

TEST_F(ChineseEditBoxTest, SnapshotChinese) {
    UseBox(4, 0xE0010804, "PINTLGNT.IME");
    Box->SetString(TEXT("我要"), 0);
    Compose(u"zhongwen");
    OpenCandidates(Hanzi, 0, 10);
    PaintTree();
    // Only checks that a snapshot was written. What it shows is not compared here.
    EXPECT_FALSE(WriteSnapshot("ime_chinese_candidates").empty());
}

TEST_F(ChineseEditBoxTest, SnapshotTaiwan) {
    UseBox(3, 0xE0080404, "TINTLGNT.IME", 0x00050001);
    Box->SetString(TEXT("大家"), 0);
    // The reading comes from the input method's private record (version 5.1).
    FRecord Top, Outer, Rec;
    Top.Bytes.resize(64);
    // The version 5.1 record chain: block, outer record, reading record. Its length is 3 and its
    // error index 1, so "日月金" is read with the first character marked.
    Top.Link(4, Outer);
    Outer.Link(24, Rec);
    Rec.Int(96, 3);
    Rec.Int(100, 1);
    Rec.Wide(64, u"日月金");
    PlatformIMESetPrivateData(Top.Bytes.data(), (DWORD)Top.Bytes.size());
    const BYTE Attr[] = {ATTR_CONVERTED, ATTR_TARGET_CONVERTED};
    Compose(u"中文", Attr);
    // Private code 26, which the 5.1 Taiwan case above consumes and reads its record on.
    PlatformIMENotify(IMN_PRIVATE, 26);
    EXPECT_EQ(appToUTF8(Box->GetReading()), "日月金");
    EXPECT_FALSE(WriteSnapshot("ime_taiwan_reading").empty());
    // Once the input method lists candidates they take the reading's place.
    OpenCandidates(Hanzi, 1, 9);
    EXPECT_TRUE(BoxTaiwan()->GetCandidateBox()->IsShowWindow());
    EXPECT_FALSE(WriteSnapshot("ime_taiwan_candidates").empty());
    // The records are locals of this test, so the block must not keep pointing into them
    // afterwards.
    PlatformIMESetPrivateData(nullptr, 0);
}

TEST_F(ChineseEditBoxTest, MultiLineEditPlacesTheChineseBoxesUnderTheCompositionRow) {
    GLanguageType = LANG_Chinese;
    PlatformSetKeyboardLayout(0xE0010804, "PINTLGNT.IME");
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
    ZCMultiEdit* Multi = NewWnd<ZCMultiEdit>();
    AddTopWindow(Multi, ZWS_SHOW, BoxX, 100, 200, 50);
    Multi->SetFocus();
    PlatformIMEDeliver();
    ZCChineseIME* Ime = Multi->GetIMEManager()->m_pChineseIME;
    ASSERT_NE(Ime, nullptr);
    Compose(u"zhong");
    OpenCandidates(Hanzi, 0, 10);
    PaintTree();
    ZCCompositeBox* Comp = Ime->GetCompositeBox();
    EXPECT_TRUE(Comp->IsShowWindow());
    EXPECT_EQ(appToUTF8(Comp->GetText()), "zhong");
    // First row (y = margin 2): the box one row lower, at the margin.
    EXPECT_EQ(Comp->GetWindowRect().X - BoxX, 2);
    // The first row's text sits at y 2. The composition box goes one 15-pixel row lower, at the
    // left margin of 2.
    EXPECT_EQ(Comp->GetWindowRect().Y - 100, 2 + 15);
    EXPECT_EQ(Ime->GetCandidateBox()->GetWindowRect().X - BoxX, 2 + 105);
    // The row does not draw the composition for kind 9 (the box draws it one character at a
    // time).
    EXPECT_TRUE(TextDrawsOf(u"zhong").empty());
    PlatformIMEEndComposition();
    PaintTree();
    EXPECT_FALSE(Comp->IsShowWindow());
    Multi->KillFocus();
}

TEST_F(ChineseEditBoxTest, MultiLineEditCaretKeysWhileComposingByKind) {
    // Kinds 9 to 12 show the composition in a box of their own: the caret keys still move the
    // caret while they compose. With an inline composition (kind 8) they wait.
    struct FCase {
        DWORD Layout;
        INT Kind;
        INT ColumnAfterLeft;
    };
    // With "ab" and the caret at its end, column 2: Left moves to 1 and Home to 0 under kinds 9
    // and 10. Under kind 8 both keys leave the caret at 2 while composing.
    const FCase Cases[] = {{0xE0040804, 10, 1}, {0xE0010804, 9, 1}, {0xE00E0804, 8, 2}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Kind);
        GLanguageType = LANG_Chinese;
        PlatformSetKeyboardLayout(C.Layout, "PINTLGNT.IME");
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), C.Kind);
        ZCMultiEdit* Multi = NewWnd<ZCMultiEdit>();
        AddTopWindow(Multi, ZWS_SHOW, BoxX, 100, 200, 50);
        Multi->SetFocus();
        PlatformIMEDeliver();
        Multi->SetString(TEXT("ab"));
        Compose(u"ni");
        ASSERT_EQ(Multi->GetIMEManager()->IsCompositionEnd(), 0);
        Multi->OnKeyDown(VK_LEFT, 0);
        EXPECT_EQ(Multi->GetCaretColumn(), C.ColumnAfterLeft);
        Multi->OnKeyDown(VK_HOME, 0);
        EXPECT_EQ(Multi->GetCaretColumn(), C.ColumnAfterLeft == 2 ? 2 : 0);
        PlatformIMEEndComposition();
        Multi->KillFocus();
        // Hidden too, so the next case's multi-line edit at the same place is the only one shown.
        Multi->HideWindow();
    }
}

TEST_F(ChineseEditBoxTest, MultiLineEditKind10CompositionBoxCaretFollowsTheComposition) {
    GLanguageType = LANG_Chinese;
    PlatformSetKeyboardLayout(0xE0040804, "PINTLGNT.IME");
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
    ASSERT_EQ(GConsoleWnd->GetIMEIndicatorType(), IMEIND_ChineseE004);
    ZCMultiEdit* Multi = NewWnd<ZCMultiEdit>();
    AddTopWindow(Multi, ZWS_SHOW, BoxX, 100, 200, 50);
    Multi->SetFocus();
    PlatformIMEDeliver();
    ZCCompositeBox* Comp = Multi->GetIMEManager()->m_pChineseIME->GetCompositeBox();
    PlatformIMEStartComposition();
    std::vector<INT> Carets;
    for (const TCHAR* S : {u"n", u"ni", u"nih", u"ni"}) {
        FIMECompositionSnapshot Snap{S};
        PlatformIMESetComposition(Snap);
        // Each message's composition goes into the box unchanged, and its caret follows to the
        // end.
        EXPECT_EQ(appToUTF8(Comp->GetText()), appToUTF8(S));
        Carets.push_back(Comp->GetCaret());
    }
    EXPECT_EQ(Carets, (std::vector<INT>{1, 2, 3, 2}));
    PlatformIMEEndComposition();
    Multi->KillFocus();
}

// ---- The stand-in's library look-ups, locale and locks ------------------------------------------

TEST(Imm32LibraryTest, OnlySystemFolderPathsLoadAndEveryLoadIsCounted) {
    // Starts from no loaded modules and no load counts, so every count below comes from this test
    // alone.
    PlatformResetIMM();
    PlatformSetKeyboardLayout(0xE0080404, "TINTLGNT.IME");
    struct FCase {
        const char* Path;
        bool bLoads;
    };
    // Only a plain file name directly in the system folder loads, and only if it is installed.
    // Case does not matter. Bare names, other folders and ".." paths are all refused.
    const FCase Cases[] = {
        {"TINTLGNT.IME", false},                              // a bare name is searched nowhere
        {"imm32.dll", false},
        {"D:\\Game\\TINTLGNT.IME", false},                    // a planted copy elsewhere
        {"C:\\Windows\\System32\\..\\TINTLGNT.IME", false},   // not a plain file name
        {"C:\\Windows\\System32\\OTHER.IME", false},          // not installed
        {"c:\\windows\\system32\\tintlgnt.ime", true},
        {"C:\\Windows\\System32\\imm32.dll", true},
    };
    for (const FCase& C : Cases) EXPECT_EQ(LoadLibraryA(C.Path) != nullptr, C.bLoads) << C.Path;
    // Two loads in all: the two system-folder paths that succeeded. Refused paths are not counted.
    EXPECT_EQ(PlatformGetLibraryLoadCount(nullptr), 2);
    EXPECT_EQ(PlatformGetLibraryLoadCount("C:\\Windows\\System32\\TINTLGNT.IME"), 1);
    // imm32.dll is always loaded; an input-method file once it was loaded.
    EXPECT_NE(GetModuleHandleA("imm32.dll"), nullptr);
    // imm32.dll counts as loaded from the start. Loading it by full path returns the very same
    // handle.
    EXPECT_EQ(GetModuleHandleA("imm32.dll"), LoadLibraryA("C:\\Windows\\System32\\imm32.dll"));
    EXPECT_NE(GetModuleHandleA("TINTLGNT.IME"), nullptr);
    EXPECT_EQ(GetModuleHandleA("OTHER.IME"), nullptr);
    // Exports.
    HMODULE Imm = GetModuleHandleA("imm32.dll");
    for (const char* Name : {"ImmLockIMC", "ImmUnlockIMC", "ImmLockIMCC", "ImmUnlockIMCC", "ImmGetIMCCSize"})
        EXPECT_NE(GetProcAddress(Imm, Name), nullptr) << Name;
    // GetReadingString is looked up in the input-method module, not in imm32.dll. That module
    // exports it only once a reading is set with the export turned on.
    EXPECT_EQ(GetProcAddress(Imm, "GetReadingString"), nullptr);
    HMODULE Ime = GetModuleHandleA("TINTLGNT.IME");
    EXPECT_EQ(GetProcAddress(Ime, "GetReadingString"), nullptr);
    PlatformIMESetReadingString(1, u"ab", 1);
    auto Reading = (PFN_GetReadingString)GetProcAddress(Ime, "GetReadingString");
    ASSERT_NE(Reading, nullptr);
    HWND Wnd = PlatformCreateWindow(u"Test", 0, 0, 10, 10);
    HIMC Context = ImmGetContext(Wnd);
    TCHAR Buf[1] = {};
    INT Error = 0;
    // With no buffer, the call returns the whole reading's length, 2 units.
    EXPECT_EQ(Reading(Context, 0, nullptr, &Error, nullptr, nullptr), 2u);
    // A one-unit buffer takes only "a". The call returns 1 and sets the error index to 1, the
    // value given with the reading.
    EXPECT_EQ(Reading(Context, 1, Buf, &Error, nullptr, nullptr), 1u);  // bounded by the buffer
    EXPECT_EQ(Buf[0], u'a');
    EXPECT_EQ(Error, 1);
    ImmReleaseContext(Wnd, Context);
    PlatformDestroyWindow(Wnd);
    PlatformResetIMM();
}

TEST(Imm32LibraryTest, PrivateBlockLocksAndLocaleCodePages) {
    PlatformResetIMM();
    HWND Wnd = PlatformCreateWindow(u"Test", 0, 0, 10, 10);
    HIMC Context = ImmGetContext(Wnd);
    INPUTCONTEXT* Record = ImmLockIMC(Context);
    ASSERT_NE(Record, nullptr);
    EXPECT_EQ(Record->hPrivate, nullptr);  // no private block yet
    EXPECT_TRUE(ImmUnlockIMC(Context));
    // One lock was taken, so the second unlock finds none to release and fails.
    EXPECT_FALSE(ImmUnlockIMC(Context));  // more unlocks than locks are refused
    const BYTE Data[12] = {1, 2, 3};
    PlatformIMESetPrivateData(Data, sizeof(Data));
    Record = ImmLockIMC(Context);
    ASSERT_NE(Record->hPrivate, nullptr);
    const BYTE* P = (const BYTE*)ImmLockIMCC(Record->hPrivate);
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P[2], 3);
    EXPECT_EQ(ImmGetIMCCSize(Record->hPrivate), 12u);
    // Both the context and its private block are locked: one lock each.
    EXPECT_EQ(PlatformGetIMCLocks(), 2);
    ImmUnlockIMCC(Record->hPrivate);
    ImmUnlockIMC(Context);
    EXPECT_EQ(PlatformGetIMCLocks(), 0);
    EXPECT_EQ(ImmLockIMCC(nullptr), nullptr);
    ImmReleaseContext(Wnd, Context);
    PlatformDestroyWindow(Wnd);

    struct FLocale {
        LCID Language;
        const char* CodePage;
    };
    // Each language ID maps to its default ANSI code page, given as a decimal string.
    const FLocale Locales[] = {{0x0404, "950"}, {0x0804, "936"}, {0x0411, "932"}, {0x0412, "949"}, {0x041E, "874"}, {0x0409, "1252"}};
    for (const FLocale& L : Locales) {
        char Buf[10] = {};
        EXPECT_GT(GetLocaleInfoA(L.Language, LOCALE_IDEFAULTANSICODEPAGE, Buf, sizeof(Buf)), 0);
        EXPECT_STREQ(Buf, L.CodePage);
    }
    char Small[3] = {};
    // "950" needs four chars with its terminator, so a three-char buffer gets nothing and the call
    // returns 0.
    EXPECT_EQ(GetLocaleInfoA(0x0404, LOCALE_IDEFAULTANSICODEPAGE, Small, sizeof(Small)), 0);  // "950" and its end do not fit
    // With no buffer, the call returns the size needed: 4, counting the terminator.
    EXPECT_EQ(GetLocaleInfoA(0x0404, LOCALE_IDEFAULTANSICODEPAGE, nullptr, 0), 4);
    PlatformResetIMM();
}
