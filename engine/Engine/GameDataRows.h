// The row reading every game-data table shares (GameData.cpp and the world's tables in
// GameDataWorld.cpp): tab-separated columns, a header row, blank lines and '#' comments
// skipped, text escapes, whole-number columns, and the rejection of a bad row with its line.
#pragma once

#include <initializer_list>

#include "Core.h"

namespace GameDataRows {

// Splits a line at tabs.
inline TArray<FString> SplitColumns(const FString& Line) {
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
inline FString Unescape(const FString& In) {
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
inline UBOOL ParseNumber(const FString& Column, INT& Out) {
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

// Checks the column count and the listed number columns of a row; Why names the first fault.
inline UBOOL CheckRow(const TArray<FString>& Cols, INT Expected, std::initializer_list<INT> NumberCols, INT* Numbers,
               FString& Why) {
    if (Cols.Num() != Expected) {
        Why = FString::Printf(TEXT("expected %d columns, found %d"), Expected, Cols.Num());
        return 0;
    }
    INT n = 0;
    for (INT c : NumberCols) {
        if (!ParseNumber(Cols[c], Numbers[n])) {
            Why = FString::Printf(TEXT("column %d \"%s\" is not a number"), c + 1, *Cols[c]);
            return 0;
        }
        n++;
    }
    return 1;
}

// Walks the data rows of a table: skips the header, blank lines and comments; calls Row
// with the 1-based line number and the columns. Lines end with CR LF, LF or a lone CR.
template <class F> inline void ForEachRow(const FString& Text, F&& Row) {
    INT LineNo = 0;
    UBOOL bHeaderSeen = 0;
    INT Start = 0;
    const INT Len = Text.Len();
    while (Start <= Len) {
        INT End = Start;
        while (End < Len && Text[End] != '\n' && Text[End] != '\r') End++;
        FString Line = Text.Mid(Start, End - Start);
        LineNo++;
        Start = End + 1;
        if (End < Len && Text[End] == '\r' && Start < Len && Text[Start] == '\n') Start++;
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

}  // namespace GameDataRows

// Inside a row handler of ForEachRow: reports the row as skipped (FQ5GameData::RejectRow) and
// leaves the handler.
#define GAMEDATA_REJECT(LineNo, Why)                    \
    do {                                                \
        RejectRow(Cap, SourceName, LineNo, (Why));      \
        return;                                         \
    } while (0)
