// Command lines and message bodies of the messenger (MsnCommand.h).
#include "MsnCommand.h"

#include "MsnUtil.h"

namespace {

// The words IsAsyncWord accepts, matched exactly and case-sensitively. Classify splits the rest of
// such a line into parameters and reads no transaction id from it.
const TCHAR* const AsyncWords[] = {TEXT("MSG"), TEXT("NLN"), TEXT("FLN"), TEXT("BYE"), TEXT("OUT"),
                                   TEXT("BPR"), TEXT("LSG"), TEXT("LST"), TEXT("RNG"), TEXT("JOI")};

// The codes IsErrorCode accepts, each matched as a whole three-character word. Classify also flags
// any other three-digit word as an error, so this list alone decides only IsErrorCode's answer.
const TCHAR* const ErrorCodes[] = {
    TEXT("201"), TEXT("205"), TEXT("206"), TEXT("207"), TEXT("208"), TEXT("209"), TEXT("210"), TEXT("211"),
    TEXT("212"), TEXT("215"), TEXT("216"), TEXT("217"), TEXT("218"), TEXT("219"), TEXT("220"), TEXT("221"),
    TEXT("222"), TEXT("223"), TEXT("224"), TEXT("225"), TEXT("227"), TEXT("228"), TEXT("229"), TEXT("230"),
    TEXT("280"), TEXT("281"), TEXT("282"), TEXT("300"), TEXT("301"), TEXT("500"), TEXT("501"), TEXT("502"),
    TEXT("503"), TEXT("510"), TEXT("520"), TEXT("540"), TEXT("600"), TEXT("601"), TEXT("602"), TEXT("603"),
    TEXT("604"), TEXT("605"), TEXT("606"), TEXT("707"), TEXT("710"), TEXT("711"), TEXT("712"), TEXT("713"),
    TEXT("714"), TEXT("715"), TEXT("716"), TEXT("717"), TEXT("718"), TEXT("720"), TEXT("723"), TEXT("724"),
    TEXT("725"), TEXT("729"), TEXT("730"), TEXT("731"), TEXT("732"), TEXT("733"), TEXT("800"), TEXT("910"),
    TEXT("911"), TEXT("912"), TEXT("913"), TEXT("914"), TEXT("915"), TEXT("917"), TEXT("918"), TEXT("919"),
    TEXT("920"), TEXT("921"), TEXT("922"), TEXT("923"), TEXT("924"), TEXT("925"), TEXT("926"), TEXT("927")};
// Adding a code to the list or dropping one stops the build until the count here agrees.
static_assert(ARRAY_COUNT(ErrorCodes) == 80, "the service names 80 error codes");

// Exactly three characters, each a digit: "123" passes, while "12a" and "1234" fail.
UBOOL IsThreeDigits(const FString& Word) {
    return Word.Len() == 3 && appIsDigit(Word[0]) && appIsDigit(Word[1]) && appIsDigit(Word[2]);
}

}  // namespace

ServerAddress ServerAddress::Default() { return ServerAddress(MsnSettings::DispatchHost(), MsnSettings::DispatchPort()); }

// ---- MsnCommand ----------------------------------------------------------------------------

FString MsnCommand::Format() const {
    FString Out = Word;
    // With id -1 the parameters are not written, even when some were added.
    if (TransactionId == -1) return Out;
    Out += TEXT(" ");
    // Example: word "XYZ", id 5 and parameters "a" and "b" give "XYZ 5 a b".
    Out += appItoa(TransactionId);
    for (INT i = 0; i < Params.Num(); i++) {
        Out += TEXT(" ");
        Out += Params(i);
    }
    return Out;
}

INT MsnCommand::GetLength() const {
    // The transaction id and its blank are not counted: word "XYZ" with parameters "a" and "bc"
    // gives 3 + 2 + 3 = 8, whatever the id.
    INT Length = Word.Len();
    for (INT i = 0; i < Params.Num(); i++) Length += Params(i).Len() + 1;
    return Length;
}

FString MsnCommand::GetParam(INT Index) const { return Index >= 0 && Index < Params.Num() ? Params(Index) : FString(); }

