// The game master's windows' fixture (GMTestSupport.h).
#include "GMTestSupport.h"

#include "GameData.h"
#include "UnClient.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"

namespace {

// System strings in the game data's tab-separated form: a header line, then one id and text per
// line; id 50 is the panel's name label, as TheNameLabelStandsLeftOfTheBox shows by replacing it.
const char* const GGMTestStrings =
    "id\ttext\n2\tItems\n50\tName\n88\tLv.\n112\tCasting\n118\tQuest\n342\tLeader\n343\tHolds\n344\tHall\n"
    "345\tCastle\n432\tSpeed\n883\tMaster\n1432\tRank\n";

// Items: id, name, additional name, kind, data type, consume type, description, icon, two
// product values.
const char* const GGMTestItems =
    "id\tname\tadditional\tkind\tdata type\tconsume\tdescription\ticon\tp0\tp1\n"
    "1\tSword\t\t0\t0\t0\tA sword.\tDefault.WhiteTexture\t0\t0\n"
    "11\tRing\t\t1\t0\t0\tA ring.\tDefault.WhiteTexture\t0\t0\n"
    "12\tEarring\t\t1\t0\t0\tAn earring.\tDefault.WhiteTexture\t0\t0\n"
    "20\tPotion\t\t2\t0\t2\tHeals.\tDefault.WhiteTexture\t0\t0\n"
    "30\tMap\t\t2\t0\t0\tOld.\tDefault.WhiteTexture\t0\t0\n"
    "57\tGold\t\t2\t0\t3\tCoins.\tDefault.WhiteTexture\t0\t0\n";

// Skills: id, level, name, second name, description, operate type, hp, mp, cast range,
// value 27, value 28.
const char* const GGMTestSkills =
    "id\tlevel\tname\tsecond\tdescription\toperate\thp\tmp\trange\tv27\tv28\n"
    "3\t1\tPower Strike\t\tHits hard.\t\t0\t10\t40\t0\t0\n"
    "3\t2\tPower Strike\t\tHits harder.\t\t0\t12\t40\t0\t0\n"
    "7\t1\tHeal\t\tHeals.\t\t0\t20\t600\t0\t0\n";

// Ids 123 and 200 share the name "Grey Wolf" so the NPC class-id look-up can be checked to take
// the first row of the table.
const char* const GGMTestNpcs = "id\tname\n123\tGrey Wolf\n124\tFerryman\n200\tGrey Wolf\n";

// Returns the window already filed in Row when it casts to T; otherwise builds one named after the
// row's class name (its first character skipped), places it at X, Y, W, H in root coordinates,
// adopts it with the row's style, hides it and files it. Repeated calls therefore return the same
// window.
template <class T> T* GMTestRowWnd(ZCConsole* Root, INT Row, INT X, INT Y, INT W, INT H) {
    if (T* Existing = Cast<T>(Root->GetWnd(Row))) return Existing;
    const FConsoleWndRow* Def = FindConsoleWndRow(Row);
    T* Wnd = new T();
    Wnd->SetWindowName(Def->ClassName + 1);
    Wnd->SetPosition(X, Y, W, H);
    // The adopted pointer is used from here on, and a null result stops before anything is hidden
    // or filed.
    Wnd = Root->AdoptChild(Wnd, Def->Style);
    if (!Wnd) return nullptr;
    // Hidden as the root makes its own rows, so a test shows a view only through the panel or the
    // console's events.
    Wnd->HideWindow();
    // Filing the window is what lets the Cast at the top find it on the next call.
    Root->FileRowWnd(Row, Wnd);
    return Wnd;
}

}  // namespace

