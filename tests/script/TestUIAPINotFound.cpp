// What every window and simple-control native answers when its window is not there: a
// name that finds nothing, or (for the control classes and SetUseShowHideAnim) a window of
// another class. Nothing happens, nothing is reported, and the result is either a fixed
// value or left unwritten, so the script's variable keeps what it held.
#include <functional>
#include <set>

#include "UIAPITestSupport.h"

namespace {

// Kinds of result a native writes back, which select the receiving variable's type in the test
// loop.
enum EUIAPIResult { NF_None, NF_Bool, NF_Int, NF_Str, NF_Rect };
// Unwritten: the receiving variable keeps its sentinel.
enum { NF_Unwritten = 1000 };

struct FNotFoundCase {
    const char* Class;
    const char* Native;
    std::function<void(FScriptCall&)> Args;
    EUIAPIResult Kind;
    INT Answer;  // NF_Unwritten, or the fixed value (a rectangle: all four fields)
};

// These builders append the parameters that follow the window name, matching each native's
// argument types.
const auto NoArgs = [](FScriptCall&) {};
const auto OneInt = [](FScriptCall& C) { C.Int(3); };
const auto TwoInts = [](FScriptCall& C) { C.Int(3).Int(4); };
const auto OneStr = [](FScriptCall& C) { C.Str(TEXT("words")); };
const auto OneBool = [](FScriptCall& C) { C.Bool(1); };

// There are 27 window rows and 29 control rows (5 + 2 + 2 + 2 + 3 + 6 + 9). Together they make the
// 56 natives counted in the coverage test.
const FNotFoundCase GNotFoundCases[] = {
    // UIAPI_WINDOW (27)
    {"UIAPI_WINDOW", "ShowWindow", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "HideWindow", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "IsShowWindow", NoArgs, NF_Bool, NF_Unwritten},
    {"UIAPI_WINDOW", "IsMinimizedWindow", NoArgs, NF_Bool, 0},
    {"UIAPI_WINDOW", "Clear", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "SetFocus", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "EnableWindow", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "DisableWindow", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "IsEnableWindow", NoArgs, NF_Bool, 0},
    {"UIAPI_WINDOW", "SetAlwaysOnTop", OneBool, NF_None, 0},
    {"UIAPI_WINDOW", "SetAlpha", OneInt, NF_None, 0},
    {"UIAPI_WINDOW", "Move", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "MoveTo", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "SetWindowSize", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "SetWindowSizeRel", [](FScriptCall& C) { C.Float(0.5f).Float(0.5f).Int(1).Int(2); }, NF_None, 0},
    {"UIAPI_WINDOW", "SetFrameSize", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "SetResizeFrameSize", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "GetRect", NoArgs, NF_Rect, 0},
    {"UIAPI_WINDOW", "SetWindowTitle", OneInt, NF_None, 0},
    {"UIAPI_WINDOW", "SetTooltipText", OneInt, NF_None, 0},
    {"UIAPI_WINDOW", "SetAnchor",
     [](FScriptCall& C) { C.Str(TEXT("")).Str(TEXT("TopLeft")).Str(TEXT("TopLeft")).Int(1).Int(2); }, NF_None, 0},
    {"UIAPI_WINDOW", "ClearAnchor", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "SetUITimer", TwoInts, NF_None, 0},
    {"UIAPI_WINDOW", "KillUITimer", OneInt, NF_None, 0},
    {"UIAPI_WINDOW", "Iconize", [](FScriptCall& C) { C.Str(TEXT("Icons.Bag")).Int(52); }, NF_None, 0},
    {"UIAPI_WINDOW", "NotifyAlarm", NoArgs, NF_None, 0},
    {"UIAPI_WINDOW", "SetUseShowHideAnim", OneBool, NF_None, 0},
    // UIAPI_TEXTBOX (5)
    {"UIAPI_TEXTBOX", "SetText", OneStr, NF_None, 0},
    {"UIAPI_TEXTBOX", "SetInt", OneInt, NF_None, 0},
    {"UIAPI_TEXTBOX", "GetText", NoArgs, NF_Str, NF_Unwritten},
    {"UIAPI_TEXTBOX", "SetAlign", OneInt, NF_None, 0},
    {"UIAPI_TEXTBOX", "SetTextColor", [](FScriptCall& C) { C.Struct(FColor(1, 2, 3, 4)); }, NF_None, 0},
    // UIAPI_BUTTON (2)
    {"UIAPI_BUTTON", "SetButtonName", OneInt, NF_None, 0},
    {"UIAPI_BUTTON", "SetButtonTooltip", OneStr, NF_None, 0},
    // UIAPI_EDITBOX (2)
    {"UIAPI_EDITBOX", "GetString", NoArgs, NF_Str, NF_Unwritten},
    {"UIAPI_EDITBOX", "SetString", OneStr, NF_None, 0},
    // UIAPI_MULTIEDITBOX (2)
    {"UIAPI_MULTIEDITBOX", "GetString", NoArgs, NF_Str, NF_Unwritten},
    {"UIAPI_MULTIEDITBOX", "SetString", OneStr, NF_None, 0},
    // UIAPI_TEXTURECTRL (3)
    {"UIAPI_TEXTURECTRL", "SetTexture", OneStr, NF_None, 0},
    {"UIAPI_TEXTURECTRL", "SetTextureType", OneInt, NF_None, 0},
    {"UIAPI_TEXTURECTRL", "SetTextureWithClanCrest", OneInt, NF_None, 0},
    // UIAPI_CHECKBOX (6)
    {"UIAPI_CHECKBOX", "SetTitle", OneStr, NF_None, 0},
    {"UIAPI_CHECKBOX", "SetCheck", OneBool, NF_None, 0},
    {"UIAPI_CHECKBOX", "IsChecked", NoArgs, NF_Bool, NF_Unwritten},
    {"UIAPI_CHECKBOX", "IsDisable", NoArgs, NF_Bool, NF_Unwritten},
    {"UIAPI_CHECKBOX", "SetDisable", OneBool, NF_None, 0},
    {"UIAPI_CHECKBOX", "ToggleDisable", NoArgs, NF_None, 0},
    // UIAPI_COMBOBOX (9)
    {"UIAPI_COMBOBOX", "AddString", OneStr, NF_None, 0},
    {"UIAPI_COMBOBOX", "SYS_AddString", OneInt, NF_None, 0},
    {"UIAPI_COMBOBOX", "AddStringWithReserved", [](FScriptCall& C) { C.Str(TEXT("a")).Int(5); }, NF_None, 0},
    {"UIAPI_COMBOBOX", "SYS_AddStringWithReserved", TwoInts, NF_None, 0},
    {"UIAPI_COMBOBOX", "GetString", OneInt, NF_Str, NF_Unwritten},
    {"UIAPI_COMBOBOX", "GetReserved", OneInt, NF_Int, NF_Unwritten},
    {"UIAPI_COMBOBOX", "GetSelectedNum", NoArgs, NF_Int, NF_Unwritten},
    {"UIAPI_COMBOBOX", "SetSelectedNum", OneInt, NF_None, 0},
    {"UIAPI_COMBOBOX", "Clear", NoArgs, NF_None, 0},
};

// What the fixture looks like, to show that a refused native changed nothing.
std::string UIAPIFixtureState(ZCWnd* Other, ZCComboBox* Combo, ZCCheckBox* Check, ZCTextBox* Text) {
    // Window rect, visibility, enabled state, alpha and style of Other, the combo count and
    // selection, the check box's two states and the text. All are joined into one string so that
    // before and after can be compared in one step.
    const ZCRect R = Other->GetWindowRect();
    return std::to_string(R.X) + "," + std::to_string(R.Y) + "," + std::to_string((INT)R.Width) + "x" +
           std::to_string((INT)R.Height) + " show" + std::to_string(Other->IsShowWindow()) + " enable" +
           std::to_string(Other->IsEnableWindow()) + " alpha" + std::to_string(Other->GetAlpha()) + " style" +
           std::to_string(Other->GetWindowStyle()) + " combo" + std::to_string(Combo->GetElementCount()) + "/" +
           std::to_string(Combo->GetSelectedNum()) + " check" + std::to_string(Check->IsChecked()) +
           std::to_string(Check->IsDisable()) + " text[" + ToUtf8(Text->GetText()) + "]";
}

}  // namespace

