// The chat lists: which lines a list shows by its channel flags, the state of a list made
// outside the chat window, and the shown-row count following the height on paint (a list
// whose shown count changes shows its newest rows).
#include <gtest/gtest.h>

#include "ChatWndTestSupport.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "ZGDevice.h"

namespace {

// Flags of a list, by name; unnamed flags are 0.
struct FChatListsFlags {
    INT System = 0, Chat = 0, Damage = 0, Normal = 0, Shout = 0, Pledge = 0, Party = 0, Market = 0, Tell = 0,
        Ally = 0, UseItems = 0, Hero = 0;
};

void ChatListsApply(ZCChatListBox& List, const FChatListsFlags& F) {
    List.m_bSystem = F.System;
    List.m_bChat = F.Chat;
    List.m_bDamage = F.Damage;
    List.m_bNormal = F.Normal;
    List.m_bShout = F.Shout;
    List.m_bPledge = F.Pledge;
    List.m_bParty = F.Party;
    List.m_bMarket = F.Market;
    List.m_bTell = F.Tell;
    List.m_bAlly = F.Ally;
    List.m_bUseItems = F.UseItems;
    List.m_bHero = F.Hero;
}

FChatListsFlags ChatListsEveryTypeFlag() {
    FChatListsFlags F;
    F.Normal = F.Shout = F.Pledge = F.Party = F.Market = F.Tell = F.Ally = F.Hero = 1;
    return F;
}

}  // namespace

TEST(ChatListFilter, FilterStringByChatTypeKindAndFlags) {
    FChatListsFlags AllChat = ChatListsEveryTypeFlag();
    AllChat.Chat = 1;
    FChatListsFlags NoChatFlag = ChatListsEveryTypeFlag();  // every type on, the chat flag off
    NoChatFlag.System = 1;
    FChatListsFlags SystemOnly;
    SystemOnly.System = 1;
    FChatListsFlags DamageNoSystem;
    DamageNoSystem.Damage = DamageNoSystem.UseItems = 1;
    FChatListsFlags DamageAndSystem = DamageNoSystem;
    DamageAndSystem.System = 1;
    FChatListsFlags ShoutOnly;
    ShoutOnly.Chat = ShoutOnly.Shout = 1;

    struct Case {
        const char* Why;
        FChatListsFlags Flags;
        INT ChatType, Kind, Expected;
    };
    const Case Cases[] = {
        {"normal with both flags", AllChat, CHATTYPE_Normal, 0, 1},
        {"hero with both flags", AllChat, CHATTYPE_Hero, 0, 1},
        {"the chat flag off hides normal", NoChatFlag, CHATTYPE_Normal, 0, 0},
        {"the chat flag off hides shout", NoChatFlag, CHATTYPE_Shout, 0, 0},
        {"the chat flag off hides tell", NoChatFlag, CHATTYPE_Tell, 0, 0},
        {"the chat flag off hides party", NoChatFlag, CHATTYPE_Party, 0, 0},
        {"the chat flag off hides clan", NoChatFlag, CHATTYPE_Pledge, 0, 0},
        {"the chat flag off hides market", NoChatFlag, CHATTYPE_Market, 0, 0},
        {"the chat flag off hides alliance", NoChatFlag, CHATTYPE_Ally, 0, 0},
        {"the chat flag off hides hero", NoChatFlag, CHATTYPE_Hero, 0, 0},
        {"the chat flag off leaves system lines", NoChatFlag, CHATTYPE_System, 0, 1},
        {"the chat flag off leaves petition lines", NoChatFlag, CHATTYPE_Petition, 0, 1},
        {"a type's own flag is needed", ShoutOnly, CHATTYPE_Tell, 0, 0},
        {"shout with its flags", ShoutOnly, CHATTYPE_Shout, 0, 1},
        {"shout flags do not show system lines", ShoutOnly, CHATTYPE_System, 0, 0},
        {"system line, plain kind", SystemOnly, CHATTYPE_System, 0, 1},
        {"damage needs its flag", SystemOnly, CHATTYPE_System, CHATSYS_Damage, 0},
        {"damage needs the system flag too", DamageNoSystem, CHATTYPE_System, CHATSYS_Damage, 0},
        {"damage with both", DamageAndSystem, CHATTYPE_System, CHATSYS_Damage, 1},
        {"item use needs the system flag too", DamageNoSystem, CHATTYPE_System, CHATSYS_ItemUse, 0},
        {"item use with both", DamageAndSystem, CHATTYPE_System, CHATSYS_ItemUse, 1},
        {"petition kind shows without the system flag", FChatListsFlags{}, CHATTYPE_System, CHATSYS_Petition, 1},
        {"type 6 always", FChatListsFlags{}, CHATTYPE_Petition, 0, 1},
        {"type 7 always", FChatListsFlags{}, CHATTYPE_PetitionGM, 0, 1},
        {"type 10 always", FChatListsFlags{}, CHATTYPE_Announce, 0, 1},
        {"type 18 always", FChatListsFlags{}, CHATTYPE_NoSpeaker, 0, 1},
        {"type 12 never", AllChat, 12, 0, 0},
        {"type 11 never", AllChat, 11, 0, 0},
        {"type 19 never", AllChat, 19, 0, 0},
        {"a negative type never", AllChat, -1, 0, 0},
    };
    for (const Case& C : Cases) {
        ZCChatListBox List;
        ChatListsApply(List, C.Flags);
        EXPECT_EQ(List.FilterString(C.ChatType, C.Kind), C.Expected) << C.Why;
    }
}

