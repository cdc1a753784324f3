#include "GameData.h"

#include "UnFile.h"

FQ5GameData GQ5GameData;

namespace {

// Splits a line at tabs.
TArray<FString> SplitColumns(const FString& Line) {
    TArray<FString> Columns;
    INT Start = 0;
    for (INT i = 0; i <= Line.Len(); i++) {
        if (i == Line.Len() || Line[i] == '\t') {
            Columns.AddItem(Line.Mid(Start, i - Start));
            Start = i + 1;
        }
    }
    return Columns;
}

// "\n", "\t", "\\" in a text column; any other backslash stays as it is.
FString Unescape(const FString& In) {
    FString Out;
    for (INT i = 0; i < In.Len(); i++) {
        TCHAR C = In[i];
        if (C == '\\' && i + 1 < In.Len()) {
            TCHAR N = In[i + 1];
            if (N == 'n') { Out += TCHAR('\n'); i++; continue; }
            if (N == 't') { Out += TCHAR('\t'); i++; continue; }
            if (N == '\\') { Out += TCHAR('\\'); i++; continue; }
        }
        Out += C;
    }
    return Out;
}

// A whole-column decimal number within INT; blanks around it are allowed.
UBOOL ParseNumber(const FString& Column, INT& Out) {
    FString S = Column.Trim();
    if (S.IsEmpty()) return 0;
    INT i = 0;
    UBOOL bNegative = 0;
    if (S[0] == '-' || S[0] == '+') { bNegative = S[0] == '-'; i = 1; }
    if (i >= S.Len()) return 0;
    SQWORD Value = 0;
    for (; i < S.Len(); i++) {
        if (!appIsDigit(S[i])) return 0;
        Value = Value * 10 + (S[i] - '0');
        if (Value > 0x7fffffffLL + (bNegative ? 1 : 0)) return 0;
    }
    Out = (INT)(bNegative ? -Value : Value);
    return 1;
}

// "FFB09B79" or "0xFFB09B79": one to eight hex digits.
UBOOL ParseColor(const FString& Column, DWORD& Out) {
    FString S = Column.Trim();
    if (S.Len() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S = S.Mid(2);
    if (S.IsEmpty() || S.Len() > 8) return 0;
    DWORD Value = 0;
    for (INT i = 0; i < S.Len(); i++) {
        TCHAR C = S[i];
        DWORD D;
        if (C >= '0' && C <= '9') D = C - '0';
        else if (C >= 'a' && C <= 'f') D = C - 'a' + 10;
        else if (C >= 'A' && C <= 'F') D = C - 'A' + 10;
        else return 0;
        Value = (Value << 4) | D;
    }
    Out = Value;
    return 1;
}

// Walks the data rows of a table: skips the header, blank lines and comments; calls Row
// with the 1-based line number and the columns.
template <class F> void ForEachRow(const FString& Text, F&& Row) {
    INT LineNo = 0;
    UBOOL bHeaderSeen = 0;
    INT Start = 0;
    const INT Len = Text.Len();
    while (Start <= Len) {
        INT End = Start;
        while (End < Len && Text[End] != '\n') End++;
        FString Line = Text.Mid(Start, End - Start);
        if (Line.Len() && Line[Line.Len() - 1] == '\r') Line = Line.LeftChop(1);
        LineNo++;
        Start = End + 1;
        if (Line.Trim().IsEmpty() || Line[0] == '#') {
            if (End >= Len) break;
            continue;
        }
        if (!bHeaderSeen) {
            bHeaderSeen = 1;
        } else {
            Row(LineNo, SplitColumns(Line));
        }
        if (End >= Len) break;
    }
}

}  // namespace

void FQ5GameData::Report(const FString& Line) {
    Reports.AddItem(Line);
    GWarn->Log(Line);
}

void FQ5GameData::Clear() {
    SystemStrings.clear();
    SystemMsgs.clear();
    WarningText.Empty();
    LicenceText.Empty();
    LicenceText2.Empty();
    Reports.Empty();
}

const TCHAR* FQ5GameData::GetSystemString(INT Index) const {
    auto It = SystemStrings.find(Index);
    return It != SystemStrings.end() ? *It->second : nullptr;
}

const FQ5SystemMsg* FQ5GameData::GetSystemMsg(INT Index) const {
    auto It = SystemMsgs.find(Index);
    return It != SystemMsgs.end() ? &It->second : nullptr;
}

INT FQ5GameData::ParseSystemStrings(const FString& Text, const TCHAR* SourceName) {
    INT Rejected = 0;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT Id = 0;
        FString Why;
        if (Cols.Num() != 2) Why = FString::Printf(TEXT("expected 2 columns, found %d"), Cols.Num());
        else if (!ParseNumber(Cols[0], Id) || Id < 0) Why = FString::Printf(TEXT("id \"%s\" is not a number from 0"), *Cols[0]);
        else if (SystemStrings.count(Id)) Why = FString::Printf(TEXT("duplicate id %d"), Id);
        if (!Why.IsEmpty()) {
            Report(FString::Printf(TEXT("GameData: %s:%d: %s; row skipped"), SourceName, LineNo, *Why));
            Rejected++;
            return;
        }
        SystemStrings[Id] = Unescape(Cols[1]);
    });
    return Rejected;
}

