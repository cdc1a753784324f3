// The root's registry keeps registration order while windows come and go in any order, and
// every handle it lists is registered.
#include "TestDispatchSupport.h"

namespace {

using FRegistryOrderTest = FDispatchTest;

TEST_F(FRegistryOrderTest, WindowsGoingInAnyOrderLeaveTheRestInRegistrationOrder) {
    ZCVirtualWndMain* R = Root();
    const INT Before = R->GetRegistry().Num();
    std::vector<ZCRouteLogWnd*> Wnds;
    for (INT i = 0; i < 40; i++) Wnds.push_back(Top(("W" + std::to_string(i)).c_str(), 0x2, i, i, 10, 10));
    // Every third from the front, then every other one of the rest from the back: the
    // registry is compacted on the way.
    std::vector<bool> Gone(Wnds.size(), false);
    auto TakeDown = [&](size_t i) {
        R->UnRegisterVelpane(Wnds[i]->GetHandle());
        Gone[i] = true;
    };
    for (size_t i = 0; i < Wnds.size(); i += 3) TakeDown(i);
    for (size_t i = Wnds.size(); i-- > 0;)
        if (!Gone[i] && i % 2) TakeDown(i);
    // One more made now comes last.
    ZCRouteLogWnd* Late = Top("Late", 0x2, 0, 0, 10, 10);
    std::vector<ZCWndHandle*> Expected;
    for (size_t i = 0; i < Wnds.size(); i++)
        if (!Gone[i]) Expected.push_back(Wnds[i]->GetHandle());
    Expected.push_back(Late->GetHandle());
    const TArray<ZCWndHandle*>& Registry = R->GetRegistry();
    ASSERT_EQ(Registry.Num(), Before + (INT)Expected.size());
    EXPECT_EQ((INT)R->GetRegisteredCount(), Registry.Num());
    for (size_t i = 0; i < Expected.size(); i++) EXPECT_EQ(Registry(Before + (INT)i), Expected[i]) << i;
    for (ZCWndHandle* H : Registry) EXPECT_TRUE(R->IsLiveHandle(H));
    // Focus clearing and the hit test walk the registry: they still see the windows left.
    Late->SetFocus();
    R->ClearFocus();
    EXPECT_EQ(ZCWnd::GetFocusedHandle(), nullptr);
    EXPECT_EQ(R->IsInterfaceFocused(5, 5), 1);
    // A window unregistered twice is refused the second time and changes no count.
    ZCWndHandle* LateHandle = Late->GetHandle();
    R->UnRegisterVelpane(LateHandle);
    const DWORD Count = R->GetRegisteredCount();
    R->UnRegisterVelpane(LateHandle);
    EXPECT_EQ(R->GetRegisteredCount(), Count);
}

}  // namespace
