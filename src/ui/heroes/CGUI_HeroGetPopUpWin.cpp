/*
 * Presents one gained hero or item in a shared frame. Both SettingWnd methods start with
 * BeginReveal, which clears the previous picture and sets the title, then look up the record and
 * pass its name to Announce. If there is no record they stop there, with the title set and no
 * picture. Close takes the figure away and resets the gacha window's animation if that window
 * exists.
 */
#include "ui/heroes/CGUI_HeroGetPopUpWin.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/shop/CGUI_GachaWin.h"

namespace {

constexpr float kSecondsToStrike = 1.5f;

}  // namespace

void CGUI_HeroGetPopUpWin::Init() {
  INGUIWin::Init();
  for (const char* button : {"HeroGetPopUp_AlphaBG", "HeroGetPopUp_Close_Btn", "HeroGetPopUp_Check_Btn"}) {
    OnClick(button, &CGUI_HeroGetPopUpWin::Close);
  }
}

void CGUI_HeroGetPopUpWin::Open() {
  INGUIWin::Open();
  SoundMgr::Inst().PlayOneShot(SoundType::card_ready);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroGetPopUpWin::Close});
}

void CGUI_HeroGetPopUpWin::Close() {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroGetPopUpWin::Close});
  ClearHeroFigure(Find("HeroGetPopUp_AniPos"));
  if (const auto gacha = Window<CGUI_GachaWin>()) gacha->ResetSpineAni();
  INGUIWin::Close();
}

void CGUI_HeroGetPopUpWin::SettingWndForHero(int index) {
  BeginReveal("영웅획득");
  const auto* hero = DBMgr::Inst().Get<DBHero>(index);
  if (!hero) return;
  Announce(hero->Name, "영웅획득대상");
  ShowGrade(Find("Grade"), hero->Rank);
  const auto figure = ShowHeroFigure(Find("HeroGetPopUp_AniPos"), *hero);
  // The figure first stands for a second and a half, then strikes.
  engine::Tween::Delay(kSecondsToStrike, [figure] { Strike(figure); });
}

void CGUI_HeroGetPopUpWin::SettingWndForItem(int index) {
  BeginReveal("장비획득");
  const auto* item = DBMgr::Inst().Get<DBItem>(index);
  if (!item) return;
  Announce(item->ItemName, "장비 획득텍스트");
  ShowYellowStars(Find("Grade"), item->ItemRank);
  // BeginReveal has hidden the picture, and only items bring it back; heroes use the figure
  // instead.
  Show("ItemImg");
  SetSprite("HeroGetPopUp_ItemSprite", item->IconName);
}

// The window may be filled again without being closed, so the last hero's figure and the last
// item's picture both go, whichever kind comes next.
void CGUI_HeroGetPopUpWin::BeginReveal(std::string_view titleKey) {
  ClearHeroFigure(Find("HeroGetPopUp_AniPos"));
  Hide("ItemImg");
  SetText("HeroGetPopUp_Title", LanguageM::GetTextValue(titleKey));
}

// The name is translated once and used twice: alone, and inside the translated sentence.
void CGUI_HeroGetPopUpWin::Announce(std::string_view nameKey, std::string_view sentenceKey) {
  const std::string name = LanguageM::GetTextValue(nameKey);
  SetText("HeroGetPopUp_Name", name);
  SetText("HeroGetPopUp_Guide_Label", LanguageM::Format(sentenceKey, name));
  // Restarted so that each announcement plays its effect from the beginning.
  Find<engine::Skeleton>("HeroGetPopUp_Effect")->Restart();
}
