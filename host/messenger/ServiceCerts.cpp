// The simulated messenger service's throw-away certificates: a test authority made at start-up,
// a server certificate it signs for 127.0.0.1 and localhost, and two broken ones for the
// tests (one from an authority nobody trusts, one for another host name).
#include "ServiceCerts.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace {

// Makes a fresh elliptic-curve key on the P-256 curve, or returns null if that fails, which Make
// checks before it builds any certificate.
EVP_PKEY* NewKey() { return EVP_EC_gen("P-256"); }

bool AddExtension(X509* Cert, X509* Issuer, int Nid, const char* Value) {
    X509V3_CTX Ctx;
    X509V3_set_ctx_nodb(&Ctx);
    // Giving both the issuer and the subject lets extensions that are derived from a certificate,
    // such as the subject key identifier "hash", be computed; X509_add_ext stores its own copy, so
    // the built extension is freed here.
    X509V3_set_ctx(&Ctx, Issuer, Cert, nullptr, nullptr, 0);
    X509_EXTENSION* Ext = X509V3_EXT_conf_nid(nullptr, &Ctx, Nid, Value);
    if (!Ext) return false;
    X509_add_ext(Cert, Ext, -1);
    X509_EXTENSION_free(Ext);
    return true;
}

// With no Issuer the certificate is self-signed: its issuer name is its own subject and it is
// signed with its own Key; with an Issuer, IssuerKey must be that issuer's key.
X509* MakeCert(EVP_PKEY* Key, const char* CommonName, X509* Issuer, EVP_PKEY* IssuerKey, bool bAuthority,
               const char* AltNames, long Serial) {
    X509* Cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, which the extensions below need.
    X509_set_version(Cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(Cert), Serial);
    // The certificate is valid from one hour ago until seven days ahead (7*24*3600 = 604800
    // seconds), so a small clock difference does not make a new certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(Cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(Cert), 7L * 24 * 3600);
    X509_set_pubkey(Cert, Key);
    X509_NAME* Name = X509_get_subject_name(Cert);
    X509_NAME_add_entry_by_txt(Name, "O", MBSTRING_ASC, (const unsigned char*)"Velpane test", -1, -1, 0);
    X509_NAME_add_entry_by_txt(Name, "CN", MBSTRING_ASC, (const unsigned char*)CommonName, -1, -1, 0);
    X509_set_issuer_name(Cert, Issuer ? X509_get_subject_name(Issuer) : Name);
    X509* IssuerCert = Issuer ? Issuer : Cert;
    if (bAuthority) {
        AddExtension(Cert, IssuerCert, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(Cert, IssuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(Cert, IssuerCert, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(Cert, IssuerCert, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(Cert, IssuerCert, NID_key_usage, "critical,digitalSignature");
        AddExtension(Cert, IssuerCert, NID_ext_key_usage, "serverAuth");
        AddExtension(Cert, IssuerCert, NID_subject_alt_name, AltNames);
    }
    X509_sign(Cert, IssuerKey ? IssuerKey : Key, EVP_sha256());
    return Cert;
}

// Opens the file for writing, replacing its contents, and returns true only if the PEM write
// succeeded; the file is closed in both cases.
bool WritePem(const std::string& Path, X509* Cert) {
    FILE* F = fopen(Path.c_str(), "w");
    if (!F) return false;
    const bool bOk = PEM_write_X509(F, Cert) == 1;
    fclose(F);
    return bOk;
}

// Builds a server context that refuses anything older than TLS 1.2; the context keeps its own
// references to the certificate and key.
SSL_CTX* MakeContext(X509* Cert, EVP_PKEY* Key) {
    SSL_CTX* Ctx = SSL_CTX_new(TLS_server_method());
    if (!Ctx) return nullptr;
    SSL_CTX_set_min_proto_version(Ctx, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate(Ctx, Cert) != 1 || SSL_CTX_use_PrivateKey(Ctx, Key) != 1) {
        SSL_CTX_free(Ctx);
        return nullptr;
    }
    return Ctx;
}

}  // namespace

// All three server certificates share ServerKey, and serials 1 to 5 are distinct; only the
// authority's certificate goes to disk for clients to trust.
bool FServiceCerts::Make(const std::string& Dir, std::string& Error) {
    EVP_PKEY* CAKey = NewKey();
    EVP_PKEY* ServerKey = NewKey();
    EVP_PKEY* StrangerKey = NewKey();
    if (!CAKey || !ServerKey || !StrangerKey) {
        Error = "no keys could be made";
        return false;
    }
    X509* CA = MakeCert(CAKey, "Velpane messenger test authority", nullptr, nullptr, true, nullptr, 1);
    X509* Server = MakeCert(ServerKey, "127.0.0.1", CA, CAKey, false, "IP:127.0.0.1,DNS:localhost", 2);
    // WrongName has the same key and authority as Server, so a client can reject it only because
    // of its host name.
    X509* WrongName = MakeCert(ServerKey, "other.invalid", CA, CAKey, false, "DNS:other.invalid", 3);
    X509* Stranger = MakeCert(StrangerKey, "Unknown authority", nullptr, nullptr, true, nullptr, 4);
    // Untrusted has Server's names and key but chains to Stranger, whose certificate is never
    // written out, so only the chain check can fail.
    X509* Untrusted = MakeCert(ServerKey, "127.0.0.1", Stranger, StrangerKey, false, "IP:127.0.0.1,DNS:localhost", 5);
    CAFile = Dir + "/messenger-test-ca.pem";
    if (!WritePem(CAFile, CA)) {
        Error = "the authority's certificate could not be written to " + CAFile;
        return false;
    }
    Good = MakeContext(Server, ServerKey);
    OtherName = MakeContext(WrongName, ServerKey);
    NotTrusted = MakeContext(Untrusted, ServerKey);
    // The contexts hold their own references, so the local certificates and keys are released
    // here.
    X509_free(CA);
    X509_free(Server);
    X509_free(WrongName);
    X509_free(Stranger);
    X509_free(Untrusted);
    EVP_PKEY_free(CAKey);
    EVP_PKEY_free(ServerKey);
    EVP_PKEY_free(StrangerKey);
    if (!Good || !OtherName || !NotTrusted) {
        Error = "the secure contexts could not be made";
        return false;
    }
    return true;
}

// Contexts left null by a failed or never-run Make are skipped.
FServiceCerts::~FServiceCerts() {
    if (Good) SSL_CTX_free(Good);
    if (OtherName) SSL_CTX_free(OtherName);
    if (NotTrusted) SSL_CTX_free(NotTrusted);
}
