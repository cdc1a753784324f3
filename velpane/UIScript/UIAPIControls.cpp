// The natives of the simple-control script classes (UIAPIControls.h): text box, button,
// edit box, multi-line edit box, texture control, check box and combo box.
#include "UIAPIControls.h"

#include "VelpaneScriptPackage.h"

#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"


UUIAPI_TEXTBOX::~UUIAPI_TEXTBOX() { ConditionalDestroy(); }
UUIAPI_BUTTON::~UUIAPI_BUTTON() { ConditionalDestroy(); }
UUIAPI_EDITBOX::~UUIAPI_EDITBOX() { ConditionalDestroy(); }
UUIAPI_MULTIEDITBOX::~UUIAPI_MULTIEDITBOX() { ConditionalDestroy(); }
UUIAPI_TEXTURECTRL::~UUIAPI_TEXTURECTRL() { ConditionalDestroy(); }
UUIAPI_CHECKBOX::~UUIAPI_CHECKBOX() { ConditionalDestroy(); }
UUIAPI_COMBOBOX::~UUIAPI_COMBOBOX() { ConditionalDestroy(); }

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
IMPLEMENT_NATIVE(UUIAPI_TEXTBOX, SetText, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

void UUIAPI_TEXTBOX::execSetInt(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetInt);
    P_GET_STR(WindowName);
    P_GET_INT(Value);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->SetText(FString::Printf(TEXT("%d"), Value));
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTBOX, SetInt, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Value")))

// The text as last laid out: a box titled by a system string gives that string's text.
void UUIAPI_TEXTBOX::execGetText(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execGetText);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) *(FString*)Result = Box->GetText();
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_TEXTBOX, GetText, SP::Str(TEXT("WindowName")), SP::Str(SP::Return, CPF_ReturnParm))

// Drawn with the new alignment from the next paint on; the lines are not laid out again.
void UUIAPI_TEXTBOX::execSetAlign(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetAlign);
    P_GET_STR(WindowName);
    P_GET_INT(Align);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->m_Align = Align;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTBOX, SetAlign, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Align")))

// Script text is always opaque: the colour's own alpha is not used.
void UUIAPI_TEXTBOX::execSetTextColor(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTBOX::execSetTextColor);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FColor, Color);
    P_FINISH;
    if (ZCTextBox* Box = FindUIAPIControl<ZCTextBox>(WindowName)) Box->m_Color = Color.WithAlpha(0xFF).DWColor();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTBOX, SetTextColor, SP::Str(TEXT("WindowName")), SP::Struct<FColor>(TEXT("Color")))

// ---- UUIAPI_BUTTON ------------------------------------------------------------------------------

void UUIAPI_BUTTON::execSetButtonName(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_BUTTON::execSetButtonName);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    // The button keeps its title when the game data has no such string.
    if (ZCButton* Button = FindUIAPIControl<ZCButton>(WindowName)) Button->SetButtonName(SystemStringIndex);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_BUTTON, SetButtonName, SP::Str(TEXT("WindowName")), SP::Int(TEXT("SystemStringIndex")))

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
IMPLEMENT_NATIVE(UUIAPI_BUTTON, SetButtonTooltip, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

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
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_EDITBOX, GetString, SP::Str(TEXT("WindowName")), SP::Str(SP::Return, CPF_ReturnParm))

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
IMPLEMENT_NATIVE(UUIAPI_EDITBOX, SetString, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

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
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_MULTIEDITBOX, GetString, SP::Str(TEXT("WindowName")),
                 SP::Str(SP::Return, CPF_ReturnParm))

// Types the text in at the caret; what the box held stays.
void UUIAPI_MULTIEDITBOX::execSetString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_MULTIEDITBOX::execSetString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCMultiEdit* Box = FindUIAPIControl<ZCMultiEdit>(WindowName)) Box->SetString(*Text);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_MULTIEDITBOX, SetString, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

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
IMPLEMENT_NATIVE(UUIAPI_TEXTURECTRL, SetTexture, SP::Str(TEXT("WindowName")), SP::Str(TEXT("TextureName")))

void UUIAPI_TEXTURECTRL::execSetTextureType(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTURECTRL::execSetTextureType);
    P_GET_STR(WindowName);
    P_GET_INT(Type);
    P_FINISH;
    if (ZCTextureCtrl* Ctrl = FindUIAPIControl<ZCTextureCtrl>(WindowName)) Ctrl->SetTextureType(Type);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTURECTRL, SetTextureType, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Type")))

