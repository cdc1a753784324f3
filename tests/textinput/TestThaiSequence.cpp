// The Thai sequence rule, alone and in the edit box with the Thai keyboard.
#include "EditBoxTestSupport.h"
#include "EngineGlobals.h"
#include "Imm32.h"
#include "ZThaiSequence.h"

namespace {

// Each constant is one Thai code unit. The number in its comment is the class that
// ClassesFollowTheThaiBlock expects ZThaiCharClass to give it under the Thai language.
constexpr TCHAR KO_KAI = 0x0E01;      // consonant (2)
constexpr TCHAR SARA_A = 0x0E30;      // vowel beside (5)
constexpr TCHAR SARA_AM = 0x0E33;     // 3
constexpr TCHAR SARA_I = 0x0E34;      // vowel above (4)
constexpr TCHAR MAI_EK = 0x0E48;      // tone mark (8)
constexpr TCHAR THANTHAKHAT = 0x0E4C; // 9
constexpr TCHAR THAI_ONE = 0x0E51;    // Thai digit (7)
constexpr TCHAR YAMAKKAN = 0x0E4E;    // not classed (0)
constexpr TCHAR BAHT = 0x0E3F;        // 6

struct FThaiLanguage : ::testing::Test {
    // The engine globals are reset before and after each test, so the language chosen here does
    // not carry over into other tests.
    void SetUp() override { GEngineGlobals.Reset(); GLanguageType = LANG_Thai; }
    void TearDown() override { GEngineGlobals.Reset(); }
};

}  // namespace

TEST_F(FThaiLanguage, ClassesFollowTheThaiBlock) {
    struct FCase { TCHAR C; INT Class; };
    // The cases sample the edges of each class. For example, 0x0E40 and 0x0E45 both give 5, while
    // 0x0E4F, 0x0E5A, a Latin letter and 0x0E00 just below the block all give 0.
    for (const FCase& C : {FCase{0x20, 1}, FCase{KO_KAI, 2}, FCase{0x0E2F, 2}, FCase{SARA_AM, 3}, FCase{0x0E31, 4},
                           FCase{SARA_I, 4}, FCase{0x0E3A, 4}, FCase{0x0E47, 4}, FCase{0x0E4D, 4}, FCase{SARA_A, 5},
                           FCase{0x0E32, 5}, FCase{0x0E40, 5}, FCase{0x0E45, 5}, FCase{BAHT, 6}, FCase{0x0E46, 6},
                           FCase{0x0E50, 7}, FCase{0x0E59, 7}, FCase{MAI_EK, 8}, FCase{0x0E4B, 8},
                           FCase{THANTHAKHAT, 9}, FCase{YAMAKKAN, 0}, FCase{0x0E4F, 0}, FCase{0x0E5A, 0},
                           FCase{'a', 0}, FCase{0x0E00, 0}}) {
        EXPECT_EQ(ZThaiCharClass(C.C), C.Class) << std::hex << (int)C.C;
    }
    // Classing depends on the global language: under another language a consonant falls to class
    // 0, and the sequence rule then refuses it.
    GLanguageType = LANG_Taiwanese;
    EXPECT_EQ(ZThaiCharClass(KO_KAI), 0);
    EXPECT_FALSE(ZThaiSequenceAllowed(KO_KAI, 0, 0));
}

