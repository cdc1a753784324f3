// Community board pages come from the server in numbered parts whose fields are other
// players' words. The input, as UTF-16 units split at zero units, is a run of board page
// texts fed to one assembler. Every part must stay within its buffer, the counters below
// their page's size, and no field may put a "<" of its own into a post page: the page may
// hold no more "<" than its template and the server's comment and thread parts.
#include "HtmlBoardPage.h"

#include <vector>

namespace {

INT FuzzBoardCountOpen(const FString& S) {
    INT N = 0;
    for (INT i = 0; i < S.Len(); i++) N += S[i] == '<';
    return N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size > (1 << 17)) return 0;
    const size_t Count = Size / 2;
    std::vector<TCHAR> Text(Count + 1, 0);
    for (size_t i = 0; i < Count; ++i) Text[i] = (TCHAR)(Data[2 * i] | Data[2 * i + 1] << 8);
    FBoardPageAssembler Assembler;
    size_t Start = 0;
    while (Start <= Count) {
        const TCHAR* Piece = &Text[Start];
        FString Before[4];
        for (INT i = 0; i < 4; i++) Before[i] = Assembler.GetPart(i);
        FBoardPage Page;
        const UBOOL bShown = Assembler.Take(Piece, Page);
        for (INT i = 0; i < BOARDPART_Count; i++)
            if (Assembler.GetPart(i).Len() > BOARD_PART_UNITS - 1) __builtin_trap();
        if (Assembler.GetPostCount() >= 4 || Assembler.GetEditCount() >= 2 || Assembler.GetJoinedCount() >= 3)
            __builtin_trap();
        if (bShown && Page.Kind == BOARDPAGE_Post) {
            // The part just taken may have replaced one of the four; bound by the larger.
            INT Allowed = 0;
            for (INT i : {BOARDPART_Template, BOARDPART_Comment, BOARDPART_Thread}) {
                FString Now = FString(Piece);
                INT Mine = FuzzBoardCountOpen(Now);
                INT Old = FuzzBoardCountOpen(Before[i]);
                Allowed += Mine > Old ? Mine : Old;
            }
            if (FuzzBoardCountOpen(Page.Html) > Allowed) __builtin_trap();
        }
        while (Start < Count && Text[Start]) Start++;
        Start++;
    }
    return 0;
}
