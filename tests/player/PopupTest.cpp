#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "data/ShopRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerTest.h"

// The game scene, with the shared popup as its only window.
class SharedPopup : public PlayerTest {
 protected:
  SharedPopup() {
    engine::Layouts::LoadScene("Frame_Game");
    CNGUIManager::GetInstance().Init();
    RegisterWindow<CGUI_PublicPoupWin>();
    player.Popup = Window<CGUI_PublicPoupWin>();
    player.ClosePopup();
  }

  std::string ShownText() const {
    return player.Popup->IsShown() ? player.Popup->MemWin->Find<engine::Label>("PublicPoup_Info_Label")->Text() : "";
  }
};

TEST_F(SharedPopup, BackKeyClosesItBeforeAnyWindowAndAsksToQuitAtTheEnd) {
  int closed = 0;
  player.AddBackEvent([&] { ++closed; });
  player.ShowNotice("Title", "Text");
  player.EscapeProcces();
  EXPECT_EQ(ShownText(), "");
  EXPECT_EQ(closed, 0);
  player.EscapeProcces();
  EXPECT_EQ(closed, 1);
  player.EscapeProcces();
  EXPECT_EQ(ShownText(), LanguageM::GetTextValue("게임종료 설명"));
}

TEST_F(SharedPopup, ARefusedGrantIsNotReportedAsGranted) {
  DBShop row;
  row.Index = 1;
  row.ShopItemType = ShopItemType::Item;
  row.ItemTableIndex = AddItem(9).Index;
  Add(row);
  for (const char* key : {"지급완료", "지급오류"}) {
    player.Payments(1);
    EXPECT_EQ(ShownText(), LanguageM::GetTextValue(key));
  }
}

TEST_F(SharedPopup, TheDungeonNoticeClosesEvenWithNothingToUnlock) {
  player.ShowNotice("Title", "Text");
  player.ClosePopupAndOpenRebirthPopup();
  EXPECT_EQ(ShownText(), "");
}
