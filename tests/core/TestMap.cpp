// TMap and TMultiMap: pairs in insertion order with a hash index beside them. Removal keeps
// the order of what stays and the index pointing at the right pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnString.h"
#include "UnTemplate.h"

namespace {

template <class M> std::string Listed(const M& Map) {
    std::string Out;
    for (const auto& Pair : Map) Out += appToUTF8(Pair.Key) + "=" + std::to_string(Pair.Value) + " ";
    return Out;
}

// After each removal every key still there is found with the value the pairs hold (the
// newest one for a multimap), and the pairs keep their order.
TEST(FMapTest, RemovalKeepsTheOrderAndTheIndexOfWhatStays) {
    struct FCase {
        const char* Name;
        std::vector<std::pair<const TCHAR*, INT>> Added;
        const TCHAR* Key;
        INT Value;   // for RemovePair; -1 removes every pair of the key
        INT Removed;
        const char* Left;
        bool bKeyLeft;
    } Cases[] = {
        {"first of three", {{u"A", 1}, {u"B", 2}, {u"C", 3}}, u"A", -1, 1, "B=2 C=3 ", false},
        {"middle of three", {{u"A", 1}, {u"B", 2}, {u"C", 3}}, u"B", -1, 1, "A=1 C=3 ", false},
        {"last of three", {{u"A", 1}, {u"B", 2}, {u"C", 3}}, u"C", -1, 1, "A=1 B=2 ", false},
        {"another case of the key", {{u"Chat", 1}, {u"Party", 2}}, u"chat", -1, 1, "Party=2 ", false},
        {"missing key", {{u"A", 1}}, u"Z", -1, 0, "A=1 ", false},
        {"pair whose value differs", {{u"A", 1}, {u"B", 2}}, u"A", 2, 0, "A=1 B=2 ", true},
        {"pair with its value", {{u"A", 1}, {u"B", 2}, {u"C", 3}}, u"B", 2, 1, "A=1 C=3 ", false},
        {"only", {{u"A", 1}}, u"A", -1, 1, "", false},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TMap<FString, INT> Map;
        for (const auto& [K, V] : C.Added) Map.Set(K, V);
        EXPECT_EQ(C.Value < 0 ? Map.Remove(C.Key) : Map.RemovePair(C.Key, C.Value), C.Removed);
        EXPECT_EQ(Listed(Map), C.Left);
        EXPECT_EQ(Map.Find(C.Key) != nullptr, C.bKeyLeft);
        for (const auto& Pair : Map) {
            const INT* Found = Map.Find(Pair.Key);
            ASSERT_NE(Found, nullptr) << appToUTF8(Pair.Key);
            EXPECT_EQ(*Found, Pair.Value) << appToUTF8(Pair.Key);
        }
        // What is added later lands after what stayed, and is found.
        Map.Set(u"Later", 9);
        EXPECT_EQ(Map.FindRef(u"Later"), 9);
        EXPECT_EQ(Listed(Map), std::string(C.Left) + "Later=9 ");
    }
}

TEST(FMapTest, MultiMapRemovesOnlyTheMatchingPairsAndFindsTheNewestOfTheRest) {
    TMultiMap<INT, INT> Map;
    for (INT i = 0; i < 12; i++) Map.Add(i % 3, i);  // key 0: 0 3 6 9, key 1: 1 4 7 10, key 2: 2 5 8 11
    EXPECT_EQ(Map.RemovePair(1, 7), 1);
    EXPECT_EQ(Map.RemovePair(1, 7), 0);
    EXPECT_EQ(*Map.Find(1), 10);
    EXPECT_EQ(Map.RemovePair(1, 10), 1);
    EXPECT_EQ(*Map.Find(1), 4);  // the newest left
    EXPECT_EQ(Map.Remove(0), 4);
    EXPECT_EQ(Map.Find(0), nullptr);
    TArray<INT> Twos;
    Map.MultiFind(2, Twos);
    ASSERT_EQ(Twos.Num(), 4);
    EXPECT_EQ(Twos(0), 11);
    EXPECT_EQ(Twos(3), 2);
    std::vector<INT> Order;
    for (const auto& Pair : Map) Order.push_back(Pair.Value);
    EXPECT_EQ(Order, (std::vector<INT>{1, 2, 4, 5, 8, 11}));
    // Many removals one after another leave the index right throughout.
    for (INT v : {5, 2, 11}) EXPECT_EQ(Map.RemovePair(2, v), 1);
    EXPECT_EQ(*Map.Find(2), 8);
    EXPECT_EQ(*Map.Find(1), 4);
    EXPECT_EQ(Map.Num(), 3);
}

}  // namespace
