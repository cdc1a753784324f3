// The secure sign-in: the notification server's challenge turned into a ticket over two
// secure web requests. First the nexus names the login server ("DALogin=" of its answer's
// headers); then the login server gets the account, the password and the challenge in an
// Authorization header and answers with the ticket ("from-PP='ticket'").
//
// Each request blocks its caller until it ends; the sign-in runs them on a thread of its own
// (SecureSignInJob), so the game's frames go on meanwhile. The whole sign-in, both requests
// and every redirect, ends within the time limit of the setting SignInTimeLimit (seconds, 30
// by default), 10 s at most of it to connect each time. The server's certificate and name are
// checked against the authorities of the TrustedCA setting (or the system's). A 302 answer is
// followed to its Location, at most MaxRedirects times in a row; an address is always asked
// for securely. The ticket is taken only as the login server frames it, from-PP='ticket',
// and only without a blank or a control character (it goes into a command line). Nothing of
// the password, the header that carries it or the ticket is ever logged.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Core.h"
#include "Platform.h"

class SecureSignInSession {
public:
    // The settings the requests use are read here, on the game thread: the requests never
    // read the settings themselves. The time limit starts now.
    SecureSignInSession(const FString& InAccount, const FString& InPassword);
    ~SecureSignInSession();
    SecureSignInSession(const SecureSignInSession&) = delete;
    SecureSignInSession& operator=(const SecureSignInSession&) = delete;

    FString Account;
    FString Password;
    FString TrustedCA;
    FString SignInSite;
    std::chrono::steady_clock::time_point Deadline;
    // Raised from another thread, it ends the requests.
    std::atomic<int> Cancelled{0};
    // Why no ticket came, when a step could tell (for the log; no secret in it).
    const TCHAR* Failure = nullptr;
};

enum { SECURESIGNIN_MaxRedirects = 5 };

// The login server's address (the secure scheme, then host and path) from the nexus at
// NexusAddress (host and path, with or without a scheme). 0 when none was found.
UBOOL SecureSignInGetLoginServer(SecureSignInSession* Session, const FString& NexusAddress, FString& OutLoginAddress);
// The ticket for the challenge from the login server. 0 when none came.
UBOOL SecureSignInLogin(SecureSignInSession* Session, const FString& LoginAddress, const FString& Challenge,
                        FString& OutTicket);

// The whole secure sign-in (the nexus, then the login server) on a thread of its own. When it
// ends (a ticket, none, or its time limit reached) the thread posts Msg with WParam and
// LParam to Window, which the game's message loop delivers like a socket's notification; the
// one who started it reads the result there. A sign-in given up posts nothing.
class SecureSignInJob {
public:
    SecureSignInJob(std::unique_ptr<SecureSignInSession> InSession, const FString& InNexus, const FString& InChallenge, HWND Window,
                    UINT Msg, WPARAM WParam, LPARAM LParam);
    // Gives a sign-in still running up without waiting for it: the game thread only raises
    // the cancel flag. The thread's request ends within about 10 ms of it (WinInet.h), and
    // the thread is joined once it has ended (see SecureSignIn.cpp).
    ~SecureSignInJob();
    SecureSignInJob(const SecureSignInJob&) = delete;
    SecureSignInJob& operator=(const SecureSignInJob&) = delete;

    UBOOL IsDone() const;
    // Once done: 1 with the ticket; 0 with why not (null when no step could tell).
    UBOOL GetTicket(FString& OutTicket, const TCHAR*& OutFailure) const;

    // What the job and its thread share; the thread keeps it alive after the job is gone.
    struct FWork;

private:
    std::shared_ptr<FWork> Work;
    std::thread Worker;
};

// The parts of the exchange, for the tests and the simulated service's checks.
namespace SecureSignInText {
// The login address from the nexus's raw headers ("" without "DALogin=").
FString LoginAddressFromHeaders(const FString& Headers);
// The ticket from the login server's raw headers, between "from-PP='" and the next "'". 0
// (the ticket empty) without that frame, for an empty ticket, and for one holding a blank or a
// control character: it would change the command line it goes into.
UBOOL TicketFromHeaders(const FString& Headers, FString& OutTicket);
// The Authorization header line (without CRLF) for the account, password and challenge, with
// the service's site of the settings or the one given.
FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge);
FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge, const FString& Site);
// The account with its first "@" as "%40".
FString SignInName(const FString& Account);
}  // namespace SecureSignInText
