/*
 * Simulates the game server inside the host. OnRequest dispatches each client request by name to
 * an answer builder, which queues a callback through Answer. Pump later delivers the queued
 * callbacks to the console window in queue order. Accounts are read from a tab-separated file on
 * the first log-on and checked with a salted, iterated hash; the logged-on index LoggedOn then
 * selects the character list and the last-used character. Answer rows and named scenes link
 * themselves into global lists when they are constructed, and OnRequest and PlayScene search those
 * lists, while NextRefusal, NextBlock and bDropNext are one-shot overrides that the next log-on or
 * the next answer consumes.
 */
#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

#include <cstdlib>

namespace {

// The greeting: NPC speech (speaker object id, chat type, NPC id as the server sends it, the
// table's id plus 1000000, text), then a numbered system message.
struct FHostGreetingLine {
    int SpeakerID;
    int ChatType;
    int NpcID;
    const TCHAR* Text;
};
// NPC ids are the table ids plus 1000000, so 1007001 is table entry 7001. EnterGame queues these
// rows in this order, one NpcSay each.
const FHostGreetingLine GHostGreeting[] = {
    {501, 0, 1007001, TEXT("The gates are open. Mind the mud on the east road.")},
    {502, 1, 1007002, TEXT("Fresh bread at the square before the bells ring!")},
    {503, 8, 1007003, TEXT("Selling a bronze helm, fair price, ask at the forge.")},
    {502, 3, 1007002, TEXT("Your party waits by the old mill.")},
    {501, 4, 1007001, TEXT("Clan muster at dusk in the keep.")},
    {501, 2, 1007001, TEXT("A word in private: the warden wants you at the gate.")},
};
constexpr int HostGreetingSystemMsg = 34;
constexpr DWORD HostGreetingSystemColor = 0xFFB0D8FF;
// Has the same size as HostAnswerStackCells and is used for the notice and chat stacks as well as
// the greeting.
constexpr int HostGreetingStackCells = HostAnswerStackCells;

// The account file, from the working folder (System/).
const TCHAR* const HostAccountFile = TEXT("..\\SimServer\\Accounts.tsv");
// Each round of HostPasswordHash mixes the hash's own eight bytes back in and then the salt again.
// Changing this count changes every hash, so the hashes stored in the account file would no longer
// match.
constexpr int HostHashRounds = 4096;
// Refusal reason for an unknown account or a wrong password.
constexpr DWORD HostRefuseWrongPassword = 1;
// Notice flags: the warning follows the licence.
constexpr int HostNoticeFlags = 1;

// The game servers: id, the two connection values, age limit, kind, users, maximum, status
// (0 down, 1 up), flags (2 hourglass, 8 test server listed last), prefix, and the time the
// measurement answers with.
struct FHostServerRow {
    int ID, Conn1, Conn2, Age, Kind, Users, MaxUsers, Status, Flags, Prefix, Time;
};
// Ten of the eleven columns go to the client in AnswerServerList. Time is used only to answer a
// measurement whose key equals the row's Conn1. The ids need not be contiguous, since 127 follows
// 5.
const FHostServerRow GHostServers[] = {
    {1, 7101, 9001, 0, 0, 1200, 5000, 1, 0, 0, 24},
    {2, 7102, 9002, 15, 0, 4100, 5000, 1, 0, 1, 8},
    {3, 7103, 9003, 18, 1, 600, 5000, 1, 2, 0, 61},
    {4, 7104, 9004, 0, 0, 0, 5000, 0, 0, 0, 0},
    {5, 7105, 9005, 0, 0, 2700, 5000, 1, 0, 2, 35},
    {127, 7127, 9127, 0, 0, 10, 500, 1, 8, 0, 5},
};
// Passed to ReceiveServerList before the rows.
constexpr int HostLastServer = 2;

// The account's characters: name, class, level, experience, HP, MP, criminal rate, deletion
// countdown in seconds, last used.
struct FHostCharacterRow {
    const TCHAR* Name;
    int ClassID;
    int Level;
    SQWORD Exp;
    int HP, MaxHP, MP, MaxMP;
    int CriminalRate;
    int DeleteCountdown;
    int bLastUsed;
};
// Stats rows reused in turn for the account's characters. The last row's countdown is 2*86400 +
// 5*3600 + 12*60 = 191520 seconds, that is two days, five hours and twelve minutes.
const FHostCharacterRow GHostCharacters[] = {
    {TEXT("Maribel"), 0, 24, 1610000, 610, 742, 180, 260, 0, 0, 1},
    {TEXT("Torvik"), 1, 7, 12000, 150, 150, 40, 90, 420, 0, 0},
    {TEXT("Quenna"), 2, 40, 16100000, 900, 1400, 600, 610, 0, 2 * 86400 + 5 * 3600 + 12 * 60, 0},
};

// The player as the server names him in the chat it echoes, and the answer to a whisper.
constexpr int HostChatPlayerID = 500;
const TCHAR* const HostChatPlayerName = TEXT("Traveller");
constexpr int HostChatWhisperPartnerID = 600;
// A tell (chat type 2) with a target is the only chat answered by the partner instead of being
// echoed; see AnswerChat.
constexpr int HostChatTypeTell = 2;

}  // namespace

