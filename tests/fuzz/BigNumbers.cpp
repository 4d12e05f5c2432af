// Feeds any text and any float to the big-number readers. What they accept must survive being shown and read back.
#include <cstdlib>
#include <cstring>

#include "core/Util.h"

namespace {

void CheckShortText(const BigInteger& value) {
  const std::string text = Util::ParseString(value);
  const BigInteger readBack = Util::ParseBigInteger(text);
  if (readBack > value || Util::ParseString(readBack) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto value = Util::TryParseBigInteger(text)) CheckShortText(*value);
  if (const auto value = Util::TryParseBigInteger(text, 10)) CheckShortText(value->Abs());

  float number = 0;
  if (size >= sizeof number) std::memcpy(&number, data, sizeof number);
  CheckShortText(Util::ParseBigInteger(number).Abs());
  return 0;
}
