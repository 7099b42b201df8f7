#pragma once
// Detached signatures of downloaded bytes: an Ed25519 signature (64 bytes, as `openssl pkeyutl -sign
// -rawin` writes it) checked against the signer's public key in PEM form ("-----BEGIN PUBLIC KEY-----").
// The check is OpenSSL's; nothing of it is our own cryptography.

#include <string_view>

namespace net {

// True only when signature is a valid Ed25519 signature of bytes by the key publicKeyPem holds. A key that
// cannot be read, or is of another kind, verifies nothing.
bool VerifyDetachedSignature(std::string_view bytes, std::string_view signature, std::string_view publicKeyPem);

} // namespace net
