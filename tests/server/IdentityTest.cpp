/*
 * Tests how a player is recognised: nicknames, save codes, linked profiles and coupon codes, along
 * with the length bounds on such fields and the time away counted at login. Several tests note
 * session.accountPk, become another player, and then log in by some route to see whether it leads
 * back to the first account. Game time moves only when a test changes utcNow.
 */
#include <sys/mman.h>

#include "base/Format.h"
#include "base/Text.h"
#include "data/Nickname.h"
#include "server/MessageBounds.h"
#include "server/Store.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

class Identity : public ServerTest {
 protected:
  PacketResult Rename(const std::string& name) {
    return Ask<ResponseChangeNicknameT>(RequestChangeNicknameT{.Nickname = name}).Result;
  }

  PacketResult Link(const std::string& id) {
    return Ask<ResponseAccountLinkedT>(RequestAccountLinkedT{.Type = LoginSubType::Google, .Value = id}).Result;
  }

  PacketResult Redeem(const std::string& code) {
    return Ask<ResponseCouponUsingT>(RequestCouponUsingT{.Code = code}).Result;
  }

  // Creates a new account and points the session at it, so anything needed from the former player
  // must be saved beforehand.
  void BecomeAnotherPlayer() { LogIn(LoginType::First, ""); }
};

TEST_F(Identity, ANicknameFollowsTheRules) {
  // Sixteen Latin letters and digits fit but nine Hangul syllables do not, so a syllable weighs
  // more than a letter. The underscore is allowed, yet it weighs more than a digit: after the same
  // fifteen letters the 1 fits and the underscore does not.
  const std::pair<const char*, PacketResult> cases[] = {
      {"가나다라마바사아", Success},
      {"가나다라마바사아자", InvalidNickname},
      {"abcdefghijklmno1", Success},
      {"abcdefghijklmno_", InvalidNickname},
      {"a-b_힣", Success},
      {"a b", InvalidNickname},
      {"[FF0000]a", InvalidNickname},
      {"ㄱ", InvalidNickname},
      {"", InvalidNickname},
      {"\xff", InvalidNickname},
  };
  for (const auto& [name, result] : cases) {
    // Keeps the waiting time between two renames from being the reason for a refusal.
    utcNow = utcNow.AddHours(1);
    EXPECT_EQ(Rename(name), result) << name;
  }
}

