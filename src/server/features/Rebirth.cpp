#include <limits>

#include "core/Constant.h"
#include "data/RebirthRules.h"
#include "protocol/Stage_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kAttributeCount = 4;
constexpr int kMedalBuffShopRow = 1;

BigInteger MedalsFor(const Call& call, const RequestRevivalT& request) {
  const std::map<int, int>& buffs = call.account.shop.buffLevels;
  const int shopLevel = buffs.contains(kMedalBuffShopRow) ? buffs.at(kMedalBuffShopRow) : 0;
  BigInteger medals = Rules::RevivalHonor(request.Stage);
  medals += Rules::RebirthBonusMedals(medals, call.account.rebirth.level, shopLevel, request.ItemPercent);
  if (const auto percent = RunningEvent(call, EventSubType::RevivalMedalUp)) {
    medals += Rules::RebirthEventMedals(medals, *percent);
  }
  return request.UseJewel ? medals * 2 : medals;
}

// Mirrors what the client does to its own state.
void StartNewRun(Account& account) {
  const StageState start;
  account.stage.current = start.current;
  account.stage.gold = start.gold;
  account.stage.boxStage = start.boxStage;
  account.stage.boxLeftBehind = start.boxLeftBehind;
  for (Hero& hero : account.heroes.owned) hero.goldLevel = 1;
  account.jobs = {};
}

void Revive(Call& call, const RequestRevivalT& request, ResponseRevivalT& answer) {
  Account& account = call.account;
  RebirthState& rebirth = account.rebirth;
  const int level = Rules::RebirthLevelAfter(rebirth.level, request.Stage);
  Require(request.Stage >= Constant::ReBirthPossibleStage && level <= std::numeric_limits<int16_t>::max(),
          PacketResult::InvalidRevivalStage);
  Require(request.ItemPercent >= 0, PacketResult::UnknownError);

  answer.RemainJewel = Pay(call, MatterType::Jewel, request.UseJewel ? Rules::kDoubleRebirthJewels : 0).ToInt64();
  answer.RemainMedal = Gain(call, MatterType::Medal, MedalsFor(call, request)).ToString();

  answer.RevivalCount = ++rebirth.count;
  answer.Level = rebirth.level = level;
  answer.Attribute = rebirth.attribute = call.random.Next(kAttributeCount);
  answer.HighStage = account.stage.best = std::max(account.stage.best, request.Stage);
  rebirth.time = call.now;
  answer.RevivalTime = call.now.Ticks();
  StartNewRun(account);
  answer.AutoAlbaID = account.jobs.autoAlba;

  CountDeed(call, AchieveAction::RevivalCount);
  CountDeed(call, AchieveAction::RevivalStageLV, request.Stage);
}

// The player pays for a change, so the draw leaves the present element out.
void ChangeAttribute(Call& call, const RequestChangeAttributeT&, ResponseChangeAttributeT& answer) {
  answer.RemainJewel = Pay(call, MatterType::Jewel, Rules::kElementChangeJewels).ToInt64();
  int& attribute = call.account.rebirth.attribute;
  answer.Attribute = attribute = (attribute + call.random.Next(1, kAttributeCount)) % kAttributeCount;
}

}  // namespace

void AddRebirth(Routes& routes) {
  routes.On(Revive);
  routes.On(ChangeAttribute);
}

}  // namespace server
