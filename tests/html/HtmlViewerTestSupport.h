// Helpers of the viewer and form-control tests: the window framework with a console window
// (timers, system messages), a fixed 7 x 12 font in slot 0 (so "A" is 12 high), the three
// system messages of refused form values, a link sender that records what pages send, and a
// viewer made at a known place.
#pragma once

#include <string>
#include <vector>

#include "GameData.h"
#include "TestDispatchSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZHtmlControls.h"
#include "ZHtmlViewer.h"

class FHtmlViewerTest : public FDispatchTest {
protected:
    void SetUp() override {
        FDispatchTest::SetUp();
        Fixed = ConstructObject<UQ5FixedFont>();
        Fixed->Setup(7, 12);
        Viewport->SetFont(0, Fixed, 0);
        if (View && View->Canvas) View->Canvas->SetFont(0, Fixed, 0);
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n5\tFive\n"), TEXT("test"));
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n")
                                        TEXT("204\tbad value\t\t\t0\tFFFFFFFF\n")
                                        TEXT("329\tblank value\t\t\t0\tFFFFFFFF\n")
                                        TEXT("1207\tbad board value\t\t\t0\tFFFFFFFF\n"),
                                    TEXT("test"));
        Sent().clear();
        SendResult() = 1;
        SetHtmlLinkSender(&RecordLink);
        HtmlResetBuildState();
        if (Console) Console->m_SystemMessageLines.Empty();
    }
    void TearDown() override {
        SetHtmlLinkSender(nullptr);
        if (View && View->Canvas) View->Canvas->SetFont(0, nullptr, 0);
        FDispatchTest::TearDown();
        GQ5GameData.Clear();
        HtmlResetBuildState();
    }

    static std::vector<std::string>& Sent() {
        static std::vector<std::string> S;
        return S;
    }
    static INT& SendResult() {
        static INT R = 1;
        return R;
    }
    static INT RecordLink(const TCHAR* Text, ZCHtmlViewer* Source) {
        (void)Source;
        Sent().push_back(Text ? appToUTF8(FString(Text)) : std::string("<null>"));
        return SendResult();
    }

    // The system messages shown since the last call, joined by "|".
    std::string Messages() {
        std::string Out;
        if (!Console) return Out;
        for (const FString& L : Console->m_SystemMessageLines) Out += (Out.empty() ? "" : "|") + appToUTF8(L);
        Console->m_SystemMessageLines.Empty();
        return Out;
    }

    template <class T = ZCHtmlViewer> T* Viewer(INT X = ViewerX, INT Y = ViewerY, INT W = ViewerW, INT H = ViewerH) {
        T* V = NewWnd<T>();
        V->SetWindowName(TEXT("Viewer"));
        return AddTopWindow(V, ZWS_SHOW, X, Y, W, H) ? V : nullptr;
    }

    template <class T> static T* ControlOf(ZCHtmlViewer* V, INT Index) {
        return V && Index < V->GetControls().Num() ? dynamic_cast<T*>(V->GetControls()[Index]) : nullptr;
    }

    static INT CountLogLines(const char* Part) {
        INT N = 0;
        for (const FString& Line : appLogHistory())
            if (appToUTF8(Line).find(Part) != std::string::npos) N++;
        return N;
    }

    static INT Wheel(INT Delta) { return (INT)(((DWORD)(WORD)(SWORD)Delta) << 16); }

    enum { ViewerX = 40, ViewerY = 30, ViewerW = 300, ViewerH = 200 };
    UQ5FixedFont* Fixed = nullptr;
};
