// velpane-messenger-service: a simulated messenger service on this machine's loopback address,
// for the tests, the benchmarks and velpane-host. It speaks the service's side of every
// exchange the client knows: the dispatch server (redirection), the notification server
// (sign-in, lists and groups, presence, challenges, e-mail notices, invitations), the
// conversation servers (calling, answering, messages, leaving) and the secure sign-in's nexus
// and login server over HTTPS with certificates of a throw-away authority made at start-up.
//
// Usage: velpane-messenger-service --cert-dir DIR [--contacts N --groups G]
// It listens on free ports of 127.0.0.1 only and prints one line when ready:
//   ready dispatch=P notification=P switchboard=P https=P ca=FILE
// then reads control commands, one per line, on standard input (README.md beside this file),
// answering each with "ok" (or "error ..."). It ends on "quit" or when its input closes.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ServiceCerts.h"

namespace {

// ---- Accounts ----------------------------------------------------------------------------------

struct FContact {
    // The contact's full address as Acc builds it, and the key under which the contact's own
    // record sits in S.Accounts.
    std::string Account;
    std::string Friendly;
    // List membership bits as ListBit maps them: 1 is FL, 2 AL, 4 BL, 8 RL. For example, 1 | 2 | 8
    // = 11 puts a contact on FL, AL and RL. Only bit 1 makes TellWatchers and the first CHG report
    // the contact's presence, and only with bit 1 does SYN write the contact's Groups.
    int Bits = 0;
    std::string Groups;  // "0" or "0,1"; empty: none
};

// One account the service knows, keyed by its address in S.Accounts. A bot never signs in through
// the login server (/login refuses it), so its presence comes from BotStatus instead of a
// notification connection.
struct FAccount {
    std::string Account;
    std::string Password;
    std::string Friendly;
    // SYN compares the client's version with this one, and every list change (REA, ADD, REM, ADG,
    // RMG, REG) raises it by one before echoing it.
    int ListVersion = 0;
    // Group id and name pairs. Names stay in their %20-escaped wire form, because LSG writes them
    // out unchanged.
    std::vector<std::pair<int, std::string>> Groups;
    std::vector<FContact> Contacts;
    bool bBot = false;
    std::string BotStatus = "NLN";
    // The id the next ADG hands out. RMG never lowers it, so removed ids are not reused.
    int NextGroupId = 0;
};

const char* const Domain = "@messenger.velpane-sample.invalid";
// What the client's challenge answers are made with.
const char* const ClientId = "VLPN-Q5-CLIENT01";
// OnChallengeAnswer accepts only the MD5 hex of the challenge followed by this key, from a QRY
// that names ClientId.
const char* const ProductKey = "H7K2Q9W4R8T3M6Z1";

// Acc("ann") is "ann" with Domain appended, the form every account key and contact address takes.
std::string Acc(const char* Name) { return std::string(Name) + Domain; }

// Builds the fixed set of people and bots. When GeneratedContacts is above zero it adds a "many"
// account, with that many bot contacts spread over the groups.
std::map<std::string, FAccount> MakeAccounts(int GeneratedContacts, int GeneratedGroups) {
    std::map<std::string, FAccount> A;
    // A[...] creates or reuses the entry, and the returned reference lives in a std::map node. The
    // references T, C and W therefore stay valid while later Add calls insert more accounts.
    auto Add = [&](const char* Name, const char* Friendly, bool bBot, const char* Status = "NLN") -> FAccount& {
        FAccount& R = A[Acc(Name)];
        R.Account = Acc(Name);
        R.Password = "velpane";
        R.Friendly = Friendly;
        R.bBot = bBot;
        R.BotStatus = Status;
        return R;
    };
    FAccount& T = Add("traveller", "Traveller", false);
    T.ListVersion = 12;
    T.Groups = {{0, "Friends"}, {1, "Guild%20Mates"}};
    T.NextGroupId = 2;
    // Dora carries only bit 8 (RL). She is not on traveller's forward list, so she gets no group
    // in SYN, no ILN on the first CHG and no presence lines.
    T.Contacts = {{Acc("ann"), "Ann", 1 | 2 | 8, "0"},
                  {Acc("bob"), "Bob%20the%20Smith", 1 | 2 | 8, "1"},
                  {Acc("carl"), "Carl", 1 | 2 | 8, "0"},
                  {Acc("dora"), "Dora", 8, ""}};
    // Version 0 means a client that syncs with version 0 gets only "SYN trid 0" and no list lines.
    FAccount& C = Add("carl", "Carl", false);
    C.ListVersion = 0;
    C.Contacts = {{Acc("traveller"), "Traveller", 1 | 2 | 8, "0"}};
    Add("ann", "Ann", true, "NLN");
    Add("bob", "Bob%20the%20Smith", true, "BSY");
    Add("dora", "Dora", true, "NLN");
    // Erin and Gale start offline. A CAL to them skips the bot branch, finds no notification
    // connection and is answered 217.
    Add("erin", "Erin", true, "FLN");
    Add("finn", "Finn%20of%20the%20Docks", true, "AWY");
    Add("gale", "Gale", true, "FLN");
    // The host's account: contacts in and out of the game in three groups.
    FAccount& W = Add("wanderer", "Wanderer", false);
    // A client that syncs with 3 gets no lines; any other version gets the three groups and seven
    // contacts.
    W.ListVersion = 3;
    W.Groups = {{0, "Friends"}, {1, "Guild%20Mates"}, {2, "Traders"}};
    W.NextGroupId = 3;
    W.Contacts = {{Acc("ann"), "Ann", 1 | 2 | 8, "0"},
                  {Acc("dora"), "Dora", 1 | 2 | 8, "0"},
                  {Acc("erin"), "Erin", 1 | 2 | 8, "0"},
                  {Acc("bob"), "Bob%20the%20Smith", 1 | 2 | 8, "1"},
                  {Acc("gale"), "Gale", 1 | 2 | 8, "1"},
                  {Acc("finn"), "Finn%20of%20the%20Docks", 1 | 2 | 8, "2"},
                  {Acc("carl"), "Carl", 1 | 2 | 8, "2"}};
    if (GeneratedContacts > 0) {
        FAccount& M = Add("many", "Many", false);
        M.ListVersion = 7;
        // At least one group, so i % G never divides by zero; --groups 0 yields one group.
        const int G = std::max(1, GeneratedGroups);
        for (int g = 0; g < G; g++) M.Groups.push_back({g, "Group%20" + std::to_string(g)});
        M.NextGroupId = G;
        for (int i = 0; i < GeneratedContacts; i++) {
            const std::string Name = "contact" + std::to_string(i);
            // Contact i goes into group i % G. With 45 contacts and 20 groups, contact 23 lands in
            // group 3.
            M.Contacts.push_back({Name + Domain, "Contact%20" + std::to_string(i), 1 | 2 | 8, std::to_string(i % G)});
            FAccount& B = A[Name + Domain];
            B.Account = Name + Domain;
            B.Password = "velpane";
            B.Friendly = "Contact%20" + std::to_string(i);
            B.bBot = true;
            // Every third bot (contact0, contact3, ...) is online and the others are offline.
            B.BotStatus = i % 3 == 0 ? "NLN" : "FLN";
        }
    }
    return A;
}

// ---- Connections ---------------------------------------------------------------------------------

enum EKind { KIND_Dispatch, KIND_Notification, KIND_Switchboard };
// The prefix of each received line in the transcript.
const char* KindName(EKind K) { return K == KIND_Dispatch ? "ds" : K == KIND_Notification ? "ns" : "sb"; }

// One accepted TCP connection of any kind, owned by S.Conns. The main loop closes and erases it at
// the end of the pass in which bClose was set, so handlers only mark it.
struct FConn {
    int Fd = -1;
    EKind Kind = KIND_Dispatch;
    // Received bytes that OnData has not consumed yet.
    std::string In;
    // On a notification connection this is set by the first USR step, before sign-in. On a
    // switchboard connection it is set by USR or ANS.
    std::string Account;
    // Stays FLN until the first CHG. While it is FLN, a CHG counts as the first and sends the
    // initial presence, mail notice and challenge.
    std::string Status = "FLN";
    bool bSignedIn = false;
    bool bClose = false;     // close once what is queued went out
    int SessionId = 0;       // switchboard
    size_t PayloadBytes = 0; // a MSG or QRY line waits for its payload
    // The MSG or QRY line kept until its payload has arrived, then split again to dispatch it.
    std::string PayloadLine;
    std::string NextError;   // answer the next command with this code
    std::string Challenge;   // the last one sent
};

// A conversation. Members have switchboard connections; Bots have none, and their lines are made
// up by the service. LeaveSession erases the session when the last member goes, whatever bots are
// left.
struct FSession {
    int Id = 0;
    std::vector<std::string> Members;  // accounts of real participants
    std::vector<std::string> Bots;
};

// Bytes queued for Account's notification connection at When; the "pieces" command fills this. If
// the account is not signed in when the bytes fall due, they are dropped.
struct FTimed {
    std::chrono::steady_clock::time_point When;
    std::string Account;
    std::string Bytes;
    bool bCloseAfter = false;
};

// A login server's answer whose first byte went out while the rest waits until it is due.
struct FHeldAnswer {
    // The SSL object and socket belong to the entry until EndHeld frees and closes them.
    SSL* Ssl = nullptr;
    int Fd = -1;
    std::string Rest;
    std::chrono::steady_clock::time_point Due;
};

// All of the service's state, in the single global S. It is read and changed only from the one
// poll loop in main.
struct FService {
    std::map<std::string, FAccount> Accounts;
    FServiceCerts Certs;
    SSL_CTX* HttpsContext = nullptr;
    int ListenDS = -1, ListenNS = -1, ListenSB = -1, ListenHttps = -1;
    int PortDS = 0, PortNS = 0, PortSB = 0, PortHttps = 0;
    std::vector<std::unique_ptr<FConn>> Conns;
    // Each cookie is used once and erased when used. Session 0 marks one made by XFR SB, which a
    // switchboard USR turns into a new session; any other id is for an ANS into that session.
    std::map<std::string, std::pair<int, std::string>> Cookies;  // cookie -> session (0: new), account
    std::map<int, FSession> Sessions;
    // Filled by a successful /login and erased by the USR S step that uses it, so each ticket
    // signs in once.
    std::map<std::string, std::string> Tickets;  // ticket -> account
    // Kept for the whole run; the transcript command prints every line and then "end".
    std::vector<std::string> Transcript;
    std::vector<FTimed> Timed;
    // Each entry refuses the account's next USR S step once and is then removed.
    std::vector<std::string> Refused;
    std::string TicketForm = "normal";  // how the login server frames the next tickets
    bool bHttpsStalls = false;          // the secure port takes connections and answers nothing
    std::vector<int> Stalled;           // the connections it holds so
    int HoldMs = 0;                     // > 0: the login server holds all but the first byte of its answers this long
    std::vector<FHeldAnswer> Held;      // the answers held so
    // How many 302 hops the nexus sends before it answers with SignInURLs.
    int Redirects = 0;
    int NextSession = 1000;
    int NextCookie = 1;
    bool bQuit = false;
};

// The one service instance shared by every function below.
FService S;

int Listen(int& Port) {
    const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int One = 1;
    setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &One, sizeof(One));
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    A.sin_port = 0;
    if (bind(Fd, (sockaddr*)&A, sizeof(A)) != 0 || listen(Fd, 64) != 0) return -1;
    socklen_t Len = sizeof(A);
    getsockname(Fd, (sockaddr*)&A, &Len);
    Port = ntohs(A.sin_port);
    return Fd;
}

