// Who the player is: the nickname, the ways onto another device, and the gifts that an account takes once.
#include <algorithm>

#include "base/CondensedLog.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/Constant.h"
#include "data/Nickname.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/MessageBounds.h"
#include "server/Store.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kSaveCodeLength = 12;
constexpr int kCouponMailTitle = 7;
constexpr int kJewelsPerInvite = 20;

struct Coupon {
  // Accounts remember used coupons by this number, so it must be unique and must not pass to
  // another coupon.
  int id;  // stored
  // Has to be in upper case and without outer spaces, because CouponUsing compares it with input
  // that Tidy has brought into that form.
  std::string_view code;
  MatterType type;
  int amount;
};

constexpr Coupon kCoupons[] = {
    {1, "FIRSTDAY", MatterType::Jewel, 300},
    {2, "BACKSEAT", MatterType::Courage, 300},
    {3, "HALLPASS", MatterType::Medal, 500},
};

// Codes are typed by hand.
std::string Tidy(std::string_view code) {
  return Text::ToUpper(Text::Trim(code));
}

void ChangeNickname(Call& call, const RequestChangeNicknameT& request, ResponseChangeNicknameT& answer) {
  Profile& profile = call.account.profile;
  const std::string& name = request.Nickname;
  Require(call.now >= profile.renamed.AddSeconds(Constant::NicknameChangeTimeSec), PacketResult::NicknameTimeError);
  Require(Nickname::IsAllowed(name), PacketResult::InvalidNickname);
  // A name that nobody holds counts as the caller's own, so the next line needs no case for it.
  const int owner = call.store.FindNickname(name).value_or(call.account.pk);
  // Refuses a name held by another account, and also the present name unchanged. A different
  // spelling that the store finds under this same account passes.
  Require(owner == call.account.pk && name != profile.nickname, PacketResult::NickDuplication);

  profile.nickname = name;
  // Starts the waiting time anew; a refused attempt does not get this far.
  profile.renamed = call.now;
  answer.UpdateTime = call.now.Ticks();
}

void SaveCode(Call& call, const RequestSaveCodeT& request, ResponseSaveCodeT& answer) {
  // Bounds what a client can have stored in its profile.
  Require(request.ClientPrivateInfo.size() <= kMostClientStateBytes, PacketResult::UnknownError);
  call.account.profile.savedClientState = request.ClientPrivateInfo;
  answer.SaveCode = NewSecret(kSaveCodeLength);
  // The earlier codes go first, so that an account has one save code at a time and a new one
  // replaces the old.
  call.store.RemoveCredentials(Credential::SaveCode, call.account.pk);
  call.store.AddCredential(Credential::SaveCode, answer.SaveCode, call.account.pk);
}

// The store cannot give the account's guest identifier back, so the new device gets one of its own.
void Load(Call& call, const RequestLoadT& request, ResponseLoadT& answer) {
  // Measured before the code is trimmed, converted and looked up, so that oversized input costs no
  // further work.
  Require(request.SaveCode.size() <= kMostTypedCodeBytes, PacketResult::InvalidSaveCode);
  const std::optional<int> pk = call.store.FindCredential(Credential::SaveCode, Tidy(request.SaveCode));
  Require(pk.has_value(), PacketResult::InvalidSaveCode);
  try {
    // Read from the account that the code belongs to, not from the one that is making the call.
    answer.ClientPrivateInfo = call.store.Load(*pk).profile.savedClientState;
  } catch (const UnusableAccount& error) {
    // Not the code of an account that is not found, on which the device would set its own account aside.
    call.log.Error("server: {0} save codes led to accounts that cannot be used",
                   Format("server: a save code leads to an account that cannot be used: {0}", error.what()));
    Refuse(PacketResult::InvalidSaveCode);
  }
  // Comes last, so that a new identifier is made only once the account has proved loadable.
  answer.UID = NewGuestId(call, *pk);
}

void AccountLinked(Call& call, const RequestAccountLinkedT& request, ResponseAccountLinkedT& answer) {
  Require(
      request.Type == LoginSubType::Google && !request.Value.empty() && request.Value.size() <= kMostIdentifierBytes,
      PacketResult::UnknownError);
  // Linking the same identifier to the same account again succeeds without a second entry. One
  // that belongs to another account is refused, not moved over.
  if (const std::optional<int> owner = call.store.FindCredential(Credential::GamesService, request.Value)) {
    Require(*owner == call.account.pk, PacketResult::LinkedAccount);
  } else {
    call.store.AddCredential(Credential::GamesService, request.Value, call.account.pk);
  }
  answer.Type = request.Type;
  answer.Value = request.Value;
}

void CouponUsing(Call& call, const RequestCouponUsingT& request, ResponseCouponUsingT&) {
  Require(request.Code.size() <= kMostTypedCodeBytes, PacketResult::InvalidCouponCode);
  const auto coupon = std::ranges::find(kCoupons, Tidy(request.Code), &Coupon::code);
  Require(coupon != std::end(kCoupons), PacketResult::InvalidCouponCode);
  // insert reports whether the id was new, so this single step both checks and marks the coupon.
  // It comes before the mail, so a second attempt sends nothing.
  Require(call.account.profile.usedCoupons.insert(coupon->id).second, PacketResult::CouponUsedDuplicate);
  SendMail(call, kCouponMailTitle, coupon->type, coupon->amount);
}

void InviteReward(Call& call, const RequestFBInviteRewardT&, ResponseFBInviteRewardT& answer) {
  // The count is compared before it rises: with a limit of 10, the tenth invite is still rewarded
  // and the eleventh is refused.
  Require(call.account.profile.invites < Constant::FBInviteCount, PacketResult::NoMoreFBInvite);
  answer.FBInviteCount = ++call.account.profile.invites;
  answer.RemainJewel = Gain(call, MatterType::Jewel, kJewelsPerInvite).ToInt();
}

}  // namespace

void AddIdentity(Routes& routes) {
  routes.On(ChangeNickname);
  routes.On(SaveCode);
  routes.On(Load);
  routes.On(AccountLinked);
  routes.On(CouponUsing);
  routes.On(InviteReward);
  // Tells the client at the snapshot how many invites are used up, the same count that
  // InviteReward returns.
  routes.onSnapshot.push_back(
      [](Call& call, ResponseUserInfoT& answer) { answer.FBInviteCount = call.account.profile.invites; });
}

}  // namespace server
