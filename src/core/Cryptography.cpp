/*
 * Encrypts and decrypts text with AES-256-CBC through OpenSSL and carries the bytes as Base64.
 * Decryption runs FromBase64, then RunCipher, then a pass that makes the result valid UTF-8;
 * encryption runs RunCipher, then ToBase64. Both directions share one key and return nothing as
 * soon as a step fails.
 */
#include "core/Cryptography.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "base/Numbers.h"
#include "base/Text.h"

namespace Cryptography {
namespace {

constexpr std::string_view KEY = VEDAN_TABLE_KEY;
static_assert(KEY.size() == 32, "VEDAN_TABLE_KEY must have 32 characters");
constexpr std::string_view KEY_256 = KEY;
// The initialisation vector: the first 16 characters of the key, one AES block, so equal plain
// texts give equal results.
constexpr std::string_view KEY_128 = KEY.substr(0, 16);

// The library counts in int, and Base64 makes a text a third longer.
constexpr size_t MaxSize = std::numeric_limits<int>::max() / 2;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input need 32 of output; the extra
  // room covers that.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(KEY_256), Bytes(KEY_128), direction) &&
      EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), Count(input)) &&
      EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
  // Decryption also ends here when the length is no multiple of 16 or the padding does not fit.
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, plus one for the zero byte that the library
  // appends: 32 bytes need 11 * 4 + 1 = 45, cut to 44 afterwards.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Count(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library reads "=" as zero bits wherever it stands, and counts the bytes that it stands for.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;

  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), Count(text));
  // Each four characters must have given three bytes; "QQ==" gives 3, from which the two padding
  // bytes are then taken, leaving 1.
  if (size < 0 || static_cast<size_t>(size) * 4 != text.size() * 3) return std::nullopt;
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace

std::optional<std::string> DecryptAES256(std::string_view encrypt) {
  if (encrypt.size() > MaxSize) return std::nullopt;
  const auto cipherBytes = FromBase64(std::string(encrypt));
  if (!cipherBytes) return std::nullopt;
  const auto plain = RunCipher(*cipherBytes, Decrypt);
  if (!plain) return std::nullopt;
  return Text::Encode(Text::Decode(*plain));
}

std::optional<std::string> EncryptAES256(std::string_view plain) {
  if (plain.size() > MaxSize) return std::nullopt;
  const auto cipherBytes = RunCipher(plain, Encrypt);
  if (!cipherBytes) return std::nullopt;
  return ToBase64(*cipherBytes);
}

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(Bytes(bytes), bytes.size(), digest);
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace Cryptography