void SendRaw(FConn& C, const std::string& Bytes) {
    // A connection on its way out takes nothing more: what was sent before the close is
    // the last the client hears.
    if (C.bClose) return;
    // Blocking sends loop until every byte has gone. MSG_NOSIGNAL keeps a peer that left from
    // raising SIGPIPE, and any error except EINTR, or a zero return, marks the connection for
    // closing.
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t N = send(C.Fd, Bytes.data() + Done, Bytes.size() - Done, MSG_NOSIGNAL);
        if (N <= 0) {
            if (N < 0 && errno == EINTR) continue;
            C.bClose = true;
            return;
        }
        Done += (size_t)N;
    }
}

// Every protocol line ends in CRLF; payloads are sent with SendRaw without one.
void SendLine(FConn& C, const std::string& Line) { SendRaw(C, Line + "\r\n"); }

// The first live, signed-in notification connection of Account, in accept order. If the same
// account signs in twice, the older connection wins.
FConn* NotificationOf(const std::string& Account) {
    for (auto& C : S.Conns)
        if (C->Kind == KIND_Notification && C->bSignedIn && C->Account == Account && !C->bClose) return C.get();
    return nullptr;
}

// The live switchboard connection of Account in one session, or null when that member has none.
FConn* SwitchboardOf(int SessionId, const std::string& Account) {
    for (auto& C : S.Conns)
        if (C->Kind == KIND_Switchboard && C->SessionId == SessionId && C->Account == Account && !C->bClose) return C.get();
    return nullptr;
}

// Splits on each single space, so "A  B" gives {"A", "", "B"}. An empty line gives {""}, so W[0]
// always exists for the handlers.
std::vector<std::string> Split(const std::string& Line) {
    std::vector<std::string> W;
    std::string Cur;
    for (char Ch : Line) {
        if (Ch == ' ') {
            W.push_back(Cur);
            Cur.clear();
        } else {
            Cur += Ch;
        }
    }
    W.push_back(Cur);
    return W;
}

// Two lowercase hex digits per random byte: Random(16) gives 32 characters and Random(8) gives 16.
// B holds 32 bytes, so Bytes must stay at 32 or below.
std::string Random(int Bytes) {
    unsigned char B[32];
    RAND_bytes(B, Bytes);
    static const char* Hex = "0123456789abcdef";
    std::string Out;
    for (int i = 0; i < Bytes; i++) {
        Out += Hex[B[i] >> 4];
        Out += Hex[B[i] & 15];
    }
    return Out;
}

// The lowercase hex of the MD5 digest, 32 characters, which is the form a challenge answer must
// take.
std::string Md5Hex(const std::string& Text) {
    unsigned char D[16];
    unsigned int Len = 0;
    EVP_Digest(Text.data(), Text.size(), D, &Len, EVP_md5(), nullptr);
    static const char* Hex = "0123456789abcdef";
    std::string Out;
    for (unsigned i = 0; i < Len; i++) {
        Out += Hex[D[i] >> 4];
        Out += Hex[D[i] & 15];
    }
    return Out;
}

// An unknown address is FLN, a bot reports its BotStatus, and a person reports the status of their
// notification connection, or FLN when not signed in.
std::string PresenceOf(const std::string& Account) {
    auto It = S.Accounts.find(Account);
    if (It == S.Accounts.end()) return "FLN";
    if (It->second.bBot) return It->second.BotStatus;
    FConn* N = NotificationOf(Account);
    return N ? N->Status : "FLN";
}

// An unknown address stands in as its own friendly name.
std::string FriendlyOf(const std::string& Account) {
    auto It = S.Accounts.find(Account);
    return It == S.Accounts.end() ? Account : It->second.Friendly;
}

// Every signed-in user who has Account in the forward list hears of its presence.
void TellWatchers(const std::string& Account, const std::string& Status) {
    // The connection of Account itself, closing ones and those not signed in are skipped.
    for (auto& C : S.Conns) {
        if (C->Kind != KIND_Notification || !C->bSignedIn || C->Account == Account || C->bClose) continue;
        FAccount& Watcher = S.Accounts[C->Account];
        for (const FContact& K : Watcher.Contacts) {
            // Only watchers that hold Account with bit 1 (FL) hear of it.
            if (K.Account != Account || !(K.Bits & 1)) continue;
            // Hidden (HDN) is sent as FLN, so watchers cannot tell hidden from offline.
            if (Status == "FLN" || Status == "HDN") SendLine(*C, "FLN " + Account);
            else SendLine(*C, "NLN " + Status + " " + Account + " " + FriendlyOf(Account));
        }
    }
}

