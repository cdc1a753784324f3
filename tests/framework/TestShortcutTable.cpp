// The key-binding table answers a key that has no binding at once; a key's bindings may be
// replaced, removed to the last and bound again, and it is still found exactly when bound.
#include <gtest/gtest.h>

#include "VirtualKeys.h"
#include "ZShortcutManager.h"
#include "FrameworkTest.h"

namespace {

using FShortcutTableTest = FFrameworkTest;

std::string CommandOf(const ZCShortcutManager& T, INT Key, INT Sub1, const TCHAR* State) {
    return appToUTF8(*T.GetCommand(Key, Sub1, 0, State).Command);
}

TEST_F(FShortcutTableTest, AKeyIsFoundExactlyWhileOneOfItsBindingsStands) {
    ZCShortcutManager T;
    ASSERT_EQ(T.SetCommand(TEXT("Map"), 'M', 0, 0, TEXT("")), 1);
    ASSERT_EQ(T.SetCommand(TEXT("MapInGame"), 'M', 0, 0, TEXT("Gaming")), 1);
    ASSERT_EQ(T.SetCommand(TEXT("Replaced"), 'M', 0, 0, TEXT("")), 1);  // the same combination again
    EXPECT_EQ(T.Num(), 2);
    EXPECT_EQ(CommandOf(T, 'M', 0, TEXT("")), "Replaced");
    EXPECT_EQ(T.RemoveCommand('M', 0, 0, TEXT("")), 1);
    EXPECT_EQ(CommandOf(T, 'M', 0, TEXT("")), "");
    EXPECT_EQ(CommandOf(T, 'M', 0, TEXT("GamingState")), "MapInGame");
    EXPECT_EQ(T.RemoveCommand('M', 0, 0, TEXT("GamingState")), 1);
    EXPECT_EQ(T.RemoveCommand('M', 0, 0, TEXT("GamingState")), 0);
    EXPECT_EQ(CommandOf(T, 'M', 0, TEXT("GamingState")), "");
    // Bound again after its last binding went.
    ASSERT_EQ(T.SetCommand(TEXT("Again"), 'M', VK_SHIFT, 0, TEXT("")), 1);
    EXPECT_EQ(CommandOf(T, 'M', VK_SHIFT, TEXT("")), "Again");
    EXPECT_EQ(CommandOf(T, 'M', 0, TEXT("")), "");
    // Keys outside the table's range are never bound.
    EXPECT_EQ(CommandOf(T, -1, 0, TEXT("")), "");
    EXPECT_EQ(CommandOf(T, 0x1FF, 0, TEXT("")), "");
}

}  // namespace