// ---- Accounts -----------------------------------------------------------------------------

namespace {
// The pieces of Text between the separators (empty pieces kept).
std::vector<FString> HostSplit(const FString& Text, const TCHAR* Separator) {
    // Repeatedly cuts at the first separator and keeps the rest. It steps one character past the
    // match, so each separator passed here is one character long. For example, "a,,b" gives "a",
    // "", "b", and an empty text gives one empty piece.
    std::vector<FString> Out;
    FString Rest = Text;
    for (INT At = Rest.InStr(Separator); At != INDEX_NONE; At = Rest.InStr(Separator)) {
        Out.push_back(Rest.Left(At));
        Rest = Rest.Mid(At + 1);
    }
    Out.push_back(Rest);
    return Out;
}
}  // namespace

// Feeds each character as its low byte and then its next byte, each XORed into the 64-bit state
// and multiplied by the prime. Salt and then password are mixed in, followed by HostHashRounds
// rounds. The result is 16 lower-case hex digits, high 32 bits first, compared as a string with
// the account's stored hash. A null salt or password mixes nothing.
FString HostPasswordHash(const TCHAR* Salt, const TCHAR* Password) {
    constexpr QWORD Offset = 1469598103934665603ULL, Prime = 1099511628211ULL;
    auto Mix = [](QWORD H, const TCHAR* Text) {
        for (const TCHAR* P = Text; P && *P; ++P) {
            H = (H ^ (QWORD)(*P & 0xFF)) * Prime;
            H = (H ^ (QWORD)((*P >> 8) & 0xFF)) * Prime;
        }
        return H;
    };
    QWORD H = Mix(Mix(Offset, Salt), Password);
    for (int Round = 0; Round < HostHashRounds; Round++) {
        // Each byte is taken from the current H, already changed by the previous byte's step, and
        // the salt is then mixed in again.
        for (int Byte = 0; Byte < 8; Byte++) H = (H ^ ((H >> (Byte * 8)) & 0xFF)) * Prime;
        H = Mix(H, Salt);
    }
    return FString::Printf(TEXT("%08x%08x"), (DWORD)(H >> 32), (DWORD)H);
}