// Every native the package declares on these classes has its row, and every row names one.
TEST_F(FUIAPITest, TheNotFoundTableCoversEveryNative) {
    // Each native function of each API class is recorded as Class.Function. Set equality with the
    // table rows means no native lacks a row and no row names a function that is not there.
    std::set<std::string> Declared, Rows;
    for (UClass* Class : APIClasses())
        for (UFunction* F : Class->GetFunctions())
            if (F->FunctionFlags & FUNC_Native) Declared.insert(ToUtf8(Class->GetName()) + "." + ToUtf8(F->GetName()));
    for (const FNotFoundCase& C : GNotFoundCases) Rows.insert(std::string(C.Class) + "." + C.Native);
    EXPECT_EQ(Rows, Declared);
    // The size check also catches a row repeated in the table, since the set would fold it into
    // one entry.
    EXPECT_EQ(Declared.size(), 27u + 29u);
}

TEST_F(FUIAPITest, AMissingWindowOrAnotherClassAnswersTheFixedValueOrLeavesTheResult) {
    // Recorded before any native runs, so the final comparison shows that no refused call touched
    // the fixture.
    const std::string Before = UIAPIFixtureState(Other, Combo, Check, Text);
    const INT TimersBefore = Console->m_TimerList.Num();
    for (const FNotFoundCase& C : GNotFoundCases) {
        // A name that finds nothing; for the control classes also a window of another class.
        std::vector<const TCHAR*> Names = {TEXT("NoSuchWindow")};
        // Other is a window of another class, so the control natives, and SetUseShowHideAnim, must
        // also treat it as not there.
        if (std::string(C.Class) != "UIAPI_WINDOW" || std::string(C.Native) == "SetUseShowHideAnim")
            Names.push_back(TEXT("Other"));
        for (const TCHAR* Name : Names) {
            SCOPED_TRACE(std::string(C.Class) + "." + C.Native + " on " + ToUtf8(Name));
            appClearLogHistory();
            EventLog().clear();
            const FString NativeName = Wide(C.Native);
            // The window name is always the first parameter, and the row's builder appends the
            // rest.
            FScriptCall Call(API(C.Class), *NativeName);
            Call.Str(Name);
            C.Args(Call);
            const bool Unwritten = C.Answer == NF_Unwritten;
            switch (C.Kind) {
                case NF_None: EXPECT_TRUE(Call.Invoke()); break;
                case NF_Bool: {
                    // 7 is neither 0 nor 1, so it survives only if the native leaves the result
                    // unwritten. A fixed answer of 0 overwrites it.
                    UBOOL V = 7;
                    EXPECT_TRUE(Call.Invoke(&V));
                    EXPECT_EQ(V, Unwritten ? 7 : C.Answer);
                    break;
                }
                case NF_Int: {
                    INT V = 77;
                    EXPECT_TRUE(Call.Invoke(&V));
                    EXPECT_EQ(V, Unwritten ? 77 : C.Answer);
                    break;
                }
                case NF_Str: {
                    // Every string row in the table is unwritten, so "kept" must survive in all of
                    // them.
                    FString V = TEXT("kept");
                    EXPECT_TRUE(Call.Invoke(&V));
                    EXPECT_EQ(ToUtf8(V), "kept");
                    break;
                }
                case NF_Rect: {
                    // Four different starting values show that each field is written. GetRect's
                    // answer of 0 must replace all four.
                    FRect V{1, 2, 3, 4};
                    EXPECT_TRUE(Call.Invoke(&V));
                    EXPECT_EQ(V.X, C.Answer);
                    EXPECT_EQ(V.Y, C.Answer);
                    EXPECT_EQ(V.Width, C.Answer);
                    EXPECT_EQ(V.Height, C.Answer);
                    break;
                }
            }
            // Every parameter was read, and nothing was said or raised.
            EXPECT_EQ(ScriptWarnings(), 0);
            // Refused natives write no log line carrying the XMLUI tag.
            EXPECT_EQ(CountLog(TEXT("XMLUI")), 0);
            EXPECT_TRUE(EventLog().empty());
        }
    }
    EXPECT_EQ(UIAPIFixtureState(Other, Combo, Check, Text), Before);
    // Neither SetUITimer nor KillUITimer on a missing window changed the console's timer list.
    EXPECT_EQ(Console->m_TimerList.Num(), TimersBefore);
}
