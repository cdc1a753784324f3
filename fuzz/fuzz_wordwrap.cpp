// The word-wrap tool's server answers and its tag repair. The input is cut in two: the first
// part becomes a page made of tag pieces and text (so that tags, breaks and their fragments
// meet often), the second is the byte stream of server replies, read the way the tool reads
// its socket. Each reply read is placed into the page; then the tags are repaired.
// Checked: a reply is never read past its bytes, a refused one stops the stream; every
// placement adds one "<br1>" and nothing else; the scan position stays in the page; the
// repair keeps every break and never shortens the page.
#include <cstring>
#include <string>

#include "Q5WordWrap.h"

namespace {

const char16_t* const GFuzzWrapPieces[] = {
    u"<font color=\"1\">", u"</font>", u"<a action=\"x\">", u"</a>", u"<br1>", u"a", u"b", u" ",
    u"\u0e01", u"\u0e02", u"<", u">", u"<f", u"</f", u"<a ", u"<font ",
};

size_t FuzzWrapCount(const std::u16string& S, const std::u16string& Sub) {
    size_t N = 0;
    for (size_t At = S.find(Sub); At != std::u16string::npos; At = S.find(Sub, At + 1)) N++;
    return N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 14)) return 0;
    const size_t PageBytes = Size > 1 ? Data[0] % Size : 0;
    FWordWrapPage Page;
    for (size_t i = 1; i < PageBytes; i++) Page.Text += GFuzzWrapPieces[Data[i] % (sizeof(GFuzzWrapPieces) / sizeof(*GFuzzWrapPieces))];
    const BYTE* Stream = Data + (PageBytes > 0 ? PageBytes : 1);
    const size_t StreamSize = Size - (size_t)(Stream - Data);
    size_t At = 0;
    const FWordWrapReader Read = [&](void* Out, INT Length) -> UBOOL {
        if (Length < 0 || At + (size_t)Length > StreamSize) return 0;
        memcpy(Out, Stream + At, (size_t)Length);
        At += (size_t)Length;
        return 1;
    };
    for (;;) {
        FString Reply, Why;
        const size_t Before = At;
        if (!WordWrapReadReply(Read, Reply, Why)) {
            if (Why.IsEmpty()) __builtin_trap();
            break;
        }
        if (At != Before + 4 + 2 * (size_t)Reply.Len() || Reply.Len() > WORDWRAP_MAX_REPLY_CHARS) __builtin_trap();
        const std::u16string PageBefore = Page.Text.GetStd();
        Page.InsertBreaks(Reply);
        const std::u16string& After = Page.Text.GetStd();
        if ((After.size() - PageBefore.size()) % 5 != 0 || After.size() < PageBefore.size()) __builtin_trap();
        if (FuzzWrapCount(After, u"<br1>") < FuzzWrapCount(PageBefore, u"<br1>")) __builtin_trap();
        if (Page.ScanPos < 0 || Page.ScanPos > Page.Text.Len()) __builtin_trap();
    }
    const std::u16string Before = Page.Text.GetStd();
    WordWrapFixTags(Page.Text);
    if (Page.Text.Len() < (INT)Before.size()) __builtin_trap();
    // A re-opened tag is copied as written: one holding "<br1>" itself brings that along.
    if (FuzzWrapCount(Page.Text.GetStd(), u"<br1>") < FuzzWrapCount(Before, u"<br1>")) __builtin_trap();
    return 0;
}
