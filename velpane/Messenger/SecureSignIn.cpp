// The secure sign-in (SecureSignIn.h).
#include "SecureSignIn.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "MsnUtil.h"
#include "WinInet.h"
#include "WinSock.h"

namespace {

// The agent name sent with both requests.
const TCHAR* const SignInAgent = TEXT("Velpane");
// The most a connect may take, within what is left of the sign-in's time.
constexpr DWORD ConnectTimeoutMs = 10000;

// The three handles of one request, closed together.
struct FRequestHandles {
    HINTERNET Internet = nullptr;
    HINTERNET Connect = nullptr;
    HINTERNET Request = nullptr;
    DWORD GivenMs = 0;  // the time the request was given: what was left of the sign-in's
    ~FRequestHandles() {
        if (Request) InternetCloseHandle(Request);
        if (Connect) InternetCloseHandle(Connect);
        if (Internet) InternetCloseHandle(Internet);
    }
};

// What is left of the sign-in's time; 0 when it is over.
DWORD RemainingMs(const SecureSignInSession* Session) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Session->Deadline - std::chrono::steady_clock::now());
    return Left.count() > 0 ? (DWORD)Left.count() : 0;
}

// Scheme dropped; host (with its port when given) before the first "/", the object from it.
UBOOL SetUpRequest(SecureSignInSession* Session, const FString& Address, FRequestHandles& H) {
    const DWORD Left = RemainingMs(Session);
    if (Left == 0) {
        Session->Failure = TEXT("it took longer than its time limit");
        return 0;
    }
    FString Rest = Address;
    const INT Scheme = Rest.InStr(TEXT("://"));
    if (Scheme != INDEX_NONE) Rest = Rest.Mid(Scheme + 3);
    const INT Slash = Rest.InStr(TEXT("/"));
    FString Host = Slash == INDEX_NONE ? Rest : Rest.Left(Slash);
    const FString Object = Slash == INDEX_NONE ? FString(TEXT("/")) : Rest.Mid(Slash);
    INT Port = INTERNET_DEFAULT_HTTPS_PORT;
    const INT Colon = Host.InStr(TEXT(":"));
    if (Colon != INDEX_NONE) {
        Port = appAtoi(*Host.Mid(Colon + 1));
        Host = Host.Left(Colon);
        if (Port <= 0 || Port > 65535) return 0;
    }
    H.Internet = InternetOpenW(SignInAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (!H.Internet) return 0;
    const FString& CA = Session->TrustedCA;
    if (!CA.IsEmpty()) InternetSetOptionW(H.Internet, INTERNET_OPTION_TRUSTED_CA_FILE, *CA, (DWORD)((CA.Len() + 1) * sizeof(TCHAR)));
    const DWORD Connect = Min(ConnectTimeoutMs, Left);
    InternetSetOptionW(H.Internet, INTERNET_OPTION_CONNECT_TIMEOUT, &Connect, sizeof(DWORD));
    InternetSetOptionW(H.Internet, INTERNET_OPTION_RECEIVE_TIMEOUT, &Left, sizeof(DWORD));
    H.GivenMs = Left;
    const std::atomic<int>* Cancel = &Session->Cancelled;
    InternetSetOptionW(H.Internet, INTERNET_OPTION_CANCEL_FLAG, &Cancel, sizeof(Cancel));
    H.Connect = InternetConnectW(H.Internet, *Host, (INTERNET_PORT)Port, TEXT(""), TEXT(""), INTERNET_SERVICE_HTTP,
                                 INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_COOKIES, 0);
    if (!H.Connect) return 0;
    H.Request = HttpOpenRequestW(H.Connect, TEXT("GET"), *Object, nullptr, TEXT(""), nullptr,
                                 INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_SECURE |
                                     INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_COOKIES,
                                 0);
    return H.Request != nullptr;
}

UBOOL QueryText(HINTERNET Request, DWORD Level, FString& Out) {
    DWORD Length = 0;
    HttpQueryInfoW(Request, Level, nullptr, &Length, nullptr);
    if (Length == 0) return 0;
    std::u16string Buffer(Length / sizeof(TCHAR) + 1, u'\0');
    DWORD Size = (DWORD)(Buffer.size() * sizeof(TCHAR));
    if (!HttpQueryInfoW(Request, Level, Buffer.data(), &Size, nullptr)) return 0;
    Buffer.resize(Size / sizeof(TCHAR));
    Out = FString(std::move(Buffer));
    return 1;
}

enum EAnswer { ANSWER_None, ANSWER_Headers, ANSWER_Redirect };

// Sends and reads the answer: its headers, or the Location of a 302.
EAnswer SendAndRead(FRequestHandles& H, const FString& ExtraHeader, FString& Out) {
    const BOOL bSent = ExtraHeader.IsEmpty() ? HttpSendRequestW(H.Request, nullptr, 0, nullptr, 0)
                                             : HttpSendRequestW(H.Request, *ExtraHeader, (DWORD)-1, nullptr, 0);
    if (!bSent) return ANSWER_None;
    DWORD Status = 0, Size = sizeof(Status);
    if (!HttpQueryInfoW(H.Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &Status, &Size, nullptr)) return ANSWER_None;
    if (Status == 302) return QueryText(H.Request, HTTP_QUERY_LOCATION, Out) ? ANSWER_Redirect : ANSWER_None;
    if (Status != 200) {
        FString StatusText;
        if (!QueryText(H.Request, HTTP_QUERY_STATUS_TEXT, StatusText)) return ANSWER_None;
    }
    return QueryText(H.Request, HTTP_QUERY_RAW_HEADERS_CRLF, Out) ? ANSWER_Headers : ANSWER_None;
}

// A request that got no answer: why, when the session can tell. The network layer counts a
// request's time in whole milliseconds on a clock of its own, so a request given the rest of
// the sign-in's time may end a little before the deadline by this clock: 2 ms for the two
// roundings to whole milliseconds, and a thousandth of the time given for the clocks' rates,
// still count as the time limit.
void NoAnswer(SecureSignInSession* Session, const FRequestHandles& H) {
    if (Session->Cancelled.load()) Session->Failure = TEXT("cancelled");
    else if (RemainingMs(Session) <= 2 + H.GivenMs / 1000) Session->Failure = TEXT("it took longer than its time limit");
}

UBOOL GetLoginServer(SecureSignInSession* Session, const FString& Address, INT Redirects, FString& Out) {
    FString Answer;
    {
        FRequestHandles H;
        if (!SetUpRequest(Session, Address, H)) return 0;
        const EAnswer Kind = SendAndRead(H, FString(), Answer);
        if (Kind == ANSWER_None) {
            NoAnswer(Session, H);
            return 0;
        }
        if (Kind == ANSWER_Redirect) {
            if (Redirects >= SECURESIGNIN_MaxRedirects) {
                Session->Failure = TEXT("the nexus redirected too often");
                return 0;
            }
            return GetLoginServer(Session, Answer, Redirects + 1, Out);
        }
    }
    Out = SecureSignInText::LoginAddressFromHeaders(Answer);
    return !Out.IsEmpty();
}

UBOOL Login(SecureSignInSession* Session, const FString& Address, const FString& Challenge, INT Redirects, FString& Out) {
    FString Answer;
    {
        FRequestHandles H;
        if (!SetUpRequest(Session, Address, H)) return 0;
        const FString Header = Challenge.IsEmpty() ? FString()
                                                   : SecureSignInText::AuthorizationHeader(Session->Account, Session->Password, Challenge,
                                                                                           Session->SignInSite);
        const EAnswer Kind = SendAndRead(H, Header, Answer);
        if (Kind == ANSWER_None) {
            NoAnswer(Session, H);
            return 0;
        }
        if (Kind == ANSWER_Redirect) {
            if (Redirects >= SECURESIGNIN_MaxRedirects) {
                Session->Failure = TEXT("the login server redirected too often");
                return 0;
            }
            return Login(Session, Answer, Challenge, Redirects + 1, Out);
        }
    }
    if (SecureSignInText::TicketFromHeaders(Answer, Out)) return 1;
    if (Answer.InStr(TEXT("from-PP")) != INDEX_NONE) Session->Failure = TEXT("the login server's ticket is not framed as it should be");
    return 0;
}

}  // namespace

