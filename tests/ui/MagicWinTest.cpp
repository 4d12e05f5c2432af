/*
 * Drives the magic window with an account that is far along, tapping what the screen offers and
 * calling the window directly for states that the buttons would not reach. The fixture opens the
 * window before each test, so the tests start from it.
 */
#include "app/CNGUIManager.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "support/PlayTest.h"
#include "ui/items/CGUI_MagicWin.h"

namespace {

class MagicWinSlow : public PlayTest {
 protected:
  MagicWinSlow() {
    Start({.account = "late"});
    Play("enter\n tap Bottom_Win/Magic_Btn");
  }
};

TEST_F(MagicWinSlow, TooFewJewelsBuyNothing) {
  // One jewel too few: the buy button does not even open its popup.
  PlayerMgr::Inst().Dia(299);
  Play("tap Magic_Row[0]/Magic_Buy_Btn\n wait 0.5\n expect hidden Magic_Buy_PopUp");

  // Opening the popup directly gets past the button's own check, so the purchase itself has to
  // refuse. Magic 6 stands at index 5.
  Window<CGUI_MagicWin>()->InitSkillBuyPopUp(6, {});
  Play(
      "wait 0.5\n tap Magic_Buy_PopUp/Buy_Btn\n wait 0.5\n expect hidden Magic_Buy_PopUp\n expect shown "
      "PublicPoup_Win");
  EXPECT_FALSE(PlayerMgr::Inst().Magic[5]->isHaveMagic);
}

TEST_F(MagicWinSlow, SlotsBeyondTheMagicsOrTheButtonsDoNoHarm) {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto window = Window<CGUI_MagicWin>();
  player.Magic_TopSlot_AtkIndex = {-1, 12, 3};
  player.Magic_TopSlot_DefIndex = {40, 2, -7};
  // Init puts -1, an empty slot, in place of an index that names no magic: 12, 40 and -7 are
  // cleared, while 3 and 2 stay where they are.
  window->Init();
  EXPECT_EQ(player.Magic_TopSlot_AtkIndex, (std::array{-1, -1, 3}));
  EXPECT_EQ(player.Magic_TopSlot_DefIndex, (std::array{-1, 2, -1}));

  // With an amount of 4 there is no button to play the effect on, so nothing may appear; 3 still
  // has one.
  player.MagicSlotAmount = 4;
  window->ActivateSlotOpenEffect();
  Play("expect hidden Skill_Open");
  player.MagicSlotAmount = 3;
  window->ActivateSlotOpenEffect();
  Play("wait 0.2\n expect shown Skill_Open");

  window->BuyMagicSlot(2);
  Play(
      "wait 0.5\n expect text Magic_Slot_Buy_PopUp/Buy_Btn 500\n audit\n tap Magic_Slot_Buy_PopUp/Buy_Btn\n until key "
      "PublicPoup_Win 슬롯맥스");
}

}  // namespace
