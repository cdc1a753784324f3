// ZWndUtil: free utilities of the interface: key tests, number and time texts, large
// numbers in words for the current language, line-break conversion, the interface folder and
// file lists, key names, and the short name drawn over a macro icon.
//
// Texts come from the game's system-string table (GQ5GameData) by number:
//   1109 1110 1111  day, hour and minute unit words of time texts
//   1278            digit words for 1 to 9, comma-separated
//   1279            place words inside a digit group (tens, hundreds, ...), comma-separated
//   1280 1281 1282  group words (other languages, English, Thai); Thai also keeps its
//                   special words for a final one and a tens two in entries 1 and 2 and the
//                   word after long numbers in entry 0
//   1416            Thai word written after the millions in numbers of seven digits or more
//   469             the currency word
//
// The only state is the small cache of ConvertNumToText (keyed by language and digits) and
// nothing else; every buffer form takes the buffer's size and always terminates.
#pragma once

#include "Core.h"

class ZCGDevice;

// A 64-bit value as the scripts hold it: the high half first, then the low half.
struct FINT64 {
    INT HighValue = 0;
    INT LowValue = 0;
    bool operator==(const FINT64& O) const { return HighValue == O.HighValue && LowValue == O.LowValue; }
};

// HighValue * 2^32 + LowValue, the low half taken unsigned.
SQWORD FINT64ToINT64(const FINT64& Value);
FINT64 INT64ToFINT64(SQWORD Value);
void INT64ToFINT64(SQWORD Value, FINT64& Out);

// One entry of a directory listing, as the file-list walk sees it.
struct ZFindFileData {
    enum { AttributeDirectory = 0x10 };
    DWORD Attributes = 0;
    FString FileName;  // the plain name, no folder
};

// The two forms of MakeTimeStr.
enum ETimeStrForm {
    TSF_Full = 0,         // "1d 2h 3m": days, hours and minutes, zero parts too
    TSF_LargestUnit = 1,  // one unit after dropping whole days: hours, else minutes, else seconds
};

namespace ZWndUtil {

// 0 for Tab, Escape, F1-F12 and Num Lock; 1 for every other virtual-key code.
UBOOL IsTypingKey(INT VirtualKey);

// The number with "," before every group of three digits from the right, "-" first when it
// is negative (every int, the most negative too).
FString MakeStackableNumStr(INT Value);

// TSF_Full: "%d%s %d%s %d%s" of days, hours and minutes with system strings 1109-1111.
// TSF_LargestUnit: "%d%s" of the hours (1110) when there is at least one after dropping
// whole days, else the minutes (1111), else the seconds with the unit U+CD08.
FString MakeTimeStr(INT Seconds, ETimeStrForm Form = TSF_Full);

// The game folder's interface folder: the folder "Interface" beside the working directory
// (which is the game folder's System/). Only the last component of the working directory is
// replaced; the rest of the path is kept as it is.
FString GetInterfaceDir();

// 1 for a directory other than "." and "..".
UBOOL IsValidDirectory(const ZFindFileData& Entry);
// 1 for an entry that is not a directory.
UBOOL IsValidFile(const ZFindFileData& Entry);

// Fills FileList with "<Directory>\<name>" of the files in Directory, in name order
// (ignoring case). Without Append the list is emptied first. With Recursive the files of a
// sub-folder are listed where the sub-folder's name comes, as "<Directory>\<sub>\<name>";
// a folder met a second time through a link is not walked again, so links that lead back
// up end. A non-empty Extension keeps only names that end in it (case ignored). A folder
// that cannot be listed adds nothing. Directory must not be empty and FileList not null
// (assertions).
void GetFileList(const FString& Directory, TArray<FString>* FileList, UBOOL Recursive, const FString& Extension,
                 UBOOL Append);

// Digits with "," before every group of three from the right; "" for null or empty text.
FString MakeGroupedDigitStr(const TCHAR* Digits);
// The same into Out (OutSize characters, terminator included). When the result does not
// fit, Out gets "" . Returns the length written.
INT MakeGroupedDigitStr(TCHAR* Out, INT OutSize, const TCHAR* Digits);

// Text with every backslash-n pair replaced by CR LF.
void GetNewLineString(const TCHAR* Text, FString& Out);
FString GetNewLineString(const TCHAR* Text);

// Draws a macro's short name (1 to 4 characters; any other length draws nothing) over a
// 32 x 32 icon at (X, Y): one character per quarter, in font 0.
void DrawMacroText(ZCGDevice* Device, INT X, INT Y, DWORD Color, const TCHAR* ShortName);

// Display length: 1 for characters 32-127, U+FF61-U+FFDC and U+FFE8-U+FFEE, 2 for others.
INT GetStringByteLength(const FString& Text);

// The name of an engine input key without its "IK_" prefix, upper-cased ("ENTER" for 13).
// "" for a number outside the key enumeration.
FString GetKeyStringFromInputKey(INT Key);

// The number given as decimal digits, in words for the current language (GLanguageType),
// followed by a blank and the currency word unless bNoCurrency. "" for null, empty or "0"
// and for text that holds anything but the digits 0-9. More than 12 digits give the
// digits grouped with commas, without words or currency. The digits are not changed.
FString ConvertNumToText(const TCHAR* Digits, UBOOL bNoCurrency);
// The same into Out (OutSize characters, terminator included); a longer text is cut to
// fit. Returns the length written.
INT ConvertNumToText(TCHAR* Out, INT OutSize, const TCHAR* Digits, UBOOL bNoCurrency);
// Empties the number-text cache (after the game data is reloaded; tests).
void ResetNumberTextCache();

}  // namespace ZWndUtil
