// The script events: their exported name globals VELPANE_OnLoad ... (filled by
// UUIScript::Initialize), the parameter blocks the raising operations build (OnDropItem's
// FItemInfo is in UIScriptStructs.h), and the declarations of the 35 events on the script
// class "UIScript" (made when the package Velpane is loaded).
//
// Parameter blocks follow the engine's layout of script function parameters: each
// parameter in declaration order at its natural alignment (UnScript.h), so a block is a
// C++ struct of the declared types.
#pragma once

#include "UIScriptStructs.h"
#include "Velpane.h"

class UParamStack;
class UClass;

// ---- Event-name globals (exported), in table order ----
#define VELPANE_EVENT_NAMES(X)                                                              \
    X(OnLoad) X(OnTick) X(OnShow) X(OnHide) X(OnEvent) X(OnEventWithStr) X(OnTimer)         \
    X(OnMinimize) X(OnEnterState) X(OnExitState) X(OnHideWindowWithPacket)                  \
    X(OnFrameExpandClick) X(OnDefaultPosition) X(OnKeyDown) X(OnKeyUp) X(OnLButtonDown)     \
    X(OnLButtonUp) X(OnLButtonDblClick) X(OnRButtonDown) X(OnRButtonUp)                     \
    X(OnRButtonDblClick) X(OnDropItem) X(OnClickButton) X(OnButtonTimer)                    \
    X(OnCompleteEditBox) X(OnChangeEditBox) X(OnChatMarkedEditBox) X(OnClickListCtrlRecord) \
    X(OnDBClickListCtrlRecord) X(OnClickCheckBox) X(OnClickItem) X(OnDBClickItem)           \
    X(OnRClickItem) X(OnRDBClickItem) X(OnComboBoxItemSelected)

#define VELPANE_DECLARE_EVENT_NAME(E) extern "C" FName VELPANE_##E;
VELPANE_EVENT_NAMES(VELPANE_DECLARE_EVENT_NAME)
#undef VELPANE_DECLARE_EVENT_NAME

enum { UI_EVENT_COUNT = 35 };
// The event names in table order ("OnLoad" ... "OnComboBoxItemSelected").
const TCHAR* GetUIEventName(INT Index);
// Stores each event's name in its global (what UUIScript::Initialize does).
void FillUIEventNames();

// ---- Parameter blocks ----
struct FUIEventParms_None {};
struct FUIEventParms_Event {       // OnEvent
    BYTE Id;
    UParamStack* Stack;
};
struct FUIEventParms_EventWithStr {  // OnEventWithStr
    BYTE Id;
    FString Param;
};
struct FUIEventParms_Int {         // OnTimer
    INT Value;
};
struct FUIEventParms_Dword {       // OnFrameExpandClick, OnButtonTimer
    DWORD Value;
};
struct FUIEventParms_Byte {        // OnKeyDown, OnKeyUp
    BYTE Key;
};
struct FUIEventParms_XY {          // the mouse events
    INT X;
    INT Y;
};
struct FUIEventParms_Str {         // one string (names, state names)
    FString Name;
};
struct FUIEventParms_StrInt {      // a name and an index
    FString Name;
    INT Index;
};
struct FUIEventParms_DropItem {    // OnDropItem
    FString WindowName;
    FItemInfo Item;
    INT X;
    INT Y;
};

// Declares the 35 events (without bodies) on Class, normally the class UIScript: what the
// compiled package Velpane declares. Script classes that extend it override the events
// they handle. Safe to call again.
void DeclareUIScriptEvents(UClass* Class);
