/*
 * Evaluates the curves of Curves.csv into the rows of the level and medal tables. ReadCurves
 * stores the parameters, and the two Make functions step through the levels and format the values.
 * Prices in the level table are cut to four leading digits, while medal prices stay whole numbers
 * so that they can be summed.
 */
#include "pack/tables/Curves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "data/TableReader.h"

namespace pack {
namespace {

// The levels from which a hero's stats read the factor as an integer, and in exponent form.
constexpr int kFirstWholeFactor = 100;
constexpr int kFirstExponentFactor = 1746;

// Four digits and then zeros, which unlike the exponent form has no upper limit.
std::string DigitsText(double value) {
  const std::string digits = BigInteger::FromDouble(Round(value)).ToString();
  constexpr size_t kept = 4;
  // Cuts and does not round: 1239999 becomes 1239000.
  return digits.size() <= kept ? digits : digits.substr(0, kept) + std::string(digits.size() - kept, '0');
}

std::string FactorText(double factor, int level) {
  if (level < kFirstWholeFactor) return fmt::format("{:.2f}", factor);
  return level < kFirstExponentFactor || factor < 1e9 ? DigitsText(factor) : fmt::format("{:.3E}", factor);
}

}  // namespace

double Curve::At(int level) const {
  // Levels 0 and 1 both yield Base. With Base 100, Slope 0.5 and Growth 2, level 3 has two steps:
  // 100 * 2 * 4 = 800.
  const int steps = std::max(level, 1) - 1;
  return Base * (1 + Slope * steps) * std::pow(Growth, steps);
}

void ReadCurves(TableLoader& loader) {
  using namespace Cells;
  const auto kind = Names<Curve::Kind>({"GoldPrice", "MedalPrice", "StatFactor"});
  Table<Curve>(loader, "Curves.csv")
      .Field(0, &Curve::Index, OrComplain(kind, "no such curve"))
      .Field(1, &Curve::Base, Double)
      .Field(2, &Curve::Slope, Double)
      .Field(3, &Curve::Growth, Double)
      .Field(4, &Curve::Levels, Int)
      .Read();
}

std::string MakeLevelTable(const Curve& goldPrice) {
  std::string text = "Index,Price\n";
  for (int level = 1; level <= goldPrice.Levels; ++level) {
    text += fmt::format("{},{}\n", level, DigitsText(goldPrice.At(level)));
  }
  return text;
}

std::vector<FDBMedalLevel> MakeMedalLevels(const Curve& medalPrice, const Curve& statFactor) {
  std::vector<FDBMedalLevel> levels;
  int64_t spent = 0;
  for (int level = 0; level <= std::min(medalPrice.Levels, statFactor.Levels); ++level) {
    // Level 0 needs its own case, since At would charge it the price of level 1.
    const int64_t price = level == 0 ? 0 : ToInt<int64_t>(Round(medalPrice.At(level)));
    spent += price;
    levels.push_back({level, price, FactorText(statFactor.At(level), level), spent});
  }
  return levels;
}

}  // namespace pack