// The loaded flag is set first, so a missing file is reported once and not retried on every
// log-on. The old accounts are cleared either way, which also drops any characters added at run
// time.
void FHostGameServer::LoadAccounts() {
    bAccountsLoaded = true;
    Accounts.clear();
    FString Text;
    if (!appLoadFileToString(Text, HostAccountFile)) {
        GLog->Logf(TEXT("Server: no account file %s: every log-on is refused"), HostAccountFile);
        return;
    }
    const std::vector<FString> Lines = HostSplit(Text.Substitute(TEXT("\r"), TEXT("")), TEXT("\n"));
    // Lines with fewer than three cells, blank ones included, are skipped.
    for (size_t i = 1; i < Lines.size(); i++) {  // the first line names the columns
        const std::vector<FString> Cells = HostSplit(Lines[i], TEXT("\t"));
        if (Cells.size() < 3) continue;
        FHostAccount Account;
        Account.Name = Cells[0];
        Account.Salt = Cells[1];
        Account.Hash = Cells[2];
        // Base 0 lets the flags be decimal, hex ("0x10") or octal ("010"); unparsable text gives
        // 0, an unblocked account.
        if (Cells.size() > 3) Account.BlockFlags = (INT)strtol(appToUTF8(Cells[3]).c_str(), nullptr, 0);
        // Characters are a comma-separated list; an empty cell gives none.
        if (Cells.size() > 4 && Cells[4].Len())
            for (const FString& Character : HostSplit(Cells[4], TEXT(","))) Account.Characters.push_back(Character);
        Accounts.push_back(Account);
    }
    GLog->Logf(TEXT("Server: %d accounts"), (INT)Accounts.size());
}

// ---- Requests -----------------------------------------------------------------------------

namespace {
// Heads of the two self-registering lists that the row constructors build.
const FHostAnswerRow* GHostFirstAnswer = nullptr;
const FHostSceneRow* GHostFirstScene = nullptr;
}  // namespace

// Each row prepends itself, so rows are visited most recently constructed first. The list keeps
// pointing at the row, which must therefore outlive every lookup.
FHostAnswerRow::FHostAnswerRow(const TCHAR* InRequest, FHostRequestAnswer InAnswer)
    : Request(InRequest), Answer(InAnswer), Next(GHostFirstAnswer) {
    GHostFirstAnswer = this;
}

FHostSceneRow::FHostSceneRow(const char* InName, FHostScenePlay InPlay) : Name(InName), Play(InPlay), Next(GHostFirstScene) {
    GHostFirstScene = this;
}

// Goes through Answer, so a pending drop discards this line too.
void HostQueuePlayerLine(FHostGameServer& Server, const FHostPlayerLine& Line) {
    Server.Answer([Line](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostAnswerStackCells);
        Stack.PushBack(Line.SenderID);
        Stack.PushBack(Line.ChatType);
        Stack.PushBack(Line.Sender);
        Stack.PushBack(Line.Text);
        Console->ReceiveChatEvent(&Stack);
    });
}

// bDropNext discards exactly one answer, whichever is queued next, and is then cleared.
void FHostGameServer::Answer(std::function<void(UQ5ConsoleWnd*)> Event) {
    if (bDropNext) {
        bDropNext = false;
        GLog->Log(TEXT("Server: the answer is dropped"));
        return;
    }
    Pending.push_back(std::move(Event));
}

