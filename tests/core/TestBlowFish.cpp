/*
 * Checks the FBlowFish block cipher against fixed ECB test vectors and checks which data and key
 * lengths it refuses. Each vector is encrypted in place, compared, then decrypted back with the
 * same object, so one keyed instance serves both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FBlowFish.h"

namespace {

// Turns a hex string into bytes two characters at a time, e.g. "0A1B" gives {0x0A, 0x1B}; a lone
// trailing character is dropped, and a non-hex pair makes std::stoi throw.
std::vector<BYTE> Hex(const char* S) {
    std::vector<BYTE> R;
    for (; S[0] && S[1]; S += 2) R.push_back((BYTE)std::stoi(std::string(S, 2), nullptr, 16));
    return R;
}

// Schneier's published ECB vectors (key, clear text, cipher text).
TEST(BlowFishTest, PublishedEcbVectors) {
    struct Case {
        const char *Key, *Clear, *Cipher;
    } Cases[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        // The set-key series: keys of 1, 2 and 24 bytes.
        {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Key);
        std::vector<BYTE> Key = Hex(C.Key), Data = Hex(C.Clear), Want = Hex(C.Cipher);
        FBlowFish B(Key.data(), (INT)Key.size());
        ASSERT_TRUE(B.Encrypt(Data.data(), 8));
        EXPECT_EQ(Data, Want);
        ASSERT_TRUE(B.Decrypt(Data.data(), 8));
        EXPECT_EQ(Data, Hex(C.Clear));
    }
}

TEST(BlowFishTest, RefusesBadLengthsAndKeys) {
    const BYTE Key[] = {1, 2, 3};
    FBlowFish B(Key, 3);
    BYTE Data[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    BYTE Copy[16];
    std::copy(Data, Data + 16, Copy);
    // Twelve bytes is not a whole number of 8-byte blocks, so Encrypt fails and, as the next check
    // shows, leaves the buffer untouched.
    EXPECT_FALSE(B.Encrypt(Data, 12));
    EXPECT_TRUE(std::equal(Data, Data + 16, Copy));
    ASSERT_TRUE(B.Encrypt(Data, 16));
    // Only the first block is compared, which is enough to show that the 16-byte call really
    // changed the data.
    EXPECT_FALSE(std::equal(Data, Data + 8, Copy));
    ASSERT_TRUE(B.Decrypt(Data, 16));
    EXPECT_TRUE(std::equal(Data, Data + 16, Copy));

    BYTE Long[57] = {};
    // Key lengths of 57 and 0 bytes are refused and 56 is accepted; until an Initialize succeeds,
    // Encrypt fails.
    FBlowFish Bad;
    EXPECT_FALSE(Bad.Initialize(Long, 57));
    EXPECT_FALSE(Bad.Initialize(Long, 0));
    EXPECT_FALSE(Bad.Encrypt(Data, 8));
    EXPECT_TRUE(Bad.Initialize(Long, 56));
}

}  // namespace
