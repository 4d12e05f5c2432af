#include "ui/common/Shortage.h"

#include "app/LanguageM.h"
#include "player/PlayerMgr.h"

void ShowJewelShortage(const std::string& title) {
  PlayerMgr& player = PlayerMgr::Inst();
  const std::string text = Format("{0}\n{1}", LanguageM::GetTextValue("보석이 부족합니다."),
                                  LanguageM::GetTextValue("상점으로 이동하시겠습니까?"));
  player.SetPopupAndOpen(title, text, {&player, &PlayerMgr::AllBackClearEndMoveCashShop},
                         {&player, &PlayerMgr::ClosePopup}, false, false, true);
}
