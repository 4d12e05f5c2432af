#pragma once

#include "app/Binding.h"
#include "engine/scene/Component.h"

struct DBShop;

// Shows what a package holds, and buys it. The shop and the event shop each have one: a <packagepopup>.
class PackagePopup : public engine::Component, public LayoutBinding {
 public:
  void OpenPackagePopUp(const DBShop& row);
  void ClosePackagePopUp();

 private:
  engine::Object& LayoutRoot() const final { return Owner(); }

  void SettingPackagePopUp(const DBShop& row);
  void OnClickPackageBuy();
  void OnClickCancelPackagePopUp();

  const DBShop* m_Row = nullptr;
};
