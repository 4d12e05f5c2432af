/*
 * Shows and hides one root object, keeping its back-key entry in step with it.
 */
#include "ui/lobby/InnerPanel.h"

#include "app/Binding.h"
#include "player/PlayerMgr.h"

void InnerPanel::Bind(Ref<engine::Object> root, std::initializer_list<std::string_view> closeButtons) {
  m_Root = root;
  for (const std::string_view button : closeButtons) BindClick(root->Find(button), {this, &InnerPanel::Close});
}

void InnerPanel::Open() {
  PlayerMgr::Inst().AddBackEvent({this, &InnerPanel::Close});
  m_Root->Active(true);
}

void InnerPanel::Close() {
  m_Root->Active(false);
  PlayerMgr::Inst().RemoveBack({this, &InnerPanel::Close});
  // Runs last, when the panel is hidden and its back entry gone, so the handler may close the
  // window.
  OnClosed();
}
