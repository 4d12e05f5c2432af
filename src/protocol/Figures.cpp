/*
 * Walks a verified FlatBuffers body with the help of the reflection schema and hands each whole
 * number or text that is present to a callback. VisitTable and VisitField call each other to get
 * down through nested tables and vectors. Numbers are read and written where they lie in the body.
 * Text changes are gathered in a map keyed by the address of the old string, and once the walk is
 * over Copy builds a new body from the old one and that map. The old body must therefore stay in
 * place and unmoved until Copy has finished.
 */
#include "protocol/Figures.h"

#include <flatbuffers/reflection.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace NetCommon {
namespace {

using reflection::BaseType;

// The schema is used where its bytes lie, without a copy, so the reference holds for the whole run
// of the program.
const reflection::Schema& Schema() {
  static const reflection::Schema& schema = *reflection::GetSchema(SchemaBytes().data());
  return schema;
}

// Schema objects are keyed by their full name, so "Data_Hero" is looked up as
// "NetCommon.Data_Hero". The result is null when the schema has no such table, and callers have to
// check for that.
const reflection::Object* ObjectNamed(std::string_view table) {
  return Schema().objects()->LookupByKey(("NetCommon." + std::string(table)).c_str());
}

// For "NetCommon.Data_Hero" the last dot is at 9, so the name is cut from 10. Without a dot, rfind
// gives npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string_view ShortName(const reflection::Object& object) {
  std::string_view name = object.name()->string_view();
  return name.substr(name.rfind('.') + 1);
}

// Goes through memcpy because a byte pointer may not simply be read as another number type. Signed
// types keep their sign when widened to 64 bits.
template <class Number>
int64_t Read(const uint8_t* at) {
  Number number;
  std::memcpy(&number, at, sizeof number);
  return static_cast<int64_t>(number);
}

// Clamps before narrowing, so a value that is too large does not wrap: 300 written to a uint8_t
// becomes 255, and -5 becomes 0. The const_cast is valid only because callers of Figure::Set own
// the body and may change it.
template <class Number>
void Write(const uint8_t* at, int64_t value) {
  const auto number = static_cast<Number>(
      std::clamp<int64_t>(value, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
  std::memcpy(const_cast<uint8_t*>(at), &number, sizeof number);
}

// Both ends fit in int64_t because WithNumberType hands out no uint64_t.
template <class Number>
constexpr std::pair<int64_t, int64_t> RangeOf() {
  return {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()};
}

// Calls `job` with a value of the number type that `type` names, or not at all for a type that is no whole number.
// An unsigned long is read as a signed one: the schema has none.
template <class Job>
void WithNumberType(int type, Job&& job) {
  // The zero passed to `job` only carries its type; the callers' lambdas ignore its value. Floats,
  // texts, tables and vectors end in the default branch, where `job` is not called.
  switch (static_cast<BaseType>(type)) {
    case BaseType::Bool:
    case BaseType::UType:
    case BaseType::UByte:
      return job(uint8_t{});
    case BaseType::Byte:
      return job(int8_t{});
    case BaseType::Short:
      return job(int16_t{});
    case BaseType::UShort:
      return job(uint16_t{});
    case BaseType::Int:
      return job(int32_t{});
    case BaseType::UInt:
      return job(uint32_t{});
    case BaseType::Long:
    case BaseType::ULong:
      return job(int64_t{});
    default:
      return;
  }
}

// Asks WithNumberType instead of keeping a second list of types, so the two cannot disagree on
// what a whole number is.
bool IsWhole(int type) {
  bool whole = false;
  WithNumberType(type, [&](auto) { whole = true; });
  return whole;
}

// What a walk through a body calls: for whole numbers, for texts, or for both.
struct Visitors {
  // A null callback means that values of that kind are passed over.
  const std::function<void(const Figure&)>* whole = nullptr;
  const std::function<void(const TextFigure&)>* text = nullptr;
  TextFigure::Changes* changes = nullptr;  // none for a body that is only read
};

// Declared ahead because VisitField calls it for nested tables while it calls VisitField for each
// field.
void VisitTable(const reflection::Object& object, const flatbuffers::Table& table, const Visitors& visit);

void VisitField(const reflection::Object& object, const reflection::Field& field, const flatbuffers::Table& table,
                const Visitors& visit) {
  const reflection::Type& type = *field.type();
  const std::string_view name = field.name()->string_view();
  const auto& objects = *Schema().objects();
  if (IsWhole(type.base_type())) {
    // An absent field has no address and is not visited, even though its accessor would report a
    // default. Figure::Beside is the way to see such a default.
    if (const uint8_t* at = table.GetAddressOf(field.offset()); at && visit.whole)
      (*visit.whole)(Figure(ShortName(object), name, type.base_type(), at, &object, &table));
  } else if (type.base_type() == BaseType::String) {
    if (const flatbuffers::String* text = flatbuffers::GetFieldS(table, field); text && visit.text)
      (*visit.text)(TextFigure(ShortName(object), name, text, visit.changes));
  } else if (type.base_type() == BaseType::Obj) {
    if (const auto* inner = flatbuffers::GetFieldT(table, field)) VisitTable(*objects.Get(type.index()), *inner, visit);
  } else if (type.base_type() == BaseType::Vector) {
    const flatbuffers::VectorOfAny* vector = flatbuffers::GetFieldAnyV(table, field);
    if (!vector) return;
    if (IsWhole(type.element()) && visit.whole) {
      // Numbers lie side by side in the vector, so element i starts i * size bytes after Data():
      // the third int32_t is at byte 8.
      const size_t size = flatbuffers::GetTypeSize(type.element());
      for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
        (*visit.whole)(Figure(ShortName(object), name, type.element(), vector->Data() + i * size, &object, &table));
      }
    } else if (type.element() == BaseType::String && visit.text) {
      for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
        // A vector of strings holds offsets, not the strings themselves. This follows the offset,
        // so the address is that of the string, the same one that Copy later looks up.
        const auto* text = flatbuffers::GetAnyVectorElemPointer<const flatbuffers::String>(vector, i);
        (*visit.text)(TextFigure(ShortName(object), name, text, visit.changes));
      }
    } else if (type.element() == BaseType::Obj) {
      for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
        // For a vector of tables, the type's index names the table of its elements in the schema's
        // object list.
        VisitTable(*objects.Get(type.index()),
                   *flatbuffers::GetAnyVectorElemPointer<const flatbuffers::Table>(vector, i), visit);
      }
    }
  }
}

