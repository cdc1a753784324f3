// The natives of the simple-control script classes (UIAPIControls.h): text box, button,
// edit box, multi-line edit box, texture control, check box and combo box.
#include "UIAPIControls.h"

#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"

IMPLEMENT_CLASS(UUIAPI_TEXTBOX)
IMPLEMENT_CLASS(UUIAPI_BUTTON)
IMPLEMENT_CLASS(UUIAPI_EDITBOX)
IMPLEMENT_CLASS(UUIAPI_MULTIEDITBOX)
IMPLEMENT_CLASS(UUIAPI_TEXTURECTRL)
IMPLEMENT_CLASS(UUIAPI_CHECKBOX)
IMPLEMENT_CLASS(UUIAPI_COMBOBOX)

UUIAPI_TEXTBOX::~UUIAPI_TEXTBOX() { ConditionalDestroy(); }
UUIAPI_BUTTON::~UUIAPI_BUTTON() { ConditionalDestroy(); }
UUIAPI_EDITBOX::~UUIAPI_EDITBOX() { ConditionalDestroy(); }
UUIAPI_MULTIEDITBOX::~UUIAPI_MULTIEDITBOX() { ConditionalDestroy(); }
UUIAPI_TEXTURECTRL::~UUIAPI_TEXTURECTRL() { ConditionalDestroy(); }
UUIAPI_CHECKBOX::~UUIAPI_CHECKBOX() { ConditionalDestroy(); }
UUIAPI_COMBOBOX::~UUIAPI_COMBOBOX() { ConditionalDestroy(); }

// ---- Declarations ---------------------------------------------------------------------------
// Parameters after the control name, and the result; every result of these classes is left
// unwritten when the control is not found ("unwritten" below).

void DeclareUIAPITextBoxNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetStr = D::Return<FString>(ST_String);
    Decl.Native(TEXT("SetText"), {D::Str(TEXT("Text"))});
    Decl.Native(TEXT("SetInt"), {D::Int(TEXT("Value"))});
    Decl.Native(TEXT("GetText"), {}, &RetStr);  // unwritten
    Decl.Native(TEXT("SetAlign"), {D::Int(TEXT("Align"))});
    Decl.Native(TEXT("SetTextColor"), {D::Struct<FColor>(TEXT("Color"))});
}

void DeclareUIAPIButtonNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    Decl.Native(TEXT("SetButtonName"), {D::Int(TEXT("SystemStringIndex"))});
    Decl.Native(TEXT("SetButtonTooltip"), {D::Str(TEXT("Text"))});
}

void DeclareUIAPIEditBoxNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetStr = D::Return<FString>(ST_String);
    Decl.Native(TEXT("GetString"), {}, &RetStr);  // unwritten
    Decl.Native(TEXT("SetString"), {D::Str(TEXT("Text"))});
}

void DeclareUIAPIMultiEditBoxNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetStr = D::Return<FString>(ST_String);
    Decl.Native(TEXT("GetString"), {}, &RetStr);  // unwritten
    Decl.Native(TEXT("SetString"), {D::Str(TEXT("Text"))});
}

void DeclareUIAPITextureCtrlNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    Decl.Native(TEXT("SetTexture"), {D::Str(TEXT("TextureName"))});
    Decl.Native(TEXT("SetTextureType"), {D::Int(TEXT("Type"))});
    Decl.Native(TEXT("SetTextureWithClanCrest"), {D::Int(TEXT("ClanID"))});
}

void DeclareUIAPICheckBoxNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetBool = D::Return<UBOOL>(ST_Bool);
    Decl.Native(TEXT("SetTitle"), {D::Str(TEXT("Title"))});
    Decl.Native(TEXT("SetCheck"), {D::Bool(TEXT("bCheck"))});
    Decl.Native(TEXT("IsChecked"), {}, &RetBool);  // unwritten
    Decl.Native(TEXT("IsDisable"), {}, &RetBool);  // unwritten
    Decl.Native(TEXT("SetDisable"), {D::Bool(TEXT("bDisable"))});
    Decl.Native(TEXT("ToggleDisable"));
}