SecureSignInSession::SecureSignInSession(const FString& InAccount, const FString& InPassword)
    : Account(InAccount),
      Password(InPassword),
      TrustedCA(MsnSettings::TrustedCA()),
      SignInSite(MsnSettings::SignInSite()),
      Deadline(std::chrono::steady_clock::now() + std::chrono::seconds(MsnSettings::SignInTimeLimit())) {}

SecureSignInSession::~SecureSignInSession() {
    // The password goes with the record: nothing of it stays in the freed memory.
    std::u16string& P = Password.GetStd();
    std::fill(P.begin(), P.end(), u'\0');
}

UBOOL SecureSignInGetLoginServer(SecureSignInSession* Session, const FString& NexusAddress, FString& OutLoginAddress) {
    OutLoginAddress.Empty();
    if (!Session) return 0;
    return GetLoginServer(Session, NexusAddress, 0, OutLoginAddress);
}

UBOOL SecureSignInLogin(SecureSignInSession* Session, const FString& LoginAddress, const FString& Challenge,
                        FString& OutTicket) {
    OutTicket.Empty();
    if (!Session) return 0;
    return Login(Session, LoginAddress, Challenge, 0, OutTicket);
}

// ---- SecureSignInJob ------------------------------------------------------------------------

struct SecureSignInJob::FWork {
    FWork(std::unique_ptr<SecureSignInSession> InSession, const FString& InNexus, const FString& InChallenge)
        : Session(std::move(InSession)), Nexus(InNexus), Challenge(InChallenge) {}
    std::unique_ptr<SecureSignInSession> Session;
    const FString Nexus;
    const FString Challenge;
    // Written by the thread before it raises bDone; read by the game thread after.
    FString Ticket;
    UBOOL bTicket = 0;
    std::atomic<bool> bDone{false};
};

