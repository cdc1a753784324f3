// Command lines, message bodies, the digest and the text helpers of the messenger.
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "MsnCommand.h"
#include "MsnTestSupport.h"
#include "MsnUtil.h"
#include "NotificationProcess.h"
#include "SecureSignIn.h"
#include "UnConfig.h"
#include "WinInet.h"
#include "WinRegistry.h"

namespace {

// Five suite names over the same FVelpaneTest fixture, one for each part of the messenger under
// test; none adds members of its own.
class MsnCommandTest : public FVelpaneTest {};
class MsnMessageTest : public FVelpaneTest {};
class MsnDigestTest : public FVelpaneTest {};
class MsnUtilTest : public FVelpaneTest {};
class SecureSignInTest : public FVelpaneTest {};

// Flattens a classified command into one string so that a single comparison checks every field.
// The string is the word, then "trid=" and the id, then " async" and " error" when those flags are
// set, then each parameter in brackets; an empty parameter shows as "[]".
std::string Describe(const MsnCommand& C) {
    std::string S = Utf8(C.Word) + " trid=" + std::to_string(C.TransactionId) + (C.bAsync ? " async" : "") + (C.bError ? " error" : "");
    for (const FString& P : C.Params) S += " [" + Utf8(P) + "]";
    return S;
}

}  // namespace

// A negative id makes Format write the word alone. An id of zero or more is written after the
// word, followed by every parameter, each separated by a single blank.
TEST_F(MsnCommandTest, FormatWritesTheIdAndParametersOnlyWithAnId) {
    struct FCase {
        const char* What;
        const TCHAR* Word;
        INT Trid;
        std::vector<const TCHAR*> Params;
        const TCHAR* Expected;
        INT Length;
    } Cases[] = {
        {"a status change", TEXT("CHG"), 8, {TEXT("NLN")}, TEXT("CHG 8 NLN"), 7},
        {"no id: the word alone, parameters dropped", TEXT("OUT"), -1, {TEXT("OTH")}, TEXT("OUT"), 7},
        {"an id without parameters", TEXT("SYN"), 0, {}, TEXT("SYN 0"), 3},
        {"an empty parameter keeps its blank", TEXT("REA"), 3, {TEXT(""), TEXT("x")}, TEXT("REA 3  x"), 6},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        MsnCommand Cmd(C.Word, C.Trid);
        for (const TCHAR* P : C.Params) Cmd.AddParam(P);
        EXPECT_EQ(Utf8(Cmd.Format()), Utf8(C.Expected));
        // GetLength is not the length of Format: it counts the word plus one blank and each
        // parameter, leaves the id out, and counts parameters even when Format drops them. "CHG"
        // plus " NLN" gives 7 though "CHG 8 NLN" is 9 characters; "OUT" plus " OTH" gives 7 though
        // only "OUT" is written; "REA" plus " " plus " x" gives 6.
        EXPECT_EQ(Cmd.GetLength(), C.Length);
    }
    // Even with id 1, an empty word makes the length 0.
    EXPECT_EQ(MsnCommand(TEXT(""), 1).GetLength(), 0) << "an empty command has nothing to send";
}