void DeclareUIAPIComboBoxNatives(UClass* Class) {
    using D = FUIAPINativeDeclarer;
    D Decl(Class);
    const FScriptParam RetStr = D::Return<FString>(ST_String);
    const FScriptParam RetInt = D::Return<INT>(ST_Int);
    Decl.Native(TEXT("AddString"), {D::Str(TEXT("Text"))});
    Decl.Native(TEXT("SYS_AddString"), {D::Int(TEXT("SystemStringIndex"))});
    Decl.Native(TEXT("AddStringWithReserved"), {D::Str(TEXT("Text")), D::Int(TEXT("Reserved"))});
    Decl.Native(TEXT("SYS_AddStringWithReserved"), {D::Int(TEXT("SystemStringIndex")), D::Int(TEXT("Reserved"))});
    Decl.Native(TEXT("GetString"), {D::Int(TEXT("Index"))}, &RetStr);   // unwritten
    Decl.Native(TEXT("GetReserved"), {D::Int(TEXT("Index"))}, &RetInt); // unwritten
    Decl.Native(TEXT("GetSelectedNum"), {}, &RetInt);                   // unwritten
    Decl.Native(TEXT("SetSelectedNum"), {D::Int(TEXT("Index"))});
    Decl.Native(TEXT("Clear"));
}

// ---- UUIAPI_TEXTBOX ----------------------------------------------------------------------------

// A literal text: the box drops a system string or message it showed and lays the text out.
void UUIAPI_TEXTBOX::execSetText(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetText);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->SetText(Text);
    unguard;
}

void UUIAPI_TEXTBOX::execSetInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetInt);
    P_GET_STR(WindowName);
    P_GET_INT(Value);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->SetText(FString::Printf(TEXT("%d"), Value));
    unguard;
}

// The text as last laid out: a box titled by a system string gives that string's text.
void UUIAPI_TEXTBOX::execGetText(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execGetText);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) *(FString*)Result = Box->GetText();
    unguard;
}

// Drawn with the new alignment from the next paint on; the lines are not laid out again.
void UUIAPI_TEXTBOX::execSetAlign(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetAlign);
    P_GET_STR(WindowName);
    P_GET_INT(Align);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->m_Align = Align;
    unguard;
}

// Script text is always opaque: the colour's own alpha is not used.
void UUIAPI_TEXTBOX::execSetTextColor(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetTextColor);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FColor, Color);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->m_Color = Color.WithAlpha(0xFF).DWColor();
    unguard;
}

// ---- UUIAPI_BUTTON ------------------------------------------------------------------------------

void UUIAPI_BUTTON::execSetButtonName(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_BUTTON::execSetButtonName);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    if (ZCButton* Button = FindUIAPIControl<ZCButton>(WindowName)) Button->SetButtonName(SystemStringIndex);
    unguard;
}

// The text goes into the tooltip's second part (kind 1, the first part stays empty); an
// empty text changes nothing.
void UUIAPI_BUTTON::execSetButtonTooltip(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_BUTTON::execSetButtonTooltip);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCButton* Button = FindUIAPIControl<ZCButton>(WindowName)) Button->SetToolTip(*Text, 1, 1);
    unguard;
}

// ---- UUIAPI_EDITBOX -------------------------------------------------------------------------------

// Both parts around the caret; number boxes without their commas; "" for an empty box.
void UUIAPI_EDITBOX::execGetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_EDITBOX::execGetString);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCEditBox* Box = FindUIAPIControl<ZCEditBox>(WindowName)) {
        const TCHAR* Text = Box->GetString();
        *(FString*)Result = Text ? Text : TEXT("");
    }
    unguard;
}

// Replaces the text: the box is emptied (typing allowed again), then the text goes in at the
// caret and is reported as a change, as typing is (OnChangeEditBox).
void UUIAPI_EDITBOX::execSetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_EDITBOX::execSetString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCEditBox* Box = FindUIAPIControl<ZCEditBox>(WindowName)) {
        Box->Clear();
        Box->SetString(*Text, 1);
    }
    unguard;
}

