// The buttons below the hero detail window: medal levels, their refund, the sale and the move to or from the deck.
#include <algorithm>
#include <optional>

#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/FDBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "stage/Effects.h"
#include "ui/common/Shortage.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"

namespace {

// The row is the part of the object names that tells the buttons apart: "Middle" leads to
// Medal_Upgrade_Middle_Btn, Medal_Middle_Label and Medal_Upgrade_Middle_Cover.
struct MedalButton {
  std::string_view row;
  int levels;
};

constexpr MedalButton kSingleStep{"Bottom", 1};
constexpr MedalButton kBulkSteps[] = {{"Middle", 10}, {"Top", 100}};
// Stands for both bulk buttons when asking whether they are on show, since SetUpgradeSprite
// switches them together.
constexpr const MedalButton& kLargestStep = kBulkSteps[1];

// That many taps of +1 within that time bring out the bulk buttons for a while.
constexpr int kRapidTaps = 3;
constexpr double kRapidSeconds = 1.5;
constexpr float kBulkShownSeconds = 2;

constexpr float kEffectScale = 100;
constexpr float kEffectSeconds = 1.5f;
constexpr int kSaleOpenStage = 501;

std::string ButtonName(const MedalButton& button) {
  return Format("Medal_Upgrade_{0}_Btn", button.row);
}

// The price of all the steps together, from the present level: ten levels at level 7 are priced
// from 7 to 17. Empty when the growth tables give no price.
std::optional<BigInteger> PriceOfLevels(const HeroCellData& hero, int levels) {
  return HeroGrowth::MedalPrice(FDBMgr::Inst(), hero.MedalLevel, hero.MedalLevel + levels);
}

// Looks through all squads, not just the one in use, because a sale takes the hero out of the
// player's hands altogether. The size is tested first, so front() is not called on an empty squad.
bool IsLastOfASquad(int uid) {
  return std::ranges::any_of(PlayerMgr::Inst().HeroSquadarr,
                             [uid](const HeroList& squad) { return squad.size() == 1 && squad.front()->UID == uid; });
}

}  // namespace

void CGUI_HeroInfoWin::BindActions() {
  OnClick(ButtonName(kSingleStep), [this] { OnMedalUpgrade(kSingleStep.levels); });
  for (const MedalButton& button : kBulkSteps) {
    // The button is captured by value, as the loop's reference is gone by the time of a click.
    OnClick(ButtonName(button), [this, button] { OnMedalUpgrade(button.levels); });
  }

  OnClick("Medal_Refund_Btn", &CGUI_HeroInfoWin::OpenRefundPopup);
  OnClick("RefundMedal_Cell_Btn", &CGUI_HeroInfoWin::RefundOkBtn);
  OnClick("RefundMedal_Cancle_Btn", &CGUI_HeroInfoWin::CloseRefund);
  OnClick("RefundMedal_Popup/Cover", &CGUI_HeroInfoWin::CloseRefund);
  for (const char* price : {"Dia_Label", "RefundMedal_Dia_Label"}) SetText(price, ToText(HeroGrowth::kRefundJewels));

  OnClick("Hero_Sell_Btn", &CGUI_HeroInfoWin::OnHeroCell);
  OnClick("Hero_Sell_Popup_Ok_Btn", &CGUI_HeroInfoWin::OnSellHero);
  OnClick("Hero_Sell_Popup_Cancle_Btn", &CGUI_HeroInfoWin::CloseSellPopup);
  OnClick("Hero_Sell_Popup_Close_Icon", &CGUI_HeroInfoWin::CloseSellPopup);
  OnClick("MoveBarracks_Btn", &CGUI_HeroInfoWin::OnMoveBarracks);
}

// A bulk press returns before the tap count, so only presses of +1 count as rapid taps. It also
// starts the display time again, which keeps the bulk buttons out while they are in use.
void CGUI_HeroInfoWin::OnMedalUpgrade(int levels) {
  if (!HeroData) return Debug::Log("OnClickGold CellData == null");
  LevelUp(levels);
  if (levels != kSingleStep.levels) return RevealUpgrades();
  // The bulk costs on show follow the single step.
  if (Find(ButtonName(kLargestStep))->Active()) SetUpgradeSprite(true);
  CountRapidTap();
}

