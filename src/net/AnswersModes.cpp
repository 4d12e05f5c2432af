// Answers about the weekday dungeons and the challenge dungeon.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Modes_generated.h"

using namespace NetCommon;

namespace {

void OnEnterDungeon(const ResponseEnterDungeon&) {
  NotBuilt();
}

void OnClearDungeon(const ResponseClearDungeon&) {
  NotBuilt();
}

void OnBuyMaxDungeonTicket(const ResponseBuyMaxDungeonTicket&) {
  NotBuilt();
}

void OnChallengeDungeonStart(const ResponseChallengeDungeonStart&) {
  NotBuilt();
}

void OnChallengeDungeonReward(const ResponseChallengeDungeonReward&) {
  NotBuilt();
}

void OnChallengeDungeonReset(const NotifyChallengeDungeonReset&) {
  NotBuilt();
}

}  // namespace

void AddModeAnswers(AnswerTable& table) {
  table.OnSuccess(OnEnterDungeon);
  table.Always(OnClearDungeon);
  table.OnSuccess(OnBuyMaxDungeonTicket);
  table.Always(OnChallengeDungeonStart);
  table.Always(OnChallengeDungeonReward);
  table.Always(OnChallengeDungeonReset);
}
