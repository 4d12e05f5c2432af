/*
 * Turns a letter's reward into a name and an icon, fills the mailbox row with them, and passes a
 * tap on the take button to the mail window. Items and heroes are looked up in the database by the
 * letter's value, while the other kinds come from a fixed table.
 */
#include "ui/rewards/MailCell.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "engine/assets/Layouts.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/rewards/CGUI_MailWin.h"

using NetCommon::MatterType;

namespace {

const engine::LayoutComponent<MailCell> kInLayouts("MailCell");

struct Goods {
  MatterType type;
  const char* nameKey;
  const char* icon;  // empty for those that have a sprite of their own in the row
};

constexpr const char* kParcel = "shop_package_on";

// Two kinds have an empty icon here, Jewel and HeroTransTicket2; Refresh shows a separate sprite
// for exactly these two, so the table and Refresh have to change together.
constexpr Goods kGoods[] = {
    {MatterType::Coin, "골드", kParcel},
    {MatterType::Jewel, "보석", ""},
    {MatterType::Medal, "메달", kParcel},
    {MatterType::Courage, "용기코인", kParcel},
    {MatterType::Item, "장비", kParcel},
    {MatterType::Hero_Random, "영웅티켓", "icon_product_1"},
    {MatterType::Hero_3GRandom, "3성영웅티켓", "icon_product_1"},
    {MatterType::Hero_4GRandom, "4성영웅티켓", "icon_product_1"},
    {MatterType::Hero_5GRandom, "5성영웅티켓", "icon_product_2"},
    {MatterType::Hero_6GRandom, "6성 영웅 초대권", "icon_product_2"},
    {MatterType::HeroTransTicket, "진화티켓", "icon_product_5"},
    {MatterType::HeroTransTicket2, "초월티켓", ""},
};

// The defaults are what a row shows for an unknown kind or a missing record: no name, and the
// parcel.
struct Contents {
  std::string name;
  std::string icon = kParcel;
};

Contents ContentsOf(const MailCellData& mail) {
  // Only meaningful as a record's key for Item_Artifact and Hero; for the kinds in the table the
  // value is not used here.
  const int kind = static_cast<int>(mail.Value);
  if (mail.RewardType == MatterType::Item_Artifact) {
    if (const auto* item = DBMgr::Inst().Get<DBItem>(kind))
      return {LanguageM::GetTextValue(item->ItemName), item->IconName};
  } else if (mail.RewardType == MatterType::Hero) {
    if (const auto* hero = DBMgr::Inst().Get<DBHero>(kind)) return {LanguageM::GetTextValue(hero->Name), hero->Icon};
  } else if (const Goods* goods = std::ranges::find(kGoods, mail.RewardType, &Goods::type); goods != std::end(kGoods)) {
    return {LanguageM::GetTextValue(goods->nameKey), goods->icon};
  }
  return {};
}

}  // namespace

// Also decides how a taken letter is applied, so a new kind of hero ticket has to be added here to
// be received as a hero.
bool IsHeroReward(MatterType type) {
  using enum MatterType;
  constexpr MatterType kKinds[] = {Hero, Hero_Random, Hero_3GRandom, Hero_4GRandom, Hero_5GRandom, Hero_6GRandom};
  return std::ranges::count(kKinds, type) > 0;
}

void MailCell::OnCreate() {
  OnClick("Mail_Take_Btn", &MailCell::OnClickTakeBtn);
}

void MailCell::Refresh() {
  const MailCellData& mail = *m_Data;
  const Contents contents = ContentsOf(mail);
  // For these the number is left out of the text. A letter with 500 coins shows the name and 500,
  // but a hero's value is its index, which would read like an amount.
  const bool isOneThing = IsHeroReward(mail.RewardType) || mail.RewardType == MatterType::Item_Artifact;
  const TimeSpan left = mail.LimitTime;

  // An empty title is not looked up as a key.
  SetText("Mail_Title", mail.TitleText.empty() ? "" : LanguageM::GetTextValue(mail.TitleText));
  SetText("Mail_Item_Info_Label", isOneThing ? contents.name : Format("{0} {1}", contents.name, mail.Value));
  SetText("Mail_Item_Time_Label", LanguageM::Format("우편시간", left.Days(), left.Hours(), left.Minutes()));
  SetSprite("Mail_Item_Sprite", contents.icon);
  Show("Mail_Item_Dia_Sprite", mail.RewardType == MatterType::Jewel);
  Show("Mail_TransTicket2_Sprite", mail.RewardType == MatterType::HeroTransTicket2);
}

void MailCell::OnClickTakeBtn() {
  // The room is checked before the request is sent, so a letter with a hero stays in the mailbox
  // while there is no place for it. This covers the tickets too, since opening one yields a hero.
  if (IsHeroReward(m_Data->RewardType) && !PlayerMgr::Inst().CheckRoomForHero()) return;
  if (const auto mail = Window<CGUI_MailWin>()) mail->SendTakeMail(m_Data->IdentificationCode);
}
