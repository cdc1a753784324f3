/*
 * Tests Q5ParamStack: values of several kinds are pushed, then read back in push order with the
 * Top readers. Restart rewinds reading and Clear empties the stack and resets the error flag.
 * Pushes past capacity, reads past the end and reads of the wrong kind are refused, return an
 * empty value, set the error flag and log a ParamStack message.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UnParamStack.h"

namespace {

using ParamStackTest = FVelpaneTest;

TEST_F(ParamStackTest, ReadsEveryKindInPushOrder) {
    Q5ParamStack S;
    // A stack built without a size holds 10 values.
    EXPECT_EQ(S.Capacity(), 10);
    int Target = 0;
    FString Name(u"Hero");
    EXPECT_TRUE(S.PushBack(7));
    EXPECT_TRUE(S.PushBack(2.5f));
    EXPECT_TRUE(S.PushBack(Name));
    EXPECT_TRUE(S.PushBack((void*)&Target));
    EXPECT_TRUE(S.PushBackInt64(1LL << 40));
    EXPECT_TRUE(S.PushBack(u"literal"));
    EXPECT_TRUE(S.PushBack((DWORD)0xFFFFFFFFu));
    Name = u"changed";  // strings are copied in
    EXPECT_EQ(S.Num(), 7);
    EXPECT_EQ(S.GetKind(2), PK_String);

    // Running twice shows that Restart only rewinds the read position; the pushed values stay.
    for (int Pass = 0; Pass < 2; Pass++) {
        EXPECT_EQ(S.Top(), 7);
        EXPECT_FLOAT_EQ(S.TopFloat(), 2.5f);
        EXPECT_EQ(appToUTF8(S.TopString()), "Hero");
        EXPECT_EQ(S.TopPointer(), &Target);
        EXPECT_EQ(S.TopInt64(), 1LL << 40);
        EXPECT_EQ(appToUTF8(S.TopString()), "literal");
        EXPECT_EQ((DWORD)S.Top(), 0xFFFFFFFFu);
        S.Restart();
    }
    EXPECT_FALSE(S.IsError());
    EXPECT_EQ(appLogHistory().Num(), 0);
}

TEST_F(ParamStackTest, OverflowOverrunAndWrongKindAreRefused) {
    // A capacity of 2 makes the third push the refused one.
    Q5ParamStack S(2);
    EXPECT_TRUE(S.PushInt(1));
    EXPECT_TRUE(S.PushString(u"two"));
    EXPECT_FALSE(S.PushInt(3));
    EXPECT_EQ(S.Num(), 2);
    EXPECT_TRUE(S.IsError());
    EXPECT_TRUE(appLogContains(u"ParamStack: full (2 values)"));

    S.Clear();
    EXPECT_FALSE(S.IsError());
    S.PushInt(5);
    S.PushString(u"text");
    // A refused read still moves past its value, which is why the next Top reports value 1 and the
    // read after that runs past the end.
    EXPECT_EQ(S.TopString(), FString());  // an int read as a string
    EXPECT_TRUE(S.IsError());
    EXPECT_TRUE(appLogContains(u"ParamStack: value 0 is a int, read as a string"));
    EXPECT_EQ(S.Top(), 0);  // the string read as an int: refused, not its address
    EXPECT_TRUE(appLogContains(u"ParamStack: value 1 is a string, read as a int"));
    EXPECT_EQ(S.Top(), 0);
    EXPECT_TRUE(appLogContains(u"ParamStack: read past the end (2 values)"));
    EXPECT_EQ(S.TopPointer(), nullptr);

    S.Restart();
    // After Restart, the first value is readable again even though the error flag was set.
    EXPECT_EQ(S.TopInt64(), 5);  // an int widens to 64 bits
}

}  // namespace
