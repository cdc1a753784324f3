// ZCChatWhisperInfo: the chat window's history of tell partners. Typing the tell prefix U+0022
// into the empty chat box fills in the last partner's name; Up and Down then step through
// older and newer names. Names enter when the player sends a tell and when a tell arrives.
//
// The chat window keeps one and hands it its edit box for the fill-ins; each fill-in raises
// UI event 54 with the text now in front of the caret, so scripts can mirror the line.
//
//   key / call        | attach flag | what happens
//   prefix typed      | becomes 1   | the newest name (if any) is appended with one blank
//   Up (older = 1)    | must be 1   | cursor - 1 (not below 0); box = prefix, name, blank
//   Down (older = 0)  | must be 1   | newest shown: cursor = count, box = prefix alone;
//                     |             | past the newest: nothing; else cursor + 1, box filled
//   Enter             | becomes 0   | -
//   Clear             | becomes 0   | every name forgotten, cursor back to -1
#pragma once

#include "Core.h"

class ZCEditBox;

// The tell prefix typed in front of a partner's name.
constexpr TCHAR WHISPER_Prefix = 0x0022;
// The numbered UI event raised with the chat line after each fill-in.
constexpr INT WHISPER_UIEvent_LineFilled = 54;

struct ZCChatWhisperInfo {
    enum {
        MAX_NAMES = 64,        // partners kept; the oldest goes first
        MAX_NAME_LENGTH = 24,  // a name this long or longer is no character name
    };

    // Adds a partner, or moves a known one (compared ignoring case, keeping its first
    // spelling) to the newest place. Nothing for a null or empty name, one of MAX_NAME_LENGTH
    // or more characters, or one starting with '-'. The cursor goes to the newest name.
    void AddWhisperName(const TCHAR* Name);
    // The last tell target, kept as the name and one blank; nothing changes for a null or
    // empty name or one of MAX_NAME_LENGTH or more characters.
    void SetWhisperName(const TCHAR* Name);
    // Fills in Name (null: the newest partner, if any) after the prefix: the box gets the
    // name and one blank appended and UI event 54 tells the prefix, name and blank. The
    // attach flag is set in every case; the cursor does not move.
    void AttachWhisperName(const TCHAR* Name, ZCEditBox* Box);
    // Up (bOlder 1) or Down (bOlder 0) while the attach flag is set (see the table above).
    void ChangeWhisperName(INT bOlder, ZCEditBox* Box);
    // Enter in the chat box: Up and Down rest until the prefix is typed again.
    void OnEnter() { bAttached = 0; }
    // The chat window's Clear and OnDestroy: every name forgotten, the attach flag 0 and the
    // cursor back at the start, so no later Up or Down reads a place that is gone.
    void Clear();

    INT Num() const { return Names.Num(); }
    const FString& GetName(INT Index) const { return Names(Index); }

    TArray<FString> Names;  // oldest first, no two equal ignoring case
    INT Cursor = -1;        // the name Up or Down last put into the box
    FString LastTarget;     // the last tell target and one blank
    INT bAttached = 0;      // 1 once the prefix was typed into the empty box (or a name attached)

private:
    // The box holds Text alone, and UI event 54 tells it.
    static void FillLine(const FString& Text, ZCEditBox* Box);
};