// Judges taps in groups of three, not over a sliding window. Taps at 0, 0.6 and 1.2 seconds span
// 1.2 and bring out the bulk buttons; taps at 0, 0.8 and 1.6 do not. The list is emptied either
// way, so the next tap opens a new group.
void CGUI_HeroInfoWin::CountRapidTap() {
  MedalClickTime.push_back(engine::Time::RealNow());
  if (Count(MedalClickTime) < kRapidTaps) return;
  if (MedalClickTime.back() - MedalClickTime.front() < kRapidSeconds) RevealUpgrades();
  MedalClickTime.clear();
}

void CGUI_HeroInfoWin::RevealUpgrades() {
  // Set anew, not added to, so repeated presses never build up more than two seconds.
  EnableSecond = kBulkShownSeconds;
  SetUpgradeSprite(true);
}

void CGUI_HeroInfoWin::SetUpgradeSprite(bool isActive) {
  for (const MedalButton& button : kBulkSteps) {
    Show(ButtonName(button), isActive);
    // Hidden buttons keep their old texts; captions and prices are written afresh at each showing.
    if (!isActive) continue;
    SetText(Format("Medal_{0}_Upgrade_Label", button.row),
            Format("{0} {1}", LanguageM::GetTextValue("강화+"), button.levels));
    ShowMedalPrice(button.row, button.levels);
  }
}

// Brings the single step's price and cover up to date, and takes the bulk buttons away at the
// highest level whatever display time they have left.
void CGUI_HeroInfoWin::LevelUpCheckCover() {
  if (!HeroData) return;
  ShowMedalPrice(kSingleStep.row, kSingleStep.levels);
  if (HeroData->MedalLevel >= Constant::MaxSoldierMedalLevel) SetUpgradeSprite(false);
}

// A missing price gives an empty label and a covered button. The cover's test asks for the missing
// price first, so the comparison reads the price only when there is one.
void CGUI_HeroInfoWin::ShowMedalPrice(std::string_view row, int levels) {
  const auto price = PriceOfLevels(*HeroData, levels);
  SetText(Format("Medal_{0}_Label", row), price ? Util::ParseString(*price) : "");
  Show(Format("Medal_Upgrade_{0}_Cover", row), !price || PlayerMgr::Inst().Medal() < *price);
}

// Needs HeroData, which OnMedalUpgrade has checked. A step that would pass the highest level is
// refused whole, not shortened. With too few medals only the cover is refreshed and nothing is
// sent. The request names the level to reach, not the number of steps, and no medals are taken
// here.
void CGUI_HeroInfoWin::LevelUp(int level) {
  if (HeroData->MedalLevel + level > Constant::MaxSoldierMedalLevel) return Debug::LogError("Max MedalLevel");
  const auto price = PriceOfLevels(*HeroData, level);
  if (!price) return Debug::LogError(Format("Level up DB null Lv. : {0}", HeroData->MedalLevel));
  if (PlayerMgr::Inst().Medal() < *price) return LevelUpCheckCover();
  NetworkManager::Inst().RequestReinforceHero(HeroData->UID, NetCommon::MatterType::Medal,
                                              HeroData->MedalLevel + level);
}

void CGUI_HeroInfoWin::ActiveLevelUpEffect() {
  SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("Medal_LevelUp_Effect");
  if (!effect) return;
  effect->Active(true);
  effect->Position(Find("HeroInfo_SpriteBG")->Position());
  effect->LocalScale(kEffectScale);
  // The object comes from a pool and may have played before, so it has to be started from the
  // beginning.
  RestartEffect(*effect);
  HideAfter(effect, kEffectSeconds);
}

void CGUI_HeroInfoWin::OpenRefundPopup() {
  PlayerMgr& player = PlayerMgr::Inst();
  // This is also the OK action of the notice that OnHeroCell opens, so that popup has to go before
  // another appears.
  player.ClosePopup();
  if (!HeroData) return;
  const Action close(this, &CGUI_HeroInfoWin::CloseRefund);
  // Without medal levels there is nothing to give back. The notice uses the same closing action
  // for both of its buttons.
  if (HeroData->MedalLevel == 0) {
    return player.SetPopupAndOpen(LanguageM::GetTextValue("훈장회수"), LanguageM::GetTextValue("메달강화없음"), close,
                                  close, false);
  }

  const int64_t refund = HeroGrowth::MedalRefund(FDBMgr::Inst(), HeroData->MedalLevel);
  SetText("RefundMedal_Info_Label", LanguageM::Format("훈장회수 설명", Util::ParseString(refund)));
  Show("RefundMedal_Popup");
  player.AddBackEvent(close);
}

