#include "server/MessageBounds.h"

#include <cstdint>

#include "data/Nickname.h"
#include "data/PartyStats.h"
#include "server/Wallet.h"

namespace server {
namespace {

using NetCommon::PacketID;

// The body of a table of numbers, with its root and its field table: a request has six fields at most, of 8 bytes or
// less.
constexpr size_t kNumbers = 128;

// What a text or a list adds to that: its length, its elements, the end of a text and the padding to 8 bytes.
constexpr size_t Text(size_t bytes) {
  return bytes + 16;
}

constexpr size_t List(size_t count, size_t bytesEach) {
  return count * bytesEach + 16;
}

constexpr size_t kGold = Text(kMostGoldDigits + 1);  // with a sign

}  // namespace

size_t LongestBody(PacketID id) {
  switch (id) {
    case PacketID::RequestLogin:
    case PacketID::RequestAccountLinked:
      return kNumbers + Text(kMostIdentifierBytes);
    case PacketID::RequestSaveCode:
      return kNumbers + Text(kMostClientStateBytes);
    case PacketID::RequestLoad:
    case PacketID::RequestCouponUsing:
      return kNumbers + Text(kMostTypedCodeBytes);
    case PacketID::RequestChangeNickname:
      return kNumbers + Text(Nickname::kMaxBytes);
    case PacketID::RequestC2SGold_Stage:
    case PacketID::NotifyC2SGold_Stage:
    case PacketID::NotifyOffline_Stage:
    case PacketID::RequestSpendJewel:
      return kNumbers + kGold;
    case PacketID::RequestOpenChestBox:
      return kNumbers + 2 * kGold;
    case PacketID::RequestTransHero:
    case PacketID::RequestTransHeroGrade7:
      return kNumbers + List(kMostMaterials, sizeof(int32_t));
    case PacketID::RequestStartAdventure:
      return kNumbers + List(AdventureRun::kPartySize, sizeof(int32_t));
    case PacketID::RequestOpenPost:
      return kNumbers + List(kMostLetters, sizeof(int64_t));
    default:
      return kNumbers;
  }
}

}  // namespace server
