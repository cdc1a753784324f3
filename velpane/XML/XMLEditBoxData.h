// XMLEditBoxData: the element EditBox, a one-line text input (ZCEditBox, ZEditBox.h):
// editBoxType (Default, Chat, Password, Number, Date, Time, ID; anything else Default),
// maxLength (a character limit when given) and ChatMarkOn.
//
// Archive record after the base record: editBoxType, maxLength, chatMark (int32).
//
// Virtual operations added after XMLUIData's, in order: SetEditBoxType, SetChatMark.
#pragma once

#include "XMLUIData.h"

class XMLEditBoxData : public XMLUIData {
public:
    explicit XMLEditBoxData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }
    ~XMLEditBoxData() override { Destroy(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    virtual void SetEditBoxType(INT V) { m_EditBoxType = V; }
    // "Not given" (-1) is no chat mark.
    virtual void SetChatMark(INT V) { m_bChatMark = V == -1 ? 0 : V; }

private:
    INT m_EditBoxType = 0;  // EEditBoxType; set by Process or the archive
    INT m_MaxLength = XMLUI_UNDEFINED_INT;
    INT m_bChatMark = -1;
};
