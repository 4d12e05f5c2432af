// Authenticated encryption (AES-256-GCM) of short values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t kSealKeySize = 32;

// Bytes from the system's secure generator, which no seed repeats.
std::string SecretBytes(size_t count);

// The label is not stored, but the value only opens under the same one.
std::string Seal(std::string_view key, std::string_view label, std::string_view value);
// Nothing when the key or the label differs, or the bytes were changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view label, std::string_view sealed);

}  // namespace engine