// Each part of Headers must end in CRLF. The blank line after them separates the header block from
// Text, and that is where the bots' echo looks for the body.
std::string MessageBody(const std::string& ContentType, const std::string& Headers, const std::string& Text) {
    return "MIME-Version: 1.0\r\nContent-Type: " + ContentType + "\r\n" + Headers + "\r\n" + Text;
}

// The length field is Body's byte count, which the client uses to read the payload that follows
// the line.
void SendMsg(FConn& C, const std::string& From, const std::string& Friendly, const std::string& Body) {
    SendRaw(C, "MSG " + From + " " + Friendly + " " + std::to_string(Body.size()) + "\r\n" + Body);
}

FContact* FindContact(FAccount& A, const std::string& Account) {
    for (FContact& K : A.Contacts)
        if (K.Account == Account) return &K;
    return nullptr;
}

// Any other list name gives 0. ADD answers 224 for it, while REM clears nothing but still raises
// the version.
int ListBit(const std::string& List) {
    return List == "FL" ? 1 : List == "AL" ? 2 : List == "BL" ? 4 : List == "RL" ? 8 : 0;
}

// ---- The dispatch and notification servers ------------------------------------------------------

void NegotiationStep(FConn& C, const std::vector<std::string>& W) {
    // VER is answered with a fixed protocol list, and CVR with fixed version numbers and links.
    if (W[0] == "VER") SendLine(C, "VER " + W[1] + " IMP8 CVR0");
    else if (W[0] == "CVR") SendLine(C, "CVR " + W[1] + " 1.0.0 1.0.0 1.0.0 http://messenger.invalid http://messenger.invalid");
}

// The dispatch server only negotiates and redirects. A USR with at least five words gets an XFR to
// the notification port, and every other command gets "200 trid".
void OnDispatchLine(FConn& C, const std::vector<std::string>& W) {
    if (W[0] == "VER" || W[0] == "CVR") return NegotiationStep(C, W);
    if (W[0] == "USR" && W.size() >= 5) {
        SendLine(C, "XFR " + W[1] + " NS 127.0.0.1:" + std::to_string(S.PortNS) + " 0 127.0.0.1:" + std::to_string(S.PortDS));
        // The XFR was already written by the blocking send, so the close at the end of the pass
        // comes after the client has it.
        C.bClose = true;
        return;
    }
    SendLine(C, "200 " + (W.size() > 1 ? W[1] : std::string("0")));
}

// Handles one notification line. Only VER, CVR and the two USR steps work before sign-in; the rest
// need it.
void OnNotificationLine(FConn& C, const std::vector<std::string>& W) {
    const std::string& Word = W[0];
    const std::string Trid = W.size() > 1 ? W[1] : "0";
    // A queued error from next-error answers whichever command comes next, except QRY, and is used
    // up by it.
    if (!C.NextError.empty() && Word != "QRY") {
        SendLine(C, C.NextError + " " + Trid);
        C.NextError.clear();
        return;
    }
    if (Word == "VER" || Word == "CVR") return NegotiationStep(C, W);
    // First sign-in step: remember the account and answer with the parameters the client passes to
    // the login server over HTTPS.
    if (Word == "USR" && W.size() >= 5 && W[3] == "I") {
        C.Account = W[4];
        // ct is the current time in seconds and tpf a fresh 32-digit hex string; the rest of the
        // string is fixed.
        SendLine(C, "USR " + Trid + " TWN S lc=1033,id=507,tw=40,fs=1,ru=http%3A%2F%2Fmessenger,ct=" +
                        std::to_string(time(nullptr)) + ",kpp=1,kv=5,ver=2.1.0173.1,tpf=" + Random(16));
        return;
    }
    // Second step: the ticket from /login must exist and belong to the account named in the first
    // step, and the account must not be in Refused.
    if (Word == "USR" && W.size() >= 5 && W[3] == "S") {
        const bool bRefused = std::find(S.Refused.begin(), S.Refused.end(), C.Account) != S.Refused.end();
        auto T = S.Tickets.find(W[4]);
        if (bRefused || T == S.Tickets.end() || T->second != C.Account) {
            // Taking the account out of Refused makes one refuse command spoil exactly one
            // attempt.
            S.Refused.erase(std::remove(S.Refused.begin(), S.Refused.end(), C.Account), S.Refused.end());
            SendLine(C, "911 " + Trid);
            C.bClose = true;
            return;
        }
        // Used tickets are erased, so the same ticket cannot sign in twice.
        S.Tickets.erase(T);
        FAccount& A = S.Accounts[C.Account];
        C.bSignedIn = true;
        SendLine(C, "USR " + Trid + " OK " + A.Account + " " + A.Friendly + " 1 0");
        return;
    }
    // Every command below needs a signed-in connection and is answered 715 otherwise.
    if (!C.bSignedIn) {
        SendLine(C, "715 " + Trid);
        return;
    }
    FAccount& A = S.Accounts[C.Account];
    if (Word == "SYN") {
        // With no version word the client counts as having version 0.
        const int Version = W.size() > 2 ? atoi(W[2].c_str()) : 0;
        if (Version == A.ListVersion) {
            SendLine(C, "SYN " + Trid + " " + std::to_string(A.ListVersion));
            return;
        }
        // The full list goes out as the SYN header with version, contact count and group count,
        // then GTC and BLP, then one LSG per group and one LST per contact, with all LSG and LST
        // lines in a single send.
        SendLine(C, "SYN " + Trid + " " + std::to_string(A.ListVersion) + " " + std::to_string(A.Contacts.size()) + " " +
                        std::to_string(A.Groups.size()));
        SendLine(C, "GTC A");
        SendLine(C, "BLP AL");
        std::string Out;
        for (auto& [Id, Name] : A.Groups) Out += "LSG " + std::to_string(Id) + " " + Name + " 0\r\n";
        for (FContact& K : A.Contacts) {
            Out += "LST " + K.Account + " " + K.Friendly + " " + std::to_string(K.Bits);
            // Group ids follow only for contacts on FL.
            if (!K.Groups.empty() && (K.Bits & 1)) Out += " " + K.Groups;
            Out += "\r\n";
        }
        SendRaw(C, Out);
        return;
    }
    if (Word == "CHG" && W.size() >= 3) {
        // A CHG while the connection's status is still FLN counts as the first after sign-in.
        const bool bFirst = C.Status == "FLN";
        C.Status = W[2];
        SendLine(C, "CHG " + Trid + " " + W[2] + " 0");
        if (bFirst) {
            // Initial presence: one ILN for each FL contact that is neither FLN nor HDN.
            for (FContact& K : A.Contacts) {
                if (!(K.Bits & 1)) continue;
                const std::string P = PresenceOf(K.Account);
                if (P != "FLN" && P != "HDN") SendLine(C, "ILN " + Trid + " " + P + " " + K.Account + " " + FriendlyOf(K.Account));
            }
            // Every first CHG also brings a mailbox notice reporting 2 unread messages.
            SendMsg(C, "Mailbox", "Mailbox",
                    MessageBody("text/x-imemailnotification; charset=UTF-8", "", "Inbox-Unread: 2\r\nFolders-Unread: 0\r\n\r\n"));
            // An 8-digit number from 10000000 to 99999998 followed by an unpadded number from 0 to
            // 999999, so the challenge is 8 to 14 digits long. It is kept for the QRY that must
            // answer it.
            C.Challenge = std::to_string(10000000 + rand() % 89999999) + std::to_string(rand() % 1000000);
            SendLine(C, "CHL 0 " + C.Challenge);
        }
        // Watchers hear the new status on every CHG, first or not.
        TellWatchers(C.Account, C.Status);
        return;
    }
    // Sets the account's own friendly name to W[3] and echoes W[2] back.
    if (Word == "REA" && W.size() >= 4) {
        A.Friendly = W[3];
        SendLine(C, "REA " + Trid + " " + std::to_string(++A.ListVersion) + " " + W[2] + " " + W[3]);
        return;
    }
    // Adds the address to list W[2], creating a contact with no bits when it is new; the bits from
    // earlier ADDs are kept.
    if (Word == "ADD" && W.size() >= 5) {
        const int Bit = ListBit(W[2]);
        if (!Bit) return SendLine(C, "224 " + Trid);
        FContact* K = FindContact(A, W[3]);
        if (!K) {
            A.Contacts.push_back({W[3], W[4], 0, ""});
            K = &A.Contacts.back();
        }
        K->Bits |= Bit;
        std::string Line = "ADD " + Trid + " " + W[2] + " " + std::to_string(++A.ListVersion) + " " + W[3] + " " + W[4];
        // A sixth word is a group id and replaces the contact's group string.
        if (W.size() >= 6) {
            K->Groups = W[5];
            Line += " " + W[5];
        }
        SendLine(C, Line);
        // Adding someone to FL lets them know, as "ADD 0 RL", if they are signed in. Their list
        // version rises only then.
        if (Bit == 1) {
            FAccount& Other = S.Accounts[W[3]];
            if (FConn* N = NotificationOf(W[3])) SendLine(*N, "ADD 0 RL " + std::to_string(++Other.ListVersion) + " " + A.Account + " " + A.Friendly);
        }
        return;
    }
    // Clears the list bit. The contact record stays even with no bits left, and an unknown address
    // is still answered.
    if (Word == "REM" && W.size() >= 4) {
        const int Bit = ListBit(W[2]);
        if (FContact* K = FindContact(A, W[3])) K->Bits &= ~Bit;
        std::string Line = "REM " + Trid + " " + W[2] + " " + std::to_string(++A.ListVersion) + " " + W[3];
        if (W.size() >= 5) Line += " " + W[4];
        SendLine(C, Line);
        return;
    }
    if (Word == "ADG" && W.size() >= 3) {
        // Ids come from NextGroupId. For example, wanderer's first ADG gets id 3.
        const int Id = A.NextGroupId++;
        A.Groups.push_back({Id, W[2]});
        SendLine(C, "ADG " + Trid + " " + std::to_string(++A.ListVersion) + " " + W[2] + " " + std::to_string(Id) + " 0");
        return;
    }
    // Removes the group id; the contacts' group strings are left unchanged.
    if (Word == "RMG" && W.size() >= 3) {
        const int Id = atoi(W[2].c_str());
        A.Groups.erase(std::remove_if(A.Groups.begin(), A.Groups.end(), [&](auto& G) { return G.first == Id; }), A.Groups.end());
        SendLine(C, "RMG " + Trid + " " + std::to_string(++A.ListVersion) + " " + W[2]);
        return;
    }
    // Renames each group with that id, and still answers when no group matched.
    if (Word == "REG" && W.size() >= 4) {
        for (auto& G : A.Groups)
            if (G.first == atoi(W[2].c_str())) G.second = W[3];
        SendLine(C, "REG " + Trid + " " + std::to_string(++A.ListVersion) + " " + W[2] + " " + W[3] + " 0");
        return;
    }
    // Asks for a new conversation. The session-0 cookie sends the client to the switchboard's USR,
    // which opens the session.
    if (Word == "XFR" && W.size() >= 3 && W[2] == "SB") {
        // Cookies have the form "N.hhhhhhhhhhhhhhhh": a running number, a dot and 16 random hex
        // digits.
        const std::string Cookie = std::to_string(S.NextCookie++) + "." + Random(8);
        S.Cookies[Cookie] = {0, C.Account};
        SendLine(C, "XFR " + Trid + " SB 127.0.0.1:" + std::to_string(S.PortSB) + " CKI " + Cookie);
        return;
    }
    // The close happens at the end of the loop pass, and that is where watchers hear FLN.
    if (Word == "OUT") {
        C.bClose = true;
        return;
    }
    // Any other command, or one with too few words, gets "200 trid".
    SendLine(C, "200 " + Trid);
}

