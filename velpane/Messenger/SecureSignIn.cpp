// The secure sign-in (SecureSignIn.h).
#include "SecureSignIn.h"

#include <cstring>

#include "MsnUtil.h"
#include "WinInet.h"

namespace {

// The agent name sent with both requests.
const TCHAR* const SignInAgent = TEXT("Velpane");
constexpr DWORD ConnectTimeoutMs = 10000;
constexpr DWORD RequestTimeoutMs = 30000;

// The three handles of one request, closed together.
struct FRequestHandles {
    HINTERNET Internet = nullptr;
    HINTERNET Connect = nullptr;
    HINTERNET Request = nullptr;
    ~FRequestHandles() {
        if (Request) InternetCloseHandle(Request);
        if (Connect) InternetCloseHandle(Connect);
        if (Internet) InternetCloseHandle(Internet);
    }
};

// Scheme dropped; host (with its port when given) before the first "/", the object from it.
UBOOL SetUpRequest(const FString& Address, FRequestHandles& H) {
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
    const FString CA = MsnSettings::TrustedCA();
    if (!CA.IsEmpty()) InternetSetOptionW(H.Internet, INTERNET_OPTION_TRUSTED_CA_FILE, *CA, (DWORD)((CA.Len() + 1) * sizeof(TCHAR)));
    InternetSetOptionW(H.Internet, INTERNET_OPTION_CONNECT_TIMEOUT, &ConnectTimeoutMs, sizeof(DWORD));
    InternetSetOptionW(H.Internet, INTERNET_OPTION_RECEIVE_TIMEOUT, &RequestTimeoutMs, sizeof(DWORD));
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

UBOOL GetLoginServer(const FString& Address, INT Redirects, FString& Out) {
    FString Answer;
    {
        FRequestHandles H;
        if (!SetUpRequest(Address, H)) return 0;
        const EAnswer Kind = SendAndRead(H, FString(), Answer);
        if (Kind == ANSWER_None) return 0;
        if (Kind == ANSWER_Redirect) {
            if (Redirects >= SECURESIGNIN_MaxRedirects) {
                GLog->Log(TEXT("Messenger: the secure sign-in's nexus redirected too often"));
                return 0;
            }
            return GetLoginServer(Answer, Redirects + 1, Out);
        }
    }
    Out = SecureSignInText::LoginAddressFromHeaders(Answer);
    return !Out.IsEmpty();
}

UBOOL Login(SecureSignInSession* Session, const FString& Address, const FString& Challenge, INT Redirects, FString& Out) {
    FString Answer;
    {
        FRequestHandles H;
        if (!SetUpRequest(Address, H)) return 0;
        const FString Header =
            Challenge.IsEmpty() ? FString() : SecureSignInText::AuthorizationHeader(Session->Account, Session->Password, Challenge);
        const EAnswer Kind = SendAndRead(H, Header, Answer);
        if (Kind == ANSWER_None) return 0;
        if (Kind == ANSWER_Redirect) {
            if (Redirects >= SECURESIGNIN_MaxRedirects) {
                GLog->Log(TEXT("Messenger: the secure sign-in's login server redirected too often"));
                return 0;
            }
            return Login(Session, Answer, Challenge, Redirects + 1, Out);
        }
    }
    return SecureSignInText::TicketFromHeaders(Answer, Out);
}

}  // namespace

SecureSignInSession::~SecureSignInSession() {
    // The password goes with the record: nothing of it stays in the freed memory.
    std::u16string& P = Password.GetStd();
    std::fill(P.begin(), P.end(), u'\0');
}

UBOOL SecureSignInGetLoginServer(SecureSignInSession* Session, const FString& NexusAddress, FString& OutLoginAddress) {
    OutLoginAddress.Empty();
    if (!Session) return 0;
    return GetLoginServer(NexusAddress, 0, OutLoginAddress);
}

UBOOL SecureSignInLogin(SecureSignInSession* Session, const FString& LoginAddress, const FString& Challenge,
                        FString& OutTicket) {
    OutTicket.Empty();
    if (!Session) return 0;
    return Login(Session, LoginAddress, Challenge, 0, OutTicket);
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
    const INT At = Headers.InStr(TEXT("from-PP"));
    if (At == INDEX_NONE) return 0;
    const INT Start = At + 9;  // past "from-PP='"
    if (Start > Headers.Len()) return 0;
    const FString Rest = Headers.Mid(Start);
    const INT Quote = Rest.InStr(TEXT("'"));
    OutTicket = Quote == INDEX_NONE ? Rest : Rest.Left(Quote);
    return 1;
}

FString SignInName(const FString& Account) {
    const INT At = Account.InStr(TEXT("@"));
    if (At == INDEX_NONE) return Account;
    return Account.Left(At) + TEXT("%40") + Account.Mid(At + 1);
}

FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge) {
    FString Site = MsnSettings::SignInSite();
    Site = Site.Substitute(TEXT(":"), TEXT("%3A")).Substitute(TEXT("/"), TEXT("%2F")).Substitute(TEXT("."), TEXT("%2E"));
    // A comma would end the password's entry early: it travels escaped like the rest.
    const FString Pwd = Util::EncodeUrlText(Password).Substitute(TEXT(","), TEXT("%2C"));
    return FString(TEXT("Authorization: SecureSignIn1.4 OrgVerb=GET,OrgURL=")) + Site + TEXT(",sign-in=") +
           SignInName(Account) + TEXT(",pwd=") + Pwd + TEXT(",") + Challenge;
}

}  // namespace SecureSignInText
