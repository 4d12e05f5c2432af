#include "net/AnswerBounds.h"

#include <gmock/gmock.h>

#include <limits>

#include "data/PlayBounds.h"
#include "net/Answers.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Figures.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"
#include "support/PlayTest.h"
#include "support/WholeMessage.h"
#include "support/WithinPlay.h"

using namespace NetCommon;

namespace {

template <class Object>
Packet PacketOf(const Object& message) {
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(Object::TableType::Pack(builder, &message));
  return {kPacketId<typename Object::TableType>,
          {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}};
}

// The message again, as a plain object, after its figures were brought within bounds.
template <class Object>
Object Cut(const Object& message) {
  const std::optional<Packet> within = WithinBounds(PacketOf(message));
  if (!within) return message;
  Object cut;
  flatbuffers::GetRoot<typename Object::TableType>(within->Message.data())->UnPackTo(&cut);
  return cut;
}

ResponseUserInfoT WithHero(const Data_HeroT& hero) {
  ResponseUserInfoT snapshot;
  snapshot.HeroInfo.push_back(std::make_unique<Data_HeroT>(hero));
  return snapshot;
}

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int64_t kLeastLong = std::numeric_limits<int64_t>::min();
constexpr int64_t kMostLong = std::numeric_limits<int64_t>::max();

// A bound that only messages without a handler carry, or those that only the game sends, guards nothing.
TEST(AnswerBounds, NameFieldsThatAHandlerReads) {
  for (const FigureBound& bound : FigureBounds()) {
    EXPECT_TRUE(IsField(bound.table, bound.field)) << bound.table << "." << bound.field;
    EXPECT_LE(bound.least, bound.most) << bound.field;
    const bool read = std::ranges::any_of(EnumValuesPacketID(), [&](PacketID kind) {
      return AllAnswers().Handles(kind) && std::ranges::any_of(WholeMessage::FiguresOf(kind), [&](std::string_view at) {
               const size_t dot = at.find('.');
               return at.substr(dot + 1) == bound.field && (bound.table.empty() || at.substr(0, dot) == bound.table);
             });
    });
    EXPECT_TRUE(read) << bound.table << "." << bound.field << " is in no message that the game reads";
  }
}

TEST(AnswerBounds, CutFiguresToWhatPlayBringsAndLeaveTheRest) {
  const ResponsePvpResultT result =
      Cut(ResponsePvpResultT{.RemainScore = kLeast, .RemainJewel = kLeast, .RemainCourage = kLeastLong});
  EXPECT_EQ(std::tuple(result.RemainScore, result.RemainJewel, result.RemainCourage), std::tuple(0, 0, 0));
  EXPECT_EQ(Cut(ResponsePvpResultT{.RemainScore = kMost}).RemainScore, kMostCountOfPlay);

  const ResponseUserInfoT snapshot =
      Cut(WithHero({.HeroUID = kLeast, .GoldEnchant = kMost, .MedalEnchant = kLeast, .Percent = -1}));
  const Data_HeroT& hero = *snapshot.HeroInfo.at(0);
  EXPECT_EQ(std::tuple(hero.HeroUID, hero.GoldEnchant, hero.MedalEnchant, hero.Percent),
            std::tuple(kLeast, kMostGoldLevel, 0, 0));
  // Else the game scene, as it starts, counts the automatic jobs up from there.
  ResponseUserInfoT jobs;
  jobs.AutoAlba = kLeast;
  EXPECT_EQ(Cut(jobs).AutoAlba, 0);

  // Else the rebirth takes a bonus below nothing, and the balance the last bits of a total beyond the purse.
  ResponseLoginT login;
  login.UserBaseInfo = std::make_unique<Data_UserBaseInfoT>();
  login.UserBaseInfo->Level = std::numeric_limits<int16_t>::min();
  EXPECT_EQ(Cut(login).UserBaseInfo->Level, 0);
  EXPECT_EQ(Cut(ResponseRevivalT{.Level = std::numeric_limits<int16_t>::min()}).Level, 0);
  EXPECT_EQ(Cut(ResponseAchieveRewardT{.Value = kMostLong}).Value, kMost);
}

TEST(AnswerBounds, PassTheMostThatAnHonestServerSends) {
  EXPECT_FALSE(WithinBounds(
      PacketOf(ResponsePvpResultT{.RemainScore = kMostCountOfPlay, .RemainJewel = kMost, .RemainCourage = kMostLong})));
  EXPECT_FALSE(WithinBounds(PacketOf(WithHero({.GoldEnchant = kMostGoldLevel,
                                               .MedalEnchant = Constant::MaxSoldierMedalLevel,
                                               .Percent = Constant::HeroTransMaxValue}))));
}

// The real game, whose answers of one kind get one figure changed on their way in.
class FiguresBeyondPlaySlow : public PlayTest {
 protected:
  void SetFigure(PacketID kind, std::string_view field, int64_t value) {
    m_Set = false;
    const auto service = NetworkManager::Inst().Owner().Get<NetUnityService>();
    service->AppCallbackOnPacket = [=, this, deliver = service->AppCallbackOnPacket](const Packet& arrived) {
      Packet packet = arrived;
      ForEachFigure(packet.ID, packet.Message, [&](const Figure& figure) {
        if (packet.ID != kind || figure.Field != field) return;
        figure.Set(value);
        m_Set = m_Set || figure.Value() == value;
      });
      deliver(packet);
    };
  }

  // Whether an answer carried the figure and took the value: a field that the server leaves out cannot be set.
  bool m_Set = false;
};

struct Beyond {
  PacketID kind;
  std::string_view field;
  int64_t value;
  std::string_view script;  // makes the game ask for that answer, and shows the window that takes it
};

constexpr std::string_view kSnapshotForHeroes = "drop\n wait 40\n tap Bottom_Win/Hero_Btn\n wait 1";
constexpr std::string_view kDuelGivenUp =
    "tap ClassRoom_Btn\n tap PVP_Btn\n wait 1\n tap League_Tab_SearchBtn\n wait 8\n tap PVP_Win/Close_Btn\n"
    " tap PublicPoup_Ok_Btn\n wait 2";

TEST_F(FiguresBeyondPlaySlow, AreCutBeforeTheWindowsCountWithThem) {
  const Beyond table[] = {
      {PacketID::ResponseUserInfo, "MedalEnchant", kLeast, kSnapshotForHeroes},
      {PacketID::ResponseUserInfo, "GoldEnchant", kLeast, kSnapshotForHeroes},
      {PacketID::ResponseUserInfo, "HeroSlotAmount", kLeast,
       "drop\n wait 40\n tap Bottom_Win/Hero_Btn\n tap Soldier_Slot_Btn"},
      {PacketID::ResponsePvpResult, "RemainJewel", kLeast, kDuelGivenUp},
      {PacketID::ResponsePvpResult, "RemainCourage", kLeastLong, kDuelGivenUp},
  };
  for (const Beyond& row : table) {
    SCOPED_TRACE(row.field);
    Start({.account = "late"});
    Play("enter");
    SetFigure(row.kind, row.field, row.value);
    Play(row.script);
    EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty());
    EXPECT_TRUE(m_Set) << "no answer carried the figure";
  }
}

}  // namespace
