// XMLChatWindowData: the element ChatWindow, the running chat list of a chat window: 200
// rows kept, 9 shown, the scroll bar shown, whatever the element's size. It has only the
// common properties and the base archive record.
//
// The chat list control belongs to the chat windows, which this build does not contain:
// the element is read, checked and archived like any other; the window that holds it is
// built without it, with one log line (GetMissingControl). Create itself refuses.
#pragma once

#include "XMLUIData.h"

// The chat list every ChatWindow element gets.
enum {
    XMLCHAT_MAX_ROWS = 200,
    XMLCHAT_SHOWN_ROWS = 9,
};

class XMLChatWindowData : public XMLUIData {
public:
    explicit XMLChatWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }
    ~XMLChatWindowData() override { Destroy(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    const TCHAR* GetMissingControl() override { return TEXT("chat list control"); }
    void Init() override { XMLUIData::Init(); }
    void Destroy() override { XMLUIData::Destroy(); }
};