// The challenge answer: QRY trid clientid 32, then 32 digits without CRLF.
void OnChallengeAnswer(FConn& C, const std::vector<std::string>& W, const std::string& Payload, const std::string& Challenge) {
    // A wrong client id, a missing word or a wrong digest gets 540 and the connection is closed; a
    // right one gets the plain "QRY trid".
    const std::string Trid = W.size() > 1 ? W[1] : "0";
    if (W.size() < 4 || W[2] != ClientId || Payload != Md5Hex(Challenge + ProductKey)) {
        SendLine(C, "540 " + Trid);
        C.bClose = true;
        return;
    }
    SendLine(C, "QRY " + Trid);
}

// ---- The conversation servers ---------------------------------------------------------------------

void BotJoins(FSession& Session, const std::string& Bot) {
    // The bot joins at once. Each member with a switchboard connection sees JOI; the bot itself
    // has no connection to tell.
    Session.Bots.push_back(Bot);
    for (const std::string& M : Session.Members)
        if (FConn* SB = SwitchboardOf(Session.Id, M)) SendLine(*SB, "JOI " + Bot + " " + FriendlyOf(Bot));
}

// Handles one switchboard line. Payload is empty except for MSG lines with a payload.
void OnSwitchboardLine(FConn& C, const std::vector<std::string>& W, const std::string& Payload) {
    const std::string& Word = W[0];
    const std::string Trid = W.size() > 1 ? W[1] : "0";
    // "USR account cookie" opens a conversation with a cookie from XFR SB that belongs to that
    // account. The caller becomes its only member, under a new session id.
    if (Word == "USR" && W.size() >= 4) {
        auto K = S.Cookies.find(W[3]);
        if (K == S.Cookies.end() || K->second.second != W[2]) {
            SendLine(C, "911 " + Trid);
            C.bClose = true;
            return;
        }
        const int Id = S.NextSession++;
        S.Sessions[Id].Id = Id;
        S.Sessions[Id].Members.push_back(W[2]);
        S.Cookies.erase(K);
        C.Account = W[2];
        C.SessionId = Id;
        SendLine(C, "USR " + Trid + " OK " + W[2] + " " + FriendlyOf(W[2]));
        return;
    }
    // "ANS account cookie session" joins a conversation after an RNG. The cookie must name both
    // that session and that account, and the session must still exist.
    if (Word == "ANS" && W.size() >= 5) {
        auto K = S.Cookies.find(W[3]);
        const int Id = atoi(W[4].c_str());
        if (K == S.Cookies.end() || K->second.first != Id || K->second.second != W[2] || !S.Sessions.count(Id)) {
            SendLine(C, "911 " + Trid);
            C.bClose = true;
            return;
        }
        S.Cookies.erase(K);
        FSession& Session = S.Sessions[Id];
        C.Account = W[2];
        C.SessionId = Id;
        // The roster holds members first, then bots, numbered from 1 out of the total. With member
        // traveller and bot ann it reads "IRO t 1 2 traveller..." then "IRO t 2 2 ann...".
        std::vector<std::string> Others = Session.Members;
        Others.insert(Others.end(), Session.Bots.begin(), Session.Bots.end());
        for (size_t i = 0; i < Others.size(); i++)
            SendLine(C, "IRO " + Trid + " " + std::to_string(i + 1) + " " + std::to_string(Others.size()) + " " + Others[i] + " " +
                            FriendlyOf(Others[i]));
        SendLine(C, "ANS " + Trid + " OK");
        // The JOI lines go out before the joiner is added, so the joiner never hears of itself.
        for (const std::string& M : Session.Members)
            if (FConn* SB = SwitchboardOf(Id, M)) SendLine(*SB, "JOI " + C.Account + " " + FriendlyOf(C.Account));
        Session.Members.push_back(C.Account);
        return;
    }
    // Everything else needs a switchboard connection that is in a live session.
    if (!C.SessionId || !S.Sessions.count(C.SessionId)) {
        SendLine(C, "715 " + Trid);
        return;
    }
    FSession& Session = S.Sessions[C.SessionId];
    // A bot whose status is not FLN joins at once. A person must be signed in and neither FLN nor
    // HDN, and then gets an RNG with a fresh cookie. Anyone else gets 217.
    if (Word == "CAL" && W.size() >= 3) {
        const std::string& Invitee = W[2];
        auto It = S.Accounts.find(Invitee);
        if (It != S.Accounts.end() && It->second.bBot && It->second.BotStatus != "FLN") {
            SendLine(C, "CAL " + Trid + " RINGING " + std::to_string(Session.Id));
            BotJoins(Session, Invitee);
            return;
        }
        FConn* N = NotificationOf(Invitee);
        if (!N || N->Status == "FLN" || N->Status == "HDN") {
            SendLine(C, "217 " + Trid);
            return;
        }
        const std::string Cookie = std::to_string(S.NextCookie++) + "." + Random(8);
        S.Cookies[Cookie] = {Session.Id, Invitee};
        SendLine(*N, "RNG " + std::to_string(Session.Id) + " 127.0.0.1:" + std::to_string(S.PortSB) + " CKI " + Cookie + " " +
                         C.Account + " " + FriendlyOf(C.Account));
        SendLine(C, "CAL " + Trid + " RINGING " + std::to_string(Session.Id));
        return;
    }
    // Relays the payload to every other member that has a switchboard connection. Bots get nothing
    // relayed; they only echo.
    if (Word == "MSG" && W.size() >= 4) {
        for (const std::string& M : Session.Members)
            if (M != C.Account)
                if (FConn* SB = SwitchboardOf(Session.Id, M)) SendMsg(*SB, C.Account, FriendlyOf(C.Account), Payload);
        // Only the A ack mode gets an ACK.
        if (W[2] == "A") SendLine(C, "ACK " + Trid);
        // A bot answers a text with the same text.
        const size_t Body = Payload.find("\r\n\r\n");
        if (Payload.find("Content-Type: text/plain") != std::string::npos && Body != std::string::npos)
            for (const std::string& Bot : Session.Bots)
                SendMsg(C, Bot, FriendlyOf(Bot),
                        MessageBody("text/plain; charset=UTF-8", "X-IM-Format: FN=Arial; EF=; CO=0; CS=0; PF=22\r\n",
                                    "echo: " + Payload.substr(Body + 4)));
        return;
    }
    if (Word == "OUT") {
        C.bClose = true;
        return;
    }
    SendLine(C, "200 " + Trid);
}

