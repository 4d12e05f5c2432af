// The cipher of the packaged data tables: AES-256-CBC with PKCS#7 padding, carried as Base64.
// It keeps the tables from casual editing and no more, since the key ships with the program. Since the cipher itself
// notices no damage, the package also carries a digest of each table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Cryptography {

// Nothing on any failure. Bytes that are not UTF-8 come back as replacement characters.
std::optional<std::string> DecryptAES256(std::string_view encrypt);
std::optional<std::string> EncryptAES256(std::string_view plain);

// The SHA-256 of the bytes, as 64 small hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace Cryptography
