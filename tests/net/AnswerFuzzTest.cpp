// Feeds the running game the server's own messages with bytes changed at random, and its real answers with their
// figures at the extremes of their types. Most changes still pass verification and carry odd values into the handlers;
// none may crash the game or end in a fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>

#include "base/Faults.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "protocol/Figures.h"
#include "protocol/Messages.h"
#include "support/PlayTest.h"

namespace {

constexpr int kMutants = 20000;

Ref<NetUnityService> Service() {
  return NetworkManager::Inst().Owner().Get<NetUnityService>();
}

Packet Mutate(Packet packet, Random& random) {
  std::vector<uint8_t>& body = packet.Message;
  if (body.empty()) return packet;
  switch (random.Next(4)) {
    case 0:  // a few bytes anywhere
      for (int changes = 1 + random.Next(4); changes > 0; --changes) body[random.Next(Count(body))] = random.Next(256);
      break;
    case 1: {  // a scalar at an extreme
      constexpr int32_t kExtremes[] = {0, -1, 1, INT32_MAX, INT32_MIN, 1000000};
      const size_t at = random.Next(Count(body) / 4) * 4;
      if (at + 4 > body.size()) break;
      const int32_t value = kExtremes[random.Next(std::size(kExtremes))];
      std::memcpy(&body[at], &value, sizeof value);
      break;
    }
    case 2:  // cut short
      body.resize(random.Next(Count(body)));
      break;
    default:  // a message of another kind with this body
      packet.ID = static_cast<NetCommon::PacketID>(static_cast<int>(packet.ID) + random.Next(3) - 1);
      break;
  }
  return packet;
}

// Sets the figures of each answer as it arrives. Each kind of answer takes its turn at these: every figure at the most
// of its type, at the least, and each at one of the two or a small number. The result stays as it came, or the
// handlers would mostly show a refusal, and so does the account's key, by which the driver looks at the account.
struct Extremes {
  void operator()(const Packet& arrived) const {
    Packet packet = arrived;
    const int turn = NetCommon::IsResponse(packet.ID) ? (*turns)[packet.ID]++ : -1;
    NetCommon::ForEachFigure(packet.ID, packet.Message, [&](const NetCommon::Figure& figure) {
      if (turn < 0 || figure.Field == "Result" || figure.Field == "GameID") return;
      const std::array extremes = {figure.Most(), figure.Least(), int64_t{0}, int64_t{1}, int64_t{-1}};
      figure.Set(turn % 3 < 2 ? extremes[turn % 3] : random->Pick(extremes));
    });
    deliver(packet);
  }

  std::map<NetCommon::PacketID, int>* turns;
  Random* random;
  NetUnityService::PacketHandler deliver;
};

// The windows whose requests are answered with figures, each gone through by taps: the league, the shop, the modes,
// the rankings, a reconnection with the hero list open, which brings the snapshot again, and the hero list and its
// shop. Whatever shows instead of a button is passed by.
constexpr std::string_view kTour[] = {
    R"(
try Bottom_Win/ClassRoom_Btn
try PVP_Btn
wait 1
try RewardPopup_Btn
try MyRank_Tab/Tab_Btn
wait 1
try TopRank_Tab/Tab_Btn
wait 1
try Top_Row[1]
wait 1
back
try League_Tab/Tab_Btn
try League_Tab_BuyBtn
try PublicPoup_Ok_Btn
wait 1
try League_Tab_SearchBtn
wait 8
try PVP_Win/Close_Btn
try PublicPoup_Ok_Btn
wait 2
try LosePopup_Check_Btn
try WinPopup_Check_Btn
wait 3
back
back
)",
    R"(
try Bottom_Win/Shop_Btn
wait 1
try Shop_Row[2]/Shop_Buy_Btn
try Shop_Buy_Popup/Buy_Btn
wait 1
back
try Buff_Category_Btn
try Shop_Row[0]/Shop_Buy_Btn
try Shop_Buy_Popup/Buy_Btn
wait 1
back
back
)",
    R"(
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Dungeon_Btn
try Dungeon_Row/Dungeon_Enter_Sprite
try DungeonEnter_Popup_Enter_Btn
wait 20
try DungeonReword_Popup_Ok_Btn
back
back
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Challenge_Btn
try ChallengeDungeon_Area_1
try ChallengeDungeon_EnterSellect_StartBtn
wait 20
back
back
try Bottom_Win/ClassRoom_Btn
try ClassRoom_Win/Adventure_Btn
try Booster_Btn
try Booster_Buy_Popup/Buy_Btn
try Adventure_Start_Btn
try PublicPoup_Ok_Btn
wait 1
back
back
)",
    R"(
