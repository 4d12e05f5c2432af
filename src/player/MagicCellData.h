// One magic as the player or a duel opponent has it.
#pragma once

#include <string>

#include "app/IReuseCellData.h"

struct DBMagic;

// The keys of DBMagic.
enum class MagicType {
  Magic_Bike = 1,
  Magic_Car,
  Magic_Defense,
  Magic_Heal,
  Magic_Ice,
  Magic_Shield_Physic,
  Magic_Fire,
  Magic_Shield_Magic,
  Magic_Tornado,
  Magic_Bomb,
  Magic_Mouse,
  Magic_Shield_All,
  Magic_End,
};

class MagicCellData : public IReuseCellData {
 public:
  // One line on what the magic does; an attack shows its damage with the current squad.
  std::string GetMagicInfo() const { return GetMagicInfoByLevel(Level); }
  std::string GetMagicInfoByLevel(int level) const;
  // The list's line. It rounds an attack's damage twice, and so may show a little less.
  std::string GetListInfo() const;

  const DBMagic* db = nullptr;
  bool isHaveMagic = false;
  int Level = 0;  // 1 to 5, and 1 while not owned
};
