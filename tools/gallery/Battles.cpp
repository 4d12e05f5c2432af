#include "Battles.h"

#include <set>

#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/render/Renderer.h"
#include "playtest/Battlefield.h"
#include "stage/MissilePool.h"

namespace {

using engine::Bitmap;

// The heroes that a player has at about that stage, so that both sides are worth watching.
constexpr int kSquad[] = {153, 3, 154, 42, 40};
// The street and what stands over it, in screen pixels from the top.
constexpr int kHeight = 560;
// Where a map that no stage shows gets its battle.
constexpr int kStandInStage = 25;

int SquadLevel(int stage) {
  return std::max(1, stage * 3 / 2);
}

// The band of the screen that shows the street, at half size.
Bitmap Frame() {
  const Bitmap screen = engine::TakeSnapshot().pixels;
  Bitmap band(screen.Width(), kHeight);
  for (int y = 0; y < kHeight; ++y) std::copy_n(&screen.At(0, y), screen.Width(), &band.At(0, y));
  return band.Halved();
}

void Paste(const Bitmap& frame, Bitmap& sheet, int column, int row) {
  for (int y = 0; y < frame.Height(); ++y) {
    std::copy_n(&frame.At(0, y), frame.Width(), &sheet.At(column * frame.Width(), row * frame.Height() + y));
  }
}

}  // namespace

std::vector<Battle> EveryMap() {
  const Battlefield tables;
  std::vector<Battle> battles;
  for (const std::string& path : engine::Layouts::Paths("Stage/")) {
    const std::string map = path.substr(path.find('/') + 1);
    if (map == "Stage_Fade") continue;
    Battle& battle = battles.emplace_back(Battle{kStandInStage, map});
    for (int stage = 1; stage <= 1000; ++stage) {
      StageMgr::SetDBStage(stage);
      if ("Stage " + DBMgr::Inst().Get<DBStage>(stage)->StageNum != map) continue;
      battle = {stage, ""};
      break;
    }
  }
  return battles;
}

engine::Bitmap DrawBattles(const std::vector<Battle>& battles, int frames, float every, int columns) {
  std::vector<Bitmap> shots;
  for (const Battle& battle : battles) {
    Battlefield field;
    for (const int hero : kSquad) field.Recruit(hero, SquadLevel(battle.stage));
    field.StartStage(battle.stage);
    if (!battle.map.empty()) {
      Ref<engine::Object>& map = StageMgr::Inst().NowStageObj;
      map->Active(false);
      map = MissilePool::Inst().GetObject(battle.map);
      map->Active(true);
    }
    for (int frame = 0; frame < frames; ++frame) {
      field.RunSeconds(every);
      shots.push_back(Frame());
    }
  }
  const int width = shots.at(0).Width();
  const int height = shots[0].Height();
  const int count = static_cast<int>(shots.size());
  Bitmap sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns), {0, 0, 0, 255});
  for (int i = 0; i < count; ++i) Paste(shots[i], sheet, i % columns, i / columns);
  return sheet;
}
