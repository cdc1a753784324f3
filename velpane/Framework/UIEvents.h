// The script events: their exported name globals VELPANE_OnLoad ... (filled by
// UUIScript::Initialize), the parameter blocks the raising operations build, the item
// structure FItemInfo that OnDropItem carries, and the declarations of the 35 events on the
// script class "UIScript" (made when the package Velpane is loaded).
//
// Parameter blocks follow the engine's layout of script function parameters: each
// parameter in declaration order at its natural alignment (UnScript.h), so a block is a
// C++ struct of the declared types.
#pragma once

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

// ---- FItemInfo: the script structure of an item ----
// Eight strings, 38 integers mirroring the item record's words from IconTexture to
// ItemValue16 in order, four more integers, then a flag word (bits 0-3: Equipped, ItemFlag1,
// ItemFlag2, ItemFlag3). ZCItem::ToItemInfo and ZCItem::SetFromItemInfo convert from and to
// the item record.
struct FItemInfo {
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString IconPartName1, IconPartName2, IconPartName3, IconPartName4;
    FString Description;
    INT IconTexture = 0;
    INT IconPartTexture1 = 0, IconPartTexture2 = 0, IconPartTexture3 = 0, IconPartTexture4 = 0;
    INT ItemType = -1;
    INT EtcItemType = -1;
    INT ServerID = 0;
    INT ClassID = 0;
    INT Count = 0;
    INT Price = 0;
    INT Level = -1;
    INT BodyPart = 0;
    INT ItemValue1 = 0;
    INT ItemValue2 = -1;
    INT WeaponType = -1;
    INT PhysicalAttack = 0;
    INT MagicAttack = 0;
    INT Defense = 0;
    INT MagicDefense = 0;
    INT ShieldDefense = 0;
    INT ItemValue3 = 0;
    INT ItemValue4 = 0;
    INT Grade = 0;
    INT ItemValue5 = 0, ItemValue6 = 0, ItemValue7 = 0, ItemValue8 = 0, ItemValue9 = 0;
    INT ItemValue10 = -1;
    INT ItemValue11 = 0;
    INT ItemValue12 = 0;
    INT Enchant = 0;
    INT ItemValue13 = 0, ItemValue14 = 0, ItemValue15 = 0;
    INT ConfirmMessage = 0;
    INT ItemValue16 = -1;
    INT Reserved = -1;
    INT ItemValue18 = 0;
    INT ConsumeType = 0;
    INT ItemValue17 = 0;  // a 16-bit value, widened
    DWORD Flags = 0;      // bit 0 Equipped, 1 ItemFlag1, 2 ItemFlag2, 3 ItemFlag3
};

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
