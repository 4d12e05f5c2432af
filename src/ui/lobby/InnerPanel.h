#pragma once

#include <initializer_list>
#include <string_view>

#include "base/Action.h"
#include "base/Ref.h"

namespace engine {
class Object;
}

// A popup inside a window, which the back key closes before the window.
class InnerPanel : public Tracked {
 public:
  // The objects below `root` that `closeButtons` names close it too.
  void Bind(Ref<engine::Object> root, std::initializer_list<std::string_view> closeButtons);
  void Open();
  void Close();

  Action OnClosed;

 private:
  Ref<engine::Object> m_Root;
};
