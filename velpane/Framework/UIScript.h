// The script-facing classes that the window framework raises events on:
//   UUIEventManager  engine class "UIEventManager", registered parent UInteractions,
//                    class flags 0x400000;
//   UUIScript        engine class "UIScript", parent UUIEventManager, flags 0x400000.
// Every frame window's script class (package "Interface") extends UIScript and overrides
// the events it wants; the 35 events are declared on UIScript itself (by the Velpane
// package's loader, see UIEvents.cpp), so the checked look-up of an event always finds at
// least the empty declaration.
//
// The raising operations (eventOnClickButton ...) are plain methods: each builds the
// event's parameter block as a C++ struct (UIEvents.h), looks the script function up by the
// event's name global (FindFunctionChecked) and runs it with ProcessEvent. Nothing is
// cached and nothing is caught: a script error passes through to the raiser's guard.
#pragma once

#include "FColor.h"
#include "Velpane.h"
#include "UnInteractions.h"

struct FItemInfo;
class UParamStack;

class UUIEventManager : public UInteractions {
    DECLARE_CLASS(UUIEventManager, UInteractions, 0x400000, Velpane)
public:
    UUIEventManager() = default;
    ~UUIEventManager() override;

    // ---- The 14 natives (UIScript/UIEventManagerNatives.cpp, where each is declared) ----
    // Numbered UI events: register the calling script, raise an event.
    void execRegisterEvent(FFrame& Stack, RESULT_DECL);
    void execExecuteEvent(FFrame& Stack, RESULT_DECL);
    void execExecuteEventWithParam(FFrame& Stack, RESULT_DECL);
    // Parameter strings (ZCParam): read a value by key, append a pair.
    void execParseString(FFrame& Stack, RESULT_DECL);
    void execParseInt(FFrame& Stack, RESULT_DECL);
    void execParseInt64(FFrame& Stack, RESULT_DECL);
    void execParseFloat(FFrame& Stack, RESULT_DECL);
    void execParamAdd(FFrame& Stack, RESULT_DECL);
    void execParamAddInt64(FFrame& Stack, RESULT_DECL);
    // UI states, reaching the console window's state manager.
    void execRegisterState(FFrame& Stack, RESULT_DECL);
    void execSetUIState(FFrame& Stack, RESULT_DECL);
    void execGetUIState(FFrame& Stack, RESULT_DECL);
    // The console's notice dialog: a script's text, or a system message's.
    void execMessageBox(FFrame& Stack, RESULT_DECL);
    void execSMessageBox(FFrame& Stack, RESULT_DECL);
};

class UUIScript : public UUIEventManager {
    DECLARE_CLASS(UUIScript, UUIEventManager, 0x400000, Velpane)
public:
    UUIScript() = default;
    ~UUIScript() override;

    // Fills the 35 event-name globals (VELPANE_OnLoad ...). A frame window calls it right
    // after it creates its script object; later calls store the same names again.
    void Initialize();

    // ---- The 35 events, in the order of their name globals ----
    void eventOnLoad();                                                       // 1
    void eventOnTick();                                                       // 2
    void eventOnShow();                                                       // 3
    void eventOnHide();                                                       // 4
    void eventOnEvent(INT Id, UParamStack* Stack);                            // 5 (id as a byte)
    void eventOnEventWithStr(INT Id, const FString& Param);                   // 6 (id as a byte)
    void eventOnTimer(INT TimerId);                                           // 7
    void eventOnMinimize();                                                   // 8
    void eventOnEnterState(const FString& StateName);                         // 9
    void eventOnExitState(const FString& StateName);                          // 10
    void eventOnHideWindowWithPacket();                                       // 11
    void eventOnFrameExpandClick(DWORD Value);                                // 12 (never raised)
    void eventOnDefaultPosition();                                            // 13
    void eventOnKeyDown(BYTE Key);                                            // 14
    void eventOnKeyUp(BYTE Key);                                              // 15
    void eventOnLButtonDown(INT X, INT Y);                                    // 16
    void eventOnLButtonUp(INT X, INT Y);                                      // 17
    void eventOnLButtonDblClick(INT X, INT Y);                                // 18
    void eventOnRButtonDown(INT X, INT Y);                                    // 19
    void eventOnRButtonUp(INT X, INT Y);                                      // 20
    void eventOnRButtonDblClick(INT X, INT Y);                                // 21
    void eventOnDropItem(const FString& WindowName, const FItemInfo& Item, INT X, INT Y);  // 22
    void eventOnClickButton(const FString& Name);                             // 23
    void eventOnButtonTimer(DWORD Value);                                     // 24
    void eventOnCompleteEditBox(const FString& Name);                         // 25
    void eventOnChangeEditBox(const FString& Name);                           // 26
    void eventOnChatMarkedEditBox(const FString& Name);                       // 27
    void eventOnClickListCtrlRecord(const FString& Name);                     // 28
    void eventOnDBClickListCtrlRecord(const FString& Name);                   // 29
    void eventOnClickCheckBox(const FString& Name);                           // 30
    void eventOnClickItem(const FString& Name, INT Index);                    // 31
    void eventOnDBClickItem(const FString& Name, INT Index);                  // 32
    void eventOnRClickItem(const FString& Name, INT Index);                   // 33
    void eventOnRDBClickItem(const FString& Name, INT Index);                 // 34
    void eventOnComboBoxItemSelected(const FString& Name, INT Index);         // 35
};

// ---- The list-control structs the scripts exchange (one cell, one row) ----
// FLVData: the cell's text, the caller's hidden text, a texture name (a non-empty name
// makes the cell an icon cell), a flag word whose bit 0 says that Color is given, the
// colour, the icon size and three hidden values.
struct FLVData {
    enum { LVDATA_USECOLOR = 0x1 };

    FString Text;
    FString ReservedString;
    FString TextureName;
    DWORD Flags = 0;
    FColor Color;
    INT IconWidth = 0;
    INT IconHeight = 0;
    INT Reserved1 = 0;
    INT Reserved2 = 0;
    INT Reserved3 = 0;

    FLVData() = default;
    // A new cell is a whole copy (the array of a row copies its cells when it grows).
    FLVData(const FLVData& Other) = default;
    // Onto an existing cell: the three strings, bit 0 of the flag word (the target's other
    // bits stay), the colour and the five ints.
    FLVData& operator=(const FLVData& Other) {
        if (this == &Other) return *this;
        Text = Other.Text;
        ReservedString = Other.ReservedString;
        TextureName = Other.TextureName;
        Flags = (Flags & ~(DWORD)LVDATA_USECOLOR) | (Other.Flags & (DWORD)LVDATA_USECOLOR);
        Color = Other.Color;
        IconWidth = Other.IconWidth;
        IconHeight = Other.IconHeight;
        Reserved1 = Other.Reserved1;
        Reserved2 = Other.Reserved2;
        Reserved3 = Other.Reserved3;
        return *this;
    }
    UBOOL UsesColor() const { return (Flags & LVDATA_USECOLOR) != 0; }
    void SetUseColor(UBOOL bUse) { Flags = bUse ? (Flags | LVDATA_USECOLOR) : (Flags & ~(DWORD)LVDATA_USECOLOR); }
};

// FLVDataRecord: one row: its cells, the caller's hidden text and three hidden values.
// Inserting it into a list control consumes it (cells and text emptied).
struct FLVDataRecord {
    TArray<FLVData> LVDataList;
    FString ReservedString;
    INT Reserved1 = 0;
    INT Reserved2 = 0;
    INT Reserved3 = 0;
};
