/*
 * Shows a long list with few row objects by recycling them. The scroll offset gives a range of
 * item indices; slots whose item left that range go to items that entered it, and indices still to
 * be filled wait in a queue that the binder then works through. Source() already builds rows when
 * there are items, so MakeRow, CellSize and Columns must be set before it. ScrollView::Move()
 * calls Update() in turn.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "base/Faults.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

ScrollView& Grid::View() const {
  return *Owner().GetAbove<ScrollView>();
}

void Grid::Source(Counter count, Binder bind) {
  m_Count = std::move(count);
  m_Bind = std::move(bind);
  Refresh();
}

float Grid::Pitch() const {
  return View().Horizontal ? CellSize.x + Gap.x : CellSize.y + Gap.y;
}

Vec2 Grid::PlaceOf(int index) const {
  const Rect view = View().Box();
  // Counts cells from the middle: three columns give -1, 0 and 1, two give -0.5 and 0.5.
  const float across = index % Columns - (Columns - 1) / 2.f;
  const float along = (index / Columns + 0.5f) * Pitch();
  if (View().Horizontal) return {view.min.x + along, view.Centre().y - across * (CellSize.y + Gap.y)};
  return {view.Centre().x + across * (CellSize.x + Gap.x), view.max.y - along};
}

void Grid::Refresh() {
  for (const Slot& slot : m_Slots) {
    // Queued before Update(), which may free some of these slots; Fill() then finds no row for
    // them and skips them.
    if (slot.index != kUnused) m_Unfilled.push_back(slot.index);
  }
  Update();
}

void Grid::Update() {
  if (!m_Count) return;
  ScrollView& view = View();
  const int count = m_Count();
  const float viewLength = view.Horizontal ? view.Size.x : view.Size.y;
  // Rounds up to whole rows: 10 items in 3 columns make 12 / 3 = 4.
  view.ContentLength = (count + Columns - 1) / Columns * Pitch();
  // Past the end it shows the last rows, so that a list that is emptied and filled again has rows at once.
  const float offset = std::clamp(view.Offset(), 0.f, view.MaxOffset());
  // With one column, a pitch of 110, an offset of 250 and a view of 400, this is items 2 to 5.
  Assign(FloorToInt(offset / Pitch()) * Columns, std::min(count, CeilToInt((offset + viewLength) / Pitch()) * Columns));
  Fill();
}

// An item that stays in view keeps its row, and with it any press or animation.
void Grid::Assign(int first, int end) {
  for (Slot& slot : m_Slots) {
    if (slot.index < first || slot.index >= end) slot.index = kUnused;
  }
  bool changed = false;
  for (int index = first; index < end; ++index) {
    if (RowOf(index)) continue;
    auto slot = std::ranges::find(m_Slots, kUnused, &Slot::index);
    if (slot == m_Slots.end()) {
      Object& row = MakeRow();
      row.SetLayerOfTree(Owner().Layer);
      row.EnterScene(Owner());
      slot = m_Slots.insert(m_Slots.end(), {row});
    }
    slot->index = index;
    slot->row->LocalPosition(Vec3::From(PlaceOf(index)));
    m_Unfilled.push_back(index);
    changed = true;
  }
  for (const Slot& slot : m_Slots) slot.row->Active(slot.index != kUnused);
  if (!changed) return;
  int place = 0;
  for (int index = first; index < end; ++index) RowOf(index)->SiblingIndex(place++);
}

// A binder may itself change the list; what that leaves to fill joins the queue.
void Grid::Fill() {
  // A nested call leaves its indices in the queue for the outer loop, which goes by index and
  // rereads the size because the queue can grow meanwhile.
  if (std::exchange(m_Filling, true)) return;
  for (size_t i = 0; i < m_Unfilled.size() && IsAlive(); ++i) {
    const int index = m_Unfilled[i];
    const Ref<Object> row = RowOf(index);
    if (row && index < m_Count()) Faults::Guard("a list row", [&] { m_Bind(*row, index); });
  }
  m_Unfilled.clear();
  m_Filling = false;
}

void Grid::ScrollTo(int index) {
  // Comes first because it updates ContentLength, to which the view clamps the offset.
  Refresh();
  View().ScrollTo(index / Columns * Pitch());
}

std::vector<Ref<Object>> Grid::Rows() const {
  std::vector<Slot> slots = m_Slots;
  std::ranges::sort(slots, {}, &Slot::index);
  std::vector<Ref<Object>> rows;
  for (const Slot& slot : slots) {
    if (slot.index != kUnused) rows.push_back(slot.row);
  }
  return rows;
}

Ref<Object> Grid::RowOf(int index) const {
  const auto slot = std::ranges::find(m_Slots, index, &Slot::index);
  // Without the check for kUnused, asking for -1 would return a free slot's row.
  return slot == m_Slots.end() || index == kUnused ? nullptr : slot->row;
}

}  // namespace engine
