#pragma once

#include "app/UIReuseScrollViewCell.h"
#include "player/HeroCellData.h"

struct LevelOffer;

// A row of the hero tab. Its main button levels up a hero of the deck, moves one of the waiting room into the deck,
// or buys an offer of the shop.
class HeroCell : public ListRow<HeroCellData> {
 public:
  void UpdateData(std::shared_ptr<IReuseCellData> CellData) override;
  void Refresh() override;
  void RefreshUpgrade();
  void LevelUpCheckCover();
  // Shows or hides the two offers of several levels at once.
  void SetUpgradeSprite(bool isActive);
  void LevelUp(int level);

  // The lessons press these on the player's behalf.
  void OnClickTutorialGoldBtn();
  void OnClickTutorialInfoBtn() { OpenHeroInfoWin(); }

 private:
  void OnCreate() override;
  void OnStep() override;

  bool IsIn(SoldierScrollType list) const { return m_Data && m_Data->ScrollType == list; }
  int LevelsToCap() const;
  bool ShowsOffers() const;
  void ShowStats();
  // False when the next level has no price.
  bool ShowMainButton();
  void ShowLevels();
  void ShowOffer(std::string_view side, const LevelOffer& offer);
  void SettingPassiveBtn();

  void OnClickGold();
  void OnClickOffer(int levels);
  void OnClickPassiveBtn();
  void OnMoveDecks();
  void OpenHeroInfoWin();
  void AskToBuy(bool inLesson);

  float EnableSecond = 0;  // real seconds until the offers hide
  int levelcount = 0;      // of the left offer
  int rightlevelcount = 0;
};
