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

INT XMLChatWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLChatWindowData::Create);
    (void)Map;
    (void)Parent;
    // No chat list control exists in this build: nothing is made, nothing is registered.
    XMLUIManager::PrintErrorMsg(TEXT("XMLChatWindowData(%s):creation failed!! (no chat list control in this build)"),
                                *m_Name);
    return 0;
    unguard;
}