// Called when a switchboard connection closes. It removes the account from its session, tells the
// remaining members BYE, and erases the session once no members are left.
void LeaveSession(FConn& C) {
    auto It = S.Sessions.find(C.SessionId);
    if (It == S.Sessions.end()) return;
    FSession& Session = It->second;
    Session.Members.erase(std::remove(Session.Members.begin(), Session.Members.end(), C.Account), Session.Members.end());
    for (const std::string& M : Session.Members)
        if (FConn* SB = SwitchboardOf(Session.Id, M)) SendLine(*SB, "BYE " + C.Account);
    if (Session.Members.empty()) S.Sessions.erase(It);
}

// ---- Lines and payloads ---------------------------------------------------------------------------

std::string Masked(const std::string& Line) {
    // Tickets are the service's business only.
    const std::vector<std::string> W = Split(Line);
    // The second sign-in step carries the ticket in W[4], so only that form of the line is
    // recorded masked.
    if (W.size() >= 5 && W[0] == "USR" && W[2] == "TWN" && W[3] == "S") return "USR " + W[1] + " TWN S ****";
    return Line;
}

// Consumes lines and payloads from C.In until it runs short of bytes or the connection is marked
// to close. A payload always comes before the next line is parsed.
void OnData(FConn& C) {
    for (;;) {
        if (C.bClose) return;
        // In payload mode, wait until all the announced bytes are there.
        if (C.PayloadBytes) {
            if (C.In.size() < C.PayloadBytes) return;
            const std::string Payload = C.In.substr(0, C.PayloadBytes);
            C.In.erase(0, C.PayloadBytes);
            C.PayloadBytes = 0;
            const std::vector<std::string> W = Split(C.PayloadLine);
            // A notification QRY payload goes to the challenge check, and a switchboard payload is
            // recorded with CR and LF shown as \r and \n and then handled. Payloads on other kinds
            // of connection are read and dropped.
            if (C.Kind == KIND_Notification && W[0] == "QRY") {
                OnChallengeAnswer(C, W, Payload, C.Challenge);
            } else if (C.Kind == KIND_Switchboard) {
                std::string Shown;
                for (char Ch : Payload) Shown += Ch == '\r' ? std::string("\\r") : Ch == '\n' ? std::string("\\n") : std::string(1, Ch);
                S.Transcript.push_back("sb " + C.Account + "| " + Shown);
                OnSwitchboardLine(C, W, Payload);
            }
            continue;
        }
        // Lines end in CRLF. Over 8192 bytes without one closes the connection.
        const size_t Lf = C.In.find("\r\n");
        if (Lf == std::string::npos) {
            if (C.In.size() > 8192) C.bClose = true;
            return;
        }
        const std::string Line = C.In.substr(0, Lf);
        C.In.erase(0, Lf + 2);
        S.Transcript.push_back(std::string(KindName(C.Kind)) + " " + (C.Account.empty() ? "-" : C.Account) + "> " + Masked(Line));
        const std::vector<std::string> W = Split(Line);
        // The last word of a MSG or QRY line with at least three words is the payload length,
        // allowed from 0 to 65536. "MSG 5 A 120" waits for 120 bytes.
        if ((W[0] == "MSG" || W[0] == "QRY") && W.size() >= 3) {
            const int Bytes = atoi(W.back().c_str());
            if (Bytes < 0 || Bytes > 65536) {
                C.bClose = true;
                return;
            }
            C.PayloadBytes = (size_t)Bytes;
            C.PayloadLine = Line;
            // A zero length means there is no payload, so the line goes straight to its handler
            // with an empty payload.
            if (Bytes == 0) C.PayloadBytes = 0;
            else continue;
        }
        switch (C.Kind) {
            case KIND_Dispatch: OnDispatchLine(C, W); break;
            case KIND_Notification: OnNotificationLine(C, W); break;
            case KIND_Switchboard: OnSwitchboardLine(C, W, std::string()); break;
        }
    }
}

// ---- HTTPS: the nexus and the login server --------------------------------------------------------

std::string UrlDecode(const std::string& In) {
    std::string Out;
    for (size_t i = 0; i < In.size(); i++) {
        if (In[i] == '%' && i + 2 < In.size() && isxdigit((unsigned char)In[i + 1]) && isxdigit((unsigned char)In[i + 2])) {
            Out += (char)strtol(In.substr(i + 1, 2).c_str(), nullptr, 16);
            i += 2;
        } else {
            Out += In[i];
        }
    }
    return Out;
}

// The value after the first "Name=" up to the next comma or the end. For example, Field("a=1,b=2",
// "b") is "2"; with no match it is empty.
std::string Field(const std::string& Header, const std::string& Name) {
    const size_t At = Header.find(Name + "=");
    if (At == std::string::npos) return std::string();
    const size_t Start = At + Name.size() + 1;
    const size_t End = Header.find(',', Start);
    return Header.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
}

