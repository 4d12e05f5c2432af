/*
 * Presents the hero table as a sorted book with seven heroes to a row. SettingCellData gathers and
 * sorts the heroes, and ScrollSetting cuts that list into rows and writes the counter. Init does
 * the first step, Open the second, and the sort button both, so the chosen order outlasts closing
 * the window. Tapping a portrait opens that hero's catalogue entry.
 */
#include "ui/heroes/CGUI_HeroCollectionWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Label.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"

namespace {

constexpr int kColumns = 7;
constexpr int kFirstUnlistedHero = 155;

int Grade(const DBHero& hero) {
  // Negated so that an ascending sort puts high ranks first: -6 comes before -5.
  return -hero.Rank;
}

// Physical before magic, ground before air, melee before ranged.
auto Attack(const DBHero& hero) {
  // The first part is a comparison, and false sorts before true.
  return std::tuple(hero.Attackproperty != AttackProperty::Physical, hero.Type, hero.AttackType);
}

// Turns a key function into a plain comparison function, which kOrders can hold as a pointer. The
// icon settles ties between equal keys.
template <auto key>
bool Precedes(const DBHero* a, const DBHero* b) {
  return std::tuple(key(*a), a->Icon) < std::tuple(key(*b), b->Icon);
}

auto ByGrade(const DBHero& hero) {
  return std::tuple(Grade(hero), hero.ElementalType, Attack(hero));
}

// Takes the same parts as ByGrade in another order. Given rank 5 with element value 2 and rank 4
// with element value 1, ByGrade puts the first ahead (-5 < -4), ByElement the second (1 < 2).
auto ByElement(const DBHero& hero) {
  return std::tuple(hero.ElementalType, Grade(hero), Attack(hero));
}

auto ByAttack(const DBHero& hero) {
  return std::tuple(Attack(hero), Grade(hero), hero.ElementalType);
}

// Pairs the text key of the sort button's label with its comparison. nowsorttype is an index into
// kOrders, so the sequence there is the one the button steps through.
struct Order {
  const char* key;
  bool (*precedes)(const DBHero*, const DBHero*);
};

constexpr std::array<Order, 3> kOrders{
    {{"성급별", Precedes<ByGrade>}, {"속성별", Precedes<ByElement>}, {"공격유형별", Precedes<ByAttack>}}};

class HeroCollectionCellData : public IReuseCellData {
 public:
  std::vector<const DBHero*> DB;
};

// Seven heroes side by side.
class HeroCollectionCell : public ListRow<HeroCollectionCellData> {
 public:
  void Refresh() override {
    for (int column = 0; column < kColumns; ++column) {
      const Ref<engine::Object> slot = Slot(column);
      slot->Active(column < Count(m_Data->DB));
      // The last row can be short; its spare slots are hidden and must not read past the end of
      // DB.
      if (!slot->Active()) continue;
      const DBHero& hero = *m_Data->DB[column];
      ShowPortrait(slot, hero);
      slot->Find("Soldier_Cover_Sprite")->Active(!PlayerMgr::Inst().CheckHaveHero(hero.Index));
      slot->Find<engine::Label>("Soldier_Grade_Label")->Text(ToText(hero.Rank));
    }
  }

 private:
  void OnCreate() override {
    for (int column = 0; column < kColumns; ++column)
      BindClick(Slot(column), [this, column] { OnClickSprite(column); });
  }

  Ref<engine::Object> Slot(int column) const { return Find("Slots")->Child(column); }

  void OnClickSprite(int column) const {
    const auto entry = Window<CGUI_HeroCollecionInfoWin>();
    if (!entry) return;
    OpenWindow<CGUI_HeroCollecionInfoWin>();
    // Set_PopUp ignores a window that is not shown, so this has to follow the opening.
    entry->Set_PopUp(m_Data->DB[column]->Index, false, 0);
  }
};

const engine::LayoutComponent<HeroCollectionCell> kInLayouts("HeroCollectionCell");

}  // namespace

void CGUI_HeroCollectionWin::Init() {
  INGUIWin::Init();
  OnClick("SortOrder_Btn", &CGUI_HeroCollectionWin::OnClickSort);
  OnClick("Sprite_Alpha_BG", &CGUI_HeroCollectionWin::Close);
  OnClick("Sprite_Close_Btn", &CGUI_HeroCollectionWin::Close);
  SettingCellData();
}

void CGUI_HeroCollectionWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroCollectionWin::Close});
  ScrollSetting();
}

void CGUI_HeroCollectionWin::Close() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroCollectionWin::Close});
  INGUIWin::Close();
}

void CGUI_HeroCollectionWin::SettingCellData() {
  const DBMgr& tables = DBMgr::Inst();
  // Indices run from 1 to the table's count, but never past 154: a count of 120 gives 120, a count
  // of 200 gives 154.
  const int last = std::min(tables.GetAll<DBHero>().Count(), kFirstUnlistedHero - 1);
  m_ListHeroCollection.clear();
  for (int index = 1; index <= last; ++index) {
    // An index without a record is skipped.
    if (const auto* hero = tables.Get<DBHero>(index)) m_ListHeroCollection.push_back(hero);
  }
  // Heroes that are equal even in their icon stay in the sequence of their indices.
  std::ranges::stable_sort(m_ListHeroCollection, kOrders[nowsorttype].precedes);
  SetKey("SortOrder_Label", kOrders[nowsorttype].key);
}

void CGUI_HeroCollectionWin::ScrollSetting() {
  std::vector<std::shared_ptr<HeroCollectionCellData>> rows;
  for (const DBHero* hero : m_ListHeroCollection) {
    // A new row starts only when a hero needs it, so 16 heroes give rows of 7, 7 and 2, 14 give
    // exactly two, and none give no row.
    if (rows.empty() || Count(rows.back()->DB) == kColumns) rows.push_back(std::make_shared<HeroCollectionCellData>());
    rows.back()->DB.push_back(hero);
  }
  const auto list = Find<GUITestScrollView>("HeroCollection_ScrollGroup");
  list->RemoveAll();
  list->Fill(rows);
  // The first figure comes from the player's own collection, the second from the heroes listed
  // here.
  SetText("Count_Label", Format("({0}/{1})", Count(PlayerMgr::Inst().CollectHeroCheck), Count(m_ListHeroCollection)));
}

void CGUI_HeroCollectionWin::OnClickSort() {
  // Steps 0, 1, 2 and back to 0.
  nowsorttype = (nowsorttype + 1) % Count(kOrders);
  // Sorting comes first, because the rows are cut from the sorted list.
  SettingCellData();
  ScrollSetting();
}
