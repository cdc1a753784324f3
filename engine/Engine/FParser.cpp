// FParser: the engine's command-line splitter (see FParser.h).
#include "FParser.h"

FParser::FParser() : m_Separators(TEXT(" ")) {}

FParser::~FParser() = default;

void FParser::SetSperator(const TCHAR* Separators) {
    // A null list means no separators, so the whole line comes out as one token.
    m_Separators = Separators ? Separators : TEXT("");
}

UBOOL FParser::IsSeparator(TCHAR C) const {
    for (INT i = 0; i < m_Separators.Len(); i++)
        if (m_Separators[i] == C) return 1;
    return 0;
}

FString* FParser::SetString(const TCHAR* Text) {
    // Freeing the old tokens ends the life of every pointer handed out for the previous line.
    m_Tokens.clear();
    m_Pos = 0;
    m_bCut = 0;
    INT Len = Text ? appStrlen(Text) : 0;
    if (Len > MAX_LINE) {
        // A 1030-character line with a high surrogate at index 1023 keeps 1023 characters.
        Len = MAX_LINE;
        // Never keep half of a surrogate pair.
        if (Text[Len - 1] >= 0xD800 && Text[Len - 1] <= 0xDBFF) Len--;
        m_bCut = 1;
    }
    m_Line = Len ? FString(Text, Len) : FString();
    return GetNextToken();
}

FString* FParser::GetNextToken() {
    const INT Len = m_Line.Len();
    while (m_Pos < Len && IsSeparator(m_Line[m_Pos])) m_Pos++;
    if (m_Pos >= Len) return nullptr;
    const INT Start = m_Pos;
    while (m_Pos < Len && !IsSeparator(m_Line[m_Pos])) m_Pos++;
    // Growing the vector moves only the owning pointers, so tokens handed out earlier keep their
    // addresses.
    m_Tokens.push_back(std::make_unique<FString>(&m_Line[Start], m_Pos - Start));
    return m_Tokens.back().get();
}

FString FParser::GetRemainStr() const {
    const INT Len = m_Line.Len();
    // A local copy, so reading the rest leaves the next token where it was.
    INT Pos = m_Pos;
    while (Pos < Len && IsSeparator(m_Line[Pos])) Pos++;
    return Pos < Len ? m_Line.Mid(Pos) : FString();
}
