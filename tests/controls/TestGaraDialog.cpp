// The general game dialog's behaviour: number limits, name checks, Enter, the request-70
// refusal, replacing an open request, the calculator, the time bar, second steps, owner
// answers, carried values, typed file names, and a snapshot of it asking for a number.
#include <cstdio>
#include <fstream>

#include "DialogTestSupport.h"
#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZCountSpin.h"
#include "ZEditBox.h"

namespace {

class GaraDialogTest : public FDialogTest {
protected:
    std::string Last() const { return Net->Requests.Num() ? ToUtf8(Net->Requests.Last().Describe()) : std::string(); }
    std::string Answers() const {
        std::string Out;
        for (const std::string& A : Asker->Answers) Out += (Out.empty() ? "" : " ") + A;
        return Out;
    }
};

// ---- Limits ----

struct FLimitCase {
    INT ClassID;
    INT UseLargeLimit;
    const TCHAR* Text;
    const char* Answer;  // what the asker gets ("" none)
    INT Notice;          // the system message shown instead (0 none)
};

TEST_F(GaraDialogTest, EnteredNumbersAreHeldToTheLimitOfTheItem) {
    const FLimitCase Cases[] = {
        {101, 0, TEXT("2000000000"), "F0000003(2000000000,2)", 0},  // consume type 3
        {101, 0, TEXT("2000000001"), "", 1369},
        {100, 0, TEXT("1000000"), "F0000003(1000000,2)", 0},  // consume type 2
        {100, 0, TEXT("1000001"), "", 1338},
        {102, 0, TEXT("1000001"), "F0000003(1000001,2)", 0},  // consume type 1: no such limit
        {102, 1, TEXT("2000000001"), "", 1369},              // the large limit asked for
        {0, 0, TEXT("-5"), "F0000003(0,2)", 0},               // negative entries go out as 0
        // A count that would wrap the 32-bit value the request carries is refused.
        {0, 0, TEXT("4294967301"), "", 1369},
        {0, 0, TEXT("99999999999999999999999"), "", 1369},
    };
    for (const FLimitCase& C : Cases) {
        ZCDialogBoxInfo Info = Request(2, 1, 0);
        Info.LimitClassID = C.ClassID;
        Info.UseLargeLimit = C.UseLargeLimit;
        Open(Info);
        Type(C.Text);
        Asker->Answers.clear();
        First()->OnOKBtnClick();
        EXPECT_EQ(Answers(), C.Answer) << ToUtf8(C.Text);
        if (C.Notice) {
            // The notice (request 31, OK only) takes the dialog's place.
            EXPECT_EQ(First()->GetDialogID(), 31) << ToUtf8(C.Text);
            EXPECT_TRUE(First()->IsShowWindow());
            EXPECT_FALSE(First()->GetCancelButton()->IsShowWindow());
            const FQ5SystemMsg* M = GQ5GameData.GetSystemMsg(C.Notice);
            EXPECT_TEXT_EQ(First()->GetMessage(), M->Text);
            First()->OnOKBtnClick();
        }
        EXPECT_EQ(First()->GetDialogID(), -1);
        EXPECT_FALSE(First()->IsShowWindow());
    }
}

TEST_F(GaraDialogTest, ANumberOverTheLimitEmptiesTheSecondDialogAndLeavesItOpen) {
    ZCDialogBoxInfo Info = Request(2, 1, 0);
    Info.UseFirstDialog = 0;
    Info.LimitClassID = 100;  // consume type 2: at most 1,000,000
    Console->ShowDialogBox(Info);
    Second()->GetEditBox()->SetString(TEXT("1000001"), 1);
    Asker->Answers.clear();
    Second()->OnOKBtnClick();
    EXPECT_EQ(Answers(), "");
    // The request is dropped and the field emptied; the dialog itself is not closed.
    EXPECT_EQ(Second()->GetDialogID(), -1);
    EXPECT_EQ(Second()->GetEditBox()->GetString(), nullptr);
    EXPECT_TRUE(Second()->IsShowWindow());
    EXPECT_EQ(Second()->IsAnswering(), 0);
    // The notice comes in the first dialog.
    EXPECT_EQ(First()->GetDialogID(), 31);
    const FQ5SystemMsg* M = GQ5GameData.GetSystemMsg(1338);
    EXPECT_TEXT_EQ(First()->GetMessage(), M->Text);
}

// ---- Name checks ----

class GaraNameTest : public GaraDialogTest {
protected:
    void SetUp() override {
        GaraDialogTest::SetUp();
        User Target;
        Target.ID = 500;
        Target.Name = TEXT("Target");
        Target.Kind = 0;
        Net->AddUser(Target);
        Console->m_SelectedActorID = 500;
    }
    void Answer(INT ID, const TCHAR* Text) {
        Open(Request(ID, 1, 0));
        Type(Text);
        ClearRequests();
        Console->m_SystemMessageLines.Empty();
        First()->OnOKBtnClick();
    }
    std::string Messages() const {
        std::string Out;
        for (const FString& L : Console->m_SystemMessageLines) Out += (Out.empty() ? "" : "|") + ToUtf8(L);
        return Out;
    }
};

TEST_F(GaraNameTest, NicknameOfSixteenBytesPassesSeventeenIsTooLong) {
    Answer(15, TEXT("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(Requests(), "NetGiveNickName(\"Target\", \"ABCDEFGHIJKLMNOP\")");
    EXPECT_EQ(First()->GetDialogID(), -1);

    Answer(15, TEXT("ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(Messages(), "That name is too long.");
    EXPECT_EQ(First()->GetDialogID(), 15);  // stays, with the text, for a correction
    EXPECT_TEXT_EQ(First()->GetEditBox()->GetString(), TEXT("ABCDEFGHIJKLMNOPQ"));
    EXPECT_TRUE(First()->GetEditBox()->HasFocus());
}

TEST_F(GaraNameTest, NamesAgainstTheRulesAreRefusedAndCleared) {
    struct FCase {
        INT ID;
        const TCHAR* Text;
        const char* Message;
    } Cases[] = {
        {15, TEXT("Bad Name"), "That title cannot be used."},
        {15, TEXT("x;kick"), "That title cannot be used."},
        {15, TEXT(""), "That title cannot be used."},
        {57, TEXT("R\tx"), "That pet name cannot be used."},
        {57, TEXT("Rex!"), "That pet name cannot be used."},
    };
    for (const FCase& C : Cases) {
        Answer(C.ID, C.Text);
        EXPECT_EQ(Requests(), "") << ToUtf8(C.Text);
        EXPECT_EQ(Messages(), C.Message) << ToUtf8(C.Text);
        EXPECT_EQ(First()->GetDialogID(), C.ID);
        EXPECT_EQ(First()->GetEditBox()->GetString(), nullptr);
        First()->OnCancelBtnClick();
    }
    Answer(57, TEXT("Rex"));
    EXPECT_EQ(Requests(), "NetChangePetName(\"Rex\")");
}

TEST_F(GaraNameTest, NicknameNeedsAPlayerTarget) {
    Console->m_SelectedActorID = 0;
    Answer(15, TEXT("Knight"));
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(First()->GetDialogID(), -1);
    User Npc;
    Npc.ID = 501;
    Npc.Name = TEXT("Guard");
    Npc.Kind = 1;
    Net->AddUser(Npc);
    Console->m_SelectedActorID = 501;
    Answer(15, TEXT("Knight"));
    EXPECT_EQ(Requests(), "");
}

TEST_F(GaraNameTest, NameCarriedIntoACommandTextMustBeACharacterName) {
    for (INT ID : {74, 75}) {
        ZCDialogBoxInfo Info = Request(ID);
        Info.SetReservedName(TEXT("Bob kick Eve"));
        Open(Info);
        ClearRequests();
        First()->OnOKBtnClick();
        EXPECT_EQ(Requests(), "") << ID;
        EXPECT_EQ(First()->GetDialogID(), -1);
    }
}

// ---- Enter, replacement, request 70 ----

TEST_F(GaraDialogTest, EnterRefusesAYesNoRequestAndConfirmsExit) {
    Open(Request(10));
    ClearRequests();
    Send(WM_KEYDOWN, 13, 0);
    EXPECT_EQ(Requests(), "NetAnswerJoinParty(0)");
    EXPECT_EQ(First()->GetDialogID(), -1);

    Open(Request(29));
    Send(WM_KEYDOWN, 13, 0);
    EXPECT_TRUE(appIsExitRequested());
}

TEST_F(GaraDialogTest, EnterInEditModeIsOK) {
    Open(Request(2, 1, 3));
    Type(TEXT("12"));
    Asker->Answers.clear();
    Send(WM_KEYDOWN, 13, 0);
    EXPECT_EQ(Answers(), "F0000003(12,2)");
}

TEST_F(GaraDialogTest, ReplacingAnOpenRequestRefusesItFirst) {
    Open(Request(10));
    ClearRequests();
    Open(Request(7));
    EXPECT_EQ(Requests(), "NetAnswerJoinParty(0)");
    EXPECT_EQ(First()->GetDialogID(), 7);
}

TEST_F(GaraDialogTest, ConfirmationIsRefusedOnceWhetherHiddenOrCancelled) {
    ZCDialogBoxInfo Info = Request(70);
    Info.SetReserved(11, 0, 33);
    Open(Info);
    ClearRequests();
    First()->HideWindow();
    First()->HideWindow();
    EXPECT_EQ(Requests(), "NetSendConfirmDlg(11, 0, 33)");

    Open(Info);
    ClearRequests();
    First()->OnCancelBtnClick();
    EXPECT_EQ(Requests(), "NetSendConfirmDlg(11, 0, 33)");

    // Question 1510 is replaced silently and ignores Enter.
    Info.SetReserved(1510, 0, 1);
    Open(Info);
    ClearRequests();
    Send(WM_KEYDOWN, 13, 0);
    EXPECT_EQ(First()->GetDialogID(), 70);
    Open(Request(12));
    EXPECT_EQ(Requests(), "");
}

// ---- Carried values ----

TEST_F(GaraDialogTest, NoValueOfAnEarlierRequestReachesALaterOne) {
    ZCDialogBoxInfo Earlier = Request(5, 1, 0);
    Earlier.SetReserved(11, 22, 33);
    Earlier.SetReservedName(TEXT("Bob"));
    Earlier.DropX = 7;
    Open(Earlier);
    First()->OnCancelBtnClick();

    // A request built without an item id must not destroy the earlier request's item (the
    // asker leaves the destruction to the dialog).
    Asker->Handled = 0;
    Open(Request(5, 1, 0));
    Type(TEXT("1"));
    ClearRequests();
    First()->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetDestroyItem(-1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)");

    Open(Request(24));
    ClearRequests();
    First()->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetOustPledgeMember(\"\")");
}

TEST_F(GaraDialogTest, BlockedDropShowsTheChatLineInstead) {
    // The player's record refers to a pawn that carries the engine's drop blocking.
    AYsmerePlayerController* Controller = ConstructObject<AYsmerePlayerController>();
    APawn* Pawn = ConstructObject<APawn>();
    Pawn->ObjectID = 500;
    Pawn->PawnFlags = PAWNF_DropBlocked;
    Controller->Pawn = Pawn;
    Engine->Client->GetViewport(0)->Actor = Controller;
    User Record;
    Record.ID = 500;
    Record.Pawn = Pawn;
    Net->AddUser(Record);
    struct FLetGo {
        UEngine* Engine;
        UObject* Objects[2];
        ~FLetGo() {
            Engine->Client->GetViewport(0)->Actor = nullptr;
            for (UObject* O : Objects) O->ConditionalDestroy();
        }
    } LetGo{Engine, {Controller, Pawn}};
    for (INT ID : {4, 56, 90}) {
        ZCDialogBoxInfo Info = Request(ID, 1, 3);
        Info.SetReserved(11, 0, 0);
        Info.MaxCount = 3;
        Open(Info);
        Type(TEXT("2"));
        ClearRequests();
        Console->m_ClientChatLines.Empty();
        First()->OnOKBtnClick();
        EXPECT_EQ(Requests(), "") << ID;
        ASSERT_EQ(Console->m_ClientChatLines.Num(), 1) << ID;
        EXPECT_TEXT_EQ(Console->m_ClientChatLines[0], TEXT("You cannot drop items here."));
        EXPECT_EQ(First()->GetDialogID(), -1);
    }
}

// ---- Owner answers ----

TEST_F(GaraDialogTest, UnhandledOwnerAnswersShowTheNoticeOrStay) {
    Asker->Handled = 0;
    Open(Request(40));
    First()->OnOKBtnClick();
    // The first dialog: the request was refused as by Cancel, the notice took its place.
    EXPECT_EQ(Answers(), "F0000008(0,0) F0000009(0,0)");
    EXPECT_EQ(First()->GetDialogID(), 31);
    First()->OnOKBtnClick();

    // The second dialog keeps its request so that the entry can be changed.
    ZCDialogBoxInfo Info = Request(38, 1, 0);
    Info.UseFirstDialog = 0;
    Console->ShowDialogBox(Info);
    Second()->GetEditBox()->SetString(TEXT("3"), 1);
    Asker->Answers.clear();
    Second()->OnOKBtnClick();
    EXPECT_EQ(Answers(), "F0000007(3,0)");
    EXPECT_EQ(Second()->GetDialogID(), 38);
    EXPECT_EQ(First()->GetDialogID(), 31);
    First()->OnOKBtnClick();

    // Request 42 stays open without a message.
    Open(Request(42, 1, 0));
    Type(TEXT("3"));
    First()->OnOKBtnClick();
    EXPECT_EQ(First()->GetDialogID(), 42);
    EXPECT_TRUE(First()->IsShowWindow());
}

TEST_F(GaraDialogTest, WithoutAnOwnerNothingIsSentAndTheDialogCloses) {
    // Requests whose answer goes to the asker only: with nobody named, none is sent, no
    // notice appears and the dialog closes.
    struct Case {
        INT ID, EditMode;
    } Cases[] = {{37, 1}, {38, 0}, {38, 1}, {40, 0}, {41, 0}, {42, 1}, {43, 1}, {45, 0}, {46, 0}};
    for (const Case& C : Cases) {
        ZCDialogBoxInfo Info = Request(C.ID, C.EditMode, 0);
        Info.OwnerHandle = nullptr;
        Open(Info);
        if (C.EditMode) Type(TEXT("3"));
        Asker->Answers.clear();
        First()->OnOKBtnClick();
        EXPECT_EQ(Answers(), "") << C.ID;
        EXPECT_EQ(First()->GetDialogID(), -1) << C.ID;
        EXPECT_FALSE(First()->IsShowWindow()) << C.ID;
        EXPECT_FALSE(Second()->IsShowWindow()) << C.ID;
    }
}

TEST_F(GaraDialogTest, OwnerOpeningANewRequestKeepsItOpen) {
    Asker->OnAnswer = [](ZCDGAskerWnd*, UINT) {
        ZCDialogBoxInfo Next;
        Next.DialogID = 9;
        Next.SetMessage(TEXT("Next question"));
        GConsoleWnd->ShowDialogBox(Next);
    };
    Open(Request(37));
    First()->OnOKBtnClick();
    EXPECT_EQ(First()->GetDialogID(), 9);
    EXPECT_TRUE(First()->IsShowWindow());
    Asker->OnAnswer = nullptr;
}

// The owner that opened a request can go while the dialog is open: the answer then reaches
// nobody (the dialog's reference to the owner reads null), and never a freed window.
TEST_F(GaraDialogTest, AnswersToAnOwnerThatHasGoneReachNobody) {
    struct Case {
        const char* What;
        INT Request;
        UBOOL bOK;
    } Cases[] = {
        {"OK answers the owner", 28, 1},
        {"Cancel hides the owner", 41, 0},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.What);
        Open(Request(K.Request));
        ASSERT_EQ(First()->GetOwnerHandle(), Asker->GetHandle());
        Root()->UnRegisterVelpane(Asker->GetHandle());
        EXPECT_EQ(First()->GetOwnerHandle(), nullptr);
        Asker->Answers.clear();
        if (K.bOK) First()->OnOKBtnClick();
        else First()->OnCancelBtnClick();
        EXPECT_EQ(Answers(), "");
        if (First()->IsShowWindow()) First()->OnCancelBtnClick();
        // A fresh owner for the next row (the fixture deletes the old one).
        Asker = NewWnd<ZCDGAskerWnd>();
        AddTopWindow(Asker, ZWS_SHOW, 0, 0, 50, 50);
    }
}

// ---- Calculator, time bar, second steps ----

TEST_F(GaraDialogTest, CalculatorKeysEditTheNumber) {
    ZCDialogBoxInfo Info = Request(4, 1, 3);
    Info.MaxCount = 37;
    Open(Info);
    ZCEditBox* Edit = First()->GetEditBox();
    // Keys lie on the pad right of the dialog; "1" at (7, 7) of it.
    const ZCRect D = First()->GetWindowRect();
    EXPECT_EQ((INT)D.Width, 306 + 128);
    const ZCRect K1 = First()->GetCalcKey(0)->GetWindowRect();
    EXPECT_EQ(K1.X - D.X, 306 + 7);
    EXPECT_EQ(K1.Y - D.Y, 7);
    EXPECT_TRUE(First()->GetCalcKey(0)->IsShowWindow());
    Down(K1.X + 5, K1.Y + 5);
    Up(K1.X + 5, K1.Y + 5);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("1"));
    First()->OnCalculatorBtnClick(9);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("10"));
    First()->OnCalculatorBtnClick(10);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("1"));
    First()->OnCalculatorBtnClick(11);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("37"));
    First()->OnCalculatorBtnClick(12);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("0"));
    First()->OnCalculatorBtnClick(13);
    EXPECT_TEXT_EQ(Edit->GetString(), TEXT("0"));

    // Without edit mode: no keys, no edit box, normal size.
    Open(Request(10));
    EXPECT_EQ((INT)First()->GetWindowRect().Width, 306);
    EXPECT_FALSE(First()->GetCalcKey(0)->IsShowWindow());
    EXPECT_FALSE(Edit->IsShowWindow());
}

