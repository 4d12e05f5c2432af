/*
 * Clones templates from ResourcesMgr ahead of time and hands out whichever copy is inactive. The
 * panels among the keys are found only after ResourcesMgr::AsycLoad has loaded them, so that has
 * to run before Initialize.
 */
#include "app/ObjectPooling.h"

#include "app/ResourcesMgr.h"
#include "engine/scene/World.h"

namespace {

constexpr std::pair<std::string_view, int> kPools[] = {
    {"Hero Level Up Panel", 5}, {"Level Up Panel", 5},  {"GoldPlusPanel", 10},
    {"DamagePanel", 10},        {"FieldDropPanel", 30}, {"Medal_LevelUp_Effect", 5},
    {"Skill_Open", 1},          {"Skill_LevelUp", 7},   {"Skill_Buy", 3},
    {"slot_open", 2},           {"get_dia", 2},         {"effect_get_gold", 10},
    {"Rebirth_Effect", 1},      {"auto_quest_open", 5}};

}  // namespace

bool ObjectPooling::Initialize() {
  Owner().AttachTo(engine::World::Find("UI Root"));
  m_Pool.clear();
  for (const auto& [key, amount] : kPools) Add(key, amount);
  return true;
}

bool ObjectPooling::Add(std::string_view key, int amount) {
  auto& pool = m_Pool[std::string(key)];
  for (int i = 0; i < amount; ++i) {
    // A missing template adds no copy, but the key keeps its empty pool, so GetObject can try
    // again later.
    if (const auto copy = MakeCopy(key)) pool.push_back(copy);
  }
  return true;
}

Ref<engine::Object> ObjectPooling::GetObject(std::string_view key) {
  const auto entry = m_Pool.find(key);
  if (entry == m_Pool.end()) return nullptr;

  // A copy that was moved under another object goes when that object does.
  auto& pool = entry->second;
  std::erase(pool, nullptr);
  for (const auto& copy : pool) {
    // A copy under an inactive parent counts as free too. The caller has to activate its copy
    // before asking again, or it gets the same one twice.
    if (!copy->ActiveInTree()) return copy;
  }
  return pool.emplace_back(MakeCopy(key));
}

void ObjectPooling::RefreshObj(std::string_view key, int count) {
  // The pool is emptied before its copies are destroyed, so none of them can be handed out again.
  for (const auto& copy : std::exchange(m_Pool[std::string(key)], {})) {
    if (copy) copy->Destroy();
  }
  Add(key, count);
}

Ref<engine::Object> ObjectPooling::MakeCopy(std::string_view key) {
  const Ref<engine::Object> pattern = ResourcesMgr::Inst().GetObject(key);
  if (!pattern) return nullptr;
  engine::Object& copy = pattern->Clone(Owner());
  copy.LocalPosition({});
  copy.LocalScale(1);
  copy.Active(false);
  return copy;
}
