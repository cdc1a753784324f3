// The messenger's free functions (namespace Util): the version words reported with CVR, the
// text conversions of the wire, the URL escaping of names and the password, the contact
// order, the challenge answer's client strings and its digest (MD5, RFC 1321). Also the
// messenger's settings (MsnSettings), read from the main configuration.
#pragma once

#include <string>

#include "Core.h"

namespace Util {

// The user's locale (those the service knows kept, 3076 as 1028, any other as 1033) as
// "0x%04x".
FString GetLanguageID();
// "win32", "win" or "winnt" for the platform ids 0-2 ("winnt" for any other).
FString GetOSType();
// "%d.%d" of the system's major and minor version.
FString GetOSVersion();
// "i386", "mips", "alpha" or "ppc" for the processor architectures 0-3 ("i386" for any other).
FString GetCPUType();

// The wire's encodings, each cut at the 4,160 bytes or characters of the connection buffers.
enum { MaxWireText = 4160 };
std::string WideToUtf8(const FString& Text);
FString Utf8ToWide(const char* Bytes, size_t Count);
// The platform's ANSI code page (characters it lacks become "?").
std::string WideToAnsi(const FString& Text);
FString AnsiToWide(const char* Bytes, size_t Count);

// Friendly names, group names and the password travel URL-escaped (blanks and the other
// unsafe characters, and the percent sign, as %XX); each result is cut at 259 characters
// (never inside an escape).
enum { UrlTextSize = 260 };
FString EncodeUrlText(const FString& Text);
FString DecodeUrlText(const FString& Text);

// The file version of a file (most and least significant words); 0 without one.
UBOOL GetFileVersion(const FString& Path, DWORD& VersionMS, DWORD& VersionLS);
// The installed messenger's version, "%d.%d.%d.%d", from the program its registration names;
// "0.0.0.0" and 0 when it is not installed or its program has no version.
UBOOL GetMessengerVersion(FString& Out);

// Every occurrence of Search in Text replaced (an empty text stays as it is).
void ReplaceString(FString& Text, const FString& Search, const FString& Replacement);

// The contact order: texts compared lower-cased, a character that is not an ASCII letter
// before one that is, a shorter text before a longer one with the same start.
UBOOL IsAlphabet(TCHAR C);
INT MsnStrcmp(const FString& A, const FString& B);
// The same on zero-terminated texts (an item's label), without copying them.
INT MsnStrcmp(const TCHAR* A, const TCHAR* B);
// Online before offline, then MsnStrcmp of the names.
INT MsnCompareFriend(const FString& NameA, UBOOL bOnlineA, const FString& NameB, UBOOL bOnlineB);
INT MsnCompareFriend(const TCHAR* NameA, UBOOL bOnlineA, const TCHAR* NameB, UBOOL bOnlineB);

// Texts fitted for the messenger's windows, measured in the first font of the viewport
// canvas. FitTextToWidth: the whole text when it fits the width; otherwise its characters
// from the front while their glyph widths stay within width - reserve (a line feed is copied
// and ends it; a character the font has no glyph for is left out), then "..." when the
// reserve is above 0. The result is the count of characters taken, the line feed and the
// full stops not counted.
INT FitTextToWidth(const FString& Text, FString& Out, INT Width, INT Reserve);
// As many lines as the text needs and the box's height holds (by the height of "A"), each
// fitted to the width, the last with a reserve of 12 pixels; appended to Out. Nothing without
// a font.
void FitTextToBox(const FString& Text, FString& Out, INT Width, INT Height);

// The client id and the product key of the challenge answer: kept enciphered in the program
// and deciphered with the key of the setting ChallengeKeyCipher. 0 (both empty) without the
// setting.
UBOOL GetChallengeKeys(FString& ClientId, FString& ProductKey);

// MD5 of bytes (RFC 1321), as 32 lower-case hexadecimal digits.
std::string MD5Hex(const void* Data, size_t Count);

}  // namespace Util

// The messenger's settings, section "Messenger" of the main configuration (Q5.ini).
namespace MsnSettings {
// The dispatch server ("DispatchHost", "DispatchPort"; port 1863 by default).
FString DispatchHost();
INT DispatchPort();
// The secure sign-in's nexus: host (with ":port" when not 443) and path, without a scheme
// ("SignInNexus").
FString SignInNexus();
// The service's site named in the sign-in header ("SignInSite").
FString SignInSite();
// The PEM file of the certificate authorities the secure sign-in trusts ("TrustedCA", a
// path relative to System/); empty: the system's.
FString TrustedCA();
// The most seconds the whole secure sign-in may take ("SignInTimeLimit"; 30 by default, held
// to 1 to 300).
INT SignInTimeLimit();
}  // namespace MsnSettings
