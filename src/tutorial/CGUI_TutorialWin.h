#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/INGUIWin.h"
#include "base/Geometry.h"

class HeroCellData;
struct DBTutorial;
enum class TutorialPhase;
namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

// The tutorial's overlay above the game scene: the text popup with its speaking figure, the lessons' pointers, masks
// and door, the fades, the intro cartoon and the actors of the opening battle. Each lesson is a script that reads
// `TutorialTextFlow` to choose its step; `TutorialMgr` picks which script runs next.
class CGUI_TutorialWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Tutorial_Win";

  // Set-up, text popups and the steps that every lesson shares (CGUI_TutorialWin.cpp).
  void Init() override;
  void Open() override;
  void Close() override;
  void SetLocalizing() override;
  void TextPopUpOpen(const DBTutorial& row);
  void ReinforceTutorialTextPopup(const std::string& nameKey, const std::string& textKey);
  void OffAllAni();
  void PlayNextTextPopUp();
  void ProgressTutorial();
  bool ProgressTutorialForBackBtn();
  void ActivateFade(float time);
  void SettingTextCheckBtnOnOff(bool on);
  void OpenTutorialMask(int index);
  void SettingTutorialSkipBtnOnOff(bool on);
  void OnClickSkipBtn();
  void OnClickSkipPopupOk();

  // The step of the running lesson; 0 whenever a lesson hands over to the next phase.
  int TutorialTextFlow = 0;
  // Taps counted by the reinforce lesson.
  int QuestReinforceCnt = 0;
  Ref<engine::Object> TextPopUpBG;
  Ref<engine::Object> TextPopUpAlpha;
  Ref<engine::Object> SkillBtn;
  Ref<engine::Object> QuestTapBtn;
  Ref<engine::Object> QuestBtn;
  Ref<engine::Object> QuestStartBtn;
  Ref<engine::Object> HeroTapBtn;
  Ref<engine::Object> HeroUpgradeBtn;
  Ref<engine::Object> HeroInfoOpenBtn;
  Ref<engine::Object> MedalBtn;

  // The skill and give-hero lessons (TutorialSkillLessons.cpp).
  void ProgressSkill();
  void ProgressGiveHero();
  void OnClickSkilBtn();

  // The reinforce lesson (TutorialReinforceLesson.cpp).
  void ProgressReinforceHero();
  void OnClickHeroTapBtn();
  void OnClickHeroUpgradeBtn();
  void OnClickQuestTapBtn();
  void OnClickUpgradeMaskTouchArea();
  void OnClickQuestMaskTouchArea();

  // The job, medal and rebirth lessons and the evolve demonstration (TutorialGrowthLessons.cpp).
  void ProgressQuest();
  void ProgressReward();
  void ProgressMedal();
  void ProgressRebirth();
  void OnClickQuestBtn();
  void OnClickQuestStartBtn();
  void OnClickHeroInfoOpenBtn();
  void OnClickMedalBtn();
  void OnClickEvolveTabBtn();
  // The evolve popup, filled from a hero record and the record it evolves into.
  void SettingEvolvePopupAndOpen(int index);
  void CloseEvolvePopup();
  void OnClickEvolveBtn();

  // The intro cartoon (TutorialCartoon.cpp).
  void ProgressIntro();
  void PlayTutorialFade();

  // The actors of the opening scene (TutorialActors.cpp).
  void SettingTutorialDoorActive(bool active);
  void ClearObj();

  // The opening battle (TutorialOpening.cpp).
  void ProgressOpening();

  // The canned skill shows (TutorialSkillShows.cpp).
  void PlayBikeSkill();
  void PlayBombSkill();

 private:
  // Set-up and text popups.
  void BindTextPopup(engine::Object& group);
  void BindButtons(engine::Object& group);
  void BindMasks(engine::Object& group);
  void FillScripts();
  void OnClickTextCheckBtn();
  void ShowSpeaker(std::string_view speaker);
  void ShowText(const std::string& key);
  bool IsFadeClear() const;

  Ref<engine::Object> m_TextFrameGroup;
  Ref<engine::Object> m_Right_Text_Frame;
  Ref<engine::Object> m_Left_Text_Frame;
  Ref<engine::Object> m_Name_Label;
  Ref<engine::Object> m_Text_Label;
  Ref<engine::Object> m_Text_Check_Btn;
  Ref<engine::Object> m_TextPopup_Quit_Area;
  Ref<engine::Skeleton> m_Vedan_Ani;
  Ref<engine::Skeleton> m_Jorek_Ani;
  Ref<engine::Skeleton> m_Friend_Ani;
  Ref<engine::Skeleton> m_Enemy_Ani;
  Ref<engine::Skeleton> m_Brawler_Ani;
  Ref<engine::Skeleton> m_GodofWind_Ani;
  Vec3 m_Text_PopUp_Animation_LeftPos;
  Vec3 m_Text_PopUp_Animation_RightPos;
  Ref<engine::Skeleton> m_Current_Animation;
  Ref<engine::Sprite> m_Tutorial_Fade;
  Ref<engine::Object> m_Cartoon_Group;
  Ref<engine::Sprite> Tutorial_Cartoon_Fade;
  Ref<engine::Object> m_Tutorial_Skip_Btn;
  Ref<engine::Object> Tutorial_Skip_Btn_Label;
  Ref<engine::Object> m_Evolve_Popup;
  Ref<engine::Object> Tutorial_Mask_Group;
  Ref<engine::Object> Tutorial_Mask_Upgrade;
  Ref<engine::Object> Tutorial_Mask_Upgrade_Touch;
  Ref<engine::Object> Tutorial_Mask_Quest;
  Ref<engine::Object> Tutorial_Mask_Quest_Touch;
  Ref<engine::Object> Tutorial_Mask_Tab;
  Ref<engine::Object> m_Tutorial_Door;
  std::map<TutorialPhase, std::vector<const DBTutorial*>> m_dictScript;

  // The skill and give-hero lessons.
  Ref<engine::Object> m_Skill_Tab_Cursor;

  // The reinforce lesson.
  // Slides the door up, then runs `then` and goes one step on.
  void RaiseDoor(Action then);
  // The mask group with the upgrade mask, the tab mask, both or neither; never the quest mask.
  void ShowReinforceMasks(bool upgrade, bool tab);

  // The job, medal and rebirth lessons and the evolve demonstration.
  void BindEvolvePopup(engine::Object& popup);
  void HideLessonMasks();
  void ShowEvolveDemonstration();
  void RemoveDemonstrationHero();
  // The hero that the evolve demonstration lends the deck, until its details are opened.
  std::shared_ptr<HeroCellData> m_DemonstrationHero;

  // The intro cartoon.

  // The actors of the opening scene: key (model name and count) to skeleton.
  std::map<std::string, Ref<engine::Skeleton>> m_dictAnim;

  // The opening battle.

  // The canned skill shows.
};
