#pragma once

#include <memory>

#include "app/INGUIWin.h"

class ClassRoomHeroes;

// The lobby: a classroom where the squad wanders among the buttons of the game modes. It stays open for the whole game.
class CGUI_ClassRoomWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ClassRoom_Win";

  enum class ClassRommNewIconType {
    HeroCollection,
    ItemCollection,
    PVP,
    Equip,
    Dungeon,
    DailyAchieve,
    Adventure,
    BonusGame,
    Card,
    Challenge,
  };

  CGUI_ClassRoomWin();
  ~CGUI_ClassRoomWin() override;

  void Init() override;
  void Open() override;
  void Update() override;

  // Unlocking a content button lights no badge.
  void OpenEquipTab();
  void OpenDungeonTab();
  void OpenPVPTab();
  void OpenAdventure();
  void OpenChallenge();

  bool IsOpenEquipTab = false;
  bool IsOpenDungeonTab = false;
  bool IsOpenPVPTab = false;
  bool IsOpenAdventure = false;
  bool IsOpenChallenge = false;

  // What the buttons do, for the shortcuts of other windows.
  void OpenItemWin();
  void OpenDungeonWin();
  void OpenPVPWin();
  void OnClickBonusGame();

  // The "new" badges. The lobby's tab shows one while any of them is on.
  void EquipNewOnOff(bool on) { SetNewIcon(ClassRommNewIconType::Equip, on); }
  void DungeonNewOnOff(bool on) { SetNewIcon(ClassRommNewIconType::Dungeon, on); }
  void PVPNewOnOff(bool on) { SetNewIcon(ClassRommNewIconType::PVP, on); }
  void AdventureNewOnOff(bool on) { SetNewIcon(ClassRommNewIconType::Adventure, on); }
  void ChallengeNewoOnOff(bool on) { SetNewIcon(ClassRommNewIconType::Challenge, on); }
  // That of the daily quests.
  void SetNewImgActive(bool on) { SetNewIcon(ClassRommNewIconType::DailyAchieve, on); }
  void SetBonusGameNewIcon(bool on) { SetNewIcon(ClassRommNewIconType::BonusGame, on); }
  // Those of the three books outlast a restart.
  void SetHeroCollectionIcon(bool on);
  void SetItemCollectionIcon(bool on);
  void SetCardCollectionIcon(bool on);
  void CheckBonusGameNewIcon();
  bool CheckClassRoomnewIcon() const;
  void SettingClassRoomnewIcon();

  void CheckBraveCoinForChangeBtnAni();
  void OnOffDungeonEventIcon(bool isActive_);
  bool IsEvenIconActive() const;
  void SetBuffLabel();
  // Rebuilds the figures from the current squad.
  void SetHero();

 private:
  struct Book;
  struct Content;

  void BindButtons();
  void SetCloseTab();
  void UnlockByProgress();
  void SetLocked(const Content& content, bool locked);
  void TouchCover(int argument);
  void OnClickAdventureBtn();
  void OnClickChallengeBtn();
  void OnClickDailyAchevement();
  void OnClickGachaBtn();
  void OnClickBook(const Book& book);
  void OnClickOneTimeLimitedProductBtn();

  void SetNewIcon(ClassRommNewIconType type, bool on);
  void ShowBook(const Book& book, bool isNew);
  void SetBookIcon(const Book& book, bool isNew);
  void PlayBonusGameBtn(std::string_view animation);
  void CheckDailyNew();
  void CheckDungeonEvent();

  static const Book kHeroBook, kItemBook, kCardBook;
  static const Content kEquip, kDungeon, kPVP, kAdventure, kChallenge;
  static const Content* const kContents[5];

  Ref<engine::Object> Dungeon_Btn_Event_Icon;
  std::unique_ptr<ClassRoomHeroes> m_Heroes;
};