INT MsnCommand::GetParamInt(INT Index) const {
    // -1 marks a missing parameter; a present one that does not start with digits reads 0 through
    // appAtoi.
    if (Index < 0 || Index >= Params.Num()) return -1;
    return appAtoi(*Params(Index));
}

ServerAddress MsnCommand::GetParamAddress(INT Index) const {
    if (Index < 0 || Index >= Params.Num()) return ServerAddress::Default();
    const FString& P = Params(Index);
    // The parameter is cut at its first colon: "h:80" gives host "h" and port 80, and "h" alone
    // gives port 0.
    const INT Colon = P.InStr(TEXT(":"));
    if (Colon == INDEX_NONE) return ServerAddress(P, 0);
    return ServerAddress(P.Left(Colon), appAtoi(*P.Mid(Colon + 1)));
}

UBOOL MsnCommand::IsAsyncWord(const FString& InWord) {
    for (const TCHAR* W : AsyncWords)
        if (InWord.ExactEquals(W)) return 1;
    return 0;
}

UBOOL MsnCommand::IsErrorCode(const FString& InWord) {
    for (const TCHAR* C : ErrorCodes)
        if (InWord.ExactEquals(C)) return 1;
    return 0;
}

void MsnCommand::Split(const FString& Text, TArray<FString>& Out) {
    FString Rest = Text;
    // Only the text before the first CRLF is split, so a line end never becomes part of the last
    // parameter.
    const INT CrLf = Rest.InStr(TEXT("\r\n"));
    if (CrLf != INDEX_NONE) Rest = Rest.Left(CrLf);
    INT Start = 0;
    const std::u16string& S = Rest.GetStd();
    for (;;) {
        const size_t Blank = S.find(u' ', (size_t)Start);
        if (Blank == std::u16string::npos) break;
        Out.AddItem(FString(S.substr((size_t)Start, Blank - (size_t)Start)));
        Start = (INT)Blank + 1;
    }
    // Example: "a  b c" gives "a", "", "b", "c"; "a " gives only "a", since nothing follows the
    // last blank.
    if (Start < (INT)S.size()) Out.AddItem(FString(S.substr((size_t)Start)));
}

UBOOL MsnCommand::Classify(const FString& Line) {
    // Every field is reset first, so a reused record keeps nothing from the line it read before.
    Word.Empty();
    TransactionId = -1;
    Params.Empty();
    bAsync = bError = 0;
    // An empty line returns 0 with bAsync set, no word and no parameters.
    if (Line.IsEmpty()) {
        bAsync = 1;
        return 0;
    }
    if (Line.Len() <= 3) {
        Word = Line;
        bAsync = 1;
        return 1;
    }
    // The word is the first three characters; Mid(4) then skips the word and the one character
    // after it, the blank.
    Word = Line.Left(3);
    if (IsAsyncWord(Word)) {
        Split(Line.Mid(4), Params);
        bAsync = 1;
    } else if (IsErrorCode(Word) || IsThreeDigits(Word)) {
        bError = 1;
    } else {
        const FString Rest = Line.Mid(4);
        const INT Blank = Rest.InStr(TEXT(" "));
        // Example: "XYZ 12 p q\r\n" gives Rest "12 p q\r\n", a blank at 2, id 12, and parameters
        // "p" and "q" (Split cuts at the CRLF). With no blank, appAtoi reads the whole rest and
        // stops at its first non-digit.
        if (Blank == INDEX_NONE) {
            TransactionId = appAtoi(*Rest);
        } else {
            TransactionId = appAtoi(*Rest.Left(Blank));
            Split(Rest.Mid(Blank + 1), Params);
        }
    }
    return 1;
}

// ---- MsnMessage ----------------------------------------------------------------------------

FString MsnMessage::Build() const {
    // Only the kind chooses the builder: profile, mail and other kinds are built as text messages.
    if (Kind == KIND_Typing) return BuildTyping();
    if (Kind == KIND_Invitation) return BuildInviteCancel();
    return BuildText();
}

FString MsnMessage::BuildHeader(const TCHAR* ContentType) {
    return FString::Printf(TEXT("MIME-Version: 1.0\r\nContent-Type: %s\r\n"), ContentType);
}

