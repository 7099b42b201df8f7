#pragma once
// Ed25519 keys and detached signatures for tests, made with OpenSSL itself: a publisher's key pair, its
// public key in PEM form, and a signature of some bytes.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <string>

namespace test {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using SigningKey = std::unique_ptr<EVP_PKEY, KeyFree>;

// A fresh key pair of the kind named ("ED25519").
inline SigningKey NewSigningKey(const char* type = "ED25519")
{
    return SigningKey(EVP_PKEY_Q_keygen(nullptr, nullptr, type));
}

inline std::string PublicKeyPem(EVP_PKEY* key)
{
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(out, key);
    char* data = nullptr;
    long size = BIO_get_mem_data(out, &data);
    std::string pem(data, size_t(size));
    BIO_free(out);
    return pem;
}

// The detached signature of bytes; empty when the key cannot sign.
inline std::string SignatureOf(EVP_PKEY* key, const std::string& bytes)
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t size = 0;
    std::string signature;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1
        && EVP_DigestSign(context, nullptr, &size, data, bytes.size()) == 1) {
        signature.resize(size);
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size, data, bytes.size()) != 1)
            signature.clear();
    }
    EVP_MD_CTX_free(context);
    return signature;
}

} // namespace test
