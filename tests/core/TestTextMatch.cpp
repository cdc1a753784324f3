// Whether a caller's text is a kept copy: every length around the eight-character chunks, a
// difference at each place, texts shorter and longer than the copy, the character count of
// a cut text, and texts and kept copies that end at or near the last bytes of a page
// followed by one that cannot be read.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "UnTextMatch.h"

namespace {

std::u16string Letters(size_t N) {
    std::u16string S;
    for (size_t i = 0; i < N; i++) S.push_back((char16_t)('a' + i % 26));
    return S;
}

TEST(TextMatchTest, EveryLengthAndEveryPlaceOfADifference) {
    for (size_t N = 0; N <= 40; N++) {
        const std::u16string Kept = Letters(N);
        EXPECT_TRUE(appTextMatchesKept(Kept.c_str(), Kept.data(), N)) << N;
        // Shorter by one (its terminator meets a kept letter) and longer by one.
        if (N > 0) {
            const std::u16string Shorter = Kept.substr(0, N - 1);
            EXPECT_FALSE(appTextMatchesKept(Shorter.c_str(), Kept.data(), N)) << N;
            EXPECT_TRUE(appTextStartsWithKept((Kept + u"z").c_str(), Kept.data(), N)) << N;
        }
        EXPECT_FALSE(appTextMatchesKept((Kept + u"z").c_str(), Kept.data(), N)) << N;
        for (size_t At = 0; At < N; At++) {
            std::u16string Other = Kept;
            Other[At] = u'\x263A';
            EXPECT_FALSE(appTextMatchesKept(Other.c_str(), Kept.data(), N)) << N << " at " << At;
            EXPECT_FALSE(appTextStartsWithKept(Other.c_str(), Kept.data(), N)) << N << " at " << At;
        }
    }
}

// A text whose terminator is the last character of a readable page, the next page closed to
// reading: every length of a copy longer than the text, and the text itself, are answered
// without a fault.
TEST(TextMatchTest, ATextAtTheEndOfAPageIsNotReadBeyondIt) {
    const size_t Page = (size_t)sysconf(_SC_PAGESIZE);
    void* Map = mmap(nullptr, 2 * Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(Map, MAP_FAILED);
    char* Bytes = (char*)Map;
    ASSERT_EQ(mprotect(Bytes + Page, Page, PROT_NONE), 0);
    for (size_t Len = 0; Len <= 20; Len++) {
        TCHAR* Text = (TCHAR*)(Bytes + Page) - (Len + 1);
        const std::u16string Chars = Letters(Len);
        memcpy(Text, Chars.data(), Len * sizeof(TCHAR));
        Text[Len] = 0;
        EXPECT_TRUE(appTextMatchesKept(Text, Chars.data(), Len)) << Len;
        const std::u16string Longer = Letters(Len + 9);
        EXPECT_FALSE(appTextMatchesKept(Text, Longer.data(), Longer.size())) << Len;
        EXPECT_FALSE(appTextStartsWithKept(Text, Longer.data(), Longer.size())) << Len;
    }
    munmap(Map, 2 * Page);
}

// Both sides next to a page that cannot be read, for every pair of lengths up to 40: the
// text ends (terminator included) some characters before the end of its page, and the kept
// characters (no terminator after them) end exactly at the end of theirs. The text is the
// kept one's beginning or continues it, and differs from it at no place, at each place in
// turn, or only at its terminator; the answer is the plain character-by-character one, and
// nothing past either page is read.
TEST(TextMatchTest, EveryLengthNextToAPageThatCannotBeRead) {
    const size_t Page = (size_t)sysconf(_SC_PAGESIZE);
    char* Bytes = (char*)mmap(nullptr, 4 * Page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE((void*)Bytes, MAP_FAILED);
    ASSERT_EQ(mprotect(Bytes + Page, Page, PROT_NONE), 0);
    ASSERT_EQ(mprotect(Bytes + 3 * Page, Page, PROT_NONE), 0);
    TCHAR* const TextPageEnd = (TCHAR*)(Bytes + Page);
    TCHAR* const KeptPageEnd = (TCHAR*)(Bytes + 3 * Page);
    // What the matcher must answer: Text[0..N) equals Kept[0..N), read one by one.
    auto StartsWith = [](const TCHAR* Text, const TCHAR* Kept, size_t N) {
        for (size_t i = 0; i < N; i++)
            if (Text[i] != Kept[i]) return false;
        return true;
    };
    const size_t MaxLen = 40;
    for (size_t N = 0; N <= MaxLen; N++) {
        TCHAR* Kept = KeptPageEnd - N;
        const std::u16string KeptChars = Letters(N);
        memcpy(Kept, KeptChars.data(), N * sizeof(TCHAR));
        for (size_t Len = 0; Len <= MaxLen; Len++) {
            // Where the text's terminator sits: the last character of the page, or a few before.
            for (size_t Gap = 0; Gap <= 9; Gap++) {
                TCHAR* Text = TextPageEnd - Gap - (Len + 1);
                const std::u16string Chars = Letters(Len);
                // -1: no place changed; else the place changed (Len: the terminator, when the
                // kept text goes on past it, is what differs).
                for (long At = -1; At < (long)Len; At++) {
                    memcpy(Text, Chars.data(), Len * sizeof(TCHAR));
                    Text[Len] = 0;
                    if (At >= 0) Text[At] = u'\x263A';
                    const bool Starts = StartsWith(Text, Kept, N);
                    EXPECT_EQ(appTextStartsWithKept(Text, Kept, N), Starts)
                        << "kept " << N << " text " << Len << " gap " << Gap << " at " << At;
                    EXPECT_EQ(appTextMatchesKept(Text, Kept, N), Starts && Len == N)
                        << "kept " << N << " text " << Len << " gap " << Gap << " at " << At;
                }
            }
        }
    }
    munmap(Bytes, 4 * Page);
}

}  // namespace
