// Parsing of "Key=Value" command and option strings.
//
// Parse finds Match ("Key=") ignoring case, but only where it starts the stream or follows
// a character that is not a letter, digit or '_' (so "Key=" never matches inside
// "MyKey="). A value starting with '"' runs to the next '"' (quotes dropped, blanks kept;
// an unclosed quote runs to the end); an unquoted value ends at a blank (space, tab, CR,
// LF). Every form returns whether the key was found and writes the value only then.
#pragma once

#include "UnString.h"

CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value);
// Copies at most MaxLen-1 characters and terminates (MaxLen > 0).
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, INT MaxLen);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, BYTE& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, SQWORD& Value);
// "True", "Yes", "On", "1" give 1; any other value gives 0.
CORE_API UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff);

// When the stream (after blanks) starts with the word Match (ignoring case, followed by a
// non-alphanumeric character or the end), moves the stream past it and the blanks after
// it and returns 1; otherwise leaves the stream alone.
CORE_API UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match);

// Reads the next blank-separated token, or a quoted one ("a b" gives a b; with UseEscape
// \" and \\ inside quotes give " and \). Leading blanks are skipped; Str moves past the
// token. Returns 1 when a token was read (a quoted empty token counts).
CORE_API UBOOL ParseToken(const TCHAR*& Str, TCHAR* Result, INT MaxLen, UBOOL UseEscape);
CORE_API UBOOL ParseToken(const TCHAR*& Str, FString& Result, UBOOL UseEscape);
CORE_API FString ParseToken(const TCHAR*& Str, UBOOL UseEscape);

// Reads up to the end of the line (CR, LF or CR LF, consumed) into Result. Returns 0 at
// the end of the stream.
CORE_API UBOOL ParseLine(const TCHAR** Stream, TCHAR* Result, INT MaxLen);
CORE_API UBOOL ParseLine(const TCHAR** Stream, FString& Result);
