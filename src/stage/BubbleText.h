// A pooled speech bubble, which follows its speaker and puts itself away when its time is up.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class FSMObject;
namespace engine {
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
  void StandClear();
  Rect Extent() const;  // of the balloon, in the world

  Ref<engine::Panel> m_Panel;
  Ref<engine::Label> m_Text;
  Ref<engine::Sprite> m_bg;
  float ShowTimer = 0;
  bool isShow = false;
  bool isTutorial = false;
  int m_ShownAs = 0;
};
