// A picture of a window holding each simple control, for a person to look at
// (build/snapshots/simple_controls.png): check boxes in their four looks, an open combo box
// with a highlighted row, a count spin, a progress bar half run, text boxes in each
// alignment, a multi-line and a digit text, a texture, and plain and item names.
#include <filesystem>

#include "GameData.h"
#include "SimpleControlTestSupport.h"
#include "UnParamStack.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZCountSpin.h"
#include "ZNameCtrl.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"

namespace {

class SimpleControlsSnapshotTest : public FSimpleControlTest {};

// Gives the game data one item, id 7, and one UI word, so the item name control below has
// something to show.
TEST_F(SimpleControlsSnapshotTest, WindowWithEachControl) {
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n"
                                "7\tBlade\tof Fire\t0\t0\t0\tA blade.\n"),
                           TEXT("test"));
    GQ5GameData.ParseUIWords(TEXT("group\tkey\ttext\nGrade\t2\tGradeC\n"), TEXT("test"));

    // The window's back, behind everything else.
    Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Frame.WindowBack"), TCT_Stretch, ZCRect(0, 0, 256.f, 256.f)), "Back",
        1, 0, 0, PanelW, PanelH, ZWS_SHOW | ZWS_ALWAYSBACK);

    // Centred across the whole panel width, in the highlight colour.
    ZCTextBox* Title = Add(NewWnd<ZCTextBox>(Wide("Controls"), TBA_Center, 0, FString(), 0, -1, -1, 0xFFFFD969, 0, 0),
                           "Title", 2, 0, 8, PanelW, 16);
    (void)Title;

    Add(NewWnd<ZCCheckBox>(TEXT("Unchecked"), 0, 0, 0), "C1", 3, 16, 36, 120, 14);
    Add(NewWnd<ZCCheckBox>(TEXT("Checked"), 1, 0, 0), "C2", 4, 16, 56, 120, 14);
    // Add returns the new control, so it can be disabled in the same statement.
    Add(NewWnd<ZCCheckBox>(TEXT("Disabled"), 0, 0, 0), "C3", 5, 16, 76, 120, 14)->SetEnable(0);
    Add(NewWnd<ZCCheckBox>(TEXT("Checked, disabled"), 1, 0, 0), "C4", 6, 16, 96, 140, 14)->SetEnable(0);
    Add(NewWnd<ZCCheckBox>(TEXT("Title first"), 1, 1, 0), "C5", 7, 16, 116, 140, 14);

    ZCComboBox* Closed = Add(NewWnd<ZCComboBox>(), "Closed", 8, 180, 36, 140, 20);
    Closed->AddString(TEXT("Windowed"));
    Closed->AddString(TEXT("Full screen"));
    Closed->SetSelectedNum(1);
    ZCComboBox* Disabled = Add(NewWnd<ZCComboBox>(), "Disabled", 9, 180, 66, 140, 20);
    Disabled->AddString(TEXT("Disabled"));
    Disabled->SetSelectedNum(0);
    Disabled->SetEnable(0);

    ZCCountSpin* Spin = Add(NewWnd<ZCCountSpin>(1, 99, TEXT("Count")), "Spin", 10, 16, 150, 150, 26);
    // Two up clicks move the spin off its starting count.
    Spin->OnUpBtnClick();
    Spin->OnUpBtnClick();

    ZCProgressCtrl* Bar = Add(NewWnd<ZCProgressCtrl>(), "Bar", 11, 16, 190, 150, 12);
    // A position of 600 on a time of 1000 leaves the bar partly run.
    Bar->SetProgressTime(1000);
    Bar->SetPos(600);

    Add(NewWnd<ZCTextBox>(Wide("Left"), TBA_Left, 0, FString(), 0, -1, -1, 0xFFDCDCDC, 0, 0), "L", 12, 16, 220, 200,
        16);
    Add(NewWnd<ZCTextBox>(Wide("Centre"), TBA_Center, 0, FString(), 0, -1, -1, 0xFF80FF80, 0, 0), "M", 13, 16, 240,
        200, 16);
    Add(NewWnd<ZCTextBox>(Wide("Right"), TBA_Right, 0, FString(), 0, -1, -1, 0xFFFF8080, 0, 0), "R", 14, 16, 260, 200,
        16);
    // The escaped \n in the text is the line break the multi-line box is expected to split on.
    Add(NewWnd<ZCTextBox>(Wide("First line\\nSecond line"), TBA_Left, 0, Wide("Q5UI.etcWnd.OptionBack"), 0, -1, -1,
                          0xFFDCDCDC, 0, 0),
        "Multi", 15, 16, 284, 200, 34);
    Add(NewWnd<ZCTextBox>(Wide("12345"), TBA_Left, TBF_SpecialDigitXLarge, FString(), 2, -1, -1, 0xFFFFFFFF, 0, 0),
        "Digits", 16, 16, 326, 200, 20);

    Add(NewWnd<ZCTextureCtrl>(Wide("Q5UI_VD3.Etc.XLargeNumber"), TCT_OwnSize, ZCRect(0, 0, 110.f, 14.f)), "Picture",
        17, 240, 150, 140, 30);

    ZCNameCtrl* Plain = Add(NewWnd<ZCNameCtrl>(), "Plain", 18, 240, 200, 150, 16);
    Plain->SetNameData(TEXT("A rather long character name"), NCK_Plain, 1, 0xFFDCDCDC);
    ZCNameCtrl* Item = Add(NewWnd<ZCNameCtrl>(), "Item", 19, 240, 224, 200, 16);
    Q5ParamStack S;
    S.PushBack(TEXT("Blade"));
    // The item control reads a name followed by five numbers from the stack.
    for (INT V : {7, 0, 3, 2, 5}) S.PushBack(V);
    Item->SetNameData(&S, NCK_Item, 1);

    // The open combo box last: its list overlaps what lies below it.
    ZCComboBox* Open = Add(NewWnd<ZCComboBox>(), "Open", 20, 360, 36, 160, 20);
    for (const TCHAR* T : {TEXT("Low"), TEXT("Medium"), TEXT("High"), TEXT("Ultra")}) Open->AddString(T);
    Open->SetSelectedNum(2);
    // Opening and then hovering puts the list in its highlighted look for the picture.
    Open->OnExpandBtnClick();
    // The point lies below the box's own 20 pixels, over its list. The assertions pin that it
    // lands on row 1 and that opening gave the box focus.
    Open->WindowProc(WM_MOUSEMOVE, 0, PackPoint(PanelX + 400, PanelY + 36 + 20 + 17 + 8));
    ASSERT_EQ(Open->GetOverNum(), 1);
    ASSERT_TRUE(Open->HasFocus());

    // WriteSnapshot returns the written file's path; the test checks it is non-empty and exists.
    const std::string Path = WriteSnapshot("simple_controls");
    ASSERT_FALSE(Path.empty());
    EXPECT_TRUE(std::filesystem::exists(Path));
}

}  // namespace
