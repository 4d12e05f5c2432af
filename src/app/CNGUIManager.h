#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/INGUIWin.h"
#include "core/SingleTon.h"

namespace engine {
class Camera;
}

// The window manager: pairs window classes with the window objects of the scene, opens and closes them by name, and
// steps the open ones. The functions below the class are the short way to all of that.
class CNGUIManager : public CBaseSingleTon<CNGUIManager> {
 public:
  // Records the window objects of the scene, which lie at "UI Root" / camera / anchor / window.
  void Init();
  // Destroys every window, and "UI Root".
  void Destroy();
  void Update();

  // Registers nothing, and returns false, when the scene has no object of that name.
  bool SetUIClass(std::string_view name_, std::unique_ptr<INGUIWin> class_);
  // False when the window is not registered or already shows.
  bool OpenGUI(std::string_view name_);
  // Closes it whether or not it is open; false when it is not registered.
  bool CloseGUI(std::string_view name_);

  Ref<INGUIWin> Get(std::string_view name) const;
  bool IsCheckAtOpen(std::string_view name) const;
  // Shown, and with an open counter that is not 0.
  bool IsOpenCheck(std::string_view name_) const;

  template <class T>
  Ref<T> GetClassAtOpen(std::string_view name = T::kName) const {
    return IsCheckAtOpen(name) ? dynamic_cast<T*>(Get(name).Get()) : nullptr;
  }

  Ref<engine::Camera> GetUICamera(int num_) const;

  // The windows that cover the screen while an answer is awaited; the stage report has its own.
  void OpenNetLoading(bool isstage_);
  void CloseNetLoading(bool isstage_);

  // These push a changed value of the player's into the windows that show it.
  void RefreshUIDia();
  void RefreshUIMedal();
  void RefreshUIMileage();
  void RefreshUIElement();
  void RefreshUIBrave();
  void RefreshUIBraveGachaPoint();
  void SettingSoldierBarrackNewIcon(bool actvie_);
  void SetHeroTabNewIcon(bool active_);

  Ref<engine::Object> MemUIRoot;

 private:
  void GUIOpenLoading();
  void IsOpenClassAndUpdate(std::string_view name_);

  std::vector<std::string> MemOpenUIList;
  std::map<std::string, std::unique_ptr<INGUIWin>, std::less<>> MemGUIList;
  std::map<std::string, Ref<engine::Object>, std::less<>> MemUIObj;
  std::array<Ref<engine::Camera>, 6> MemUICamera;
};

// The registered window of that class; empty when there is none, as in the title scene.
template <class T>
Ref<T> Window() {
  return dynamic_cast<T*>(CNGUIManager::GetInstance().Get(T::kName).Get());
}

// The same, but only while it shows.
template <class T>
Ref<T> ShownWindow() {
  return CNGUIManager::GetInstance().GetClassAtOpen<T>();
}

template <class T>
bool RegisterWindow() {
  return CNGUIManager::GetInstance().SetUIClass(T::kName, std::make_unique<T>());
}

template <class T>
bool OpenWindow() {
  return CNGUIManager::GetInstance().OpenGUI(T::kName);
}

template <class T>
bool CloseWindow() {
  return CNGUIManager::GetInstance().CloseGUI(T::kName);
}
