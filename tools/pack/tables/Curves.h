// The level and medal tables, which are too long to write by hand and are made from tables/Curves.csv.
#pragma once

#include <string>
#include <vector>

#include "data/FDBMgr.h"

class TableLoader;

namespace pack {

// The value at level L is Base * (1 + Slope * (L - 1)) * Growth ^ (L - 1), for L up to Levels.
struct Curve {
  enum Kind { GoldPrice, MedalPrice, StatFactor };

  Kind Index = GoldPrice;
  double Base = 0;
  double Slope = 0;
  double Growth = 0;
  int Levels = 0;

  double At(int level) const;
};

// Files the curves in the loader's store, each under its Kind.
void ReadCurves(TableLoader& loader);

// The text of "Level.csv".
std::string MakeLevelTable(const Curve& goldPrice);

// From level 0, which a hero has before its first medal.
std::vector<FDBMedalLevel> MakeMedalLevels(const Curve& medalPrice, const Curve& statFactor);

}  // namespace pack
