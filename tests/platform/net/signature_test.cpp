// Detached Ed25519 signatures, checked against keys and signatures the test makes with OpenSSL itself.

#include "platform/net/signature.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key NewKey(const char* type) { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, type)); }

std::string PublicPem(EVP_PKEY* key)
{
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(out, key);
    char* data = nullptr;
    long size = BIO_get_mem_data(out, &data);
    std::string pem(data, size_t(size));
    BIO_free(out);
    return pem;
}

std::string Sign(EVP_PKEY* key, const std::string& bytes)
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t size = 0;
    std::string signature;
    if (EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1
        && EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
            == 1) {
        signature.resize(size);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    EVP_MD_CTX_free(context);
    return signature;
}

TEST(DetachedSignature, OnlyTheSignersSignatureOfTheVeryBytesVerifies)
{
    Key publisher = NewKey("ED25519");
    Key stranger = NewKey("ED25519");
    Key rsa = Key(EVP_RSA_gen(2048));
    ASSERT_TRUE(publisher && stranger && rsa);
    const std::string program = "#!/bin/sh\necho updater\n";
    const std::string signature = Sign(publisher.get(), program);
    ASSERT_EQ(signature.size(), 64u);
    std::string flipped = signature;
    flipped[10] = char(flipped[10] ^ 0x01);
    const std::string key = PublicPem(publisher.get());
    const struct {
        const char* what;
        std::string bytes, signature, key;
        bool verifies;
    } cases[] = {
        { "the publisher's signature", program, signature, key, true },
        { "one byte of the program changed", "#!/bin/sh\necho updates\n", signature, key, false },
        { "one more byte", program + "\n", signature, key, false },
        { "a stranger's signature", program, Sign(stranger.get(), program), key, false },
        { "checked against the stranger's key", program, signature, PublicPem(stranger.get()), false },
        { "a bit of the signature flipped", program, flipped, key, false },
        { "a cut signature", program, signature.substr(0, 63), key, false },
        { "a longer signature", program, signature + '\0', key, false },
        { "no signature", program, "", key, false },
        { "no key", program, signature, "", false },
        { "a damaged key", program, signature, key.substr(0, 40) + "x" + key.substr(41), false },
        { "a key of another kind", program, signature, PublicPem(rsa.get()), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(net::VerifyDetachedSignature(c.bytes, c.signature, c.key), c.verifies) << c.what;
}

} // namespace
