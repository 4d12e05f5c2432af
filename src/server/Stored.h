#pragma once

#include <tuple>

// Names the fields of a struct that are kept in the database, where they go by these names: a field that a stored
// account lacks keeps its default. They may be numbers, enumerations, text, BigInteger, DateTime, other such structs,
// and vectors, arrays, sets, optionals and int-keyed maps of all these.
#define STORED_FIELDS(...)                                 \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  auto Fields() {                                          \
    return std::tie(__VA_ARGS__);                          \
  }                                                        \
  auto Fields() const {                                    \
    return std::tie(__VA_ARGS__);                          \
  }
