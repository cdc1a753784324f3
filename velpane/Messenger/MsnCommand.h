// The messenger's command lines and message bodies: the command record MsnCommand (written
// by Format, taken apart by Classify), the server address record ServerAddress and the MIME
// body record MsnMessage (built for sending, parsed when received). The connections
// (Process.h) send and read with them.
//
// The protocol's fixed words are in MsnWire below, in one place: the service we talk to and
// the simulated service of the tests speak the same words.
#pragma once

#include "Core.h"

namespace MsnWire {
// The protocol version and the version-negotiation word the client offers with VER.
inline const TCHAR* const ProtocolVersion = TEXT("IMP8");
inline const TCHAR* const NegotiationWord = TEXT("CVR0");
// The content types of the message bodies.
inline const TCHAR* const ContentTyping = TEXT("text/x-imcontrol");
inline const TCHAR* const ContentProfile = TEXT("text/x-improfile");
inline const TCHAR* const ContentMail = TEXT("text/x-imemailnotification");
inline const TCHAR* const ContentInvite = TEXT("text/x-iminvite");
inline const TCHAR* const ContentText = TEXT("text/plain");
// The header that carries a text message's font, effects and colour.
inline const TCHAR* const FormatHeader = TEXT("X-IM-Format");
}  // namespace MsnWire

// A server's address: host name or dotted address, and port.
struct ServerAddress {
    FString Host;
    INT Port = 0;
    ServerAddress() = default;
    ServerAddress(const FString& InHost, INT InPort) : Host(InHost), Port(InPort) {}
    // The service's dispatch server (the settings' DispatchHost and DispatchPort).
    static ServerAddress Default();
};

class MsnCommand {
public:
    MsnCommand() = default;
    MsnCommand(const TCHAR* InWord, INT InTrid) : Word(InWord), TransactionId(InTrid) {}

    // The word, then (unless the transaction id is -1) the id and every parameter, each
    // after a blank. A command without an id is its word alone: "OUT" is sent that way.
    FString Format() const;
    // The word's length plus each parameter's length plus one; 0 means nothing to send.
    INT GetLength() const;
    void AddParam(const FString& Param) { Params.AddItem(Param); }
    void AddParamInt(INT Value) { Params.AddItem(appItoa(Value)); }
    INT GetParamCount() const { return Params.Num(); }
    // Empty past the last parameter.
    FString GetParam(INT Index) const;
    // The parameter's leading decimal digits (0 when none); -1 past the last parameter.
    INT GetParamInt(INT Index) const;
    // host:port from a parameter; the default address past the last parameter.
    ServerAddress GetParamAddress(INT Index) const;

    // Takes a received line (CRLF included) apart. 0 for an empty line.
    //   three characters or fewer: the whole line is the word, asynchronous;
    //   an asynchronous word: the rest, split, are the parameters (no transaction id);
    //   an error code: the error flag (no transaction id, no parameters);
    //   anything else: a reply, the transaction id and then the parameters.
    // Every word of three digits is an error code, listed or not: no command of the protocol
    // is a number, and a code the list does not know is still a refusal.
    UBOOL Classify(const FString& Line);
    static UBOOL IsAsyncWord(const FString& Word);
    // The service's error codes (the 80 it names).
    static UBOOL IsErrorCode(const FString& Word);
    // The text cut at its first CRLF, then cut at every blank (two blanks give an empty
    // parameter; a non-empty rest is the last).
    static void Split(const FString& Text, TArray<FString>& Out);

    FString Word;
    INT TransactionId = -1;
    TArray<FString> Params;
    UBOOL bAsync = 0;
    UBOOL bError = 0;
};

// One MIME body.
class MsnMessage {
public:
    enum EKind {
        KIND_Profile = 0,
        KIND_Typing = 1,
        KIND_Text = 2,
        KIND_Invitation = 3,
        KIND_Mail = 4,
        KIND_Other = 10,
    };

    // The body for the kind: typing notice, invitation refusal, else a text message.
    FString Build() const;
    static FString BuildHeader(const TCHAR* ContentType);
    FString BuildText() const;
    FString BuildTyping() const;
    FString BuildInviteCancel() const;

    // A received payload cut after each CRLF (each line keeps it; a rest is the last line).
    static void SplitLines(const FString& Payload, TArray<FString>& Lines);
    // Line 0 the MIME version, line 1 the content type, which decides the kind and which
    // lines are headers; a text's lines 4 onwards are its text. A body of two lines or fewer
    // is not parsed and counts as another content type.
    void Parse(const TArray<FString>& Lines);
    // "Name: value": sets the header (the value keeps its CRLF). 0 without ": ".
    UBOOL ParseHeader(const FString& Line);
    FString GetHeader(const TCHAR* Name) const;
    UBOOL HasHeader(const TCHAR* Name) const { return !GetHeader(Name).IsEmpty(); }

    INT Kind = KIND_Text;
    FString Text;
    FString MimeVersion;
    FString InvitationCookie;
    TMap<FString, FString> Headers;
    FString FontName;
    FString Effects;
    INT Colour = 0;
};
