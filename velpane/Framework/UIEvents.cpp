// The 35 script events: their name globals, their declarations on "UIScript" and the
// raising operations of UUIScript.
#include "UIEvents.h"

#include "UIScript.h"
#include "UnParamStackObject.h"
#include "UnScript.h"
#include "VelpaneScriptPackage.h"

// Defines one FName global for each event in the table; the header declares them extern "C". They
// hold no name until FillUIEventNames or UUIScript::Initialize stores one, and RaiseUIEvent treats
// a name still equal to NAME_None as not yet filled.
#define VELPANE_DEFINE_EVENT_NAME(E) FName VELPANE_##E;
VELPANE_EVENT_NAMES(VELPANE_DEFINE_EVENT_NAME)
#undef VELPANE_DEFINE_EVENT_NAME

namespace {

#define VELPANE_EVENT_TEXT(E) TEXT(#E),
// The texts come from the same macro list as the globals, so index i names the same event
// everywhere: index 0 is "OnLoad" and index 34 is "OnComboBoxItemSelected".
const TCHAR* const GUIEventNames[UI_EVENT_COUNT] = {VELPANE_EVENT_NAMES(VELPANE_EVENT_TEXT)};
#undef VELPANE_EVENT_TEXT

#define VELPANE_EVENT_GLOBAL(E) &VELPANE_##E,
// Pointers to the globals in table order, so FillUIEventNames can fill each one by index.
FName* const GUIEventNameGlobals[UI_EVENT_COUNT] = {VELPANE_EVENT_NAMES(VELPANE_EVENT_GLOBAL)};
#undef VELPANE_EVENT_GLOBAL

// Declaration of each event's parameters, in table order.
TArray<FScriptParam> EventParams(INT Index) {
    auto Str = [](const TCHAR* N) { return ScriptParam<FString>(N, ST_String); };
    auto Int = [](const TCHAR* N) { return ScriptParam<INT>(N, ST_Int); };
    auto Byte = [](const TCHAR* N) { return ScriptParam<BYTE>(N, ST_Byte); };
    // A DWORD parameter is declared as a script int, the same 32-bit cell, so FUIEventParms_Dword
    // lines up with the declaration.
    auto Dword = [](const TCHAR* N) { return ScriptParam<INT>(N, ST_Int); };  // an unsigned 32-bit cell
    // The declaration is chosen by the event's text rather than its index, so it stays right if
    // the table is reordered. Index is read unchecked and must be 0-34.
    const FString Name = GUIEventNames[Index];
    if (Name == TEXT("OnEvent")) return {Byte(TEXT("Id")), ScriptParam<UParamStack*>(TEXT("Stack"), ST_Object)};
    if (Name == TEXT("OnEventWithStr")) return {Byte(TEXT("Id")), Str(TEXT("Param"))};
    if (Name == TEXT("OnTimer")) return {Int(TEXT("TimerID"))};
    if (Name == TEXT("OnEnterState") || Name == TEXT("OnExitState")) return {Str(TEXT("StateName"))};
    if (Name == TEXT("OnFrameExpandClick") || Name == TEXT("OnButtonTimer")) return {Dword(TEXT("Value"))};
    if (Name == TEXT("OnKeyDown") || Name == TEXT("OnKeyUp")) return {Byte(TEXT("Key"))};
    // The prefix test covers six events at once: Down, Up and DblClick for each button, all taking
    // X and Y.
    if (Name.StartsWith(TEXT("OnLButton")) || Name.StartsWith(TEXT("OnRButton"))) return {Int(TEXT("X")), Int(TEXT("Y"))};
    if (Name == TEXT("OnDropItem"))
        return {Str(TEXT("WindowName")), ScriptParam<FItemInfo>(TEXT("Item"), ST_Struct), Int(TEXT("X")),
                Int(TEXT("Y"))};
    if (Name == TEXT("OnClickItem") || Name == TEXT("OnDBClickItem") || Name == TEXT("OnRClickItem") ||
        Name == TEXT("OnRDBClickItem") || Name == TEXT("OnComboBoxItemSelected"))
        return {Str(TEXT("Name")), Int(TEXT("Index"))};
    if (Name == TEXT("OnClickButton") || Name == TEXT("OnCompleteEditBox") || Name == TEXT("OnChangeEditBox") ||
        Name == TEXT("OnChatMarkedEditBox") || Name == TEXT("OnClickListCtrlRecord") ||
        Name == TEXT("OnDBClickListCtrlRecord") || Name == TEXT("OnClickCheckBox"))
        return {Str(TEXT("Name"))};
    // Any event not named above gets an empty declaration, matching FUIEventParms_None.
    return {};  // OnLoad, OnTick, OnShow, OnHide, OnMinimize, OnHideWindowWithPacket, OnDefaultPosition
}

}  // namespace