// Both flags are set before the base SetUp runs, so they are in place when it builds the console.
void FGMTest::SetUp() {
    bKeepInGameRoot = 1;
    bInGameRootMadeAgain = 1;  // the root without game windows: the test makes its own
    FConsoleGameTest::SetUp();
    StartNetwork();
    StartPlayer();
    // The game master's user: id PlayerID (500), name "Sage", builder level 1, inside the 1 to 6
    // range the panel test accepts, and the UF_GM flag. Player keeps the pointer AddUser returns
    // so tests can change the level later.
    User Record;
    Record.ID = PlayerID;
    Record.Name = TEXT("Sage");
    Record.BuilderLevel = 1;
    Record.Flags = UF_GM;
    Player = Net->AddUser(Record);
    // Clearing first keeps no table from an earlier test; every table is tagged with the same
    // source name.
    GQ5GameData.Clear();
    GQ5GameData.ParseSystemStrings(appFromUTF8(GGMTestStrings), TEXT("gm test"));
    GQ5GameData.ParseItems(appFromUTF8(GGMTestItems), TEXT("gm test"));
    GQ5GameData.ParseSkills(appFromUTF8(GGMTestSkills), TEXT("gm test"));
    GQ5GameData.ParseNpcNames(appFromUTF8(GGMTestNpcs), TEXT("gm test"));
    // Message 364 is the "Enter a name." line the panel shows for a missing or split name, 1220
    // and 1221 are the recall and send-home questions, and 1528 is the word appended to the
    // force-petition command.
    GQ5GameData.ParseSystemMsgs(appFromUTF8("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                            "364\tEnter a name.\tNone\tNone\t0\tFFDCDCDC\n"
                                            "1220\tRecall the character?\tNone\tNone\t0\tFFDCDCDC\n"
                                            "1221\tSend the character home?\tNone\tNone\t0\tFFDCDCDC\n"
                                            "1528\tstuck\tNone\tNone\t0\tFFDCDCDC\n"),
                                TEXT("gm test"));
    // An assertion in SetUp ends the test before any body code runs when there is no in-game root.
    ASSERT_NE(Root(), nullptr);
}

// Clears the tables before the base teardown, so no later test sees these rows.
void FGMTest::TearDown() {
    GQ5GameData.Clear();
    FConsoleGameTest::TearDown();
}

// Each getter passes its own row and size; the views all share the ViewX, ViewY corner, and the
// quest view uses VIEW_HEIGHT rather than HEIGHT.
ZCGMWnd* FGMTest::Panel() {
    return GMTestRowWnd<ZCGMWnd>(Root(), CWND_GM, PanelX, PanelY, ZCGMWnd::WIDTH, ZCGMWnd::HEIGHT);
}
ZCGMInventoryWnd* FGMTest::InventoryView() {
    return GMTestRowWnd<ZCGMInventoryWnd>(Root(), CWND_GMInventory, ViewX, ViewY, ZCGMInventoryWnd::WIDTH,
                                          ZCGMInventoryWnd::HEIGHT);
}
ZCGMDetailStatusWnd* FGMTest::StatusView() {
    return GMTestRowWnd<ZCGMDetailStatusWnd>(Root(), CWND_GMDetailStatus, ViewX, ViewY, ZCGMDetailStatusWnd::WIDTH,
                                             ZCGMDetailStatusWnd::HEIGHT);
}
ZCGMActionWnd* FGMTest::ClanView() {
    return GMTestRowWnd<ZCGMActionWnd>(Root(), CWND_GMAction, ViewX, ViewY, ZCGMActionWnd::WIDTH, ZCGMActionWnd::HEIGHT);
}

ZCGMQuestWnd* FGMTest::QuestView() {
    return GMTestRowWnd<ZCGMQuestWnd>(Root(), CWND_GMQuest, ViewX, ViewY, ZCGMQuestWnd::WIDTH, ZCGMQuestWnd::VIEW_HEIGHT);
}
ZCGMMagicSkillWnd* FGMTest::SkillView() {
    return GMTestRowWnd<ZCGMMagicSkillWnd>(Root(), CWND_GMMagicSkill, ViewX, ViewY, ZCGMMagicSkillWnd::WIDTH,
                                           ZCGMMagicSkillWnd::HEIGHT);
}
ZCGMStoreWnd* FGMTest::StoreView() {
    return GMTestRowWnd<ZCGMStoreWnd>(Root(), CWND_GMStore, ViewX, ViewY, ZCGMStoreWnd::WIDTH, ZCGMStoreWnd::HEIGHT);
}

