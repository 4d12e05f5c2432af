// Who says what on the battlefield, and how often.
#include <algorithm>

#include "battle/FSMObject.h"
#include "data/DBMgr.h"
#include "data/TextRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/BubbleText.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"

namespace {

using Lines = std::vector<const DBBubbleText*>;

// In percent.
constexpr int BossStageRatio = 20;
constexpr int DeBuffRatio = 5;
constexpr int DieRatio = 5;
constexpr int StageBackRatio = 10;

constexpr float kRemarkSeconds = 2;
constexpr float kSpeechSeconds = 10;
constexpr Vec3 kBubbleScale{0.4f, 0.4f, 1};

// At 5 percent only the draws 0 to 4 succeed. At 0 none does, since no draw lies below 0.
bool Happens(int percent) {
  return engine::Rng().Next(0, 100) < percent;
}

Lines LinesOf(BubbleEventType event) {
  Lines lines;
  for (const DBBubbleText& line : DBMgr::Inst().GetAll<DBBubbleText>()) {
    if (line.EventType == event) lines.push_back(&line);
  }
  return lines;
}

// The boss gets the lines aimed at a boss. All remaining lines of the event go to the other side,
// those for anyone included.
Lines BossStageLines(bool ofBoss) {
  Lines lines = LinesOf(BubbleEventType::Boss);
  std::erase_if(lines, [ofBoss](auto* line) { return (line->Target == BubbleEventTarget::Boss) != ofBoss; });
  return lines;
}

// Null stands for having nothing to say. Say accepts it, just as it accepts a missing speaker, so
// callers can chain the two without checks.
const DBBubbleText* PickLine(const Lines& lines) {
  return lines.empty() ? nullptr : engine::Rng().Pick(lines);
}

// The side's n-th unit that can speak, if it has that many.
template <class Side>
FSMObject* Speaker(const Side& side, int n = 0) {
  // The && chain stops early, so n only falls for units that can speak. With n at 1 and the first
  // unit dead, the third unit is returned if the second and third can speak.
  for (const auto& unit : side) {
    if (unit && unit->Hero && unit->IsLivingFighter() && n-- == 0) return unit.Get();
  }
  return nullptr;
}

void Say(FSMObject* speaker, const DBBubbleText* line, float seconds, bool isdie = false) {
  if (speaker && line) PlayerMgr::Inst().Creatbubble(*speaker, line->Text, seconds, isdie);
}

// Puts a pooled bubble on the speaker. When the pool has none to give, the call ends before the
// old bubble is touched, so that one stays.
void GiveBubble(FSMObject& speaker, const std::string& text, float seconds, bool isdie, bool istutorial) {
  const Ref<engine::Object> object = MissilePool::Inst().GetObject("BubbleText");
  if (!object) return;
  object->AttachTo(StageMgr::Inst().WorldHpBarGroup);
  object->LocalScale(kBubbleScale);
  // A unit holds one bubble at a time, so the old one goes off before the link to it is
  // overwritten.
  if (speaker.BubbleText) speaker.BubbleText->SetOff();

  const Ref<BubbleText> bubble = object->Require<BubbleText>();
  speaker.BubbleText = bubble;
  bubble->Target = speaker;
  object->Active(true);
  // One above the skeleton's sorting order puts the text in front of its speaker. Without a
  // skeleton the order is 1.
  bubble->SetText(text, seconds, (speaker.Ani ? speaker.Ani->SortingOrder() : 0) + 1, isdie, istutorial);
}

}  // namespace

void PlayerMgr::BubbleInit() {
  SetNextNormalTime();
}

void PlayerMgr::SetNextNormalTime() {
  NormalTextTimer = engine::Rng().Range(5, 10);
  NormalTextCount = 1;
}

void PlayerMgr::CreatNormalText() {
  if (!Quality()) return;
  // The i-th remark is given to the i-th able unit of either side, so there can be no more remarks
  // than the smaller team has units. If one team is empty, nobody speaks. The lowered count stays
  // until SetNextNormalTime sets it back to 1.
  NormalTextCount = std::min({NormalTextCount, Count(PlayerTeamObj), Count(EnemyTeamObj)});
  for (int i = 0; i < NormalTextCount; ++i) {
    const DBBubbleText* line = PickLine(LinesOf(BubbleEventType::Normal));
    if (!line) return;
    // A line for the player's side stays with the squad. For any other line a coin toss picks the
    // side.
    const bool byEnemy = line->Target != BubbleEventTarget::Player && engine::Rng().Next(0, 2) == 1;
    Say(Speaker(byEnemy ? EnemyTeamObj : PlayerTeamObj, i), line, kRemarkSeconds);
  }
}

void PlayerMgr::CreateBossStageText(FSMObject& bossobj) {
  // One roll covers both sides, so the boss and the squad's first able unit speak in the same
  // scene or not at all.
  if (!Happens(BossStageRatio)) return;
  Say(&bossobj, PickLine(BossStageLines(/*ofBoss=*/true)), kSpeechSeconds);
  Say(Speaker(PlayerTeamObj), PickLine(BossStageLines(/*ofBoss=*/false)), kSpeechSeconds);
}

void PlayerMgr::CreateDebuffText(FSMObject& target) {
  if (Happens(DeBuffRatio)) Say(&target, PickLine(LinesOf(BubbleEventType::Debuff)), kRemarkSeconds);
}

void PlayerMgr::CreateDiefText(FSMObject& target) {
  if (!Happens(DieRatio)) return;
  const Lines lines = LinesOf(BubbleEventType::Die);
  const DBBubbleText* line = PickLine(lines);
  // The line is drawn from all death lines, and only an enemy that drew one for the player's side
  // needs another. With lines for player, anyone, anyone and player, an enemy that drew the first
  // gets the third. Without a line for anyone it dies silently.
  if (line && line->Target == BubbleEventTarget::Player && !target.IsPlayer()) {
    // An enemy falls back on the last of the lines that suit anyone.
    const auto last = std::ranges::find(lines.rbegin(), lines.rend(), BubbleEventTarget::All, &DBBubbleText::Target);
    line = last == lines.rend() ? nullptr : *last;
  }
  Say(&target, line, kRemarkSeconds, /*isdie=*/true);
}

void PlayerMgr::CreateStageDownText() {
  if (Happens(StageBackRatio))
    Say(Speaker(PlayerTeamObj), PickLine(LinesOf(BubbleEventType::StageDown)), kSpeechSeconds);
}

// Tutorial texts skip the dice and are marked as such for the bubble, while Creatbubble marks its
// texts as ordinary.
void PlayerMgr::CreateTutorialText(FSMObject& target, const std::string& text, float duration) {
  GiveBubble(target, text, duration, /*isdie=*/false, /*istutorial=*/true);
}

void PlayerMgr::Creatbubble(FSMObject& target, const std::string& text, float duration, bool isdie) {
  GiveBubble(target, text, duration, isdie, /*istutorial=*/false);
}
