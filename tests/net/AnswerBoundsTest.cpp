#include "net/AnswerBounds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "base/Format.h"
#include "base/Text.h"
#include "data/PlayBounds.h"
#include "net/Answers.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Enums_generated.h"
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
    // A kind that could be cut would leave its figure judged as a kind that it no longer names.
    if (bound.kindField.empty()) continue;
    EXPECT_TRUE(IsField(bound.table, bound.kindField)) << bound.table << "." << bound.kindField;
    for (const FigureBound& other : FigureBounds()) {
      EXPECT_FALSE(other.field == bound.kindField && (other.table.empty() || other.table == bound.table))
          << bound.table << "." << bound.kindField << " gives a kind, and has a bound of its own";
    }
  }
}

// Each figure whose meaning another field of its record gives, as "Table.Field", with that field.
const std::map<std::string, std::string_view> kFiguresOfAKind = {
    {"ResponseBuyInJewelShop.NewValue", "ProductType"},
    {"ResponseRewardMiniGame.RewardValue", "RewardType"},
    {"Data_AdventureEvent.RewardValue", "RewardType"},
    {"Data_Post.Value", "ContentType"},
    {"Data_OpenPostResult.Value", "Type"},
};

TEST(AnswerBounds, CutAFigureAsWhatItsKindNamesInEveryMessageThatCarriesIt) {
  using enum MatterType;
  const struct {
    std::vector<MatterType> kinds;
    int64_t least;
    int64_t most;
  } named[] = {
      {{Coin, Medal}, 0, kMostLong},
      {{Jewel, Miles, CouragePoint}, 0, kMost},
      {{Courage, Water, Wind, Earth, Fire, Nature}, 0, kMostLong},
      {{Item, Item_Artifact, Item_Equip, Hero, Hero_Random, Hero_5GRandom, Hero_6GRandom, Hero_3GRandom, Hero_4GRandom},
       0,
       kMostCountOfPlay},
      {{Hero_MedalReinforce}, 0, Constant::MaxSoldierMedalLevel},
      {{HeroTransTicket, HeroTransTicket2}, 0, std::numeric_limits<int16_t>::max()},
      // Nothing that play bounds.
      {{None, HonorCoin, Buff, Package}, kLeastLong, kMostLong},
  };
  std::set<MatterType> kinds;
  std::set<std::string> carried;
  for (const auto& group : named) {
    for (const MatterType kind : group.kinds) {
      kinds.insert(kind);
      for (const int64_t value : {kLeastLong, int64_t{-5}, int64_t{40'000}, kMostLong}) {
        for (const PacketID id : EnumValuesPacketID()) {
          if (!IsResponse(id) && !std::string_view(EnumNamePacketID(id)).starts_with("Notify")) continue;
          Packet packet = WholeMessage::Of(id);
          ForEachFigure(id, packet.Message, [&](const Figure& figure) {
            for (const auto& [name, kindField] : kFiguresOfAKind) {
              if (name.starts_with(std::string(figure.Table) + ".") && figure.Field == kindField)
                figure.Set(static_cast<int64_t>(kind));
            }
            if (kFiguresOfAKind.contains(WholeMessage::NameOf(figure))) figure.Set(value);
          });
          const Packet within = WithinBounds(packet).value_or(packet);
          ForEachFigure(id, within.Message, [&](const Figure& figure) {
            if (!kFiguresOfAKind.contains(WholeMessage::NameOf(figure))) return;
            carried.insert(WholeMessage::NameOf(figure));
            EXPECT_EQ(figure.Value(), std::clamp(value, group.least, group.most))
                << EnumNamePacketID(id) << ", " << WholeMessage::NameOf(figure) << " as " << EnumNameMatterType(kind);
          });
        }
      }
    }
  }
  EXPECT_EQ(kinds.size(), std::size(EnumValuesMatterType())) << "a kind that names no figure here";
  EXPECT_EQ(carried.size(), kFiguresOfAKind.size()) << "a figure of a kind that no answer carries";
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

TEST(AnswerBounds, NameTextFieldsOfTheSchema) {
  for (const TextBound& bound : TextBounds()) {
    EXPECT_TRUE(IsTextField(bound.table, bound.field)) << bound.table << "." << bound.field;
  }
}

// Every text that an answer or a notice carries, set to `text`, as the game's handlers then read them by "Table.Field".
std::multimap<std::string, std::string> TextsWithin(std::string_view text) {
  std::multimap<std::string, std::string> read;
  for (const PacketID id : EnumValuesPacketID()) {
    const std::string_view kind = EnumNamePacketID(id);
    if (!IsResponse(id) && !kind.starts_with("Notify")) continue;
    Packet packet = WholeMessage::Of(id);
    ForEachTextFigure(id, packet.Message, [&](const TextFigure& figure) { figure.Set(std::string(text)); });
    const Packet within = WithinBounds(packet).value_or(packet);
    ForEachTextFigure(id, std::span<const uint8_t>(within.Message),
                      [&](const TextFigure& figure) { read.emplace(WholeMessage::NameOf(figure), figure.Value()); });
  }
  return read;
}

TEST(AnswerBounds, CutEveryAmountCarriedAsTextAndNoOtherText) {
  std::set<std::string> cut;
  for (const auto& [field, value] : TextsWithin("-5")) {
    if (value == "0")
      cut.insert(field);
    else
      EXPECT_EQ(value, "-5") << field;
  }
  EXPECT_EQ(cut, WholeMessage::Amounts());
}

TEST(AnswerBounds, BringATextToTheNearestWholeNumberThatPlayBringsOrLeaveItOut) {
  const std::string most(kMostDigitsOfPlay, '9');
  const struct {
    std::string sent;
    std::optional<std::string> read;  // none for a text left out
  } table[] = {
      // As the server writes them.
      {"0", "0"},
      {"1234567890123", "1234567890123"},
      {most, most},
      // Below nothing, and beyond the digits.
      {"-5", "0"},
      {"-" + std::string(40, '7'), "0"},
      {"-0", "0"},
      {"1" + std::string(kMostDigitsOfPlay, '0'), most},
      {std::string(4000, '8'), most},
      // The same number, written otherwise.
      {"007", "7"},
      {"+7", "7"},
      {"000", "0"},
      {std::string(200, '0') + "5", "5"},
      // No whole number at all.
      {"", std::nullopt},
      {"12ab", std::nullopt},
      {"1E+5", std::nullopt},
      {"1.5", std::nullopt},
      {" 5", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.sent.substr(0, 40));
    // Written by hand, since an object leaves out an empty text.
    flatbuffers::FlatBufferBuilder builder;
    const auto text = builder.CreateString(row.sent);
    ResponseRewardMedalBuilder medals(builder);
    medals.add_StageMedal(3);
    medals.add_RemainMedal(text);
    builder.Finish(medals.Finish());
    const Packet sent{PacketID::ResponseRewardMedal,
                      {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}};
    const Packet within = WithinBounds(sent).value_or(sent);
    const auto* read = flatbuffers::GetRoot<ResponseRewardMedal>(within.Message.data());
    EXPECT_EQ(read->StageMedal(), 3);
    EXPECT_EQ(read->RemainMedal() ? std::optional(read->RemainMedal()->str()) : std::nullopt, row.read);
  }
}

TEST(AnswerBounds, WriteTheRestOfAnAnswerWhoseTextIsCutAsItWas) {
  ResponseRankingT ranking;
  ranking._RankingType = RankingType::Medal_Top20;
  ranking.MyRankIndex = 1;
  ranking.RankingSet.push_back(std::make_unique<Data_RankElementT>(
      Data_RankElementT{.Rank = 1, .UID = 40, .Nickname = "-5", .Score = std::string(4000, '9')}));
  ranking.RankingSet.push_back(
      std::make_unique<Data_RankElementT>(Data_RankElementT{.Rank = 2, .UID = 41, .Nickname = "Ada", .Score = "12"}));
  const ResponseRankingT cut = Cut(ranking);
  EXPECT_EQ(std::tuple(cut._RankingType, cut.MyRankIndex), std::tuple(RankingType::Medal_Top20, 1));
  ASSERT_EQ(cut.RankingSet.size(), 2u);
  for (int row = 0; row < 2; ++row) {
    const Data_RankElementT& sent = *ranking.RankingSet[row];
    const Data_RankElementT& read = *cut.RankingSet[row];
    EXPECT_EQ(std::tuple(read.Rank, read.UID, read.Nickname), std::tuple(sent.Rank, sent.UID, sent.Nickname));
  }
  EXPECT_EQ(cut.RankingSet[0]->Score, std::string(kMostDigitsOfPlay, '9'));
  EXPECT_EQ(cut.RankingSet[1]->Score, "12");
}

// Every kind whole, each number at the most of its type, or at its default, and each text set to a longer one.
TEST(AnswerBounds, WriteEveryKindAgainWithAllButItsTextsAsTheyWere) {
  const auto read = [](const Packet& packet) {
    std::vector<std::string> fields;
    ForEachFigure(packet.ID, packet.Message, [&](const Figure& figure) {
      fields.push_back(Format("{0}.{1} {2}", figure.Table, figure.Field, figure.Value()));
    });
    ForEachTextFigure(packet.ID, std::span<const uint8_t>(packet.Message), [&](const TextFigure& figure) {
      fields.push_back(Format("{0}.{1} \"{2}\"", figure.Table, figure.Field, figure.Value()));
    });
    return fields;
  };
  for (const PacketID id : EnumValuesPacketID()) {
    if (!WholeMessage::ObjectOf(id)) continue;
    SCOPED_TRACE(EnumNamePacketID(id));
    for (const bool most : {true, false}) {
      Packet packet = WholeMessage::Of(id);
      ForEachFigure(id, packet.Message, [&](const Figure& figure) { figure.Set(most ? figure.Most() : 0); });
      std::vector<std::string> expected = read(packet);
      for (std::string& field : expected) field = Text::Replace(field, "\"1\"", "\"-12345\"");
      ForEachTextFigure(id, packet.Message, [](const TextFigure& figure) { figure.Set("-12345"); });
      ASSERT_TRUE(Verify(id, packet.Message));
      EXPECT_EQ(read(packet), expected);
    }
  }
  // The copy writes tables, texts, numbers and vectors of them, and no structs.
  for (const reflection::Object* object : *WholeMessage::Schema().objects()) {
    EXPECT_FALSE(object->is_struct()) << object->name()->str();
  }
}

// Each figure of the save code as the game writes it at its most, and beyond: the streak that the issue's server sent
// overflowed on the next win.
TEST(AnswerBounds, BringTheSaveCodesFiguresWithinWhatPlayBringsOrLeaveThemOut) {
  const std::string most(kMostDigitsOfPlay, '9');
  const struct {
    std::string sent;
    std::optional<std::string> read;  // none for a code that is within as it is
  } table[] = {
      {R"({"Stage":"-5","Gold":"999.9AB","RSPRound":"3","RSPWin":"3","RSPTime":"10800","CarTime":"28800","Tuto":"x"})",
       std::nullopt},
      {R"({"Gold":"0","RSPRound":"0","RSPWin":"0","RSPTime":"0","CarTime":"0"})", std::nullopt},
      {R"({"RSPRound":"0","RSPWin":"2147483647"})", R"({"RSPRound":"0","RSPWin":"3"})"},
      {R"({"RSPRound":"-1","RSPWin":"-2147483648"})", R"({"RSPRound":"0","RSPWin":"0"})"},
      {R"({"RSPRound":"2147483648","RSPTime":"10801","CarTime":"28801"})",
       R"({"RSPRound":"3","RSPTime":"10800","CarTime":"28800"})"},
      {R"({"RSPTime":"-9223372036854775809","CarTime":")" + std::string(400, '7') + R"("})",
       R"({"RSPTime":"0","CarTime":"28800"})"},
      // The same number, written otherwise.
      {R"({"RSPRound":"+2","RSPWin":"01","CarTime":"-0"})", R"({"RSPRound":"2","RSPWin":"1","CarTime":"0"})"},
      // An amount beyond its digits, in either form, and below nothing.
      {R"({"Gold":")" + std::string(100'000, '8') + R"("})", R"({"Gold":")" + most + R"("})"},
      {R"({"Gold":"999ZZ"})", R"({"Gold":")" + most + R"("})"},
      {R"({"Gold":"-5"})", R"({"Gold":"0"})"},
      // No number, or no text.
      {R"({"Gold":"1E+400","RSPRound":"0x10","RSPWin":" 5","RSPTime":"","CarTime":"٣","Tuto":"7"})", R"({"Tuto":"7"})"},
      {R"({"Gold":5,"RSPRound":2,"RSPWin":[2147483647],"RSPTime":null,"CarTime":{"a":1}})", "{}"},
      // No object, and so no figures.
      {"{broken", std::nullopt},
      {R"(["RSPWin","2147483647"])", std::nullopt},
      {std::string(10'000, '[') + std::string(10'000, ']'), std::nullopt},
      {"{\"RSPWin\":\"\xff\"}", std::nullopt},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.sent.substr(0, 80));
    EXPECT_EQ(SaveCodeWithinBounds(row.sent), row.read);
  }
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

  // The same for texts, each field of the kind taking its own.
  void SetTexts(PacketID kind, std::map<std::string_view, std::string> texts) {
    m_Set = false;
    const auto service = NetworkManager::Inst().Owner().Get<NetUnityService>();
    service->AppCallbackOnPacket = [=, this, deliver = service->AppCallbackOnPacket](const Packet& arrived) {
      Packet packet = arrived;
      if (packet.ID == kind) {
        ForEachTextFigure(packet.ID, packet.Message, [&](const TextFigure& figure) {
          if (!texts.contains(figure.Field)) return;
          figure.Set(texts.at(figure.Field));
          m_Set = true;
        });
      }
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

// Uncut, the gold took four lines of the top bar and the medals a column of digits down the screen.
TEST_F(FiguresBeyondPlaySlow, LeaveTheTopBarLegibleBehindALoginOfAmountsBeyondPlay) {
  Start({.account = "late"});
  ASSERT_TRUE(
      Driver().WaitUntil([] { return static_cast<bool>(NetworkManager::Inst().Owner().Get<NetUnityService>()); }, 30));
  SetTexts(PacketID::ResponseLogin, {{"Gold", "-" + std::string(40, '9')}, {"Medal", std::string(4000, '9')}});
  Play("enter\n wait 2\n expect text Medal_Label 9.9AG\n audit");
  Driver().Shot(VEDAN_SHOTS "/top-bar-beyond-play.png");
  EXPECT_TRUE(m_Set) << "the login carried no amounts";
  EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty());
}

}  // namespace
