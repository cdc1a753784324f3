// XMLChatWindowData: the element ChatWindow, the running chat list of a chat window: 200
// rows kept, 9 shown, the scroll bar shown, whatever the element's size. It has only the
// common properties and the base archive record.
//
// The chat list control belongs to the chat area, above this one: that area registers its
// maker (FXMLChatListMakerRow). Without a maker the element is read, checked and archived
// like any other; the window that holds it is built without it, with one log line
// (GetMissingControl), and Create refuses.
#pragma once

#include "XMLUIData.h"

// The chat list every ChatWindow element gets.
enum {
    XMLCHAT_MAX_ROWS = 200,
    XMLCHAT_SHOWN_ROWS = 9,
};

class ZCWnd;

// Makes a chat list of MaxRows rows, ShownRows shown, with or without its scroll bar: a new,
// unregistered control (the element's creation registers it), or null.
typedef ZCWnd* (*FXMLChatListMaker)(INT MaxRows, INT ShownRows, INT bScrollBar);

// Registers the chat list's maker; one static row beside the control's class. The last
// registered maker is used.
struct FXMLChatListMakerRow {
    explicit FXMLChatListMakerRow(FXMLChatListMaker Make);
};
// The registered maker; null when no area registered one.
FXMLChatListMaker GetXMLChatListMaker();

class XMLChatWindowData : public XMLUIData {
public:
    explicit XMLChatWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }
    ~XMLChatWindowData() override { Destroy(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    const TCHAR* GetMissingControl() override { return GetXMLChatListMaker() ? nullptr : TEXT("chat list control"); }
    void Init() override { XMLUIData::Init(); }
    void Destroy() override { XMLUIData::Destroy(); }
};
