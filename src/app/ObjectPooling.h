#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/UnitySingleTon.h"

// Ready-made copies of the panels and effects that the interface shows again and again. A copy is free while it is not
// active in the tree, so deactivating it gives it back.
class ObjectPooling : public UnitySingleTon<ObjectPooling> {
 public:
  bool Initialize();
  bool Add(std::string_view key, int amount);

  // A free copy, still inactive, made afresh if all are in use. Empty for a key without a pool.
  Ref<engine::Object> GetObject(std::string_view key);

  // Replaces the key's copies by `count` new ones.
  void RefreshObj(std::string_view key, int count);

 private:
  Ref<engine::Object> MakeCopy(std::string_view key);

  std::map<std::string, std::vector<Ref<engine::Object>>, std::less<>> m_Pool;
};
