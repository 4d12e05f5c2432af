// The loop that every table goes through, and the way in which a reader binds columns to the fields of its record:
//
//   return Table<DBMessage>(loader, "LineMessage.csv", TableLoader::Unescaped)
//       .Field(0, &DBMessage::Index, Int)
//       .Field(1, &DBMessage::Message, String)
//       .Read();
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Cells.h"
#include "data/DBMgr.h"

// What the readers of one loading step share.
class TableLoader {
 public:
  enum Options {
    Plain = 0,
    Unescaped = 1,      // cells go through DBMgr::ConverSharp
    HeaderAsCells = 2,  // the header is split like any other line
  };
  using LineHandler = std::function<void(int line, const std::vector<std::string>& cells)>;
  // Gives the plain text of a table such as "Hero.csv", or nothing; may throw TableRefused.
  using TextSource = std::function<std::optional<std::string>(std::string_view file)>;

  TableLoader(DBMgr& store, TextSource source) : Store(store), m_Source(std::move(source)) {}

  // Hands over the cleaned cells of each data line, as many as the header has columns.
  // False when the table cannot be read or has fewer than two lines.
  bool ForEachLine(std::string_view file, int options, const LineHandler& handle);

  void Report(std::string_view file, int line, std::string message);

  DBMgr& Store;
  std::vector<TableError> Errors;
  bool AllTablesFound = true;

 private:
  TextSource m_Source;
};

// A field keeps its value from line to line until a cell sets it, so a short line repeats the one before.
// Lists start empty on every line.
template <class T>
class Table {
 public:
  Table(TableLoader& loader, std::string_view file, int options = TableLoader::Plain)
      : m_Loader(loader), m_File(file), m_Options(options) {}

  Table& Column(int column, std::function<void(T&, std::string_view)> read) {
    m_Columns[column] = std::move(read);
    return *this;
  }

  template <class Value, class Rule>
  Table& Field(int column, Value T::*field, Rule rule) {
    return Column(column, [=](T& record, std::string_view cell) {
      if (auto value = rule(cell)) record.*field = std::move(*value);
    });
  }

  // Appends the values of `count` columns, `stride` apart.
  struct Columns {
    int first;
    int count;
    int stride = 1;
  };
  template <class Value, class Rule>
  Table& List(Columns columns, std::vector<Value> T::*list, Rule rule) {
    for (int i = 0; i < columns.count; ++i) {
      Column(columns.first + i * columns.stride, [=](T& record, std::string_view cell) {
        if (auto value = rule(cell)) (record.*list).push_back(std::move(*value));
      });
    }
    return ResetEachLine(list);
  }

  template <class Value>
  Table& ResetEachLine(Value T::*field) {
    m_Resets.push_back([=](T& record) { record.*field = Value(); });
    return *this;
  }

  // Files each record under its Index.
  bool Read() {
    return Read([](const T& record) { return record.Index; });
  }

  // A record for which `keyOf` gives nothing is dropped.
  bool Read(const std::function<std::optional<int>(const T&)>& keyOf) {
    T carried;
    return m_Loader.ForEachLine(m_File, m_Options, [&](int line, const std::vector<std::string>& cells) {
      T record = carried;
      for (const auto& reset : m_Resets) reset(record);
      if (!ReadCells(record, line, cells)) return;
      const std::optional<int> key = keyOf(record);
      if (key && !m_Loader.Store.Add(*key, record)) {
        m_Loader.Report(m_File, line, "column 0: the key " + std::to_string(*key) + " is repeated");
        return;
      }
      carried = std::move(record);
    });
  }

 private:
  bool ReadCells(T& record, int line, const std::vector<std::string>& cells) {
    for (const auto& [column, read] : m_Columns) {
      if (static_cast<size_t>(column) >= cells.size()) break;
      try {
        read(record, cells[column]);
      } catch (const Cells::CellError& error) {
        m_Loader.Report(m_File, line, "column " + std::to_string(column) + ": " + error.Message);
        if (error.SkipsLine) return false;
      }
    }
    return true;
  }

  TableLoader& m_Loader;
  std::string_view m_File;
  int m_Options;
  std::map<int, std::function<void(T&, std::string_view)>> m_Columns;
  std::vector<std::function<void(T&)>> m_Resets;
};
