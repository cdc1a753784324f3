// The page tokenizer of the HTML viewer: HtmlElement (one token), Parser and ListParser.
//
// A page is UTF-16 text, read whole from a file or handed over as a string. ListParser turns
// it into a flat list of elements (text runs, start and end tags, comments) in one forgiving
// pass: no tree, no nesting check, no error for bad markup; whatever is not a recognisable
// tag is text. Afterwards the text runs get their entities and game-data codes replaced
// ("&$n;" system string, "&%n;" "&^n;" "&*n;" castle texts, "&@n;" NPC name, "&#n;" item
// name). Layout walks the list once and never looks at the source again.
#pragma once

#include <memory>
#include <new>
#include <vector>

#include "Core.h"
#include "HtmlDtd.h"

// Blanks of the page dialect: tab, line feed, carriage return and space.
inline UBOOL HtmlIsBlank(TCHAR C) { return C == '\t' || C == '\n' || C == '\r' || C == ' '; }

// The page dialect's string-to-integer rule: leading blanks, an optional sign, decimal
// digits; anything else ends the number; no digits give 0. Saturates instead of overflowing.
INT HtmlAtoi(const TCHAR* S);

// One attribute a tag's row accepts: its number in the row's list and its zero-terminated value.
struct FHtmlAttribute {
    INT Number;
    const TCHAR* Value;
};

class HtmlElement {
public:
    INT Kind = HEK_None;    // EHtmlElementKind, or any tag kind of the table
    INT IsStart = 0;        // 1 start tag or text; 0 end tag or comment
    FString Text;
    // In source order; they and their values lie in the element's list, and go with it.
    const FHtmlAttribute* Attributes = nullptr;
    INT NumAttributes = 0;

    UBOOL HasAttribute(INT Number) const;
    // The value of the first attribute of that number, or null.
    const TCHAR* GetAttribute(INT Number) const;
    // The attribute read by HtmlAtoi; Default when the element does not carry it.
    INT GetAttributeInt(INT Number, INT Default) const;
};

// The elements in page order. A list made by ListParser owns its elements and their
// attributes: they lie side by side in a few blocks of the list's own, made and freed with
// it, rather than a heap object or three each.
class FHtmlElementList : public TArray<HtmlElement*> {
public:
    FHtmlElementList() = default;
    ~FHtmlElementList();
    FHtmlElementList(const FHtmlElementList&) = delete;
    FHtmlElementList& operator=(const FHtmlElementList&) = delete;

private:
    friend class ListParser;
    // Room for elements; an element is made in its place when it is needed.
    struct FBlock {
        HtmlElement* Room;
        INT Size;
    };
    std::vector<FBlock> Blocks;
    INT BlockUsed = 0;  // elements of the last block in use
    INT BlockMade = 0;  // elements of the last block made: those in use and at most one more
    INT BlockSize = 0;
    // The attributes and their values.
    std::vector<std::unique_ptr<unsigned char[]>> Store;
    size_t StoreUsed = 0;  // bytes of the last block in use
    size_t StoreSize = 0;
};

class Parser {
public:
    virtual ~Parser() = default;
    void ClearError() {
        m_bOutOfMemory = 0;
        m_bTooLarge = 0;
    }
    UBOOL IsOutOfMemory() const { return m_bOutOfMemory; }
    // The last page read or tokenized was refused for its size (HtmlObject.h, the page limits).
    UBOOL IsTooLarge() const { return m_bTooLarge; }

protected:
    UBOOL m_bOutOfMemory = 0;
    UBOOL m_bTooLarge = 0;
};

class ListParser : public Parser {
public:
    ~ListParser() override;

    // Reads the whole file and keeps it until the next read or FreeHtmlFile: the bytes are
    // UTF-16 little-endian from the first byte on, ended by two zero bytes added after the
    // file (an odd last byte pairs with the first of them). Null when the file cannot be
    // opened, or (logged, IsTooLarge) when it holds more than HTML_MAX_PAGE_CHARS units; its
    // size is known before a byte is read. Null as well (logged, as a file that cannot be
    // read) when the file's markup plainly is not UTF-16 little-endian: its characters hold no
    // "<" while its bytes spell tags in another form in two places or more (8-bit text with
    // no zero byte, or big-endian UTF-16). Read that way it would be a run of unrelated
    // characters without a tag, an empty page in place of the one shown. Every other file is
    // read, whatever characters whose low byte is a "<" it holds.
    const TCHAR* ReadHtmlFile(const TCHAR* Path);
    void FreeHtmlFile();
    // The raw bytes of the last file read, the two zero bytes included.
    const TArray<BYTE>& GetFileBytes() const { return m_FileBytes; }

    // A new element list for a zero-terminated text (null text gives an empty list), owned
    // by the caller and freed with DeleteElementList. A byte-order mark at the very start of
    // the text is skipped, never shown as a character. Null (logged, IsTooLarge) for a text
    // of more than HTML_MAX_PAGE_CHARS units or HTML_MAX_ELEMENTS elements.
    FHtmlElementList* CreateElementList(const TCHAR* Text);
    static void DeleteElementList(FHtmlElementList* List);

    // Rewrites one text run: the eight entities, then the game-data codes.
    static void ReplaceEntities(FString& Text);

    const Dtdef& GetDtd() const { return m_Dtd; }

private:
    struct FTagName {
        INT Code = -100;  // row of the table, -1 comment, -10 unknown tag, -100 not a tag
        INT IsStart = 1;
        const TCHAR* End = nullptr;
    };
    // A fresh element in the list's blocks, or null when no room can be had; it is the list's
    // once TakeElement counts it in, and is used again by the next NewElement until then.
    static HtmlElement* NewElement(FHtmlElementList& List) {
        if (List.BlockUsed == List.BlockSize && !NewElementBlock(List)) return nullptr;
        HtmlElement* E = List.Blocks.back().Room + List.BlockUsed;
        if (List.BlockMade == List.BlockUsed) {
            new (E) HtmlElement;
            List.BlockMade++;
        }
        return E;
    }
    static UBOOL NewElementBlock(FHtmlElementList& List);
    static void TakeElement(FHtmlElementList& List) { List.BlockUsed++; }
    // Room for Bytes bytes in the list's store, aligned to 8, kept until the list goes.
    static unsigned char* NewStore(FHtmlElementList& List, size_t Bytes);
    FTagName ParseTagName(const TCHAR* Lt) const;
    static const TCHAR* SkipTag(HtmlElement* E, const TCHAR* Start);
    // Reads a text run from P into E's text; bHasAmp tells whether it holds an "&".
    const TCHAR* ReadText(HtmlElement* E, const TCHAR* P, UBOOL& bHasAmp) const;
    const TCHAR* ParseAttributes(FHtmlElementList& List, HtmlElement* E, INT Row, const TCHAR* P);
    const TCHAR* ReadExtendBlock(HtmlElement* E, INT Row, const TCHAR* Start) const;

    Dtdef m_Dtd;
    // The attributes of the tag being read, their values still in the page's text.
    struct FAttrSpan {
        INT Number;
        const TCHAR* Value;
        size_t Len;
    };
    std::vector<FAttrSpan> m_Attrs;
    INT m_LastKind = 0;
    const TCHAR* m_TextEnd = nullptr;  // the terminator of the text being tokenized
    std::vector<HtmlElement*> m_AmpRuns;  // its text runs that hold an "&"
    TArray<BYTE> m_FileBytes;
    TArray<TCHAR> m_FileText;
};
