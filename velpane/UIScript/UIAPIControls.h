// The script classes of the simple controls, each > UUIAPI_WINDOW with natives only:
//   UUIAPI_TEXTBOX       "UIAPI_TEXTBOX"       tests ZCTextBox      5 natives
//   UUIAPI_BUTTON        "UIAPI_BUTTON"        tests ZCButton       2
//   UUIAPI_EDITBOX       "UIAPI_EDITBOX"       tests ZCEditBox      2
//   UUIAPI_MULTIEDITBOX  "UIAPI_MULTIEDITBOX"  tests ZCMultiEdit    2
//   UUIAPI_TEXTURECTRL   "UIAPI_TEXTURECTRL"   tests ZCTextureCtrl  3
//   UUIAPI_CHECKBOX      "UIAPI_CHECKBOX"      tests ZCCheckBox     6
//   UUIAPI_COMBOBOX      "UIAPI_COMBOBOX"      tests ZCComboBox     9
// Every native runs the frame of UIAPIWindow.h: the control is found by name on every call
// and must be of the class; otherwise the native does nothing and its result is not written.
#pragma once

#include "UIAPIWindow.h"

class UUIAPI_TEXTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_TEXTBOX() = default;
    ~UUIAPI_TEXTBOX() override;
    void execSetText(FFrame& Stack, RESULT_DECL);
    void execSetInt(FFrame& Stack, RESULT_DECL);
    void execGetText(FFrame& Stack, RESULT_DECL);
    void execSetAlign(FFrame& Stack, RESULT_DECL);
    void execSetTextColor(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_BUTTON : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_BUTTON, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_BUTTON() = default;
    ~UUIAPI_BUTTON() override;
    void execSetButtonName(FFrame& Stack, RESULT_DECL);
    void execSetButtonTooltip(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_EDITBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_EDITBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_EDITBOX() = default;
    ~UUIAPI_EDITBOX() override;
    void execGetString(FFrame& Stack, RESULT_DECL);
    void execSetString(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_MULTIEDITBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MULTIEDITBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_MULTIEDITBOX() = default;
    ~UUIAPI_MULTIEDITBOX() override;
    void execGetString(FFrame& Stack, RESULT_DECL);
    void execSetString(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_TEXTURECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTURECTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_TEXTURECTRL() = default;
    ~UUIAPI_TEXTURECTRL() override;
    void execSetTexture(FFrame& Stack, RESULT_DECL);
    void execSetTextureType(FFrame& Stack, RESULT_DECL);
    void execSetTextureWithClanCrest(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_CHECKBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_CHECKBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_CHECKBOX() = default;
    ~UUIAPI_CHECKBOX() override;
    void execSetTitle(FFrame& Stack, RESULT_DECL);
    void execSetCheck(FFrame& Stack, RESULT_DECL);
    void execIsChecked(FFrame& Stack, RESULT_DECL);
    void execIsDisable(FFrame& Stack, RESULT_DECL);
    void execSetDisable(FFrame& Stack, RESULT_DECL);
    void execToggleDisable(FFrame& Stack, RESULT_DECL);
};

class UUIAPI_COMBOBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_COMBOBOX, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_COMBOBOX() = default;
    ~UUIAPI_COMBOBOX() override;
    void execAddString(FFrame& Stack, RESULT_DECL);
    void execSYS_AddString(FFrame& Stack, RESULT_DECL);
    void execAddStringWithReserved(FFrame& Stack, RESULT_DECL);
    void execSYS_AddStringWithReserved(FFrame& Stack, RESULT_DECL);
    void execGetString(FFrame& Stack, RESULT_DECL);
    void execGetReserved(FFrame& Stack, RESULT_DECL);
    void execGetSelectedNum(FFrame& Stack, RESULT_DECL);
    void execSetSelectedNum(FFrame& Stack, RESULT_DECL);
    void execClear(FFrame& Stack, RESULT_DECL);
};
