// The rules that the game relies on in its tables and does not check while it runs.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DBMgr.h"
#include "pack/Context.h"

namespace pack {

// One line of a table, to be blamed for what is wrong with it.
class Row {
 public:
  Row(Context& context, const DBMgr& tables, Place place, std::vector<std::string> cells = {})
      : context_(context), tables_(tables), place_(std::move(place)), cells_(std::move(cells)) {}

  // The cell as it is written, for words that the reader passes over.
  std::string_view Cell(size_t column) const { return column < cells_.size() ? cells_[column] : std::string_view(); }

  bool Check(bool holds, std::string_view rule) const {
    if (!holds) context_.Error(place_, rule);
    return holds;
  }

  // The row names an asset of a kind that Context::Define knows.
  void Uses(std::string_view kind, std::string_view name) const { context_.Require(kind, name, place_); }

  template <class... Keys>
  void Texts(const Keys&... keys) const {
    (Uses("text", keys), ...);
  }

  // The record that the row refers to; its absence is an error.
  template <class T>
  const T* Refers(int key, std::string_view what) const {
    const T* record = tables_.Get<T>(key);
    Check(record, fmt::format("there is no {} {}", what, key));
    return record;
  }

 private:
  Context& context_;
  const DBMgr& tables_;
  Place place_;
  std::vector<std::string> cells_;
};

// The loaded tables together with their sources.
class Rules {
 public:
  // `texts` holds the text of each table by its file name.
  Rules(Context& context, const DBMgr& tables, const std::map<std::string, std::string>& texts)
      : Tables(tables), context_(context), texts_(texts) {}

  // For what is wrong with a table as a whole.
  Row File(const std::string& file) const;

  // Calls check(record, row) for every record.
  template <class T, class Check>
  void ForEach(const std::string& file, Check check) const {
    const std::vector<Row> rows = RowsOf(file);
    if (!File(file).Check(std::ssize(rows) == Tables.GetAll<T>().Count(), "a line is dropped by its reader")) return;
    auto row = rows.begin();
    for (const T& record : Tables.GetAll<T>()) check(record, *row++);
  }

  // The same for a table whose keys count up from `firstKey` and that has `atLeast` rows.
  template <class T, class Check>
  void ForEachNumbered(const std::string& file, int atLeast, Check check, int firstKey = 1) const {
    File(file).Check(Tables.GetAll<T>().Count() >= atLeast, fmt::format("needs {} rows or more", atLeast));
    int expected = firstKey;
    ForEach<T>(file, [&](const T& record, const Row& row) {
      row.Check(record.Index == expected, fmt::format("keys must have no gaps: expected {}", expected));
      expected = record.Index + 1;
      check(record, row);
    });
  }

  const DBMgr& Tables;

 private:
  std::vector<Row> RowsOf(const std::string& file) const;

  Context& context_;
  const std::map<std::string, std::string>& texts_;
};

void CheckHeroes(const Rules& rules);
void CheckSkills(const Rules& rules);
void CheckItems(const Rules& rules);
void CheckShop(const Rules& rules);
void CheckDungeons(const Rules& rules);
void CheckProgress(const Rules& rules);
void CheckLines(const Rules& rules);

}  // namespace pack
