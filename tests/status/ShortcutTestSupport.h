// The hot bar's, the macros' and the skill book's fixture: the status fixture (a console
// with a bare in-game root, the recording network handler, the player, the test clock) with
// the hot-bar model, a recording chat window in the chat row, the sample skills and the
// command words the macro lines use.
#pragma once

#include <string>
#include <vector>

#include "StatusTestSupport.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZGaraDialogBox.h"
#include "ZMacroEditWnd.h"
#include "ZMacroInfo.h"
#include "ZMacroListWnd.h"
#include "ZMagicSkillWnd.h"
#include "ZOptionManager.h"
#include "ZShortcutItemManager.h"
#include "ZShortcutItemWnd.h"

// The chat window as the macros and the console use it: every line it runs, with "@src" when
// it came from anywhere but a macro, and every line it shows.
class FRecordingChat : public ZCHNTestWnd, public ZConsoleChatWindow {
public:
    // Records each run line as UTF-8 and appends "@src" plus the source number unless the source
    // is CHATSRC_Macro, so a macro's line stays bare while the same line from source 3 is recorded
    // with "@src3" after it; it answers 0 every time.
    INT ExecuteChatLine(const TCHAR* Text, INT Source) override {
        Lines.push_back(ToUtf8(Text) + (Source == CHATSRC_Macro ? "" : "@src" + std::to_string(Source)));
        return 0;
    }
    // The other chat-window members return fixed values and do nothing, except AddChatMessage,
    // which records each shown text in Shown.
    INT ExecuteChatCommandNumber(INT) override { return 0; }
    void SetStringInEditBox(const TCHAR*) override {}
    void AddWhisperName(const TCHAR*) override {}
    void AddChatMessage(const TCHAR* Text, DWORD, INT, INT) override { Shown.push_back(ToUtf8(Text)); }
    void EnablePartyChat(INT) override {}
    void EnablePledgeChat(INT) override {}
    void EnableAllyChat(INT) override {}
    void ShowSystemMsgWnd(UBOOL) override {}
    UBOOL IsSystemMsgWndShown() override { return 0; }
    void SetNextChatType(INT) override {}
    ZCWnd* GetChatEditWnd() override { return nullptr; }
    // Lines and Shown grow in call order, and nothing in this fixture clears them, so a test reads
    // or empties them itself.
    std::vector<std::string> Lines;
    std::vector<std::string> Shown;
};

