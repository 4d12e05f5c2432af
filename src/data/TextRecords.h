// What the game says: lobby chatter, speech bubbles, tips, mail titles, the hand game's taunts and the tutorial.
#pragma once

#include <string>
#include <vector>

enum class BubbleEventType { Normal, Debuff, Boss, Die, StageDown };
enum class BubbleEventTarget { All, Player, Boss, Die, Enemy };

enum class TutorialPhase {
  Tutorial_Intro,
  Tutorial_Opening,
  Tutorial_Quest,
  Tutorial_Reward,
  Tutorial_ReinforceHero,
  Tutorial_Medal,
  Tutorial_Rebirth,
  Tutorial_End,
  Tutorial_EvolveDone,
  Tutorial_Skill,
  Tutorial_GiveHero,
};

struct DBLobbyTalk {
  int Index = 0;
  std::string Text;
};

struct DBBubbleText {
  int Index = 0;
  BubbleEventType EventType = BubbleEventType::Normal;
  BubbleEventTarget Target = BubbleEventTarget::All;
  std::string Text;
};

struct DBMessage {
  int Index = 0;
  std::string Message;
};

struct DBMsgTitle {
  int TitleCode = 0;
  std::string MsgTitleString;  // localisation key
};

struct DBRSPText {
  int Index = 0;
  std::string Phase;  // "Wait", "Play" or "Result"
  std::string Text;   // localisation key
  // When the line may be said: after one of these results or, for a "Play" line, after one of these lines.
  std::vector<std::string> Condition = {""};
};

struct DBTutorial {
  int Index = 0;
  // Localisation keys of the line and of its speaker.
  std::string Text;
  std::string Name;
  ::TutorialPhase TutorialPhase = ::TutorialPhase::Tutorial_Intro;
  std::string AnimationName;
};