// Serves one HTTPS request to the end inside the main loop, unless the answer is held. The
// 5-second timeouts bound how long a silent client can stop the loop.
void ServeHttps(int Fd) {
    timeval Tv{5, 0};
    setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &Tv, sizeof(Tv));
    setsockopt(Fd, SOL_SOCKET, SO_SNDTIMEO, &Tv, sizeof(Tv));
    SSL* Ssl = SSL_new(S.HttpsContext);
    SSL_set_fd(Ssl, Fd);
    // The handshake fails, for instance, when the client rejects the certificate chosen by the tls
    // command.
    if (SSL_accept(Ssl) != 1) {
        S.Transcript.push_back("https> (the client refused the connection)");
        SSL_free(Ssl);
        close(Fd);
        return;
    }
    std::string Request;
    char Buf[4096];
    // Reads up to the end of the headers or 64 KiB; any body is ignored.
    while (Request.find("\r\n\r\n") == std::string::npos && Request.size() < 65536) {
        const int N = SSL_read(Ssl, Buf, sizeof(Buf));
        if (N <= 0) break;
        Request.append(Buf, (size_t)N);
    }
    const std::string First = Request.substr(0, Request.find("\r\n"));
    const std::vector<std::string> W = Split(First);
    const std::string Path = W.size() >= 2 ? W[1] : "/";
    std::string Auth;
    const size_t A = Request.find("\r\nAuthorization: ");
    // 17 is the length of "\r\nAuthorization: "; the value runs to the end of that line.
    if (A != std::string::npos) Auth = Request.substr(A + 17, Request.find("\r\n", A + 2) - A - 17);
    S.Transcript.push_back("https> GET " + Path + (Auth.empty() ? "" : " (with sign-in)"));
    std::string Answer;
    const std::string Self = "127.0.0.1:" + std::to_string(S.PortHttps);
    // The nexus redirects to itself Redirects times, counting hops in the query. With "redirect
    // 2", no hop leads to hop=1, hop=1 leads to hop=2, and hop=2 gets the SignInURLs answer that
    // points at /login.
    if (Path.rfind("/rdr/pprdr.asp", 0) == 0) {
        const size_t Hop = Path.find("hop=");
        const int Done = Hop == std::string::npos ? 0 : atoi(Path.c_str() + Hop + 4);
        if (Done < S.Redirects) {
            Answer = "HTTP/1.1 302 Found\r\nLocation: https://" + Self + "/rdr/pprdr.asp?hop=" + std::to_string(Done + 1) + "\r\n";
        } else {
            Answer = "HTTP/1.1 200 OK\r\nSignInURLs: DARealm=Velpane,DALogin=" + Self +
                     "/login,DAReg=https://messenger.invalid/reg,Properties=https://messenger.invalid/props\r\n";
        }
    } else if (Path == "/login") {
        // Account and password come URL-decoded from the sign-in and pwd fields. The scheme must
        // be SecureSignIn1.4, the account must be a person's, and the password must match.
        const std::string Account = UrlDecode(Field(Auth, "sign-in"));
        const std::string Password = UrlDecode(Field(Auth, "pwd"));
        auto It = S.Accounts.find(Account);
        if (Auth.rfind("SecureSignIn1.4 ", 0) == 0 && It != S.Accounts.end() && !It->second.bBot && It->second.Password == Password) {
            // A ticket is "t=" with 32 hex digits and "&p=" with 16. The long form appends 2000
            // letters, control a tab, and unclosed leaves out the closing quote.
            std::string Ticket = "t=" + Random(16) + "&p=" + Random(8);
            if (S.TicketForm == "long") Ticket += "&x=" + std::string(2000, 'a');
            if (S.TicketForm == "control") Ticket += "\t";
            // Stored for the USR S step, which checks that it belongs to this account.
            S.Tickets[Ticket] = Account;
            const std::string Close = S.TicketForm == "unclosed" ? "" : "'";
            Answer = "HTTP/1.1 200 OK\r\nAuthentication-Info: SecureSignIn1.4 da-status=success,tname=Auth,from-PP='" + Ticket + Close +
                     ",ru=http://messenger.invalid\r\nX-Then: OUT\r\n";
        } else {
            // A wrong scheme, an unknown account, a bot or a wrong password all get the same 401.
            Answer = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: SecureSignIn1.4 da-status=failed,srealm=Velpane\r\n";
        }
    } else {
        Answer = "HTTP/1.1 404 Not Found\r\n";
    }
    // Every answer has an empty body and closes the connection.
    Answer += "Content-Length: 0\r\nConnection: close\r\n\r\n";
    if (Path == "/login" && S.HoldMs > 0) {
        // The client is then in the middle of the answer; the main loop sends the rest when it
        // is due, unless the client leaves first.
        SSL_write(Ssl, Answer.data(), 1);
        // From here on, the SSL object and socket belong to the held entry and not to this
        // function.
        S.Transcript.push_back("https> (the answer's first byte; the rest held " + std::to_string(S.HoldMs) + " ms)");
        S.Held.push_back({Ssl, Fd, Answer.substr(1), std::chrono::steady_clock::now() + std::chrono::milliseconds(S.HoldMs)});
        return;
    }
    SSL_write(Ssl, Answer.data(), (int)Answer.size());
    SSL_shutdown(Ssl);
    SSL_free(Ssl);
    close(Fd);
}

// Frees and closes with no TLS close notice; SendHeldAnswers sends one first only when the rest
// went out whole.
void EndHeld(FHeldAnswer& H) {
    SSL_free(H.Ssl);
    close(H.Fd);
}

// The rest of each held answer that is due; the answer is done then.
void SendHeldAnswers() {
    const auto Now = std::chrono::steady_clock::now();
    // Entries are erased in place, so i only moves past entries that are not yet due.
    for (size_t i = 0; i < S.Held.size();) {
        FHeldAnswer& H = S.Held[i];
        if (H.Due > Now) {
            i++;
            continue;
        }
        // A short or failed write counts as the client having left.
        if (SSL_write(H.Ssl, H.Rest.data(), (int)H.Rest.size()) == (int)H.Rest.size()) {
            S.Transcript.push_back("https> (the rest of the answer)");
            SSL_shutdown(H.Ssl);
        } else {
            S.Transcript.push_back("https> (the client left during the answer)");
        }
        EndHeld(H);
        S.Held.erase(S.Held.begin() + (std::ptrdiff_t)i);
    }
}

