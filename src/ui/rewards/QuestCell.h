#pragma once

#include "app/UIReuseScrollViewCell.h"
#include "player/QuestCellData.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The row of one part-time job. Its picture starts a run, and its gold button opens the job or raises its level.
class QuestCell : public ListRow<QuestCellData> {
 public:
  void UpdateData(std::shared_ptr<IReuseCellData> CellData) override;
  void Refresh() override;

  // For the tutorial: what a tap does, whether or not the row would take one.
  void OnClickTutorialGoldBtn() { OnClickGold(); }
  void OnClickTutorialTextureBtn() { OnClickTexture(); }

 private:
  void OnCreate() override;
  void OnStep() override;
  // The operation runs only on the row of the job that the update names.
  void OfferForOwnJob(std::string methodname, std::function<void(const CellUpdate&)> operation);

  void ShowOpened();
  void ShowLocked();
  void ShowLevel();
  void AutoCoverSpriteCheage();
  // `cover`: the job is locked. `insertquest`: the player can afford to open it.
  void SetCover(bool cover, bool insertquest);
  void SetActiveTouch(bool active);
  void UpdateCell(const CellUpdate& update);
  void UpdateGoldSprite();
  void UpdateActiveTouch();

  void OnClickTexture();
  void OnClickGold();
  void OpenQuestInfoWin();
  void BuyOneLevel();
  void OpenJob();
  bool BuyLevels(int levels);

  // The two buttons that buy a block of levels, for a moment after each level-up.
  void SetUpgradeSprite(bool isActive);
  // Whether the gold reaches it: else it is covered.
  bool ShowBlock(std::string_view side, int levels, bool open);
  void QuestUpgrade(int upgradelevel);

  Ref<engine::Sprite> m_Gauge;
  Ref<engine::Label> m_TimeLabel;
  Ref<engine::Object> m_GoldButton;
  Ref<engine::Object> m_GoldCover;
  // The blocks that a tap buys: 0 while covered.
  int levelcount = 0;
  int righrlevelcount = 0;
};
