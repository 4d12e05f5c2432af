#pragma once

#include <string>
#include <vector>

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"
#include "ui/heroes/HeroSheet.h"

// One owned hero in detail, with all that can be done to it. It only checks and sends: the server's answers change the
// hero and redraw the window. Each section names the source file that implements it.
class CGUI_HeroInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroInfo_Win";

  // The window and its tabs (CGUI_HeroInfoWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;

  void SettingHeroInfomation(HeroPtr CellData);
  // Lets the back key close the window, even during a lesson.
  void SettingForTutorial();
  // Shows the hero's present record if the window is open on that hero, and tells whether it is.
  bool Redraw(int uid) { return Redraw(uid, uid); }
  // The same for a hero that has taken a new id: the window open on the old one shows the record of the new.
  bool Redraw(int uid, int presentUid);
  // Answers that were due will never come, and the snapshot has replaced every record.
  void OnReconnected();
  void HeroInfoDia(const std::string& text);
  void HeroInfoMedal(const std::string& text);

  // The UID of a hero that was moved or sold, whose row closing takes out of the hero list.
  int HeroCell_Index = 0;

  // Medal levels, refund, sale and moves (HeroInfoActions.cpp)

  void LevelUpCheckCover();
  void ActiveLevelUpEffect();
  void CloseRefund();

  // Evolution and transcendence (HeroInfoEvolution.cpp)

  // Forgets the evolution that was sent, and allows the next.
  void EndEvolve();

  // The evolution that is being confirmed or answered is paid with tickets.
  bool isTicketOK = false;

 private:
  void BindTabs();
  void SelectTab(std::string_view tab);
  void OnClickHelpBtn();
  void UpdateHeroList();
  bool IsInWaitingRoom() const;
  HeroSheet Sheet() const { return HeroSheet(MemWin); }

  void BindActions();
  void OnMedalUpgrade(int levels);
  void CountRapidTap();
  void RevealUpgrades();
  void SetUpgradeSprite(bool isActive);
  void ShowMedalPrice(std::string_view row, int levels);
  void LevelUp(int level);
  void OpenRefundPopup();
  void RefundOkBtn();
  void HideRefundPanel();
  void OnHeroCell();
  void OpenSellPopup();
  void OnSellHero();
  void CloseSellPopup();
  void OnMoveBarracks();

  void BindEvolution();
  void SetEvolve();
  void OnClickEvolve(bool ticket);
  void OnEvolve();
  void SetTrans();
  void OnClickTrans(bool ticket);
  void OnTrans();
  // Tells whether there are enough.
  bool ShowMaterialCount(const HeroSheet::Slot& slot, int position);
  void ChooseMaterials();

  // Null while the window is closed.
  HeroPtr HeroData;
  // The real seconds for which the +10 and +100 buttons stay.
  float EnableSecond = 0;
  std::vector<double> MedalClickTime;
  bool isEvolveOK = true;
  bool isTicketTrans = false;
  bool m_EvolveUnanswered = false;
};
