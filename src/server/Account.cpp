/*
 * Converts an account to JSON and back with templates that pick a form by the type of each value.
 * Records become objects, maps become objects with their keys as text, other ranges become lists,
 * and the rest become single values. Write and Read call themselves for nested values and must
 * agree on each form. Reading throws on a value of the wrong kind.
 */
#include "server/Account.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Text.h"

namespace server {
namespace {

using nlohmann::json;

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// A map is also a range, so Write and Read must test for this before Sequence.
template <class T>
concept Keyed = requires {
  typename T::mapped_type;
};

template <class T>
concept Optional = requires(T value) {
  value.has_value();
};

// A string is a range of characters and would otherwise be stored as a list.
template <class T>
concept Sequence = std::ranges::range<T> && !std::is_same_v<T, std::string>;

template <class T>
T Required(std::optional<T> parsed) {
  if (!parsed) throw std::runtime_error("not a number");
  return *parsed;
}

// A number of another size, or with a fraction, would become some other value, or one that C++ leaves undefined.
template <class T>
T WholeNumber(const json& stored) {
  if (stored.is_number_unsigned() && stored.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max()))
    return static_cast<T>(stored.get<uint64_t>());
  // The library counts unsigned numbers as integers too. They are excluded here, because one that
  // failed the test above could turn negative as an int64_t.
  if (stored.is_number_integer() && !stored.is_number_unsigned()) {
    const int64_t number = stored.get<int64_t>();
    if (std::in_range<T>(number)) return static_cast<T>(number);
  }
  throw std::runtime_error(Format("{0} is not a whole number from {1} to {2}", stored.dump(),
                                  std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Names and fields are matched by position, so kFieldNames and Fields() must have the same order
// and count.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
  static const std::vector<std::string> names = Text::Words(Text::Replace(T::kFieldNames, ",", " "));
  auto name = names.begin();
  std::apply([&](auto&... fields) { (visit(*name++, fields), ...); }, record.Fields());
}

template <class T>
json Write(const T& value) {
  json stored;
  if constexpr (Record<T>) {
    ForEachField(value, [&](const std::string& name, const auto& field) { stored[name] = Write(field); });
  } else if constexpr (Keyed<T>) {
    stored = json::object();
    for (const auto& [key, entry] : value) stored[ToText(key)] = Write(entry);
  } else if constexpr (Sequence<T>) {
    stored = json::array();
    for (const auto& entry : value) stored.push_back(Write(entry));
  } else if constexpr (Optional<T>) {
    // An empty optional stays null, which Read turns back into an empty one.
    if (value) stored = Write(*value);
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    stored = value.ToString();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    stored = value.Ticks();
  } else {
    stored = value;
  }
  return stored;
}

template <class T>
void Read(const json& stored, T& value);

template <class T>
void ReadRecord(const json& stored, T& record) {
  if (!stored.is_object()) throw std::runtime_error("not an object");
  // A field that is absent from the JSON keeps its present value. Each level puts its name before
  // the error, so a bad field b in record a is reported as "a: b: ...".
  ForEachField(record, [&](const std::string& name, auto& field) {
    try {
      if (stored.contains(name)) Read(stored[name], field);
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  });
}

// The old elements are discarded, not merged. Fields missing from an element thus get the defaults
// of a new one.
template <class T>
void ReadSequence(const json& stored, T& sequence) {
  if (!stored.is_array()) throw std::runtime_error("not a list");
  sequence = {};
  for (size_t i = 0; i < stored.size(); ++i) {
    typename T::value_type entry{};
    Read(stored[i], entry);
    if constexpr (requires { sequence.clear(); }) {
      sequence.insert(sequence.end(), std::move(entry));
    } else {
      // A fixed-size array has no clear. A longer list makes at() throw, and a shorter one leaves
      // the remaining elements at their defaults.
      sequence.at(i) = std::move(entry);
    }
  }
}

template <class T>
void Read(const json& stored, T& value) {
  if constexpr (Record<T>) {
    ReadRecord(stored, value);
  } else if constexpr (Keyed<T>) {
    value.clear();
    for (const auto& [key, entry] : stored.items()) Read(entry, value[Required(Text::ParseInt(key))]);
  } else if constexpr (Sequence<T>) {
    ReadSequence(stored, value);
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!stored.is_null()) Read(stored, value.emplace());
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    // Accepts a plain JSON number as well as the text that Write produces.
    value = Required(BigInteger::Parse(stored.is_string() ? stored.get<std::string>() : stored.dump()));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    value = DateTime(stored.get<int64_t>());
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    value = WholeNumber<T>(stored);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(stored));
  } else {
    value = stored.get<T>();
  }
}

}  // namespace

std::string Account::ToJson() const {
  // Writes compact JSON. Bytes that are not valid UTF-8 are replaced instead of making dump throw.
  return Write(*this).dump(-1, ' ', false, json::error_handler_t::replace);
}

// If reading fails partway, the fields read before the failure keep their new values.
void Account::MergeJson(std::string_view text) {
  const json stored = json::parse(text, nullptr, false);
  if (stored.is_discarded()) throw std::runtime_error("an account is not valid JSON");
  Read(stored, *this);
}

}  // namespace server
