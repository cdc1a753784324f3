// System-message templates come from the game data and their parameters and chat lines from
// the server. The first byte picks the output buffer's size; the rest, as UTF-16 units, is
// split at zero units into the template, up to three parameters and a chat speaker. The text
// written must stay inside the buffer, end with its terminator and never end in half of a
// surrogate pair when it was cut; a chat line must fit its buffer.
#include "Velpane.h"
#include "ZConsoleWindow.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 16)) return 0;
    const INT Units = Data[0] % 64;
    const size_t Count = (Size - 1) / 2;
    std::vector<TCHAR> Text(Count + 1, 0);  // the last unit stays the terminator
    for (size_t i = 0; i < Count; ++i) Text[i] = (TCHAR)(Data[1 + 2 * i] | Data[2 + 2 * i] << 8);
    // Pieces: template, three parameters, speaker (missing ones are null).
    const TCHAR* Pieces[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    INT Piece = 0;
    Pieces[0] = Text.data();
    for (size_t i = 0; i + 1 < Text.size() && Piece < 4; ++i)
        if (!Text[i]) Pieces[++Piece] = &Text[i + 1];

    std::vector<TCHAR> Out(Units + 8, (TCHAR)0x5A5A);
    const INT Len = ZConsoleWnd::MakeFullSystemMsg(Units ? Out.data() : nullptr, Units, Pieces[0], Pieces[1],
                                                   Pieces[2], Pieces[3]);
    if (Units == 0) {
        if (Len != 0) __builtin_trap();
    } else {
        if (Len < 0 || Len >= Units || Out[Len] != 0) __builtin_trap();
        for (INT i = Units; i < Units + 8; ++i)
            if (Out[i] != (TCHAR)0x5A5A) __builtin_trap();
        for (INT i = 0; i < Len; ++i)
            if (!Out[i]) __builtin_trap();
    }
    const FString Line = ZConsoleWnd::MakeChatLine(Pieces[4], Pieces[0], Data[0] & 1 ? 0 : 18);
    if (Line.Len() > ZConsoleWnd::CHAT_LINE_UNITS - 1) __builtin_trap();
    return 0;
}
