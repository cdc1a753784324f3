// What the control-native tests share: a started console window with an in-game root
// window, under it a panel (with the recording script "script") that holds one control of
// each simple class by name, and the script objects of the API classes. Natives are only
// ever called by name through the script machine (FScriptCall), as a script calls them.
#pragma once

#include <string>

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

    // The script object of an API class by its C++ name less the U ("UIAPI_TEXTBOX").
    UObject* API(const char* Class);
    // A call of Native on the API object of Class (arguments added by the caller).
    FScriptCall Call(const char* Class, const char* Native) { return FScriptCall(API(Class), *Wide(Native)); }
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