// ---- UUIAPI_MULTIEDITBOX --------------------------------------------------------------------------

void UUIAPI_MULTIEDITBOX::execGetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MULTIEDITBOX::execGetString);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCMultiEdit* Box = FindUIAPIControl<ZCMultiEdit>(WindowName)) {
        const TCHAR* Text = Box->GetString();
        *(FString*)Result = Text ? Text : TEXT("");
    }
    unguard;
}

// Types the text in at the caret; what the box held stays.
void UUIAPI_MULTIEDITBOX::execSetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MULTIEDITBOX::execSetString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCMultiEdit* Box = FindUIAPIControl<ZCMultiEdit>(WindowName)) Box->SetString(*Text);
    unguard;
}

// ---- UUIAPI_TEXTURECTRL ---------------------------------------------------------------------------

// Loaded by name with the fallback: a name that cannot be found (the empty name too) shows
// the black default texture. The drawing type, region and clan stay.
void UUIAPI_TEXTURECTRL::execSetTexture(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTURECTRL::execSetTexture);
    P_GET_STR(WindowName);
    P_GET_STR(TextureName);
    P_FINISH;
    if (ZCTextureCtrl* Ctrl = FindUIAPIControl<ZCTextureCtrl>(WindowName)) Ctrl->SetTexture(*TextureName);
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetTextureType(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTURECTRL::execSetTextureType);
    P_GET_STR(WindowName);
    P_GET_INT(Type);
    P_FINISH;
    if (ZCTextureCtrl* Ctrl = FindUIAPIControl<ZCTextureCtrl>(WindowName)) Ctrl->SetTextureType(Type);
    unguard;
}

// The crest shows only while the control has no texture.
void UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest);
    P_GET_STR(WindowName);
    P_GET_INT(ClanID);
    P_FINISH;
    if (ZCTextureCtrl* Ctrl = FindUIAPIControl<ZCTextureCtrl>(WindowName)) Ctrl->SetClanID(ClanID);
    unguard;
}

// ---- UUIAPI_CHECKBOX ------------------------------------------------------------------------------

void UUIAPI_CHECKBOX::execSetTitle(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetTitle);
    P_GET_STR(WindowName);
    P_GET_STR(Title);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetTitle(Title);
    unguard;
}

// Sets the state quietly: no notification of the parent, no OnClickCheckBox.
void UUIAPI_CHECKBOX::execSetCheck(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetCheck);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bCheck);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetCheck(bCheck);
    unguard;
}

void UUIAPI_CHECKBOX::execIsChecked(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execIsChecked);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) *(UBOOL*)Result = Box->IsChecked() ? 1 : 0;
    unguard;
}

void UUIAPI_CHECKBOX::execIsDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execIsDisable);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) *(UBOOL*)Result = Box->IsDisable() ? 1 : 0;
    unguard;
}

void UUIAPI_CHECKBOX::execSetDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetDisable);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bDisable);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetDisable(bDisable);
    unguard;
}

void UUIAPI_CHECKBOX::execToggleDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execToggleDisable);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetDisable(!Box->IsDisable());
    unguard;
}

// ---- UUIAPI_COMBOBOX ------------------------------------------------------------------------------
// An element added without a reserved value reads -1 (never a valid key).

void UUIAPI_COMBOBOX::execAddString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execAddString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(*Text);
    unguard;
}

void UUIAPI_COMBOBOX::execSYS_AddString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSYS_AddString);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(SystemStringIndex);
    unguard;
}

void UUIAPI_COMBOBOX::execAddStringWithReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execAddStringWithReserved);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_GET_INT(Reserved);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(*Text, Reserved);
    unguard;
}

void UUIAPI_COMBOBOX::execSYS_AddStringWithReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSYS_AddStringWithReserved);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_GET_INT(Reserved);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(SystemStringIndex, Reserved);
    unguard;
}

// "" for an index outside the elements.
void UUIAPI_COMBOBOX::execGetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execGetString);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) {
        const TCHAR* Text = Box->GetString(Index);
        *(FString*)Result = Text ? Text : TEXT("");
    }
    unguard;
}

