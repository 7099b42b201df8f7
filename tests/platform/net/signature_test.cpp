// Detached Ed25519 signatures, checked against keys and signatures the test makes with OpenSSL itself.

#include "platform/net/signature.h"

#include "tests/support/signing_keys.h"

#include <gtest/gtest.h>

#include <openssl/rsa.h>

#include <string>

namespace {

// Makes its own keys, signs a short script with one of them and hands VerifyDetachedSignature a
// table of bytes, signature and key. The first row passes the true three and must verify. Each
// later row changes one of the three and must give false, so a wrong length, an empty string or an
// unusable key has to come back as a refusal.
TEST(DetachedSignature, OnlyTheSignersSignatureOfTheVeryBytesVerifies)
{
    using namespace test;
    SigningKey publisher = NewSigningKey();
    SigningKey stranger = NewSigningKey();
    // An RSA public key is well-formed PEM, so its row tests the kind of key rather than the
    // reading of it.
    SigningKey rsa(EVP_RSA_gen(2048));
    ASSERT_TRUE(publisher && stranger && rsa);
    const std::string program = "#!/bin/sh\necho updater\n";
    const std::string signature = SignatureOf(publisher.get(), program);
    // The rows for a cut and a longer signature rest on this length: they pass 63 and 65 bytes.
    ASSERT_EQ(signature.size(), 64u);
    std::string flipped = signature;
    flipped[10] = char(flipped[10] ^ 0x01);
    const std::string key = PublicKeyPem(publisher.get());
    const struct {
        const char* what;
        std::string bytes, signature, key;
        bool verifies;
    } cases[] = {
        { "the publisher's signature", program, signature, key, true },
        { "one byte of the program changed", "#!/bin/sh\necho updates\n", signature, key, false },
        { "one more byte", program + "\n", signature, key, false },
        { "a stranger's signature", program, SignatureOf(stranger.get(), program), key, false },
        { "checked against the stranger's key", program, signature, PublicKeyPem(stranger.get()), false },
        { "a bit of the signature flipped", program, flipped, key, false },
        { "a cut signature", program, signature.substr(0, 63), key, false },
        { "a longer signature", program, signature + '\0', key, false },
        { "no signature", program, "", key, false },
        { "no key", program, signature, "", false },
        { "a damaged key", program, signature, key.substr(0, 40) + "x" + key.substr(41), false },
        { "a key of another kind", program, signature, PublicKeyPem(rsa.get()), false },
    };
    // The label is printed on a mismatch, since the loop gives all rows one source line.
    for (const auto& c : cases)
        EXPECT_EQ(net::VerifyDetachedSignature(c.bytes, c.signature, c.key), c.verifies) << c.what;
}

} // namespace
