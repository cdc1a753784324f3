// XMLChatWindowData: the ChatWindow element.
#include "XMLChatWindowData.h"

#include "XMLUIManager.h"

INT XMLChatWindowData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLChatWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLChatWindowData(%s):default property processing failed!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}

namespace {
// The maker stays null until an FXMLChatListMakerRow is constructed; each later registration
// overwrites the earlier one.
FXMLChatListMaker GXMLChatListMaker = nullptr;
}

FXMLChatListMakerRow::FXMLChatListMakerRow(FXMLChatListMaker Make) { GXMLChatListMaker = Make; }

FXMLChatListMaker GetXMLChatListMaker() { return GXMLChatListMaker; }

INT XMLChatWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLChatWindowData::Create);
    FXMLChatListMaker Make = GetXMLChatListMaker();
    // The sizes are fixed and the scroll bar flag is 1, whatever the element says. A missing maker
    // and a maker that returns null end the same way: a report, no control held, and a refusal.
    ZCWnd* List = Make ? Make(XMLCHAT_MAX_ROWS, XMLCHAT_SHOWN_ROWS, 1) : nullptr;
    if (!List) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLChatWindowData(%s):creation failed!! (no chat list control in this build)"),
                                    *m_Name);
        return 0;
    }
    // The list is held before the base Create, which registers it.
    m_pControl = List;
    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLChatWindowData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    return 1;
    unguard;
}
