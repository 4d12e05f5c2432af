/*
 * Builds one figure for each squad hero whose model has a layout template, then drives them all
 * from Update with two countdowns. One countdown gives every figure a new action, the other lets
 * one of them speak. ClassHeroList and the children of CharObjsParent describe the same figures,
 * so Clear and Build change them together, and Update does nothing while the list is empty. The
 * number of the next spoken line is kept in the plain settings and survives a restart.
 */
#include "ui/lobby/ClassRoomHeroes.h"

#include <algorithm>

#include "app/ResourcesMgr.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/TextRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/LobbyTalk.h"

using engine::Object;
using engine::Rng;

namespace {

constexpr float HeroSize = 65;
constexpr float shadowsize = 0.7f;
constexpr float elementalsize = 0.005f;
constexpr float Minx = -300;
constexpr float Maxx = 250;
constexpr float MinY = -500;
constexpr float MaxY = -340;
// Lower than MaxY, which bounds only the steps taken later.
constexpr float kMaxSpawnY = -350;

constexpr float kSecondsPerAction = 5;
constexpr float kSecondsBetweenLines = 10;
constexpr float kSecondsPerLine = 5;
// Counted in frames, so the interval follows the frame rate: 5 seconds at 60 frames a second.
constexpr int kFramesPerSort = 300;
// LobbyTalk puts its sprites one below its text, so the first bubble takes depths 1 and 2, the
// next 3 and 4.
constexpr int kFirstBubbleDepth = 2;

// By ClassRoomActionType.
constexpr std::string_view kAnimations[] = {"idle", "walk", "attack", "attack_special", "exhaust"};

Object& AddCopy(std::string_view key, Ref<Object> parent, float scale) {
  Object& copy = ResourcesMgr::Inst().GetObject(key)->Clone(parent);
  copy.SetLayerOfTree(parent->Layer);
  copy.LocalPosition({});
  copy.LocalScale(scale);
  return copy;
}

// A step either way, unless that would reach the bound on that side.
float RandomStep(float from, float length, float min, float max) {
  // From x = 200 a step of 72 forward would reach 272, past 250, so it goes back; from -290 a step
  // back would reach -362, so it goes forward. The turned step stays in range only because the
  // ranges are far wider than two steps: 550 against at most 144 across, 160 against at most 30 up
  // or down.
  const bool forward = Rng().Next(2) == 0 ? from + length < max : from - length <= min;
  return forward ? length : -length;
}

}  // namespace

ClassRoomHeroes::ClassRoomHeroes(Ref<Object> parent) : CharObjsParent(parent), TalkTimer(kSecondsBetweenLines) {
  // Also writes the default of 1 when nothing was saved yet.
  RememberTalkIndex(engine::Plain().Int("LobbyTalkIndex", 1));
}

void ClassRoomHeroes::Clear() {
  ClassHeroList.clear();
  // Destroys every child of the parent, listed or not, so nothing else that should last may be
  // placed under it.
  for (Object* figure : CharObjsParent->Children()) figure->DestroyNow();
}

void ClassRoomHeroes::Build(const HeroList& squad) {
  Clear();
  for (const HeroPtr& hero : squad) AddFigure(*hero->DB);
  SortLayer();
  // Zero makes the next Update roll actions at once. TalkTimer is left alone, so a rebuild does
  // not bring the next line forward.
  ActionTimer = 0;
}

void ClassRoomHeroes::AddFigure(const DBHero& hero) {
  const Ref<Object> modelTemplate = engine::Layouts::Template("Hero/" + hero.ModelName);
  // A hero without a template is left out, so the list can be shorter than the squad.
  if (!modelTemplate) return;

  Object& root = Object::Create("Figure", CharObjsParent);
  root.LocalScale(HeroSize);
  root.LocalPosition({Rng().Range(Minx, Maxx), Rng().Range(MinY, kMaxSpawnY), 0});
  // Offsets below the root are multiplied by its scale: -0.2 puts the shadow 0.2 * 65 = 13 lobby
  // units under a hero that is not on the ground.
  AddCopy("Shadow", root, shadowsize).LocalPosition({0, hero.Type == ObjectType::Ground ? 0 : -0.2f, 0});

  Object& body = modelTemplate->Clone(root);
  body.SetLayerOfTree(root.Layer);
  const Ref<engine::Skeleton> model = body.Require<engine::Skeleton>();
  model->Animation("idle");
  model->RealTime = true;
  model->Speed = 1.5f;
  ClassHeroList.push_back({root, model});

  const Ref<Object> head = body.Child("dummy_hp");
  // Only heroes of the element in RebirthElemental carry the attribute icon, and only if their
  // model has the anchor for it.
  if (!head || hero.ElementalType != PlayerMgr::Inst().RebirthElemental) return;
  AddCopy("ClassRoomAttribute", head, elementalsize)
      .Find<engine::Sprite>("ClassRoomAttribute")
      ->SpriteName(PlayerMgr::ConvertElementEnumToAttributeSpriteName(hero.ElementalType));
}

