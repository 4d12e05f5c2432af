/*
 * Lets a player in and keeps account of the time spent away. Login finds the account by its
 * credential or makes one, marks where an absence began, runs the catch-up and login hooks and
 * describes the account. UserInfo adds balances and lets the snapshot hooks fill in the rest.
 * ServerTime turns the absence that Login or Pause marked into banked time, and empties the bank
 * when the client enters the game. Two developer requests hand out currency or mail where the
 * options allow it.
 */
#include <algorithm>

#include "base/CondensedLog.h"
#include "base/Format.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/GameServer.h"
#include "server/MessageBounds.h"
#include "server/Options.h"
#include "server/Store.h"
#include "server/Wallet.h"
#include "server/features/Features.h"
#include "server/features/Notices.h"

namespace server {
namespace {

constexpr int kProtocolVersion = 20;
constexpr int kGuestIdLength = 32;
constexpr int kKoreanDevice = 23;
constexpr int kEnteringGame = 0;

Credential CredentialOf(LoginSubType subtype) {
  Require(subtype == LoginSubType::Guest || subtype == LoginSubType::Google, PacketResult::UnknownError);
  return subtype == LoginSubType::Guest ? Credential::Guest : Credential::GamesService;
}

void MakeAccount(Call& call) {
  const int most = call.options.limits.newAccountsPerConnection;
  if (call.session.accountsMade >= most) {
    // The doubled braces survive this Format as {0}, which is left for the condensed log to fill
    // with its own count; only the limit is put in here.
    call.log.Error(Format("server: refused {{0}} new accounts to connections that had made {0} already", most),
                   Format("server: refused a new account to a connection that has made {0} already", most));
    Refuse(PacketResult::ErrorAction);
  }
  ++call.session.accountsMade;
  Account& account = call.account;
  account.pk = call.store.NewPk();
  account.profile.nickname = call.store.FreeNumberedNickname("Rookie", account.pk);
  account.profile.created = account.profile.lastActive = call.now;
  // The hooks find key, nickname and times already set. The prepared account is merged after them,
  // so that its values win.
  for (const Routes::Hook furnish : AllRoutes().onNewAccount) furnish(call);
  if (!call.options.preparedAccount.empty()) account.MergeJson(call.options.preparedAccount);
}

void Describe(const Account& account, Data_UserBaseInfoT& info) {
  info.Nick = account.profile.nickname;
  info.GameID = account.pk;
  info.Level = account.rebirth.level;
  info.Stage = account.stage.current;
  info.HighStage = account.stage.best;
  info.RevivalCount = account.rebirth.count;
  info.RevivalTime = account.rebirth.time.Ticks();
  info.StageMedal = account.stage.medalFlags;

  const Wallet& wallet = account.wallet;
  Data_MoneyT& money = Attach(info.Money);
  money.Gold = account.stage.gold.ToString();
  money.Jewel = wallet.jewels.ToInt();
  money.Medal = wallet.medals.ToString();
  ReportStones(wallet, money);
}

// A first login may name an account that exists. Either way the device keeps the guest identifier that it is given.
std::string FirstLogin(Call& call, Credential kind, const std::string& secret, bool known) {
  if (!known) MakeAccount(call);
  // The client follows a first login with a free reshuffle.
  call.account.heroes.shakeTime = {};
  if (known && kind == Credential::Guest) return secret;

  // Binds the new account to its games service identity, so that the next login finds it. An empty
  // one is not bound, since every other empty login would then lead here.
  if (!known && kind == Credential::GamesService && !secret.empty())
    call.store.AddCredential(kind, secret, call.account.pk);
  // A known account that comes in by the games service also gets here, and gains one more guest
  // identifier.
  return NewGuestId(call, call.account.pk);
}

void Login(Call& call, const RequestLoginT& request, ResponseLoginT& answer) {
  answer.ServerVersion = kProtocolVersion;
  Require(request.Version == kProtocolVersion, PacketResult::ErrorServerVersion);
  Require(request.Value.size() <= kMostIdentifierBytes, PacketResult::UnknownError);

  const Credential kind = CredentialOf(request.SubType);
  const std::optional<int> pk = call.store.FindCredential(kind, request.Value);
  if (pk) call.account = call.store.Load(*pk);
  if (request.Type == LoginType::First) {
    Attach(answer.Account).UID = FirstLogin(call, kind, request.Value, pk.has_value());
  } else {
    Require(pk.has_value(), PacketResult::NotFoundAccount);
    Attach(answer.Account).UID = request.Value;
  }

  // A visit that never got past the title leaves the absence unclaimed.
  Profile& profile = call.account.profile;
  // A start that Pause or an earlier login set is kept, so the absence is not cut short.
  if (!profile.awaySince) profile.awaySince = profile.lastActive;
  profile.readsKorean = request.SystemLanguage == kKoreanDevice;
  // Catch-up runs before the greeting and the description, so that both see the corrected state:
  // the hook that bounds stored gold, for one, must precede the answer's Gold.
  for (const Routes::Hook catchUp : AllRoutes().onCatchUp) catchUp(call);
  for (const Routes::Hook greet : AllRoutes().onLogin) greet(call);

  answer.Type = request.Type;
  answer.ServerTime = call.now.Ticks();
  Describe(call.account, Attach(answer.UserBaseInfo));
}

void UserInfo(Call& call, const RequestUserInfoT&, ResponseUserInfoT& answer) {
  const Wallet& wallet = call.account.wallet;
  answer.TransTicket = wallet.evolveTickets.ToInt();
  answer.TransTicket2 = wallet.transcendTickets.ToInt();
  answer.Miles = wallet.miles.ToInt();
  answer.CouragePoint = wallet.couragePoints.ToInt();
  answer.Attribute = call.account.rebirth.attribute;
  // Comes after the fields above because a hook may replace them: the shop credits mileage and
  // writes Miles again.
  for (const auto fill : AllRoutes().onSnapshot) fill(call, answer);
}

void ServerTime(Call& call, const RequestServerTimeT& request, ResponseServerTimeT& answer) {
  answer.Tick = call.now.Ticks();
  answer.Flag = request.Flag;

  Profile& profile = call.account.profile;
  // Takes the start and clears it, so that one absence is banked once. Without a start the time is
  // now and nothing is added.
  const DateTime awaySince = std::exchange(profile.awaySince, {}).value_or(call.now);
  if (awaySince < call.now)
    profile.bankedAbsence = std::min(profile.bankedAbsence + (call.now - awaySince).Ticks(), kMostBankedAbsence);
  // A moment, not a length: with two hours banked at 12:00 it says 10:00.
  answer.OfflineTime = (call.now - TimeSpan(profile.bankedAbsence)).Ticks();
  // With other flags the bank is told but not emptied, so absences add up until the game is
  // entered.
  if (request.Flag != kEnteringGame) return;
  profile.bankedAbsence = 0;
  Greet(call);
}

void Pause(Call& call, const RequestPauesT&) {
  call.account.profile.awaySince = call.now;
}

void DevMoney(Call& call, const RequestDevMoneyT&, ResponseDevMoneyT& answer) {
  Require(call.options.allowDeveloperRequests, PacketResult::UnknownError);
  constexpr int kPlenty = 1'000'000;
  answer.Jewel = Gain(call, MatterType::Jewel, kPlenty).ToInt();
  answer.Medal = Gain(call, MatterType::Medal, kPlenty).ToString();
  answer.Courage = Gain(call, MatterType::Courage, kPlenty).ToInt64();
  answer.Water = Gain(call, MatterType::Water, kPlenty).ToInt64();
  answer.Wind = Gain(call, MatterType::Wind, kPlenty).ToInt64();
  answer.Earth = Gain(call, MatterType::Earth, kPlenty).ToInt64();
  answer.Fire = Gain(call, MatterType::Fire, kPlenty).ToInt64();
  answer.Nature = Gain(call, MatterType::Nature, kPlenty).ToInt64();
  answer.HeroTransTicket = Gain(call, MatterType::HeroTransTicket, 10).ToInt();
}

void DevSendPost(Call& call, const RequestDevSendPostT& request, ResponseDevSendPostT&) {
  Require(call.options.allowDeveloperRequests && request.Value > 0, PacketResult::UnknownError);
  SendMail(call, request.TitleCode, request.Type, request.Value);
}

}  // namespace

std::string NewGuestId(Call& call, int pk) {
  std::string guestId = NewSecret(kGuestIdLength);
  call.store.AddCredential(Credential::Guest, guestId, pk);
  return guestId;
}

void AddSession(Routes& routes) {
  // On gets only the handler, so the request that it serves follows from the handler's parameter
  // types.
  routes.On(Login);
  routes.On(UserInfo);
  routes.On(ServerTime);
  routes.On(Pause);
  routes.On(DevMoney);
  routes.On(DevSendPost);
}

}  // namespace server