void VisitTable(const reflection::Object& object, const flatbuffers::Table& table, const Visitors& visit) {
  for (const reflection::Field* field : *object.fields()) VisitField(object, *field, table, visit);
}

// Writing a body again, with some of its texts changed. The schema has neither structs nor unions, so a table holds
// only numbers, texts, tables and vectors of them.
class Copy {
 public:
  // Only a reference to the changes is kept, so the map has to outlive this object.
  explicit Copy(const TextFigure::Changes& changes) : m_Changes(changes) {
    // A number that is present stays present, even at its default.
    m_Builder.ForceDefaults(true);
  }

  // Copies the finished bytes out, because the builder's buffer goes away with this object. The
  // root's bytes are read throughout, so they must not change before this returns.
  std::vector<uint8_t> Of(const reflection::Object& object, const flatbuffers::Table& root) {
    m_Builder.Finish(flatbuffers::Offset<void>(Table(object, root)));
    return {m_Builder.GetBufferPointer(), m_Builder.GetBufferPointer() + m_Builder.GetSize()};
  }

 private:
  // A removed text gets here only as an element of a vector, since Table skips removed fields. It
  // is written as an empty string, which keeps the later elements at their indexes.
  flatbuffers::uoffset_t Text(const flatbuffers::String& text) {
    const auto changed = m_Changes.find(&text);
    if (changed != m_Changes.end()) return m_Builder.CreateString(changed->second.value_or("")).o;
    return m_Builder.CreateString(text.c_str(), text.size()).o;
  }

  // True only for a text that the map holds without a value. A text that is not in the map was not
  // changed and is kept.
  bool IsLeftOut(const flatbuffers::String& text) const {
    const auto changed = m_Changes.find(&text);
    return changed != m_Changes.end() && !changed->second;
  }

