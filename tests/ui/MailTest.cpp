#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "net/Answers.h"
#include "player/PlayerMgr.h"
#include "protocol/Rewards_generated.h"
#include "support/PlayTest.h"
#include "support/WithinPlay.h"

using namespace NetCommon;

namespace {

constexpr int64_t kMostJewels = std::numeric_limits<int32_t>::max();

// The mailbox open, with its answers delivered in the server's place through the game's own dispatch and bounds.
class MailSlow : public PlayTest {
 protected:
  MailSlow() {
    Start({.account = "late"});
    Play("enter\n tap Mail_Btn\n wait 1");
  }

  static void List(std::initializer_list<Data_PostT> mails) {
    ResponsePostListT list;
    for (const Data_PostT& mail : mails) list.PostList.push_back(std::make_unique<Data_PostT>(mail));
    Receive(list);
  }

  static void Open(std::initializer_list<Data_OpenPostResultT> results) {
    ResponseOpenPostT opened;
    for (const Data_OpenPostResultT& result : results) {
      opened.PostResult.push_back(std::make_unique<Data_OpenPostResultT>(result));
    }
    Receive(opened);
  }
};

TEST_F(MailSlow, TheJewelsOfMailsOpenedTogetherAreAllCounted) {
  List({{.UID = 901, .ContentType = MatterType::Jewel, .Value = kMostJewels},
        {.UID = 902, .ContentType = MatterType::Jewel, .Value = kMostJewels}});
  Open({{.PostUID = 901, .Type = MatterType::Jewel, .Value = kMostJewels},
        {.PostUID = 902, .Type = MatterType::Jewel, .Value = kMostJewels}});
  EXPECT_EQ(PlayerMgr::Inst().MailDiaTemp, 2 * kMostJewels);
  EXPECT_EQ(PlayerMgr::Inst().Dia(), kMostJewels);
}

// The answer's value is bound as the kind that it gives, so the mail cannot be taken as the kind that the list gave.
TEST_F(MailSlow, AMailOpenedAsAnotherKindThanListedStaysUntilItIsOpenedAsItsOwn) {
  PlayerMgr& player = PlayerMgr::Inst();
  const int jewels = player.Dia();
  List({{.UID = 901, .ContentType = MatterType::Jewel, .Value = 5}});
  Open({{.PostUID = 901, .Type = MatterType::Courage, .Value = std::numeric_limits<int64_t>::max()}});
  EXPECT_THAT(FiguresBeyondPlay(), testing::IsEmpty());
  EXPECT_EQ(player.Dia(), jewels);

  Open({{.PostUID = 901, .Type = MatterType::Jewel, .Value = jewels + 5}});
  EXPECT_EQ(player.Dia(), jewels + 5);
}

}  // namespace
