// The kinds of reward that tables name. Their enumeration belongs to the protocol, which the tables do not depend on.
#pragma once

#include <cstdint>

namespace NetCommon {
enum class MatterType : uint8_t;
}

namespace Matter {

inline constexpr NetCommon::MatterType Jewel{2};
inline constexpr NetCommon::MatterType Courage{5};
inline constexpr NetCommon::MatterType Hero_Random{31};
inline constexpr NetCommon::MatterType Hero_5GRandom{32};
inline constexpr NetCommon::MatterType Hero_6GRandom{34};
inline constexpr NetCommon::MatterType Hero_4GRandom{36};
inline constexpr NetCommon::MatterType HeroTransTicket{51};

}  // namespace Matter