namespace {

// The threads of sign-ins given up before they ended. The game thread never waits for one:
// each is joined here once it has ended, when a later sign-in starts or is given up, and
// those still running when the program ends are waited for then, so that none runs on into
// the shut-down of the libraries it uses. Cancelled, a thread ends within milliseconds, so
// the list stays short.
class FEndingSignIns {
public:
    // The internet library readies itself on its first use, and its own shut-down then runs
    // at exit. Using it once before this list exists puts that shut-down after this list's
    // joins: no thread given up is still in the library when it shuts down.
    FEndingSignIns() {
        if (HINTERNET Ready = InternetOpenW(SignInAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)) InternetCloseHandle(Ready);
    }
    ~FEndingSignIns() {
        std::lock_guard<std::mutex> Guard(Lock);
        for (FEnding& E : Threads) E.Thread.join();
    }
    void Add(std::thread Thread, std::shared_ptr<const SecureSignInJob::FWork> Work) {
        std::lock_guard<std::mutex> Guard(Lock);
        Threads.push_back({std::move(Thread), std::move(Work)});
        JoinEndedLocked();
    }
    void JoinEnded() {
        std::lock_guard<std::mutex> Guard(Lock);
        JoinEndedLocked();
    }

private:
    struct FEnding {
        std::thread Thread;
        std::shared_ptr<const SecureSignInJob::FWork> Work;
    };
    // A thread that raised bDone has only its notice to post and to return: the join is
    // immediate.
    void JoinEndedLocked() {
        for (size_t i = 0; i < Threads.size();) {
            if (!Threads[i].Work->bDone.load()) {
                i++;
                continue;
            }
            Threads[i].Thread.join();
            Threads.erase(Threads.begin() + (std::ptrdiff_t)i);
        }
    }
    std::mutex Lock;
    std::vector<FEnding> Threads;
};

FEndingSignIns& EndingSignIns() {
    static FEndingSignIns Ending;
    return Ending;
}

void RunSignIn(SecureSignInJob::FWork& Work, HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    FString LoginAddress;
    if (SecureSignInGetLoginServer(Work.Session.get(), Work.Nexus, LoginAddress))
        Work.bTicket = SecureSignInLogin(Work.Session.get(), LoginAddress, Work.Challenge, Work.Ticket);
    Work.bDone.store(true);
    // Nobody waits for a sign-in given up.
    if (!Work.Session->Cancelled.load()) PlatformPostSocketMessage(Window, Msg, WParam, LParam);
}

}  // namespace

