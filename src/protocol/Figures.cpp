#include "protocol/Figures.h"

#include <flatbuffers/reflection.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace NetCommon {
namespace {

using reflection::BaseType;

const reflection::Schema& Schema() {
  static const reflection::Schema& schema = *reflection::GetSchema(SchemaBytes().data());
  return schema;
}

const reflection::Object* ObjectNamed(std::string_view table) {
  return Schema().objects()->LookupByKey(("NetCommon." + std::string(table)).c_str());
}

std::string_view ShortName(const reflection::Object& object) {
  std::string_view name = object.name()->string_view();
  return name.substr(name.rfind('.') + 1);
}

template <class Number>
int64_t Read(const uint8_t* at) {
  Number number;
  std::memcpy(&number, at, sizeof number);
  return static_cast<int64_t>(number);
}

template <class Number>
void Write(const uint8_t* at, int64_t value) {
  const auto number = static_cast<Number>(
      std::clamp<int64_t>(value, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
  std::memcpy(const_cast<uint8_t*>(at), &number, sizeof number);
}

template <class Number>
constexpr std::pair<int64_t, int64_t> RangeOf() {
  return {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()};
}

// Calls `job` with a value of the number type that `type` names, or not at all for a type that is no whole number.
// An unsigned long is read as a signed one: the schema has none.
template <class Job>
void WithNumberType(int type, Job&& job) {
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

bool IsWhole(int type) {
  bool whole = false;
  WithNumberType(type, [&](auto) { whole = true; });
  return whole;
}

void VisitTable(const reflection::Object& object, const flatbuffers::Table& table,
                const std::function<void(const Figure&)>& visit);

void VisitField(const reflection::Object& object, const reflection::Field& field, const flatbuffers::Table& table,
                const std::function<void(const Figure&)>& visit) {
  const reflection::Type& type = *field.type();
  const std::string_view name = field.name()->string_view();
  const auto& objects = *Schema().objects();
  if (IsWhole(type.base_type())) {
    if (const uint8_t* at = table.GetAddressOf(field.offset()))
      visit(Figure(ShortName(object), name, type.base_type(), at));
  } else if (type.base_type() == BaseType::Obj) {
    if (const auto* inner = flatbuffers::GetFieldT(table, field)) VisitTable(*objects.Get(type.index()), *inner, visit);
  } else if (type.base_type() == BaseType::Vector) {
    const flatbuffers::VectorOfAny* vector = flatbuffers::GetFieldAnyV(table, field);
    if (!vector) return;
    if (IsWhole(type.element())) {
      const size_t size = flatbuffers::GetTypeSize(type.element());
      for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
        visit(Figure(ShortName(object), name, type.element(), vector->Data() + i * size));
      }
    } else if (type.element() == BaseType::Obj) {
      for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i) {
        VisitTable(*objects.Get(type.index()),
                   *flatbuffers::GetAnyVectorElemPointer<const flatbuffers::Table>(vector, i), visit);
      }
    }
  }
}

void VisitTable(const reflection::Object& object, const flatbuffers::Table& table,
                const std::function<void(const Figure&)>& visit) {
  for (const reflection::Field* field : *object.fields()) VisitField(object, *field, table, visit);
}

}  // namespace

int64_t Figure::Value() const {
  int64_t value = 0;
  WithNumberType(m_Type, [&]<class Number>(Number) { value = Read<Number>(m_At); });
  return value;
}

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

void Figure::Set(int64_t value) const {
  WithNumberType(m_Type, [&]<class Number>(Number) { Write<Number>(m_At, value); });
}

void ForEachFigure(PacketID id, std::span<const uint8_t> body, const std::function<void(const Figure&)>& visit) {
  const reflection::Object* object = ObjectNamed(EnumNamePacketID(id));
  if (object && !body.empty()) VisitTable(*object, *flatbuffers::GetAnyRoot(body.data()), visit);
}

bool IsField(std::string_view table, std::string_view field) {
  const auto hasField = [&](const reflection::Object* object) {
    return object && object->fields()->LookupByKey(std::string(field).c_str());
  };
  if (!table.empty()) return hasField(ObjectNamed(table));
  return std::ranges::any_of(*Schema().objects(), hasField);
}

}  // namespace NetCommon
