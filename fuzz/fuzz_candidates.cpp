// A candidate list is a block the input method fills: whatever size, count, offsets, page start,
// page size and selection it reports, reading it stays inside the block, every candidate text is
// terminated and bounded, and a candidate box filled from it holds one page at most.
#include <cstring>

#include "Engine.h"
#include "ZCandidateBox.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static ZCCandidateBox* Box = new ZCCandidateBox(9, 15);
    if (Size > 1 << 16) return 0;
    ZCCandidateList List;
    List.Assign(Data, (DWORD)Size);
    const DWORD Count = List.GetCount();
    if (Size < 24 ? Count != 0 : Count > (Size - 24) / 4) __builtin_trap();
    TCHAR Text[ZCCandidateList::TEXT_UNITS];
    for (DWORD i = 0; i < Count + 2 && i < 64; i++) {
        const INT Len = List.GetCandidate(i, Text, ZCCandidateList::TEXT_UNITS);
        if (Len >= ZCCandidateList::TEXT_UNITS || (Len >= 0 && Text[Len] != 0)) __builtin_trap();
        if (i >= Count && Len != -1) __builtin_trap();
    }
    Box->FillFromList(List, 9);
    const DWORD PageSize = List.GetPageSize();
    if ((DWORD)Box->GetEntryCount() > Count) __builtin_trap();
    if (PageSize > 0 && (DWORD)Box->GetEntryCount() > PageSize) __builtin_trap();
    if (Box->GetRows() < 1 || Box->GetRows() > ZCCandidateBox::MAX_ROWS) __builtin_trap();
    for (INT i = 0; i < Box->GetEntryCount(); i++)
        if (appStrlen(Box->GetEntry(i)) >= ZCCandidateBox::ENTRY_UNITS) __builtin_trap();
    for (INT k = 0; k < 3; k++) {
        Box->SelectNext();
        Box->SelectPrev();
    }
    return 0;
}
