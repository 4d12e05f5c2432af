/*
 * Caches templates by a short key. AsycLoad fills the cache with hero models and a fixed list, and
 * GetObject answers from it, turning to the effect folders only for a name it does not hold.
 * Heroes, maps and panels are therefore found only once AsycLoad has reached them, while an effect
 * can be asked for at any time.
 */
#include "app/ResourcesMgr.h"

#include "base/Format.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/assets/Layouts.h"

namespace {

// Each goes by the last name of its path.
constexpr std::string_view kPreloaded[] = {"Prefab/HpBar",
                                           "Prefab/HpBar BaseCamp",
                                           "Prefab/Shadow",
                                           "Prefab/FieldBox",
                                           "Prefab/FieldBoxTwo",
                                           "Prefab/FieldDropPanel",
                                           "Stage/Stage 1",
                                           "Stage/Stage 2",
                                           "Stage/Stage 3",
                                           "Stage/Stage 4",
                                           "Stage/Stage 5",
                                           "Stage/Stage 6",
                                           "Stage/Stage 7",
                                           "Stage/Stage 8",
                                           "Stage/Stage 9",
                                           "Stage/Stage 10",
                                           "Stage/Stage 101",
                                           "Stage/Stage 102",
                                           "Stage/Stage 103",
                                           "Stage/Stage_Fade",
                                           "Stage/DungeonMap 1",
                                           "Stage/DungeonMap 2",
                                           "Stage/DungeonMap 3",
                                           "Stage/DungeonMap 4",
                                           "Stage/DungeonMap 5",
                                           "Prefab/Level Up Panel",
                                           "Prefab/GoldPlusPanel",
                                           "Prefab/DamagePanel",
                                           "Prefab/BubbleText",
                                           "Prefab/LobbyTalk",
                                           "Prefab/Medal_LevelUp_Effect",
                                           "Prefab/Skill_Open",
                                           "Prefab/Skill_LevelUp",
                                           "Prefab/Hero Level Up Panel",
                                           "Prefab/Skill_Buy",
                                           "Prefab/ClassRoomAttribute",
                                           "Prefab/slot_open",
                                           "Effect/get_dia",
                                           "Effect/effect_get_gold",
                                           "Effect/Rebirth_Effect",
                                           "Effect/auto_quest_open"};

}  // namespace

bool ResourcesMgr::Initialize() {
  // Loads nothing: AsycLoad has to be started separately.
  IsInitialize = true;
  return true;
}

engine::Task ResourcesMgr::AsycLoad() {
  // A second run starts from an empty cache, so until it is done GetObject returns null for a hero
  // or map that is still to come.
  m_ObjectPrefab.clear();
  for (const DBHero& hero : DBMgr::Inst().GetAll<DBHero>()) {
    // The key carries the index but the path does not: a hero with index 12 and model "Knight" is
    // stored as "12Knight" and read from "Hero/Knight". Two heroes can so share a model and still
    // have a key each.
    m_ObjectPrefab.emplace(HeroKey(hero), engine::Layouts::Template("Hero/" + hero.ModelName));
    co_await engine::EndOfFrame();
  }
  for (const std::string_view path : kPreloaded) {
    // The key starts after the first slash: "Stage/Stage 1" becomes "Stage 1". A path in the list
    // should have just one folder, since "Effect/particle/x" would be stored as "particle/x" and
    // not be found as "x".
    m_ObjectPrefab.emplace(path.substr(path.find('/') + 1), engine::Layouts::Template(path));
    co_await engine::EndOfFrame();
  }
}

Ref<engine::Object> ResourcesMgr::GetObject(std::string_view name) {
  if (const auto cached = m_ObjectPrefab.find(name); cached != m_ObjectPrefab.end()) return cached->second;
  const std::string path = GetPath(name);
  // A miss is not remembered, so an unknown name searches the folders again at each call.
  if (path.empty()) return nullptr;
  // Stored under the bare name, so the next call for this effect ends at the lookup above.
  return m_ObjectPrefab[std::string(name)] = engine::Layouts::Template(path);
}

// The package is the table of effects, so a new one needs no line here.
std::string ResourcesMgr::GetPath(std::string_view name) {
  // The order decides when both folders hold the name: "Effect/" wins.
  for (const char* folder : {"Effect/", "Effect/particle/"}) {
    std::string path = std::string(folder).append(name);
    if (engine::Layouts::Has(path)) return path;
  }
  return {};
}

std::string ResourcesMgr::HeroKey(const DBHero& hero) {
  return ToText(hero.Index) + hero.ModelName;
}
