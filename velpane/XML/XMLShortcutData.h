// XMLShortcutData: a Shortcut section of a definition file. Each ShortcutItem binds a main
// key and up to two modifiers (engine input-key names without their "IK_" prefix) to a
// command name; the section's optional `state` limits all its bindings to one UI state.
// Read by Process (or from interface.xdat), bound in the console window's key-binding table
// (ZCShortcutManager) by Create after the constants and windows, and unbound by
// DestroyShortcut when the XML windows are destroyed, with the same state it was bound with.
//
// A main key that is missing or names no engine key fails the section. A modifier that names
// no engine key counts as none (a message names it). Keys the key-binding table cannot bind
// (not one of its main keys, or a modifier other than Shift, Control and Alt) are kept as
// read; Create reports each combination the table refuses.
//
// Archive record: name, state (engine strings), int32 item count, then per item key,
// subkey1, subkey2 (int32) and command (engine string).
//
// Virtual operations, in order: destructor, Process, Create, DestroyShortcut, GetName,
// Serialize, Init, Destroy. Items: SetKey, SetSubkey1, SetSubkey2, SetCommand, GetKey,
// GetSubkey1, GetSubkey2, GetCommand, Serialize, Init, Destroy.
#pragma once

#include "XMLDocument.h"

class FArchive;

class XMLShortcutItemData {
public:
    XMLShortcutItemData() { Init(); }
    virtual ~XMLShortcutItemData() { Destroy(); }
    virtual void SetKey(INT Key) { m_Key = Key; }
    virtual void SetSubkey1(INT Key) { m_Subkey1 = Key; }
    virtual void SetSubkey2(INT Key) { m_Subkey2 = Key; }
    virtual void SetCommand(const FString& Command) { m_Command = Command; }
    virtual INT GetKey() const { return m_Key; }
    virtual INT GetSubkey1() const { return m_Subkey1; }
    virtual INT GetSubkey2() const { return m_Subkey2; }
    virtual FString GetCommand() const { return m_Command; }
    virtual void Serialize(FArchive& Ar);
    virtual void Init();
    virtual void Destroy() { Init(); }

private:
    INT m_Key = 0;  // engine input key; 0 none
    INT m_Subkey1 = 0;
    INT m_Subkey2 = 0;
    FString m_Command;
};

class XMLShortcutData {
public:
    XMLShortcutData() { Init(); }
    virtual ~XMLShortcutData() { Destroy(); }
    XMLShortcutData(const XMLShortcutData&) = delete;
    XMLShortcutData& operator=(const XMLShortcutData&) = delete;

    // 1 when the section and every item were read; 0 with the reason reported (the items
    // before the failing one stay).
    virtual INT Process(XMLNode* Node);
    // Binds every item in the key-binding table. 1 (a combination the table refuses is
    // reported).
    virtual INT Create();
    // Takes every binding that Create made out of the table. 1.
    virtual INT DestroyShortcut();
    virtual FString GetName() const { return m_Name; }
    // Loading gives 0 for a damaged record.
    virtual INT Serialize(FArchive& Ar);
    virtual void Init();
    virtual void Destroy();

    const FString& GetState() const { return m_State; }
    const TArray<XMLShortcutItemData*>& GetItems() const { return m_Items; }
    // Whether Create bound the items and DestroyShortcut has not yet taken them out.
    UBOOL IsBound() const { return m_bBound; }

private:
    // Reads an input-key attribute into Out: 0 (reported) for a missing main key or one whose
    // name is no engine key; a modifier of that kind is read as none.
    INT ReadKey(XMLNode* Node, const TCHAR* Attribute, UBOOL bModifier, INT& Out);
    FString m_Name;
    FString m_State;  // "" for every state
    TArray<XMLShortcutItemData*> m_Items;  // owned
    UBOOL m_bBound = 0;
};
