// What the dialog tests share: a fixture with the console window's dialogs made, a network
// handler that records every request, game data of their own, and an asking window that
// logs the answer codes it receives.
#pragma once

#include <string>
#include <vector>

#include "ButtonTestSupport.h"
#include "UnNetwork.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

// The window that asked: logs "F0000003(a,b)" for each answer code and answers Handled.
class ZCDGAskerWnd : public ZCWnd {
    DECLARE_CLASS(ZCDGAskerWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCDGAskerWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    void HideWindow() override;
    INT Handled = 1;
    std::vector<std::string> Answers;
    // Called after an answer was logged (a test may open a new request from there).
    void (*OnAnswer)(ZCDGAskerWnd* Self, UINT Code) = nullptr;
};

class FDialogTest : public FButtonTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ZCGaraDialogBox* First() const { return Console->m_pGaraDialogBox1; }
    ZCGaraDialogBox* Second() const { return Console->m_pGaraDialogBox2; }
    // The recorded requests, described ("NetAnswerJoinParty(1)"), joined by blanks.
    std::string Requests() const;
    void ClearRequests() { Net->ClearRequests(); }
    // Opens a request in the first dialog with the asker as owner.
    ZCDialogBoxInfo Request(INT ID, INT EditMode = 0, INT EditType = 0) const;
    void Open(ZCDialogBoxInfo Info) { Console->ShowDialogBox(Info); }
    // Puts Text into the first dialog's edit box.
    void Type(const TCHAR* Text);

    UQ5NetworkHandler* Net = nullptr;
    ZCDGAskerWnd* Asker = nullptr;
};
