// A message of any kind with every field of its schema present, those that the server leaves out included, so that a
// test can set each of its figures. Built from the schema that travels inside the program.
#pragma once

#include <flatbuffers/reflection.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "protocol/Figures.h"
#include "protocol/ReceiveBuffer.h"

// Kinds are read by name: a kind without a table of that name is an empty body with no figures.
struct WholeMessage {
  static const reflection::Schema& Schema() { return *reflection::GetSchema(NetCommon::SchemaBytes().data()); }

  static const reflection::Object* ObjectOf(NetCommon::PacketID id) {
    return Schema().objects()->LookupByKey((std::string("NetCommon.") + EnumNamePacketID(id)).c_str());
  }

  static std::string_view ShortName(const reflection::Object& object) {
    const std::string_view name = object.name()->string_view();
    return name.substr(name.rfind('.') + 1);
  }

  // A figure's name as the sets of figures hold it: "Table.Field".
  template <class Figure>
  static std::string NameOf(const Figure& figure) {
    return std::string(figure.Table) + "." + std::string(figure.Field);
  }

  static bool IsWhole(reflection::BaseType type) {
    return type >= reflection::BaseType::Bool && type <= reflection::BaseType::ULong;
  }

  // Every whole number that a table can hold, as "Table.Field", read from the schema alone.
  static void FiguresOf(const reflection::Object& object, std::set<std::string>& figures) {
    for (const reflection::Field* field : *object.fields()) {
      const reflection::Type& type = *field->type();
      const bool vector = type.base_type() == reflection::BaseType::Vector;
      const auto base = vector ? type.element() : type.base_type();
      if (IsWhole(base)) figures.insert(std::string(ShortName(object)) + "." + field->name()->str());
      if (base == reflection::BaseType::Obj) FiguresOf(*Schema().objects()->Get(type.index()), figures);
    }
  }

  static std::set<std::string> FiguresOf(NetCommon::PacketID id) {
    std::set<std::string> figures;
    if (const reflection::Object* object = ObjectOf(id)) FiguresOf(*object, figures);
    return figures;
  }

  // The texts that carry an amount, as "Table.Field"; the others are names, keys and messages.
  static const std::set<std::string>& Amounts() {
    static const std::set<std::string> amounts = {
        "Data_Money.Gold",
        "Data_Money.Medal",
        "ResponseDevMoney.Medal",
        "ResponseBuyHero.RemainMedal",
        "ResponseReinforceHero.RemainMedal",
        "ResponseRecoverHero.RemainMedal",
        "Data_OpenPostResult.RemainMedal",
        "ResponseBuyBuff.RemainMedal",
        "ResponseRewardMedal.RemainMedal",
        "ResponseRevival.RemainMedal",
        "ResponseOpenChestBox.PlusGold",
        "ResponseRewardAdventure.AddedGold",
        "Data_RankElement.Score",
    };
    return amounts;
  }

  // The amounts that a kind carries as text, read from the schema alone.
  static void AmountsOf(const reflection::Object& object, std::set<std::string>& amounts) {
    for (const reflection::Field* field : *object.fields()) {
      const reflection::Type& type = *field->type();
      const bool vector = type.base_type() == reflection::BaseType::Vector;
      const auto base = vector ? type.element() : type.base_type();
      const std::string name = std::string(ShortName(object)) + "." + field->name()->str();
      if (base == reflection::BaseType::String && Amounts().contains(name)) amounts.insert(name);
      if (base == reflection::BaseType::Obj) AmountsOf(*Schema().objects()->Get(type.index()), amounts);
    }
  }

  static std::set<std::string> AmountsOf(NetCommon::PacketID id) {
    std::set<std::string> amounts;
    if (const reflection::Object* object = ObjectOf(id)) AmountsOf(*object, amounts);
    return amounts;
  }

  // A string holds a small amount, since many stand for one; a vector holds one element; every number is 0.
  static flatbuffers::uoffset_t Build(flatbuffers::FlatBufferBuilder& builder, const reflection::Object& object) {
    using reflection::BaseType;
    std::vector<std::pair<flatbuffers::voffset_t, flatbuffers::uoffset_t>> children;
    for (const reflection::Field* field : *object.fields()) {
      const reflection::Type& type = *field->type();
      flatbuffers::uoffset_t child = 0;
      if (type.base_type() == BaseType::String) {
        child = builder.CreateString("1").o;
      } else if (type.base_type() == BaseType::Obj) {
        child = Build(builder, *Schema().objects()->Get(type.index()));
      } else if (type.base_type() == BaseType::Vector && type.element() == BaseType::String) {
        const flatbuffers::Offset<flatbuffers::String> text = builder.CreateString("1");
        child = builder.CreateVector(&text, 1).o;
      } else if (type.base_type() == BaseType::Vector && type.element() == BaseType::Obj) {
        const flatbuffers::Offset<void> element(Build(builder, *Schema().objects()->Get(type.index())));
        child = builder.CreateVector(&element, 1).o;
      } else if (type.base_type() == BaseType::Vector) {
        uint8_t* bytes = nullptr;
        const size_t size = flatbuffers::GetTypeSize(type.element());
        child = builder.CreateUninitializedVector(1, size, &bytes);
        std::memset(bytes, 0, size);
      } else {
        continue;
      }
      children.emplace_back(field->offset(), child);
    }
    const flatbuffers::uoffset_t start = builder.StartTable();
    for (const auto& [at, child] : children) builder.AddOffset(at, flatbuffers::Offset<void>(child));
    for (const reflection::Field* field : *object.fields()) {
      const auto type = field->type()->base_type();
      if (!IsWhole(type) && type != BaseType::Float && type != BaseType::Double) continue;
      switch (flatbuffers::GetTypeSize(type)) {
        case 1:
          builder.AddElement<uint8_t>(field->offset(), 0, 1);
          break;
        case 2:
          builder.AddElement<uint16_t>(field->offset(), 0, 1);
          break;
        case 4:
          builder.AddElement<uint32_t>(field->offset(), 0, 1);
          break;
        default:
          builder.AddElement<uint64_t>(field->offset(), 0, 1);
          break;
      }
    }
    return builder.EndTable(start);
  }

  // The message of that kind, whole; empty for a kind that has no table.
  static Packet Of(NetCommon::PacketID id) {
    const reflection::Object* object = ObjectOf(id);
    if (!object) return {id, {}};
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(Build(builder, *object)));
    return {id, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}};
  }
};
