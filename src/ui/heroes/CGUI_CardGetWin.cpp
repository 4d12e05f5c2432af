/*
 * Lists the player's stage cards in rows of three. ScrollSetting only works out how many rows are
 * needed; each row derives its cards from its own position and looks them up in the player's
 * CardGetList. Tapping a card's open frame hands its record to the detail window and opens that.
 */
#include "ui/heroes/CGUI_CardGetWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"

namespace {

constexpr int kColumns = 3;
constexpr Color kOwnedStage{0, 0, 0, 1};
constexpr Color kNextStage{0.35f, 0.35f, 0.35f, 1};

// A row is known by its position alone.
class CardGetCellData : public IReuseCellData {};

class CardGetCell : public ListRow<CardGetCellData> {
 public:
  void Refresh() override {
    const std::map<int, bool>& cards = PlayerMgr::Inst().CardGetList;
    for (int column = 0; column < kColumns; ++column) {
      const DBCardGet* card = CardAt(column);
      // A column without a card record and a card without an entry both end up as end(), so one
      // test hides the slot in either case. The entry's value tells whether the card is owned.
      const auto entry = card ? cards.find(card->Index) : cards.end();
      Owner().Child(column)->Active(entry != cards.end());
      if (entry != cards.end()) ShowCard(*Owner().Child(column), *card, entry->second);
    }
  }

 private:
  void OnCreate() override {
    for (int column = 0; column < kColumns; ++column) {
      // The column is captured, not the card: the card is looked up at the tap, from the position
      // the row has then.
      BindClick(Owner().Child(column)->Find("Frame_On"), [this, column] { OnClickShowCard(column); });
    }
  }

  // Card indices start at 1: row 2, column 1 gives 3 * 2 + 1 + 1 = 8.
  const DBCardGet* CardAt(int column) const { return DBMgr::Inst().Get<DBCardGet>(kColumns * Index() + column + 1); }

  static void ShowCard(const engine::Object& slot, const DBCardGet& card, bool owned) {
    slot.Find("Frame_Off")->Active(!owned);
    slot.Find<engine::Sprite>("Card_Texture")->SpriteName(owned ? CardPictureName(card) : "");
    const auto stage = slot.Find<engine::Label>("Card_Label");
    stage->Text(ToText(card.Stage));
    stage->Tint = owned ? kOwnedStage : kNextStage;
  }

  void OnClickShowCard(int column) const {
    const auto window = Window<CGUI_CardGetInfoWin>();
    if (!window) return;
    // Must come before the opening, because the detail window fills itself from this field in
    // Open.
    window->m_CellData = CardAt(column);
    OpenWindow<CGUI_CardGetInfoWin>();
  }
};

const engine::LayoutComponent<CardGetCell> kInLayouts("CardGetCell");

}  // namespace

void CGUI_CardGetWin::Init() {
  INGUIWin::Init();
  OnClick("CardGet_Quit_Btn", &CGUI_CardGetWin::Close);
}

void CGUI_CardGetWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_CardGetWin::Close});
  ScrollSetting();
}

void CGUI_CardGetWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_CardGetWin::Close});
  INGUIWin::Close();
}

void CGUI_CardGetWin::ScrollSetting() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.CacluCardGet(false);
  const auto list = Find<GUITestScrollView>("Scroll_panel");
  list->RemoveAll();
  // One row for every three entries begun: with 7 entries `first` takes 0, 3 and 6, which makes
  // three rows. As rows go by position alone, the entries have to be numbered from 1 without gaps
  // to be shown in full.
  for (int first = 0; first < Count(player.CardGetList); first += kColumns)
    list->Add(std::make_shared<CardGetCellData>());
}