// Sorting orders would lift the figures over the windows that cover the lobby, so the figures go by the order of the
// tree, the lowest on the screen last, and the bubbles by depth, over every figure.
void ClassRoomHeroes::SortLayer() {
  // Ascending by y, after which each figure in turn is moved to the front of the tree. With y of
  // -480, -400 and -350, the one at -480 is moved first and pushed back twice, so it ends last.
  // The sort is stable, so figures at the same height do not swap places between calls.
  std::ranges::stable_sort(ClassHeroList, {}, [](const Figure& figure) { return figure.root->LocalPosition().y; });
  for (const Figure& figure : ClassHeroList) figure.root->SiblingIndex(0);
  int depth = kFirstBubbleDepth;
  for (const Ref<LobbyTalk>& bubble : CharObjsParent->GetAllBelow<LobbyTalk>(engine::Search::All)) {
    bubble->SetDepth(depth);
    depth += 2;
  }
}

void ClassRoomHeroes::Update() {
  if (IsEmpty()) return;
  // Walking figures pass one another, so the order has to be renewed from time to time.
  if (engine::Time::FrameCount() % kFramesPerSort == 0) SortLayer();

  if (TalkTimer > 0) {
    TalkTimer -= engine::Time::Delta();
  } else {
    CreatLobbyTalk();
    // Covers the early returns of CreatLobbyTalk, which would otherwise be tried again on every
    // call.
    TalkTimer = kSecondsBetweenLines;
  }

  if (ActionTimer > 0) {
    ActionTimer -= engine::Time::Delta();
  } else {
    RollActions();
    ActionTimer = kSecondsPerAction;
  }
}

ClassRoomHeroes::ClassRoomActionType ClassRoomHeroes::ActionOfRoll(int roll) {
  // The limits are cumulative: 5 in 100 for the special attack, 10 for the attack, 15 for exhaust,
  // 30 for a walk and the remaining 40 for idle.
  if (roll < 5) return ClassRoomActionType::AttackSpeical;
  if (roll < 15) return ClassRoomActionType::Attack;
  if (roll < 30) return ClassRoomActionType::exhaust;
  return roll < 60 ? ClassRoomActionType::move : ClassRoomActionType::idle;
}

void ClassRoomHeroes::RollActions() {
  for (const Figure& figure : ClassHeroList) {
    // A walk lasts as long as the wait between rolls and may not be quite over. Without the cancel
    // it would go on pulling the figure during the next action, or against the next walk.
    engine::Tween::CancelOn(figure.root);
    ActionHero(ActionOfRoll(Rng().Next(100)), figure);
  }
}

void ClassRoomHeroes::ActionHero(ClassRoomActionType action, const Figure& figure) {
  // The enum value is the index, so kAnimations must keep the order of ClassRoomActionType.
  const std::string_view animation = kAnimations[static_cast<int>(action)];
  // A model without this animation keeps the one it has and does not walk.
  if (!figure.model->HasAnimation(animation)) return;
  figure.model->Animation(animation);
  if (action == ClassRoomActionType::move) MoveHero(figure);
}

void ClassRoomHeroes::MoveHero(const Figure& figure) {
  const Vec3 from = figure.root->LocalPosition();
  // A walk covers 72 to 144 units across and 15 to 30 up or down.
  const float dx = RandomStep(from.x, 720 * Rng().Range(0.1f, 0.2f), Minx, Maxx);
  const float dy = RandomStep(from.y, 150 * Rng().Range(0.1f, 0.2f), MinY, MaxY);
  figure.model->FlipX = dx < 0;
  engine::Tween::MoveLocal(figure.root, {from.x + dx, from.y + dy, 0}, kSecondsPerAction);
}

void ClassRoomHeroes::CreatLobbyTalk() {
  if (engine::Device::Language() != engine::SystemLanguage::Korean || !PlayerMgr::Inst().Quality() || IsEmpty()) return;
  const Ref<Object> head = Rng().Pick(ClassHeroList).model->Owner().Child("dummy_hp");
  const int lineCount = DBMgr::Inst().GetAll<DBLobbyTalk>().Count();
  // A saved number can lie outside the table, for instance when the table has become shorter; the
  // lines then start again from the first.
  const int index = m_RememverTalkIndex >= 1 && m_RememverTalkIndex <= lineCount ? m_RememverTalkIndex : 1;
  const DBLobbyTalk* line = DBMgr::Inst().Get<DBLobbyTalk>(index);
  if (!head || !line) return;

  // Only one figure speaks at a time. This may also hide the bubble that is about to be reused, so
  // it has to come before Active(true).
  for (const Ref<LobbyTalk>& other : CharObjsParent->GetAllBelow<LobbyTalk>()) other->SetOff();
  // A head keeps its bubble after the first line; the name is the one that the copy of "LobbyTalk"
  // carries.
  Ref<Object> bubble = head->Child("LobbyTalk(Clone)");
  if (!bubble) bubble = AddCopy("LobbyTalk", head, elementalsize);
  // Must come before SetText, which hides the bubble again if the line has no text.
  bubble->Active(true);
  bubble->Require<LobbyTalk>()->SetText(line->Text, kSecondsPerLine);

  // Gives a newly made bubble its depth.
  SortLayer();
  // Numbers start at 1: of 12 lines, 11 leads to 12 and 12 leads back to 1.
  RememberTalkIndex(index % lineCount + 1);
  // A line asked for from outside Update restarts the wait too, so that the timer does not replace
  // it early.
  TalkTimer = kSecondsBetweenLines;
}

void ClassRoomHeroes::RememberTalkIndex(int index) {
  m_RememverTalkIndex = index;
  engine::Plain().Set("LobbyTalkIndex", index);
}
