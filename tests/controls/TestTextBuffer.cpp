// The growable text buffer: insertion in place and by growing, positions, the terminator,
// emptying, the refusals, and that every block goes back to the engine allocator.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Core.h"
#include "ZTextBuffer.h"

namespace {

std::u16string Text(const ZCTextBuffer& B) { return std::u16string(B.GetText()); }

std::u16string Repeat(char16_t C, int N) { return std::u16string((size_t)N, C); }

TEST(TextBuffer, InsertionTable) {
    struct Case {
        const char* What;
        std::u16string Start;  // appended first (empty: a fresh buffer)
        std::u16string Insert;
        INT Position;
        INT Returned;
        std::u16string Result;
        INT Capacity;
    } Cases[] = {
        {"append to a fresh buffer", u"", u"abc", 0, 3, u"abc", 256},
        {"insert in the middle", u"abc", u"xy", 1, 2, u"axybc", 256},
        {"insert at the front", u"abc", u"xy", 0, 2, u"xyabc", 256},
        {"insert at the end", u"abc", u"xy", 3, 2, u"abcxy", 256},
        {"position past the end", u"abc", u"xy", 4, 0, u"abc", 256},
        {"negative position", u"abc", u"xy", -1, 0, u"abc", 256},
        {"empty text", u"abc", u"", 1, 0, u"abc", 256},
        {"fills to 255, still in place", Repeat('a', 250), u"bbbbb", 250, 5, Repeat('a', 250) + u"bbbbb", 256},
        {"one more grows by 256", Repeat('a', 255), u"b", 255, 1, Repeat('a', 255) + u"b", 512},
        {"a long text grows by its own length", Repeat('a', 256 - 6), Repeat('c', 300), 250, 300,
         Repeat('a', 250) + Repeat('c', 300), 556},
        {"growing keeps both sides of the position", Repeat('a', 100) + Repeat('z', 155), u"XY", 100, 2,
         Repeat('a', 100) + u"XY" + Repeat('z', 155), 512},
    };
    for (const Case& K : Cases) {
        ZCTextBuffer B;
        if (!K.Start.empty()) {
            ASSERT_EQ(B.Append(K.Start.c_str()), (INT)K.Start.size()) << K.What;
        }
        EXPECT_EQ(B.Insert(K.Insert.c_str(), K.Position), K.Returned) << K.What;
        EXPECT_EQ(Text(B), K.Result) << K.What;
        EXPECT_EQ(B.GetLength(), (INT)K.Result.size()) << K.What;
        EXPECT_EQ(B.GetCapacity(), K.Capacity) << K.What;
        // The invariant: the text is terminated inside the block.
        EXPECT_LT(B.GetLength(), B.GetCapacity()) << K.What;
        EXPECT_EQ(*B.GetAt(B.GetLength()), 0) << K.What;
    }
}

TEST(TextBuffer, GetAtCoversTheTextAndTheTerminatorOnly) {
    ZCTextBuffer Fresh;
    EXPECT_EQ(Fresh.GetAt(0), nullptr);
    EXPECT_EQ(Fresh.GetLength(), 0);
    EXPECT_EQ(Fresh.Insert(nullptr, 0), 0);
    EXPECT_EQ(Fresh.GetData(), nullptr);  // nothing allocated for a refused insertion

    ZCTextBuffer B(TEXT("abc"));
    ASSERT_NE(B.GetAt(1), nullptr);
    EXPECT_EQ(*B.GetAt(1), 'b');
    EXPECT_EQ(B.GetAt(3), B.GetData() + 3);
    EXPECT_EQ(*B.GetAt(3), 0);
    EXPECT_EQ(B.GetAt(4), nullptr);
    EXPECT_EQ(B.GetAt(-1), nullptr);
}

TEST(TextBuffer, EmptyFreesAndTheNextInsertionStartsAgain) {
    ZCTextBuffer B;
    B.Append(Repeat('q', 600).c_str());
    EXPECT_EQ(B.GetCapacity(), 256 + 600);
    B.Empty();
    EXPECT_EQ(B.GetData(), nullptr);
    EXPECT_EQ(B.GetLength(), 0);
    EXPECT_EQ(B.GetCapacity(), 256 + 600);  // the word keeps its value
    EXPECT_EQ(Text(B), u"");
    EXPECT_EQ(B.Append(TEXT("new")), 3);
    EXPECT_EQ(B.GetCapacity(), 256);
    EXPECT_EQ(Text(B), u"new");
}

TEST(TextBuffer, EveryBlockGoesBackToTheAllocator) {
    const INT Before = GMalloc->GetOutstandingAllocations();
    {
        ZCTextBuffer* B = new ZCTextBuffer(TEXT("start"));
        for (int i = 0; i < 20; i++) B->Insert(Repeat('x', 97).c_str(), B->GetLength() / 2);
        EXPECT_EQ(B->GetLength(), 5 + 20 * 97);
        ZCTextBuffer Local;
        Local.Append(TEXT("a"));
        Local.Empty();
        Local.Append(TEXT("b"));
        delete B;
    }
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before);
}

TEST(TextBuffer, OwnerWordsStartAtZeroAndTravelWithTheText) {
    ZCTextBuffer B(TEXT("row"));
    EXPECT_EQ(B.GetColor(), 0u);
    EXPECT_EQ(B.GetIndent(), 0);
    B.SetColor(0xFF336699);
    B.SetIndent(20);
    B.Append(Repeat('r', 400).c_str());  // regrowing keeps them
    EXPECT_EQ(B.GetColor(), 0xFF336699u);
    EXPECT_EQ(B.GetIndent(), 20);
}

// The stamp names the content: every change (and every hand-out for writing) gives a stamp no
// buffer had before, so a buffer made again at a freed one's address never passes for it;
// reading and refused changes keep it.
TEST(TextBuffer, StampChangesWithTheContentOnly) {
    std::set<QWORD> Seen;
    ZCTextBuffer* A = new ZCTextBuffer(TEXT("one"));
    QWORD Last = A->GetStamp();
    Seen.insert(Last);
    auto Changed = [&]() {
        const QWORD Now = A->GetStamp();
        const bool bChanged = Now != Last;
        Last = Now;
        Seen.insert(Now);
        return bChanged;
    };
    (void)A->GetText();
    (void)A->GetLength();
    A->SetColor(1);
    EXPECT_FALSE(Changed()) << "reading and the owner's words";
    EXPECT_EQ(A->Insert(TEXT("x"), 99), 0);
    EXPECT_FALSE(Changed()) << "a refused insertion";
    A->Append(TEXT("two"));
    EXPECT_TRUE(Changed()) << "append";
    A->Insert(TEXT("zero "), 0);
    EXPECT_TRUE(Changed()) << "insert";
    A->GetAt(1);
    EXPECT_TRUE(Changed()) << "handed out for writing";
    A->Empty();
    EXPECT_TRUE(Changed()) << "empty";
    delete A;
    // Made again, perhaps at the same address, with the same text: another stamp.
    ZCTextBuffer* B = new ZCTextBuffer(TEXT("one"));
    EXPECT_EQ(Seen.count(B->GetStamp()), 0u);
    delete B;
}

}  // namespace
