/*
 * Joins up to two translated sentences and opens the player's popup with them. The popup gets two
 * actions, one for going to the cash shop and one for closing it.
 */
#include "ui/common/Shortage.h"

#include "app/LanguageM.h"
#include "player/PlayerMgr.h"

namespace {

std::string Words(ShortageWords words) {
  const std::string shortage = LanguageM::GetTextValue("보석이 부족합니다.");
  const std::string question = LanguageM::GetTextValue("상점으로 이동하시겠습니까?");
  switch (words) {
    case ShortageWords::Shortage:
      return shortage;
    case ShortageWords::Question:
      return question;
    case ShortageWords::Both:
      break;
  }
  // Reached only through the break of Both: the shortage on the first line, the question on the
  // second.
  return Format("{0}\n{1}", shortage, question);
}

}  // namespace

void ShowJewelShortage(const std::string& title, ShortageWords words) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen(title, Words(words), {&player, &PlayerMgr::AllBackClearEndMoveCashShop},
                         {&player, &PlayerMgr::ClosePopup}, false, false, true);
}
