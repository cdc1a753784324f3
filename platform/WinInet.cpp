// The internet-service stand-in over libcurl (OpenSSL), the URL canonicalisers and the locale
// and processor queries (see WinInet.h).
#include "WinInet.h"

#include <curl/curl.h>

#include <strings.h>

#include <cctype>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "UnString.h"

namespace {

// Every handle stores one of these tags. InetAs and InternetCloseHandle compare the tag before
// casting, so a handle of another kind is refused.
enum EHandleKind { HK_Session = 0x53455353, HK_Connect = 0x434f4e4e, HK_Request = 0x52455155 };

struct FInetHandle {
    EHandleKind Kind;
    explicit FInetHandle(EHandleKind K) : Kind(K) {}
    virtual ~FInetHandle() = default;
};

struct FSession : FInetHandle {
    FSession() : FInetHandle(HK_Session) {}
    std::string Agent;
    std::string TrustedCAFile;
    long ConnectTimeoutMs = 10000;
    long TimeoutMs = 30000;
    // Read on every wait slice. A non-zero value aborts the transfer unless
    // PlatformHoldInternetCancelFlags is holding the flags.
    const std::atomic<int>* Cancel = nullptr;  // not owned
};

struct FConnect : FInetHandle {
    FConnect() : FInetHandle(HK_Connect) {}
    FSession Settings;  // copied at connect: the session may be closed first
    std::string Host;
    INTERNET_PORT Port = INTERNET_DEFAULT_HTTPS_PORT;
};

struct FRequest : FInetHandle {
    FRequest() : FInetHandle(HK_Request) {}
    // A full copy of the connection, session settings included, so the request still works after
    // its connect and session handles are closed.
    FConnect Target;
    std::string Object;
    bool bSecure = false;
    bool bAnswered = false;
    long Status = 0;
    std::string StatusText;
    std::vector<std::string> HeaderLines;  // the final answer's, each without CRLF
    size_t HeaderBytes = 0;
    bool bTooLarge = false;
};

// Headers are what the sign-in reads; 64 KiB is far above any real answer.
constexpr size_t InetMaxHeaderBytes = 64 * 1024;

template <class T> T* InetAs(HINTERNET H, EHandleKind Kind) {
    FInetHandle* Base = static_cast<FInetHandle*>(H);
    // A null handle, or a handle of any other kind, gives null, and every entry point treats that
    // as failure.
    return Base && Base->Kind == Kind ? static_cast<T*>(Base) : nullptr;
}

std::string InetNarrow(LPCWSTR S) { return S ? appToUTF8(S) : std::string(); }

size_t InetOnHeader(char* Data, size_t Size, size_t Count, void* User) {
    FRequest* R = static_cast<FRequest*>(User);
    const size_t Bytes = Size * Count;
    std::string Line(Data, Bytes);
    while (!Line.empty() && (Line.back() == '\n' || Line.back() == '\r')) Line.pop_back();
    if (Line.rfind("HTTP/", 0) == 0) {
        // A new answer (after an interim one): only the last one's headers count.
        R->HeaderLines.clear();
        R->HeaderBytes = 0;
        const size_t Sp1 = Line.find(' ');
        const size_t Sp2 = Sp1 == std::string::npos ? std::string::npos : Line.find(' ', Sp1 + 1);
        // The status text is everything after the second space: "HTTP/1.1 404 Not Found" gives
        // "Not Found". With only one space, as in "HTTP/2 200", it is empty.
        R->StatusText = Sp2 == std::string::npos ? std::string() : Line.substr(Sp2 + 1);
    }
    if (Line.empty()) return Bytes;
    R->HeaderBytes += Line.size() + 2;
    if (R->HeaderBytes > InetMaxHeaderBytes) {
        R->bTooLarge = true;
        return 0;  // ends the transfer
    }
    R->HeaderLines.push_back(Line);
    return Bytes;
}

size_t InetOnBody(char*, size_t Size, size_t Count, void*) { return Size * Count; }

// The longest a transfer waits for the network before it looks at its cancel flag again. The
// flag is a plain number another thread raises, so nothing can wake the wait: it is cut into
// slices this long instead, and a request given up ends within one slice (plus closing its
// connection), whatever the server does meanwhile.
constexpr long InetCancelSliceMs = 10;

// PlatformHoldInternetCancelFlags: while raised, no transfer sees its cancel flag.
std::atomic<bool> GInetCancelFlagsHeld{false};

bool InetCancelled(const std::atomic<int>* Cancel) { return Cancel && Cancel->load() && !GInetCancelFlagsHeld.load(); }

// Waits until the transfer wants to run again: a socket of it stirred, or one of its own
// timers is due. It is not run in between: it counts the time elapsed in whole milliseconds
// that may be one too many, so run at any other moment it could end a request up to a
// millisecond before the time it was given, and its caller would not know why it ended.
// False when the flag was raised meanwhile or the wait failed.
bool InetWaitForTransfer(CURLM* Multi, const std::atomic<int>* Cancel) {
    for (;;) {
        if (InetCancelled(Cancel)) return false;
        long TimerMs = -1;
        if (curl_multi_timeout(Multi, &TimerMs) != CURLM_OK) return false;
        // When there is no flag nothing needs checking, so the wait is cut into one-second slices
        // instead.
        const long Slice = Cancel ? InetCancelSliceMs : 1000;
        const bool bTimerWithin = TimerMs >= 0 && TimerMs <= Slice;
        int Stirred = 0;
        // For example, with a flag, a timer due in 4 ms waits 4 ms and returns. A timer due in 200
        // ms, or no timer, waits one 10 ms slice and then loops to check the flag again, unless a
        // socket stirred.
        if (curl_multi_poll(Multi, nullptr, 0, bTimerWithin ? (int)TimerMs : (int)Slice, &Stirred) != CURLM_OK) return false;
        if (Stirred > 0 || bTimerWithin) return true;
    }
}

// Runs the prepared transfer to its end, or until Cancel is raised.
CURLcode InetPerform(CURL* Curl, const std::atomic<int>* Cancel) {
    if (InetCancelled(Cancel)) return CURLE_ABORTED_BY_CALLBACK;
    CURLM* Multi = curl_multi_init();
    if (!Multi) return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(Multi, Curl) != CURLM_OK) {
        curl_multi_cleanup(Multi);
        return CURLE_FAILED_INIT;
    }
    CURLcode Result = CURLE_FAILED_INIT;
    for (;;) {
        int Running = 0;
        if (curl_multi_perform(Multi, &Running) != CURLM_OK) break;
        // Running reaching 0 means the transfer finished. Its result comes from the done message;
        // without that message Result stays CURLE_FAILED_INIT.
        if (Running == 0) {
            int Left = 0;
            const CURLMsg* Msg = curl_multi_info_read(Multi, &Left);
            if (Msg && Msg->msg == CURLMSG_DONE) Result = Msg->data.result;
            break;
        }
        if (!InetWaitForTransfer(Multi, Cancel)) {
            if (InetCancelled(Cancel)) {
                Result = CURLE_ABORTED_BY_CALLBACK;
                // A name still being looked up is not waited for: the look-up ends on its own.
                curl_easy_setopt(Curl, CURLOPT_QUICK_EXIT, 1L);
            }
            break;
        }
    }
    // The easy handle is detached before the multi handle is cleaned up, so the caller can still
    // read its response code and must free it itself.
    curl_multi_remove_handle(Multi, Curl);
    curl_multi_cleanup(Multi);
    return Result;
}

