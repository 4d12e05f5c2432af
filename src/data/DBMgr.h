// The game's static data: loads the packaged tables and looks records up by type and key.
// The game uses DBMgr::Inst(); the server makes an instance of its own. Record types live in the *Records.h headers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/SingleTon.h"
#include "data/DBTable.h"
#include "data/TableSource.h"

struct DBStage;

// A table, or one line of it, that could not be loaded.
struct TableError {
  std::string Table;  // "Hero.csv"
  int Line = 0;       // from 1; 0 for the table as a whole
  std::string Message;
};

class DBMgr : public MgrBase<DBMgr> {
 public:
  static constexpr int LoadStepCount = 16;

  explicit DBMgr(TableSource source = DefaultTableSource());

  // Reads no table: the loading steps do.
  bool Initialize() override;

  // Reads one group of tables (step 0 to LoadStepCount - 1), small enough for one frame of the title scene.
  // False when a table of the group is missing or does not decrypt; the others are still read.
  bool LoadDataBaseStep(int step);

  // Initialises and runs every step.
  bool LoadDataBase();

  // What loading has logged so far.
  const std::vector<TableError>& Errors() const { return m_Errors; }

  // Null when the table has no such key.
  template <class T>
  const T* Get(int index) const {
    return GetAll<T>().Find(index);
  }

  template <class T>
  const DBTable<T>& GetAll() const {
    static const DBTable<T> empty;
    const auto found = m_All.find(typeid(T));
    return found == m_All.end() ? empty : static_cast<const DBTable<T>&>(*found->second);
  }

  // Files a record unless its key is taken. For the table readers, and for tests that bring their own records.
  template <class T>
  bool Add(int index, T record) {
    auto& table = m_All[typeid(T)];
    if (!table) table = std::make_unique<DBTable<T>>();
    return static_cast<DBTable<T>&>(*table).Add(index, std::move(record));
  }

  void AddStageDBData(int index, DBStage db);

  // Cells write a comma as "#" and a line break as "@".
  static std::string ConverSharp(std::string_view str_);

 private:
  TableSource m_Source;
  std::unordered_map<std::type_index, std::unique_ptr<DBTableBase>> m_All;
  std::vector<TableError> m_Errors;
  std::array<std::optional<bool>, LoadStepCount> m_StepResults;  // a step that has run does not run again
};
