// XMLListBoxData: the element ListBox, a one-column list of text rows (ZCListBox,
// ZListBox.h): maxRow (required; the oldest row goes when a new one comes at the limit),
// showRow (-1 when not given: one row per 12 pixels of the box's height) and showLastLine
// (every added row keeps the newest one in view).
//
// Archive record after the base record: maxRow, showRow, showLastLine (int32).
//
// Virtual operations added after XMLUIData's, in order: SetMaxRow, SetShowRow,
// SetShowLastLine.
#pragma once

#include "XMLUIData.h"

class XMLListBoxData : public XMLUIData {
public:
    explicit XMLListBoxData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }
    ~XMLListBoxData() override { Destroy(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override { XMLUIData::Destroy(); }

    virtual void SetMaxRow(INT V) { m_MaxRow = V; }
    virtual void SetShowRow(INT V) { m_ShowRow = V; }
    virtual void SetShowLastLine(INT V) { m_bShowLastLine = V; }

private:
    INT m_MaxRow = XMLUI_UNDEFINED_INT;
    INT m_ShowRow = XMLUI_UNDEFINED_INT;
    INT m_bShowLastLine = -1;
};
