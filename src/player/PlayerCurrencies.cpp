#include <algorithm>
#include <array>

#include "app/CNGUIManager.h"
#include "app/ObjectPooling.h"
#include "base/Format.h"
#include "core/Util.h"
#include "data/PlayBounds.h"
#include "engine/platform/Settings.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/GoldPlusAlphaComponent.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/CGUI_OfflineWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

// The store keys, by ElementalType.
constexpr std::array kElementKeys = {"", "Wind", "Water", "Land", "Fire", "Nature"};

bool IsElement(ElementalType type) {
  return type >= ElementalType::Wind && type <= ElementalType::Nature;
}

// Lets "+ amount" rise from the HUD's gold or jewel counter. A gain takes the place of the one before it, which would
// still be rising from the same spot and garble both.
void FloatGain(GoodsType goods, const std::string& amount) {
  static std::array<Ref<engine::Object>, 2> rising;
  Ref<engine::Object>& last = rising[goods == GoodsType::Gold ? 0 : 1];
  if (last) last->Active(false);
  const auto hud = Window<CGUI_MainUIWin>();
  const auto panel = hud ? ObjectPooling::Inst().GetObject("GoldPlusPanel") : nullptr;
  last = panel;
  const auto label = panel ? panel->Get<GoldPlusAlphaComponent>() : nullptr;
  if (!label) return;
  // The jewel counter ends at the edge of the screen, so its gains start from its icon.
  label->CreatePos = goods == GoodsType::Gold ? hud->GoldLabel : hud->Dial_Sprite;
  label->GoldValue = Format("+ {0}", amount);
  // As part of the HUD it stays behind the popups.
  panel->AttachTo(hud->MemWin);
  panel->Active(true);
  label->Go(goods);
}

}  // namespace

// Stored gold keeps only the digits shown, so 1234 is written as 1.2A.
void PlayerMgr::Gold(const BigInteger& value) {
  // The server refuses a report of more than play brings, so gains stop there.
  m_Gold = std::min(value, MostAmountOfPlay());
  engine::Secure().Set("Gold", Util::ParseString(m_Gold));
}

void PlayerMgr::Medal(const BigInteger& value) {
  m_Medal = value;
  engine::Secure().Set("Medal", value.ToString());
}

void PlayerMgr::Dia(int value) {
  if (value > m_Dia && !DungeonSelect) FloatGain(GoodsType::Dia, ToText(int64_t{value} - m_Dia));
  m_Dia = value;
  engine::Secure().Set("Dia", value);
}

const BigInteger& PlayerMgr::Elemental(ElementalType type) const {
  return m_Elementals[IsElement(type) ? static_cast<size_t>(type) : 0];
}

void PlayerMgr::Elemental(ElementalType type, const BigInteger& value) {
  if (!IsElement(type)) return;
  const auto element = static_cast<size_t>(type);
  m_Elementals[element] = value;
  engine::Secure().Set(kElementKeys[element], Util::ParseString(value));
}

void PlayerMgr::RestoreElementals() {
  for (size_t element = 1; element < kElementKeys.size(); ++element) {
    const std::string stored = engine::Secure().Text(kElementKeys[element]);
    Elemental(static_cast<ElementalType>(element), Util::TryParseBigInteger(stored).value_or(0));
  }
}

bool PlayerMgr::SetGold(GoodsType goodstype, SpendType spendtype, const BigInteger& value) {
  if (goodstype != GoodsType::Gold) return true;
  if (spendtype == SpendType::Minus) {
    if (m_Gold < value) return false;
    Gold(m_Gold - value);
    // Ahead of the request that the gold pays for: however the game ends, the server never keeps what was bought
    // without its price.
    NetworkManager::Inst().ReportStageAndGold();
  } else {
    const bool labelHidden = DungeonSelect || ShownWindow<CGUI_PVPWin>();
    if (!labelHidden) FloatGain(GoodsType::Gold, Util::ParseString(value));
    Gold(m_Gold + value);
  }
  RefreshGoldDisplays();
  return true;
}

void PlayerMgr::RefreshGoldDisplays() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->Gold(Util::ParseString(m_Gold));
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->RefreshGoldCovers();
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RefreshLevelUpCovers();
}

void PlayerMgr::SetDia(int value) {
  Dia(value);
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->SetAutoQuestCover(GoodsType::Dia);
}

void PlayerMgr::SetMedal(const BigInteger& value) {
  Medal(value);
  if (const auto detail = Window<CGUI_HeroInfoWin>()) detail->LevelUpCheckCover();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->Medal(Util::ParseString(m_Medal));
}

void PlayerMgr::SetElemental(ElementalType type, int64_t value) {
  Elemental(type, value);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->RefreshElementalUI(type);
}

void PlayerMgr::OpenMailDia() {
  if (const auto window = Window<CGUI_OfflineWin>()) {
    OpenWindow<CGUI_OfflineWin>();
    window->SetGetDia(ToText(MailDiaTemp));
    window->OpenReward();
  }
  MailDiaTemp = 0;
}
