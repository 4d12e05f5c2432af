/*
 * Draws one row of the hero list and answers its taps, for a hero of the deck, one of the waiting
 * room or an offer of the shop. Refresh fills the row from m_Data, and the type of the list
 * decides which buttons it has. In the deck the main button orders one level through CGUI_HeroWin
 * and opens two bulk offers in place of the stats. EnableSecond counts down in OnStep and closes
 * them, and each tap on a level button starts it afresh.
 */
#include "ui/heroes/HeroCell.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/Rules.h"
#include "data/SkillRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/LabelAlphaComponent.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/common/HeroPassiveCell.h"
#include "ui/common/Shortage.h"
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/heroes/GoldLevels.h"

using enum SoldierScrollType;

namespace {

const engine::LayoutComponent<HeroCell> kInLayouts("HeroCell");

constexpr float kOfferSeconds = 2;
constexpr Color kShortOfGold = Color::Hex(0xff9aa8);
constexpr const char* kMainButton = "Soldier Gold Sprite";

int OfferPrice(const HeroCellData& offer) {
  return Rules::HeroPrice(*offer.DB, offer.Type == GoodsType::Dia);
}

void PlayLevelUpEffect(Ref<engine::Object> button) {
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("Hero Level Up Panel");
  // The pool may have nothing to give, and then the level-up goes without its effect.
  if (!effect) return;
  const auto mark = effect->Require<LabelAlphaComponent>();
  mark->CreatePos = button;
  effect->Active(true);
  mark->Go();
}

}  // namespace

void HeroCell::OnCreate() {
  OnClick("SoldierInfo_Btn", &HeroCell::OpenHeroInfoWin);
  OnClick("Soldier_ Sprite", &HeroCell::OpenHeroInfoWin);
  OnClick(kMainButton, &HeroCell::OnClickGold);
  // The members are read when the tap comes, since SetUpgradeSprite changes the counts while the
  // buttons stay bound.
  OnClick("Left Upgrade Sprite", [this] { OnClickOffer(levelcount); });
  OnClick("Right Upgrade Sprite", [this] { OnClickOffer(rightlevelcount); });
  OnClick("Soldier_Move_Deck", &HeroCell::OnMoveDecks);
  OnClick("PassiveBtn", &HeroCell::OnClickPassiveBtn);
  // These names have to match the ones that CGUI_HeroWin sends through UpdateCellProgress.
  Offer("RefreshUpgrade", Action(this, &HeroCell::RefreshUpgrade));
  Offer("LevelUpCheckCover", Action(this, &HeroCell::LevelUpCheckCover));
}

void HeroCell::OnStep() {
  // Zero means that no countdown runs. Without this return the row would close its offers anew on
  // each step.
  if (EnableSecond == 0) return;
  EnableSecond = std::max(0.f, EnableSecond - engine::Time::RealDelta());
  if (EnableSecond == 0) SetUpgradeSprite(false);
}

void HeroCell::UpdateData(std::shared_ptr<IReuseCellData> CellData) {
  // A row is reused for other heroes, so the offers of the last one must go first. Closing them
  // reads nothing from m_Data, which still holds the old hero here.
  SetUpgradeSprite(false);
  ListRow::UpdateData(std::move(CellData));
}

int HeroCell::LevelsToCap() const {
  return Rules::GoldLevelCap(*m_Data->DB) - m_Data->Level;
}

// The right button stands for both, because there is no large offer without a small one.
bool HeroCell::ShowsOffers() const {
  return Find("Right Upgrade Sprite")->Active();
}

void HeroCell::Refresh() {
  const DBHero& hero = *m_Data->DB;
  ShowPortrait(Find("Soldier Sprite"), hero);
  SetKey("Soldier_Name", hero.Name);
  ShowGrade(Find("Grade"), hero.Rank);
  ShowStats();
  // Without the price of its next level the row stops short, and keeps what it showed before.
  if (!ShowMainButton()) return;
  ShowLevels();
  SettingPassiveBtn();
}

void HeroCell::ShowStats() {
  const SoldierStatus status = m_Data->Status();
  SetText("Soldier_Attak", Util::ParseString(status.Attack));
  // The row has room for one defense, so it shows the higher of the two.
  SetText("Soldier_Defense", Util::ParseString(std::max(status.PhysicalDefense, status.MasicDefense)));
  SetText("Soldier_HP", Util::ParseString(status.Hp));
}

