// The state of the adventure, in which a party of heroes is away for hours, and of the heroes who rest after one.
#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "core/SingleTon.h"
#include "player/PlayerTypes.h"

namespace NetCommon {
enum class AdventureEventType : uint8_t;
enum class MatterType : uint8_t;
struct Data_AdventureEvent;
}  // namespace NetCommon

enum class AdventureState : uint8_t { Idle, Running, Ended };

struct AdventureEvent {
  static AdventureEvent From(const NetCommon::Data_AdventureEvent& data);

  int TimeIndex = 0;  // the step of the run, 0 to 59
  NetCommon::AdventureEventType EventType{};
  NetCommon::MatterType RewardType{};
  int64_t RewardValue = 0;
};

struct FatigueHero {
  int HeroUID = 0;
  int64_t EndTimeTick = 0;
};

class AdventureManager : public MgrBase<AdventureManager> {
 public:
  bool Initialize() override { return true; }

  // In the past for a hero that needs no rest.
  DateTime FatigueEnd(int uid) const;
  void EndFatigue(int uid);
  void RemoveSellHeroIcon(int uid);

  HeroList ListAdventureHero;  // the party, as of the last login
  std::vector<AdventureEvent> ListAdventureEvent;
  std::vector<FatigueHero> ListFatigueHero;
  DateTime Adventure_EndTime;
  int Adventure_Booster_Cnt = 0;
  AdventureState Adventure_State = AdventureState::Idle;
  bool isCompleteAdv = false;
};