TEST_F(GaraDialogTest, TimeBarRunsOutIntoARefusal) {
    ZCDialogBoxInfo Info = Request(10);
    Info.UseTimeBar = 1;
    Info.TimeBarTime = 1000;
    Open(Info);
    EXPECT_TRUE(First()->GetTimeBar()->IsShowWindow());
    EXPECT_EQ(First()->GetTimeBar()->m_ProgressTime, 1000u);
    ClearRequests();
    for (INT i = 0; i < 3; ++i) {
        Frame(0.4f);
        PaintTree();
    }
    EXPECT_EQ(Requests(), "NetAnswerJoinParty(0)");
    EXPECT_FALSE(First()->IsShowWindow());

    for (INT ID : {19, 52}) {
        ZCDialogBoxInfo Long = Request(ID);
        Long.UseTimeBar = 1;
        Long.TimeBarTime = 5000;
        Open(Long);
        EXPECT_EQ(First()->GetTimeBar()->m_ProgressTime, 900000u) << ID;
    }
}

TEST_F(GaraDialogTest, SecondStepsOpenTheFollowingRequest) {
    Open(Request(16));
    First()->OnOKBtnClick();
    EXPECT_EQ(First()->GetDialogID(), 17);
    EXPECT_EQ(First()->GetEditMode(), 1);
    EXPECT_EQ(First()->GetEditType(), 0);
    EXPECT_TEXT_EQ(First()->GetMessage(), TEXT("Name the crest file."));
    EXPECT_TRUE(First()->IsShowWindow());

    Open(Request(23, 1, 0));
    Type(TEXT("Reds"));
    First()->OnOKBtnClick();
    EXPECT_EQ(First()->GetDialogID(), 78);
    // The entered text travels as the carried name; the question is the system message as
    // it stands.
    EXPECT_TEXT_EQ(First()->GetReservedName(), TEXT("Reds"));
    EXPECT_TEXT_EQ(First()->GetMessage(), TEXT("Send the entered name?"));
    ClearRequests();
    First()->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetDialog78Text(\"Reds\")");

    // The question gets no parameters: a marker in its text is filled with nothing.
    Open(Request(50, 1, 0));
    Type(TEXT("Blues"));
    First()->OnOKBtnClick();
    EXPECT_EQ(First()->GetDialogID(), 77);
    EXPECT_TEXT_EQ(First()->GetReservedName(), TEXT("Blues"));
    EXPECT_TEXT_EQ(First()->GetMessage(), TEXT("Dismiss  from the alliance?"));
}