  // Strings and tables are written first and their offsets collected, because the builder cannot
  // start another object while a vector is being built. The offsets stay valid when the builder's
  // buffer grows.
  flatbuffers::uoffset_t Vector(const reflection::Type& type, const flatbuffers::VectorOfAny& vector) {
    const auto& objects = *Schema().objects();
    std::vector<flatbuffers::Offset<void>> elements;
    if (type.element() == BaseType::String) {
      for (flatbuffers::uoffset_t i = 0; i < vector.size(); ++i) {
        elements.emplace_back(Text(*flatbuffers::GetAnyVectorElemPointer<const flatbuffers::String>(&vector, i)));
      }
      return m_Builder.CreateVector(elements).o;
    }
    if (type.element() == BaseType::Obj) {
      for (flatbuffers::uoffset_t i = 0; i < vector.size(); ++i) {
        elements.emplace_back(Table(*objects.Get(type.index()),
                                    *flatbuffers::GetAnyVectorElemPointer<const flatbuffers::Table>(&vector, i)));
      }
      return m_Builder.CreateVector(elements).o;
    }
    // What remains are vectors of numbers, floats included, which are copied as one block of
    // bytes.
    const size_t size = flatbuffers::GetTypeSize(type.element());
    uint8_t* bytes = nullptr;
    const flatbuffers::uoffset_t copy = m_Builder.CreateUninitializedVector(vector.size(), size, &bytes);
    // An empty vector has nothing to copy, but it has been created above and so stays present in
    // the new body.
    if (vector.size() > 0) std::memcpy(bytes, vector.Data(), vector.size() * size);
    return copy;
  }

  // Works in two passes over the fields: the first writes strings, nested tables and vectors and
  // remembers their offsets, the second adds the numbers while the table is open.
  flatbuffers::uoffset_t Table(const reflection::Object& object, const flatbuffers::Table& table) {
    // What a table points to is written before the table.
    std::vector<std::pair<flatbuffers::voffset_t, flatbuffers::uoffset_t>> children;
    for (const reflection::Field* field : *object.fields()) {
      const reflection::Type& type = *field->type();
      // A field that is absent in the old table stays absent in the new one, so readers still get
      // its default from the schema.
      if (!table.GetAddressOf(field->offset())) continue;
      if (type.base_type() == BaseType::String) {
        const flatbuffers::String& text = *flatbuffers::GetFieldS(table, *field);
        // A left-out text gets no offset here, so its field is absent in the new table and its
        // accessor returns null.
        if (!IsLeftOut(text)) children.emplace_back(field->offset(), Text(text));
      } else if (type.base_type() == BaseType::Obj) {
        children.emplace_back(field->offset(),
                              Table(*Schema().objects()->Get(type.index()), *flatbuffers::GetFieldT(table, *field)));
      } else if (type.base_type() == BaseType::Vector) {
        children.emplace_back(field->offset(), Vector(type, *flatbuffers::GetFieldAnyV(table, *field)));
      }
    }
    const flatbuffers::uoffset_t start = m_Builder.StartTable();
    for (const auto& [at, child] : children) m_Builder.AddOffset(at, flatbuffers::Offset<void>(child));
    for (const reflection::Field* field : *object.fields()) {
      const BaseType type = field->type()->base_type();
      const uint8_t* at = table.GetAddressOf(field->offset());
      // Fields that are not scalar were already added through `children`.
      if (!at || !flatbuffers::IsScalar(type)) continue;
      // Copied as bits, which keeps every number, floats included, exactly as it was.
      switch (flatbuffers::GetTypeSize(type)) {
        // The last argument is the default to compare with, not the schema's own. Without
        // ForceDefaults a stored 0 would be dropped, and a field whose schema default is 5 would
        // then read as 5.
        case 1:
          m_Builder.AddElement<uint8_t>(field->offset(), flatbuffers::ReadScalar<uint8_t>(at), 0);
          break;
        case 2:
          m_Builder.AddElement<uint16_t>(field->offset(), flatbuffers::ReadScalar<uint16_t>(at), 0);
          break;
        case 4:
          m_Builder.AddElement<uint32_t>(field->offset(), flatbuffers::ReadScalar<uint32_t>(at), 0);
          break;
        // The remaining scalars are 8 bytes wide: long integers and doubles.
        default:
          m_Builder.AddElement<uint64_t>(field->offset(), flatbuffers::ReadScalar<uint64_t>(at), 0);
          break;
      }
    }
    return m_Builder.EndTable(start);
  }

  const TextFigure::Changes& m_Changes;
  flatbuffers::FlatBufferBuilder m_Builder;
};

// A vector counts by its elements, so a vector of int64 is a field of whole numbers, while a
// vector of tables is neither that nor a field of texts. A null object has no fields.
bool HasField(const reflection::Object* object, std::string_view field, bool text) {
  const reflection::Field* found = object ? object->fields()->LookupByKey(std::string(field).c_str()) : nullptr;
  if (!found) return false;
  const reflection::Type& type = *found->type();
  const int base = type.base_type() == BaseType::Vector ? type.element() : type.base_type();
  return text ? base == BaseType::String : IsWhole(base);
}

