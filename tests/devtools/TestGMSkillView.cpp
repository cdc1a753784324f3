// The game master's skill view, filled through the console's skill events as the server's
// answer fills it: records with the game data's texts of their level, kind 1 on the second
// tab, the short form on the first, levels below 1 and broken events dropped, a new list
// emptying both grids.
#include "GMTestSupport.h"
#include "UnParamStack.h"
#include "ZItem.h"

namespace {

class FGMSkillViewTest : public FGMTest {
protected:
    // The long form: kind, level, skill id, flag.
    void AddSkill(INT Kind, INT Level, INT SkillID, INT Flag) {
        Q5ParamStack Stack(4);
        for (INT V : {Kind, Level, SkillID, Flag}) Stack.PushBack(V);
        Console->GMViewAddSkill(&Stack);
    }
    void AddSkillShort(INT Level, INT SkillID) {
        Q5ParamStack Stack(2);
        for (INT V : {Level, SkillID}) Stack.PushBack(V);
        Console->GMViewAddSkillShort(&Stack);
    }
    // A grid's skills as "id/level/flag:name", joined by ",".
    static std::string Skills(ZCItemWnd* Grid) {
        std::string Out;
        for (INT i = 0; Grid && i < Grid->GetItemNum(); i++) {
            const ZCItem* S = Grid->GetItem(i);
            Out += (Out.empty() ? "" : ",") + std::to_string(S->ClassID) + "/" + std::to_string(S->Level) + "/" +
                   std::to_string(S->ItemValue2) + ":" + ToUtf8(S->Name);
        }
        return Out;
    }
    ZCItemWnd* First() { return SkillView()->GetSkillWnd()->GetFirstGrid(); }
    ZCItemWnd* Second() { return SkillView()->GetSkillWnd()->GetSecondGrid(); }
};

}  // namespace

TEST_F(FGMSkillViewTest, TheSkillListFillsBothTabsWithTheGameDatasTexts) {
    SkillView();
    Console->GMViewReceiveSkillList();
    AddSkill(0, 2, 3, 0);
    AddSkill(1, 1, 7, 5);   // passive; any flag but 0 counts as 1
    AddSkill(0, 0, 7, 0);   // level 0: no skill
    AddSkill(2, 1, 99, 0);  // unknown to the game data: a record without texts
    AddSkillShort(1, 3);
    AddSkillShort(-1, 7);
    // A stack that ends early is no skill.
    Q5ParamStack Short(2);
    Short.PushBack(0);
    Short.PushBack(1);
    Console->GMViewAddSkill(&Short);
    EXPECT_EQ(Skills(First()), "3/2/0:Power Strike,99/1/0:,3/1/0:Power Strike");
    EXPECT_EQ(Skills(Second()), "7/1/1:Heal");
    // The tooltip is a skill's.
    EXPECT_EQ(First()->GetItem(0)->Tooltip.TooltipKind, (INT)TOOLTIP_SKILL);
    // The next answer starts over.
    Console->GMViewReceiveSkillList();
    EXPECT_EQ(First()->GetItemNum() + Second()->GetItemNum(), 0);
    // The engine's own clearing of the view empties both grids as well.
    AddSkill(0, 2, 3, 0);
    AddSkill(1, 1, 7, 0);
    Console->ClearGMSkillList();
    EXPECT_EQ(First()->GetItemNum() + Second()->GetItemNum(), 0);
}

// The grids draw as the player's skill book does: an active skill in its frame, a skill the
// server flags as unusable under the disabled cover; a passive one in neither.
TEST_F(FGMSkillViewTest, TheGridsDrawSkillsAsThePlayersSkillBook) {
    UseBuiltTextures(GameDir());
    SkillView();
    Console->GMViewReceiveSkillList();
    AddSkill(0, 1, 3, 0);
    AddSkill(0, 1, 7, 1);
    AddSkill(1, 1, 7, 1);
    UTexture* Frame = ZCObject::LoadTexture(TEXT("q5ui.velpane.icon_back"), 0);
    UTexture* Cover = ZCObject::LoadTexture(TEXT("Default.ChatBack"), 0);
    ASSERT_NE(Frame, nullptr);
    ASSERT_NE(Cover, nullptr);
    // Cells 32 pixels with gaps of 5 and 3, the first one pixel in; the frame one pixel out.
    EXPECT_EQ(PaintedTexture(First(), Frame), "0,0|37,0");
    EXPECT_EQ(PaintedTexture(First(), Cover), "38,1");
    EXPECT_EQ(PaintedTexture(Second(), Frame), "");
    EXPECT_EQ(PaintedTexture(Second(), Cover), "1,1");
}
