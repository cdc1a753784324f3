// XMLNameCtrlData: the element NameCtrl, the one-line item or skill name label. It has only
// the common properties; the control starts with an empty name and the stack count shown.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLNameCtrlData : public XMLUIData {
public:
    explicit XMLNameCtrlData(XMLDataManager* InSet);
    ~XMLNameCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;
};
