// A picture of the chat filter window on the party tab with chat switched off, for a person
// to look at.
#include "FrameworkTest.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "ZChatFilterWnd.h"
#include "ZCheckBox.h"

namespace {

class FChatFilterSnapshotHost : public ZCChatFilterHost {
public:
    INT GetChatType() override { return CHATTAB_Party; }
    ZCChatFilterFlags* GetTabFilterFlags(INT) override { return &Flags; }
    void SetShowFilterWnd(INT) override {}
    INT GetChatWndTop() override { return 300; }
    UBOOL IsChatSystemMsgWndShown() override { return 0; }
    ZCChatFilterFlags Flags;
};

class FChatFilterSnapshotTest : public FFrameworkTest {};

TEST_F(FChatFilterSnapshotTest, PartyTabWithChatOff) {
    GQ5GameData.Clear();
    ASSERT_TRUE(GQ5GameData.Load(TEXT("..\\GameData")));
    FChatFilterSnapshotHost Host;
    ZCChatFilterWnd* Filter = NewWnd<ZCChatFilterWnd>(&Host);
    ASSERT_NE(AddTopWindow(Filter, ZWS_SHOW, 40, 40, ZCChatFilterWnd::WIDTH, ZCChatFilterWnd::HEIGHT), nullptr);
    Filter->SetValue(1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0);
    ASSERT_TRUE(Filter->GetCheckBox(CHATFLAG_Party)->IsDisable());
    const std::string Path = WriteSnapshot("chat_filter_party_tab");
    ASSERT_FALSE(Path.empty());
    // The background covers the window.
    const FColor Back(40, 48, 56, 255);
    EXPECT_FALSE(Viewport->GetPixel(40 + 250, 40 + 5) == Back);
    GQ5GameData.Clear();
}

}  // namespace
