// FParser: the engine's command-line splitter. A line is loaded with SetString, which hands
// out its first token; GetNextToken hands out the following ones and GetRemainStr the rest of
// the line after the last token handed out. Tokens end at any of the separator characters;
// runs of separators give no empty tokens.
//
// Every token is a string the parser owns: callers may rewrite one (a variable replaced by
// a character name of any length) without any fixed storage to overflow. Tokens stay valid
// until the next SetString or the parser's end. A line longer than MAX_LINE characters is
// cut there, never inside a surrogate pair, and WasCut says so.
#pragma once

#include <memory>
#include <vector>

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

class ENGINE_API FParser {
public:
    enum { MAX_LINE = 1024 };

    FParser();
    ~FParser();
    FParser(const FParser&) = delete;
    FParser& operator=(const FParser&) = delete;

    // The separator characters (the engine's spelling of the name).
    void SetSperator(const TCHAR* Separators);
    // Loads Text (null: an empty line) and returns its first token, or null when it has none.
    FString* SetString(const TCHAR* Text);
    // The next token, or null at the end of the line.
    FString* GetNextToken();
    // The line after the last token handed out, separators in front of it skipped; "" at
    // the end of the line.
    FString GetRemainStr() const;
    // The whole line as loaded (after any cut).
    const FString& GetString() const { return m_Line; }
    // 1 when the last SetString cut its line at MAX_LINE characters.
    UBOOL WasCut() const { return m_bCut; }

private:
    UBOOL IsSeparator(TCHAR C) const;

    FString m_Separators;
    FString m_Line;
    INT m_Pos = 0;  // where the search for the next token starts
    UBOOL m_bCut = 0;
    // Owned tokens of the current line; the pointers handed out stay put while more are added.
    std::vector<std::unique_ptr<FString>> m_Tokens;
};
