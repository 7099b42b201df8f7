/*
 * Checks a detached Ed25519 signature with OpenSSL: the arguments are screened, the PEM text is
 * parsed into a key through a memory BIO, and a one-shot verification decides. A bad length, an
 * unreadable key and a wrong signature all give the same false.
 */
#include "platform/net/signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace net {

namespace {

    struct BioFree {
        void operator()(BIO* bio) const { BIO_free(bio); }
    };
    struct KeyFree {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct ContextFree {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };

    constexpr size_t kSignatureBytes = 64;

} // namespace

bool VerifyDetachedSignature(std::string_view bytes, std::string_view signature, std::string_view publicKeyPem)
{
    if (signature.size() != kSignatureBytes || publicKeyPem.empty())
        return false;
    // The BIO reads the caller's characters in place, so publicKeyPem has to outlive it. The
    // explicit length spares the view a terminating zero.
    std::unique_ptr<BIO, BioFree> pem(BIO_new_mem_buf(publicKeyPem.data(), int(publicKeyPem.size())));
    std::unique_ptr<EVP_PKEY, KeyFree> key(pem ? PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    // EVP_DigestVerify can answer a negative number for an error as well as 0 for a mismatch, so
    // only exactly 1 counts as success.
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // Ed25519 signs the message itself: no digest is named.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
               reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
        == 1;
}

} // namespace net
