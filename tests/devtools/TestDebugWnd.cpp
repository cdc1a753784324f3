// The developer viewers' list box: its sizes, its full list, scrolling, and letting go of its
// scroll controls.
#include "TestConsoleSupport.h"
#include "ZDebugWnd.h"

namespace {

// Builds a list box as a top window of the root window manager and removes it again.
class FDebugWndTest : public FConsoleTest {
protected:
    ZCDebugWnd* MakeList() {
        ZCDebugWnd* List = new ZCDebugWnd();
        List->SetPosition(10, 10, 200, 120, 0, 0, 3);
        // AdoptTopWindow may give null; each test asserts on it before use.
        return Console->m_pVirtualWndMain->AdoptTopWindow(List, ZWS_SHOW);
    }
    // Unregistering by handle before the delete leaves the window manager holding no pointer to
    // the freed list.
    void Destroy(ZCDebugWnd* List) {
        Console->m_pVirtualWndMain->UnRegisterVelpane(List->GetHandle());
        delete List;
    }
};

TEST_F(FDebugWndTest, AFullListDropsItsOldestRowAndAShortOneDoesNotScroll) {
    ZCDebugWnd* List = MakeList();
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->GetMaxRow(), ZCDebugWnd::DEBUG_MAX_ROWS);
    EXPECT_EQ(List->GetShowRow(), ZCDebugWnd::DEBUG_SHOW_ROWS);

    // Ten rows fit the shown rows, so neither button nor wheel moves the top row.
    for (INT i = 1; i <= 10; i++) List->AddString(*FString::Printf(TEXT("row %d"), i), 0xFFFFFFFF, i);
    List->OnDownBtnClick();
    List->OnMouseWheel(MAKEWPARAM(0, (WORD)(SWORD)-240), 0);
    List->OnUpBtnClick();
    EXPECT_EQ(List->GetTopRow(), 0) << "ten rows all show: nothing scrolls";

    // Adding 41 more brings the total to 51; the full list keeps 50, dropping "row 1", so row 0
    // reads "row 2" and row 49 "row 51".
    for (INT i = 11; i <= 51; i++) List->AddString(*FString::Printf(TEXT("row %d"), i), 0xFFFFFFFF, i);
    ASSERT_EQ(List->GetRowNum(), 50);
    EXPECT_TEXT_EQ(List->GetRowText(0), TEXT("row 2"));
    EXPECT_TEXT_EQ(List->GetRowText(49), TEXT("row 51"));
    List->OnDownBtnClick();
    EXPECT_EQ(List->GetTopRow(), 1);
    Destroy(List);
}

TEST_F(FDebugWndTest, DestroyingLetsGoOfTheScrollControls) {
    ZCDebugWnd* List = MakeList();
    ASSERT_NE(List, nullptr);
    ASSERT_TRUE(List->GetUpButton() && List->GetDownButton() && List->GetSlider());
    // OnDestroy is called directly; Destroy still unregisters and deletes the list afterwards.
    List->OnDestroy();
    EXPECT_EQ(List->GetUpButton(), nullptr);
    EXPECT_EQ(List->GetDownButton(), nullptr);
    EXPECT_EQ(List->GetSlider(), nullptr);
    Destroy(List);
}

}  // namespace