// SetUp starts the game before adding the chat window and loading the tables, and clears the
// recorded requests last, so a test's first TakeRequests holds only what the test itself sent.
class FShortcutTest : public FStatusTest {
protected:
    // These ids match the first column of the skill rows in SetUp: Spark (2) has levels 1 and 2,
    // Steady Hand (3) is Passive, Stone Skin (10) is Buff and Warding Hum (15) is Toggle.
    enum { SkillSpark = 2, SkillHum = 15, SkillStone = 10, SkillSteady = 3 };
    void SetUp() override {
        FStatusTest::SetUp();
        StartGame();
        // The recording chat window is filed under the CWND_Chat row, and AddWnd expects that
        // filing to answer 1.
        Chat = AddWnd(new FRecordingChat(), CWND_Chat, 0, 600, 10, 10);
        // The rows follow the header LoadSkills puts first (id, level, name, second, desc, op, hp,
        // mp, range, ..., icon, kind, flag), so Spark's two levels differ in mp: 9 at level 1 and
        // 11 at level 2.
        LoadSkills("2\t1\tSpark\t\tA bolt.\tActive\t0\t9\t600\t0\t0\t0\tIcon.skill_spark\t0\t0\n"
                   "2\t2\tSpark\t\tA bolt.\tActive\t0\t11\t600\t0\t0\t0\tIcon.skill_spark\t0\t0\n"
                   "3\t1\tSteady Hand\t\tAim.\tPassive\t0\t0\t-1\t0\t0\t0\tIcon.skill_steady\t2\t0\n"
                   "10\t1\tStone Skin\tHard\tHard.\tBuff\t0\t20\t-1\t0\t0\t0\tIcon.skill_stone\t0\t0\n"
                   "15\t1\tWarding Hum\t\tHum.\tToggle\t0\t2\t-1\t0\t0\t0\tIcon.skill_hum\t3\t1\n");
        // Each row maps a command number to the word a macro line uses; a parse that does not
        // answer 0 fails the ASSERT and ends SetUp there.
        const std::string Commands = "number\tword\n12\ttarget\n13\tnexttarget\n14\tnearest\n15\tassist\n21\tgreet\n"
                                     "24\tskill\n25\tforceskill\n26\tstandskill\n27\tshortcut\n28\tforceshortcut\n"
                                     "29\tstandshortcut\n76\tdelay\n200\tbeyond\n";
        ASSERT_EQ(GQ5GameData.ParseCommands(appFromUTF8(Commands.c_str(), (INT)Commands.size()), TEXT("test")), 0);
        LoadStrings("3025\tskill\n3028\tshortcut\n3077\tdelay\n");
        // System messages 798 and 828 take a $s1 parameter and the others are plain texts; each
        // row gives text, sound, voice, kind and an ARGB colour.
        const std::string Messages = "id\ttext\tsound\tvoice\tkind\tcolor\n797\tFull\tNone\tNone\t0\tFFB09B79\n"
                                     "798\tRegister $s1?\tNone\tNone\t0\tFFDCDCDC\n810\tUnsafe\tNone\tNone\t0\tFFB09B79\n828\tDelete $s1?\tNone\tNone\t0\tFFDCDCDC\n"
                                     "837\tLong\tNone\tNone\t0\tFFB09B79\n838\tNoName\tNone\tNone\t0\tFFB09B79\n"
                                     "839\tTaken\tNone\tNone\t0\tFFB09B79\n1339\tMacroInMacro\tNone\tNone\t0\tFFB09B79\n";
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(appFromUTF8(Messages.c_str(), (INT)Messages.size()), TEXT("test")), 0);
        // Drops whatever the set-up sent, so requests seen later come from the test.
        Net->ClearRequests();
    }
    void TearDown() override {
        // The lock option is reset before the base tear-down while the console still exists;
        // SetLocked itself skips the call when the console or its option manager is null.
        SetLocked(0);
        FStatusTest::TearDown();
    }

    // Null when the console's manager is not a ZCShortcutItemManager.
    ZCShortcutItemManager* Model() const { return dynamic_cast<ZCShortcutItemManager*>(Console->m_pShortcutItemManager); }
    // The server's registration of a slot, through the console's event.
    INT AddShortcut(INT Type, INT Slot, INT ID, INT Level = 1) {
        // A skill pushes Type, Slot, ID, Level, 0, 0 (six values) and any other type pushes Type,
        // Slot, ID, 0 (four), so AddShortcut(SHORTCUT_Skill, 5, SkillSpark, 2) pushes 6 values,
        // within the stack's room of 10; the console's return value is passed back.
        Q5ParamStack Stack(10);
        std::vector<INT> Values = {Type, Slot, ID};
        if (Type == ZConsoleWnd::SHORTCUT_Skill) Values.insert(Values.end(), {Level, 0, 0});
        else Values.push_back(0);
        for (INT V : Values) Stack.PushInt(V);
        return Console->AddShortCutItem(&Stack);
    }
    // An item slot straight into the model (the inventory is not part of these tests).
    INT AddItemShortcut(INT Slot, INT ClassID, INT ServerID) {
        // The shortcut type rides in EtcItemType and the slot in Reserved, and ItemValue1 is set
        // to 1, before the model registers it with no server round trip.
        ZItemInfo Info;
        Info.EtcItemType = ZConsoleWnd::SHORTCUT_Item;
        Info.Reserved = Slot;
        Info.ClassID = ClassID;
        Info.ServerID = ServerID;
        Info.ItemValue1 = 1;
        return Model()->AddShortcutItem(Info);
    }
    // The requests since the last call, joined by one blank.
    std::string TakeRequests() {
        // Clearing after describing makes each call show only the requests since the previous call
        // or since SetUp.
        const std::string Out = DescribeRequests(Net);
        Net->ClearRequests();
        return Out;
    }
    void SetLocked(UBOOL bLocked) {
        if (Console && Console->m_pOptionManager) Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked);
    }
    // The notice dialog's message, "" when none is shown.
    std::string Notice() const {
        // Reads the console's first dialog box; a null or hidden box gives "".
        ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
        return Dlg && Dlg->IsShowWindow() ? ToUtf8(Dlg->GetMessage()) : std::string();
    }
    std::string TakeSystemLines() {
        // Joins the console's system lines with "|", so two lines "Full" and "Taken" give
        // "Full|Taken", then empties the list so the next call starts fresh; no lines gives "".
        std::string Out;
        for (INT i = 0; i < Console->m_SystemMessageLines.Num(); i++)
            Out += (Out.empty() ? "" : "|") + ToUtf8(Console->m_SystemMessageLines(i));
        Console->m_SystemMessageLines.Empty();
        return Out;
    }

    // ---- Input through the root window manager ----
    INT Send(UINT Msg, INT X, INT Y, WPARAM WParam = 0) { return Console->m_pVirtualWndMain->DispatchWndMsg(Msg, WParam, PackPoint(X, Y)); }
    // Hovers at the start, presses, then moves through the integer midpoint before the end with
    // the button held, so a drag from (10, 10) to (50, 30) passes (30, 20) and releases at (50,
    // 30).
    void Drag(INT FromX, INT FromY, INT ToX, INT ToY) {
        Send(WM_MOUSEMOVE, FromX, FromY);
        Send(WM_LBUTTONDOWN, FromX, FromY, MK_LBUTTON);
        Send(WM_MOUSEMOVE, (FromX + ToX) / 2, (FromY + ToY) / 2, MK_LBUTTON);
        Send(WM_MOUSEMOVE, ToX, ToY, MK_LBUTTON);
        Send(WM_LBUTTONUP, ToX, ToY);
    }
    // A hover, then press and release at one point with no move between them.
    void Click(INT X, INT Y) {
        Send(WM_MOUSEMOVE, X, Y);
        Send(WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
        Send(WM_LBUTTONUP, X, Y);
    }
    // Integer halves of the size, so a 34 x 34 slot at (100, 200) gives (117, 217).
    static ZCPoint Centre(ZCWnd* Wnd) {
        const ZCRect R = Wnd->GetWindowRect();
        return ZCPoint(R.X + (INT)R.Width / 2, R.Y + (INT)R.Height / 2);
    }

    // ---- Windows of the rows, made on first use ----
    ZCShortcutItemWnd* MakeSlot(INT Slot, INT X, INT Y) {
        // A 34 x 34 slot filed under no row; SetItem runs only when the root adopted the window.
        ZCShortcutItemWnd* Wnd = AddWnd(new ZCShortcutItemWnd(), -1, X, Y, 34, 34);
        if (Wnd) Wnd->SetItem(Slot);
        return Wnd;
    }
    // Made and filed under CWND_MacroList only when the root has none, with style 0 instead of the
    // default ZWS_SHOW; the result is looked up from the root so repeated calls return the same
    // window.
    ZCMacroListWnd* MacroList() {
        if (!Root()->GetWnd(CWND_MacroList)) AddWnd(new ZCMacroListWnd(), CWND_MacroList, 300, 20, 256, 401, 0);
        return Cast<ZCMacroListWnd>(Root()->GetWnd(CWND_MacroList));
    }
    // The info window is made before the edit window, each only when its row is empty, both with
    // style 0.
    ZCMacroEditWnd* Editor() {
        if (!Root()->GetWnd(CWND_MacroInfo)) AddWnd(new ZCMacroInfoWnd(), CWND_MacroInfo, 20, 200, 256, 161, 0);
        if (!Root()->GetWnd(CWND_MacroEdit)) AddWnd(new ZCMacroEditWnd(), CWND_MacroEdit, 0, 20, 256, 401, 0);
        return Cast<ZCMacroEditWnd>(Root()->GetWnd(CWND_MacroEdit));
    }
    // Makes nothing: it is null until Editor has made the info window.
    ZCMacroInfoWnd* InfoWnd() { return Cast<ZCMacroInfoWnd>(Root()->GetWnd(CWND_MacroInfo)); }

    // ---- Macros ----
    struct FLine {
        // MakeMacro narrows Entry, Type and Value2 to SBYTE; Value1 is kept as INT.
        INT Entry, Type, Value1, Value2;
        const char* Text;
    };
    // Name and Acronym are converted from UTF-8; LineCount is the vector's size as SBYTE; at most
    // the first 12 lines are copied; a null line text is stored as empty.
    static ZMacroData MakeMacro(INT ID, const char* Name, const std::vector<FLine>& Lines, INT IconNum = 0,
                                const char* Acronym = "") {
        ZMacroData M;
        M.MacroID = ID;
        ZMacroData::SetText(M.Name, *appFromUTF8(Name, (INT)std::string(Name).size()));
        ZMacroData::SetText(M.Acronym, *appFromUTF8(Acronym, (INT)std::string(Acronym).size()));
        M.IconNum = (SBYTE)IconNum;
        M.LineCount = (SBYTE)Lines.size();
        for (size_t i = 0; i < Lines.size() && i < 12; i++) {
            M.Lines[i].Entry = (SBYTE)Lines[i].Entry;
            M.Lines[i].Type = (SBYTE)Lines[i].Type;
            M.Lines[i].Value1 = Lines[i].Value1;
            M.Lines[i].Value2 = (SBYTE)Lines[i].Value2;
            const std::string Text = Lines[i].Text ? Lines[i].Text : "";
            ZMacroData::SetText(M.Lines[i].Text, *appFromUTF8(Text.c_str(), (INT)Text.size()));
        }
        return M;
    }
    // The server's macro list, through the console's event.
    void SendMacros(const std::vector<ZMacroData>& Macros) {
        // The list window is made first so it exists when the events arrive. An empty list sends
        // one event with count 0, a default macro and 1; otherwise each macro goes in its own
        // event with the total count, 1 only on the first, 2 and its MacroID.
        MacroList();
        if (Macros.empty()) {
            Console->ReceiveMacroListEvent(0, 0, ZMacroData(), 1, 0);
            return;
        }
        for (size_t i = 0; i < Macros.size(); i++)
            Console->ReceiveMacroListEvent((INT)Macros.size(), i == 0 ? 1 : 0, Macros[i], 2, Macros[i].MacroID);
    }

    // Points at the chat window SetUp adds; null before SetUp runs.
    FRecordingChat* Chat = nullptr;
};
