// XMLShortcutItemWindowData: the element ShortcutItemWindow, one hot-bar slot button;
// alwaysShowOutline draws the slot's outline even while it is empty. The slot is bound to a
// hot-bar slot by the scripts afterwards.
//
// The slot button belongs to the status area, above this one: that area registers its maker
// (FXMLShortcutSlotMakerRow). Without a maker the element is read, checked and archived like
// any other; the window that holds it is built without it, with one log line
// (GetMissingControl), and Create refuses.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"

class ZCWnd;

// Makes a slot button bound to no slot, its outline drawn while empty when asked: a new,
// unregistered control (the element's creation registers it), or null.
typedef ZCWnd* (*FXMLShortcutSlotMaker)(INT bAlwaysShowOutline);

// Registers the slot button's maker; one static row beside the control's class. The last
// registered maker is used.
struct FXMLShortcutSlotMakerRow {
    explicit FXMLShortcutSlotMakerRow(FXMLShortcutSlotMaker Make);
};
// The registered maker; null when no area registered one.
FXMLShortcutSlotMaker GetXMLShortcutSlotMaker();

class XMLShortcutItemWindowData : public XMLUIData {
public:
    explicit XMLShortcutItemWindowData(XMLDataManager* InSet);
    ~XMLShortcutItemWindowData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    const TCHAR* GetMissingControl() override { return GetXMLShortcutSlotMaker() ? nullptr : TEXT("shortcut slot control"); }
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    INT GetAlwaysShowOutline() const { return m_AlwaysShowOutline; }

private:
    INT m_AlwaysShowOutline = 0;
};
