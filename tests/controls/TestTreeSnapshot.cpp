// Pictures of both trees for a person to look at (build*/snapshots/trees.png): a guild
// roster in the drawn tree (open and closed branches, a selected member, the scroll bar)
// and a quest journal in the window-based tree, with the tooltip of the hovered title.
#include <filesystem>

#include "SimpleControlTestSupport.h"
#include "ZGaraTree.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"
#include "ZTree.h"

namespace {

class TreeSnapshotTest : public FSimpleControlTest {};

TEST_F(TreeSnapshotTest, GuildRosterAndQuestJournal) {
    // The roster sits on a window back; the journal on the light page behind everything.
    Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Frame.WindowBack"), TCT_Stretch, ZCRect(0, 0, 256.f, 256.f)), "Back", 1, 0, 0,
        250, 270, ZWS_SHOW | ZWS_ALWAYSBACK);
    Add(NewWnd<ZCTextBox>(Wide("Guild"), TBA_Center, 0, FString(), 0, -1, -1, 0xFFFFD969, 0, 0), "GuildTitle", 2, 0, 10,
        250, 16);
    Add(NewWnd<ZCTextBox>(Wide("Journal"), TBA_Center, 0, FString(), 0, -1, -1, 0xFF403020, 0, 0), "JournalTitle", 3,
        290, 10, 240, 16);

    // ---- The guild roster ----
    ZCTreeCtrl* Roster = NewWnd<ZCTreeCtrl>();
    AddChildWindow(Panel, Roster, ZWS_SHOW, 12, 36, 226, 220);
    ZCTree* Tree = Roster->GetTree();
    ASSERT_NE(Tree, nullptr);
    UTexture* Plus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreePlus"), 1);
    UTexture* Minus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreeMinus"), 1);
    UTexture* Guild = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.GuildIcon"), 1);
    UTexture* Online = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.OnlineIcon"), 1);
    UTexture* Offline = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.OfflineIcon"), 1);
    // Branches carry the open/closed button; members are leaves without one.
    auto Member = [&](const TCHAR* Name, ZCTVItem* Parent, UTexture* Icon, UBOOL bBranch = 0) {
        ZCTVItemInfo I;
        I.SetLabel(Name);
        I.TextRect = ZCRect(0, 0, 150.f, 13.f);
        I.IconRect = ZCRect(0, 0, 12.f, 12.f);
        I.ButtonRect = ZCRect(0, 0, 11.f, 11.f);
        I.TextGap = 2;
        I.Icon = Icon;
        I.ExpandedButton = bBranch ? Minus : nullptr;
        I.CollapsedButton = bBranch ? Plus : nullptr;
        return Tree->InsertItem(&I, Parent);
    };
    ZCTVItem* Root = Member(TEXT("Order of the Lantern"), nullptr, Guild, 1);
    ZCTVItem* Officers = Member(TEXT("Officers"), Root, Guild, 1);
    Member(TEXT("Brenna Vale"), Officers, Online);
    Member(TEXT("Odo Marsh"), Officers, Offline);
    ZCTVItem* Members = Member(TEXT("Members"), Root, Guild, 1);
    Member(TEXT("Kestrel"), Members, Online);
    ZCTVItem* Tamsin = Member(TEXT("Tamsin Reed"), Members, Online);
    Member(TEXT("Pell Hart"), Members, Offline);
    Member(TEXT("Wren Ashby"), Members, Online);
    Member(TEXT("Ivo Carrow"), Members, Offline);
    Member(TEXT("Maud Fennick"), Members, Online);
    ZCTVItem* Recruits = Member(TEXT("Recruits"), Root, Guild, 1);
    Member(TEXT("Sorrel"), Recruits, Online);
    ZCTVItem* Allies = Member(TEXT("Allied guilds"), Root, Guild, 1);
    Member(TEXT("Tidewatch"), Allies, Offline);
    Member(TEXT("Lamplighters"), Allies, Guild);
    for (ZCTVItem* Open : {Root, Officers, Members, Allies}) Open->ExpandItem();
    Tamsin->bSelected = 1;
    Tree->m_pSelected = Tamsin;

    // ---- The quest journal ----
    ZCGaraTreeCtrl* Journal = NewWnd<ZCGaraTreeCtrl>();
    AddChildWindow(Panel, Journal, ZWS_SHOW, 290, 60, 240, 196);
    ZCGaraTree* Quests = Journal->GetTree();
    ASSERT_NE(Quests, nullptr);
    UTexture* Book = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.JournalIcon"), 1);
    UTexture* Open = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.QuestOpenIcon"), 1);
    UTexture* Done = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.QuestDoneIcon"), 1);
    auto Quest = [&](const TCHAR* Title, ZCGaraTVItem* Parent, UTexture* Icon) {
        ZCGaraTVItemInfo I;
        I.SetLabel(Title);
        I.Icon = Icon;
        I.IconWidth = I.IconHeight = 16;
        return Quests->InsertItem(&I, Parent);
    };
    ZCGaraTVItem* Top = Quest(TEXT("Journal"), nullptr, Book);
    ZCGaraTVItem* Village = Quest(TEXT("Ashford village"), Top, Book);
    Quest(TEXT("The lost ring"), Village, Open);
    Quest(TEXT("Wolves at the mill"), Village, Open);
    ZCGaraTVItem* Harbour = Quest(TEXT("Saltmere harbour"), Top, Book);
    Quest(TEXT("A crate of salt"), Harbour, Open);
    Quest(TEXT("The drowned bell"), Harbour, Open);
    ZCGaraTVItem* Finished = Quest(TEXT("Completed"), Top, Book);
    Quest(TEXT("First steps"), Finished, Done);
    for (ZCGaraTVItem* Branch : {Top, Village, Harbour}) Branch->m_bExpanded = 1;

    // Two passes: the scroll ranges follow the heights of the first.
    PaintTree();
    PaintTree();
    EXPECT_GT(Tree->GetContentHeight() + 21, 220) << "the roster is long enough to scroll";
    EXPECT_FALSE(Finished->GetChild(0)->GetWindowStyle() & ZWS_SHOW);

    // Hovering a quest shows its title as a tooltip.
    const ZCRect W = Top->GetWindowRect();
    SetMouse(W.X + 30, W.Y + 8);
    const std::string Path = WriteSnapshot("trees", FColor(226, 218, 196, 255));
    ASSERT_FALSE(Path.empty());
    EXPECT_TRUE(std::filesystem::exists(Path));
}

}  // namespace
