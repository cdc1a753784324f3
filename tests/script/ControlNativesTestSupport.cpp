/*
 * Builds and takes down the panel of named controls that the control-native tests drive, and
 * counts their log lines and script warnings. SetUp puts the viewport's fonts on the canvas,
 * attaches a new XML UI manager to the console and loads the "Velpane" package. It then places
 * each control under the panel and clears the log, so only lines from the test itself count.
 * TearDown works in reverse: it destroys the cached API objects, detaches and deletes the manager,
 * clears the canvas fonts, then tears down the base fixture. Api keeps one script object per class
 * between the two.
 */
#include "ControlNativesTestSupport.h"

#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "XMLUIManager.h"
#include "ZCountSpin.h"
#include "ZItemWnd.h"
#include "ZListBox.h"
#include "ZListCtrl.h"
#include "ZNameCtrl.h"
#include "ZStatusIconCtrl.h"
#include "ZTabControl.h"

void FControlNativesTest::SetUp() {
    FDispatchTest::SetUp();
    // Text is measured on the engine viewport's canvas: it draws with the UI font too.
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++)
            if (UQ5Font* F = Viewport->GetFontExact(Slot)) View->Canvas->SetFont(Slot, F, 0);
    Manager = new XMLUIManager();
    Console->m_pXMLUIManager = Manager;
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);

    Panel = Top("Panel", ZWS_SHOW, PanelX, PanelY, PanelW, PanelH);
    ASSERT_NE(Panel, nullptr);
    Panel->SetWindowName(TEXT("Panel"));
    // The grid is columns × cell plus 2 wide (4 × 32 + 2 = 130) and rows × cell plus 2 high (66);
    // GridSlotX and GridSlotY add that one-pixel border back.
    Grid = Put(NewWnd<ZCItemWnd>((INT)GridColumns, (INT)GridRows, (INT)GridMaxItems, (INT)GridCell,
                                                      (INT)GridCell, 0, 0),
                             "Bag", 11, GridX, GridY, GridColumns * GridCell + 2, GridRows * GridCell + 2);
    // The height is 20 for the header plus 17 per shown row: 20 + 2 × 17 = 54.
    List = Put(NewWnd<ZCListCtrl>((INT)ListMaxRows, (INT)ListShownRows, 3, 0, 0, 17), "Roster", 12, 200,
                             10, 300, 20 + ListShownRows * 17);
    for (INT c = 0; c < 3; c++) {
        ZCLVColumn Col;
        Col.m_nWidth = 100;
        Col.m_nHeight = 20;
        List->InsertColumn(Col);
    }
    Box = Put(NewWnd<ZCListBox>(), "Log", 13, 10, 100, 200, 120);
    TextBox = Put(NewWnd<ZCTextListBox>(), "Chat", 14, 220, 100, (INT)TextBoxW, 120);
    Tabs = Put(NewWnd<ZCTabControl>(), "Tabs", 15, 10, 240, 300, 24);
    const char* PageNames[3] = {"PageOne", "PageTwo", "PageThree"};
    const TCHAR* Titles[3] = {TEXT("One"), TEXT("Two"), TEXT("Three")};
    for (INT i = 0; i < 3; i++) {
        Pages[i] = Put(NewWnd<ZCWnd>(), PageNames[i], 30 + i, 10, 270, 300, 60);
        ZCTabInfo Info;
        Info.Title = Titles[i];
        Info.Window = Pages[i];
        Info.Width = 60;
        Info.Height = 20;
        EXPECT_EQ(Tabs->AddTabControl(Info), i);
    }
    Tabs->SetTopOrder(0, 0);
    Tabs->SetDisable(1, 1);
    Icons = Put(NewWnd<ZStatusIconCtrl>(), "Buffs", 16, 330, 240, 200, 60);
    Bar = Put(NewWnd<ZCProgressCtrl>(), "Cast", 17, 330, 310, 200, 12);
    Label = Put(NewWnd<ZCNameCtrl>(), "Target", 18, 330, 330, 200, 14);
    Plain = Put(NewWnd<ZCWnd>(), "Plain", 19, 330, 350, 50, 50);
    ClearLog();
    ClearWarnings();
}

void FControlNativesTest::TearDown() {
    for (auto& Pair : ApiObjects) Pair.second->ConditionalDestroy();
    ApiObjects.clear();
    // The console's pointer is cleared only while it still names this manager, so it is not left
    // pointing at the deleted one.
    if (Console && Console->m_pXMLUIManager == Manager) Console->m_pXMLUIManager = nullptr;
    delete Manager;
    Manager = nullptr;
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++) View->Canvas->SetFont(Slot, nullptr, 0);
    FDispatchTest::TearDown();
}

UObject* FControlNativesTest::Api(UClass* Class) {
    // The map entry is null on first lookup and filled then, so each class gets one object until
    // TearDown destroys it.
    UObject*& Obj = ApiObjects[Class];
    if (!Obj) Obj = UObject::StaticConstructObject(Class);
    return Obj;
}

INT FControlNativesTest::CountLog(const char* Utf8) const {
    const FString Needle = appFromUTF8(Utf8);
    INT Count = 0;
    for (const FString& Line : appLogHistory())
        if (Line.InStr(*Needle) >= 0) Count++;
    return Count;
}

std::string FControlNativesTest::LastLog(const char* Utf8) const {
    const FString Needle = appFromUTF8(Utf8);
    const TArray<FString>& History = appLogHistory();
    // Searching from the newest line returns the latest match, or "" when none matches.
    for (INT i = History.Num() - 1; i >= 0; i--)
        if (History(i).InStr(*Needle) >= 0) return ToUtf8(History(i));
    return "";
}

INT FControlNativesTest::CountScriptWarnings() const {
    INT Count = 0;
    for (INT Event : appLogHistoryEvents())
        if (Event == NAME_ScriptWarning) Count++;
    return Count;
}

void FControlNativesTest::ClearWarnings() { appClearLogHistory(); }

FString FControlNativesTest::Wide(const char* S) { return appFromUTF8(S); }