// A held answer's client that closed its end (or sent anything at all) has left.
void DropLeftHeld(const std::vector<pollfd>& Fds) {
    // Gets only the held answers' poll entries, and matches them to S.Held by descriptor rather
    // than by position.
    for (const pollfd& P : Fds) {
        if (!(P.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        for (size_t i = 0; i < S.Held.size(); i++) {
            if (S.Held[i].Fd != P.fd) continue;
            S.Transcript.push_back("https> (the client left during the answer)");
            EndHeld(S.Held[i]);
            S.Held.erase(S.Held.begin() + (std::ptrdiff_t)i);
            break;
        }
    }
}

// ---- Control commands -----------------------------------------------------------------------------

std::string Unescape(const std::string& In) {
    // Backslash-r and backslash-n become CR and LF; any other escaped character stands for itself,
    // so "\\" gives one backslash. A lone trailing backslash is kept.
    std::string Out;
    for (size_t i = 0; i < In.size(); i++) {
        if (In[i] == '\\' && i + 1 < In.size()) {
            const char N = In[++i];
            Out += N == 'r' ? '\r' : N == 'n' ? '\n' : N;
        } else {
            Out += In[i];
        }
    }
    return Out;
}

// Flushing each line lets a driver reading the pipe see the answer at once.
void Reply(const std::string& Text) {
    fprintf(stdout, "%s\n", Text.c_str());
    fflush(stdout);
}

// The conversation in which a bot and a user talk: the newest one holding both.
FSession* SessionOf(const std::string& Bot, const std::string& User) {
    FSession* Found = nullptr;
    // std::map walks ids in ascending order and ids only grow, so the last match is the newest
    // session.
    for (auto& [Id, Session] : S.Sessions)
        if (std::find(Session.Bots.begin(), Session.Bots.end(), Bot) != Session.Bots.end() &&
            std::find(Session.Members.begin(), Session.Members.end(), User) != Session.Members.end())
            Found = &Session;
    return Found;
}

// Cmd and A1 are the first two words. Rest is what follows, minus one leading space.
void Control(const std::string& Line) {
    std::istringstream In(Line);
    std::string Cmd, A1, A2;
    In >> Cmd >> A1;
    std::string Rest;
    std::getline(In, Rest);
    if (!Rest.empty() && Rest[0] == ' ') Rest.erase(0, 1);
    // Most commands act on A1's notification connection, looked up once here.
    FConn* N = A1.empty() ? nullptr : NotificationOf(A1);
    if (Cmd == "quit") {
        S.bQuit = true;
        return Reply("ok");
    }
    if (Cmd == "transcript") {
        for (const std::string& T : S.Transcript) Reply(T);
        return Reply("end");
    }
    if (Cmd == "redirect") {
        S.Redirects = atoi(A1.c_str());
        return Reply("ok");
    }
    if (Cmd == "tls") {
        S.HttpsContext = A1 == "untrusted" ? S.Certs.NotTrusted : A1 == "wrong-name" ? S.Certs.OtherName : S.Certs.Good;
        return Reply("ok");
    }
    if (Cmd == "ticket-form") {
        S.TicketForm = A1;
        return Reply("ok");
    }
    if (Cmd == "https-stall") {
        S.bHttpsStalls = A1 == "on";
        if (!S.bHttpsStalls) {
            // Turning stalling off closes the held sockets with no answer at all.
            for (int Fd : S.Stalled) close(Fd);
            S.Stalled.clear();
        }
        return Reply("ok");
    }
    if (Cmd == "https-hold") {
        // https-hold MS: the login server sends the first byte of its next answers at once and
        // the rest MS milliseconds later; off: whole at once (those held stay held); drop: those
        // held are closed unsent, so no client waits for them any more.
        if (A1 == "drop") {
            for (FHeldAnswer& H : S.Held) EndHeld(H);
            if (!S.Held.empty()) S.Transcript.push_back("https> (" + std::to_string(S.Held.size()) + " held answers dropped)");
            S.Held.clear();
        } else {
            // "off" and negative numbers both mean 0; answers already held stay held until due.
            S.HoldMs = A1 == "off" ? 0 : std::max(0, atoi(A1.c_str()));
        }
        return Reply("ok");
    }
    if (Cmd == "refuse") {
        S.Refused.push_back(A1);
        return Reply("ok");
    }
    if (Cmd == "presence") {
        auto It = S.Accounts.find(A1);
        if (It == S.Accounts.end() || !It->second.bBot) return Reply("error no such bot");
        // Watchers hear the new status at once; FLN and HDN both reach them as FLN.
        It->second.BotStatus = Rest;
        TellWatchers(A1, Rest);
        return Reply("ok");
    }
    if (Cmd == "signed-in") return Reply(N ? "yes" : "no");
    // Past this point A1 must be signed in, except for ring, bot-send and bot-flood, whose A1
    // names a bot.
    if (!N && Cmd != "ring" && Cmd != "bot-send" && Cmd != "bot-flood") return Reply("error " + A1 + " is not signed in");
    if (Cmd == "send") {
        // Raw bytes exactly as given once unescaped, with no CRLF added.
        SendRaw(*N, Unescape(Rest));
        return Reply("ok");
    }
    if (Cmd == "pieces") {
        // One line in three pieces, 30 ms apart.
        const std::string Bytes = Unescape(Rest) + "\r\n";
        // Pieces are at least one byte. A 12-byte line (with CRLF) goes as 4, 4 and 4 bytes; a
        // bare CRLF goes as 1 and 1, and the third piece is skipped.
        const size_t Third = std::max<size_t>(1, Bytes.size() / 3);
        auto Now = std::chrono::steady_clock::now();
        for (int i = 0; i < 3; i++) {
            const size_t Start = i * Third;
            const size_t Count = i == 2 ? std::string::npos : Third;
            if (Start < Bytes.size())
                S.Timed.push_back({Now + std::chrono::milliseconds(30 * i), A1, Bytes.substr(Start, Count), false});
        }
        return Reply("ok");
    }
    if (Cmd == "drop") {
        // A line cut off, then the connection gone.
        SendRaw(*N, "ILN 9 NLN " + Acc("ann") + " An");
        N->bClose = true;
        return Reply("ok");
    }
    if (Cmd == "oversized") {
        // A payload announced at that many bytes (100,000 by default) and sent whole, then a
        // presence line that a client which took the payload reads.
        const int Bytes = Rest.empty() ? 100000 : atoi(Rest.c_str());
        // The filler is that many 'x' bytes, or none for a negative count. The ILN line right
        // after it is read as a line only by a client that took the whole payload.
        SendRaw(*N, "MSG Mailbox Mailbox " + std::to_string(Bytes) + "\r\n" + std::string((size_t)std::max(Bytes, 0), 'x') + "ILN 0 IDL " +
                        Acc("dora") + " Dora\r\n");
        return Reply("ok");
    }
    if (Cmd == "next-error") {
        // Answers A1's next command except QRY, once.
        N->NextError = Rest;
        return Reply("ok");
    }
    if (Cmd == "mail") {
        SendMsg(*N, "Mailbox", "Mailbox",
                MessageBody("text/x-imemailnotification; charset=UTF-8", "",
                            "From: " + Rest + "\r\nFrom-Addr: " + Rest + "\r\nSubject: Hello\r\n\r\n"));
        return Reply("ok");
    }
    if (Cmd == "kick") {
        // Without a reason the OUT line says OTH; the connection closes after it.
        SendLine(*N, "OUT " + (Rest.empty() ? std::string("OTH") : Rest));
        N->bClose = true;
        return Reply("ok");
    }
    if (Cmd == "ring") {
        // A1 is the bot, Rest the user it calls.
        FConn* User = NotificationOf(Rest);
        if (!User) return Reply("error " + Rest + " is not signed in");
        const int Id = S.NextSession++;
        S.Sessions[Id].Id = Id;
        S.Sessions[Id].Bots.push_back(A1);
        const std::string Cookie = std::to_string(S.NextCookie++) + "." + Random(8);
        S.Cookies[Cookie] = {Id, Rest};
        SendLine(*User, "RNG " + std::to_string(Id) + " 127.0.0.1:" + std::to_string(S.PortSB) + " CKI " + Cookie + " " + A1 + " " +
                            FriendlyOf(A1));
        return Reply("ok");
    }
    if (Cmd == "bot-send" || Cmd == "bot-flood") {
        // bot-send BOT USER typing|text TEXT|invite COOKIE ; bot-flood BOT USER COUNT
        std::istringstream R(Rest);
        std::string User, What;
        R >> User >> What;
        std::string Text;
        std::getline(R, Text);
        if (!Text.empty() && Text[0] == ' ') Text.erase(0, 1);
        // Uses the newest session holding both, and that user's switchboard connection in it.
        FSession* Session = SessionOf(A1, User);
        FConn* SB = Session ? SwitchboardOf(Session->Id, User) : nullptr;
        if (!SB) return Reply("error no conversation of " + A1 + " with " + User);
        const std::string Fmt = "X-IM-Format: FN=Arial; EF=; CO=0; CS=0; PF=22\r\n";
        if (Cmd == "bot-flood") {
            const int Count = atoi(What.c_str());
            std::string Out;
            // All COUNT messages go out in one send, numbered from 0.
            for (int i = 0; i < Count; i++) {
                const std::string Body = MessageBody("text/plain; charset=UTF-8", Fmt, "message " + std::to_string(i));
                Out += "MSG " + A1 + " " + FriendlyOf(A1) + " " + std::to_string(Body.size()) + "\r\n" + Body;
            }
            SendRaw(*SB, Out);
        } else if (What == "typing") {
            SendMsg(*SB, A1, FriendlyOf(A1), MessageBody("text/x-imcontrol", "TypingUser: " + A1 + "\r\n", ""));
        } else if (What == "text") {
            SendMsg(*SB, A1, FriendlyOf(A1), MessageBody("text/plain; charset=UTF-8", Fmt, Unescape(Text)));
        } else if (What == "invite") {
            SendMsg(*SB, A1, FriendlyOf(A1),
                    MessageBody("text/x-iminvite; charset=UTF-8", "",
                                "Application-Name: File Transfer\r\nInvitation-Command: INVITE\r\nInvitation-Cookie: " + Text +
                                    "\r\n\r\n"));
        } else if (What == "leave") {
            // The bot leaves the session and only the named user is told BYE.
            Session->Bots.erase(std::remove(Session->Bots.begin(), Session->Bots.end(), A1), Session->Bots.end());
            SendLine(*SB, "BYE " + A1);
        } else {
            return Reply("error unknown bot message " + What);
        }
        return Reply("ok");
    }
    Reply("error unknown command " + Cmd);
}

}  // namespace

int main(int Argc, char** Argv) {
    // A client that left must not end the service when a send fails; SendRaw then marks the
    // connection instead.
    signal(SIGPIPE, SIG_IGN);
    std::string CertDir;
    // With no --contacts there is no "many" account; --groups counts only when contacts are
    // generated.
    int Contacts = 0, Groups = 20;
    for (int i = 1; i < Argc; i++) {
        const std::string A = Argv[i];
        if (A == "--cert-dir" && i + 1 < Argc) CertDir = Argv[++i];
        else if (A == "--contacts" && i + 1 < Argc) Contacts = atoi(Argv[++i]);
        else if (A == "--groups" && i + 1 < Argc) Groups = atoi(Argv[++i]);
        else {
            fprintf(stderr, "usage: velpane-messenger-service --cert-dir DIR [--contacts N --groups G]\n");
            return 2;
        }
    }
    if (CertDir.empty()) {
        fprintf(stderr, "velpane-messenger-service: --cert-dir DIR is needed (the test authority goes there)\n");
        return 2;
    }
    std::string Error;
    // The certificates are made in CertDir, and the ready line names the authority file so clients
    // can trust it.
    if (!S.Certs.Make(CertDir, Error)) {
        fprintf(stderr, "velpane-messenger-service: %s\n", Error.c_str());
        return 1;
    }
    // Connections start with the good certificate until the tls command picks another.
    S.HttpsContext = S.Certs.Good;
    S.Accounts = MakeAccounts(Contacts, Groups);
    S.ListenDS = Listen(S.PortDS);
    S.ListenNS = Listen(S.PortNS);
    S.ListenSB = Listen(S.PortSB);
    S.ListenHttps = Listen(S.PortHttps);
    if (S.ListenDS < 0 || S.ListenNS < 0 || S.ListenSB < 0 || S.ListenHttps < 0) {
        fprintf(stderr, "velpane-messenger-service: no free port on 127.0.0.1\n");
        return 1;
    }
    // Printed only once all four ports listen, so a driver can connect as soon as it reads this
    // line.
    Reply("ready dispatch=" + std::to_string(S.PortDS) + " notification=" + std::to_string(S.PortNS) +
          " switchboard=" + std::to_string(S.PortSB) + " https=" + std::to_string(S.PortHttps) + " ca=" + S.Certs.CAFile);
    std::string ControlIn;
    bool bStdinOpen = true;
    while (!S.bQuit) {
        std::vector<pollfd> Fds;
        // The first four poll entries are the listeners in the order of Listeners, so k below
        // indexes both. Standard input is entry 4 only while it is open.
        const int Listeners[] = {S.ListenDS, S.ListenNS, S.ListenSB, S.ListenHttps};
        for (int L : Listeners) Fds.push_back({L, POLLIN, 0});
        if (bStdinOpen) Fds.push_back({0, POLLIN, 0});
        const size_t FirstConn = Fds.size();
        for (auto& C : S.Conns) Fds.push_back({C->Fd, POLLIN, 0});
        const size_t FirstHeld = Fds.size();
        for (const FHeldAnswer& H : S.Held) Fds.push_back({H.Fd, POLLIN, 0});
        // Waits at most 200 ms, less when a timed piece or held answer falls due sooner.
        int Timeout = 200;
        const auto Now = std::chrono::steady_clock::now();
        auto Until = [&Now](std::chrono::steady_clock::time_point When) {
            return (int)std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(When - Now).count());
        };
        for (const FTimed& T : S.Timed) Timeout = std::min(Timeout, Until(T.When));
        for (const FHeldAnswer& H : S.Held) Timeout = std::min(Timeout, Until(H.Due));
        poll(Fds.data(), Fds.size(), Timeout);
        // Held answers whose client left are dropped before the due ones are written, so no write
        // goes to a client known to be gone.
        DropLeftHeld(std::vector<pollfd>(Fds.begin() + (std::ptrdiff_t)FirstHeld, Fds.end()));
        SendHeldAnswers();
        // The held entries are cut off, leaving listeners, standard input and connections for the
        // loops below.
        Fds.resize(FirstHeld);
        // Pieces due.
        const auto Later = std::chrono::steady_clock::now();
        // Due pieces go to the account's current notification connection; if it has none, they are
        // dropped.
        for (size_t i = 0; i < S.Timed.size();) {
            if (S.Timed[i].When <= Later) {
                if (FConn* N = NotificationOf(S.Timed[i].Account)) SendRaw(*N, S.Timed[i].Bytes);
                S.Timed.erase(S.Timed.begin() + i);
            } else {
                i++;
            }
        }
        for (int k = 0; k < 4; k++) {
            if (!(Fds[k].revents & POLLIN)) continue;
            const int Fd = accept4(Listeners[k], nullptr, nullptr, SOCK_CLOEXEC);
            if (Fd < 0) continue;
            // The secure port is served inside this loop, or its connections are kept unanswered
            // while stalling is on.
            if (k == 3) {
                if (S.bHttpsStalls) {
                    S.Transcript.push_back("https> (held without an answer)");
                    S.Stalled.push_back(Fd);
                } else {
                    ServeHttps(Fd);
                }
                continue;
            }
            const int One = 1;
            setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
            auto C = std::make_unique<FConn>();
            C->Fd = Fd;
            C->Kind = k == 0 ? KIND_Dispatch : k == 1 ? KIND_Notification : KIND_Switchboard;
            S.Conns.push_back(std::move(C));
        }
        // Entry 4 is read only while standard input is open, because otherwise it belongs to a
        // connection.
        if (bStdinOpen && (Fds[4].revents & (POLLIN | POLLHUP))) {
            char Buf[4096];
            // End of input, or a read error, ends the service.
            const ssize_t N = read(0, Buf, sizeof(Buf));
            if (N <= 0) {
                bStdinOpen = false;
                S.bQuit = true;
            } else {
                ControlIn.append(Buf, (size_t)N);
                size_t Lf;
                // Commands end in LF, with an optional CR removed; empty lines are skipped.
                while ((Lf = ControlIn.find('\n')) != std::string::npos) {
                    std::string Line = ControlIn.substr(0, Lf);
                    ControlIn.erase(0, Lf + 1);
                    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
                    if (!Line.empty()) Control(Line);
                }
            }
        }
        // Connections accepted in this pass have no poll entry yet; their data is read in the next
        // pass.
        for (size_t i = FirstConn; i < Fds.size(); i++) {
            if (!(Fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            FConn* C = nullptr;
            for (auto& P : S.Conns)
                if (P->Fd == Fds[i].fd) C = P.get();
            if (!C) continue;
            char Buf[65536];
            // A peer that closed or failed is marked and removed below.
            const ssize_t N = recv(C->Fd, Buf, sizeof(Buf), 0);
            if (N <= 0) {
                C->bClose = true;
                continue;
            }
            C->In.append(Buf, (size_t)N);
            OnData(*C);
        }
        // Closing a signed-in notification connection tells its watchers FLN, and closing a
        // switchboard connection leaves its session, before the socket closes and the FConn is
        // erased.
        for (size_t i = 0; i < S.Conns.size();) {
            FConn& C = *S.Conns[i];
            if (!C.bClose) {
                i++;
                continue;
            }
            if (C.Kind == KIND_Notification && C.bSignedIn) {
                C.bSignedIn = false;
                TellWatchers(C.Account, "FLN");
            }
            if (C.Kind == KIND_Switchboard) LeaveSession(C);
            close(C.Fd);
            S.Conns.erase(S.Conns.begin() + i);
        }
    }
    return 0;
}