void FHostGameServer::OnRequest(const FNetRequest& Request) {
    Seen++;
    // The log line masks secrets: the server keeps what it needs from Request itself.
    GLog->Logf(TEXT("Server: received %s"), *Request.Describe());
    if (Request.Name == TEXT("NetAuthLogin")) {
        AnswerLogOn(Request);
    } else if (Request.Name == TEXT("NetRequestServerList")) {
        AnswerServerList();
    } else if (Request.Name == TEXT("NetServerMeasure")) {
        AnswerServerMeasure(Request);
    } else if (Request.Name == TEXT("NetServerLogin") || Request.Name == TEXT("NetServerLoginStack")) {
        AnswerCharacterList();
    } else if (Request.Name == TEXT("NetGameStart")) {
        // The chosen character index is remembered as last used only when someone is logged on and
        // the index is within that account's characters. An out-of-range choice is ignored, but
        // the game still starts.
        if (LoggedOn >= 0 && LoggedOn < (int)Accounts.size() && Request.GetInt(0) >= 0 &&
            Request.GetInt(0) < (int)Accounts[LoggedOn].Characters.size())
            Accounts[LoggedOn].LastUsed = Request.GetInt(0);
        AnswerGameStart();
        // Each area's part of the world (the player's items) arrives with the game start.
        for (const FHostAnswerRow* Row = GHostFirstAnswer; Row; Row = Row->Next)
            if (Request.Name == Row->Request) Row->Answer(*this, Request);
        // Queue order after a game start: the acceptance, the six greeting lines and the system
        // message, the registered NetGameStart answers, then whatever the world scene queues.
        if (!WorldScene.empty() && !PlayScene(WorldScene))
            GLog->Logf(TEXT("Server: no scene %s to enter"), *appFromUTF8(WorldScene));
    } else if (Request.Name == TEXT("NetSendChat")) {
        AnswerChat(Request.GetInt(0), Request.GetString(1), Request.GetString(2));
    } else {
        for (const FHostAnswerRow* Row = GHostFirstAnswer; Row; Row = Row->Next)
            if (Request.Name == Row->Request) Row->Answer(*this, Request);
    }
}

// Every log-on bumps WorldGeneration and clears LoggedOn first, so any refusal leaves nobody
// logged on. The checks run in this order: a one-shot forced refusal, then the account and
// password, then a forced or stored block.
void FHostGameServer::AnswerLogOn(const FNetRequest& Request) {
    WorldGeneration++;
    if (!bAccountsLoaded) LoadAccounts();
    LoggedOn = -1;
    // A forced refusal applies before the name is even looked up, and this attempt consumes it.
    if (NextRefusal) {
        const int Reason = NextRefusal;
        NextRefusal = 0;
        GLog->Logf(TEXT("Server: log-on refused (reason %d)"), Reason);
        Answer([Reason](UQ5ConsoleWnd* Console) { Console->RefuseLogOn((DWORD)Reason); });
        return;
    }
    const FString Name = Request.GetString(0);
    int Found = -1;
    // The loop does not stop at a match, so with duplicate names the last row wins.
    for (size_t i = 0; i < Accounts.size(); i++)
        if (Accounts[i].Name == Name) Found = (int)i;
    // The password is hashed straight from the request; no copy of it is kept.
    const TCHAR* Password = Request.Args.Num() > 1 ? *Request.Args(1).String : TEXT("");
    if (Found < 0 || HostPasswordHash(*Accounts[Found].Salt, Password) != Accounts[Found].Hash) {
        GLog->Logf(TEXT("Server: log-on of \"%s\" refused: unknown account or wrong password"), *Name);
        Answer([](UQ5ConsoleWnd* Console) { Console->RefuseLogOn(HostRefuseWrongPassword); });
        return;
    }
    // A forced block overrides the account's own flags for this log-on only. It survives when the
    // refusal or password check returned earlier.
    const int Block = NextBlock ? NextBlock : Accounts[Found].BlockFlags;
    NextBlock = 0;
    if (Block) {
        GLog->Logf(TEXT("Server: account \"%s\" is blocked (flags 0x%x)"), *Name, Block);
        Answer([Block](UQ5ConsoleWnd* Console) { Console->BlockedAccount(Block); });
        return;
    }
    LoggedOn = Found;
    GLog->Logf(TEXT("Server: \"%s\" logged on"), *Name);
    // The lambda captures the pointer, so the mask is read when the notice is delivered, not when
    // it is queued.
    DWORD* Mask = ServerMask;
    Answer([Mask](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostGreetingStackCells);
        Stack.PushBack(HostNoticeFlags);
        Stack.PushBack((void*)Mask);
        Console->ReceiveNotice(&Stack);
    });
}

