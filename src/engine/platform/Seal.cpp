/*
 * Encrypts and decrypts strings through one routine, Cipher, which takes OpenSSL through the same
 * steps in both directions. A sealed value is the nonce, the tag and then the ciphertext, which is
 * as long as the value: 5 bytes become 12 + 16 + 5 = 33. Seal throws when it fails, while Unseal
 * returns nothing.
 */
#include "engine/platform/Seal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// The order matters: OpenSSL takes the number itself, 0 to decrypt and 1 to encrypt.
enum Direction { kDecrypt, kEncrypt };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> Cipher(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view label, std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  std::string output(input.size(), '\0');
  int written = 0;
  // The first failure ends the chain. The key's size is checked because OpenSSL reads 32 bytes
  // whatever the view's length. The label goes in before the input and without an output, so it is
  // authenticated but not encrypted. Decrypting needs the tag before the final step, which
  // compares it; encrypting has one only after that step.
  const bool done =
      context && key.size() == kSealKeySize &&
      EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) &&
      EVP_CipherUpdate(context, nullptr, &written, Bytes(label), static_cast<int>(label.size())) &&
      EVP_CipherUpdate(context, Writable(output), &written, Bytes(input), static_cast<int>(input.size())) &&
      (direction == kEncrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
      EVP_CipherFinal_ex(context, Writable(output) + output.size(), &written) &&
      (direction == kDecrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
  // When decrypting, the output may already hold text whose tag did not match, so it is dropped.
  if (!done) return std::nullopt;
  return output;
}

}  // namespace

std::string SecretBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random numbers");
  return bytes;
}

std::string Seal(std::string_view key, std::string_view label, std::string_view value) {
  // New for each call, since GCM loses its protection when a nonce repeats under one key.
  const std::string nonce = SecretBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto hidden = Cipher(kEncrypt, key, nonce, label, value, tag);
  if (!hidden) throw std::runtime_error("Cannot encrypt a setting");
  return nonce + tag + *hidden;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed) {
  // Below 28 bytes the nonce and tag are not all there, and a later substr could throw.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  std::string tag(sealed.substr(kNonceSize, kTagSize));
  return Cipher(kDecrypt, key, sealed.substr(0, kNonceSize), label, sealed.substr(kNonceSize + kTagSize), tag);
}

}  // namespace engine
