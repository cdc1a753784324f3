// What the control-native tests share: a started console window with an in-game root
// window, under it a panel (with the recording script "script") that holds one control of
// each simple class by name, and the script objects of the API classes. Natives are only
// ever called by name through the script machine (FScriptCall), as a script calls them.
#pragma once

#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "UIAPIControls.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZFrameWnd.h"
#include "ZMultiEdit.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"

class FUIAPITest : public FConsoleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // UIAPI_WINDOW and the seven simple-control classes.
    static std::vector<UClass*> APIClasses();
    // The script object of an API class by its C++ name less the U ("UIAPI_TEXTBOX").
    UObject* API(const char* Class);
    // A call of Native on the API object of Class (arguments added by the caller).
    FScriptCall Call(const char* Class, const char* Native) { return FScriptCall(API(Class), *Wide(Native)); }
    // Calls Native by name with the arguments (strings as const char*, INT, FLOAT, bool,
    // FColor) and no result; Get returns the result, starting from Init.
    template <class... A> void Run(const char* Class, const char* Native, A... Args) {
        FScriptCall C = Call(Class, Native);
        (Push(C, Args), ...);
        EXPECT_TRUE(C.Invoke()) << Native;
    }
    template <class R, class... A> R Get(const char* Class, const char* Native, R Init, A... Args) {
        FScriptCall C = Call(Class, Native);
        (Push(C, Args), ...);
        EXPECT_TRUE(C.Invoke(&Init)) << Native;
        return Init;
    }
    static void Push(FScriptCall& C, const char* S) { C.Str(Wide(S)); }
    static void Push(FScriptCall& C, INT V) { C.Int(V); }
    static void Push(FScriptCall& C, FLOAT V) { C.Float(V); }
    static void Push(FScriptCall& C, bool V) { C.Bool(V ? 1 : 0); }
    static void Push(FScriptCall& C, const FColor& V) { C.Struct(V); }
    static std::string RectText(const ZCRect& R);
    static std::string RectText(const FRect& R);
    // How many EventLog() lines equal Line.
    static INT Events(const char* Line);

    // Script warnings logged since the last appClearLogHistory.
    static INT ScriptWarnings();
    static INT CountLog(const TCHAR* Text);
    static FString Wide(const char* S) { return appFromUTF8(S); }

    // The fixture, by window name:
    //   Panel      shown, 20,20 300x200, minimisable (it has an icon window), script "script"
    //   Text       ZCTextBox       Button ZCButton     Edit  ZCEditBox (default type)
    //   Number     ZCEditBox of the number type                Multi ZCMultiEdit
    //   Texture    ZCTextureCtrl   Check  ZCCheckBox   Combo ZCComboBox
    //   Framed     a ZCFrameWnd with a title bar (frame control) under the root
    //   Other      a shown plain window under the root, 400,300 100x50
    ZCHNTestWnd* InGameRoot = nullptr;
    ZCHNTestWnd* Panel = nullptr;
    ZCHNTestWnd* Other = nullptr;
    ZCFrameWnd* Framed = nullptr;
    ZCTextBox* Text = nullptr;
    ZCButton* Button = nullptr;
    ZCEditBox* Edit = nullptr;
    ZCEditBox* Number = nullptr;
    ZCMultiEdit* Multi = nullptr;
    ZCTextureCtrl* Texture = nullptr;
    ZCCheckBox* Check = nullptr;
    ZCComboBox* Combo = nullptr;
    UUIScript* Script = nullptr;
};
