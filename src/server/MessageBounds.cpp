/*
 * Works out how many bytes the body of each kind of client message may take, and builds a filled
 * message of that kind to hold against the sum. Two switches name the same packet ids: LongestBody
 * adds an allowance for the numbers to one for each text or list, while FullestFrame serialises a
 * request filled to the same limits. FullestMessage unpacks that frame, pads its body on demand
 * and packs it again. A kind that gains a text or a list needs a case in both switches, or it
 * falls to the default for numbers alone.
 */
#include "server/MessageBounds.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/Util.h"
#include "data/Nickname.h"
#include "data/PartyStats.h"
#include "protocol/Account_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Messages.h"
#include "protocol/Modes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Shop_generated.h"
#include "protocol/Stage_generated.h"
#include "server/Wallet.h"

namespace server {
namespace {

using namespace NetCommon;

// The body of a table of numbers, with its root and its field table: a request has six fields at most, of 8 bytes or
// less.
constexpr size_t kNumbers = 128;

// What a text or a list adds to that: its length, its elements, the end of a text and the padding to 8 bytes.
constexpr size_t Text(size_t bytes) {
  // A FlatBuffers string takes 4 bytes for its length and 1 for its closing zero; with up to 7 of
  // padding that makes 12, so 16 leaves a little room.
  return bytes + 16;
}

constexpr size_t List(size_t count, size_t bytesEach) {
  return count * bytesEach + 16;
}

constexpr size_t kGold = Text(kMostGoldDigits + 1);  // with a sign

// Numbers are set to high values because FlatBuffers by default leaves out a field that equals its
// default, which would make the frame shorter than the fullest one.
std::vector<uint8_t> FullestFrame(PacketID id) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::string identifier(kMostIdentifierBytes, 'g');
  const std::string code(kMostTypedCodeBytes, 'C');
  // One digit more than the most, in the place of the sign that kGold allows for, so that text and
  // bound count the same length.
  const std::string gold(kMostGoldDigits + 1, '9');
  const std::vector<int> materials(kMostMaterials, kMost);
  switch (id) {
    case PacketID::RequestLogin:
      return Frame(RequestLoginT{.Type = LoginType::General,
                                 .SubType = LoginSubType::Google,
                                 .Value = identifier,
                                 .SystemLanguage = 255,
                                 .OS = Platform::IOS,
                                 .Version = kMost});
    case PacketID::RequestAccountLinked:
      return Frame(RequestAccountLinkedT{.Type = LoginSubType::Google, .Value = identifier});
    case PacketID::RequestSaveCode:
      // Only the length matters here: a run of braces is not JSON that parses.
      return Frame(RequestSaveCodeT{.ClientPrivateInfo = std::string(kMostClientStateBytes, '{')});
    case PacketID::RequestLoad:
      return Frame(RequestLoadT{.SaveCode = code});
    case PacketID::RequestCouponUsing:
      return Frame(RequestCouponUsingT{.Code = code});
    case PacketID::RequestChangeNickname:
      return Frame(RequestChangeNicknameT{.Nickname = std::string(Nickname::kMaxBytes, 'n')});
    case PacketID::RequestC2SGold_Stage:
      return Frame(RequestC2SGold_StageT{.Stage = kMost, .Gold = gold});
    case PacketID::NotifyC2SGold_Stage:
      return Frame(NotifyC2SGold_StageT{.Stage = kMost, .Gold = gold});
    case PacketID::NotifyOffline_Stage:
      return Frame(NotifyOffline_StageT{.Gold = gold, .BeforeStage = kMost, .AfterStage = kMost, .TimeSecond = kMost});
    case PacketID::RequestSpendJewel:
      return Frame(RequestSpendJewelT{.SpendType = 255, .UpdateGold = gold});
    case PacketID::RequestOpenChestBox:
      return Frame(RequestOpenChestBoxT{.Type = 255, .Fever = true, .NowGold = gold, .PlusGold = gold});
    case PacketID::RequestTransHero:
      return Frame(RequestTransHeroT{.HeroUID = kMost, .UseTransTicket = 255, .MatHeroUID = materials});
    case PacketID::RequestTransHeroGrade7:
      return Frame(RequestTransHeroGrade7T{.HeroUID = kMost, .Ticket = true, .Refresh = true, .MatHeroUID = materials});
    case PacketID::RequestStartAdventure:
      return Frame(
          RequestStartAdventureT{.HeroUID = std::vector<int>(AdventureRun::kPartySize, kMost), .HeroAllStatus = kMost});
    case PacketID::RequestOpenPost:
      return Frame(RequestOpenPostT{.PostPK = std::vector<int64_t>(kMostLetters, std::numeric_limits<int64_t>::max())});
    default: {
      flatbuffers::FlatBufferBuilder builder;
      // A table without fields, finished as the root, is still a well-formed body. No request
      // object is at hand to tell the kind, so the id is passed along with the builder.
      builder.Finish(flatbuffers::Offset<void>(builder.EndTable(builder.StartTable())));
      return FrameFinished(id, builder);
    }
  }
}

}  // namespace

// For example, a login may take 128 + (128 + 16) = 272 bytes, and a list of letters 128 + (1000 *
// 8 + 16) = 8144.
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
      // Twice, since this request carries two amounts, NowGold and PlusGold.
      return kNumbers + 2 * kGold;
    case PacketID::RequestTransHero:
    case PacketID::RequestTransHeroGrade7:
      return kNumbers + List(kMostMaterials, sizeof(int32_t));
    case PacketID::RequestStartAdventure:
      return kNumbers + List(AdventureRun::kPartySize, sizeof(int32_t));
    case PacketID::RequestOpenPost:
      return kNumbers + List(kMostLetters, sizeof(int64_t));
    // An id that no case names gets this small bound too, not an unlimited one.
    default:
      return kNumbers;
  }
}

std::vector<uint8_t> FullestMessage(PacketID id, size_t bodySize) {
  const std::vector<uint8_t> frame = FullestFrame(id);
  int32_t kind = 0;
  std::vector<uint8_t> body;
  if (!Util::UnPack(frame, kind, body)) throw std::logic_error("a message of its own does not unpack");
  // Only ever lengthens: a `bodySize` below the body's own size, such as the default 0, cuts
  // nothing off. The added bytes are zeros, and the table still reads as before, since FlatBuffers
  // finds it from the front of the body.
  if (body.size() < bodySize) body.resize(bodySize);
  return Util::Pack(kind, body);
}

}  // namespace server
