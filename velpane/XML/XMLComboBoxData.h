// XMLComboBoxData: the element ComboBox (ZCComboBox, ZComboBox.h) and its ComboItem
// children, one entry each in document order. An entry's text is the first of sysstring
// (system string), systemMsg (system message) and text (literal) that is given; a given
// reserved value (0 included) goes with it. After the last entry, entry 0 is selected.
//
// Archive record after the base record: int32 item count, then per item sysstring
// (int32), systemMsg (int32), text (text), reserved (int32).
#pragma once

#include "XMLUIData.h"

// One ComboItem; every field keeps its unset value when the attribute is absent.
class ComboItem {
public:
    void SetSysString(INT V) { m_SysString = V; }
    void SetSystemMsg(INT V) { m_SystemMsg = V; }
    void SetText(const FString& V) { m_Text = V; }
    void SetReserved(INT V) { m_Reserved = V; }
    INT GetSysString() const { return m_SysString; }
    INT GetSystemMsg() const { return m_SystemMsg; }
    const FString& GetText() const { return m_Text; }
    INT GetReserved() const { return m_Reserved; }
    // The four fields in the order of the record.
    friend void operator<<(FArchive& Ar, ComboItem& Item);

private:
    INT m_SysString = XMLUI_UNDEFINED_INT;
    INT m_SystemMsg = XMLUI_UNDEFINED_INT;
    FString m_Text = XMLUI_UNDEFINED_STRING;
    INT m_Reserved = XMLUI_UNDEFINED_INT;
};

// Items in one combo box read from an archive.
enum { XDAT_MAX_COMBO_ITEMS = 10000 };

class XMLComboBoxData : public XMLUIData {
public:
    explicit XMLComboBoxData(XMLDataManager* InSet) : XMLUIData(InSet) {}
    ~XMLComboBoxData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    // An item without any text, or a box that cannot be made, fails the definition; the box
    // made so far is freed, never left behind.
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;

    const TArray<ComboItem*>& GetItems() const { return m_Items; }

private:
    void FreeItems();
    TArray<ComboItem*> m_Items;  // owned
};
