/*
 * Feeds a list of shared records to a grid that asks for the row count and fills one row object at
 * a time. Add and Replace set each record's Index to its place in m_Cells, then tell the grid: Add
 * updates it, Replace refreshes it.
 */
#include "app/GUITestScrollView.h"

#include "engine/assets/Layouts.h"
#include "engine/widgets/Grid.h"

namespace {

const engine::LayoutComponent<GUITestScrollView> kInLayouts("GUITestScrollView");

}  // namespace

void GUITestScrollView::OnCreate() {
  grid = Owner().GetBelow<engine::Grid>(engine::Search::All);
  grid->Source(
      [this] { return MaxCellData(); },
      [this](engine::Object& row, int index) { row.Require<UIReuseScrollViewCell>()->UpdateData(m_Cells.at(index)); });
}

void GUITestScrollView::Add(std::shared_ptr<IReuseCellData> cell) {
  // The size before the push is the new record's position: the third record gets Index 2.
  cell->Index = MaxCellData();
  m_Cells.push_back(std::move(cell));
  grid->Update();
}

Ref<engine::Object> GUITestScrollView::FirstRowObject() const {
  return grid->RowOf(0);
}

void GUITestScrollView::RemoveAll() {
  Replace({});
}

void GUITestScrollView::Replace(Cells cells) {
  m_Cells = std::move(cells);
  for (int i = 0; i < MaxCellData(); ++i) m_Cells[i]->Index = i;
  UpdateAllCellData();
}

void GUITestScrollView::UpdateAllCellData() {
  grid->Refresh();
}

void GUITestScrollView::UpdateCellProgress(std::string_view methodname, const CellUpdate& update) {
  for (const Ref<engine::Object>& row : grid->Rows()) {
    if (row) row->Require<UIReuseScrollViewCell>()->Run(methodname, update);
  }
}