// Classify fills the command from one received line and returns 0 only for the empty line here. A
// three-digit code becomes an error with no id and no parameters whether or not IsErrorCode lists
// it (999 is unlisted). MSG, NLN, LST and RNG take no id, so their second word is a parameter. A
// line of three characters or fewer is kept whole as the word, line end included.
TEST_F(MsnCommandTest, ClassifyTellsRepliesAsynchronousLinesAndErrorsApart) {
    struct FCase {
        const char* What;
        const TCHAR* Line;
        UBOOL Result;
        const char* Expected;
    } Cases[] = {
        {"a reply", TEXT("VER 1 IMP8 CVR0\r\n"), 1, "VER trid=1 [IMP8] [CVR0]"},
        {"a reply with an id and nothing more", TEXT("QRY 12\r\n"), 1, "QRY trid=12"},
        {"MSG is asynchronous: no id", TEXT("MSG Mailbox Mailbox 90\r\n"), 1, "MSG trid=-1 async [Mailbox] [Mailbox] [90]"},
        {"presence", TEXT("NLN BSY bob@x Bob\r\n"), 1, "NLN trid=-1 async [BSY] [bob@x] [Bob]"},
        {"a listed error code: no id, no parameters", TEXT("911 5\r\n"), 1, "911 trid=-1 error"},
        {"an unlisted code is an error too", TEXT("999 5\r\n"), 1, "999 trid=-1 error"},
        {"three characters or fewer: the word, asynchronous", TEXT("OK\n"), 1, "OK\n trid=-1 async"},
        {"two blanks give an empty parameter", TEXT("LST a  3\r\n"), 1, "LST trid=-1 async [a] [] [3]"},
        {"the parameters end at the first CRLF", TEXT("RNG 1 h:2\r\nX\r\n"), 1, "RNG trid=-1 async [1] [h:2]"},
        {"a line without CRLF keeps its last word whole", TEXT("CHL 0 abc"), 1, "CHL trid=0 [abc]"},
        {"an empty line", TEXT(""), 0, " trid=-1 async"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        // A fresh command for each case, so the expected text shows only what this line produced.
        MsnCommand Cmd;
        EXPECT_EQ(Cmd.Classify(C.Line), C.Result);
        EXPECT_EQ(Describe(Cmd), C.Expected);
    }
}

TEST_F(MsnCommandTest, ParametersReadAsNumbersAndAddresses) {
    MsnCommand Cmd;
    Cmd.Classify(TEXT("XFR 3 NS 10.0.0.5:1863 0 127.0.0.1:1864\r\n"));
    EXPECT_EQ(Cmd.GetParamInt(2), 0);
    EXPECT_EQ(Cmd.GetParamInt(1), 10) << "leading digits";
    EXPECT_EQ(Cmd.GetParamInt(0), 0) << "no digits";
    EXPECT_EQ(Cmd.GetParamInt(9), -1) << "past the last";
    EXPECT_EQ(Utf8(Cmd.GetParam(9)), "");
    // The address is split at the colon into host and port.
    const ServerAddress A = Cmd.GetParamAddress(1);
    EXPECT_EQ(Utf8(A.Host), "10.0.0.5");
    EXPECT_EQ(A.Port, 1863);
    // Past the last parameter the address falls back to the DispatchHost setting of the Messenger
    // section, with port 1863; the setting is written first so the fallback host is known.
    GConfig->SetString(TEXT("Messenger"), TEXT("DispatchHost"), TEXT("127.0.0.9"));
    const ServerAddress D = Cmd.GetParamAddress(9);
    EXPECT_EQ(Utf8(D.Host), "127.0.0.9") << "past the last: the dispatch server of the settings";
    EXPECT_EQ(D.Port, 1863);
}

// Counting the listed codes checks that the list holds exactly 80 entries, each accepted by
// IsErrorCode.
TEST_F(MsnCommandTest, TheServiceErrorCodesAreTheEightyNamed) {
    const char* Named =
        "201 205 206 207 208 209 210 211 212 215 216 217 218 219 220 221 222 223 224 225 227 228 229 230 280 281 282 "
        "300 301 500 501 502 503 510 520 540 600 601 602 603 604 605 606 707 710 711 712 713 714 715 716 717 718 720 "
        "723 724 725 729 730 731 732 733 800 910 911 912 913 914 915 917 918 919 920 921 922 923 924 925 926 927";
    std::istringstream In(Named);
    std::string Code;
    int Count = 0;
    while (In >> Code) {
        EXPECT_TRUE(MsnCommand::IsErrorCode(appFromUTF8(Code))) << Code;
        Count++;
    }
    EXPECT_EQ(Count, 80);
    // 200, 916 and 930 sit beside or between listed codes but are not listed; VER and MSG are
    // command words, not codes.
    for (const char* Not : {"200", "916", "930", "VER", "MSG"}) EXPECT_FALSE(MsnCommand::IsErrorCode(appFromUTF8(Not))) << Not;
}

// A text body writes the font, effects and colour into the X-IM-Format header, followed by CS=0
// and PF=22, which come from no field set here. The text follows the blank line with its CRLF
// kept. A typing body names the user from Text in a TypingUser header and has an empty body. An
// invitation with only a cookie set comes out as a CANCEL with Cancel-Code REJECT, its fields
// after the blank line.
TEST_F(MsnMessageTest, BodiesAreWrittenInTheirFormats) {
    MsnMessage Text;
    Text.Kind = MsnMessage::KIND_Text;
    Text.FontName = TEXT("Arial");
    Text.Effects = TEXT("B");
    Text.Colour = 255;
    Text.Text = TEXT("hi\r\nthere");
    EXPECT_EQ(Utf8(Text.Build()),
              "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-IM-Format: FN=Arial; EF=B; CO=255; CS=0; PF=22\r\n\r\nhi\r\nthere");
    MsnMessage Typing;
    Typing.Kind = MsnMessage::KIND_Typing;
    Typing.Text = TEXT("me@x");
    EXPECT_EQ(Utf8(Typing.Build()), "MIME-Version: 1.0\r\nContent-Type: text/x-imcontrol\r\nTypingUser: me@x\r\n\r\n");
    MsnMessage Cancel;
    Cancel.Kind = MsnMessage::KIND_Invitation;
    Cancel.InvitationCookie = TEXT("77");
    EXPECT_EQ(Utf8(Cancel.Build()),
              "MIME-Version: 1.0\r\nContent-Type: text/x-iminvite; charset=UTF-8\r\n\r\nInvitation-Command: CANCEL\r\n"
              "Invitation-Cookie: 77\r\nCancel-Code: REJECT\r\n\r\n");
}

// SplitLines cuts the payload into lines that keep their CRLF. Parse picks Kind from the
// Content-Type: 0 improfile, 1 imcontrol, 2 text/plain, 3 iminvite, 4 imemailnotification, and 10
// for any other type or for two lines or fewer. Header lines of the form "name: value" are read;
// for invitations and e-mail notices the ones after the blank line are read.
TEST_F(MsnMessageTest, ReceivedBodiesAreParsedByTheirContentType) {
    struct FCase {
        const char* What;
        const char* Payload;
        INT Kind;
        const char* Text;
        const char* Header;  // name=value ("" for none)
    } Cases[] = {
        {"a text keeps the CRLFs between its lines",
         "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-IM-Format: FN=A\r\n\r\nline one\r\nline two", 2,
         "line one\r\nline two", "X-IM-Format=FN=A\r\n"},
        {"a text ending in CRLF keeps it", "MIME-Version: 1.0\r\nContent-Type: text/plain\r\nX: y\r\n\r\nbye\r\n", 2, "bye\r\n", ""},
        {"a typing notice", "MIME-Version: 1.0\r\nContent-Type: text/x-imcontrol\r\nTypingUser: a@b\r\n\r\n", 1, "",
         "TypingUser=a@b\r\n"},
        {"an e-mail notice", "MIME-Version: 1.0\r\nContent-Type: text/x-imemailnotification\r\n\r\nFrom-Addr: x@y\r\n\r\n", 4, "",
         "From-Addr=x@y\r\n"},
        {"an invitation keeps its cookie", "MIME-Version: 1.0\r\nContent-Type: text/x-iminvite\r\n\r\nInvitation-Cookie: 42\r\n\r\n",
         3, "", "Invitation-Cookie=42\r\n"},
        {"a profile", "MIME-Version: 1.0\r\nContent-Type: text/x-improfile\r\nLoginTime: 1\r\n\r\n", 0, "", "LoginTime=1\r\n"},
        {"another type", "MIME-Version: 1.0\r\nContent-Type: application/x-other\r\nA: b\r\n", 10, "", ""},
        {"two lines or fewer are not parsed", "MIME-Version: 1.0\r\nContent-Type: text/plain\r\n", 10, "", ""},
        {"a header line without \": \" is ignored", "MIME-Version: 1.0\r\nContent-Type: text/x-improfile\r\nNoSeparator\r\n", 0, "", ""},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TArray<FString> Lines;
        MsnMessage::SplitLines(appFromUTF8(C.Payload), Lines);
        MsnMessage M;
        M.Parse(Lines);
        EXPECT_EQ(M.Kind, C.Kind);
        EXPECT_EQ(Utf8(M.Text), C.Text);
        const std::string H = C.Header;
        if (H.empty()) {
            // With no header expected, only a text body keeps one header line ("X: y" in the
            // second case), so the count is 1 for Kind 2 and 0 otherwise.
            EXPECT_EQ(M.Headers.Num(), M.Kind == 2 ? 1 : 0);
        } else {
            const size_t Eq = H.find('=');
            // Header values keep their line end, so each expected value carries "\r\n".
            EXPECT_EQ(Utf8(M.GetHeader(*appFromUTF8(H.substr(0, Eq)))), H.substr(Eq + 1));
        }
    }
    TArray<FString> Lines;
    MsnMessage::SplitLines(TEXT("MIME-Version: 1.0\r\nContent-Type: text/x-iminvite\r\n\r\nInvitation-Cookie: 42\r\n"), Lines);
    MsnMessage M;
    M.Parse(Lines);
    // Fields filled from headers keep the line end too: the cookie is "42\r\n" and the MIME
    // version "1.0\r\n".
    EXPECT_EQ(Utf8(M.InvitationCookie), "42\r\n");
    EXPECT_EQ(Utf8(M.MimeVersion), "1.0\r\n");
}

// The empty input checks the padding alone, and the 80-digit input is longer than one 64-byte
// block, so more than one block is hashed; each digest is 32 lowercase hex digits.
TEST_F(MsnDigestTest, MD5MatchesTheReferenceVectors) {
    const std::pair<const char*, const char*> Vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The length is passed with the data, so the empty string hashes zero bytes.
    for (const auto& [In, Out] : Vectors) EXPECT_EQ(Util::MD5Hex(In, strlen(In)), Out) << "\"" << In << "\"";
}

// ChallengeAnswer drops the challenge's CRLF, appends the key and hashes the 23 characters (20
// digits plus "KEY"). The answer is the count "32" with a CRLF, then the 32 hex digits.
TEST_F(MsnDigestTest, TheChallengeAnswerIsThirtyTwoDigitsOfTheChallengeAndKey) {
    const FString Answer = NotificationProcess::ChallengeAnswer(TEXT("15570131571988941333\r\n"), TEXT("KEY"));
    const std::string Expected = "32\r\n" + Util::MD5Hex("15570131571988941333KEY", 23);
    EXPECT_EQ(Utf8(Answer), Expected);
    FString ClientId, ProductKey;
    // Without the ChallengeKeyCipher setting, GetChallengeKeys returns false.
    EXPECT_FALSE(Util::GetChallengeKeys(ClientId, ProductKey)) << "no key setting";
    GConfig->SetString(TEXT("Messenger"), TEXT("ChallengeKeyCipher"), TEXT("Vq7mR2pL9xW4tZkcE8sN"));
    // With the setting present, the client id comes out as the fixed text below; of the product
    // key only its 16-character length is checked.
    ASSERT_TRUE(Util::GetChallengeKeys(ClientId, ProductKey));
    EXPECT_EQ(Utf8(ClientId), "VLPN-Q5-CLIENT01");
    EXPECT_EQ(ProductKey.Len(), 16);
}

// GetLanguageID writes "0x" and four hex digits. 1033 (0x0409) and 1042 (0x0412) come out as their
// own value, while 2057 (0x0809) gives 0x0409 and 3076 (0x0C04) gives 0x0404. 0x10412 gives
// 0x0412, so bits above the low word are dropped.
TEST_F(MsnUtilTest, VersionWordsFollowThePlatform) {
    struct FCase {
        LCID Locale;
        const char* Expected;
    } Locales[] = {{1033, "0x0409"}, {1042, "0x0412"}, {3076, "0x0404"}, {2057, "0x0409"}, {0x10412, "0x0412"}};
    for (const FCase& C : Locales) {
        PlatformSetUserLocale(C.Locale);
        EXPECT_EQ(Utf8(Util::GetLanguageID()), C.Expected) << C.Locale;
    }
    // Locale and processor architecture are put back to 1033 and 0 so later tests see those
    // values.
    PlatformSetUserLocale(1033);
    // Architectures 0 to 3 map to i386, mips, alpha and ppc in that order.
    const std::pair<WORD, const char*> Cpus[] = {{0, "i386"}, {1, "mips"}, {2, "alpha"}, {3, "ppc"}};
    for (const auto& [Arch, Word] : Cpus) {
        PlatformSetProcessorArchitecture(Arch);
        EXPECT_EQ(Utf8(Util::GetCPUType()), Word);
    }
    PlatformSetProcessorArchitecture(0);
    EXPECT_EQ(Utf8(Util::GetOSType()), "winnt");
    EXPECT_EQ(Utf8(Util::GetOSVersion()), "5.1");
}

// EncodeUrlText writes blanks, '%', '<', '>' and tabs as '%' with two uppercase hex digits, and
// leaves letters, digits and non-ASCII characters as they are. DecodeUrlText reverses it, so each
// case round-trips.
TEST_F(MsnUtilTest, NamesAreEscapedForTheLineAndDecodedForShow) {
    struct FCase {
        const TCHAR* Plain;
        const char* Escaped;
    } Cases[] = {
        {TEXT("Bob the Smith"), "Bob%20the%20Smith"},
        {TEXT("100% <sure>"), "100%25%20%3Csure%3E"},
        {TEXT("tab\there"), "tab%09here"},
        {TEXT("Zoë"), "Zoë"},
    };
    for (const FCase& C : Cases) {
        EXPECT_EQ(Utf8(Util::EncodeUrlText(C.Plain)), C.Escaped);
        EXPECT_EQ(Utf8(Util::DecodeUrlText(appFromUTF8(C.Escaped))), Utf8(C.Plain));
    }
    // Escaped bytes are read as UTF-8: %C3 and %AB together make one character.
    EXPECT_EQ(Utf8(Util::DecodeUrlText(TEXT("Zo%C3%AB"))), "Zoë") << "escaped UTF-8 bytes";
    // A '%' without two hex digits after it is copied as it stands.
    EXPECT_EQ(Utf8(Util::DecodeUrlText(TEXT("50%"))), "50%") << "a percent sign without digits stays";
    // Output stops at 259 characters, so 300 'a's give 259.
    EXPECT_EQ(Util::EncodeUrlText(FString(300, 'a')).Len(), 259) << "cut at the name buffer";
    // 258 'a's leave room for one more character, but the blank's escape "%20" needs three. The
    // whole escape is left out, giving 258 rather than a partial "%2".
    const FString Cut = Util::EncodeUrlText(FString(258, 'a') + TEXT(" "));
    EXPECT_EQ(Cut.Len(), 258) << "never inside an escape";
}

// Matches at the start, middle and end are all replaced; the empty string has no match and stays
// empty.
TEST_F(MsnUtilTest, ReplaceStringReplacesEveryOccurrence) {
    FString T = TEXT("%20a%20b%20");
    Util::ReplaceString(T, TEXT("%20"), TEXT(" "));
    EXPECT_EQ(Utf8(T), " a b ");
    FString Empty;
    Util::ReplaceString(Empty, TEXT("x"), TEXT("y"));
    EXPECT_TRUE(Empty.IsEmpty());
}

TEST_F(SecureSignInTest, HeadersAreReadAndWrittenInTheirFormats) {
    EXPECT_EQ(Utf8(SecureSignInText::LoginAddressFromHeaders(TEXT("HTTP/1.1 200 OK\r\nSignInURLs: DARealm=V,DALogin=login.host/path,DAReg=x\r\n"))),
              "https://login.host/path");
    EXPECT_EQ(Utf8(SecureSignInText::LoginAddressFromHeaders(TEXT("X: DALogin=h/p\r\nY: z\r\n"))), "https://h/p") << "last entry of its line";
    EXPECT_EQ(Utf8(SecureSignInText::LoginAddressFromHeaders(TEXT("X: nothing\r\n"))), "");
    // The ticket goes into a command line: only one framed as the login server frames it, and
    // one word of plain characters, is taken.
    struct FTicketCase {
        const char* What;
        const TCHAR* Headers;
        const char* Ticket;  // null: refused
    } const Tickets[] = {
        {"framed", TEXT("A: da-status=success,from-PP='t=1&p=2',ru=x\r\n"), "t=1&p=2"},
        {"without its closing quote the rest would follow", TEXT("A: from-PP='t=open\r\nB: OUT\r\n"), nullptr},
        {"a line end inside", TEXT("A: from-PP='t=1\r\nOUT\r\n'\r\n"), nullptr},
        {"a tab inside", TEXT("A: from-PP='t=1\tp=2'\r\n"), nullptr},
        {"a blank inside", TEXT("A: from-PP='t=1 p=2'\r\n"), nullptr},
        {"a delete character inside", TEXT("A: from-PP='t=1\x7f'\r\n"), nullptr},
        {"a blank first", TEXT("A: from-PP=' t=1'\r\n"), nullptr},
        {"a tab first", TEXT("A: from-PP='\tt=1'\r\n"), nullptr},
        {"a delete character first", TEXT("A: from-PP='\x7ft=1'\r\n"), nullptr},
        {"one plain character", TEXT("A: from-PP='t'\r\n"), "t"},
        {"empty", TEXT("A: from-PP='',ru=x\r\n"), nullptr},
        {"the entry without its quote", TEXT("A: from-PP=t=1',ru=x\r\n"), nullptr},
        {"no entry", TEXT("A: none\r\n"), nullptr},
        {"nothing after the entry", TEXT("from-PP"), nullptr},
    };
    for (const FTicketCase& C : Tickets) {
        SCOPED_TRACE(C.What);
        // The ticket starts as "old", so a refusal shows it is cleared to empty rather than left
        // unchanged.
        FString Ticket = TEXT("old");
        EXPECT_EQ(SecureSignInText::TicketFromHeaders(C.Headers, Ticket), C.Ticket ? 1 : 0);
        EXPECT_EQ(Utf8(Ticket), C.Ticket ? C.Ticket : "");
    }
    // Only the first '@' is escaped: "a@b@c" gives "a%40b@c". A name without '@' is unchanged.
    EXPECT_EQ(Utf8(SecureSignInText::SignInName(TEXT("a@b@c"))), "a%40b@c");
    EXPECT_EQ(Utf8(SecureSignInText::SignInName(TEXT("plain"))), "plain");
    GConfig->SetString(TEXT("Messenger"), TEXT("SignInSite"), TEXT("http://m.v"));
    // In the header, the SignInSite setting is escaped as OrgURL (':' to %3A, '/' to %2F, '.' to
    // %2E). The name's '@' becomes %40, and the password's blank, comma and percent are escaped.
    // The last argument is appended after pwd as it stands.
    EXPECT_EQ(Utf8(SecureSignInText::AuthorizationHeader(TEXT("me@x.y"), TEXT("p w,d%"), TEXT("lc=1033,id=5"))),
              "Authorization: SecureSignIn1.4 OrgVerb=GET,OrgURL=http%3A%2F%2Fm%2Ev,sign-in=me%40x.y,pwd=p%20w%2Cd%25,lc=1033,id=5");
}

// The setting is read as the player's ini gives it; the secure sign-in's deadline (from which
// every request's time-outs are made) follows the held value.
TEST_F(SecureSignInTest, TheTimeLimitIsHeldToOneToThreeHundredSeconds) {
    // With no setting the limit is 30; values below 1 become 1 and values above 300 become 300,
    // the 32-bit extremes included.
    struct FCase {
        const TCHAR* Setting;  // null: none
        INT Seconds;
    } const Cases[] = {
        {nullptr, 30},          {TEXT("45"), 45},        {TEXT("1"), 1},     {TEXT("0"), 1},   {TEXT("-7"), 1},
        {TEXT("-2147483648"), 1}, {TEXT("300"), 300},    {TEXT("301"), 300}, {TEXT("2147483647"), 300},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Setting ? Utf8(C.Setting) : "none");
        // The section is emptied for each case so the previous setting cannot leak into the "none"
        // case.
        GConfig->EmptySection(TEXT("Messenger"));
        if (C.Setting) GConfig->SetString(TEXT("Messenger"), TEXT("SignInTimeLimit"), C.Setting);
        EXPECT_EQ(MsnSettings::SignInTimeLimit(), C.Seconds);
        // The deadline is the limit from the moment the session was made, between these two.
        const auto Before = std::chrono::steady_clock::now();
        const SecureSignInSession Session(TEXT("me@x.y"), TEXT("pw"));
        const auto After = std::chrono::steady_clock::now();
        // The checks hold Before + limit ≤ Deadline ≤ After + limit, which is true only if the
        // deadline is counted from construction.
        EXPECT_GE(Session.Deadline - Before, std::chrono::seconds(C.Seconds));
        EXPECT_LE(Session.Deadline - After, std::chrono::seconds(C.Seconds));
    }
}

