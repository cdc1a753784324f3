// The secure sign-in reads the headers of the nexus's and the login server's answers: the
// login address and the ticket are cut out of any text, and names are escaped and unescaped.
#include "MsnUtil.h"
#include "SecureSignIn.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    const FString Headers = Util::Utf8ToWide((const char*)Data, Size);
    SecureSignInText::LoginAddressFromHeaders(Headers);
    FString Ticket;
    SecureSignInText::TicketFromHeaders(Headers, Ticket);
    const FString Decoded = Util::DecodeUrlText(Headers);
    Util::EncodeUrlText(Decoded);
    SecureSignInText::AuthorizationHeader(Headers, Decoded, Ticket);
    return 0;
}
