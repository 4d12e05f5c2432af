// Plays a rig on a scene object. Events and completions depend on time alone: they fire the same when nothing is
// drawn, and a long frame skips none. Poses are worked out only for drawing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

struct PlacedPicture;
struct Rig;
struct RigAnimation;

class Skeleton : public Drawable {
 public:
  // Takes the name of the event, or of the animation that completed. It may destroy the object or change the
  // animation; the rest of the frame's time is then dropped.
  using Handler = std::function<void(const std::string& name)>;

  struct BoneSetup {
    std::string name;
    Vec2 position;  // relative to its parent, in the object's units
  };

  Skeleton();
  explicit Skeleton(std::string_view rig);
  // A copy has no handlers.
  Skeleton(const Skeleton& other);
  ~Skeleton() override;

  // Another rig starts the current animation over, if it has one of that name.
  const std::string& RigName() const { return m_RigName; }
  void RigName(std::string_view name);
  // A skin that the rig lacks shows its usual look.
  const std::string& Skin() const { return m_Skin; }
  void Skin(std::string_view skin);

  // At first "idle", else the rig's first. Setting the current one does not restart it; an unknown one is reported.
  const std::string& Animation() const { return m_AnimationName; }
  void Animation(std::string_view name);
  bool HasAnimation(std::string_view name) const;
  // Seconds into the current pass, at speed 1.
  float Elapsed() const { return m_Play.time; }

  // Starts the animation over, drops the handlers, and clears FlipX, Offset and Tint.
  void Restart();
  // Restart, on that animation.
  void Restart(std::string_view animation, bool loop);

  void OnEvent(Handler handler);
  // At the end of every pass.
  void OnComplete(Handler handler);
  void ClearHandlers();

  // Lets that many seconds pass, as each frame does.
  void Advance(float seconds);

  // Parents come before their children.
  std::vector<BoneSetup> Bones() const;

  Rect Bounds() const override;
  void Draw(Canvas& canvas) const override;

  bool Loop = true;
  float Speed = 1;
  bool RealTime = false;  // ignores the engine's time scale
  bool FlipX = false;
  Vec2 Offset;
  Color Tint;
  // For pooled effects: plays from the beginning whenever it is shown, and deactivates its object at the end.
  bool OneShot = false;

 private:
  struct Playhead {
    const RigAnimation* animation = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    bool finished = false;
  };

  void OnEnable() override;
  void OnAnimate() override;

  void Rewind();
  // Both give false when a handler ended the playing.
  bool PassMark();
  bool Notify(const std::vector<Handler>& handlers, const std::string& name);
  const std::vector<PlacedPicture>& Pose() const;
  Affine RigToObject() const;

  std::string m_RigName;
  std::string m_Skin;
  std::string m_AnimationName;
  const Rig* m_Rig = nullptr;
  Playhead m_Play;
  unsigned m_Rewinds = 0;

  // Where the last animation stood when this one began to fade in over it.
  Playhead m_Former;
  float m_FadeLeft = 0;

  std::vector<Handler> m_EventHandlers;
  std::vector<Handler> m_CompleteHandlers;
  unsigned m_HandlerDrops = 0;

  mutable std::vector<PlacedPicture> m_Pose;
  mutable bool m_PoseIsCurrent = false;
};

}  // namespace engine
