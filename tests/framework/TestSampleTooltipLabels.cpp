// The sample content's captions: a tooltip or sheet built from the shipped game data reads the
// words a player sees in the game, so each label has to name the value beside it.
#include <map>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestDispatchSupport.h"
#include "ZItem.h"
#include "ZTooltip.h"

namespace {

class FSampleTooltipTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        View->Canvas->SetFont(0, UIFont, 0);
        // The fixture copied the built content's game data into the game folder.
        ASSERT_TRUE(GQ5GameData.Load()) << appToUTF8(GQ5GameData.Reports.Num() ? GQ5GameData.Reports[0] : FString());
    }
    void TearDown() override {
        if (View && View->Canvas) View->Canvas->SetFont(0, nullptr, 0);
        GQ5GameData.Clear();
        FDispatchTest::TearDown();
    }
    // "label|value" per line ("|value" for a value-only line).
    static std::vector<std::string> LineTexts(const TooltipInfo& I) {
        std::vector<std::string> Out;
        for (INT i = 0; i < I.Lines.Num(); i++) {
            const TooltipLine& L = I.Lines[i];
            Out.push_back(appToUTF8(FString(L.bHasLabel ? L.Label : TEXT(""))) + "|" + appToUTF8(FString(L.Value)));
        }
        return Out;
    }
};

TEST_F(FSampleTooltipTest, SkillCostLinesNameWhatTheSkillCosts) {
    struct FCase {
        INT SkillID, Level;
        std::vector<std::string> Lines;
    } const Cases[] = {
        // Second Wind costs health, not mana.
        {4, 1, {"|Active", "HP Cost|40", "Range|0"}},
        {2, 1, {"|Active", "MP Cost|9", "Range|600"}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.SkillID);
        ZCItem* Skill = new ZCItem();
        Skill->ClassID = C.SkillID;
        Skill->Level = C.Level;
        TooltipInfo I;
        I.SetItemTooltipInfo(Skill, 0x4, 0);
        EXPECT_EQ(LineTexts(I), C.Lines);
        Skill->ConditionalDestroy();
    }
}

// The character sheet puts these captions side by side, each beside its own number: two that
// read alike (attack speed and running speed both "Speed") leave the player guessing.
TEST_F(FSampleTooltipTest, TheCharacterSheetsCaptionsDiffer) {
    const INT SheetCaptions[] = {94, 95, 96, 113, 111, 98, 99, 97, 432, 112, 104, 105,
                                 106, 107, 108, 109, 101, 102, 709, 710};
    std::map<std::string, INT> Seen;
    for (INT Id : SheetCaptions) {
        const TCHAR* Text = GQ5GameData.GetSystemString(Id);
        ASSERT_NE(Text, nullptr) << Id;
        const auto [At, bNew] = Seen.emplace(appToUTF8(FString(Text)), Id);
        EXPECT_TRUE(bNew) << Id << " reads \"" << At->first << "\" as " << At->second << " does";
    }
}

}  // namespace
