/*
 * Draws one row of the magic list and starts the purchase of the magic or of its next level. Price
 * decides most of the row: with a value the jewel price is shown, and without one the row counts
 * as finished. A tap asks Price again and passes the magic's index and the icon's position to the
 * magic window, whose popups do the rest.
 */
#include <optional>

#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "app/UIReuseScrollViewCell.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ItemRecords.h"
#include "data/MagicRules.h"
#include "engine/assets/Layouts.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "ui/items/CGUI_MagicInfoWin.h"
#include "ui/items/CGUI_MagicWin.h"

namespace {

// A row of the magic list. Its one button buys the magic, and then its levels.
class MagicCell : public ListRow<MagicCellData> {
 public:
  void Refresh() override {
    SetSprite("Magic_Sprite", m_Data->db->MagicSpriteName);
    SetKey("Magic_Name", m_Data->db->MagicName);
    SetText("Magic_Info_Label", m_Data->GetListInfo());
    SettingMagic();
  }

 private:
  void OnCreate() override {
    OnClick("Magic_Info_Btn", &MagicCell::OnClickInfoBtn);
    OnClick("Magic_Buy_Btn", &MagicCell::OnClickBuyBtn);
  }

  // Of the purchase or the next level; none at the last level.
  std::optional<int> Price() const {
    const DBMagic& magic = *m_Data->db;
    if (!m_Data->isHaveMagic) return magic.OpenPrice;
    // Entry 0 is the price of going from level 1 to 2, so level 3 reads entry 2. A table too short
    // for the level gives no price, just like the last level.
    if (m_Data->Level >= kMaxMagicLevel || !HasIndex(magic.UpgradePrice, m_Data->Level - 1LL)) return std::nullopt;
    return magic.UpgradePrice[m_Data->Level - 1];
  }

  void SettingMagic() {
    const PlayerMgr& player = PlayerMgr::Inst();
    const bool owned = m_Data->isHaveMagic;
    const std::optional<int> price = Price();

    Show("Main_BG_Cover", !player.CheckPrevMagicIsOpen(Index()));
    Show("Magic_Sprite_Cover", !owned);
    SetText("Magic_Level_Label", owned && m_Data->Level > 0 ? "Lv." + ToText(m_Data->Level) : "");

    SetSprite("Magic_Buy_Btn", owned ? "btn_blue" : "btn_gray");
    Show("Magic_Max_Label", !price);
    Show("Magic_Dia_Sprite", price.has_value());
    // Having exactly the price is enough, so the cover shows only below it.
    Show("Magic_Cover_Sprite", price && player.Dia() < *price);
    Show("Magic_Price_Label", !owned);
    Show("Magic_LevelUpPrice_Label", owned && price);
    // Purchase and level have a label each, and only the one on show is written.
    if (price) SetText(owned ? "Magic_LevelUpPrice_Label" : "Magic_Price_Label", ToText(*price));
  }

  void OnClickBuyBtn() {
    PlayerMgr::Inst().PlayMidAnimation();
    const std::optional<int> price = Price();
    const auto window = Window<CGUI_MagicWin>();
    if (!price || !window) return;

    const Vec3 icon = Find("Magic_Sprite")->Position();
    if (!m_Data->isHaveMagic) return window->InitSkillBuyPopUp(m_Data->db->Index, icon);
    SoundMgr::Inst().PlayOneShot(SoundType::levelup_click);
    // A level needs the jewels before its popup opens, because OnClickLevelUpOk does not test
    // them. A purchase opens its popup regardless and is tested on confirmation.
    if (PlayerMgr::Inst().Dia() >= *price) window->InitSkillLevelUpPopUp(m_Data->db->Index, m_Data->Level, icon);
  }

  void OnClickInfoBtn() {
    const auto window = Window<CGUI_MagicInfoWin>();
    if (!window) return;
    OpenWindow<CGUI_MagicInfoWin>();
    window->SettingWndData(*m_Data);
  }
};

const engine::LayoutComponent<MagicCell> kInLayouts("MagicCell");

}  // namespace
