// The sample content's captions: a tooltip or sheet built from the shipped game data reads the
// words a player sees in the game, so each label has to name the value beside it.
#include <algorithm>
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

namespace {

// An item tooltip in a shop that buys: the price line carries the sample's price word, and
// the weight line is labelled as the weight (the number was once shown as "Log on").
TEST_F(FSampleTooltipTest, AnItemsPriceAndWeightLinesReadAsSuch) {
    ZCItem* Tea = new ZCItem();
    Tea->ItemType = 5;
    Tea->Price = 30;
    Tea->ItemValue1 = 5;
    TooltipInfo I;
    I.SetItemTooltipInfo(Tea, 0x2, 0x8);
    EXPECT_EQ(LineTexts(I), (std::vector<std::string>{"Price|Offered 30 Gold", "|(Offered 30 Gold)", "Weight|5"}));
    Tea->ConditionalDestroy();
}

// The stat lines of weapons, shields and jewels carry the captions the character sheet uses
// for the same stats: a weapon's magic attack is no "Accuracy", a jewel's magic defence no
// "Evasion", a shield's block rate no "Close".
TEST_F(FSampleTooltipTest, StatLinesOfItemsUseTheSheetsCaptions) {
    struct FCase {
        const char* What;
        void (*Fill)(ZCItem&);
        std::vector<std::string> Lines;  // each among the tooltip's lines
    } const Cases[] = {
        {"weapon", [](ZCItem& I) { I.ItemType = 0; I.PhysicalAttack = 20; I.MagicAttack = 15; I.ItemValue14 = 2; },
         {"Attack|20", "M. Attack|15", "Shots|X 2"}},
        {"shield", [](ZCItem& I) { I.ItemType = 1; I.BodyPart = 0x80; I.ShieldDefense = 40; I.ItemValue3 = 20; I.ItemValue11 = -8; },
         {"Defence|40", "Block|20", "Evasion|-8"}},
        {"jewel", [](ZCItem& I) { I.ItemType = 2; I.MagicDefense = 30; }, {"M. Def.|30"}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.What);
        ZCItem* Item = new ZCItem();
        C.Fill(*Item);
        TooltipInfo I;
        I.SetItemTooltipInfo(Item, 0x2, 0);
        const std::vector<std::string> Lines = LineTexts(I);
        for (const std::string& Want : C.Lines)
            EXPECT_NE(std::find(Lines.begin(), Lines.end(), Want), Lines.end()) << Want;
        Item->ConditionalDestroy();
    }
}

INT SampleTextWidth(INT Id) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Id);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text ? Text : TEXT(""));
    return Size.Width;
}

// Captions drawn where the windows put them: a caption reaches at most to three pixels
// before its value, and a button's title stays two pixels inside the button on each side.
TEST_F(FSampleTooltipTest, CaptionsFitTheRoomTheirWindowsGiveThem) {
    struct FCase {
        const char* Where;
        INT Id;
        INT Room;  // pixels from the caption's start to its value's, or a button's width
        bool bButton;
    } const Cases[] = {
        // The game master's panel: buttons of 54 pixels.
        {"GM teleport", 899, 54, true},   {"GM move", 900, 54, true},        {"GM recall", 688, 54, true},
        {"GM status", 433, 54, true},     {"GM inventory", 138, 54, true},   {"GM skills", 119, 54, true},
        {"GM quests", 118, 54, true},     {"GM debug", 901, 54, true},       {"GM warehouse", 131, 54, true},
        {"GM clan", 439, 54, true},       {"GM petition chat", 902, 54, true}, {"GM home", 903, 54, true},
        {"GM NPC id", 690, 54, true},     {"GM item id", 691, 54, true},     {"GM skill id", 692, 54, true},
        {"GM petition", 1274, 54, true},  {"GM server", 1275, 54, true},
        // The two-grid windows' amounts: captions right-aligned to 156, clear of the weight
        // gauge's trough that ends at 99.
        {"freight fee", 561, 156 - 99, false}, {"shop total", 142, 156 - 99, false},
        {"shop income", 143, 156 - 99, false}, {"warehouse fee", 135, 156 - 99, false},
        // The clan page's head lines: captions at x 19, values at x 61.
        {"clan master", 342, 61 - 19, false}, {"clan holdings", 343, 61 - 19, false},
        // The pet's detail page: captions at x 17 before values of up to three digits centred
        // on x 89, and at x 132 before values of up to four digits centred on x 214.
        {"pet attack", 94, 89 - 13 - 17, false},       {"pet defence", 95, 89 - 13 - 17, false},
        {"pet accuracy", 96, 89 - 13 - 17, false},     {"pet critical", 113, 89 - 13 - 17, false},
        {"pet attack speed", 111, 89 - 13 - 17, false}, {"pet shots", 404, 89 - 13 - 17, false},
        {"pet magic attack", 98, 214 - 17 - 132, false}, {"pet magic defence", 99, 214 - 17 - 132, false},
        {"pet evasion", 97, 214 - 17 - 132, false},    {"pet speed", 432, 214 - 17 - 132, false},
        {"pet casting", 112, 214 - 17 - 132, false},   {"pet magic shots", 496, 214 - 17 - 132, false},
    };
    for (const FCase& C : Cases) {
        const INT Width = SampleTextWidth(C.Id);
        if (C.bButton) {
            EXPECT_LE(Width, C.Room - 4) << C.Where << ": system string " << C.Id;
        } else {
            EXPECT_LE(Width, C.Room - 3) << C.Where << ": system string " << C.Id;
        }
    }
}

}  // namespace
