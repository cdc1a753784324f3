// XMLCheckBoxData: the element CheckBox, a two-state box with its title from the system
// strings (ZCCheckBox, ZCheckBox.h): string (required), checked, leftAligned (title first,
// then the box) and maxWidth (handed to the title's text drawing).
//
// Archive record after the base record: string, checked, leftAligned, maxWidth (int32).
#pragma once

#include "XMLUIData.h"

class XMLCheckBoxData : public XMLUIData {
public:
    explicit XMLCheckBoxData(XMLDataManager* InSet) : XMLUIData(InSet) {}
    ~XMLCheckBoxData() override = default;

    // Fails without string; a missing checked, leftAligned or maxWidth reads as 0.
    INT Process(XMLNode* Node, const FString& ParentName) override;
    // A box that cannot be made fails the definition (reported), never the program.
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;

    INT GetTitleIndex() const { return m_String; }

private:
    INT m_String = XMLUI_UNDEFINED_INT;
    INT m_bChecked = 0;
    INT m_bLeftAligned = 0;
    INT m_MaxWidth = 0;
};