const TCHAR* GetUIEventName(INT Index) {
    // An index outside the table gives null; for example, -1 or 35.
    return (Index >= 0 && Index < UI_EVENT_COUNT) ? GUIEventNames[Index] : nullptr;
}

void FillUIEventNames() {
    // Calling this again stores the same names, so repeated initialisation is harmless.
    for (INT i = 0; i < UI_EVENT_COUNT; i++) *GUIEventNameGlobals[i] = FName(GUIEventNames[i], FNAME_Intrinsic);
}

void DeclareUIScriptEvents(UClass* Class) {
    if (!Class) return;
    for (INT i = 0; i < UI_EVENT_COUNT; i++) {
        const FName Name(GUIEventNames[i], FNAME_Intrinsic);
        // An event the class already declares itself is kept as it is. A second call therefore
        // declares nothing twice.
        if (Class->FindOwnFunction(Name)) continue;
        DeclareScriptFunction(Class, GUIEventNames[i], FUNC_Event, EventParams(i));
    }
}

// The package Velpane declares the 35 events on UIScript, which every frame window's
// script class extends.
VELPANE_DECLARER(UIScriptEvents) { DeclareUIScriptEvents(UUIScript::StaticClass()); }

// ---- Raising -----------------------------------------------------------------------------

namespace {

// Looks the event up by its name global on the script object and runs it over the block.
// The names are filled by UUIScript::Initialize; a script object used before any frame
// window initialised one fills them first.
template <class TParms> void RaiseUIEvent(UUIScript* Script, const FName& EventName, TParms& Parms) {
    // Script is dereferenced unchecked here and below, so it must not be null.
    if (EventName == NAME_None) Script->Initialize();
    // The lookup needs the event to exist on the script's class, which is what
    // DeclareUIScriptEvents ensures for UIScript.
    UFunction* Function = Script->FindFunctionChecked(EventName, 0);
    // Parms is handed over by address as the parameter block. Its fields must match the order and
    // types that EventParams declares for this event.
    Script->ProcessEvent(Function, &Parms, nullptr);
}

}  // namespace

// The seven events without parameters each raise an empty block.
#define RAISE_NO_PARMS(E)                 \
    void UUIScript::event##E() {          \
        FUIEventParms_None Parms;         \
        RaiseUIEvent(this, VELPANE_##E, Parms); \
    }
RAISE_NO_PARMS(OnLoad)
RAISE_NO_PARMS(OnTick)
RAISE_NO_PARMS(OnShow)
RAISE_NO_PARMS(OnHide)
RAISE_NO_PARMS(OnMinimize)
RAISE_NO_PARMS(OnHideWindowWithPacket)
RAISE_NO_PARMS(OnDefaultPosition)
#undef RAISE_NO_PARMS

void UUIScript::eventOnEvent(INT Id, UParamStack* Stack) {
    // Only the low byte of Id is kept because the script declares Id as a byte; for example,
    // 0x1234 arrives as 0x34.
    FUIEventParms_Event Parms{(BYTE)(Id & 0xFF), Stack};
    RaiseUIEvent(this, VELPANE_OnEvent, Parms);
}

void UUIScript::eventOnEventWithStr(INT Id, const FString& Param) {
    // Id is truncated to its low byte here in the same way as in OnEvent.
    FUIEventParms_EventWithStr Parms{(BYTE)(Id & 0xFF), Param};
    RaiseUIEvent(this, VELPANE_OnEventWithStr, Parms);
}

