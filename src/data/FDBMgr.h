// The medal-level table: for each level its medal price, stat factor and refund.
// It is too long for a text table, so it is packaged as one FlatBuffers buffer, "DataBase/FDBInfo".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleTon.h"
#include "data/DBTable.h"
#include "data/TableSource.h"

struct FDBMedalLevel {
  int Index = 0;
  int64_t Price = 0;  // medals for the step from Index - 1 to Index
  // The stat factor: a decimal number below level 100, an integer from there, exponent form from level 1746.
  std::string Inc;
  int64_t CellPrice = 0;  // medals returned by a refund at this level
};

class FDBMgr : public MgrBase<FDBMgr> {
 public:
  static constexpr const char* AssetName = "DataBase/FDBInfo";

  explicit FDBMgr(TableSource source = DefaultTableSource());

  // False, with no rows, when the asset is missing or damaged.
  bool Initialize() override;

  // Null when the level has no row.
  const FDBMedalLevel* GetMedalLevel(int level) const { return MedalLevelDic.Find(level); }

  // The bytes of an asset with these rows.
  static std::string Serialize(const std::vector<FDBMedalLevel>& levels);

  DBTable<FDBMedalLevel> MedalLevelDic;

 private:
  TableSource m_Source;
};
