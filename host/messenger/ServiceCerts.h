// Certificates of the simulated messenger service (ServiceCerts.cpp).
#pragma once

#include <openssl/ssl.h>

#include <string>

struct FServiceCerts {
    // Makes the authority, writes its certificate to Dir/messenger-test-ca.pem (CAFile) and
    // the three server contexts.
    bool Make(const std::string& Dir, std::string& Error);
    ~FServiceCerts();

    std::string CAFile;
    SSL_CTX* Good = nullptr;        // 127.0.0.1 and localhost, signed by the authority
    SSL_CTX* OtherName = nullptr;   // signed by the authority, for another host name
    SSL_CTX* NotTrusted = nullptr;  // 127.0.0.1, signed by an authority nobody trusts
};