void UUIScript::eventOnTimer(INT TimerId) {
    FUIEventParms_Int Parms{TimerId};
    RaiseUIEvent(this, VELPANE_OnTimer, Parms);
}

void UUIScript::eventOnEnterState(const FString& StateName) {
    FUIEventParms_Str Parms{StateName};
    RaiseUIEvent(this, VELPANE_OnEnterState, Parms);
}

void UUIScript::eventOnExitState(const FString& StateName) {
    FUIEventParms_Str Parms{StateName};
    RaiseUIEvent(this, VELPANE_OnExitState, Parms);
}

void UUIScript::eventOnFrameExpandClick(DWORD Value) {
    // The bits pass unchanged into the int-declared cell, so a value above 0x7FFFFFFF reads as
    // negative in script.
    FUIEventParms_Dword Parms{Value};
    RaiseUIEvent(this, VELPANE_OnFrameExpandClick, Parms);
}

void UUIScript::eventOnButtonTimer(DWORD Value) {
    FUIEventParms_Dword Parms{Value};
    RaiseUIEvent(this, VELPANE_OnButtonTimer, Parms);
}

void UUIScript::eventOnKeyDown(BYTE Key) {
    FUIEventParms_Byte Parms{Key};
    RaiseUIEvent(this, VELPANE_OnKeyDown, Parms);
}

void UUIScript::eventOnKeyUp(BYTE Key) {
    FUIEventParms_Byte Parms{Key};
    RaiseUIEvent(this, VELPANE_OnKeyUp, Parms);
}

// The six mouse events pass their coordinates as two ints, X then Y.
#define RAISE_XY(E)                           \
    void UUIScript::event##E(INT X, INT Y) {  \
        FUIEventParms_XY Parms{X, Y};         \
        RaiseUIEvent(this, VELPANE_##E, Parms); \
    }
RAISE_XY(OnLButtonDown)
RAISE_XY(OnLButtonUp)
RAISE_XY(OnLButtonDblClick)
RAISE_XY(OnRButtonDown)
RAISE_XY(OnRButtonUp)
RAISE_XY(OnRButtonDblClick)
#undef RAISE_XY

void UUIScript::eventOnDropItem(const FString& WindowName, const FItemInfo& Item, INT X, INT Y) {
    // The fields are filled in the order EventParams declares them: the window name, the item,
    // then X and Y.
    FUIEventParms_DropItem Parms;
    Parms.WindowName = WindowName;
    Parms.Item = Item;
    Parms.X = X;
    Parms.Y = Y;
    RaiseUIEvent(this, VELPANE_OnDropItem, Parms);
}

// The seven single-string events share FUIEventParms_Str with OnEnterState and OnExitState.
#define RAISE_STR(E)                                 \
    void UUIScript::event##E(const FString& Name) {  \
        FUIEventParms_Str Parms{Name};               \
        RaiseUIEvent(this, VELPANE_##E, Parms);      \
    }
RAISE_STR(OnClickButton)
RAISE_STR(OnCompleteEditBox)
RAISE_STR(OnChangeEditBox)
RAISE_STR(OnChatMarkedEditBox)
RAISE_STR(OnClickListCtrlRecord)
RAISE_STR(OnDBClickListCtrlRecord)
RAISE_STR(OnClickCheckBox)
#undef RAISE_STR

#define RAISE_STR_INT(E)                                        \
    void UUIScript::event##E(const FString& Name, INT Index) {  \
        FUIEventParms_StrInt Parms{Name, Index};                \
        RaiseUIEvent(this, VELPANE_##E, Parms);                 \
    }
RAISE_STR_INT(OnClickItem)
RAISE_STR_INT(OnDBClickItem)
RAISE_STR_INT(OnRClickItem)
RAISE_STR_INT(OnRDBClickItem)
RAISE_STR_INT(OnComboBoxItemSelected)
#undef RAISE_STR_INT