INT FQ5GameData::ParseSystemMsgs(const FString& Text, const TCHAR* SourceName) {
    INT Rejected = 0;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        FQ5SystemMsg Msg;
        FString Why;
        if (Cols.Num() != 6) Why = FString::Printf(TEXT("expected 6 columns, found %d"), Cols.Num());
        else if (!ParseNumber(Cols[0], Msg.ID) || Msg.ID < 0) Why = FString::Printf(TEXT("id \"%s\" is not a number from 0"), *Cols[0]);
        else if (SystemMsgs.count(Msg.ID)) Why = FString::Printf(TEXT("duplicate id %d"), Msg.ID);
        else if (!ParseNumber(Cols[4], Msg.Kind)) Why = FString::Printf(TEXT("kind \"%s\" is not a number"), *Cols[4]);
        else if (!ParseColor(Cols[5], Msg.Color)) Why = FString::Printf(TEXT("colour \"%s\" is not an ARGB hex value"), *Cols[5]);
        if (!Why.IsEmpty()) {
            Report(FString::Printf(TEXT("GameData: %s:%d: %s; row skipped"), SourceName, LineNo, *Why));
            Rejected++;
            return;
        }
        Msg.Text = Unescape(Cols[1]);
        Msg.Sound = Cols[2].Trim();
        Msg.Voice = Cols[3].Trim();
        SystemMsgs[Msg.ID] = Msg;
    });
    return Rejected;
}

UBOOL FQ5GameData::LoadTable(const FString& Folder, const TCHAR* FileName,
                             INT (FQ5GameData::*Parser)(const FString&, const TCHAR*)) {
    FString Path = Folder + TEXT("\\") + FileName;
    if (!GFileManager->FileExists(*Path)) {
        Report(FString::Printf(TEXT("GameData: %s not found; its table is empty"), *Path));
        return 0;
    }
    FString Text;
    if (!appLoadFileToString(Text, *Path)) {
        Report(FString::Printf(TEXT("GameData: %s cannot be read; its table is empty"), *Path));
        return 0;
    }
    return (this->*Parser)(Text, *Path) == 0;
}

UBOOL FQ5GameData::Load(const TCHAR* Folder) {
    Clear();
    FString Dir = (Folder && *Folder) ? FString(Folder) : FString(TEXT("..\\GameData"));
    if (!GFileManager->DirectoryExists(*Dir)) {
        Report(FString::Printf(TEXT("GameData: folder %s not found (working directory %s); game data tables are empty"),
                               *Dir, *GFileManager->GetDefaultDirectory()));
        return 0;
    }
    UBOOL bOk = LoadTable(Dir, TEXT("SystemString.tsv"), &FQ5GameData::ParseSystemStrings);
    bOk = LoadTable(Dir, TEXT("SystemMsg.tsv"), &FQ5GameData::ParseSystemMsgs) && bOk;
    GLog->Logf(TEXT("GameData: %d system strings, %d system messages"), NumSystemStrings(), NumSystemMsgs());
    return bOk;
}
