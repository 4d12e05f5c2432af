// Keeps the battlefield's maps, effects, projectiles and props for reuse, by the key of their template.
// An object is free while it is not active in the tree.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/UnitySingleTon.h"

class MissilePool : public UnitySingleTon<MissilePool> {
 public:
  // Moves the pool under "World" and stocks what every battle needs.
  bool Initialize();
  // False for a key that is registered already.
  bool Add(std::string_view key, int amount);

  // An inactive object to place and activate, or none when the key has no template. Once a key has 20 objects, the
  // first one in use is taken from its user.
  Ref<engine::Object> GetObject(std::string_view key);
  // Takes an object back, as it was made, but leaves it active.
  void Setparent(Ref<engine::Object> object);
  // Takes an object back and hides it.
  void GiveBack(Ref<engine::Object> object);
  // Takes every object back, hides it, and trims.
  void SetAllObjParent();
  // Trims every key to ten objects.
  void DleleteEffect();

  // Whether an object of that key is a direct child of `holder`.
  static bool Carries(const engine::Object& holder, std::string_view key);

 private:
  using Objects = std::vector<Ref<engine::Object>>;

  Ref<engine::Object> Grow(std::string_view key, Objects& objects);
  void Reclaim(engine::Object& object);

  std::map<std::string, Objects, std::less<>> m_Pool;
};