try Menu_Btn
try Menu_Ranking_Btn
try Rank_Top20_Btn
try Ranking_Row[3]
wait 1
back
back
)",
    R"(
try Bottom_Win/Hero_Btn
drop
wait 40
back
back
)",
    R"(
try Bottom_Win/Hero_Btn
wait 1
try "Hero_Row[1]/Soldier Gold Sprite"
try "Right Upgrade Sprite"
wait 1
try Soldier_Buy_Btn
wait 1
try Soldier_Buy_Btn
try PublicPoup_Ok_Btn
wait 2
try "Hero_Row/Soldier Gold Sprite"
try PublicPoup_Ok_Btn
wait 1
try HeroGetPopUp_Check_Btn
try Soldier_Barracks_Btn
wait 1
try Soldier_Move_Deck
try Soldier_Slot_Btn
try SlotAdd_Popup/Buy_Btn
wait 1
back
)", "monkey 100",
};

class AnswerFuzzSlow : public PlayTest {};

TEST_F(AnswerFuzzSlow, ChangedMessagesOfTheServerCrashNothing) {
  Start({.account = "late"});
  ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
  std::vector<Packet> heard;
  const auto deliver = Service()->AppCallbackOnPacket;
  Service()->AppCallbackOnPacket = [&heard, deliver](const Packet& packet) {
    heard.push_back(packet);
    deliver(packet);
  };
  Play("enter\n wait 5\n monkey 400");
  Service()->AppCallbackOnPacket = deliver;
  ASSERT_GT(heard.size(), 20u);

  // And every kind of message with nothing in it.
  for (NetCommon::PacketID id : NetCommon::EnumValuesPacketID()) {
    if (!NetCommon::IsResponse(id) && !std::string_view(EnumNamePacketID(id)).starts_with("Notify")) continue;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(builder.EndTable(builder.StartTable())));
    heard.push_back({id, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}});
  }

  Random random(11);
  int sound = 0;
  for (int mutant = 0; mutant < kMutants; ++mutant) {
    const Packet packet = mutant < Count(heard) ? heard[mutant] : Mutate(random.Pick(heard), random);
    sound += NetCommon::Verify(packet.ID, packet.Message);
    if (const auto service = Service(); service && service->AppCallbackOnPacket) {
      Faults::Guard(EnumNamePacketID(packet.ID), [&] { service->AppCallbackOnPacket(packet); });
    }
    Driver().Frame();
  }
  // Otherwise the handlers were hardly reached. About a third pass on average, and the share moves with whatever the
  // monkey happened to tap, so the bound keeps well below it.
  EXPECT_GT(sound, kMutants / 4);
  Play("wait 5");
}

TEST_F(AnswerFuzzSlow, RealAnswersWithExtremeFiguresCrashNothing) {
  Start({.account = "late"});
  Play("enter");
  std::map<NetCommon::PacketID, int> turns;
  Random random(7);
  // A start from the title sets the game's own handler again. Strange figures may well bring one about: the server
  // refuses a request that reports what no play reaches, and the game starts again.
  const auto intercept = [&] {
    ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(Service()); }, 30));
    if (!NetworkManager::InGameScene()) Play("enter");
    NetUnityService::PacketHandler& handler = Service()->AppCallbackOnPacket;
    if (!handler.target<Extremes>()) handler = Extremes{&turns, &random, handler};
  };
  for (int round = 0; round < 6; ++round) {
    for (const std::string_view part : kTour) {
      intercept();
      Play(part);
    }
  }
  if (const Extremes* extremes = Service()->AppCallbackOnPacket.target<Extremes>()) {
    Service()->AppCallbackOnPacket = extremes->deliver;
  }

  // Most kinds of answer took all three turns, and so each was taken with its window open.
  EXPECT_GE(std::ranges::count_if(turns, [](const auto& kind) { return kind.second >= 3; }), 10);
  Play("wait 5");
}

}  // namespace
