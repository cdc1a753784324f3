/*
 * Builds the dialog fixture on top of the button fixture. After the base SetUp it parses extra
 * system strings, system messages and items into the game data. It then puts a request-recording
 * network handler on the engine, creates the console's dialog windows and adds the asker window as
 * the owner of requests. The asker logs each message code at or above 0xF0000000 as an answer,
 * calls an optional hook and logs its own hiding. TearDown destroys the dialogs and the handler
 * before the base TearDown clears the game data.
 */
#include "DialogTestSupport.h"

#include "GameData.h"
#include "ZEditBox.h"

IMPLEMENT_CLASS_FULL(ZCDGAskerWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCDGAskerWnd::InternalConstructor)

INT ZCDGAskerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Codes from 0xF0000000 upward are taken as dialog answers. They never reach the base
    // WindowProc and return Handled, which a test may change.
    if (Msg >= 0xF0000000u) {
        char Line[64];
        snprintf(Line, sizeof(Line), "%X(%d,%d)", Msg, (int)WParam, (int)LParam);
        Answers.push_back(Line);
        // The hook runs after the line is pushed, so a hook that opens a new request already finds
        // this answer in Answers.
        if (OnAnswer) OnAnswer(this, Msg);
        return Handled;
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

void ZCDGAskerWnd::HideWindow() {
    // Logged before the base hides the window, so "hidden" follows any answer logged earlier in
    // the same sequence.
    Answers.push_back("hidden");
    ZCWnd::HideWindow();
}

void FDialogTest::SetUp() {
    // The base SetUp has already cleared the game data and parsed its own strings (140, 141, 1001)
    // before these parse calls.
    FButtonTest::SetUp();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n184\tYes\n185\tNo\n1983\tYou cannot drop items here.\n"),
                                   TEXT("dialog test"));
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
                                     "80\tThat name is too long.\tNone\tNone\t0\tFFB09B79\n"
                                     "204\tThat title cannot be used.\tNone\tNone\t0\tFFB09B79\n"
                                     "208\tName the crest file.\tNone\tNone\t0\tFFB09B79\n"
                                     "591\tThat pet name cannot be used.\tNone\tNone\t0\tFFB09B79\n"
                                     "1251\tDismiss $s1 from the alliance?\tNone\tNone\t0\tFFB09B79\n"
                                     "1252\tSend the entered name?\tNone\tNone\t0\tFFB09B79\n"
                                     "1253\tAsk the entered name?\tNone\tNone\t0\tFFB09B79\n"
                                     "1338\tNo more than 1,000,000 at a time.\tNone\tNone\t0\tFFB09B79\n"
                                     "1369\tThe amount is too large.\tNone\tNone\t0\tFFB09B79\n"
                                     "1500\tHow many do you want to drop?\tNone\tNone\t0\tFFB09B79\n"),
                                TEXT("dialog test"));
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional\tkind\tdatatype\tconsume\tdescription\n"
                                "100\tArrow\t\t2\t0\t2\tA\n"
                                "101\tCoin\t\t2\t0\t3\tB\n"
                                "102\tPotion\t\t2\t0\t1\tC\n"),
                           TEXT("dialog test"));
    Net = ConstructObject<UQ5NetworkHandler>();
    Net->bLogRequests = 0;
    // Requests() reads this handler's Requests, so the engine must send through it.
    Engine->NetworkHandler = Net;
    // An ASSERT failing in SetUp returns at once, so Asker stays null and the test body is
    // skipped.
    ASSERT_TRUE(Console->CreateDialogWindows());
    Asker = NewWnd<ZCDGAskerWnd>();
    AddTopWindow(Asker, ZWS_SHOW, 0, 0, 50, 50);
    // Done here and in TearDown so that an exit request left by one test cannot carry over into
    // the next.
    appClearExitRequest();
}

void FDialogTest::TearDown() {
    Console->DestroyDialogWindows();
    // The engine's pointer is cleared before the handler is destroyed, so the engine never holds a
    // destroyed handler.
    if (Engine) Engine->NetworkHandler = nullptr;
    if (Net) Net->ConditionalDestroy();
    // Reset so the fixture keeps no pointer to the destroyed handler.
    Net = nullptr;
    appClearExitRequest();
    FButtonTest::TearDown();
}

std::string FDialogTest::Requests() const {
    std::string Out;
    for (const FNetRequest& R : Net->Requests) {
        if (!Out.empty()) Out += " ";
        // Each request is described, converted to UTF-8 and joined with single spaces; no requests
        // give "".
        Out += ToUtf8(R.Describe());
    }
    return Out;
}

ZCDialogBoxInfo FDialogTest::Request(INT ID, INT EditMode, INT EditType) const {
    ZCDialogBoxInfo Info;
    Info.DialogID = ID;
    Info.EditMode = EditMode;
    Info.EditType = EditType;
    // The asker owns every request built here, so the dialog's answer codes are what
    // Asker->Answers logs.
    Info.OwnerHandle = Asker->GetHandle();
    Info.SetMessage(TEXT("Question?"));
    return Info;
}

void FDialogTest::Type(const TCHAR* Text) {
    ZCEditBox* Edit = First()->GetEditBox();
    Edit->Clear();
    Edit->SetString(Text, 1);
}
