// ZCTextBuffer: a growable, zero-terminated buffer of 16-bit characters for texts that grow
// by insertion (list-box rows, combo-box elements, chat marks). The characters come from the
// engine allocator (GMalloc, tag "new"): 256 at the first insertion, then at least 256 more
// whenever a text does not fit.
//
// Two further words travel with the text for the buffer's owner; the list box keeps a row's
// text colour (ARGB) and its indent in pixels there.
#pragma once

#include "Core.h"

class ZCTextBuffer {
public:
    enum { GROW_STEP = 256 };

    // All fields 0: no characters yet.
    ZCTextBuffer();
    // The same, then Insert(Text, 0).
    explicit ZCTextBuffer(const TCHAR* Text);
    ~ZCTextBuffer();
    ZCTextBuffer(const ZCTextBuffer&) = delete;
    ZCTextBuffer& operator=(const ZCTextBuffer&) = delete;

    // Plain records take their memory from the engine allocator.
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);

    // The character at Index; Index == length gives the terminator. Null for an index outside
    // 0 .. length or before the first insertion.
    TCHAR* GetAt(INT Index);
    // Inserts Text before the character at Position and returns the number of characters
    // inserted: 0 for a null or empty text, a position outside 0 .. length, or a text that
    // would take the buffer past MaxLength.
    INT Insert(const TCHAR* Text, INT Position);
    // Insert at the end.
    INT Append(const TCHAR* Text);
    // Frees the characters; the capacity keeps its value until the next allocation.
    void Empty();

    // The text (an empty text before the first insertion); never null.
    const TCHAR* GetText() const { return m_pData ? m_pData : TEXT(""); }
    // Names the buffer's content: a buffer made, changed or handed out for writing (GetAt)
    // takes a stamp no buffer has had before, so the same stamp means the same text without
    // reading it (a buffer freed and another made at its address differ by their stamps).
    QWORD GetStamp() const { return m_nStamp; }
    INT GetLength() const { return m_nLength; }
    INT GetCapacity() const { return m_nCapacity; }
    const TCHAR* GetData() const { return m_pData; }

    // The owner's two words.
    DWORD GetColor() const { return m_dwColor; }
    void SetColor(DWORD Color) { m_dwColor = Color; }
    INT GetIndent() const { return m_nIndent; }
    void SetIndent(INT Indent) { m_nIndent = Indent; }

    // The longest text a buffer holds; an insertion beyond it is refused whole, so the
    // capacity arithmetic never overflows.
    enum { MaxLength = 0x3FFFFFF0 };

private:
    static TCHAR* Allocate(INT Characters);
    void NewStamp();

    INT m_nCapacity = 0;
    TCHAR* m_pData = nullptr;
    INT m_nLength = 0;
    DWORD m_dwColor = 0;  // the list box's row colour
    INT m_nIndent = 0;    // the list box's row indent
    QWORD m_nStamp = 0;
};