// The pointer is into the Accounts vector and stays valid only until the accounts are reloaded.
const std::vector<FString>* FHostGameServer::GetLoggedOnCharacters() const {
    return LoggedOn >= 0 && LoggedOn < (int)Accounts.size() ? &Accounts[LoggedOn].Characters : nullptr;
}

// The new character is appended and becomes the last used, so the next character list marks it;
// this fails when nobody is logged on.
bool FHostGameServer::AddAccountCharacter(const FString& Name) {
    if (LoggedOn < 0 || LoggedOn >= (int)Accounts.size()) return false;
    Accounts[LoggedOn].Characters.push_back(Name);
    Accounts[LoggedOn].LastUsed = (INT)Accounts[LoggedOn].Characters.size() - 1;
    return true;
}

// Clears everything still queued and puts the close event in directly, bypassing Answer, so a
// pending drop cannot discard it and the next Pump delivers it.
void FHostGameServer::CloseConnection() {
    GLog->Log(TEXT("Server: the connection is closed"));
    LoggedOn = -1;
    Pending.clear();
    Pending.push_back([](UQ5ConsoleWnd* Console) { Console->ReceiveServerClose(); });
}

// The whole list is one answer: the header, one ten-value stack per row in table order, then the
// end marker, all in a single delivery.
void FHostGameServer::AnswerServerList() {
    Answer([](UQ5ConsoleWnd* Console) {
        Console->ReceiveServerList(HostLastServer);
        for (const FHostServerRow& Row : GHostServers) {
            Q5ParamStack Stack(10);
            for (int V : {Row.ID, Row.Conn1, Row.Conn2, Row.Age, Row.Kind, Row.Users, Row.MaxUsers, Row.Status, Row.Flags,
                          Row.Prefix})
                Stack.PushBack((INT)V);
            Console->AddServerList(&Stack);
        }
        Console->EndServerList();
    });
}

// Argument 1 is matched against each row's Conn1, and an unknown key gets no answer. For example,
// key 7102 is answered with time 8.
void FHostGameServer::AnswerServerMeasure(const FNetRequest& Request) {
    const int Key = Request.GetInt(1);
    for (const FHostServerRow& Row : GHostServers)
        if (Row.Conn1 == Key) {
            const int Time = Row.Time;
            Answer([Key, Time](UQ5ConsoleWnd* Console) { Console->ReceiveServerTime(Key, Time); });
        }
}

void FHostGameServer::AnswerCharacterList() {
    WorldGeneration++;
    // The logged-on account's characters by name, each with the stats of a sample row; without
    // a log-on (a scenario that starts at the server list) the sample rows as they are.
    std::vector<FString> Names;
    if (LoggedOn >= 0 && LoggedOn < (int)Accounts.size()) Names = Accounts[LoggedOn].Characters;
    constexpr int Samples = (int)(sizeof(GHostCharacters) / sizeof(GHostCharacters[0]));
    // If logged on with five names, there are five entries, and the fourth and fifth take the
    // stats of the first two sample rows (i % 3). If logged on with none, the list is empty. If
    // nobody is logged on, the three sample rows appear under their own names.
    const int Count = Names.empty() && LoggedOn < 0 ? Samples : (int)Names.size();
    // Without a log-on, the first entry is marked last used.
    const int LastUsed = LoggedOn >= 0 && LoggedOn < (int)Accounts.size() ? Accounts[LoggedOn].LastUsed : 0;
    Answer([Names, Count, LastUsed](UQ5ConsoleWnd* Console) {
        // The list is cleared and the lobby entered first; the characters follow.
        Console->ReceiveCharacterInfo(0);
        for (int i = 0; i < Count; i++) {
            const FHostCharacterRow& Row = GHostCharacters[i % Samples];
            User U;
            U.Name = i < (int)Names.size() ? Names[i] : FString(Row.Name);
            U.ClassID = Row.ClassID;
            U.ClassName = TEXT("Engine.Pawn");
            U.Level = Row.Level;
            U.Exp = Row.Exp;
            U.HP = Row.HP, U.MaxHP = Row.MaxHP;
            U.MP = Row.MP, U.MaxMP = Row.MaxMP;
            U.CriminalRate = Row.CriminalRate;
            U.DeleteCountdown = Row.DeleteCountdown;
            U.bLastUsed = i == LastUsed ? 1 : 0;
            Console->AddCharacterInfo(U);
        }
    });
}

