#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/UIReuseScrollViewCell.h"

namespace engine {
class Grid;
}

// A scrolling list of records: the game's side of the recycling grid on its object or below it. A layout adds it with
// with="GUITestScrollView", and gives the grid's row a component that derives from ListRow.
class GUITestScrollView : public engine::Component {
 public:
  using Cells = std::vector<std::shared_ptr<IReuseCellData>>;

  // Sets the record's Index to its position.
  void Add(std::shared_ptr<IReuseCellData> cell);
  void RemoveAll();

  // Replaces the records, keeping the scroll position as far as the new ones reach.
  template <class Range>
  void Fill(const Range& cells) {
    Replace(Cells(cells.begin(), cells.end()));
  }

  const Cells& GetListData() const { return m_Cells; }
  int MaxCellData() const { return static_cast<int>(m_Cells.size()); }

  // Hands every shown row its record again.
  void UpdateAllCellData();
  // Runs the operation of that name on every shown row that offers it.
  void UpdateCellProgress(std::string_view methodname, const CellUpdate& update = {});

  engine::Grid& Grid() const { return *grid; }
  // The row component of the topmost row shown; empty while none is shown.
  template <class Row>
  Ref<Row> FirstRow() const {
    const Ref<engine::Object> row = FirstRowObject();
    return row ? row->Get<Row>() : nullptr;
  }

 private:
  void OnCreate() override;
  void Replace(Cells cells);
  Ref<engine::Object> FirstRowObject() const;

  Ref<engine::Grid> grid;
  Cells m_Cells;
};
