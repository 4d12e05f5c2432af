// The rebirth window's record of past rebirths, and its change of element.
#include <limits>

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/RebirthRules.h"
#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Shortage.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/rewards/RebirthEffect.h"

namespace {

constexpr int kElementChangeStage = 200;
constexpr float kElementChangeSeconds = 4;
constexpr float kFirstLineSettles = 2.5f;
constexpr float kSecondsBetweenLines = 0.5f;
constexpr int kRandomAttackLimit = 20000;

struct ElementLook {
  std::string_view name;
  std::string_view colour;
  std::string_view word;  // how its text keys begin
};

// In the order of ElementalType.
constexpr ElementLook kElements[] = {{"Wind", "[52da52ff]", "바람"},
                                     {"Water", "[0392ffff]", "물"},
                                     {"Land", "[ff9502ff]", "땅"},
                                     {"Fire", "[ff2200ff]", "불"}};

// The clamp keeps the index inside the table: 1 gives the first entry, 4 the last, and a higher
// value such as 5 also gets the last.
const ElementLook& LookOf(ElementalType element) {
  return kElements[std::clamp(static_cast<int>(element), 1, 4) - 1];
}

// Nature has no entry in the table, so it borrows the word of Wind here instead of falling to the
// clamp in LookOf.
std::string NameOf(ElementalType element) {
  const ElementLook& look = LookOf(element == ElementalType::Nature ? ElementalType::Wind : element);
  return LanguageM::GetTextValue(Format("{0}의속성", look.word));
}

// While the reveal scrambles the group level's effect, it names the element as the code does.
std::string_view CodeNameOf(ElementalType element) {
  return element == ElementalType::Nature ? "Nature" : LookOf(element).name;
}

std::string InRecord(std::string_view name) {
  return Format("Rebirth_NowInfoGroup_{0}", name);
}

int Draw(int least, int limit) {
  return Constant::staticRandom.Next(least, limit);
}

}  // namespace

std::string CGUI_RebirthWin::GetElementalString() const {
  return NameOf(PlayerMgr::Inst().RebirthElemental);
}

// Lines whose number is below `settled` show the player's values, and the others get new random
// ones at every call. That makes them flicker while UpdateReveal calls this each frame.
void CGUI_RebirthWin::ShowRecord(int settled) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.IsProgressRebirth = false;
  const auto real = [settled](RecordLine line) { return line < settled; };
  const auto setLine = [this](std::string_view label, std::string_view key, const auto&... values) {
    SetText(InRecord(label), LanguageM::Format(key, values...));
  };

  // The element and its attack are settled together and used again by the lines below. Those lines
  // can only show true values if kElement settles before them.
  const ElementalType element = real(kElement) ? player.RebirthElemental : static_cast<ElementalType>(Draw(1, 6));
  const int attack = real(kElement) ? player.RebirthAttackdBuff() : Draw(0, kRandomAttackLimit);
  ShowElement(element, attack);

  // The number of rebirths is not part of the scramble and is right from the first frame.
  setLine("RebirthCount_Label", "환생횟수", player.RebirthCount());
  setLine(
      "MedalCount_Label", "누적메달개수",
      real(kMedals) ? player.RebirthTotalMedalCount() : Util::ParseString(Draw(0, std::numeric_limits<int>::max())));

  const int level = real(kLevel) ? player.RebirthLevel() : Draw(0, 201);
  setLine("GroupLevel_Label", "그룹레벨", level);
  // A settled level is turned into the stage at which the next rise comes. Until then the drawn
  // number itself stands in the line.
  setLine("GroupLevel_NextStage", "다음 그룹레벨 상승 스테이지",
          real(kLevel) ? level * Rules::kStagesPerRebirthLevel : level);
  if (real(kLevelEffect)) {
    setLine("GroupLevel_Effect", "그룹레벨효과", player.RebirthMedalBuff(), NameOf(element), Util::ParseString(attack));
  } else {
    setLine("GroupLevel_Effect", "그룹레벨효과", Draw(0, 401), CodeNameOf(element), Util::ParseString(attack));
  }
  setLine("Attack_Label", "현재 속성버프", NameOf(element),
          Util::ParseString(real(kElementBuff) ? attack : Draw(0, kRandomAttackLimit)));

  // The button and the hint exclude each other: a highest stage of 199 shows the hint, 200 the
  // button.
  const bool canChange = player.MaxRebirthStage() >= kElementChangeStage;
  Show(InRecord("ChangeElemental_Btn"), canChange);
  Show("Element_Hint", !canChange);
}

void CGUI_RebirthWin::ShowElement(ElementalType element, int attack) {
  const ElementLook& look = LookOf(element);
  // The comparison is by address, which works because LookOf returns a reference into this same
  // table. With a copy, no texture would be shown.
  for (const ElementLook& other : kElements) Show(InRecord(Format("{0}_Texture", other.name)), &other == &look);
  const auto text = [&](std::string_view key) { return LanguageM::GetTextValue(Format(key, look.word)); };
  SetText(InRecord("Title_Label"), std::string(look.colour) + text("{0}의속성"));
  SetText(InRecord("Top_Label"), std::string(look.colour) + text("{0}속성설명1"));
  // The text found under the key is itself a pattern, so it is formatted a second time with the
  // attack.
  SetText(InRecord("Middle_Label"), Format(text("{0}속성설명2"), Util::ParseString(attack)));
}

// Giving m_RevealTime a value starts the reveal. UpdateReveal dereferences it, so that may run
// only while it holds one.
void CGUI_RebirthWin::StartRandomizeInfoWnd() {
  m_RevealTime = 0;
  m_SettledLines = 0;
}

// Each frame draws the lines first and then settles those whose time has come.
void CGUI_RebirthWin::UpdateReveal() {
  *m_RevealTime += engine::Time::RealDelta();
  ShowRecord(m_SettledLines);
  while (m_SettledLines<kAllLines&& * m_RevealTime> kFirstLineSettles +
         kSecondsBetweenLines * static_cast<float>(m_SettledLines)) {
    ++m_SettledLines;
    SoundMgr::Inst().PlayOneShot(SoundType::btn_Buy);
  }
  if (m_SettledLines < kAllLines) return;
  m_RevealTime.reset();
  // The draw at the top of this frame still used the old count, so without this one the last line
  // would keep a random value.
  ShowRecord(kAllLines);
}

void CGUI_RebirthWin::OnClickChangeElementalBtn() {
  if (IsChange) return;
  PlayerMgr& player = PlayerMgr::Inst();
  const Action cancel(&player, &PlayerMgr::ClosePopup);
  if (player.Dia() >= Rules::kElementChangeJewels) {
    player.SetPopupAndOpen("안내", LanguageM::GetTextValue("환생속성변경"),
                           {this, &CGUI_RebirthWin::SendChangeElemetalPacket}, cancel, false);
  } else {
    ShowJewelShortage("안내", ShortageWords::Shortage);
  }
}

// The lock is set before the request goes out and is held until the answer's effect has ended, so
// a second click cannot ask again meanwhile.
void CGUI_RebirthWin::SendChangeElemetalPacket() {
  PlayerMgr::Inst().ClosePopup();
  IsChange = true;
  NetworkManager::Inst().RequestChangeAttribute();
}

void CGUI_RebirthWin::ResponseChangeElemental() {
  SettingWnd();
  PlayRebirthEffect(kElementChangeSeconds);
  // The effect and the lock take the same 4 real seconds, so the button works again as the light
  // goes.
  engine::Tween::Delay(MemWin, kElementChangeSeconds, [this] { IsChange = false; }).RealTime();
}