TEST(ChatListFilter, AListMadeOutsideTheChatWindowShowsOnlyTheAlwaysShownLines) {
    // The window definitions make lists with every flag 0 until a filter reader sets them.
    for (ZCChatListBox* List : {new ZCChatListBox(), new ZCChatListBox(200, 9, 15)}) {
        for (INT Type = -1; Type <= 20; Type++)
            for (INT Kind = 0; Kind <= 8; Kind++) {
                const UBOOL bAlways = Type == CHATTYPE_Petition || Type == CHATTYPE_PetitionGM ||
                                      Type == CHATTYPE_Announce || Type == CHATTYPE_NoSpeaker ||
                                      (Type == CHATTYPE_System && Kind == CHATSYS_Petition);
                EXPECT_EQ(List->FilterString(Type, Kind), bAlways ? 1 : 0) << Type << "/" << Kind;
            }
        delete List;
    }
}

TEST(ChatListFilter, MadeWithTheScrollBarSettingAndTheDefaultGap) {
    ZCChatListBox WithBar(200, 9, 15), WithoutBar(50, 3, 0);
    EXPECT_EQ(WithBar.IsShowScrollBar(), 1);
    EXPECT_EQ(WithoutBar.IsShowScrollBar(), 0);
    EXPECT_EQ(WithBar.GetMaxRow(), 200);
    EXPECT_EQ(WithBar.GetRowSpacing(), CHATLIST_DEFAULT_GAP);
    // Rows are the gap plus 11 apart: the chat window's gap of 4 gives 15.
    WithBar.SetRowSpacing(4);
    EXPECT_EQ(WithBar.GetRowPitch(), CHATLIST_ROW_PITCH);
}

TEST_F(FChatWndTest, PaintFollowsTheHeightAndAChangedShownCountShowsTheNewestRows) {
    ZCChatListBox* List = Chat->GetNormalChatList();
    for (INT i = 0; i < 30; i++) Chat->AddChatMessage(*FString::Printf(TEXT("line %d"), i), 0xFFFFFFFF, CHATTYPE_Shout, 0);
    ASSERT_EQ(List->GetRowNum(), 30);
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    // Height -> shown rows (height - 10) / 15. A reader may scroll up first (to row 3); a
    // paint at an unchanged shown count leaves the top row where the reader put it.
    struct Step {
        INT Height;
        UBOOL bScrollUp;
        INT ExpectedShown;
        INT ExpectedTop;
    };
    const Step Steps[] = {
        {141, 0, 8, 22},   // made with 9 shown: the first paint changes it to 8
        {141, 1, 8, 3},    // unchanged: the reader's place stays
        {200, 1, 12, 18},  // grown: the newest 12 rows
        {25, 1, 1, 29},    // one row: the newest
    };
    for (const Step& S : Steps) {
        List->SetWindowSize((FLOAT)Chat->GetWindowRect().Width, (FLOAT)S.Height);
        if (S.bScrollUp)
            while (List->GetTopRow() > 3) List->OnUpBtnClick();
        EXPECT_EQ(List->OnPaint(&Device), 1);
        EXPECT_EQ(List->GetShowRow(), S.ExpectedShown) << S.Height;
        EXPECT_EQ(List->GetTopRow(), S.ExpectedTop) << S.Height;
    }
    Device.ReleaseCanvas();
}

TEST_F(FChatWndTest, AListWithFewerRowsThanShownPaintsFromTheFirstRow) {
    ZCChatListBox* List = Chat->GetNormalChatList();
    for (INT i = 0; i < 3; i++) Chat->AddChatMessage(TEXT("hello"), 0xFFFFFFFF, CHATTYPE_Shout, 0);
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    List->OnPaint(&Device);
    EXPECT_EQ(List->GetTopRow(), 0);
    // Three rows drawn 15 pixels apart from (23, 14) of the list.
    std::vector<INT> TextYs;
    for (INT i = 0; i < Canvas->Calls.Num(); i++) {
        const FCanvasCall& C = Canvas->Calls(i);
        if (C.Name.ExactEquals(FString(TEXT("DrawText")))) TextYs.push_back(C.Args(1).AsInt());
    }
    ASSERT_EQ(TextYs.size(), 3u);
    EXPECT_EQ(TextYs[1] - TextYs[0], CHATLIST_ROW_PITCH);
    EXPECT_EQ(TextYs[2] - TextYs[1], CHATLIST_ROW_PITCH);
    Device.ReleaseCanvas();
}