bool HasFieldAnywhere(std::string_view table, std::string_view field, bool text) {
  if (!table.empty()) return HasField(ObjectNamed(table), field, text);
  return std::ranges::any_of(*Schema().objects(),
                             [&](const reflection::Object* object) { return HasField(object, field, text); });
}

}  // namespace

// WithNumberType returns nothing, so the lambda leaves its result in `value`.
int64_t Figure::Value() const {
  int64_t value = 0;
  WithNumberType(m_Type, [&]<class Number>(Number) { value = Read<Number>(m_At); });
  return value;
}

// The limits are those of the stored type. A Bool is handled as a uint8_t, so it goes from 0 to
// 255, not to 1.
int64_t Figure::Least() const {
  int64_t least = 0;
  WithNumberType(m_Type, [&]<class Number>(Number) { least = RangeOf<Number>().first; });
  return least;
}

int64_t Figure::Most() const {
  int64_t most = 0;
  WithNumberType(m_Type, [&]<class Number>(Number) { most = RangeOf<Number>().second; });
  return most;
}

// Takes effect at once: a later Value or Beside in the same visit sees the new number.
void Figure::Set(int64_t value) const {
  WithNumberType(m_Type, [&]<class Number>(Number) { Write<Number>(m_At, value); });
}

// A vector field gives nothing, since it has no single value. The Figure built at the end only
// decodes the number, so it needs no object or record of its own.
std::optional<int64_t> Figure::Beside(std::string_view field) const {
  const reflection::Field* found = m_Object ? m_Object->fields()->LookupByKey(std::string(field).c_str()) : nullptr;
  if (!found || !IsWhole(found->type()->base_type())) return std::nullopt;
  const uint8_t* at = m_Record->GetAddressOf(found->offset());
  if (!at) return found->default_integer();
  return Figure(Table, field, found->type()->base_type(), at).Value();
}

// Only records the new text under the old one's address, so Value still returns the old text
// during the visit. The last Set or Remove for a text decides.
void TextFigure::Set(std::string text) const {
  if (!m_Changes) throw std::logic_error("a text set in a body that is only read");
  (*m_Changes)[m_At] = std::move(text);
}

// Stores an entry without a value, which is different from an empty text: a field disappears
// instead of becoming "".
void TextFigure::Remove() const {
  if (!m_Changes) throw std::logic_error("a text left out of a body that is only read");
  (*m_Changes)[m_At] = std::nullopt;
}

// A message's table has the same name as its PacketID, which is how the root's type is found. An
// id without such a table, or an empty body, results in no calls.
void ForEachFigure(PacketID id, std::span<const uint8_t> body, const std::function<void(const Figure&)>& visit) {
  const reflection::Object* object = ObjectNamed(EnumNamePacketID(id));
  if (object && !body.empty()) VisitTable(*object, *flatbuffers::GetAnyRoot(body.data()), {.whole = &visit});
}

void ForEachTextFigure(PacketID id, std::vector<uint8_t>& body, const std::function<void(const TextFigure&)>& visit) {
  const reflection::Object* object = ObjectNamed(EnumNamePacketID(id));
  if (!object || body.empty()) return;
  TextFigure::Changes changes;
  const flatbuffers::Table& root = *flatbuffers::GetAnyRoot(body.data());
  VisitTable(*object, root, {.text = &visit, .changes = &changes});
  // Copy reads from `body` through `root`, and the assignment replaces `body` only after the new
  // bytes are complete. From then on `root` and the addresses in `changes` are no longer valid.
  // Without changes the body is left untouched.
  if (!changes.empty()) body = Copy(changes).Of(*object, root);
}

// Passes no map for changes, so Set and Remove throw in this visit.
void ForEachTextFigure(PacketID id, std::span<const uint8_t> body,
                       const std::function<void(const TextFigure&)>& visit) {
  const reflection::Object* object = ObjectNamed(EnumNamePacketID(id));
  if (object && !body.empty()) VisitTable(*object, *flatbuffers::GetAnyRoot(body.data()), {.text = &visit});
}

bool IsField(std::string_view table, std::string_view field) {
  return HasFieldAnywhere(table, field, false);
}

bool IsTextField(std::string_view table, std::string_view field) {
  return HasFieldAnywhere(table, field, true);
}

}  // namespace NetCommon
