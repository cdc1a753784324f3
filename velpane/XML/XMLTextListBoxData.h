// XMLTextListBoxData: the element TextListBox, a scrolling list of text rows. All four
// attributes are required: maxRow (rows kept; beyond it the oldest goes), showRow (rows
// shown), lineGap (pixels added to the row height) and isShowScroll (false hides the up and
// down buttons and the slider).
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLTextListBoxData : public XMLUIData {
public:
    explicit XMLTextListBoxData(XMLDataManager* InSet);
    ~XMLTextListBoxData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    INT GetShowRow() const { return m_ShowRow; }
    INT GetMaxRow() const { return m_MaxRow; }
    INT GetLineGap() const { return m_LineGap; }
    INT GetShowScroll() const { return m_IsShowScroll; }

private:
    INT m_ShowRow = XMLUI_UNDEFINED_INT;
    INT m_MaxRow = XMLUI_UNDEFINED_INT;
    INT m_LineGap = XMLUI_UNDEFINED_INT;
    INT m_IsShowScroll = -1;
};