// ---- Typed file names ----

TEST_F(GaraDialogTest, CrestFileIsReadOnlyFromAPlainBitmapName) {
    // A 16 x 12, 8-bit bitmap. Every refused name below names a real, valid copy of it, so
    // only the name check stands between the dialog and the upload.
    std::vector<BYTE> Bmp(54 + 1024 + 16 * 12, 0);
    Bmp[0] = 'B', Bmp[1] = 'M';
    Bmp[10] = 1078 & 0xFF, Bmp[11] = 1078 >> 8, Bmp[14] = 40;  // pixels after the palette; info header
    Bmp[18] = 16, Bmp[22] = 12, Bmp[28] = 8;
    const std::string Outside = GamePath("elsewhere/crest.bmp");  // absolute, out of the working folder
    for (const char* Rel : {"System/crest.bmp", "crest.bmp", "elsewhere/crest.bmp", "System/C:crest.bmp",
                            "System/crest.txt", "System/.crest.bmp"})
        WriteGameBytes(Rel, Bmp);
    const FString OutsideName = appFromUTF8(Outside);
    for (const TCHAR* Name : {TEXT("../crest.bmp"), TEXT("..\\crest.bmp"), *OutsideName, TEXT("C:crest.bmp"),
                              TEXT("crest.txt"), TEXT(".crest.bmp"), TEXT("missing.bmp")}) {
        Open(Request(17, 1, 0));
        Type(Name);
        ClearRequests();
        First()->OnOKBtnClick();
        EXPECT_EQ(Requests(), "") << ToUtf8(Name);
    }
    // A file past the size a crest may have is not read at all.
    std::vector<BYTE> Big = Bmp;
    Big.resize(4000);
    WriteGameBytes("System/big.bmp", Big);
    Open(Request(17, 1, 0));
    Type(TEXT("big.bmp"));
    ClearRequests();
    First()->OnOKBtnClick();
    EXPECT_EQ(Requests(), "");

    Open(Request(17, 1, 0));
    Type(TEXT("crest.bmp"));
    ClearRequests();
    First()->OnOKBtnClick();
    ASSERT_EQ(Net->Requests.Num(), 1);
    EXPECT_EQ(ToUtf8(Net->Requests[0].Name), "NetUploadPledgeCrest");
    // What goes up is the crest as a DXT1 texture: a 128-byte header and sixteen 4 x 4 blocks.
    EXPECT_EQ(Net->Requests[0].GetInt(0), 128 + 16 * 8);
}

