// A pooled speech bubble, which follows its speaker and puts itself away when its time is up.
#pragma once

#include <string>
#include <utility>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class FSMObject;
namespace engine {
class Camera;
class Label;
class Panel;
class Sprite;
}  // namespace engine

class BubbleText : public engine::Component {
 public:
  // Shows the text of that key for `showtime` seconds of real time: a last word at once, any other after a pause.
  void SetText(const std::string& text, float showtime, int depth, bool isdie, bool istutorial);
  void SetOff();

  Ref<FSMObject> Target;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void KeepInSight();
  void OnLateStep() override;
  void Show(const std::string& text, float showtime, int depth);
  void Follow();
  void StandClear(const engine::Camera& camera);
  std::pair<float, float> Room(const engine::Camera& camera) const;  // the stretch of world x that the balloon may take
  Rect Extent() const;                                               // of the balloon, in the world

  Ref<engine::Panel> m_Panel;
  Ref<engine::Label> m_Text;
  Ref<engine::Sprite> m_bg;
  Ref<engine::Sprite> m_Tail;
  float ShowTimer = 0;
  bool isShow = false;
  bool isTutorial = false;
  int m_ShownAs = 0;
};
