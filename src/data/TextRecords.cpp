/*
 * Binds the tables of spoken and shown text to their records, one reader per table. Each chains
 * its columns on a Table and ends with Read, which files the rows in the loader's store and
 * returns false when the table cannot be read or has no data lines. Enum columns go through name
 * lists that must match the order of their enum.
 */
#include "data/TextRecords.h"

#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

bool ReadLobbyTalk(TableLoader& loader) {
  // Unescaped sends every cell through DBMgr::ConverSharp, after the loader has removed its
  // backslashes.
  return Table<DBLobbyTalk>(loader, "LobbyTalk.csv", TableLoader::Unescaped)
      .Field(0, &DBLobbyTalk::Index, Int)
      .Field(1, &DBLobbyTalk::Text, String)
      .Read();
}

bool ReadBubbleText(TableLoader& loader) {
  const auto event = Names<BubbleEventType>({"Normal", "Debuff", "Boss", "Die", "StageDown"});
  // "Die" has to stay in the list although it is also given to Unless: removing it would shift
  // "Enemy" onto the wrong member.
  const auto speaker = Unless("Die", Names<BubbleEventTarget>({"All", "Player", "Boss", "Die", "Enemy"}));
  return Table<DBBubbleText>(loader, "BubbleText.csv")
      .Field(0, &DBBubbleText::Index, Int)
      .Field(1, &DBBubbleText::EventType, OrElse(event, BubbleEventType::Normal))
      .Field(2, &DBBubbleText::Target, OrElse(speaker, BubbleEventTarget::All))
      .Field(3, &DBBubbleText::Text, String)
      .Read();
}

bool ReadMessage(TableLoader& loader) {
  return Table<DBMessage>(loader, "LineMessage.csv", TableLoader::Unescaped)
      .Field(0, &DBMessage::Index, Int)
      .Field(1, &DBMessage::Message, String)
      .Read();
}

bool ReadMsgTitle(TableLoader& loader) {
  // The record has no Index, so Read needs to be told to use TitleCode as the key.
  return Table<DBMsgTitle>(loader, "MsgTitle.csv")
      .Field(0, &DBMsgTitle::TitleCode, Int)
      .Field(1, &DBMsgTitle::MsgTitleString, String)
      .Read([](const DBMsgTitle& title) { return title.TitleCode; });
}

bool ReadRSPText(TableLoader& loader) {
  // One cell can hold several conditions: "A/B" becomes the two entries "A" and "B".
  const auto conditions = [](std::string_view cell) { return std::optional(Text::Split(cell, '/')); };
  // Condition is bound with Field and not reset, so a line with an empty cell repeats the
  // conditions of the line before; until a cell sets it, the record's default of one empty string
  // holds.
  return Table<DBRSPText>(loader, "RSPText.csv", TableLoader::HeaderAsCells)
      .Field(0, &DBRSPText::Index, UnlessEmpty(Int))
      .Field(1, &DBRSPText::Phase, String)
      .Field(2, &DBRSPText::Text, String)
      .Field(3, &DBRSPText::Condition, UnlessEmpty(conditions))
      .Read();
}

bool ReadTutorial(TableLoader& loader) {
  // Tutorial_GiveHero comes last here because it does in TutorialPhase; a new phase needs the same
  // position in both.
  const auto phase =
      Names<TutorialPhase>({"Tutorial_Intro", "Tutorial_Opening", "Tutorial_Quest", "Tutorial_Reward",
                            "Tutorial_ReinforceHero", "Tutorial_Medal", "Tutorial_Rebirth", "Tutorial_End",
                            "Tutorial_EvolveDone", "Tutorial_Skill", "Tutorial_GiveHero"});
  // Column 3 is not bound, so its cells are ignored.
  return Table<DBTutorial>(loader, "Tutorial.csv", TableLoader::Unescaped)
      .Field(0, &DBTutorial::Index, Int)
      .Field(1, &DBTutorial::Text, String)
      .Field(2, &DBTutorial::Name, String)
      .Field(4, &DBTutorial::TutorialPhase, Member(phase))
      .Field(5, &DBTutorial::AnimationName, String)
      .Read();
}