void InetGlobalInit() {
    static std::once_flag Once;
    // curl_global_init has to run before any easy handle is made, and call_once keeps two first
    // sessions opened at the same time from both running it.
    std::call_once(Once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

BOOL InetCopyText(const std::u16string& Text, void* Buffer, DWORD* BufferLength) {
    if (!BufferLength) return 0;
    // Sizes are in bytes with the terminator: "200" needs 8 bytes with a two-byte TCHAR. On
    // success the length written back leaves out the terminator (6), and when the buffer is too
    // small the call fails after reporting the size it needs.
    const DWORD Needed = (DWORD)((Text.size() + 1) * sizeof(TCHAR));
    if (!Buffer || *BufferLength < Needed) {
        *BufferLength = Needed;
        return 0;
    }
    memcpy(Buffer, Text.c_str(), Needed);
    *BufferLength = Needed - sizeof(TCHAR);
    return 1;
}

struct FLocaleState {
    LCID Locale = 1033;
    WORD Architecture = 0;
};
FLocaleState& InetLocaleState() {
    static FLocaleState S;
    return S;
}

}  // namespace

HINTERNET InternetOpenW(LPCWSTR Agent, DWORD AccessType, LPCWSTR, LPCWSTR, DWORD) {
    // Any access type other than direct gives null; the two proxy strings are ignored.
    if (AccessType != INTERNET_OPEN_TYPE_DIRECT) return nullptr;
    InetGlobalInit();
    FSession* S = new FSession();
    S->Agent = InetNarrow(Agent);
    return S;
}

BOOL InternetSetOptionW(HINTERNET Internet, DWORD Option, const void* Buffer, DWORD BufferLength) {
    FSession* S = InetAs<FSession>(Internet, HK_Session);
    if (!S || !Buffer) return 0;
    switch (Option) {
        case INTERNET_OPTION_CONNECT_TIMEOUT:
        case INTERNET_OPTION_RECEIVE_TIMEOUT: {
            // A timeout is a DWORD of milliseconds copied out with memcpy, so the buffer need not
            // be aligned.
            if (BufferLength < sizeof(DWORD)) return 0;
            DWORD Ms;
            memcpy(&Ms, Buffer, sizeof(Ms));
            (Option == INTERNET_OPTION_CONNECT_TIMEOUT ? S->ConnectTimeoutMs : S->TimeoutMs) = (long)Ms;
            return 1;
        }
        case INTERNET_OPTION_TRUSTED_CA_FILE: S->TrustedCAFile = InetNarrow((LPCWSTR)Buffer); return 1;
        case INTERNET_OPTION_CANCEL_FLAG:
            if (BufferLength < sizeof(std::atomic<int>*)) return 0;
            // The buffer holds the flag's address, not the flag itself. Only the pointer is
            // copied, so the flag must outlive every request made from this session.
            memcpy(&S->Cancel, Buffer, sizeof(S->Cancel));
            return 1;
        default: return 0;
    }
}

HINTERNET InternetConnectW(HINTERNET Internet, LPCWSTR ServerName, INTERNET_PORT Port, LPCWSTR, LPCWSTR, DWORD Service,
                           DWORD, DWORD_PTR) {
    FSession* S = InetAs<FSession>(Internet, HK_Session);
    if (!S || !ServerName || !*ServerName || Service != INTERNET_SERVICE_HTTP) return nullptr;
    FConnect* C = new FConnect();
    // The settings are copied now, so options set on the session after this call do not reach this
    // connection or its requests.
    C->Settings = *S;
    C->Host = InetNarrow(ServerName);
    C->Port = Port ? Port : INTERNET_DEFAULT_HTTPS_PORT;
    // A host name is letters, digits, dots, hyphens (or a bracketed address): nothing that
    // could change what the address means.
    for (char Ch : C->Host)
        if (!(isalnum((unsigned char)Ch) || Ch == '.' || Ch == '-' || Ch == '[' || Ch == ']' || Ch == ':')) {
            delete C;
            return nullptr;
        }
    return C;
}

HINTERNET HttpOpenRequestW(HINTERNET Connect, LPCWSTR Verb, LPCWSTR ObjectName, LPCWSTR, LPCWSTR, LPCWSTR*, DWORD Flags,
                           DWORD_PTR) {
    FConnect* C = InetAs<FConnect>(Connect, HK_Connect);
    if (!C || !Verb || FString(Verb) != TEXT("GET")) return nullptr;
    FRequest* R = new FRequest();
    R->Target = *C;
    R->Object = ObjectName && *ObjectName ? InetNarrow(ObjectName) : std::string("/");
    // The object is made absolute so the URL joins as host:port/path: "api/x" becomes "/api/x".
    if (R->Object[0] != '/') R->Object = "/" + R->Object;
    R->bSecure = (Flags & INTERNET_FLAG_SECURE) != 0;
    return R;
}

BOOL HttpSendRequestW(HINTERNET Request, LPCWSTR Headers, DWORD HeadersLength, void*, DWORD) {
    FRequest* R = InetAs<FRequest>(Request, HK_Request);
    if (!R) return 0;
    // Results of an earlier send are cleared first, so after a failed resend the handle is
    // unanswered and HttpQueryInfoW refuses it.
    R->bAnswered = false;
    R->HeaderLines.clear();
    R->HeaderBytes = 0;
    R->bTooLarge = false;
    CURL* Curl = curl_easy_init();
    if (!Curl) return 0;
    const FConnect& T = R->Target;
    const std::string Url = std::string(R->bSecure ? "https://" : "http://") + T.Host + ":" + std::to_string(T.Port) + R->Object;
    curl_slist* List = nullptr;
    if (Headers) {
        // A length of -1 or 0 means the headers end at a terminator; any other length takes
        // exactly that many characters.
        std::u16string All = (HeadersLength == (DWORD)-1 || HeadersLength == 0) ? std::u16string(Headers)
                                                                              : std::u16string(Headers, HeadersLength);
        size_t Start = 0;
        while (Start < All.size()) {
            size_t End = All.find(u"\r\n", Start);
            if (End == std::u16string::npos) End = All.size();
            // Each line between CRLFs becomes one curl header. An empty piece, such as one between
            // two CRLFs in a row, is skipped.
            if (End > Start) List = curl_slist_append(List, appToUTF8(All.substr(Start, End - Start).c_str()).c_str());
            Start = End + 2;
        }
    }
    curl_easy_setopt(Curl, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(Curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects are not followed: the caller gets the 3xx status and reads the target through
    // HTTP_QUERY_LOCATION.
    curl_easy_setopt(Curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!T.Settings.TrustedCAFile.empty()) {
        curl_easy_setopt(Curl, CURLOPT_CAINFO, T.Settings.TrustedCAFile.c_str());
        // When a CA file is given, only that file is trusted, because the default certificate
        // directory is turned off.
        curl_easy_setopt(Curl, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(Curl, CURLOPT_CONNECTTIMEOUT_MS, T.Settings.ConnectTimeoutMs);
    curl_easy_setopt(Curl, CURLOPT_TIMEOUT_MS, T.Settings.TimeoutMs);
    curl_easy_setopt(Curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Curl, CURLOPT_USERAGENT, T.Settings.Agent.c_str());
    curl_easy_setopt(Curl, CURLOPT_HTTPHEADER, List);
    curl_easy_setopt(Curl, CURLOPT_HEADERFUNCTION, InetOnHeader);
    curl_easy_setopt(Curl, CURLOPT_HEADERDATA, R);
    curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, InetOnBody);
    const CURLcode Code = InetPerform(Curl, T.Settings.Cancel);
    long Status = 0;
    // Status stays 0 when no answer arrived, and the check below treats that as a failure even if
    // curl reported success.
    curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &Status);
    curl_slist_free_all(List);
    curl_easy_cleanup(Curl);
    // A curl error, a header block over the limit or a missing status fails the send. Any HTTP
    // status, even 500, counts as an answer here.
    if (Code != CURLE_OK || R->bTooLarge || Status == 0) return 0;
    R->Status = Status;
    R->bAnswered = true;
    return 1;
}

BOOL HttpQueryInfoW(HINTERNET Request, DWORD InfoLevel, void* Buffer, DWORD* BufferLength, DWORD*) {
    FRequest* R = InetAs<FRequest>(Request, HK_Request);
    if (!R || !R->bAnswered || !BufferLength) return 0;
    const DWORD Level = InfoLevel & 0xffff;
    // Only the status code can be returned as a number. Any other item asked for with the number
    // flag falls through to its text form.
    if (Level == HTTP_QUERY_STATUS_CODE && (InfoLevel & HTTP_QUERY_FLAG_NUMBER)) {
        if (!Buffer || *BufferLength < sizeof(DWORD)) {
            *BufferLength = sizeof(DWORD);
            return 0;
        }
        const DWORD Status = (DWORD)R->Status;
        memcpy(Buffer, &Status, sizeof(Status));
        *BufferLength = sizeof(DWORD);
        return 1;
    }
    std::string Text;
    switch (Level) {
        case HTTP_QUERY_STATUS_CODE: Text = std::to_string(R->Status); break;
        case HTTP_QUERY_STATUS_TEXT: Text = R->StatusText; break;
        case HTTP_QUERY_RAW_HEADERS_CRLF:
            for (const std::string& L : R->HeaderLines) Text += L + "\r\n";
            Text += "\r\n";
            // Raw headers end with an empty line: lines "A: 1" and "B: 2" give "A: 1\r\nB:
            // 2\r\n\r\n".
            break;
        case HTTP_QUERY_LOCATION: {
            bool bFound = false;
            for (const std::string& L : R->HeaderLines) {
                // The name is matched without regard to case and must be followed by at least one
                // character. Leading spaces of the value are dropped, so "location:  /next" gives
                // "/next".
                if (L.size() > 9 && strncasecmp(L.c_str(), "Location:", 9) == 0) {
                    size_t V = 9;
                    while (V < L.size() && L[V] == ' ') V++;
                    Text = L.substr(V);
                    bFound = true;
                    break;
                }
            }
            if (!bFound) return 0;
            break;
        }
        default: return 0;
    }
    return InetCopyText(appFromUTF8(Text).GetStd(), Buffer, BufferLength);
}

BOOL InternetCloseHandle(HINTERNET Internet) {
    FInetHandle* H = static_cast<FInetHandle*>(Internet);
    // Null and any object whose tag is not one of the three kinds are refused. The virtual
    // destructor frees the right derived type, and closing a session leaves its connects and
    // requests alone because they hold copies.
    if (!H || (H->Kind != HK_Session && H->Kind != HK_Connect && H->Kind != HK_Request)) return 0;
    delete H;
    return 1;
}

// While the hold is on, InetCancelled ignores every flag, so transfers in progress run on and new
// ones start.
void PlatformHoldInternetCancelFlags(BOOL bHold) { GInetCancelFlagsHeld.store(bHold != 0); }

// ---- URL canonicalisers ----------------------------------------------------------------------

namespace {

bool UrlIsUnsafe(char16_t C) {
    // Controls, DEL and space are unsafe; of the other ASCII characters only the listed
    // punctuation is.
    if (C < 0x20 || C == 0x7f || C == ' ') return true;
    return strchr("\"#<>[\\]^`{|}", (int)C) != nullptr && C < 0x80;
}

void UrlAppendEscapedUtf8(std::u16string& Out, char16_t C) {
    static const char* Hex = "0123456789ABCDEF";
    const TCHAR One[2] = {C, 0};
    // Each character becomes one %XX for every UTF-8 byte it encodes to: a space gives %20 and a
    // percent sign gives %25.
    for (unsigned char B : appToUTF8(One)) {
        Out += u'%';
        Out += (char16_t)Hex[B >> 4];
        Out += (char16_t)Hex[B & 15];
    }
}

int UrlHexValue(char16_t C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Length of the UTF-8 sequence that starts at Bytes[i] (1 for anything that is not one).
size_t UrlUtf8SequenceLength(const std::vector<unsigned char>& Bytes, size_t i) {
    const unsigned char B = Bytes[i];
    // F0 to F4 start four bytes, E0 to EF three, and C2 to DF two; a byte below C2 stands alone.
    size_t N = B >= 0xF0 && B < 0xF5 ? 4 : B >= 0xE0 ? 3 : B >= 0xC2 && B < 0xE0 ? 2 : 0;
    if (N == 0 || i + N > Bytes.size()) return 1;
    for (size_t k = 1; k < N; k++)
        if ((Bytes[i + k] & 0xC0) != 0x80) return 1;
    return N;
}

void UrlFlushBytes(std::u16string& Out, std::vector<unsigned char>& Bytes) {
    for (size_t i = 0; i < Bytes.size();) {
        const size_t N = UrlUtf8SequenceLength(Bytes, i);
        // A byte that starts no valid sequence becomes the character with the same value, so a
        // lone %FF decodes to U+00FF.
        if (N == 1) Out += (char16_t)Bytes[i];
        else Out += appFromUTF8((const char*)&Bytes[i], N).GetStd();
        i += N;
    }
    Bytes.clear();
}

BOOL UrlDeliver(const std::u16string& Text, TCHAR* Out, DWORD* OutLength) {
    if (!OutLength) return 0;
    // Lengths here are in characters, not bytes. When the buffer is too small the call reports the
    // length with the terminator and fails; on success it reports the length without it.
    if (!Out || *OutLength < Text.size() + 1) {
        *OutLength = (DWORD)Text.size() + 1;
        return 0;
    }
    memcpy(Out, Text.c_str(), (Text.size() + 1) * sizeof(TCHAR));
    *OutLength = (DWORD)Text.size();
    return 1;
}

}  // namespace

LONG UrlCanonicalizeW(LPCWSTR Url, TCHAR* Out, DWORD* OutLength, DWORD Flags) {
    if (!Url) return E_POINTER_URL;
    std::u16string Text;
    for (const TCHAR* P = Url; *P; P++) {
        // Without URL_ESCAPE_PERCENT an existing %41 passes through unchanged, so text that is
        // already escaped is not escaped twice.
        const bool bEscape = ((Flags & URL_ESCAPE_UNSAFE) && UrlIsUnsafe(*P)) || ((Flags & URL_ESCAPE_PERCENT) && *P == '%');
        if (bEscape) UrlAppendEscapedUtf8(Text, *P);
        else Text += *P;
    }
    return UrlDeliver(Text, Out, OutLength) ? S_OK_URL : E_POINTER_URL;
}

BOOL InternetCanonicalizeUrlW(LPCWSTR Url, TCHAR* Out, DWORD* OutLength, DWORD Flags) {
    if (!Url) return 0;
    std::u16string Text;
    std::vector<unsigned char> Bytes;
    for (const TCHAR* P = Url; *P; P++) {
        int Hi, Lo;
        // A % decodes only when two hex digits follow it. An incomplete one such as "%4" at the
        // end is copied as it is, and the terminator fails the hex test before anything past it is
        // read.
        if ((Flags & ICU_DECODE) && P[0] == '%' && (Hi = UrlHexValue(P[1])) >= 0 && (Lo = UrlHexValue(P[2])) >= 0) {
            // Decoded bytes build up until a plain character or the end of the text, so %C3%A9
            // joins into one UTF-8 sequence and gives U+00E9.
            Bytes.push_back((unsigned char)(Hi * 16 + Lo));
            P += 2;
            continue;
        }
        UrlFlushBytes(Text, Bytes);
        Text += *P;
    }
    UrlFlushBytes(Text, Bytes);
    return UrlDeliver(Text, Out, OutLength);
}

// ---- Locale and processor -------------------------------------------------------------------

LCID GetUserDefaultLCID() { return InetLocaleState().Locale; }

void GetSystemInfo(SYSTEM_INFO* Info) {
    if (!Info) return;
    // Every field not set below stays zero.
    memset(Info, 0, sizeof(*Info));
    Info->wProcessorArchitecture = InetLocaleState().Architecture;
    Info->dwPageSize = 4096;
    Info->dwNumberOfProcessors = 1;
}

void PlatformSetUserLocale(LCID Locale) { InetLocaleState().Locale = Locale; }
void PlatformSetProcessorArchitecture(WORD Architecture) { InetLocaleState().Architecture = Architecture; }
