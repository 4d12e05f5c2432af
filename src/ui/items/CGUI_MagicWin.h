#pragma once

#include <array>
#include <string>

#include "app/INGUIWin.h"

class GUITestScrollView;
struct DBMagic;

// The magic tab: the list of all magics, and over it the three slots of the attack page or of the defence page.
class CGUI_MagicWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Magic_Win";

  // The list, the slots and the pages (CGUI_MagicWin.cpp).

  void Init() override;
  void Open() override;
  // Redraws the slots of the page.
  void Refresh();
  // Rebuilds the list where it is scrolled to.
  void ScrollSetting();
  void UpdateAllCellData();
  // 1 is the attack page, 2 the defence page.
  void SettingMagicPage(int num_);

  // Purchases (MagicPurchase.cpp). `index_` is a magic's number, and the effect plays at `effectpos_` in the world.

  void InitSkillBuyPopUp(int index_, Vec3 effectpos_);
  void InitSkillLevelUpPopUp(int index_, int level_, Vec3 effectpos_);
  void CloseBuyPopUp();
  // Offers the slot of that position. No control does, since every player starts with all three.
  void BuyMagicSlot(int index_);
  void SlotPopUpClose();
  void ActivateSlotOpenEffect();

  // Filling and emptying the slots (MagicEquip.cpp). The first two apply the server's answers.

  void EquipSelectMagic(int magicID_);
  void UnequipMagic(int magicID_);
  void SelectPopUpClose();
  void UnequipPopUpClose();

 private:
  using Slots = std::array<int, 3>;

  static bool IsAttackPage();
  // The list position of the magic in each slot of the page, or -1.
  static Slots& PageSlots();
  static const DBMagic& RecordAt(int position);
  // Fills the "Magic_Icon" and "Magic_Name" below `holder`.
  static void ShowMagic(engine::Object& holder, const DBMagic& magic);

  void SetLocalizing() override;
  void LoadData();
  void OnClickSlotChange();
  void OnClickMagicSlotBtn(int slot);
  void OpenPopUp(std::string_view name, void (CGUI_MagicWin::*close)());
  void ClosePopUp(std::string_view name, void (CGUI_MagicWin::*close)());
  // Like OnClick, but a tap also replays the tab bar's animation.
  void OnTap(Ref<engine::Object> button, Action handler, SoundType pressSound = SoundType::btn_Click) const;

  void BindPurchasePopUps();
  void OpenBuyPopUp(const DBMagic& magic, const std::string& guideKey, int price, Action confirm);
  void OnClickBuyPopUpBuyBtn(const DBMagic& magic);
  void OnClickLevelUpOk(const DBMagic& magic);
  void OnClickSlotPopUpBuyBtn(int slot);
  void Celebrate() const;

  void BindEquipPopUps();
  void InitSelectPopUpOpen();
  void OnClickSelectPopUpBtn(int position);
  void OnClickSelectPopupCover(int position);
  void OnClickSelectPopUpChangeBtn();
  void InitUnequipPopUpOpen();
  void OnClickUnequipPopUpOkBtn();
  void SlotsChanged();

  Ref<GUITestScrollView> MemScroll;
  Ref<engine::Object> m_TopSlots;
  Ref<engine::Object> m_Choices;
  int m_Top_Magic_Btn_Input_Index = 0;  // the slot tapped last
  int m_Magic_Select_Index = -1;        // the list position picked for it
  Vec3 m_Magic_Buy_Effect_Pos;
};
