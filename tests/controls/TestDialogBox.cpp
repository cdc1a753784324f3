// The dialog request record, modal dialogs and the warning dialog.
#include "DialogTestSupport.h"
#include "GameData.h"

namespace {

// A fresh request record starts at DialogID -1, EditType 3, UseFirstDialog 1, TimeBarTime 10000
// and a null owner, with every other number zero and every string empty; the setters store text,
// and a null or empty argument empties the field.
TEST(DialogBoxInfoTest, DefaultsAndSettersThatEmptyOnNullOrEmpty) {
    ZCDialogBoxInfo Info;
    EXPECT_EQ(Info.DialogID, -1);
    EXPECT_EQ(Info.EditType, 3);
    EXPECT_EQ(Info.UseFirstDialog, 1);
    EXPECT_EQ(Info.TimeBarTime, 10000);
    EXPECT_EQ(Info.OwnerHandle, nullptr);
    // The bitwise OR is zero only when every field in it is zero, so one check covers all five.
    EXPECT_EQ(Info.EditMode | Info.UseLargeLimit | Info.LimitClassID | Info.UseTimeBar | Info.MaxCount, 0);
    EXPECT_EQ(Info.Reserved1 | Info.Reserved2 | Info.Reserved3, 0);
    for (const FString* S : {&Info.Message, &Info.FormattedMessage, &Info.MessageParam1, &Info.MessageParam2,
                             &Info.MessageParam3, &Info.ReservedName, &Info.DefaultEditText, &Info.SoundName,
                             &Info.VoiceName})
        EXPECT_EQ(S->Len(), 0);

    Info.SetMessage(TEXT("Hello"));
    Info.SetMessageParams(TEXT("a"), TEXT("b"), TEXT("c"));
    Info.SetReservedName(TEXT("Bob"));
    Info.SetDefaultEditText(TEXT("12"));
    EXPECT_TEXT_EQ(Info.Message, TEXT("Hello"));
    EXPECT_TEXT_EQ(Info.MessageParam3, TEXT("c"));
    Info.SetMessage(nullptr);
    // Null and empty arguments are mixed here so that both paths are shown to empty a field.
    Info.SetMessageParams(TEXT(""), nullptr, TEXT(""));
    Info.SetReservedName(TEXT(""));
    Info.SetDefaultEditText(nullptr);
    EXPECT_EQ(Info.Message.Len() + Info.MessageParam1.Len() + Info.MessageParam2.Len() + Info.MessageParam3.Len() +
                  Info.ReservedName.Len() + Info.DefaultEditText.Len(),
              0);
}

// SetSystemMessage looks up the id in the global game data's system-message table and copies its
// text, sound and voice; the table is parsed from tab-separated rows under a header row.
TEST(DialogBoxInfoTest, SystemMessageBringsItsSounds) {
    // The table lives in a global, so it is cleared before and after to keep other tests from
    // seeing this row.
    GQ5GameData.Clear();
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n"
                                     "7\tHi\tItemSound.ding\tVoice.hi\t0\tFFFFFFFF\n"),
                                TEXT("test"));
    ZCDialogBoxInfo Info;
    Info.SetSystemMessage(7);
    EXPECT_TEXT_EQ(Info.Message, TEXT("Hi"));
    EXPECT_TEXT_EQ(Info.SoundName, TEXT("ItemSound.ding"));
    EXPECT_TEXT_EQ(Info.VoiceName, TEXT("Voice.hi"));
    Info.SetSystemMessage(8);  // no entry: the text goes, the sounds stay
    EXPECT_EQ(Info.Message.Len(), 0);
    EXPECT_TEXT_EQ(Info.SoundName, TEXT("ItemSound.ding"));
    GQ5GameData.Clear();
}

class ModalDialogTest : public FDialogTest {};

// While modal, HideWindow is refused and the root's modal count stays at one; only EndModal hides
// the dialog and drops the count back to zero.
TEST_F(ModalDialogTest, ModalDialogRefusesToHideUntilEndModal) {
    ZCDialogBox* Dlg = NewWnd<ZCDialogBox>();
    AddTopWindow(Dlg, 0, 100, 100, 200, 100);
    Dlg->DoModal();
    EXPECT_TRUE(Dlg->IsShowWindow());
    EXPECT_TRUE(Dlg->IsModal());
    EXPECT_EQ(Root()->GetModalCount(), 1);
    Dlg->HideWindow();
    EXPECT_TRUE(Dlg->IsShowWindow());
    EXPECT_EQ(Root()->GetModalCount(), 1);
    Dlg->EndModal();
    EXPECT_FALSE(Dlg->IsShowWindow());
    EXPECT_FALSE(Dlg->IsModal());
    EXPECT_EQ(Root()->GetModalCount(), 0);
    // Not modal: an ordinary hide works.
    Dlg->ShowWindow();
    // ShowWindow alone does not make the dialog modal again, so this hide goes through.
    Dlg->HideWindow();
    EXPECT_FALSE(Dlg->IsShowWindow());
}

