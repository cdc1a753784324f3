/*
 * Implements the Key=Value lookups and the command, token and line readers. Every Parse form
 * locates its value through FindValue and measures it with ValueSpan. The typed forms convert the
 * FString form's text with appAtoi, appAtoi64 or appAtof. ParseCommand, ParseToken and ParseLine
 * instead advance the caller's pointer, so repeated calls walk a stream word by word or line by
 * line.
 */
#include "UnParse.h"

namespace {

inline UBOOL IsWordChar(TCHAR C) { return appIsAlnum(C) || C == '_'; }

// The value text after the first boundary match of Match; null when absent.
const TCHAR* FindValue(const TCHAR* Stream, const TCHAR* Match) {
    // A null stream, or a null or empty Match, counts as not found.
    if (!Stream || !Match || !*Match) return nullptr;
    // The search restarts one character past each rejected hit. For "MyKey=1 Key=2" with Match
    // "Key=", the hit after 'y' is rejected and the one after the space gives "2".
    for (const TCHAR* At = appStrfind(Stream, Match); At; At = appStrfind(At + 1, Match)) {
        if (At == Stream || !IsWordChar(At[-1])) return At + appStrlen(Match);
    }
    return nullptr;
}

// Start and length of the value at V.
void ValueSpan(const TCHAR* V, const TCHAR*& Start, INT& Len) {
    if (*V == '"') {
        Start = V + 1;
        const TCHAR* End = appStrchr(Start, '"');
        // An unclosed quote takes the rest of the stream.
        Len = End ? (INT)(End - Start) : appStrlen(Start);
    } else {
        Start = V;
        Len = 0;
        while (Start[Len] && !appIsSpace(Start[Len])) Len++;
    }
}

}  // namespace

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value) {
    const TCHAR* V = FindValue(Stream, Match);
    if (!V) return 0;
    const TCHAR* Start;
    INT Len;
    ValueSpan(V, Start, Len);
    Value = FString(Start, Len);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, INT MaxLen) {
    const TCHAR* V = FindValue(Stream, Match);
    if (!V || !Value || MaxLen <= 0) return 0;
    const TCHAR* Start;
    INT Len;
    ValueSpan(V, Start, Len);
    // Truncation: MaxLen 4 and value "hello" give "hel" plus the terminator.
    if (Len > MaxLen - 1) Len = MaxLen - 1;
    for (INT i = 0; i < Len; i++) Value[i] = Start[i];
    Value[Len] = 0;
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    Value = appAtoi(*Text);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    // The text goes through the 64-bit parser before the cast, so "4000000000" lands intact in a
    // DWORD.
    Value = (DWORD)appAtoi64(*Text);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    Value = appAtof(*Text);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, BYTE& Value) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    // The cast keeps the low byte: "300" gives 44.
    Value = (BYTE)appAtoi(*Text);
    return 1;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, SQWORD& Value) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    Value = appAtoi64(*Text);
    return 1;
}

UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff) {
    FString Text;
    if (!Parse(Stream, Match, Text)) return 0;
    // Any other text, empty included, gives 0, yet the call still returns 1 because the key was
    // found.
    OnOff = (Text == TEXT("True") || Text == TEXT("Yes") || Text == TEXT("On") || Text == TEXT("1")) ? 1 : 0;
    return 1;
}

UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match) {
    if (!Stream || !*Stream || !Match || !*Match) return 0;
    const TCHAR* S = *Stream;
    while (*S == ' ' || *S == '\t') S++;
    INT Len = appStrlen(Match);
    // The character after the word must not be a letter, digit or '_': "quit" matches "quit now"
    // but not "quitting".
    if (appStrnicmp(S, Match, Len) != 0 || IsWordChar(S[Len])) return 0;
    S += Len;
    while (*S == ' ' || *S == '\t') S++;
    *Stream = S;
    return 1;
}

UBOOL ParseToken(const TCHAR*& Str, FString& Result, UBOOL UseEscape) {
    Result.Empty();
    if (!Str) return 0;
    while (*Str == ' ' || *Str == '\t') Str++;
    if (*Str == '"') {
        Str++;
        while (*Str && *Str != '"') {
            // A backslash is dropped only before '"' or another backslash. Any other backslash
            // stays in the token.
            if (UseEscape && *Str == '\\' && (Str[1] == '"' || Str[1] == '\\')) Str++;
            Result += *Str++;
        }
        // An unclosed quote ends the token at the end of the stream, and the call still returns 1.
        if (*Str == '"') Str++;
        return 1;
    }
    while (*Str && *Str != ' ' && *Str != '\t') Result += *Str++;
    // Only blanks left, or the end of the stream, gives 0.
    return Result.Len() != 0;
}

UBOOL ParseToken(const TCHAR*& Str, TCHAR* Result, INT MaxLen, UBOOL UseEscape) {
    FString Token;
    UBOOL Found = ParseToken(Str, Token, UseEscape);
    if (Result && MaxLen > 0) appStrncpy(Result, *Token, MaxLen);
    return Found;
}

FString ParseToken(const TCHAR*& Str, UBOOL UseEscape) {
    FString Token;
    ParseToken(Str, Token, UseEscape);
    return Token;
}

UBOOL ParseLine(const TCHAR** Stream, FString& Result) {
    Result.Empty();
    // An exhausted stream returns 0. A line holding only a line break still returns 1 with an
    // empty Result.
    if (!Stream || !*Stream || !**Stream) return 0;
    const TCHAR* S = *Stream;
    while (*S && *S != '\r' && *S != '\n') Result += *S++;
    // CR LF is consumed as one break, and a lone CR or LF counts as one too.
    if (*S == '\r') S++;
    if (*S == '\n') S++;
    *Stream = S;
    return 1;
}

UBOOL ParseLine(const TCHAR** Stream, TCHAR* Result, INT MaxLen) {
    FString Line;
    UBOOL Found = ParseLine(Stream, Line);
    if (Result && MaxLen > 0) appStrncpy(Result, *Line, MaxLen);
    return Found;
}
