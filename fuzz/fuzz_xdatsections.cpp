// The Shortcut, DefaultPosition and Option section records of interface.xdat. The first byte
// picks the section kind; the rest is its record. A damaged record fails cleanly, and what a
// record that reads back holds stays within the limits the readers set.
#include "UnFile.h"
#include "Velpane.h"
#include "XMLDefaultPositionData.h"
#include "XMLOptionData.h"
#include "XMLShortcutData.h"

namespace {

template <class T> void FuzzSection(const BYTE* Data, INT Size) {
    FBufferReader Ar(Data, Size);
    T Section;
    if (Section.Serialize(Ar) && !Ar.IsError() && Section.GetItems().Num() > 100000) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 20)) return 0;
    switch (Data[0] % 3) {
        case 0: FuzzSection<XMLShortcutData>(Data + 1, (INT)Size - 1); break;
        case 1: FuzzSection<XMLDefaultPositionData>(Data + 1, (INT)Size - 1); break;
        default: FuzzSection<XMLOptionData>(Data + 1, (INT)Size - 1); break;
    }
    return 0;
}