// -1 for an index outside the elements.
void UUIAPI_COMBOBOX::execGetReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execGetReserved);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) *(INT*)Result = Box->GetReserved(Index);
    unguard;
}

void UUIAPI_COMBOBOX::execGetSelectedNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execGetSelectedNum);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) *(INT*)Result = Box->GetSelectedNum();
    unguard;
}

// An index from a script is checked: -1 (no selection) or an element's index is stored
// quietly (no notification, no event); anything else is a script warning and the selection
// stays, so later reads never meet a selection that names no element.
void UUIAPI_COMBOBOX::execSetSelectedNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSetSelectedNum);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName);
    if (!Box) return;
    if (Index < -1 || Index >= Box->GetElementCount()) {
        Stack.Logf(TEXT("%s: selection %d is outside the %d elements; ignored"), *WindowName, Index,
                   Box->GetElementCount());
        return;
    }
    Box->SetSelectedNum(Index);
    unguard;
}

void UUIAPI_COMBOBOX::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->Clear();
    unguard;
}

IMPLEMENT_FUNCTION(UUIAPI_TEXTBOX, -1, execSetText)
IMPLEMENT_FUNCTION(UUIAPI_TEXTBOX, -1, execSetInt)
IMPLEMENT_FUNCTION(UUIAPI_TEXTBOX, -1, execGetText)
IMPLEMENT_FUNCTION(UUIAPI_TEXTBOX, -1, execSetAlign)
IMPLEMENT_FUNCTION(UUIAPI_TEXTBOX, -1, execSetTextColor)
IMPLEMENT_FUNCTION(UUIAPI_BUTTON, -1, execSetButtonName)
IMPLEMENT_FUNCTION(UUIAPI_BUTTON, -1, execSetButtonTooltip)
IMPLEMENT_FUNCTION(UUIAPI_EDITBOX, -1, execGetString)
IMPLEMENT_FUNCTION(UUIAPI_EDITBOX, -1, execSetString)
IMPLEMENT_FUNCTION(UUIAPI_MULTIEDITBOX, -1, execGetString)
IMPLEMENT_FUNCTION(UUIAPI_MULTIEDITBOX, -1, execSetString)
IMPLEMENT_FUNCTION(UUIAPI_TEXTURECTRL, -1, execSetTexture)
IMPLEMENT_FUNCTION(UUIAPI_TEXTURECTRL, -1, execSetTextureType)
IMPLEMENT_FUNCTION(UUIAPI_TEXTURECTRL, -1, execSetTextureWithClanCrest)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execSetTitle)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execSetCheck)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execIsChecked)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execIsDisable)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execSetDisable)
IMPLEMENT_FUNCTION(UUIAPI_CHECKBOX, -1, execToggleDisable)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execAddString)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execSYS_AddString)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execAddStringWithReserved)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execSYS_AddStringWithReserved)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execGetString)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execGetReserved)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execGetSelectedNum)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execSetSelectedNum)
IMPLEMENT_FUNCTION(UUIAPI_COMBOBOX, -1, execClear)

void DeclareUIAPISimpleControlNatives() {
    DeclareUIAPIWindowNatives(UUIAPI_WINDOW::StaticClass());
    DeclareUIAPITextBoxNatives(UUIAPI_TEXTBOX::StaticClass());
    DeclareUIAPIButtonNatives(UUIAPI_BUTTON::StaticClass());
    DeclareUIAPIEditBoxNatives(UUIAPI_EDITBOX::StaticClass());
    DeclareUIAPIMultiEditBoxNatives(UUIAPI_MULTIEDITBOX::StaticClass());
    DeclareUIAPITextureCtrlNatives(UUIAPI_TEXTURECTRL::StaticClass());
    DeclareUIAPICheckBoxNatives(UUIAPI_CHECKBOX::StaticClass());
    DeclareUIAPIComboBoxNatives(UUIAPI_COMBOBOX::StaticClass());
}
