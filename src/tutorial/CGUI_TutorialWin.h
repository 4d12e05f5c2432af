#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/INGUIWin.h"
#include "base/Geometry.h"
#include "engine/animation/Tween.h"

class HeroCellData;
struct DBTutorial;
enum class TutorialPhase;
namespace engine {
class Label;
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

  // The job lesson and the reward step after it (TutorialJobLesson.cpp).
  void ProgressQuest();
  void ProgressReward();
  void OnClickQuestBtn();
  void OnClickQuestStartBtn();

  // The medal and rebirth lessons and the evolve demonstration (TutorialGrowthLessons.cpp).
  void ProgressMedal();
  void ProgressRebirth();
  void OnClickHeroInfoOpenBtn();
  void OnClickMedalBtn();
  void OnClickEvolveTabBtn();
  // The evolve popup, filled from a hero record and the record it evolves into.
  void SettingEvolvePopupAndOpen(int index);
  void CloseEvolvePopup();
  void OnClickEvolveBtn();

  // The intro cartoon (TutorialCartoon.cpp).
  void InitCartoon(engine::Object& group);
  void ProgressIntro();
  void SettingImg();
  void PlayIntroFade();
  void OnClickCartoonNext();
  void PlayTutorialFade();

  // The actors of the opening scene (TutorialActors.cpp). An actor is a hero's figure that only the scene moves: it
  // has a unit component for its speech bubbles, but no stats and no state machine. Its key is its model's name and
  // the count given to CreateObject.
  std::string CreateObject(int id, Vec3 startPos, int count);
  // Lower on the field is drawn in front. Actors keep the order that they had when it was called.
  void SortLayer();
  // Starts the actor over on that animation, which drops its handlers and its mirroring.
  void SetAnimation(Ref<engine::Skeleton> anim, const std::string& ani, bool isLoop);
  void SetAnimationDirection(Ref<engine::Skeleton> anim, bool isFlipX);
  void SetAnimationTimeScale(Ref<engine::Skeleton> anim, float timescale);
  void SetAllAnimationTimeScale(float timescale);
  void SetAnimationFadeOut(Ref<engine::Skeleton> anim, float time);
  static std::string GetRndEffectName();
  // Completion handlers, given the animation that finished: they pick the actor's next attack.
  void ChangeAnimationVedan(const std::string& finished);
  void ChangeAnimationJorek(const std::string& finished);
  void ChangeAnimationThugLeader(const std::string& finished);
  void ChangeAnimationThug(const std::string& finished);
  // Event handlers of the actor `anim`, given the event's name.
  void MachEvent(Ref<engine::Skeleton> anim, const std::string& event);
  void EffectVedan(const std::string& event);
  void EffectThug1(const std::string& event);
  void EffectThug2(const std::string& event);
  void EffectFriend(const std::string& event);
  void EffectBrawler(const std::string& event);
  void EffectThugB1(const std::string& event);
  void EffectThugB2(const std::string& event);
  void EffectJorek(const std::string& event);
  void MissileThugB1ToVedan(const std::string& event);
  void MissileThugB2ToJorek(const std::string& event);
  void SoundAttack() {}
  void ClearObj();
  void SettingTutorialDoorActive(bool active);
  void StartStage();
  // The actor of that key; empty when there is none, or when it has been destroyed.
  Ref<engine::Skeleton> Actor(const std::string& key) const;
  const std::map<std::string, Ref<engine::Skeleton>>& DictObj() const { return m_dictAnim; }

  // The keys of the actors that play each role; empty while no scene has cast it.
  std::string m_Name_Vedan;
  std::string m_Name_Friend;
  std::string m_Name_ThugLeader;
  std::string m_Name_Thug1;
  std::string m_Name_Thug2;
  std::string m_Name_ThugB1;
  std::string m_Name_ThugB2;
  std::string m_Name_Jorek;
  std::string m_Name_Brawler;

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
  void PlaceUpgradeMask();

  // The medal and rebirth lessons and the evolve demonstration.
  void BindEvolvePopup(engine::Object& popup);
  void HideLessonMasks();
  void ShowEvolveDemonstration();
  void RemoveDemonstrationHero();
  // The hero that the evolve demonstration lends the deck, until its details are opened.
  std::shared_ptr<HeroCellData> m_DemonstrationHero;

  // The intro cartoon.
  void EndCartoonMove(engine::Tween move, Action endPose, bool byFade);
  // A step's move along x, or zoom, to `to`; `to` is also the pose that ends it.
  void CartoonPan(const Ref<engine::Object>& object, Vec3 to, float seconds, bool byFade);
  void CartoonZoom(const Ref<engine::Object>& object, Vec3 to, float seconds, bool byFade);
  void CartoonStepEnded(bool byFade);

  Ref<engine::Object> m_Cartoon_NextBtn;
  Ref<engine::Object> m_Intro_One;
  Ref<engine::Skeleton> m_Intro_One_Ani;
  Ref<engine::Object> m_Intro_Two;
  Ref<engine::Skeleton> m_Intro_Two_Ani;
  Ref<engine::Object> m_Intro_Three;
  Ref<engine::Skeleton> m_Intro_Three_Ani;
  Ref<engine::Object> m_Intro_Scene_Two_TextObj;
  Ref<engine::Object> m_Intro_Scene_Three_TextObj;
  Ref<engine::Label> m_Intro_Scene_Three_Text;
  Ref<engine::Object> m_Intro_Scene_Four_TextObj;
  Ref<engine::Label> m_Intro_Scene_Four_Text;
  // From the start of a step's move until the step ends; no other step starts meanwhile.
  bool m_isEndCartoonMove = false;
  // The move that the next button may cut short; empty once it has ended or been cut.
  engine::Tween m_NowTweenID;

  // The actors of the opening scene: key (model name and count) to skeleton.
  std::map<std::string, Ref<engine::Skeleton>> m_dictAnim;

  // The opening battle: one function for each beat of the scene, in the order in which they play.
  void SetUpOpening();
  void OpeningFriendArrives();
  void OpeningThugsApproach();
  void OpeningThugsThreaten();
  void OpeningFriendPleads();
  void OpeningThugsCloseIn();
  void OpeningBeating();
  void OpeningFriendFalls();
  void OpeningVedanArrives();
  void OpeningVedanSpeaks();
  void OpeningLeaderSneers();
  void OpeningThugRemembersTheBus();
  void OpeningThugsLeave();
  void OpeningVedanGoesToFriend();
  void OpeningVedanHelps();
  void OpeningFriendGetsUp();
  void OpeningVedanOffersAHand();
  void OpeningWalkOff();
  void OpeningFriendFollows();
  void EndOpening();
  // Moves the actor of that role on the real clock, and then runs `then`. Nothing happens to an actor that is gone.
  void OpeningWalk(const std::string& role, Vec3 to, float seconds, Action then = {});
  void OpeningWalkX(const std::string& role, float x, float seconds, Action then = {});
  // A line over the actor of that role.
  void OpeningSay(const std::string& role, const std::string& key, float seconds);
  // A wait on the real clock, or on the game's, that ends with the window.
  void OpeningAfter(float seconds, void (CGUI_TutorialWin::*beat)(), bool scaled = false);

  // The canned skill shows.
};