// Looks up the price before it touches a widget, so a false answer leaves the button as it was. A
// hero at its cap needs no price and reads "Max".
bool HeroCell::ShowMainButton() {
  const bool isOffer = IsIn(SoldierBuy);
  std::string price = "Max";
  if (isOffer) {
    price = ToText(OfferPrice(*m_Data));
  } else if (LevelsToCap() > 0) {
    const BigInteger* gold = GoldLevelPrice(*m_Data->DB, m_Data->Level);
    if (!gold) return false;
    price = Util::ParseString(*gold);
  }

  Show(kMainButton, !IsIn(SoldierStorage));
  Show("Soldier_Move_Deck", IsIn(SoldierStorage));
  Show("lvup_Label", !isOffer);
  Show("Recruit_Label", isOffer);
  Show("Hero_Gold_Sprite", !isOffer);
  Show("Buy_Medal_Sprite", isOffer && m_Data->Type == GoodsType::Medal);
  Show("Buy_Dial_Sprite", isOffer && m_Data->Type == GoodsType::Dia);
  SetText("Upgrade Price Label", price);
  LevelUpCheckCover();
  return true;
}

void HeroCell::LevelUpCheckCover() {
  // At the cap there is no price, so the button is covered but its "Max" keeps the plain colour.
  // The tint is for a price that the gold falls short of. Offers are not covered here, and
  // AskToBuy deals with a shortage.
  const BigInteger* price = LevelsToCap() > 0 ? GoldLevelPrice(*m_Data->DB, m_Data->Level) : nullptr;
  const bool covered = !IsIn(SoldierBuy) && !(price && PlayerMgr::Inst().Gold() > *price);
  Show("Soldier Gold Cover Sprite", covered);
  Find<engine::Label>("Upgrade Price Label")->Tint = covered && price ? kShortOfGold : Color{};
}

void HeroCell::ShowLevels() {
  SetText("Soldier_Gold_level", Format("Lv.{0}", m_Data->Level));
  Show("Medal_Plate", m_Data->MedalLevel != 0);
  SetText("Soldier_Medal_Level", Format("+{0}", m_Data->MedalLevel));
  // A limit counts from the moment the level equals it.
  const auto passives = std::ranges::count_if(Constant::LevelLimit, [&](int limit) { return limit <= m_Data->Level; });
  Show("PassiveCountBG", passives > 0);
  SetText("PassiveCountLabel", LanguageM::Format("패시브개수", passives));
}

void HeroCell::SettingPassiveBtn() {
  const std::vector<int>& slots = m_Data->GetPassiveList;
  const auto* record = DBMgr::Inst().Get<DBPassiveSkill>(m_Data->DB->Index);
  // The slot number picks the passive's type from the record and its level from LevelLimit. The
  // tests run from left to right, so front() is not reached on an empty list.
  const bool shown = IsIn(Soldier) && !slots.empty() && record && HasIndex(record->Type, slots.front());
  Show("PassiveBtnGroup", shown);
  if (!shown) return;
  SetText("PassiveName", LanguageM::Format("레벨패시브", Constant::LevelLimit[slots.front()]));
  SetSprite("PassiveIcon", PassiveIconName(record->Type[slots.front()]));
}

void HeroCell::OnClickPassiveBtn() {
  // Each tap takes the first piece of news away, and the button then shows the next: with slots 0
  // and 1 waiting, the first tap leaves 1.
  if (m_Data->GetPassiveList.empty()) return;
  // The hero's records in other squads hold the same news.
  const int slot = m_Data->GetPassiveList.front();
  // The slot is a copy because std::erase takes its value by reference, and a reference into one
  // of these lists could change while elements move.
  for (const HeroPtr& record : PlayerMgr::Inst().HeroRecords(m_Data->UID)) std::erase(record->GetPassiveList, slot);
  SettingPassiveBtn();
}

void HeroCell::OnClickGold() {
  PlayerMgr::Inst().PlayMidAnimation();
  if (IsIn(SoldierBuy)) AskToBuy(false);
  // Past this point the row is in the deck; a tap in the shop has been dealt with above.
  if (!IsIn(Soldier)) return;
  LevelUp(1);
  // The offers need more than five levels of room: with 6 left they can show, with 5 they do not.
  SetUpgradeSprite(LevelsToCap() > LevelOffers::kFewest);
  EnableSecond = kOfferSeconds;
}

void HeroCell::OnClickOffer(int levels) {
  PlayerMgr::Inst().PlayMidAnimation();
  LevelUp(levels);
  EnableSecond = kOfferSeconds;
}

// The lesson's way to press the main button, refused in any other phase. It asks FindLevelOffers
// whatever the room to the cap, and the purchase uses the lesson's wording.
void HeroCell::OnClickTutorialGoldBtn() {
  if (TutorialMgr::Inst().TutorialType != TutorialPhase::Tutorial_ReinforceHero) {
    return Debug::Log("The level-up lesson is not running");
  }
  if (IsIn(SoldierBuy)) AskToBuy(true);
  if (!IsIn(Soldier)) return;
  LevelUp(1);
  SetUpgradeSprite(true);
  EnableSecond = kOfferSeconds;
}

