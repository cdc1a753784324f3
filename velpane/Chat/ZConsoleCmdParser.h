// ZConsoleCmdParser: splits a typed chat or macro line into tokens (blank, comma, tab and line
// feed separate them), asks the game data for the command number of a slash line, and
// replaces the predefined variables (%target, %self, %pet, %party1 to %party8) by names. The
// chat window, every macro and the event-match code own one.
#pragma once

#include "FParser.h"

// Kinds GetCommandType gives besides the game data's command numbers.
enum ECmdParserKind : INT {
    CMDKIND_NoText = -1,
    CMDKIND_PlainChat = 0x20000000,  // the line does not start with '/' or U+FF0F
};

class ZConsoleCmdParser : public FParser {
public:
    ZConsoleCmdParser();

    // -1 for no text; CMDKIND_PlainChat for a line not starting with '/' (or the full-width
    // U+FF0F), the parser left as it was; otherwise the game data's number for the line's
    // first token, with the whole line loaded, so GetNextToken and GetRemainStr then give the
    // arguments.
    INT GetCommandType(const TCHAR* Text);
    // The next token (owned by the parser, writable) or null at the end of the line.
    FString* GetNextToken() { return FParser::GetNextToken(); }
    // When Token is a predefined variable (compared ignoring case) whose name is known, the
    // token becomes that name: 1. Otherwise 0, the token unchanged.
    INT ReplacePredefinedVar(FString* Token);
};
