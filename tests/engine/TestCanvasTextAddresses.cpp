// Texts are looked for first by their address, then compared: whatever a buffer holds now,
// and in whichever box it is asked for, it gets the layout of what it holds.
#include "TestCanvasSupport.h"

namespace {

TEST_F(FCanvasTest, ABufferSeenBeforeIsComparedNotTrusted) {
    auto Width = [&](const TCHAR* Text, INT Box = 0) {
        FTextSize S;
        Canvas->GetTextSize(Text, &S, Box, 0, Box > 0, 0, nullptr, 0);
        return S.Width;
    };
    auto Height = [&](const TCHAR* Text, INT Box) {
        FTextSize S;
        Canvas->GetTextSize(Text, &S, Box, 0, Box > 0, 0, nullptr, 0);
        return S.Height;
    };
    TCHAR Buffer[16] = {'A', 'A', 'A', ' ', 'B', 'B', 'B', 0};
    // One buffer asked for in two boxes, again and again: each box its own layout.
    for (INT Round = 0; Round < 3; Round++) {
        EXPECT_EQ(Width(Buffer, 30), 21);
        EXPECT_EQ(Height(Buffer, 30), 24);
        EXPECT_EQ(Width(Buffer), 49);
        EXPECT_EQ(Height(Buffer, 0), 12);
        EXPECT_EQ(Canvas->DrawTextSimple(0, 0, 0xFFFFFFFF, Buffer), 49);
    }
    // Changed in place, in length and in content.
    Buffer[3] = 0;
    EXPECT_EQ(Width(Buffer, 30), 21);
    EXPECT_EQ(Width(Buffer), 21);
    Buffer[3] = 'A';
    EXPECT_EQ(Width(Buffer, 30), 28);
    // The same characters in Thai cells, at the same address: made into cells again, never
    // taken for the plain text it held (the vowel mark rides on the character before).
    const TCHAR Thai[] = {0x0E01, 0x0E34, 0x0E01, 0};
    for (INT i = 0; i < 4; i++) Buffer[i] = Thai[i];
    EXPECT_EQ(Width(Buffer), 14);
    EXPECT_EQ(Width(Buffer), 14);
    Buffer[0] = 'A', Buffer[1] = 'A', Buffer[2] = 'A', Buffer[3] = 0;
    EXPECT_EQ(Width(Buffer), 21);
    // Many buffers: some share an entry of the address table; every one keeps its own text.
    std::vector<FString> Texts;
    for (INT i = 0; i < 20000; i++) Texts.push_back(FString::Printf(TEXT("%d"), i));
    for (INT Round = 0; Round < 2; Round++)
        for (INT i = 0; i < (INT)Texts.size(); i++) ASSERT_EQ(Width(*Texts[i]), 7 * Texts[i].Len()) << i;
    // A font with other metrics: nothing kept for an address is used.
    Font->Setup(9, 12);
    EXPECT_EQ(Width(Buffer), 27);
    EXPECT_EQ(Width(*Texts[123]), 27);
}

}  // namespace
