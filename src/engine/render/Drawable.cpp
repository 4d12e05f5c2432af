/*
 * Looks up a drawable's sorting order without a draw list: its own, else that of the nearest group
 * upwards that has one, else 0.
 */
#include "engine/render/Drawable.h"

namespace engine {

int Drawable::SortingOrder() const {
  if (m_SortingOrder) return *m_SortingOrder;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    for (const Component* component : object->Components()) {
      const auto* group = dynamic_cast<const DrawGroup*>(component);
      if (group && group->GroupSortingOrder()) return *group->GroupSortingOrder();
    }
  }
  return 0;
}

}  // namespace engine
