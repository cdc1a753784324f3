// The secure sign-in: the notification server's challenge turned into a ticket over two
// secure web requests. First the nexus names the login server ("DALogin=" of its answer's
// headers); then the login server gets the account, the password and the challenge in an
// Authorization header and answers with the ticket ("from-PP='ticket'").
//
// Both requests block the caller (the game's main thread) until they end, 10 s at most to
// connect and 30 s in all. The server's certificate and name are checked against the
// authorities of the TrustedCA setting (or the system's). A 302 answer is followed to its
// Location, at most MaxRedirects times in a row; an address is always asked for securely.
// Nothing of the password, the header that carries it or the ticket is ever logged.
#pragma once

#include "Core.h"

class SecureSignInSession {
public:
    SecureSignInSession(const FString& InAccount, const FString& InPassword) : Account(InAccount), Password(InPassword) {}
    ~SecureSignInSession();
    FString Account;
    FString Password;
};

enum { SECURESIGNIN_MaxRedirects = 5 };

// The login server's address (the secure scheme, then host and path) from the nexus at
// NexusAddress (host and path, with or without a scheme). 0 when none was found.
UBOOL SecureSignInGetLoginServer(SecureSignInSession* Session, const FString& NexusAddress, FString& OutLoginAddress);
// The ticket for the challenge from the login server. 0 when none came.
UBOOL SecureSignInLogin(SecureSignInSession* Session, const FString& LoginAddress, const FString& Challenge,
                        FString& OutTicket);

// The parts of the exchange, for the tests and the simulated service's checks.
namespace SecureSignInText {
// The login address from the nexus's raw headers ("" without "DALogin=").
FString LoginAddressFromHeaders(const FString& Headers);
// The ticket from the login server's raw headers; 0 without "from-PP".
UBOOL TicketFromHeaders(const FString& Headers, FString& OutTicket);
// The Authorization header line (without CRLF) for the account, password and challenge.
FString AuthorizationHeader(const FString& Account, const FString& Password, const FString& Challenge);
// The account with its first "@" as "%40".
FString SignInName(const FString& Account);
}  // namespace SecureSignInText
