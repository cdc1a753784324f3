// Pictures for a person to look at (build*/snapshots): a clan window's tab control with three
// tabs, the third dragged out of the row with its page beside the window
// (tab_control.png); a buff and debuff grid with count-downs, a hidden-time blessing, icons
// on backs and the tooltip of the hovered icon (status_icons.png).
#include "SimpleControlTestSupport.h"
#include "ZStatusIconCtrl.h"
#include "ZTabControl.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"

namespace {

class TabStatusSnapshotTest : public FSimpleControlTest {
protected:
    // A page: the window back with a title line and a few lines of text, under the panel.
    ZCTextureCtrl* Page(const char* Name, INT X, INT Y, INT W, INT H, const char* Heading,
                        std::initializer_list<const char*> Lines) {
        ZCTextureCtrl* P = Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Frame.WindowBack"), TCT_Stretch,
                                                     ZCRect(0, 0, 256.f, 256.f)),
                               Name, 0, X, Y, W, H);
        Text(P, Heading, 8, 6, W - 16, 0xFFFFD969);
        INT LineY = 28;
        for (const char* L : Lines) {
            Text(P, L, 12, LineY, W - 24, 0xFFDCDCDC);
            LineY += 16;
        }
        return P;
    }
    void Text(ZCWnd* Parent, const char* S, INT X, INT Y, INT W, DWORD Color) {
        ZCTextBox* T = NewWnd<ZCTextBox>(Wide(S), TBA_Left, 0, FString(), 0, -1, -1, Color, 0, 0);
        AddChildWindow(Parent, T, ZWS_SHOW, X, Y, W, 14);
    }
};

TEST_F(TabStatusSnapshotTest, ClanWindowWithATabSplitOff) {
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n2001\tMembers\n2002\tAlliance\n2003\tWars\n"), TEXT("tabs"));
    ZCTabControl* Tabs = Add(NewWnd<ZCTabControl>(), "ClanTab", 7, 0, 0, PanelW, PanelH);
    ZCWnd* Pages[3] = {
        Page("MemberPage", 0, 24, 260, 170, "Members of the Lantern Guild",
             {"Arin        Lv 34   Warden", "Belka       Lv 31   Mender", "Corvin      Lv 29   Archer",
              "Dagny       Lv 27   Scout", "Esk         Lv 22   Tinker"}),
        Page("AlliancePage", 0, 24, 260, 170, "Alliance of the Three Rivers",
             {"Lantern Guild     (leader)", "Millwright Hall", "The Grey Oars"}),
        Page("WarPage", 0, 24, 220, 120, "Declared wars",
             {"Marsh Wardens   since day 12", "Salt Crows      since day 40"}),
    };
    for (INT i = 0; i < 3; i++)
        Tabs->AddTabControl(2001 + i, Pages[i], 80, 22, TEXT("Q5UI_VD3.ClanWnd.ClanTabBtn"),
                            TEXT("Q5UI_VD3.ClanWnd.ClanTabBtn_down"), 2, -1, 1);
    Tabs->SetTopOrder(0, 0);

    // The third tab dragged out to the right of the window: its page travels with it.
    const INT X = PanelX + 2 * 82 + 20, Y = PanelY + 8;
    Down(X, Y);
    Click(WM_MOUSEMOVE, X + 140, Y + 60, MK_LBUTTON);
    Click(WM_MOUSEMOVE, X + 200, Y + 90, MK_LBUTTON);
    Up(X + 200, Y + 90);
    ASSERT_EQ(Tabs->IsSplit(2), 1);
    ASSERT_TRUE(Pages[0]->IsShowWindow());
    ASSERT_TRUE(Pages[2]->IsShowWindow());
    EXPECT_EQ(Tabs->GetTabButton(2)->GetState(), 1) << "the split tab shows its pressed image";
    EXPECT_NE(WriteSnapshot("tab_control"), "");
}

TEST_F(TabStatusSnapshotTest, BuffGridWithCountdowns) {
    // The sample game data: its skills include these effects.
    GQ5GameData.Clear();
    GQ5GameData.Load();
    ASSERT_NE(GQ5GameData.GetMSData(14, 1), nullptr);
    Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Frame.WindowBack"), TCT_Stretch, ZCRect(0, 0, 256.f, 256.f)), "Back",
        1, 0, 0, 300, 140, ZWS_SHOW | ZWS_ALWAYSBACK);
    ZStatusIconCtrl* Grid = Add(NewWnd<ZStatusIconCtrl>(0, 0), "Buffs", 9, 16, 16, 10, 10, ZWS_SHOW | ZWS_POSTPAINT);
    auto Icon = [](INT Skill, const char* Name, INT Time, INT Flags, const char* Back) {
        FStatusIconInfo I;
        I.Name = appFromUTF8(Name);
        I.IconName = appFromUTF8((std::string("Icon.Skill.") + Name + "_icon").c_str());
        I.IconSize = 24;
        I.BackTextureName = appFromUTF8(Back);
        I.RemainTime = Time;
        I.SkillID = Skill;
        I.SkillLevel = 1;
        I.Flags = Flags;
        return I;
    };
    Grid->AddRow(-1);
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, "StoneSkin", 1200, SIF_SHOWN, ""));
    Grid->AddCol(0, Icon(11, "SwiftFeet", 42, SIF_SHOWN, ""));
    Grid->AddCol(0, Icon(12, "KeenMind", 9, SIF_SHOWN, ""));
    Grid->AddCol(0, Icon(14, "Blessing", 3600, SIF_SHOWN, ""));
    Grid->AddCol(1, Icon(13, "Venom", 5, SIF_SHOWN | SIF_CENTREDDIGITS, "Q5UI_VD3.PlayerStatusWnd.IconBack"));
    Grid->AddCol(1, Icon(13, "Venom", 27, SIF_SHOWN, "Q5UI_VD3.PlayerStatusWnd.IconBack"));
    // A few blink steps so the icons in their last seconds are caught mid-fade.
    for (INT i = 0; i < 4; i++) Grid->OnTimer(ZSTATUSICON_BLINK_TIMER);

    ZStatusIconCtrl* Plain = Add(NewWnd<ZStatusIconCtrl>(1, 1), "PlainBuffs", 10, 220, 16, 10, 10, ZWS_SHOW);
    Plain->AddRow(-1);
    Plain->AddCol(0, Icon(10, "StoneSkin", 20, SIF_SHOWN, ""));
    Plain->AddCol(0, Icon(11, "SwiftFeet", 8, SIF_SHOWN, ""));

    // Hovering Swift Feet shows its tooltip.
    const ZCRect R = Grid->GetWindowRect();
    Move(R.X + 24 + 10, R.Y + 10);
    PaintTree();
    ASSERT_EQ(Grid->GetHoveredItem(), Grid->GetIconItem(0, 1));
    EXPECT_NE(WriteSnapshot("status_icons"), "");
}

}  // namespace
