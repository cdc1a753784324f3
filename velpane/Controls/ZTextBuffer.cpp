/*
 * Keeps a zero-terminated character string in a block from the engine allocator. Insert grows the
 * block by at least GROW_STEP characters whenever the text plus its terminator would not fit,
 * copying the old text around the inserted text into the new block. Append and the text
 * constructor both go through Insert, and Empty and the destructor free the block. The
 * constructors, each successful insertion, each Empty and each GetAt that returns a pointer take a
 * fresh value from one counter shared by all buffers, so an unchanged stamp means unchanged text.
 */
#include "ZTextBuffer.h"

namespace {
INT BoundedLength(const TCHAR* Text) {
    INT N = 0;
    while (Text[N] && N < ZCTextBuffer::MaxLength) N++;
    return N;
}
}  // namespace

ZCTextBuffer::ZCTextBuffer() { NewStamp(); }

ZCTextBuffer::ZCTextBuffer(const TCHAR* Text) {
    NewStamp();
    Insert(Text, 0);
}

void ZCTextBuffer::NewStamp() {
    // One counter for every buffer, so a stamp is unique across all buffers and not just within
    // one.
    static QWORD Stamps = 0;
    m_nStamp = ++Stamps;
}

ZCTextBuffer::~ZCTextBuffer() { Empty(); }

void* ZCTextBuffer::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

void ZCTextBuffer::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

TCHAR* ZCTextBuffer::Allocate(INT Characters) {
    return (TCHAR*)GMalloc->Malloc((size_t)Characters * sizeof(TCHAR), TEXT("new"));
}

TCHAR* ZCTextBuffer::GetAt(INT Index) {
    if (!m_pData || Index < 0 || Index > m_nLength) return nullptr;
    NewStamp();  // the caller may write through it
    return m_pData + Index;
}

INT ZCTextBuffer::Insert(const TCHAR* Text, INT Position) {
    guard(ZCTextBuffer::Insert);
    if (!Text || !Text[0] || Position < 0 || Position > m_nLength) return 0;
    const INT N = BoundedLength(Text);
    // Written as a subtraction so the check itself cannot overflow: at a length of MaxLength any
    // nonempty text is refused.
    if (N > MaxLength - m_nLength) return 0;
    if (!m_pData) {
        m_pData = Allocate(GROW_STEP);
        m_nCapacity = GROW_STEP;
    }
    // Strict less-than keeps a slot for the terminator written below: with capacity 256 and length
    // 250, 5 characters fit in place but 6 need a new block.
    if (m_nLength + N < m_nCapacity) {
        // In place: the tail moves N places towards the end (memmove: the ranges overlap).
        appMemmove(m_pData + Position + N, m_pData + Position, (size_t)(m_nLength - Position) * sizeof(TCHAR));
        appMemcpy(m_pData + Position, Text, (size_t)N * sizeof(TCHAR));
    } else {
        // A new block: what stood before the position, the text, then the rest.
        m_nCapacity += N > GROW_STEP ? N : GROW_STEP;
        TCHAR* Block = Allocate(m_nCapacity);
        appMemcpy(Block, m_pData, (size_t)Position * sizeof(TCHAR));
        appMemcpy(Block + Position, Text, (size_t)N * sizeof(TCHAR));
        appMemcpy(Block + Position + N, m_pData + Position, (size_t)(m_nLength - Position) * sizeof(TCHAR));
        GMalloc->Free(m_pData);
        m_pData = Block;
    }
    m_nLength += N;
    // Both branches leave a slot at the new length for the terminator.
    m_pData[m_nLength] = 0;
    NewStamp();
    return N;
    unguard;
}

INT ZCTextBuffer::Append(const TCHAR* Text) { return Insert(Text, m_nLength); }

void ZCTextBuffer::Empty() {
    if (m_pData) GMalloc->Free(m_pData);
    m_pData = nullptr;
    m_nLength = 0;
    NewStamp();
}
