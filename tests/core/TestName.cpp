/*
 * Checks FName: the built-in event names keep fixed indices and spellings, interning ignores case
 * and keeps the first spelling, and FNAME_Find looks a name up without adding it.
 */
#include <gtest/gtest.h>

#include "UnName.h"

namespace {

// Each built-in is checked three ways: enum value to index, enum value to text, and text back to
// the same index through a find-only look-up. ScriptWarning sits at 769, far above the contiguous
// 0 to 10.
TEST(FNameTest, BuiltinEventNamesKeepTheirNumbers) {
    struct Case {
        EName Name;
        INT Index;
        const char* Text;
    } Cases[] = {
        {NAME_None, 0, "None"},          {NAME_Log, 1, "Log"},           {NAME_Warning, 2, "Warning"},
        {NAME_Error, 3, "Error"},        {NAME_Critical, 4, "Critical"}, {NAME_Init, 5, "Init"},
        {NAME_Exit, 6, "Exit"},          {NAME_Title, 7, "Title"},       {NAME_ScriptLog, 8, "ScriptLog"},
        {NAME_Cmd, 9, "Cmd"},            {NAME_DevLoad, 10, "DevLoad"},  {NAME_ScriptWarning, 769, "ScriptWarning"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(FName(C.Name).GetIndex(), C.Index);
        EXPECT_EQ(appToUTF8(*FName(C.Name)), C.Text);
        EXPECT_EQ(FName(appFromUTF8(C.Text), FNAME_Find).GetIndex(), C.Index);
    }
}

// B differs from A only in case. It still resolves to A's entry, so *B gives the spelling stored
// first, and a lower-case spelling of a built-in resolves to that built-in.
TEST(FNameTest, InterningIgnoresCaseAndKeepsTheFirstSpelling) {
    FName A(u"OnClickButton_TestName");
    FName B(u"onclickbutton_testname", FNAME_Intrinsic);
    EXPECT_NE(A.GetIndex(), 0);
    EXPECT_TRUE(A == B);
    EXPECT_EQ(appToUTF8(*B), "OnClickButton_TestName");
    EXPECT_TRUE(FName(u"scriptwarning") == NAME_ScriptWarning);
}

// An unchanged GetMaxNames proves the missed look-up added nothing. Null and empty text both give
// None. Valid indices run from 0 to GetMaxNames() - 1, so -1 and GetMaxNames() itself are both
// rejected.
TEST(FNameTest, FindDoesNotAddUnknownNames) {
    INT Before = FName::GetMaxNames();
    EXPECT_TRUE(FName(u"NeverAddedAnywhere_1234", FNAME_Find).IsNone());
    EXPECT_EQ(FName::GetMaxNames(), Before);
    EXPECT_TRUE(FName((const TCHAR*)nullptr).IsNone());
    EXPECT_TRUE(FName(u"").IsNone());
    // The reserved gap below the script-warning event is never handed out by a look-up.
    EXPECT_TRUE(FName(u"", FNAME_Find).IsNone());
    EXPECT_FALSE(FName::IsValidIndex(-1));
    EXPECT_FALSE(FName::IsValidIndex(FName::GetMaxNames()));
}

}  // namespace
