// The HUD's two currency bars.
#include "app/ObjectPooling.h"
#include "base/Format.h"
#include "core/Util.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using engine::Tween;

// Serves both to refresh all counters in turn and to find the label of one element.
constexpr std::pair<ElementalType, std::string_view> kElementCounters[] = {
    {ElementalType::Wind, "Goods_ElementalGroup_Wind_Label"},
    {ElementalType::Water, "Goods_ElementalGroup_Water_Label"},
    {ElementalType::Land, "Goods_ElementalGroup_Land_Label"},
    {ElementalType::Fire, "Goods_ElementalGroup_Fire_Label"},
    {ElementalType::Nature, "Goods_ElementalGroup_Nature_Label"}};
constexpr std::string_view kJewelCounter = "Goods_ElementalGroup_Dia_Label";

constexpr Vec3 scalesize{1.5f, 1.5f, 1.5f};

struct GainEffect {
  std::string_view pool;
  std::string_view animation;
  int sortingOrder;
};

constexpr GainEffect kGoldGain{"effect_get_gold", "end", -2};
constexpr GainEffect kJewelGain{"get_dia", "small", -1};

void Play(const GainEffect& gain, const engine::Object& icon) {
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject(gain.pool);
  // With no pooled object to be had, the gain is shown by the number alone.
  if (!effect) return;
  const auto skeleton = effect->Require<engine::Skeleton>();
  skeleton->SortingOrder(gain.sortingOrder);
  skeleton->Restart(gain.animation, false);
  effect->Active(true);
  effect->LocalScale(100);
  // The effect is not made a child of the icon, so it takes over the icon's position and would not
  // follow if the icon moved.
  effect->Position(icon.Position());
  // Hidden, not destroyed, because the object belongs to the pool.
  Tween::Delay(effect, 1, [effect] { effect->Active(false); }).Lasting();
}

void Pulse(Ref<engine::Object> icon) {
  // Ends a pulse still under way and runs its last step, which puts the scale back to 1. Without
  // that, quick repeats would start from an enlarged icon.
  Tween::CancelOn(icon, Tween::Completion::Run);
  // The scale is set to 1 outright, whichever leg the ping-pong ends on.
  Tween::Scale(icon, scalesize, 0.1f).PingPong(3).Lasting().Then([icon] { icon->LocalScale(1); });
}

// Gold shows only its first digits, so a balance can be above its counter even after a spend.
bool IsAbove(const BigInteger& balance, const engine::Label& counter) {
  return balance > Util::ParseBigInteger(counter.Text());
}

}  // namespace

void CGUI_MainUIWin::InitCounters() {
  // The lookups come first, since the setters called below use these references.
  Goods_ElementalGroup = Find("Goods_ElementalGroup");
  GoldLabel = Find("Gold_Label");
  DiaLabel = Find("Dia_Label");
  Gold_Sprite = Find("Gold_Sprite");
  Dial_Sprite = Find("Dial_Sprite");

  const PlayerMgr& player = PlayerMgr::Inst();
  Gold(Util::ParseString(player.Gold()));
  Medal(Util::ParseString(player.Medal()));
  Dia(ToText(player.Dia()));
  Brave(ToText(player.Brave));
}

void CGUI_MainUIWin::Gold(const std::string& text) {
  const auto counter = GoldLabel->Require<engine::Label>();
  // The label still holds the previous amount here, so the comparison must come before the new
  // text is written. The balance is read from PlayerMgr, not from the text, so callers have to
  // change it before calling this. While the elemental bar is open, gold gains play no effect.
  if (!Goods_ElementalGroup->Active() && IsAbove(PlayerMgr::Inst().Gold(), *counter)) Play(kGoldGain, *Gold_Sprite);
  counter->Text(text);
}

void CGUI_MainUIWin::Dia(const std::string& text) {
  SetJewelCounter(*DiaLabel->Require<engine::Label>(), text);
}

void CGUI_MainUIWin::GoodsDia(const std::string& text) {
  SetJewelCounter(*Find<engine::Label>(kJewelCounter), text);
}

// The jewel icons of the two bars lie on the same spot.
void CGUI_MainUIWin::SetJewelCounter(engine::Label& counter, const std::string& text) {
  // Compares before writing, as Gold does, and each bar with its own counter: a label at 100 and a
  // balance of 150 play the effect, and a second call with the same balance does not.
  if (IsAbove(PlayerMgr::Inst().Dia(), counter)) Play(kJewelGain, *Dial_Sprite);
  counter.Text(text);
}

void CGUI_MainUIWin::Medal(const std::string& text) {
  SetText("Medal_Label", text);
  // Before the game has started, as when InitCounters fills the bar, the number changes without a
  // pulse.
  if (PlayerMgr::Inst().IsGameStart) Pulse(Find("Medal_Sprite"));
}

void CGUI_MainUIWin::Brave(const std::string& text) {
  SetText("Brave_Label", text);
  if (PlayerMgr::Inst().IsGameStart) Pulse(Find("Brave_Sprite"));
}

void CGUI_MainUIWin::ScaleHelpPageBtn() {
  Pulse(Find("HelpPageBtn"));
}

void CGUI_MainUIWin::SetActiveElementalGroup(bool active) {
  // DungeonSelect mirrors whether the elemental bar is shown, so the bar should be switched
  // through this method only.
  PlayerMgr::Inst().DungeonSelect = active;
  Goods_ElementalGroup->Active(active);
  // Counters are brought up to date on opening; a closing bar keeps its old texts.
  if (!active) return;
  for (const auto& [element, counter] : kElementCounters) RefreshElementalUI(element);
}

void CGUI_MainUIWin::RefreshElementalUI(ElementalType type) {
  const PlayerMgr& player = PlayerMgr::Inst();
  // Written directly, not through GoodsDia, so that opening the bar with an outdated counter does
  // not look like a gain of jewels.
  SetText(kJewelCounter, ToText(player.Dia()));
  Elemental(type, Util::ParseStringNoneDemicalPt(player.Elemental(type)));
}

void CGUI_MainUIWin::Elemental(ElementalType type, const std::string& text) {
  // An element that is not in the table changes no label.
  for (const auto& [element, counter] : kElementCounters) {
    if (element == type) SetText(counter, text);
  }
}
