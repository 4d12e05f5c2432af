#include "protocol/Messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Account_generated.h"
#include "protocol/Read.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"

namespace NetCommon {
namespace {

using Bytes = std::vector<uint8_t>;

// Laid out by hand, so that a field that moves in the schema fails here. Positions are those within the body.
// clang-format off
const Bytes kLoginFrame = {
    48, 0, 0, 0, 2, 0, 0, 0,          // length, RequestLogin
    20, 0, 0, 0,                      //  0: root offset
    16, 0, 16, 0,                     //  4: sizes of vtable and table
    4, 0, 5, 0, 8, 0, 6, 0, 7, 0, 12, 0,  // slots 0 to 5
    16, 0, 0, 0,                      // 20: the table, 16 behind its vtable
    2, 1, 23, 1,                      // 24: General, Guest, Korean, AOS
    8, 0, 0, 0,                       // 28: Value, at 36
    20, 0, 0, 0,                      // 32: Version
    2, 0, 0, 0, 'a', 'b', 0, 0,       // 36
};

Bytes UserInfoBody() {
  Bytes body = {108, 0, 0, 0,         //   0: root offset
                104, 0, 20, 0};       //   4: a vtable of 50 slots
  body.resize(108);
  const auto slot = [&](int number, uint8_t offset) { body[8 + 2 * number] = offset; };
  slot(1, 12);
  slot(3, 18);
  slot(23, 16);
  slot(49, 4);
  body.insert(body.end(), {
      104, 0, 0, 0,                   // 108: the table
      1, 0, 0, 0, 2, 0, 0, 0,         // 112: DailyGachaTime
      8, 0, 0, 0,                     // 120: HeroInfo, at 128
      0x2C, 0x01, 2, 0,               // 124: TransTicket, CurrentSquad
      1, 0, 0, 0, 20, 0, 0, 0,        // 128: one hero, at 152
      14, 0, 16, 0,                   // 136: its vtable
      4, 0, 8, 0, 0, 0, 0, 0, 12, 0, 0, 0,  // slots 0 to 4, padding
      16, 0, 0, 0,                    // 152: the hero
      7, 0, 0, 0, 153, 0, 0, 0, 200, 0, 0, 0});  // HeroUID, HeroID, Percent
  return body;
}
// clang-format on

TEST(Messages, LoginFrameHasTheAgreedBytes) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login =
      CreateRequestLoginDirect(builder, LoginType::General, LoginSubType::Guest, "ab", 23, Platform::AOS, 20);
  EXPECT_EQ(Frame(builder, login), kLoginFrame);
}

TEST(Messages, SnapshotIsReadFromTheAgreedSlots) {
  const Bytes body = UserInfoBody();
  const auto* snapshot = Read<ResponseUserInfo>(body);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->Result(), PacketResult::Success);
  EXPECT_EQ(snapshot->CurrentSquad(), 2);
  EXPECT_EQ(snapshot->TransTicket(), 300);
  EXPECT_EQ(snapshot->DailyGachaTime(), 0x2'0000'0001);
  ASSERT_EQ(OrEmpty(snapshot->HeroInfo()).size(), 1u);
  const Data_Hero& hero = *snapshot->HeroInfo()->Get(0);
  EXPECT_EQ(std::tuple(hero.HeroUID(), hero.HeroID(), hero.GoldEnchant(), hero.Percent()), std::tuple(7, 153, 0, 200));
}

// Every test file sees the printer, without including it.
TEST(Messages, AFailingTestNamesAResult) {
  EXPECT_EQ(testing::PrintToString(PacketResult::DuplicateLogin), "DuplicateLogin");
  EXPECT_EQ(testing::PrintToString(static_cast<PacketResult>(-7)), "PacketResult -7");
}

TEST(Messages, AbsentFieldsReadAsEmpty) {
  const Bytes frame = Frame(ResponseLoginT{});
  const auto* login = Read<ResponseLogin>(std::span(frame).subspan(8));
  ASSERT_TRUE(login);
  const Data_Money& money = OrEmpty(OrEmpty(login->UserBaseInfo()).Money());
  EXPECT_EQ(money.Nature(), 0);
  EXPECT_EQ(OrEmpty(money.Gold()), "");
  const auto& events = OrEmpty(OrEmpty(static_cast<const NotifyEvtList*>(nullptr)).Event());
  EXPECT_TRUE(events.begin() == events.end());
}

TEST(Messages, UnsoundBodiesAreRefused) {
  Bytes body = UserInfoBody();
  // The last two bytes are padding.
  for (size_t size = 0; size < body.size() - 2; ++size) {
    EXPECT_FALSE(Verify(PacketID::ResponseUserInfo, std::span(body).first(size))) << size;
  }
  EXPECT_FALSE(Verify(PacketID::None, body));
  EXPECT_FALSE(Verify(static_cast<PacketID>(85), body));
  body[128] = 200;  // more heroes than there are bytes
  EXPECT_FALSE(Verify(PacketID::ResponseUserInfo, body));
}

TEST(Messages, MailKeysMustBeAligned) {
  RequestOpenPostT request;
  request.PostPK = {5, 7};
  Bytes body = Frame(request);
  body.erase(body.begin(), body.begin() + 8);
  EXPECT_TRUE(Verify(PacketID::RequestOpenPost, body));

  body.insert(body.begin() + 4, 4, 0);
  body[0] += 4;
  EXPECT_FALSE(Verify(PacketID::RequestOpenPost, body));
}

TEST(Messages, EveryRequestButTwoIsAnsweredByItsNeighbour) {
  std::vector<PacketID> unanswered;
  for (PacketID id : EnumValuesPacketID()) {
    const std::string name = EnumNamePacketID(id);
    if (IsAnswered(id)) {
      EXPECT_EQ(EnumNamePacketID(ResponseOf(id)), "Response" + name.substr(7));
    } else if (name.starts_with("Request")) {
      unanswered.push_back(id);
    }
  }
  EXPECT_THAT(unanswered, testing::ElementsAre(PacketID::RequestTutorialLogging, PacketID::RequestPaues));
}

}  // namespace
}  // namespace NetCommon