TEST_F(GaraDialogTest, CrestBitmapsAreCheckedBeforeTheyAreSent) {
    // A good 16 x 12, 8-bit crest and variations of it, each in the working folder.
    auto Crest = [](INT Width, INT Height, INT Bits, size_t Size) {
        std::vector<BYTE> Bmp(Size, 0);
        if (Size >= 2) Bmp[0] = 'B', Bmp[1] = 'M';
        if (Size >= 30) {
            Bmp[10] = 1078 & 0xFF, Bmp[11] = 1078 >> 8, Bmp[14] = 40;
            Bmp[18] = (BYTE)Width, Bmp[22] = (BYTE)Height, Bmp[28] = (BYTE)Bits;
        }
        return Bmp;
    };
    const size_t Good = 54 + 1024 + 16 * 12;
    const struct {
        const char* File;
        std::vector<BYTE> Bytes;
        bool bSent;
    } Cases[] = {
        {"CREST.BMP", Crest(16, 12, 8, Good), true},
        {".crest.bmp", Crest(16, 12, 8, Good), false},
        {"crest.txt", Crest(16, 12, 8, Good), false},
        {"big.bmp", Crest(16, 12, 8, 3073), false},
        {"wide.bmp", Crest(17, 12, 8, Good), false},
        {"deep.bmp", Crest(16, 12, 24, Good), false},
        {"short.bmp", Crest(16, 12, 8, 40), false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.File);
        WriteGameBytes(std::string("System/") + C.File, C.Bytes);
        Open(Request(17, 1, 0));
        Type(*appFromUTF8(std::string(C.File)));
        ClearRequests();
        First()->OnOKBtnClick();
        EXPECT_EQ(Net->Requests.Num(), C.bSent ? 1 : 0);
        std::remove(C.File);
    }
}

