// Every string, vector and record of a message may be absent, which the generated accessors report as null. OrEmpty
// turns null into the empty value:
//
//   for (const Data_Hero* hero : OrEmpty(answer.HeroInfo())) ...
//   std::string nick = OrEmpty(OrEmpty(answer.UserBaseInfo()).Nick());
#pragma once

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace NetCommon {

inline std::string OrEmpty(const flatbuffers::String* text) {
  return text ? text->str() : std::string();
}

template <class Element>
const flatbuffers::Vector<Element>& OrEmpty(const flatbuffers::Vector<Element>* vector) {
  alignas(8) static constexpr uint8_t kNoElements[8] = {};
  return vector ? *vector : *reinterpret_cast<const flatbuffers::Vector<Element>*>(kNoElements);
}

template <class Record>
requires std::is_base_of_v<flatbuffers::Table, Record>
const Record& OrEmpty(const Record* record) {
  // The root offset, a vtable without slots, and the table that points back at it.
  alignas(4) static constexpr uint8_t kNoFields[] = {8, 0, 0, 0, 4, 0, 4, 0, 4, 0, 0, 0};
  return record ? *record : *flatbuffers::GetRoot<Record>(kNoFields);
}

}  // namespace NetCommon
