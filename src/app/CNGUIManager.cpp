/*
 * Keeps two maps by name: the window objects found in the scene, and the window classes registered
 * for them. Init fills the first, and SetUIClass pairs a class with its object, so Init must come
 * before any registration. OpenGUI puts a name on a pending list, from which GUIOpenLoading opens
 * it once it is ready. Update steps the open windows in a fixed order, and Destroy empties both
 * maps before the next scene.
 */
#include "app/CNGUIManager.h"

#include <algorithm>

#include "app/CGUI_NetLoadingWin.h"
#include "base/Faults.h"
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

// The windows that get a per-frame step, in the order in which they get it.
constexpr std::string_view kSteppedWindows[] = {"Bottom_Win",
                                                "Quest_Win",
                                                "MainUI_Win",
                                                "HeroInfo_Win",
                                                "Hero_Win",
                                                "Item_Win",
                                                "Dungeon_Win",
                                                "Magic_Win",
                                                "AccountSaveLoad_Win",
                                                "Roulette_Win",
                                                "BonusGame_Win",
                                                "ShopWin",
                                                "ClassRoom_Win",
                                                "AccountInfo_Win",
                                                "PVP_Win",
                                                "MenuWin",
                                                "NetLoading_Win",
                                                "StageNetLoading_Win",
                                                "Rebirth_Win",
                                                "Adventure_Win",
                                                "ChallengeDungeon_Win",
                                                "Tutorial_Win",
                                                "Attend_Win",
                                                "EventShop_Win",
                                                "HeroTransSeven_Win",
                                                "Gacha_Win"};

// "Camera_2" is number 2; -1 for a name without one.
int CameraNumber(std::string_view name) {
  // Without a '_', find gives npos, and npos + 1 wraps to 0, so the whole name is parsed: "Camera"
  // is no number and gives -1.
  return Text::ParseInt(name.substr(name.find('_') + 1)).value_or(-1);
}

}  // namespace

void CNGUIManager::Init() {
  MemGUIList.clear();
  MemUICamera = {};
  MemUIRoot = engine::World::Find("UI Root");
  for (const engine::Object* camera : MemUIRoot->Children()) {
    const int number = CameraNumber(camera->Name);
    // Children of the root that are not numbered cameras are skipped, along with all that lies
    // below them.
    if (!HasIndex(MemUICamera, number)) continue;
    MemUICamera[number] = camera->Get<engine::Camera>();
    for (const engine::Object* anchor : camera->Children()) {
      for (engine::Object* window : anchor->Children()) MemUIObj[window->Name] = window;
    }
  }
}

void CNGUIManager::Destroy() {
  // The windows are told first, while their scene objects still exist; the root takes those
  // objects with it.
  for (const auto& [name, window] : MemGUIList) window->Destroy();
  if (MemUIRoot) MemUIRoot->DestroyNow();
  MemGUIList.clear();
  MemUIObj.clear();
}

void CNGUIManager::Update() {
  for (const std::string_view name : kSteppedWindows) IsOpenClassAndUpdate(name);
}

void CNGUIManager::IsOpenClassAndUpdate(std::string_view name_) {
  // Guarded window by window, so that a fault in one does not cost the others their step.
  if (IsOpenCheck(name_)) Faults::Guard(name_, [&] { Get(name_)->Update(); });
}

bool CNGUIManager::SetUIClass(std::string_view name_, std::unique_ptr<INGUIWin> class_) {
  const auto object = MemUIObj.find(name_);
  if (object == MemUIObj.end()) return false;
  // The object is set before the window can be found by name, as OpenGUI refuses one without it.
  class_->MemWin = object->second;
  // The map owns the window, and registering a name again destroys the earlier one.
  MemGUIList[object->first] = std::move(class_);
  return true;
}

bool CNGUIManager::OpenGUI(std::string_view name_) {
  // A name that is still pending is not added twice.
  if (std::ranges::count(MemOpenUIList, name_) > 0) return false;
  const Ref<INGUIWin> window = Get(name_);
  if (!window || !window->MemWin || window->MemWin->Active()) return false;
  MemOpenUIList.emplace_back(name_);
  GUIOpenLoading();
  // True means that the request was accepted; the window may still be waiting for BeforeLoading.
  return true;
}

void CNGUIManager::GUIOpenLoading() {
  // There is a match, because OpenGUI has just added a name that is registered.
  const auto pending = std::ranges::find_if(MemOpenUIList, [this](const std::string& name) { return !!Get(name); });
  const Ref<INGUIWin> window = Get(*pending);
  if (!window->BeforeLoading()) return;
  // Removed before the window runs its own code, which could open another window and so change the
  // list under the iterator.
  MemOpenUIList.erase(pending);
  window->InitOnce();
  window->Open();
}

bool CNGUIManager::CloseGUI(std::string_view name_) {
  // Visibility is not tested, so Close runs on a hidden window too.
  const Ref<INGUIWin> window = Get(name_);
  if (!window) return false;
  window->Close();
  return true;
}

Ref<INGUIWin> CNGUIManager::Get(std::string_view name) const {
  const auto entry = MemGUIList.find(name);
  return entry == MemGUIList.end() ? nullptr : entry->second.get();
}

bool CNGUIManager::IsCheckAtOpen(std::string_view name) const {
  const Ref<INGUIWin> window = Get(name);
  return window && window->IsShown();
}

bool CNGUIManager::IsOpenCheck(std::string_view name_) const {
  // The first test also covers a window that is not registered, so Get is not empty after it.
  return IsCheckAtOpen(name_) && Get(name_)->MemOpen != 0;
}

Ref<engine::Camera> CNGUIManager::GetUICamera(int num_) const {
  // There are six places, so 0 to 5 are valid; 6, or a number whose camera the scene lacks, gives
  // an empty reference.
  return HasIndex(MemUICamera, num_) ? MemUICamera[num_] : nullptr;
}

void CNGUIManager::OpenNetLoading(bool isstage_) {
  if (!isstage_) {
    OpenWindow<CGUI_NetLoadingWin>();
  } else if (const auto window = Window<CGUI_StageNetLoadingWin>()) {
    // Set before opening, because the window's Open reads it to decide whether to hide the
    // spinner.
    window->IsStgaePacket = true;
    OpenWindow<CGUI_StageNetLoadingWin>();
  }
}

void CNGUIManager::CloseNetLoading(bool isstage_) {
  const std::string_view name = isstage_ ? CGUI_StageNetLoadingWin::kName : CGUI_NetLoadingWin::kName;
  // The test spares a hidden window its Close, which would restart its wait.
  if (IsCheckAtOpen(name)) CloseGUI(name);
}