FString MsnMessage::BuildText() const {
    // Text is appended after Printf, so a percent sign in the message text is never read as a
    // format.
    return FString::Printf(TEXT("MIME-Version: 1.0\r\nContent-Type: %s; charset=UTF-8\r\n%s: FN=%s; EF=%s; CO=%d; CS=0; PF=22\r\n\r\n"),
                           MsnWire::ContentText, MsnWire::FormatHeader, *FontName, *Effects, Colour) +
           Text;
}

FString MsnMessage::BuildTyping() const {
    return BuildHeader(MsnWire::ContentTyping) + TEXT("TypingUser: ") + Text + TEXT("\r\n\r\n");
}

FString MsnMessage::BuildInviteCancel() const {
    return FString::Printf(TEXT("MIME-Version: 1.0\r\nContent-Type: %s; charset=UTF-8\r\n\r\nInvitation-Command: CANCEL\r\n")
                               TEXT("Invitation-Cookie: %s\r\nCancel-Code: REJECT\r\n\r\n"),
                           MsnWire::ContentInvite, *InvitationCookie);
}

void MsnMessage::SplitLines(const FString& Payload, TArray<FString>& Lines) {
    const std::u16string& S = Payload.GetStd();
    size_t Start = 0;
    for (;;) {
        // Example: "a\r\nb" gives "a\r\n" and "b"; an empty payload adds no line.
        const size_t CrLf = S.find(u"\r\n", Start);
        if (CrLf == std::u16string::npos) break;
        Lines.AddItem(FString(S.substr(Start, CrLf + 2 - Start)));
        Start = CrLf + 2;
    }
    if (Start < S.size()) Lines.AddItem(FString(S.substr(Start)));
}

void MsnMessage::Parse(const TArray<FString>& Lines) {
    // At least three lines are needed: the version, the content type and a first header.
    if (Lines.Num() <= 2) {
        Kind = KIND_Other;
        return;
    }
    const INT Colon = Lines(0).InStr(TEXT(":"));
    // Mid(Colon + 2) skips the colon and its blank; the version keeps its CRLF.
    MimeVersion = Colon == INDEX_NONE ? FString() : Lines(0).Mid(Colon + 2);
    const FString& Type = Lines(1);
    if (Type.InStr(MsnWire::ContentTyping) != INDEX_NONE) {
        Kind = KIND_Typing;
        ParseHeader(Lines(2));
    } else if (Type.InStr(MsnWire::ContentProfile) != INDEX_NONE) {
        Kind = KIND_Profile;
        for (INT i = 2; i < Lines.Num(); i++) ParseHeader(Lines(i));
    } else if (Type.InStr(MsnWire::ContentMail) != INDEX_NONE) {
        Kind = KIND_Mail;
        for (INT i = 2; i < Lines.Num(); i++) ParseHeader(Lines(i));
    } else if (Type.InStr(MsnWire::ContentInvite) != INDEX_NONE) {
        Kind = KIND_Invitation;
        for (INT i = 2; i < Lines.Num(); i++) ParseHeader(Lines(i));
    } else if (Type.InStr(MsnWire::ContentText) != INDEX_NONE) {
        Kind = KIND_Text;
        ParseHeader(Lines(2));
        Text.Empty();
        for (INT i = 4; i < Lines.Num(); i++) Text += Lines(i);
    } else {
        Kind = KIND_Other;
    }
}

UBOOL MsnMessage::ParseHeader(const FString& Line) {
    const INT Sep = Line.InStr(TEXT(": "));
    if (Sep == INDEX_NONE) return 0;
    const FString Name = Line.Left(Sep);
    const FString Value = Line.Mid(Sep + 2);
    if (Name.ExactEquals(TEXT("Invitation-Cookie"))) InvitationCookie = Value;
    // A repeated header name replaces the value read before it.
    Headers.Set(Name, Value);
    return 1;
}

FString MsnMessage::GetHeader(const TCHAR* Name) const {
    const FString* Found = Headers.Find(FString(Name));
    return Found ? *Found : FString();
}