// Checks the jewels when OK is pressed, not when the panel opens, so a balance that changed in
// between counts. The panel stays up after the request; HideRefundPanel can take it down without
// closing another popup.
void CGUI_HeroInfoWin::RefundOkBtn() {
  if (PlayerMgr::Inst().Dia() < HeroGrowth::kRefundJewels) return ShowJewelShortage("훈장회수");
  NetworkManager::Inst().RequestRecoverHero(HeroData->UID);
}

void CGUI_HeroInfoWin::CloseRefund() {
  PlayerMgr::Inst().ClosePopup();
  HideRefundPanel();
}

void CGUI_HeroInfoWin::HideRefundPanel() {
  // Has to name the same object and method as the back event added by OpenRefundPopup.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroInfoWin::CloseRefund});
  Hide("RefundMedal_Popup");
}

// The conditions are asked in turn and the first that fails decides the message: the stage, then
// the medal levels, then the squads. Only a hero that passes all three reaches the sale popup.
void CGUI_HeroInfoWin::OnHeroCell() {
  if (!HeroData) return;
  PlayerMgr& player = PlayerMgr::Inst();
  // The greater of the two stages counts: with a MaxRebirthStage of 600 and a present stage of 20
  // the sale is open. 501 itself is enough, 500 is not.
  if (std::max(player.MaxRebirthStage(), player.Stage()) < kSaleOpenStage) {
    player.ShowNotice("dd", LanguageM::Format("1000스테이지개방", kSaleOpenStage));
  } else if (HeroData->MedalLevel > HeroGrowth::kMostMedalLevelsOfASale) {
    player.SetPopupAndOpen(LanguageM::GetTextValue("판매"), LanguageM::GetTextValue("회수먼저"),
                           {this, &CGUI_HeroInfoWin::OpenRefundPopup}, nullptr, false);
  } else if (IsLastOfASquad(HeroData->UID)) {
    Debug::Log("최소한놈");
    player.ShowNotice("알 림", LanguageM::GetTextValue("최소한놈"));
  } else {
    OpenSellPopup();
  }
}

void CGUI_HeroInfoWin::OpenSellPopup() {
  // Reckoned from the hero's record alone, so gold and medal levels do not change the coins shown.
  const int coins = HeroGrowth::SaleCoins(*HeroData->DB);
  SetText("Hero_Sell_Popup_Info_Label",
          LanguageM::GetTextValue("영웅판매메시지") + "\n" + LanguageM::Format("코인반납", coins));
  SetText("Hero_Sell_Popup_Coin_Label", ToText(coins));
  Show("Hero_Sell_Popup");
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroInfoWin::CloseSellPopup});
}

void CGUI_HeroInfoWin::OnSellHero() {
  NetworkManager::Inst().RequestSellHero(HeroData->UID);
  CloseSellPopup();
}

void CGUI_HeroInfoWin::CloseSellPopup() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroInfoWin::CloseSellPopup});
  Hide("Hero_Sell_Popup");
}

// Moves the hero in whichever direction its present list implies; a hero in neither list is left
// alone. Each direction first makes sure that there is room on the other side.
void CGUI_HeroInfoWin::OnMoveBarracks() {
  if (!HeroData) return Debug::Log("해당 용병데이터 없다.");
  PlayerMgr& player = PlayerMgr::Inst();
  // NowSquardNum counts from zero, while the messages count squads from one.
  const int squadNumber = player.NowSquardNum + 1;
  if (IsInWaitingRoom()) {
    if (Count(player.Hero()) >= player.SlotDeckCount)
      return player.ShowNotice("알 림", LanguageM::Format("슬롯부족", squadNumber));
    // The last argument is the destination: 1 for the deck, 0 for the waiting room.
    NetworkManager::Inst().RequestChangeHeroSlot(HeroData->UID, 1);
  } else if (HeroData->ScrollType == SoldierScrollType::Soldier) {
    // The deck must keep a hero, so the move out needs at least two in it.
    if (Count(player.Hero()) <= 1)
      return player.ShowNotice(LanguageM::GetTextValue("영웅"), LanguageM::GetTextValue("최소한놈"));
    if (Count(player.HeroTeam) >= player.SlotTeamCount) {
      return player.ShowNotice("알 림", LanguageM::GetTextValue(Format("{0}번대기실부족", squadNumber)));
    }
    NetworkManager::Inst().RequestChangeHeroSlot(HeroData->UID, 0);
  }
}