// The entered-game state and the load-time snapshot are set when the acceptance is delivered, not
// when it is queued. The lambda holds this, so the server must outlive its queue.
void FHostGameServer::AnswerGameStart() {
    WorldGeneration++;
    Answer([this](UQ5ConsoleWnd* Console) {
        bGameEntered = true;
        GameStartDeliveredAt = appRealSeconds();
        LoadTimesAtGameStart = GLoadTimes();
        Console->AcceptGameStart(0);
    });
    EnterGame();
}

// A tell to "Ana" saying "hi" comes back from "Ana" with ID 600 as "Got it: hi". A tell with no
// target is echoed like any other channel.
void FHostGameServer::AnswerChat(int ChatType, const FString& Text, const FString& Target) {
    // Every channel echoes the line to its sender, under the player's name; a whisper is
    // answered by its partner instead.
    const bool bWhisper = ChatType == HostChatTypeTell && Target.Len() > 0;
    const int SenderID = bWhisper ? HostChatWhisperPartnerID : HostChatPlayerID;
    const FString Sender = bWhisper ? Target : FString(HostChatPlayerName);
    const FString Line = bWhisper ? FString(TEXT("Got it: ")) + Text : Text;
    Answer([ChatType, SenderID, Sender, Line](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostGreetingStackCells);
        Stack.PushBack(SenderID);
        Stack.PushBack(ChatType);
        Stack.PushBack(Sender);
        Stack.PushBack(Line);
        Console->ReceiveChatEvent(&Stack);
    });
    GLog->Logf(TEXT("Server: chat type %d from \"%s\" answered"), ChatType, *Sender);
}

// Runs the first scene of that name in list order and reports whether one was found; HasScene
// makes the same lookup without running it.
bool FHostGameServer::PlayScene(const std::string& Name) {
    for (const FHostSceneRow* Row = GHostFirstScene; Row; Row = Row->Next)
        if (Name == Row->Name) {
            Row->Play(*this);
            return true;
        }
    return false;
}

bool FHostGameServer::HasScene(const std::string& Name) {
    for (const FHostSceneRow* Row = GHostFirstScene; Row; Row = Row->Next)
        if (Name == Row->Name) return true;
    return false;
}

// Each queued event is removed before it runs, and with no console the due events are discarded
// unrun.
void FHostGameServer::Pump(UQ5ConsoleWnd* Console) {
    // Answers queued while delivering go to the next frame.
    size_t Count = Pending.size();
    while (Count-- > 0 && !Pending.empty()) {
        auto Event = std::move(Pending.front());
        Pending.pop_front();
        if (Console) Event(Console);
    }
}

// Queues one NpcSay per greeting row, then the numbered system message: seven answers in all with
// the current table.
void FHostGameServer::EnterGame() {
    for (const FHostGreetingLine& Line : GHostGreeting)
        Answer([Line](UQ5ConsoleWnd* Console) {
            Q5ParamStack Stack(HostGreetingStackCells);
            Stack.PushBack(Line.SpeakerID);
            Stack.PushBack(Line.ChatType);
            Stack.PushBack(Line.NpcID);
            Stack.PushBack(Line.Text);
            Console->NpcSay(&Stack);
        });
    Answer([](UQ5ConsoleWnd* Console) { Console->AddSystemMessage(HostGreetingSystemMsg, HostGreetingSystemColor); });
    GLog->Logf(TEXT("Server: the game started; %d greeting lines queued"), (int)(sizeof(GHostGreeting) / sizeof(GHostGreeting[0])) + 1);
}
