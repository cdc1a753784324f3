/*
 * Places list boxes and text list boxes on the simple-control panel at (BoxX, BoxY) with control
 * id 41, shown and receiving post-paint. It also adds numbered rows and reads rows and text widths
 * back for the tests.
 */
#include "ListBoxTestSupport.h"

#include "UnCanvas.h"
#include "ZGDevice.h"

ZCListBox* FListBoxTest::MakeListBox(INT MaxRow, INT ShowRow, INT Width, INT Height, UBOOL bAutoScroll) {
    ZCListBox* Box = NewWnd<ZCListBox>(MaxRow, ShowRow);
    // Auto-scroll is set before the box is registered.
    Box->SetAutoScroll(bAutoScroll);
    return Add(Box, "List", ID, BoxX, BoxY, Width, Height, ZWS_SHOW | ZWS_POSTPAINT);
}

ZCTextListBox* FListBoxTest::MakeTextListBox(INT MaxRow, INT ShowRow, BYTE bShowScrollBar, INT RowSpacing, INT Width,
                                             INT Height) {
    ZCTextListBox* Box = NewWnd<ZCTextListBox>(MaxRow, ShowRow, bShowScrollBar, RowSpacing);
    return Add(Box, "Chat", ID, BoxX, BoxY, Width, Height, ZWS_SHOW | ZWS_POSTPAINT);
}

void FListBoxTest::AddRows(ZCListBox* Box, INT Count, INT First) {
    // Adds rows First to First+Count-1: Count 3 and First 5 give "row 5" to "row 7" with data 105
    // to 107, and Count 0 adds nothing.
    for (INT i = First; i < First + Count; i++)
        Box->AddString(*FString::Printf(TEXT("row %d"), i), 0xFFFFFFFF, 100 + i);
}

std::vector<std::string> FListBoxTest::RowTexts(const ZCListBox* Box) {
    std::vector<std::string> Out;
    for (INT i = 0; i < Box->GetRowNum(); i++) Out.push_back(ToUtf8(FString(Box->GetRowText(i))));
    return Out;
}

INT FListBoxTest::TextWidth(const TCHAR* Text) {
    FTextSize Size;
    // Measured through the device on the viewport canvas, whose font slots the simple-control
    // SetUp filled.
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}
