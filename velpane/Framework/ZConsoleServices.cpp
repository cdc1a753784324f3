// The console services' global, the canvas kept for text measuring, the XML UI's
// diagnostics and the character-name checks.
#include "ZConsoleServices.h"

#include "UnCanvas.h"
#include "UnFont.h"

ZConsoleServices* GConsoleServices = nullptr;
UCanvas* GConsoleCanvas = nullptr;

namespace {

enum { XMLUI_MSG_BUFFER = 4096 };

// A character a character name may hold: ASCII letters and digits, and letters of other
// scripts (blanks, punctuation, symbols, private-use and unpaired surrogate code units
// excluded).
UBOOL IsNameCharacter(TCHAR C) {
    if (C < 0x80) return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
    if (C < 0xC0 || C == 0xD7 || C == 0xF7) return 0;
    if (C >= 0x2000 && C <= 0x2BFF) return 0;  // punctuation, symbols, arrows, box drawing
    if (C >= 0x3000 && C <= 0x303F) return 0;  // CJK punctuation and the ideographic space
    if (C >= 0xD800 && C <= 0xF8FF) return 0;  // surrogates and private use
    if (C >= 0xFE00 && C <= 0xFE6F) return 0;  // variation selectors, small and vertical forms
    if (C >= 0xFF00 && C <= 0xFF20) return 0;  // full-width punctuation and digits' neighbours
    if (C >= 0xFFF0) return 0;
    return 1;
}

}  // namespace

// ---- Diagnostics -------------------------------------------------------------------------

FXMLUIMessageSink GXMLUIMessageSink = nullptr;

void XMLUIPrintV(UBOOL bError, const TCHAR* Fmt, va_list Args) {
    TCHAR Buffer[XMLUI_MSG_BUFFER];
    Buffer[0] = 0;
    appVsnprintf(Buffer, XMLUI_MSG_BUFFER, Fmt ? Fmt : TEXT(""), Args);
    Buffer[XMLUI_MSG_BUFFER - 1] = 0;
    GWarn->Logf(bError ? TEXT("XMLUI ERROR - %s") : TEXT("XMLUI - %s"), Buffer);
    if (GXMLUIMessageSink) GXMLUIMessageSink(bError, Buffer);
}

void XMLUIPrintMsg(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    XMLUIPrintV(0, Fmt, Args);
    va_end(Args);
}

void XMLUIPrintErrorMsg(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    XMLUIPrintV(1, Fmt, Args);
    va_end(Args);
}

// ---- Character names ---------------------------------------------------------------------

INT ZConsoleServices::HasInvalidCharacter(const TCHAR* Name) {
    if (!Name || !*Name) return 1;
    UQ5Font* Font = GConsoleCanvas ? GConsoleCanvas->GetFont(0) : nullptr;
    for (const TCHAR* P = Name; *P; ++P) {
        if (*P < 0x20) return 1;
        if (Font && *P != ' ' && !Font->FindGlyph(*P)) return 1;
    }
    return 0;
}

INT ZConsoleServices::IsValidCharacterName(const TCHAR* Name) {
    if (!Name || !*Name) return 0;
    for (const TCHAR* P = Name; *P; ++P) {
        // Letters of any script and digits; no blanks, punctuation or control characters,
        // so a name can never carry a second word into a command.
        if (!IsNameCharacter(*P)) return 0;
    }
    return 1;
}
