#pragma once

#include <ostream>
#include <string>

#include "protocol/Enums_generated.h"
#include "server/Store.h"

// How a failing test shows values that gtest would otherwise print as bytes. Every file of the test programs that know
// the protocol sees this, through their precompiled headers (tests/CMakeLists.txt), so that no file prints a value
// differently.
namespace NetCommon {

inline void PrintTo(PacketResult result, std::ostream* out) {
  const std::string name = EnumNamePacketResult(result);
  *out << (name.empty() ? "PacketResult " + std::to_string(static_cast<int>(result)) : name);
}

}  // namespace NetCommon

namespace server {

inline void PrintTo(StoreFailure::Cause cause, std::ostream* out) {
  using enum StoreFailure::Cause;
  switch (cause) {
    case Other:
      *out << "Other";
      return;
    case Damaged:
      *out << "Damaged";
      return;
    case DiskFull:
      *out << "DiskFull";
      return;
    case ReadOnly:
      *out << "ReadOnly";
      return;
  }
  *out << "Cause " << static_cast<int>(cause);
}

}  // namespace server