// ShowDialogBox writes the filled-in text into the record's FormattedMessage and, by default,
// shows it in the first dialog box under the record's DialogID.
TEST_F(ModalDialogTest, ShowDialogBoxFillsTheTemplateAndPicksTheDialog) {
    ZCDialogBoxInfo Info;
    Info.DialogID = 9;
    Info.SetMessage(TEXT("$s2 gives $s1 to $s3; $s9 left"));
    Info.SetMessageParams(TEXT("Ann"), TEXT("Bob"), TEXT("Cid"));
    Console->ShowDialogBox(Info);
    // Markers take the parameters in order, whatever their digits; a marker beyond them
    // loses only its "$".
    EXPECT_TEXT_EQ(Info.FormattedMessage, TEXT("Ann gives Bob to Cid; s9 left"));
    // The box shows exactly the formatted text written back into the record.
    EXPECT_TEXT_EQ(Console->m_pGaraDialogBox1->GetMessage(), Info.FormattedMessage);
    EXPECT_TRUE(Console->m_pGaraDialogBox1->IsShowWindow());

    // With UseFirstDialog at 0 the request goes to the second box, and the first keeps its earlier
    // DialogID of 9.
    ZCDialogBoxInfo Second;
    Second.DialogID = 13;
    Second.UseFirstDialog = 0;
    Second.SetMessage(TEXT("Other"));
    Console->ShowDialogBox(Second);
    EXPECT_EQ(Console->m_pGaraDialogBox2->GetDialogID(), 13);
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetDialogID(), 9);

    ZCDialogBoxInfo Empty;
    Empty.DialogID = 10;
    Console->ShowDialogBox(Empty);  // no text: nothing is shown or replaced
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetDialogID(), 9);
}

class WarningDialogTest : public FDialogTest {
protected:
    ZCWarningDialogBox* Warning() const { return Console->m_pWarningDialogBox; }
    // A click on the OK button through the root dispatch.
    void ClickOK() {
        // The click lands 10 pixels in from the button's top-left corner, inside its 76-pixel
        // width, so the root dispatch delivers it to the OK button.
        const ZCRect R = Warning()->GetOKButton()->GetWindowRect();
        const INT X = R.X + 10, Y = R.Y + 10;
        Down(X, Y);
        Up(X, Y);
    }
};

TEST_F(WarningDialogTest, OKButtonIsPlacedAndTitled) {
    ZCButton* OK = Warning()->GetOKButton();
    ASSERT_NE(OK, nullptr);
    const ZCRect D = Warning()->GetWindowRect(), R = OK->GetWindowRect();
    // OK is centred: half the dialog width less half the button's 76 pixels; a 300-pixel dialog
    // puts it at 150 - 38 = 112.
    EXPECT_EQ(R.X - D.X, (INT)(D.Width * 0.5f) - 38);
    EXPECT_EQ(R.Y - D.Y, 75);
    EXPECT_EQ((INT)R.Width, 76);
    EXPECT_EQ(OK->GetControlID(), 0x1004);
}

TEST_F(WarningDialogTest, WithoutExitFlagOKClosesAndTheGameGoesOn) {
    // A warning is shown as modal, so the root's count rises to one and a plain hide is refused.
    Console->ShowWarningMessage(TEXT("Connection is slow."), 0);
    EXPECT_TRUE(Warning()->IsShowWindow());
    EXPECT_EQ(Root()->GetModalCount(), 1);
    Warning()->HideWindow();  // modal: refused
    EXPECT_TRUE(Warning()->IsShowWindow());
    ClickOK();
    EXPECT_FALSE(Warning()->IsShowWindow());
    EXPECT_EQ(Root()->GetModalCount(), 0);
    EXPECT_FALSE(appIsExitRequested());
}

TEST_F(WarningDialogTest, WithExitFlagOKEndsTheProgram) {
    Console->ShowWarningMessage(TEXT("Disconnected."), 1);
    ClickOK();
    EXPECT_TRUE(appIsExitRequested());
}

TEST_F(WarningDialogTest, TheExitFlagStaysSetThroughLaterWarnings) {
    // A later warning without the flag takes the dialog's text, and OK still ends the program.
    Console->ShowWarningMessage(TEXT("Disconnected."), 1);
    // Passing 0 replaces the text but does not clear the exit flag set by the earlier warning.
    Console->ShowWarningMessage(TEXT("Slow."), 0);
    EXPECT_TEXT_EQ(Warning()->GetWarningMessage(), TEXT("Slow."));
    EXPECT_EQ(Warning()->GetExitFlag(), 1);
    EXPECT_TRUE(Warning()->IsShowWindow());
    ClickOK();
    EXPECT_TRUE(appIsExitRequested());
}

TEST_F(WarningDialogTest, ExitFlagWithoutTextShowsNothingAndTheNextWarningsOKEndsTheProgram) {
    // With no text nothing is shown, yet the flag is still recorded and carries over to the next
    // warning.
    Console->ShowWarningMessage(nullptr, 1);
    EXPECT_FALSE(Warning()->IsShowWindow());
    EXPECT_EQ(Warning()->GetExitFlag(), 1);
    Console->ShowWarningMessage(TEXT("Slow."), 0);
    EXPECT_EQ(Warning()->GetExitFlag(), 1);
    EXPECT_TRUE(Warning()->IsShowWindow());
    ClickOK();
    EXPECT_TRUE(appIsExitRequested());
}

}  // namespace