TEST_F(FThaiLanguage, SequenceRule) {
    // Prev and PrevPrev are the characters one and two places before C, and 0 means there is none,
    // as in the "first" cases.
    struct FCase { const char* Name; TCHAR C, Prev, PrevPrev; UBOOL Allowed; };
    const FCase Cases[] = {
        {"consonant always", KO_KAI, 0, 0, 1},
        {"digit always", THAI_ONE, MAI_EK, 0, 1},
        {"baht always", BAHT, 0, 0, 1},
        {"tone mark first", MAI_EK, 0, 0, 0},
        {"tone mark after consonant", MAI_EK, KO_KAI, 0, 1},
        {"tone mark after space", MAI_EK, ' ', 0, 1},
        {"tone mark after above vowel", MAI_EK, SARA_I, KO_KAI, 1},
        {"tone mark after beside vowel", MAI_EK, SARA_A, 0, 0},
        {"tone mark after digit", MAI_EK, THAI_ONE, 0, 0},
        {"thanthakhat after consonant", THANTHAKHAT, KO_KAI, 0, 1},
        {"above vowel after consonant", SARA_I, KO_KAI, 0, 1},
        {"above vowel after tone mark", SARA_I, MAI_EK, KO_KAI, 0},
        {"sara am after consonant", SARA_AM, KO_KAI, 0, 1},
        {"sara am after consonant + tone", SARA_AM, MAI_EK, KO_KAI, 1},
        {"sara am after beside vowel + tone", SARA_AM, MAI_EK, SARA_A, 0},
        {"sara am first", SARA_AM, 0, 0, 0},
        {"yamakkan never", YAMAKKAN, KO_KAI, 0, 0},
    };
    for (const FCase& C : Cases) EXPECT_EQ(ZThaiSequenceAllowed(C.C, C.Prev, C.PrevPrev), C.Allowed) << C.Name;
    // The array form takes the preceding characters with the nearest one last. This mirrors the
    // case where sara am after a beside vowel and a tone mark is refused, and a null array of
    // length 0 acts as having no previous character.
    const TCHAR Before[] = {SARA_A, MAI_EK};
    EXPECT_FALSE(ZThaiSequenceAllowedAfter(SARA_AM, Before, 2));
    EXPECT_FALSE(ZThaiSequenceAllowedAfter(MAI_EK, nullptr, 0));
}

class FThaiEditBoxTest : public FEditBoxTest {
protected:
    void SetUp() override {
        // The base setup runs first; then the language and keyboard are switched to Thai so that
        // typed characters pass through the sequence rule.
        FEditBoxTest::SetUp();
        GLanguageType = LANG_Thai;
        PlatformSetKeyboardLayout(0x041E041E, "");  // the Thai keyboard: input-method kind 13
    }
};

TEST_F(FThaiEditBoxTest, TypingAppliesTheRule) {
    struct FCase { const char* Name; std::u16string Keys; std::u16string Text; };
    const FCase Cases[] = {
        {"tone mark after consonant", {KO_KAI, MAI_EK}, {KO_KAI, MAI_EK}},
        {"tone mark first refused", {MAI_EK, KO_KAI}, {KO_KAI}},
        {"tone mark after beside vowel refused", {SARA_A, MAI_EK}, {SARA_A}},
        {"sara am after consonant and tone", {KO_KAI, MAI_EK, SARA_AM}, {KO_KAI, MAI_EK, SARA_AM}},
        {"yamakkan refused", {KO_KAI, YAMAKKAN}, {KO_KAI}},
        {"latin still typed", u"ab", u"ab"},
    };
    // Each case types into a box of its own, and the box is hidden afterwards before the next case
    // makes another.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        ZCEditBoxProbe* Box = MakeBox();
        Play(C.Keys);
        const TCHAR* Got = Box->GetString();
        // A null string is read as empty text, and ExactEquals then compares the code units
        // exactly.
        EXPECT_TRUE(FString(Got ? Got : TEXT("")).ExactEquals(FString((const TCHAR*)C.Text.c_str())));
        Box->HideWindow();
    }
}

TEST_F(FThaiEditBoxTest, CharCountIsDisplayCells) {
    const TCHAR Cell[] = {KO_KAI, SARA_I, MAI_EK, 0};
    // Under Thai the count is in display cells, so a consonant with an above vowel and a tone mark
    // counts as 1. Under English every code unit counts, giving 3.
    EXPECT_EQ(ZCEditBox::GetCharCount(Cell), 1);
    GLanguageType = LANG_English;
    EXPECT_EQ(ZCEditBox::GetCharCount(Cell), 3);
    GLanguageType = LANG_Thai;
    // A limit of two cells holds three code units of one cell and one more consonant.
    ZCEditBoxProbe* Box = MakeBox(EBT_Default, 2);
    // With a limit of 2, the first three units form cell one and the next consonant starts cell
    // two, giving 4 units. The last consonant would open a third cell, so it is refused.
    Play({KO_KAI, SARA_I, MAI_EK, KO_KAI, KO_KAI});
    EXPECT_EQ(Box->GetLeftPart().Len(), 4);
    // Left moves over the whole cell.
    Play(std::u16string(1, EditKeys::LEFT));
    // The first Left steps over the lone consonant and the second over the three-unit cell,
    // leaving the caret at the start with all 4 units to its right.
    Play(std::u16string(1, EditKeys::LEFT));
    EXPECT_EQ(Box->GetLeftPart().Len(), 0);
    EXPECT_EQ(Box->GetRightPart().Len(), 4);
}
