// The text work of the Thai page word-wrap tool (Q5WordWrapperWnd), kept apart from the
// window so that it can be tested and fuzzed without one:
//   - the wire format of the word-wrap server: a request (width, count, UTF-16LE text) and a
//     reply (count, UTF-16LE text with "<br1>" at each line break), read through a reader
//     callback so the socket and a memory buffer share one reader;
//   - FWordWrapPage: the page being converted and its scan position; a reply's lines are
//     found in the page text, tags skipped, and "<br1>" is put after each;
//   - the tag repair: font and link spans that a break cuts are closed before it and opened
//     again after it;
//   - the blank collapse of a loaded page.
#pragma once

#include <functional>
#include <vector>

#include "Core.h"

enum {
    // A request is at most 4096 bytes: 8 bytes of header and 2044 characters.
    WORDWRAP_REQUEST_BYTES = 4096,
    WORDWRAP_MAX_RUN_CHARS = (WORDWRAP_REQUEST_BYTES - 8) / 2,
    // A reply is at most 4096 bytes: its count and 2046 characters.
    WORDWRAP_REPLY_BYTES = 4096,
    WORDWRAP_MAX_REPLY_CHARS = (WORDWRAP_REPLY_BYTES - 4) / 2,
    // The largest page file converted (a page of the game is a few kilobytes).
    WORDWRAP_MAX_FILE_BYTES = 1 << 20,
    // Repair passes for font spans, then for link spans: each pass splits one break of a span.
    WORDWRAP_FIX_PASSES = 20,
};

// The line-break tag the tool writes into the page and the server writes into its reply.
#define WORDWRAP_BREAK_TAG TEXT("<br1>")

// The request for one text run: width, character count and the characters, little-endian.
// 0 (Out empty) for a run longer than WORDWRAP_MAX_RUN_CHARS.
UBOOL WordWrapBuildRequest(const TCHAR* Text, INT Length, INT Width, TArray<BYTE>& Out);

// Reads Length bytes into Data; 0 when they cannot be had (closed, failed, timed out).
using FWordWrapReader = std::function<UBOOL(void* Data, INT Length)>;

// Reads one reply: its count, then that many UTF-16LE characters. 0 with Why filled when the
// count is negative or larger than a reply may be ("does not fit"), or when the bytes stop
// coming. A count of 0 gives an empty Out.
UBOOL WordWrapReadReply(const FWordWrapReader& Read, FString& Out, FString& Why);

// Replaces every run of blanks by one blank.
void WordWrapCollapseBlanks(FString& Text);

// Font passes, then link passes, over Text (see the .cpp for one pass).
void WordWrapFixTags(FString& Text);

// The page being converted, and where the search for the next line starts.
struct FWordWrapPage {
    FString Text;
    INT ScanPos = 0;

    // The lines of a server reply, in order: each line before a "<br1>" is placed; the text
    // after the last "<br1>" is not (it needs no break).
    void InsertBreaks(const FString& Wrapped);
    // Finds Line in the page text from the scan position on, skipping the font and link tags
    // that stand between its characters, puts "<br1>" directly after its last character and
    // moves the scan position past the break. A line that is not found moves the scan
    // position to the end of the page: what the server broke after it cannot be matched
    // either, since lines come in page order.
    void PlaceLine(const FString& Line);
    // The scan starts at the page's beginning again. A page given a new Text is Reset (its
    // memory of where the next ">" is found is dropped with it).
    void Reset();

private:
    // One line placed from Scan on, its break kept in Breaks: both in the text as it stands,
    // without the breaks not yet put in (all of them lie before Scan, and the search never
    // looks back). False when the page has no more room for lines.
    bool PlaceLineFrom(const char16_t* Line, size_t Length, size_t& Scan, std::vector<size_t>& Breaks);
    // Puts the breaks found from the scan position on into the text, in one pass, and moves
    // the scan position to Scan in the text with them.
    void PutBreaks(const std::vector<size_t>& Breaks, size_t Scan);
    size_t SkipTags(size_t At);
    // Where the break after Line goes (the text position after its last character) when it is
    // found from Scan on, npos when not. Line has two characters at least.
    size_t FindLine(const std::u16string& Line, size_t Scan);

    // The text holds no ">" in [m_GapFrom, m_GapTo), and m_GapTo is the text's end or a ">"
    // (m_GapFrom npos: nothing known), as long as the text is m_MemoSize characters long; a
    // text of another length is new to the page.
    size_t m_GapFrom = (size_t)-1;
    size_t m_GapTo = (size_t)-1;
    size_t m_MemoSize = (size_t)-1;
};