// ---- Snapshot ----

TEST_F(GaraDialogTest, SnapshotAskingForANumber) {
    ZCDialogBoxInfo Info = Request(4, 1, 3);
    Info.SetSystemMessage(1500);
    Info.MaxCount = 2500;
    Open(Info);
    Type(TEXT("1500"));
    Viewport->SetRecordCalls(1);
    Viewport->ClearCalls();
    const std::string Path = WriteSnapshot("gara_dialog_number");
    EXPECT_FALSE(Path.empty());
    // The question, the typed amount (with its thousands separator), both buttons' captions
    // and the keypad are drawn; the amount sits inside the dialog, below the question.
    std::vector<std::string> Texts;
    INT QuestionX = -1, QuestionY = -1, AmountX = -1, AmountY = -1;
    for (const FCanvasCall* C : Viewport->FindCalls(TEXT("DrawText"))) {
        const std::string T = ToUtf8(C->Args[3].AsString());
        Texts.push_back(T);
        if (T == "How many do you want to drop?") QuestionX = C->Args[0].AsInt(), QuestionY = C->Args[1].AsInt();
        if (T == "1,500") AmountX = C->Args[0].AsInt(), AmountY = C->Args[1].AsInt();
    }
    ASSERT_GE(QuestionX, 0) << ::testing::PrintToString(Texts);
    ASSERT_GE(AmountX, 0) << ::testing::PrintToString(Texts);
    EXPECT_GT(AmountY, QuestionY);
    const ZCRect R = First()->GetWindowRect();
    EXPECT_TRUE(AmountX > R.X && AmountX < R.X + R.Width && AmountY > R.Y && AmountY < R.Y + R.Height);
    for (const char* Caption : {"OK", "Cancel", "BS", "All", "0", "5", "9"})
        EXPECT_NE(std::find(Texts.begin(), Texts.end(), Caption), Texts.end()) << Caption << ::testing::PrintToString(Texts);
    // The dialog covers the background where it stands.
    EXPECT_FALSE(Viewport->GetPixel((INT)(R.X + R.Width / 2), (INT)(R.Y + 4)) == FColor(40, 48, 56, 255));
}

}  // namespace