// The crest shows only while the control has no texture.
void UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest);
    P_GET_STR(WindowName);
    P_GET_INT(ClanID);
    P_FINISH;
    if (ZCTextureCtrl* Ctrl = FindUIAPIControl<ZCTextureCtrl>(WindowName)) Ctrl->SetClanID(ClanID);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_TEXTURECTRL, SetTextureWithClanCrest, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("ClanID")))

// ---- UUIAPI_CHECKBOX ------------------------------------------------------------------------------

void UUIAPI_CHECKBOX::execSetTitle(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetTitle);
    P_GET_STR(WindowName);
    P_GET_STR(Title);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetTitle(Title);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, SetTitle, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Title")))

// Sets the state quietly: no notification of the parent, no OnClickCheckBox.
void UUIAPI_CHECKBOX::execSetCheck(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetCheck);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bCheck);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetCheck(bCheck);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, SetCheck, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bCheck")))

void UUIAPI_CHECKBOX::execIsChecked(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execIsChecked);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) *(UBOOL*)Result = Box->IsChecked() ? 1 : 0;
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, IsChecked, SP::Str(TEXT("WindowName")), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_CHECKBOX::execIsDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execIsDisable);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) *(UBOOL*)Result = Box->IsDisable() ? 1 : 0;
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, IsDisable, SP::Str(TEXT("WindowName")), SP::Bool(SP::Return, CPF_ReturnParm))

void UUIAPI_CHECKBOX::execSetDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execSetDisable);
    P_GET_STR(WindowName);
    P_GET_UBOOL(bDisable);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetDisable(bDisable);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, SetDisable, SP::Str(TEXT("WindowName")), SP::Bool(TEXT("bDisable")))

void UUIAPI_CHECKBOX::execToggleDisable(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_CHECKBOX::execToggleDisable);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCCheckBox* Box = FindUIAPIControl<ZCCheckBox>(WindowName)) Box->SetDisable(!Box->IsDisable());
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_CHECKBOX, ToggleDisable, SP::Str(TEXT("WindowName")))

// ---- UUIAPI_COMBOBOX ------------------------------------------------------------------------------
// An element added without a reserved value reads -1 (never a valid key). A negative
// system-string index adds nothing; one the table lacks adds nothing either, with a script
// warning (an element without text would show an empty row).

void UUIAPI_COMBOBOX::execAddString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execAddString);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(*Text);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, AddString, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Text")))

void UUIAPI_COMBOBOX::execSYS_AddString(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSYS_AddString);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_FINISH;
    // A negative index adds nothing; an index the game data lacks adds an element without
    // text, which reads back as "".
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(SystemStringIndex);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, SYS_AddString, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("SystemStringIndex")))

void UUIAPI_COMBOBOX::execAddStringWithReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execAddStringWithReserved);
    P_GET_STR(WindowName);
    P_GET_STR(Text);
    P_GET_INT(Reserved);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(*Text, Reserved);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, AddStringWithReserved, SP::Str(TEXT("WindowName")),
                 SP::Str(TEXT("Text")), SP::Int(TEXT("Reserved")))

void UUIAPI_COMBOBOX::execSYS_AddStringWithReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSYS_AddStringWithReserved);
    P_GET_STR(WindowName);
    P_GET_INT(SystemStringIndex);
    P_GET_INT(Reserved);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->AddString(SystemStringIndex, Reserved);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, SYS_AddStringWithReserved, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("SystemStringIndex")), SP::Int(TEXT("Reserved")))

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
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, GetString, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("Index")), SP::Str(SP::Return, CPF_ReturnParm))

// -1 for an index outside the elements.
void UUIAPI_COMBOBOX::execGetReserved(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execGetReserved);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) *(INT*)Result = Box->GetReserved(Index);
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, GetReserved, SP::Str(TEXT("WindowName")),
                 SP::Int(TEXT("Index")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_COMBOBOX::execGetSelectedNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execGetSelectedNum);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) *(INT*)Result = Box->GetSelectedNum();
    unguard;
}
// Not found: unwritten.
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, GetSelectedNum, SP::Str(TEXT("WindowName")),
                 SP::Int(SP::Return, CPF_ReturnParm))

// Stored as given, quietly (no notification, no event). An index that names no element
// selects nothing the box can show: it draws no selected text, and GetString and GetReserved
// of it answer "" and -1.
void UUIAPI_COMBOBOX::execSetSelectedNum(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execSetSelectedNum);
    P_GET_STR(WindowName);
    P_GET_INT(Index);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->SetSelectedNum(Index);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, SetSelectedNum, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Index")))

void UUIAPI_COMBOBOX::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_COMBOBOX::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCComboBox* Box = FindUIAPIControl<ZCComboBox>(WindowName)) Box->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_COMBOBOX, Clear, SP::Str(TEXT("WindowName")))

