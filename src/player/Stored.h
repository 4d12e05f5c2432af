// The player's values that are mirrored in the encrypted settings store.
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/platform/Settings.h"

// Sets `field` and writes it under `key`: a switch as 1 or 0, a time as its ticks in decimal.
template <class Value>
void Store(std::string_view key, Value& field, const Value& value) {
  field = value;
  if constexpr (std::is_same_v<Value, DateTime>) {
    engine::Secure().Set(key, std::to_string(value.Ticks()));
  } else {
    engine::Secure().Set(key, value);
  }
}

// A time that is absent or damaged is the earliest one.
inline DateTime StoredTime(std::string_view key) {
  return DateTime::ParseTicks(engine::Secure().Text(key)).value_or(DateTime());
}
