/*
 * Runs the shared popup in the loaded game scene and checks when it opens, what it says and which
 * font it uses. The player drives it through its notices, its grants and the back key, and the
 * tests read the text off the label. The language is global, so the test that switches it puts the
 * old one back at the end.
 */
#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "data/ShopRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Texts.h"
#include "engine/render/Font.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerTest.h"

// The game scene, with the shared popup as its only window.
class SharedPopup : public PlayerTest {
 protected:
  SharedPopup() {
    // The order matters: the scene is loaded and the manager set up before the window is
    // registered, and only then can the player be given it.
    engine::Layouts::LoadScene("Frame_Game");
    CNGUIManager::GetInstance().Init();
    RegisterWindow<CGUI_PublicPoupWin>();
    player.Popup = Window<CGUI_PublicPoupWin>();
    player.ClosePopup();
  }

  std::string ShownText() const {
    // A hidden popup reads as empty text, so one comparison covers both its state and its words.
    return player.Popup->IsShown() ? player.Popup->MemWin->Find<engine::Label>("PublicPoup_Info_Label")->Text() : "";
  }
};

TEST_F(SharedPopup, BackKeyClosesItBeforeAnyWindowAndAsksToQuitAtTheEnd) {
  int closed = 0;
  // This stands for an open window. The first key press must leave it alone while the notice is
  // up.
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
  // The same purchase is made twice: the first delivers the item, and the second is refused
  // because it is already owned.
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

TEST_F(SharedPopup, EveryLabelTakesTheFaceOfTheLanguageAndJapaneseIsOpenedOnce) {
  const std::string language = engine::Language();
  player.ShowNotice("Title", "Text");
  const Ref<engine::Label> info = player.Popup->MemWin->Find<engine::Label>("PublicPoup_Info_Label");
  engine::SetLanguage("en");
  EXPECT_EQ(info->Typeface, &engine::Font::Default());

  engine::SetLanguage("ja");
  const engine::Font* japanese = info->Typeface;
  EXPECT_NE(japanese, &engine::Font::Default());
  EXPECT_TRUE(japanese->HasGlyph(U'日'));
  // Counted after the first use of Japanese, so a rise at the second use would mean the file was
  // opened again.
  const int opened = engine::Font::OpenedFiles();
  engine::SetLanguage("ko");
  EXPECT_EQ(info->Typeface, &engine::Font::Default());
  engine::SetLanguage("ja");
  EXPECT_EQ(info->Typeface, japanese);
  EXPECT_EQ(engine::Font::OpenedFiles(), opened);

  // A text for later formatting leaves the font alone; one for a label changes it.
  info->Typeface = &engine::Font::Default();
  EXPECT_EQ(LanguageM::GetTextValueAndChangeFont(nullptr, "광고준비"), LanguageM::GetTextValue("광고준비"));
  EXPECT_EQ(LanguageM::GetTextValueAndChangeFont(info.Get(), "광고준비"), LanguageM::GetTextValue("광고준비"));
  EXPECT_EQ(info->Typeface, japanese);
  // No check above ends the test early, so this line is reached even after a failure.
  engine::SetLanguage(language);
}
