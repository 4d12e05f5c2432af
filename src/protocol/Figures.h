// The whole numbers that a message carries, found by the names of their table and field, so that all of them can be
// checked in one place. The message's schema travels inside the program.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "protocol/Messages.h"

namespace NetCommon {

// One whole number in a message body: a field, or an element of a vector field.
class Figure {
 public:
  Figure(std::string_view table, std::string_view field, int type, const uint8_t* at)
      : Table(table), Field(field), m_Type(type), m_At(at) {}

  int64_t Value() const;
  // The least and the most that the field's type holds.
  int64_t Least() const;
  int64_t Most() const;
  // Writes `value`, cut to the type, where the figure lies. Only for a body that its caller owns.
  void Set(int64_t value) const;

  std::string_view Table;  // without the namespace: "Data_Hero"
  std::string_view Field;

 private:
  int m_Type;  // a reflection::BaseType
  const uint8_t* m_At;
};

// Calls `visit` for every whole number that is present in `body`, a verified table of the kind that `id` names, nested
// tables and vectors included. Bools and enumerations count too.
void ForEachFigure(PacketID id, std::span<const uint8_t> body, const std::function<void(const Figure&)>& visit);

// Whether that table of the schema has that field; any table, if `table` is empty.
bool IsField(std::string_view table, std::string_view field);

// The schema of all messages, in the binary form of the flatc compiler. Written by the build.
std::span<const uint8_t> SchemaBytes();

}  // namespace NetCommon
