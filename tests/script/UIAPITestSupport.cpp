/*
 * Builds the shared fixture of the control-native tests and the helpers they read results through.
 * SetUp loads the package, binds the natives of each API class, loads two system strings, then
 * makes a 640x480 root holding Panel, Other and Framed, puts the simple controls and the recording
 * script on Panel, and empties the logs last. API() finds or creates one transient object per
 * class; the counters read the event log and log history; RectText formats rectangles as X,Y WxH.
 */
#include "UIAPITestSupport.h"

#include "GameData.h"

namespace {

// Name and rectangle are set before adoption; the result is what AdoptChild returns, which SetUp
// checks is non-null.
template <class T>
T* UIAPIAdd(ZCWnd* Parent, T* Ctrl, const TCHAR* Name, INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
    Ctrl->SetWindowName(Name);
    Ctrl->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    return Parent->AdoptChild(Ctrl, Style);
}

// Eight classes ended by nullptr; each loop over the list stops at that entry.
UClass* const* UIAPIClasses() {
    static UClass* const Classes[] = {
        UUIAPI_WINDOW::StaticClass(),   UUIAPI_TEXTBOX::StaticClass(),      UUIAPI_BUTTON::StaticClass(),
        UUIAPI_EDITBOX::StaticClass(),  UUIAPI_MULTIEDITBOX::StaticClass(), UUIAPI_TEXTURECTRL::StaticClass(),
        UUIAPI_CHECKBOX::StaticClass(), UUIAPI_COMBOBOX::StaticClass(),     nullptr,
    };
    return Classes;
}

}  // namespace

void FUIAPITest::SetUp() {
    FConsoleTest::SetUp();
    // Loading the package declares the natives and binds them to their exports.
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    // BindNatives must report 0 for each class; a failure names the class.
    for (UClass* const* C = UIAPIClasses(); *C; C++) ASSERT_EQ(BindNatives(*C), 0) << ToUtf8((*C)->GetName());

    // A header row, then ids 9001 and 9002, which the title, tooltip and icon rows read.
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n9001\tLog on\n9002\tExit\n"), TEXT("uiapi"));
    // The root's 640x480 is the parent size that relative sizes are measured against.
    InGameRoot = NewTopWnd(TEXT("Console"), 0, 0, 640, 480, ZWS_SHOW);
    ASSERT_NE(InGameRoot, nullptr);
    Console->m_pConsole = InGameRoot;
    // Minimisable, so Panel has the icon window the Iconize row reads.
    Panel = NewChildWnd(InGameRoot, TEXT("Panel"), 20, 20, 300, 200, ZWS_SHOW | ZWS_MINIMIZABLE);
    Other = NewChildWnd(InGameRoot, TEXT("Other"), 400, 300, 100, 50, ZWS_SHOW);
    ASSERT_TRUE(Panel && Other);
    Script = MakeTestScript(TEXT("RecordScript"), "script");
    Panel->Script = Script;
    Text = UIAPIAdd(Panel, new ZCTextBox(), TEXT("Text"), 30, 30, 120, 16);
    Button = UIAPIAdd(Panel, new ZCButton(), TEXT("Button"), 30, 50, 60, 20);
    Edit = UIAPIAdd(Panel, new ZCEditBox(), TEXT("Edit"), 30, 80, 120, 18);
    // Number gets its edit type before adoption, then takes the adopted pointer.
    Number = new ZCEditBox();
    Number->SetEditType(EBT_Number);
    Number = UIAPIAdd(Panel, Number, TEXT("Number"), 30, 100, 120, 18);
    Multi = UIAPIAdd(Panel, new ZCMultiEdit(), TEXT("Multi"), 160, 30, 140, 60);
    Texture = UIAPIAdd(Panel, new ZCTextureCtrl(), TEXT("Texture"), 160, 100, 32, 32);
    Check = UIAPIAdd(Panel, new ZCCheckBox(), TEXT("Check"), 30, 130, 100, 14);
    Combo = UIAPIAdd(Panel, new ZCComboBox(), TEXT("Combo"), 30, 150, 120, 18);
    ZCFrameWnd* Frame = new ZCFrameWnd(TEXT(""), TEXT(""));
    Framed = UIAPIAdd(InGameRoot, Frame, TEXT("Framed"), 340, 20, 200, 120, ZWS_SHOW | ZWS_FRAME);
    ASSERT_TRUE(Text && Button && Edit && Number && Multi && Texture && Check && Combo && Framed);
    // The setup's own events and log lines are dropped so each test counts only its own.
    EventLog().clear();
    appClearLogHistory();
}

void FUIAPITest::TearDown() {
    Panel = Other = nullptr;
    InGameRoot = nullptr;
    FConsoleTest::TearDown();
    UObject::CollectGarbage();
}

std::vector<UClass*> FUIAPITest::APIClasses() {
    std::vector<UClass*> Out;
    for (UClass* const* C = UIAPIClasses(); *C; C++) Out.push_back(*C);
    return Out;
}

// Matches by class name: "UIAPI_WINDOW" gives the object TestUIAPI_WINDOW in the transient
// package, and a second call finds that object instead of constructing another. An unknown name
// fails the test and returns nullptr.
UObject* FUIAPITest::API(const char* Class) {
    for (UClass* const* C = UIAPIClasses(); *C; C++) {
        if (ToUtf8((*C)->GetName()) != Class) continue;
        const FString Name = FString(TEXT("Test")) + (*C)->GetName();
        if (UObject* Found = UObject::StaticFindObject(*C, UObject::GetTransientPackage(), *Name, 1)) return Found;
        return UObject::StaticConstructObject(*C, UObject::GetTransientPackage(), FName(*Name));
    }
    ADD_FAILURE() << "no API class " << Class;
    return nullptr;
}

INT FUIAPITest::ScriptWarnings() {
    INT N = 0;
    for (INT Event : appLogHistoryEvents()) N += Event == NAME_ScriptWarning;
    return N;
}

// A line counts once however often Needle appears in it.
INT FUIAPITest::CountLog(const TCHAR* Needle) {
    INT N = 0;
    for (const FString& Line : appLogHistory()) N += Line.InStr(Needle) >= 0;
    return N;
}

// Width and height are cut to INT, so 170.0 prints as 170.
std::string FUIAPITest::RectText(const ZCRect& R) {
    return std::to_string(R.X) + "," + std::to_string(R.Y) + " " + std::to_string((INT)R.Width) + "x" +
           std::to_string((INT)R.Height);
}

std::string FUIAPITest::RectText(const FRect& R) {
    return std::to_string(R.X) + "," + std::to_string(R.Y) + " " + std::to_string(R.Width) + "x" +
           std::to_string(R.Height);
}

// Exact equality, so "script:OnTimer(5)" never counts "Panel:WM_TIMER(5)".
INT FUIAPITest::Events(const char* Line) {
    INT N = 0;
    for (const std::string& E : EventLog()) N += E == Line;
    return N;
}
