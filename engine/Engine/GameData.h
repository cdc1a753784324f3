// GQ5GameData: the game's data tables, read from the GameData folder of the game folder
// ("..\GameData" from the working directory System/). Each table is a UTF-8 file of
// tab-separated columns with a header row:
//   SystemString.tsv   id, text
//   SystemMsg.tsv      id, text, sound, voice, kind, colour (ARGB hex, "FFB09B79" or "0xFFB09B79")
// Ids are decimal numbers from 0. In text columns "\n", "\t" and "\\" stand for a line
// break, a tab and a backslash. Blank lines and lines starting with '#' are skipped.
// A malformed row (wrong column count, an id that is not a number, a duplicate id, a bad
// kind or colour) is reported with file and line through GWarn and skipped; a missing file
// or folder is reported and leaves its table empty. Lookups of numbers that no row gave
// return null.
//
// The engine reaches the tables both as GQ5GameData.X() and GQ5GameData->X().
#pragma once

#include <map>

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

struct ENGINE_API FQ5SystemMsg {
    INT ID = 0;
    FString Text;
    FString Sound;   // sound name, "" or "None" for none
    FString Voice;   // voice name, "" or "None" for none
    INT Kind = 0;    // 4: shown as a dialog instead of a chat line
    DWORD Color = 0xFFFFFFFF;  // ARGB
};

class ENGINE_API FQ5GameData {
public:
    FQ5GameData* operator->() { return this; }
    const FQ5GameData* operator->() const { return this; }

    // Reads every table from Folder (default "..\GameData"). Returns 1 when every file was
    // read without a rejected row; the tables hold whatever could be read either way.
    UBOOL Load(const TCHAR* Folder = nullptr);
    // The engine's form: Load(0) reads the default folder.
    UBOOL Load(INT) { return Load((const TCHAR*)nullptr); }
    void Clear();

    // System string n; null when no row gave it. Valid until the next Load or Clear.
    const TCHAR* GetSystemString(INT Index) const;
    // System message n; null when no row gave it. Valid until the next Load or Clear.
    const FQ5SystemMsg* GetSystemMsg(INT Index) const;
    INT NumSystemStrings() const { return (INT)SystemStrings.size(); }
    INT NumSystemMsgs() const { return (INT)SystemMsgs.size(); }

    // Parsers over text already in memory (tests and fuzzing). SourceName names the text in
    // reports. They add to the tables; they return the number of rows rejected.
    INT ParseSystemStrings(const FString& Text, const TCHAR* SourceName);
    INT ParseSystemMsgs(const FString& Text, const TCHAR* SourceName);

    // The warning text shown by the warning state (empty: none) and the licence texts.
    FString WarningText;
    FString LicenceText;
    FString LicenceText2;

    // Every report made since the last Load or Clear (also sent to GWarn).
    TArray<FString> Reports;

private:
    void Report(const FString& Line);
    UBOOL LoadTable(const FString& Folder, const TCHAR* FileName, INT (FQ5GameData::*Parser)(const FString&, const TCHAR*));
    std::map<INT, FString> SystemStrings;
    std::map<INT, FQ5SystemMsg> SystemMsgs;
};

ENGINE_API extern FQ5GameData GQ5GameData;