// ToggleGMWnd flips the panel, so it is called only when the panel is hidden; calling OpenPanel
// twice leaves it shown and just replaces the text.
void FGMTest::OpenPanel(const TCHAR* Name) {
    if (!Panel()->IsShowWindow()) Root()->ToggleGMWnd();
    Panel()->SetNameBoxText(Name);
}

// The move comes first so the pointer is over the point before the press and release.
void FGMTest::Click(INT X, INT Y) {
    Send(WM_MOUSEMOVE, X, Y);
    Send(WM_LBUTTONDOWN, X, Y);
    Send(WM_LBUTTONUP, X, Y);
}

// Finds the button index whose row carries control id ID and clicks the centre of that button's
// rect, e.g. a rect at (310, 260) of 60 by 20 is clicked at (340, 270). When no row matches, the
// test fails and nothing is clicked.
void FGMTest::ClickButton(INT ID) {
    for (INT i = 0; i < ZCGMWnd::BUTTON_COUNT; i++) {
        if (ZCGMWnd::GetButtonRow(i)->ID != ID) continue;
        const ZCRect R = Panel()->GetButton(i)->GetWindowRect();
        Click(R.X + (INT)R.Width / 2, R.Y + (INT)R.Height / 2);
        return;
    }
    ADD_FAILURE() << "no button " << ID;
}

// The first box checked wins: box 1 before box 2, and only a shown one counts.
std::string FGMTest::OpenDialog() const {
    for (ZCGaraDialogBox* Dlg : {Console->m_pGaraDialogBox1, Console->m_pGaraDialogBox2})
        if (Dlg && Dlg->IsShowWindow()) {
            std::string Out = std::to_string(Dlg->GetDialogID()) + " " + ToUtf8(Dlg->GetMessage());
            // The bracket is added only for a non-empty reserved name, e.g. "75 Recall the
            // character? [Abc]".
            if (Dlg->GetReservedName().Len()) Out += " [" + ToUtf8(Dlg->GetReservedName()) + "]";
            return Out;
        }
    return "none";
}

std::string FGMTest::SystemLines() const {
    std::string Out;
    // Joined with "|" and no leading separator; no lines give "".
    for (const FString& Line : Console->m_SystemMessageLines) Out += (Out.empty() ? "" : "|") + ToUtf8(Line);
    return Out;
}

// Turns on call recording, drops earlier calls, paints only Wnd, then reads every DrawText call:
// arguments 0 and 1 less the window's origin give window coordinates, argument 3 the text. E.g.
// text drawn at (307, 255) by the panel at (300, 200) comes out as "7,55:<text>". Recording is
// switched off again before returning.
std::string FGMTest::PaintedTexts(ZCWnd* Wnd) {
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    Wnd->OnPaint(&Device);
    std::string Out;
    const ZCRect R = Wnd->GetWindowRect();
    for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText")))
        Out += (Out.empty() ? "" : "|") + std::to_string((INT)Call->Args[0].AsFloat() - R.X) + "," +
               std::to_string((INT)Call->Args[1].AsFloat() - R.Y) + ":" + ToUtf8(Call->Args[3].AsString());
    Canvas->SetRecordCalls(0);
    return Out;
}

// Kind and Equipped are narrowed to SWORD; the other fields keep the record's defaults.
FQ5ItemRecord FGMTest::Rec(INT ServerID, INT ClassID, INT Kind, INT Count, INT BodyPart, INT Equipped) {
    FQ5ItemRecord R;
    R.ServerID = ServerID;
    R.ClassID = ClassID;
    R.Kind = (SWORD)Kind;
    R.Count = Count;
    R.BodyPart = BodyPart;
    R.Equipped = (SWORD)Equipped;
    return R;
}

// InventoryView runs first so the row has its window before the console shows it; the records then
// arrive one event each, in order.
void FGMTest::SendItems(const std::vector<FQ5ItemRecord>& Items, INT ItemLimit) {
    InventoryView();
    Console->ShowGMInventoryWnd(1, ItemLimit);
    for (const FQ5ItemRecord& R : Items) Console->AddGMInventoryItem(R);
}
