// The XML debug window: the XML UI's messages and the engine's script warnings as
// time-stamped lines, the last 100 kept.
#include "XMLTestSupport.h"
#include "ZListBox.h"
#include "ZXMLDebugWnd.h"

class FXMLDebugWndTest : public FXMLUITest {
protected:
    ZCXMLDebugWnd* MakeDebugWnd() {
        ZCXMLDebugWnd* Wnd = Console->m_pVirtualWndMain->AdoptTopWindow(new ZCXMLDebugWnd(), 0);
        if (Wnd) Wnd->SetWindowSize(1000.f, 300.f);
        return Wnd;
    }
    void DestroyDebugWnd(ZCXMLDebugWnd* Wnd) {
        Console->m_pVirtualWndMain->UnRegisterVelpane(Wnd->GetHandle());
        delete Wnd;
    }
    std::vector<std::string> Lines(ZCXMLDebugWnd* Wnd) {
        std::vector<std::string> Out;
        ZCListBox* List = Wnd->GetListBox();
        for (INT i = 0; List && i < List->GetRowNum(); i++) Out.push_back(ToUtf8(List->GetRowText(i)));
        return Out;
    }
};

TEST_F(FXMLDebugWndTest, KeepsTheLast100TimeStampedLines) {
    ZCXMLDebugWnd* Wnd = MakeDebugWnd();
    ASSERT_NE(Wnd, nullptr);
    ASSERT_NE(Wnd->GetListBox(), nullptr);
    for (int i = 1; i <= 150; i++) XMLUIManager::PrintMsg(TEXT("line %d"), i);
    const std::vector<std::string> L = Lines(Wnd);
    ASSERT_EQ(L.size(), 100u);
    EXPECT_EQ(L.front(), "(00:00:00) line 51");  // the test clock stands at midnight
    EXPECT_EQ(L.back(), "(00:00:00) line 150");
    EXPECT_EQ(Wnd->GetListBox()->GetRowColor(0), (DWORD)XMLDEBUG_LINE_COLOR);
    DestroyDebugWnd(Wnd);
}

TEST_F(FXMLDebugWndTest, WhatReachesTheWindow) {
    ZCXMLDebugWnd* Wnd = MakeDebugWnd();
    ASSERT_NE(Wnd, nullptr);
    XMLUIManager::PrintErrorMsg(TEXT("bad %s"), TEXT("file"));
    GIsOnlyXMLUI = 1;  // the XML UI alone: errors stay in the log
    XMLUIManager::PrintErrorMsg(TEXT("hidden error"));
    XMLUIManager::PrintMsg(TEXT("shown notice"));
    GIsOnlyXMLUI = 0;
    GLog->Log(NAME_ScriptWarning, TEXT("Accessed None"));
    GLog->Log(TEXT("an ordinary log line"));
    EXPECT_EQ(Lines(Wnd), (std::vector<std::string>{"(00:00:00) ERROR - bad file", "(00:00:00) shown notice",
                                                     "(00:00:00) ScriptWarning: Accessed None"}));
    // Everything still reached the log.
    EXPECT_EQ(CountLog("XMLUI ERROR - hidden error"), 1);

    // Once destroyed nothing is routed to it any more.
    DestroyDebugWnd(Wnd);
    EXPECT_EQ(GLogHook2, nullptr);
    EXPECT_EQ(GXMLUIMessageSink, nullptr);
    XMLUIManager::PrintMsg(TEXT("after"));
    GLog->Log(NAME_ScriptWarning, TEXT("after"));
}

TEST_F(FXMLDebugWndTest, MessagesBeforeItsListExistAreDropped) {
    ZCXMLDebugWnd* Unregistered = new ZCXMLDebugWnd();  // never created: no list box
    Unregistered->AddMsg(TEXT("early"));
    Unregistered->AddErrorMsg(TEXT("early"));
    XMLUIManager::PrintMsg(TEXT("early"));
    EXPECT_EQ(Unregistered->GetListBox(), nullptr);
    delete Unregistered;
}
