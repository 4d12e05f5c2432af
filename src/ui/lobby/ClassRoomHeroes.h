#pragma once

#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "player/PlayerTypes.h"

namespace engine {
class Object;
class Skeleton;
}  // namespace engine

struct DBHero;

// The squad at leisure in the lobby: figures that wander, spar and, on Korean devices, talk.
class ClassRoomHeroes {
 public:
  explicit ClassRoomHeroes(Ref<engine::Object> parent);

  bool IsEmpty() const { return ClassHeroList.empty(); }
  void Clear();
  void Build(const HeroList& squad);
  void Update();
  // One figure says the next line.
  void CreatLobbyTalk();

 private:
  enum class ClassRoomActionType { idle, move, Attack, AttackSpeical, exhaust };

  // A figure holds its shadow and then its model, so that the order of the tree is the order of drawing.
  struct Figure {
    Ref<engine::Object> root;
    Ref<engine::Skeleton> model;
  };

  void AddFigure(const DBHero& hero);
  void SortLayer();
  void RollActions();
  // The action for a roll from 0 to 99.
  static ClassRoomActionType ActionOfRoll(int roll);
  static void ActionHero(ClassRoomActionType action, const Figure& figure);
  static void MoveHero(const Figure& figure);
  void RememberTalkIndex(int index);

  Ref<engine::Object> CharObjsParent;
  std::vector<Figure> ClassHeroList;
  float TalkTimer;
  float ActionTimer = 0;
  int m_RememverTalkIndex = 1;
};
