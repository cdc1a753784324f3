// XMLShortcutItemWindowData: the element ShortcutItemWindow, one hot-bar slot button;
// alwaysShowOutline draws the slot's outline even while it is empty. The slot is bound to a
// hot-bar slot by the scripts afterwards.
//
// The slot button belongs to the status and HUD windows; this build has no such control
// class. The element is read, checked and archived like every other; the window that holds
// it is built without it, with one log line (GetMissingControl). Create itself refuses.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLShortcutItemWindowData : public XMLUIData {
public:
    explicit XMLShortcutItemWindowData(XMLDataManager* InSet);
    ~XMLShortcutItemWindowData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    const TCHAR* GetMissingControl() override { return TEXT("shortcut slot control"); }
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    INT GetAlwaysShowOutline() const { return m_AlwaysShowOutline; }

private:
    INT m_AlwaysShowOutline = 0;
};