SecureSignInJob::SecureSignInJob(std::unique_ptr<SecureSignInSession> InSession, const FString& InNexus,
                                 const FString& InChallenge, HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam)
    : Work(std::make_shared<FWork>(std::move(InSession), InNexus, InChallenge)) {
    EndingSignIns().JoinEnded();
    Worker = std::thread([Shared = Work, Window, Msg, WParam, LParam] { RunSignIn(*Shared, Window, Msg, WParam, LParam); });
}

SecureSignInJob::~SecureSignInJob() {
    Work->Session->Cancelled.store(1);
    EndingSignIns().Add(std::move(Worker), std::move(Work));
}

UBOOL SecureSignInJob::IsDone() const { return Work->bDone.load(); }

UBOOL SecureSignInJob::GetTicket(FString& OutTicket, const TCHAR*& OutFailure) const {
    OutTicket.Empty();
    OutFailure = nullptr;
    if (!IsDone()) return 0;
    if (!Work->bTicket) {
        OutFailure = Work->Session->Failure;
        return 0;
    }
    OutTicket = Work->Ticket;
    return 1;
}

namespace SecureSignInText {

FString LoginAddressFromHeaders(const FString& Headers) {
    const INT At = Headers.InStr(TEXT("DALogin="));
    if (At == INDEX_NONE) return FString();
    FString Rest = Headers.Mid(At + 8);
    // The entry ends at its comma; as the last entry of its line, at the line's end.
    INT End = Rest.Len();
    for (const TCHAR* Stop : {TEXT(","), TEXT("\r"), TEXT("\n")}) {
        const INT P = Rest.InStr(Stop);
        if (P != INDEX_NONE && P < End) End = P;
    }
    Rest = Rest.Left(End);
    if (Rest.IsEmpty()) return FString();
    return FString(TEXT("https://")) + Rest;
}

UBOOL TicketFromHeaders(const FString& Headers, FString& OutTicket) {
    OutTicket.Empty();
    const TCHAR* const Open = TEXT("from-PP='");
    const INT At = Headers.InStr(Open);
    if (At == INDEX_NONE) return 0;
    const FString Rest = Headers.Mid(At + appStrlen(Open));
    const INT Quote = Rest.InStr(TEXT("'"));
    if (Quote <= 0) return 0;
    const FString Ticket = Rest.Left(Quote);
    for (INT i = 0; i < Ticket.Len(); i++)
        if (Ticket[i] <= ' ' || Ticket[i] == 0x7F) return 0;
    OutTicket = Ticket;
    return 1;
}

FString SignInName(const FString& Account) {
    const INT At = Account.InStr(TEXT("@"));
    if (At == INDEX_NONE) return Account;
    return Account.Left(At) + TEXT("%40") + Account.Mid(At + 1);
}

FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge) {
    return AuthorizationHeader(Account, Password, Challenge, MsnSettings::SignInSite());
}

FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge, const FString& SiteAddress) {
    FString Site = SiteAddress;
    Site = Site.Substitute(TEXT(":"), TEXT("%3A")).Substitute(TEXT("/"), TEXT("%2F")).Substitute(TEXT("."), TEXT("%2E"));
    // A comma would end the password's entry early: it travels escaped like the rest.
    const FString Pwd = Util::EncodeUrlText(Password).Substitute(TEXT(","), TEXT("%2C"));
    return FString(TEXT("Authorization: SecureSignIn1.4 OrgVerb=GET,OrgURL=")) + Site + TEXT(",sign-in=") +
           SignInName(Account) + TEXT(",pwd=") + Pwd + TEXT(",") + Challenge;
}

}  // namespace SecureSignInText
