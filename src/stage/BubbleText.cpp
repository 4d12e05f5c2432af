#include "stage/BubbleText.h"

#include <algorithm>

#include "app/LanguageM.h"
#include "battle/FSMObject.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "stage/Overlay.h"
#include "stage/StageMgr.h"

namespace {

const engine::LayoutComponent<BubbleText> kInLayouts("BubbleText");

constexpr float kMargin = 0.01f;  // of the screen's width, beside a balloon at its edge
// The HUD's corner buttons reach this far into the field, as fractions of the screen: a balloon whose top rises above
// their lower edge keeps the wider margin, so that they do not hide its words.
constexpr float kCornerBottom = 0.82f;
constexpr float kCornerMargin = 0.12f;
// The stage's number ends this high in the middle of the HUD: a balloon never rises above it, or the number covers it.
constexpr float kHighestTop = 0.875f;
constexpr float kTailInset = 24;  // from the balloon's side to the middle of its tail, in the balloon's units
constexpr float kShortestPause = 0.1f;
constexpr float kLongestPause = 2;
constexpr float kLift = 100;
constexpr int kOrderAbove = 5;
constexpr Vec2 kPadding{32, 22};
constexpr float kGap = 0.1f;  // between stacked bubbles, in world units

int s_Shown = 0;  // bubbles shown so far, to tell the older of two apart

}  // namespace

void BubbleText::OnCreate() {
  m_Panel = Owner().Require<engine::Panel>();
  m_Text = Owner().Find<engine::Label>("Text");
  m_bg = Owner().Find<engine::Sprite>("bg");
  m_Tail = Owner().Find<engine::Sprite>("tail");
}

void BubbleText::SetText(const std::string& text, float showtime, int depth, bool isdie, bool istutorial) {
  engine::Tween::CancelOn(Owner());
  m_Panel->Alpha = 0;
  isShow = false;
  isTutorial = istutorial;
  Follow();
  if (isdie) return Show(text, showtime, depth);
  const float pause = istutorial ? kShortestPause : engine::Rng().Range(kShortestPause, kLongestPause);
  engine::Tween::Delay(Owner(), pause, [this, text, showtime, depth] { Show(text, showtime, depth); });
}

void BubbleText::Show(const std::string& text, float showtime, int depth) {
  isShow = true;
  m_ShownAs = ++s_Shown;
  ShowTimer = showtime;
  m_Panel->Alpha = 1;
  m_Panel->SortingOrder = depth + kOrderAbove;
  m_Text->Text(LanguageM::GetTextValueAndChangeFont(m_Text.Get(), text));
  m_bg->Size = m_Text->TextSize() + kPadding;
}

void BubbleText::SetOff() {
  Owner().Active(false);
}

// Here rather than in SetOff, because the pool too takes bubbles back.
void BubbleText::OnDisable() {
  engine::Tween::CancelOn(Owner());
  if (Target && Target->BubbleText == this) Target->BubbleText = nullptr;
  isShow = false;
  m_Panel->Alpha = 0;
  m_Text->Text({});
}

// A speaker at the edge of the screen keeps the whole balloon in sight: it slides inwards, and its tail stays by the
// speaker as far as the balloon reaches.
void BubbleText::KeepInSight() {
  const engine::Camera* camera = engine::Camera::ForLayer(Owner().Layer);
  if (!camera) return;
  const auto [least, most] = Room(*camera);
  const float half = m_bg->Size.x * m_bg->Owner().WorldScale().x / 2;
  const float x = Owner().Position().x;
  const float shift = most - least > 2 * half ? std::clamp(x, least + half, most - half) - x : 0;
  const float local = shift / m_bg->Owner().Parent()->WorldScale().x;
  for (engine::Object* part : {&m_bg->Owner(), &m_Text->Owner()}) {
    part->LocalPosition({local, part->LocalPosition().y, part->LocalPosition().z});
  }
  const float reach = std::max(m_bg->Size.x / 2 - kTailInset, 0.f);
  const Vec3 tail = m_Tail->Owner().LocalPosition();
  m_Tail->Owner().LocalPosition({std::clamp(0.f, local - reach, local + reach), tail.y, tail.z});
}

std::pair<float, float> BubbleText::Room(const engine::Camera& camera) const {
  const float left = camera.ViewportToWorld({0, 0, 0}).x;
  const float right = camera.ViewportToWorld({1, 0, 0}).x;
  const bool high = Extent().max.y > camera.ViewportToWorld({0, kCornerBottom, 0}).y;
  const float margin = (high ? kCornerMargin : kMargin) * (right - left);
  return {left + margin, right - margin};
}

void BubbleText::OnLateStep() {
  // A speaker that is gone says nothing more.
  if (!Target) return SetOff();
  if (StageMgr::Inst().State == StageState::None && !isTutorial) return;
  if (isShow) {
    if (ShowTimer <= 0) return SetOff();
    ShowTimer -= engine::Time::RealDelta();
  }
  Follow();
  KeepInSight();
}

void BubbleText::Follow() {
  const engine::Camera* camera = engine::Camera::ForLayer(Owner().Layer);
  if (!Target || !camera) return;
  Owner().Position(OverField(Target->Owner().Position(), *camera));
  Owner().LocalPosition(Owner().LocalPosition() + Vec3{0, kLift, 0});
  if (!isShow) return;
  const float above = Extent().max.y - camera->ViewportToWorld({0, kHighestTop, 0}).y;
  if (above > 0) Owner().Position(Owner().Position() - Vec3{0, above, 0});
  StandClear(*camera);
}

// Two speakers side by side would cover each other's words, so the later bubble steps aside, away from the earlier
// one, or the other way where the screen leaves no room; its tail still points down near its speaker. The older
// bubbles have followed their speakers already this frame when they come first among the siblings.
void BubbleText::StandClear(const engine::Camera& camera) {
  std::vector<Rect> earlier;
  for (const engine::Object* other : Owner().Parent()->Children()) {
    const Ref<BubbleText> bubble = other->Get<BubbleText>();
    if (!bubble || bubble.Get() == this || !other->ActiveInTree() || !bubble->isShow) continue;
    if (bubble->m_ShownAs < m_ShownAs) earlier.push_back(bubble->Extent());
  }
  const auto [least, most] = Room(camera);
  for (const Rect& box : earlier) {
    // Where the balloon stands before KeepInSight slides it.
    const Vec2 slid{m_bg->Owner().Position().x - Owner().Position().x, 0};
    const Rect mine{Extent().min - slid, Extent().max - slid};
    if (!mine.Overlaps(box)) continue;
    const float rightwards = box.max.x + kGap - mine.min.x;
    const float leftwards = box.min.x - kGap - mine.max.x;
    const bool right =
        mine.Centre().x >= box.Centre().x ? mine.max.x + rightwards <= most : mine.min.x + leftwards < least;
    Owner().Position(Owner().Position() + Vec3{right ? rightwards : leftwards, 0, 0});
  }
}

Rect BubbleText::Extent() const {
  return m_bg->Owner().ToWorld().Bounds(m_bg->Box());
}