void HeroCell::LevelUp(int level) {
  // An offer can be larger than the room that is left by the time it is tapped, and then both
  // offers close.
  if (level > LevelsToCap()) return SetUpgradeSprite(false);
  const auto window = Window<CGUI_HeroWin>();
  // One order per hero at a time: until the answer comes, m_Data may still hold the old level, and
  // a second order would be priced from it.
  if (window->AwaitsLevelUp(m_Data->UID)) return;
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
  const auto cost = GoldLevelCost(*m_Data->DB, m_Data->Level, level);
  // The order names the level to reach, not the number of steps: 10 steps from level 25 ask for
  // 35. The effect plays once the order has been accepted and paid.
  if (cost && window->OrderLevelUp(m_Data->UID, m_Data->Level + level, *cost)) PlayLevelUpEffect(Find(kMainButton));
}

void HeroCell::RefreshUpgrade() {
  // Prices the open offers again with the present level and gold. The countdown runs on, so a
  // refresh doesn't keep them open longer.
  if (ShowsOffers()) SetUpgradeSprite(LevelsToCap() > LevelOffers::kFewest);
}

void HeroCell::SetUpgradeSprite(bool isActive) {
  LevelOffers offers;
  // When nothing is affordable the empty offers stay, and their zero levels hide both buttons
  // below.
  if (isActive) offers = FindLevelOffers(*m_Data->DB, m_Data->Level, PlayerMgr::Inst().Gold()).value_or(offers);
  levelcount = offers.large.levels;
  rightlevelcount = offers.small.levels;
  ShowOffer("Left", offers.large);
  ShowOffer("Right", offers.small);
  // The stats and the offers share one place. This has to follow the calls above, since
  // ShowsOffers reads the state that they set.
  Show("Soldier Status Group", !ShowsOffers());
}

void HeroCell::ShowOffer(std::string_view side, const LevelOffer& offer) {
  Show(Format("{0} Upgrade Sprite", side), offer.levels > 0);
  SetText(Format("{0} Upgrade Plus Label", side), Format("Lv+{0}", offer.levels));
  SetText(Format("{0} Upgrade Price Label", side), Util::ParseString(offer.cost));
}

void HeroCell::AskToBuy(bool inLesson) {
  PlayerMgr& player = PlayerMgr::Inst();
  const Action close(&player, &PlayerMgr::ClosePopup);
  const std::string title = inLesson ? "영웅 구입" : LanguageM::GetTextValue("영웅구입");
  const int price = OfferPrice(*m_Data);

  // A price equal to what the player holds is enough. Jewels and medals each have their own
  // notice, and the question to buy comes up when neither is short.
  if (m_Data->Type == GoodsType::Dia && player.Dia() < price) {
    ShowJewelShortage(title, inLesson ? ShortageWords::Shortage : ShortageWords::Both);
  } else if (m_Data->Type == GoodsType::Medal && player.Medal() < price) {
    player.SetPopupAndOpen(title, LanguageM::GetTextValue("메달이 부족합니다."), close, close, true, false, true);
  } else {
    // By the time the player agrees, the row may show another offer.
    const auto BuyHero = [offer = m_Data] {
      PlayerMgr::Inst().ClosePopup();
      PlayerMgr::Inst().BuyHero(*offer);
    };
    player.SetPopupAndOpen(title, LanguageM::GetTextValue("영웅을 구입 하시겠습니까"), BuyHero, close, false);
  }
}

void HeroCell::OnMoveDecks() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  const int deck = Count(player.Hero());
  if (deck < player.SlotDeckCount) return NetworkManager::Inst().RequestChangeHeroSlot(m_Data->UID, 1);
  // The notice depends on whether slots can still be added: below MaxSoldierCount the player lacks
  // a slot, and from there on the deck has reached its limit.
  player.ShowNotice("알 림", LanguageM::GetTextValue(deck < Constant::MaxSoldierCount ? "영웅슬롯부족" : "슬롯최대"));
}

void HeroCell::OpenHeroInfoWin() {
  // A tap that just misses an offer must not open the window over it.
  if (ShowsOffers() && !ShownWindow<CGUI_TutorialWin>()) return;
  // An offer is shown by its catalogue entry, while a hero the player owns is shown with its own
  // record.
  if (IsIn(SoldierBuy)) {
    OpenWindow<CGUI_HeroCollecionInfoWin>();
    if (const auto entry = Window<CGUI_HeroCollecionInfoWin>()) entry->Set_PopUp(m_Data->DB->Index, false, 0);
  } else if (const auto detail = Window<CGUI_HeroInfoWin>()) {
    OpenWindow<CGUI_HeroInfoWin>();
    detail->SettingForTutorial();
    detail->SettingHeroInfomation(m_Data);
  }
}
