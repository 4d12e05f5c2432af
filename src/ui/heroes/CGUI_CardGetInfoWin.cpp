/*
 * Shows one card either at rest, with its OK button at once, or as a reveal in which the card
 * spins first and the button follows; IsStage chooses. Open fills the window from m_CellData, so
 * both fields must be set before it. The OK button sends the card off the top of the screen, and
 * Close then resets the card and both fields for the next opening.
 */
#include "ui/heroes/CGUI_CardGetInfoWin.h"

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ProgressRecords.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"

using engine::Tween;

namespace {

constexpr int kRewardCard = 0;
constexpr float kFastestTurn = 30;  // degrees a frame
constexpr float kAboveTheScreen = 1300;

std::string BenefitText(const DBCardGet& card) {
  if (card.Type == kRewardCard) return LanguageM::Format("카드보상지급", card.Value);
  const auto* job = DBMgr::Inst().Get<DBQuest>(card.Value);
  // For other cards Value is the index of a quest record, whose name goes into the sentence; a
  // missing record leaves the name empty.
  return LanguageM::Format("카드패시브내용", job ? LanguageM::GetTextValue(job->Name) : "");
}

}  // namespace

std::string CardPictureName(const DBCardGet& card) {
  return "CardGet/" + card.Icon_Name;
}

void CGUI_CardGetInfoWin::Init() {
  INGUIWin::Init();
  OnClick("OK_Btn", &CGUI_CardGetInfoWin::OnClickCloseCard);
}

void CGUI_CardGetInfoWin::Open() {
  INGUIWin::Open();
  InitOnce();
  if (!m_CellData) return;
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_CardGetInfoWin::Close});
  SettingCard();
}

void CGUI_CardGetInfoWin::Close() {
  // A spin or flight still under way would otherwise go on moving the card after it is put back.
  Tween::CancelOn(Find("Card"));
  PutCardBack();
  SetSprite("Card_Body", "");
  m_CellData = nullptr;
  IsStage = false;
  PlayerMgr::Inst().RemoveBack({this, &CGUI_CardGetInfoWin::Close});
  StageMgr::Inst().RebirthTutorialCheck();
  INGUIWin::Close();
}

void CGUI_CardGetInfoWin::SettingCard() {
  const DBCardGet& card = *m_CellData;
  SetKey("Card_Title_Label", card.Title);
  SetKey("Card_Info_Label", card.Info);
  SetText("Card_Stage_Label", Format("STAGE {0}", card.Stage));
  SetSprite("Card_Body", CardPictureName(card));
  Show("Card_Sub_Info_Label", card.Type == kRewardCard);
  if (card.Type == kRewardCard) SetKey("Card_Sub_Info_Label", card.SubInfo);
  SetText("Card_Value_label", BenefitText(card));
  Show("Reveal_Shine", IsStage);
  Show("OK_Btn", !IsStage);
  if (IsStage) Spin();
}

void CGUI_CardGetInfoWin::Spin() {
  SoundMgr::Inst().PlayOneShot(SoundType::card_ready);
  const Ref<engine::Object> card = Find("Card");
  // The tweened value is added to the angle, not set as the angle, so the card turns ever faster:
  // from 0 to 30 degrees a step within one real second.
  const auto turn = [card](float degrees) { card->LocalRotation(card->LocalRotation() + Vec3{0, degrees, 0}); };
  Tween::Value(card, 0, kFastestTurn, 1, turn).RealTime().Then({this, &CGUI_CardGetInfoWin::PutCardBack});
}

// Serves both the end of the spin and Close, which is why it also brings the button back.
void CGUI_CardGetInfoWin::PutCardBack() {
  Find("Card")->LocalPosition({});
  Find("Card")->LocalRotation({});
  Show("OK_Btn");
}

void CGUI_CardGetInfoWin::OnClickCloseCard() {
  // Hidden first, so that a second press cannot start the flight again.
  Hide("OK_Btn");
  SoundMgr::Inst().PlayOneShot(SoundType::card_get);
  Tween::MoveLocalY(Find("Card"), kAboveTheScreen, 1)
      .Using(engine::Ease::InOutBack)
      .Then({this, &CGUI_CardGetInfoWin::Close});
}
