#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/SingleTon.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

struct DBHero;

// The templates that the game makes copies of: hero models, maps, panels and effects.
class ResourcesMgr : public MgrBase<ResourcesMgr> {
 public:
  bool Initialize() override;

  // Loads the hero models and the fixed templates, one a frame, so that the title keeps moving.
  engine::Task AsycLoad();

  // The template of that key, if any. An effect is loaded at its first use.
  Ref<engine::Object> GetObject(std::string_view name);

  // Where an effect's template lies; empty for any other name.
  static std::string GetPath(std::string_view name);
  static std::string HeroKey(const DBHero& hero);

 private:
  std::map<std::string, Ref<engine::Object>, std::less<>> m_ObjectPrefab;
};