// A name is measured before any of it is read: here none of it can be.
TEST(Nickname, ANameLongerThanAnyAllowedIsRefusedUnread) {
  constexpr size_t kLength = 1 << 20;
  // Pages mapped with PROT_NONE fault when read, so looking at a single byte of the name would
  // crash the test.
  void* unreadable = mmap(nullptr, kLength, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(unreadable, MAP_FAILED);
  EXPECT_FALSE(Nickname::IsAllowed({static_cast<const char*>(unreadable), kLength}));
  munmap(unreadable, kLength);
}

// What each field holds would pass; its length alone is refused, and at the bound it is not.
TEST_F(Identity, AFieldLongerThanTheGameSendsIsRefusedOnItsLength) {
  // Blanks around a code are ignored, so they can fill the field to exactly the bound. The longer
  // text goes first, because a coupon that has been accepted cannot be redeemed again.
  const std::string blanks(kMostTypedCodeBytes - std::string_view("FIRSTDAY").size(), ' ');
  EXPECT_EQ(Redeem(blanks + " FIRSTDAY"), InvalidCouponCode);
  EXPECT_EQ(Redeem(blanks + "FIRSTDAY"), Success);
  const std::string code = Ask<ResponseSaveCodeT>(RequestSaveCodeT{.ClientPrivateInfo = "{}"}).SaveCode;
  const auto load = [&](size_t blanks) {
    return Ask<ResponseLoadT>(RequestLoadT{.SaveCode = std::string(blanks, ' ') + code}).Result;
  };
  EXPECT_EQ(load(kMostTypedCodeBytes - code.size() + 1), InvalidSaveCode);
  EXPECT_EQ(load(kMostTypedCodeBytes - code.size()), Success);
  EXPECT_EQ(Link(std::string(kMostIdentifierBytes + 1, 'p')), UnknownError);
  EXPECT_EQ(Link(std::string(kMostIdentifierBytes, 'p')), Success);
  const auto logIn = [&](size_t length) {
    // Another letter than in the links above, so this identifier is not the profile linked just
    // before.
    return LogIn(LoginType::First, std::string(length, 'g'), LoginSubType::Google).Result;
  };
  EXPECT_EQ(logIn(kMostIdentifierBytes + 1), UnknownError);
  EXPECT_EQ(logIn(kMostIdentifierBytes), Success);
}

TEST_F(Identity, NicknamesAreUniqueAndTenMinutesApart) {
  EXPECT_EQ(Rename("Ace"), Success);
  BecomeAnotherPlayer();
  EXPECT_EQ(Rename("aCE"), NickDuplication);
  // The refused name did not start the ten minutes, or this rename would come too early.
  EXPECT_EQ(Rename("Bee"), Success);
  utcNow = utcNow.AddSeconds(599);
  EXPECT_EQ(Rename("Cee"), NicknameTimeError);
  utcNow = utcNow.AddSeconds(1);
  // Exactly 600 seconds after the last success. A player's own name in other capitals does not
  // count as a duplicate.
  EXPECT_EQ(Rename("BEE"), Success);
}

// Players may take the names that new accounts are to be given, in any case. Going past those once is enough: a later
// new account costs the store no more than one on a fresh server.
TEST_F(Identity, ANewAccountIsNamedWithoutLookingAgainAtNamesThatPlayersTook) {
  const Store& store = game.Accounts();
  const auto statementsOfANewAccount = [&] {
    // The session is cleared before counting starts, so the difference covers the new login alone.
    session = {};
    const int64_t before = store.Statements();
    BecomeAnotherPlayer();
    return store.Statements() - before;
  };
  const int64_t usual = statementsOfANewAccount();
  constexpr int kAhead = 200;
  for (int player = 0; player < kAhead; ++player) {
    statementsOfANewAccount();
    // Each player takes the name meant for the account 200 places later. If the first were account
    // 3, accounts 3 to 202 would hold rookie203 to rookie402, and account 203 would have to become
    // Rookie403.
    ASSERT_EQ(Rename(Format("rookie{0}", session.accountPk + kAhead)), Success);
  }
  // The session still belongs to the last player renamed, so the next account gets the number
  // after it.
  const int next = session.accountPk + 1;
  statementsOfANewAccount();
  EXPECT_EQ(Stored().profile.nickname, Format("Rookie{0}", next + kAhead));
  // The account before this one went past the taken names. This one must cost the usual number of
  // statements again, which fails if the search starts over from its own number.
  EXPECT_EQ(statementsOfANewAccount(), usual);
  EXPECT_EQ(Stored().profile.nickname, Format("Rookie{0}", next + kAhead + 1));
}

TEST_F(Identity, OnlyTheNewestSaveCodeLeadsToItsAccount) {
  const int owner = session.accountPk;
  const std::string older = Ask<ResponseSaveCodeT>(RequestSaveCodeT{.ClientPrivateInfo = "{1}"}).SaveCode;
  const std::string newer = Ask<ResponseSaveCodeT>(RequestSaveCodeT{.ClientPrivateInfo = "{2}"}).SaveCode;
  BecomeAnotherPlayer();
  // Making a newer code cancels the older one, and the identifier used for guest logins is not
  // accepted as a save code.
  for (const std::string& code : {older, guestId, std::string()}) {
    EXPECT_EQ(Ask<ResponseLoadT>(RequestLoadT{.SaveCode = code}).Result, InvalidSaveCode);
  }

  // Capitals and trailing blanks do not matter in a save code. Loading returns the identifier and
  // the private text saved with the code; the login that follows is what switches the account.
  const auto loaded = Ask<ResponseLoadT>(RequestLoadT{.SaveCode = Text::ToLower(newer) + " "});
  EXPECT_EQ(loaded.ClientPrivateInfo, "{2}");
  LogIn(LoginType::General, loaded.UID);
  EXPECT_EQ(session.accountPk, owner);
}

TEST_F(Identity, AProfileLinksToOneAccount) {
  const int owner = session.accountPk;
  EXPECT_EQ(Link(""), UnknownError);
  EXPECT_EQ(Link("profile"), Success);
  // Linking the same profile to the same account again is accepted, while another account is
  // refused.
  EXPECT_EQ(Link("profile"), Success);
  BecomeAnotherPlayer();
  EXPECT_EQ(Link("profile"), LinkedAccount);
  LogIn(LoginType::General, "profile", LoginSubType::Google);
  EXPECT_EQ(session.accountPk, owner);
}

TEST_F(Identity, CouponsAndInvitationsPayOnlyAsOftenAsAllowed) {
  const size_t letters = Stored().rewards.mail.size();
  EXPECT_EQ(Redeem("NOPE"), InvalidCouponCode);
  EXPECT_EQ(Redeem("firstday"), Success);
  EXPECT_EQ(Redeem("FIRSTDAY"), CouponUsedDuplicate);
  // The coupon pays by one letter in the mail, so the jewels counted below come from the
  // invitations alone.
  EXPECT_EQ(Stored().rewards.mail.size(), letters + 1);

  // Five invitations pay 20 jewels each, which makes 100, and the sixth is refused.
  for (int invite = 0; invite < 6; ++invite) Send(RequestFBInviteRewardT{});
  EXPECT_EQ(Reply<ResponseFBInviteRewardT>()->Result, NoMoreFBInvite);
  EXPECT_EQ(Stored().wallet.jewels, 100);
  EXPECT_EQ(Snapshot().FBInviteCount, 5);
}

TEST_F(ServerTest, APauseCountsAtTheNextStartButThePlayAfterItDoesNot) {
  Send(RequestPauesT{});
  utcNow = utcNow.AddHours(2);
  Send(RequestServerTimeT{.Flag = 1});
  utcNow = utcNow.AddHours(5);
  Snapshot();
  utcNow = utcNow.AddHours(1);
  LogIn(LoginType::General, guestId);
  // Two hours of pause and the one hour between the last request and the login make three. The
  // five hours of play in between are left out, so the time answered is a computed one and not the
  // moment of the pause.
  EXPECT_EQ(DateTime(Ask<ResponseServerTimeT>(RequestServerTimeT{}).OfflineTime), game.Now().AddHours(-3));
}

}  // namespace
}  // namespace server
