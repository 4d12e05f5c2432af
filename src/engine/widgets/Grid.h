#pragma once

#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollView;

// A list of any length in a scroll view, shown by just enough copies of one row to fill the view. The items stay with
// the caller, who tells the grid how many there are and fills the rows.
class Grid : public Component {
 public:
  using Counter = std::function<int()>;
  using Binder = std::function<void(Object& row, int index)>;

  void Source(Counter count, Binder bind);

  // Fills every shown row again. The scroll position stays, as far as the items reach.
  void Refresh();
  // Fills only the rows that have come into view: enough after appending items.
  void Update();
  // Brings the item to the top of the view, as far as the list allows, and fills every row again.
  void ScrollTo(int index);

  // The rows that show an item, in the items' order.
  std::vector<Ref<Object>> Rows() const;
  // Empty when that item is out of view.
  Ref<Object> RowOf(int index) const;
  ScrollView& View() const;

  // Builds a new row outside the scene.
  std::function<Object&()> MakeRow;
  Vec2 CellSize{100, 100};
  Vec2 Gap;
  // How many items lie side by side across the direction of scrolling.
  int Columns = 1;

 private:
  static constexpr int kUnused = -1;

  struct Slot {
    Ref<Object> row;
    int index = kUnused;
  };

  float Pitch() const;
  Vec2 PlaceOf(int index) const;
  void Assign(int first, int end);
  void Fill();

  Counter m_Count;
  Binder m_Bind;
  std::vector<Slot> m_Slots;
  std::vector<int> m_Unfilled;
  bool m_Filling = false;
};

}  // namespace engine