TEST_F(MsnUtilTest, TheInstalledVersionComesFromTheRegisteredProgram) {
    const TCHAR* Key = TEXT("SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32");
    FString Version;
    PlatformResetRegistry();
    EXPECT_FALSE(Util::GetMessengerVersion(Version)) << "not installed";
    EXPECT_EQ(Utf8(Version), "0.0.0.0");
    PlatformSetRegistryValue(HKEY_LOCAL_MACHINE, Key, TEXT(""), REG_SZ, TEXT("\"C:\\Program Files\\Chat\\chat.exe\""));
    EXPECT_FALSE(Util::GetMessengerVersion(Version)) << "a program without version information";
    // The version is the four 16-bit halves of the two numbers: 0x00070000 gives 7 and 0, and
    // 0x00050311 gives 5 and 785.
    PlatformSetFileVersion(TEXT("C:\\Program Files\\Chat\\chat.exe"), 0x00070000, 0x00050311);
    EXPECT_TRUE(Util::GetMessengerVersion(Version)) << "the quotation marks go";
    EXPECT_EQ(Utf8(Version), "7.0.5.785");
    PlatformSetRegistryValue(HKEY_LOCAL_MACHINE, Key, TEXT(""), REG_EXPAND_SZ, TEXT("C:\\Program Files\\Chat\\chat.exe"));
    EXPECT_FALSE(Util::GetMessengerVersion(Version)) << "only a plain string";
    EXPECT_EQ(Utf8(Version), "0.0.0.0");
    // The registry is cleared again so later tests start without the entry.
    PlatformResetRegistry();
}
