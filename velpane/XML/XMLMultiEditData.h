// XMLMultiEditData: the element MultiEdit, the multi-line edit control. With both maxRow and
// showRow given the control keeps maxRow lines and shows showRow of them; with either
// missing it is the control's default (one line kept, one shown).
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize.
#pragma once

#include "XMLUIData.h"

class XMLMultiEditData : public XMLUIData {
public:
    explicit XMLMultiEditData(XMLDataManager* InSet);
    ~XMLMultiEditData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;

    INT GetMaxRow() const { return m_MaxRow; }
    INT GetShowRow() const { return m_ShowRow; }

private:
    INT m_MaxRow = XMLUI_UNDEFINED_INT;
    INT m_ShowRow = XMLUI_UNDEFINED_INT;
};
