// The figures that a message carries, whole numbers and texts, found by the names of their table and field, so that
// all of them can be checked in one place. The message's schema travels inside the program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Messages.h"

namespace reflection {
struct Object;
}

namespace NetCommon {

// One whole number in a message body: a field, or an element of a vector field.
class Figure {
 public:
  Figure(std::string_view table, std::string_view field, int type, const uint8_t* at,
         const reflection::Object* object = nullptr, const flatbuffers::Table* record = nullptr)
      : Table(table), Field(field), m_Type(type), m_At(at), m_Object(object), m_Record(record) {}

  int64_t Value() const;
  // The least and the most that the field's type holds.
  int64_t Least() const;
  int64_t Most() const;
  // Writes `value`, cut to the type, where the figure lies. Only for a body that its caller owns.
  void Set(int64_t value) const;
  // The whole number in another field of the same record, as a handler reads it: its default when it is absent.
  // Nothing if the record has no such field.
  std::optional<int64_t> Beside(std::string_view field) const;

  std::string_view Table;  // without the namespace: "Data_Hero"
  std::string_view Field;

 private:
  int m_Type;  // a reflection::BaseType
  const uint8_t* m_At;
  const reflection::Object* m_Object;
  const flatbuffers::Table* m_Record;
};

// Calls `visit` for every whole number that is present in `body`, a verified table of the kind that `id` names, nested
// tables and vectors included. Bools and enumerations count too.
void ForEachFigure(PacketID id, std::span<const uint8_t> body, const std::function<void(const Figure&)>& visit);

// One text in a message body: a string field, or an element of a vector of strings. Some carry a figure in decimal,
// such as an amount of gold too large for a whole number; which ones is for the caller to say by table and field.
class TextFigure {
 public:
  using Changes = std::map<const void*, std::optional<std::string>>;  // none to leave a text out

  TextFigure(std::string_view table, std::string_view field, const flatbuffers::String* at, Changes* changes)
      : Table(table), Field(field), m_At(at), m_Changes(changes) {}

  std::string_view Value() const { return m_At->string_view(); }
  // Puts `text` in its place. A text cannot grow where it lies, so the body is written again once the visit is over.
  // Only in a visit of a body that its caller owns.
  void Set(std::string text) const;
  // Leaves the text out, as a server that sends nothing there. An element of a vector becomes empty instead.
  void Remove() const;

  std::string_view Table;
  std::string_view Field;

 private:
  const flatbuffers::String* m_At;
  Changes* m_Changes;
};

// Calls `visit` for every text that is present in `body`, as ForEachFigure does for whole numbers. If it set any, the
// body is written again with the new texts and everything else as it was.
void ForEachTextFigure(PacketID id, std::vector<uint8_t>& body, const std::function<void(const TextFigure&)>& visit);
// The same, only to read.
void ForEachTextFigure(PacketID id, std::span<const uint8_t> body, const std::function<void(const TextFigure&)>& visit);

// Whether that table of the schema has that field, of whole numbers; any table, if `table` is empty.
bool IsField(std::string_view table, std::string_view field);
// The same, for a field of texts.
bool IsTextField(std::string_view table, std::string_view field);

// The schema of all messages, in the binary form of the flatc compiler. Written by the build.
std::span<const uint8_t> SchemaBytes();

}  // namespace NetCommon
