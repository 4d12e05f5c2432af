// The adventure window while the party is away, and when it returns.
#include <algorithm>

#include "app/LanguageM.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/HeroRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Modes_generated.h"
#include "ui/common/HeroLook.h"
#include "ui/modes/CGUI_AdventureWin.h"

using engine::Object;
using engine::Tween;
using NetCommon::AdventureEventType;
using NetCommon::MatterType;

namespace {

// Colour marks that go in front of label text.
constexpr const char* kWhite = "[ffffffff]";
constexpr const char* kYellow = "[fef017ff]";
constexpr const char* kRed = "[ff4747ff]";
constexpr const char* kGreen = "[00ff3cff]";

// Rewards whose text takes nothing but the amount. RewardPhrase handles the kinds that need
// another form.
constexpr std::pair<MatterType, const char*> kFinds[] = {
    {MatterType::Water, "모험물증표획득"},    {MatterType::Wind, "모험바람증표획득"},
    {MatterType::Earth, "모험대지증표획득"},  {MatterType::Fire, "모험불증표획득"},
    {MatterType::Nature, "모험자연증표획득"}, {MatterType::Coin, "모험골드획득"},
    {MatterType::Courage, "모험용기코인획득"}};

// Works out a run's timetable backwards from its end, as the start itself is not read from
// anywhere. The length depends on the booster count, so that count must stay as it was for the run
// while its log is shown.
struct RunTiming {
  explicit RunTiming(const AdventureManager& adventure) {
    const int length = AdventureRun::Seconds(adventure.Adventure_Booster_Cnt);
    // Whole seconds, with any remainder dropped. A run of 3600 seconds in 12 steps would give 300
    // for each.
    stepSeconds = length / AdventureRun::kSteps;
    start = adventure.Adventure_EndTime.AddSeconds(-length);
  }

  // With steps of 300 seconds, 650 seconds after the start give 2.
  int StepsPassed() const { return ToInt((PlayerMgr::Inst().GameTime - start).TotalSeconds() / stepSeconds); }

  // The clock time after that many steps: from a start at 10:00 with steps of 300 seconds, three
  // steps give 10:15.
  std::string Stamp(int steps) const {
    const DateTime time = start.AddSeconds(stepSeconds * steps);
    return Format("{0}:{1} ", ToPadded(time.Hour(), 2), ToPadded(time.Minute(), 2));
  }

  int stepSeconds;
  DateTime start;
};

std::optional<std::string> RewardPhrase(const AdventureEvent& event) {
  for (const auto& [type, key] : kFinds) {
    if (type == event.RewardType) return LanguageM::Format(key, Util::ParseString(event.RewardValue));
  }
  // Medal levels are shown as a rise, with a plus sign before the number.
  if (event.RewardType == MatterType::Hero_MedalReinforce)
    return LanguageM::Format("모험영웅메달상승", "+" + ToText(event.RewardValue));
  if (event.RewardType == MatterType::HeroTransTicket)
    return kGreen + LanguageM::Format("모험진화티켓획득", event.RewardValue);
  return std::nullopt;
}

// The kind of event sets the line's colour and text. The reward is used for a win and a discovery;
// the other two kinds ignore it.
std::optional<std::string> LogLine(AdventureEventType type, const std::string& stamp, const std::string& reward) {
  switch (type) {
    case AdventureEventType::None:
      return kWhite + stamp + LanguageM::GetTextValue("모험탐색중");
    case AdventureEventType::FightWin:
      return kYellow + stamp + LanguageM::Format("모험전투이벤트승리", reward);
    case AdventureEventType::FightDefeat:
      return kRed + stamp + LanguageM::GetTextValue("모험전투이벤트패배");
    case AdventureEventType::Discover:
      return kYellow + stamp + LanguageM::Format("모험발견이벤트", reward);
  }
  return std::nullopt;
}

// An event of an unknown kind repeats the reward, or the line, before it.
std::string LogText(const AdventureManager& adventure, int steps) {
  const RunTiming timing(adventure);
  // The log opens with a searching line at the start time. The result can be dereferenced because
  // the kind None always has a line.
  std::string line = *LogLine(AdventureEventType::None, timing.Stamp(0), "");
  std::string text = line;
  std::string reward;
  for (const AdventureEvent& event : adventure.ListAdventureEvent) {
    // Event 0 belongs to the first step and appears when that step is over, stamped with its end.
    // With two steps passed, events 0 and 1 are shown.
    if (event.TimeIndex >= steps) continue;
    reward = RewardPhrase(event).value_or(reward);
    line = LogLine(event.EventType, timing.Stamp(event.TimeIndex + 1), reward).value_or(line);
    text += "\n" + line;
  }
  return text;
}

const char* CommentKey(const std::vector<AdventureEvent>& events) {
  // Counts the events that brought a reward: 12 events of which 3 have none give 9, which picks
  // the second comment.
  const auto rewards = Count(events) - std::ranges::count(events, MatterType::None, &AdventureEvent::RewardType);
  return rewards >= 10 ? "모험완료1" : rewards >= 5 ? "모험완료2" : "모험완료3";
}

// Sends one hero's figure from the start mark to the end mark. The walker is a temporary object
// that the tween destroys on arrival.
void WalkAcross(Ref<Object> stage, const DBHero& hero) {
  Object& walker = Object::Create("Walker", stage->Find("SpineAni_Parent"));
  walker.LocalPosition(stage->Find("StartPos")->LocalPosition());
  if (const Ref<engine::Skeleton> figure = ShowHeroFigure(walker, hero)) {
    figure->Animation("walk");
    figure->Speed = 1.5f;
  }
  // Drawn anew for each walker, so the heroes may move at different speeds.
  const auto seconds = static_cast<float>(Constant::staticRandom.Next(2, 4));
  Tween::MoveLocalX(walker, stage->Find("EndPos")->LocalPosition().x, seconds)
      .RealTime()
      .Lasting()
      .Then({&walker, &Object::DestroyNow});
}

}  // namespace

