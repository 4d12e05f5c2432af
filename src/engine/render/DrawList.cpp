/*
 * Walks the scene tree once and offers its drawables to one View for each camera, which keeps
 * those it can show. On the way down, Visit gathers the effect of the groups in an Inherited.
 * CollectDrawList then sorts each view on its own and joins them in camera order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// What the groups above an object hand down to it.
struct Inherited {
  int sortingOrder = 0;
  int groupDepth = 0;
  float alpha = 1;
  std::optional<Rect> worldClip;

  void Enter(const DrawGroup& group, const Object& object) {
    // The order falls back on that of the group above, the depth does not. Alphas multiply, so 0.5
    // within 0.5 gives 0.25.
    sortingOrder = group.GroupSortingOrder().value_or(sortingOrder);
    groupDepth = group.GroupDepth();
    alpha *= group.GroupAlpha();
    if (const std::optional<Rect> local = group.GroupClip()) {
      const Rect clip = object.ToWorld().Bounds(*local);
      worldClip = worldClip ? worldClip->Intersection(clip) : clip;
    }
  }
};

// What one camera sees.
struct View {
  void Offer(Drawable& drawable, const Inherited& inherited) {
    const Object& object = drawable.Owner();
    if (!camera->Shows(object.Layer)) return;
    Rect clip = Screen::Bounds();
    if (inherited.worldClip) clip = clip.Intersection(toScreen.Bounds(*inherited.worldClip));
    const Affine localToScreen = toScreen * object.ToWorld();
    if (!clip.Overlaps(localToScreen.Bounds(drawable.Bounds()))) return;
    const DrawOrder order{drawable.OwnSortingOrder().value_or(inherited.sortingOrder), inherited.groupDepth,
                          drawable.Depth};
    items.push_back({&drawable, camera, order, localToScreen, clip, inherited.alpha});
  }

  Camera* camera;
  Affine toScreen;
  std::vector<DrawItem> items;
};

// Inherited is passed by value, so a group changes it for its own subtree and not for its
// siblings.
void Visit(const Object& object, Inherited inherited, std::vector<View>& views) {
  if (!object.Active()) return;
  // Groups come first, so that a panel also governs drawables listed before it on the same object.
  for (const Component* component : object.Components()) {
    if (const auto* group = dynamic_cast<const DrawGroup*>(component)) inherited.Enter(*group, object);
  }
  // A zero alpha or an empty clip stays so further down, so the whole subtree is skipped.
  if (inherited.alpha <= 0 || (inherited.worldClip && inherited.worldClip->IsEmpty())) return;

  for (Component* component : object.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component);
    if (!drawable || !drawable->Enabled()) continue;
    for (View& view : views) view.Offer(*drawable, inherited);
  }
  for (const Object* child : object.ChildView()) Visit(*child, inherited, views);
}

}  // namespace

std::vector<DrawItem> CollectDrawList() {
  std::vector<View> views;
  for (Camera* camera : Camera::All()) views.push_back({camera, camera->WorldToScreen()});
  for (const Object* root : World::Roots()) Visit(*root, {}, views);

  std::vector<DrawItem> items;
  for (View& view : views) {
    // Stability keeps equal items in the order in which Visit offered them.
    std::ranges::stable_sort(view.items, {}, &DrawItem::order);
    items.insert(items.end(), view.items.begin(), view.items.end());
  }
  return items;
}

}  // namespace engine