void CGUI_AdventureWin::Update() {
  AdventureManager& adventure = AdventureManager::Inst();
  if (adventure.Adventure_State != AdventureState::Running) return;
  // A reconnection can bring back a run whose claim was lost.
  if (std::exchange(adventure.isCompleteAdv, false)) SettingWndByAdvState();
  // The log is rebuilt when another step has passed, not at each call; SettingLogScroll raises
  // Log_Count to match.
  if (RunTiming(adventure).StepsPassed() > Log_Count) SettingLogScroll();

  const TimeSpan remaining = adventure.Adventure_EndTime - PlayerMgr::Inst().GameTime;
  if (remaining > TimeSpan()) return Remain_Time->Text(kRed + AdventureClockText(ToInt(remaining.TotalSeconds())));
  // Leaving the Running state before the request makes the check at the top stop later calls, so
  // the reward is not claimed again while the answer is awaited.
  adventure.Adventure_State = AdventureState::Ended;
  adventure.isCompleteAdv = true;
  NetworkManager::Inst().RequestRewardAdventure();
}

void CGUI_AdventureWin::SettingLogScroll() {
  const AdventureManager& adventure = AdventureManager::Inst();
  // Never goes back, so lines already shown stay even if the game time is set back a little. A new
  // run therefore has to reset the count itself.
  Log_Count = std::max(Log_Count, RunTiming(adventure).StepsPassed());
  SetText("Log_Text", LogText(adventure, Log_Count));
  Find<engine::ScrollView>("Log_Scroll")->ScrollToEnd();
}

void CGUI_AdventureWin::CreateCharSpineAni() {
  const Ref<Object> stage = Find("SpineAniGroup");
  for (int slot = 0; slot < AdventureRun::kPartySize; ++slot) {
    const HeroPtr hero = HeroIn(slot);
    if (hero)
      Tween::Delay(stage, 0.2f * static_cast<float>(slot + 1), [stage, hero] {
        WalkAcross(stage, *hero->DB);
      }).RealTime();
  }
}

// Has to run before the answer is booked to the player, because most gains are worked out as the
// new total less what the player still holds. The party must also still be in its slots, as the
// medal gains are shown by slot.
void CGUI_AdventureWin::SettingCompletePopUpAndOpen(const NetCommon::ResponseRewardAdventure& reward) {
  if (!MemInit) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.AddBackEvent({this, &CGUI_AdventureWin::CloseCompletePopUp});
  Show("Complete_PopUp");

  const auto showGain = [this](const char* label, const BigInteger& total, const BigInteger& held) {
    // A total of 120 with 100 held shows 20. A total below the held amount shows 0, not a loss.
    SetText(Format("Goods_Group/{0}", label), ToText(std::max<BigInteger>(total - held, 0)));
  };
  // Gold arrives as the amount added, so nothing is subtracted. An amount that cannot be read
  // counts as 0.
  SetText("Goods_Group/Gold", Util::ParseString(ReadAmount(reward.AddedGold()).value_or(0)));
  showGain("Brave", reward.Courage(), player.Brave);
  showGain("EvolveTicket", reward.TransTicket(), player.EvolveTicket);
  showGain("Wind", reward.Wind(), player.Wind());
  showGain("Fire", reward.Fire(), player.Fire());
  showGain("Land", reward.Earth(), player.Land());
  showGain("Water", reward.Water(), player.Water());
  showGain("Nature", reward.Nature(), player.Nature());

  // New medal levels by hero UID; if a hero is listed twice, the later entry counts.
  std::map<int, int> medalLevels;
  for (const auto* entry : NetCommon::OrEmpty(reward.HeroMedalEnchant()))
    medalLevels[entry->HeroUID()] = entry->MedalEnchant();
  ShowMedalGains(medalLevels);
  SetKey("Complete_PopUp_Comment", CommentKey(AdventureManager::Inst().ListAdventureEvent));
}

void CGUI_AdventureWin::ShowMedalGains(const std::map<int, int>& medalLevels) {
  const Ref<Object> icons = Find("Complete_PopUp/Icon_Group");
  for (int slot = 0; slot < AdventureRun::kPartySize; ++slot) {
    const HeroPtr hero = HeroIn(slot);
    const Ref<Object> icon = icons->Child(slot);
    // The answer gives the new level, so level 5 for a hero that still has 3 is a gain of 2. A
    // hero the answer does not mention gains 0.
    const int gain = hero && medalLevels.contains(hero->UID) ? medalLevels.at(hero->UID) - hero->MedalLevel : 0;
    icon->Find<engine::Sprite>("Hero_Sprite")->SpriteName(hero ? hero->DB->Icon : "");
    icon->Find("Cross")->Active(!hero);
    icon->Find<engine::Label>("Reinforce_Label")->Text(hero ? LanguageM::Format("모험보상강화", gain) : "");
  }
}

void CGUI_AdventureWin::OnClickCompletePopUpBtn() {
  SettingWndByAdvState();
  CloseCompletePopUp();
}

void CGUI_AdventureWin::CloseCompletePopUp() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AdventureWin::CloseCompletePopUp});
  // The party is emptied here and not when the run ends, because the popup draws its heroes from
  // the slots. This also holds when the popup is left by the back event.
  SetParty({});
  Hide("Complete_PopUp");
}
