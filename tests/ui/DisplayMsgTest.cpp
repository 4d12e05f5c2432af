/*
 * Checks that the message queue hands out news before tips, the newest first, and that tips come
 * from the message table, so an empty table yields none.
 */
#include "ui/lobby/DisplayMsg.h"

#include <gtest/gtest.h>

#include "core/Singletons.h"
#include "data/DBMgr.h"
#include "data/TextRecords.h"

TEST(DisplayMsgTest, NewsGoesFirstAndTipsRepeatOnlyWhenTheyRunOut) {
  Singletons::ResetAll();
  DisplayMsg queue;
  queue.AddRandomTip();
  EXPECT_FALSE(queue.Take());

  DBMgr::Inst().Add(1, DBMessage{1, "one"});
  DBMgr::Inst().Add(2, DBMessage{2, "two"});
  for (int i = 0; i < 5; ++i) queue.AddRandomTip();
  queue.Add({"older", DisplayMsgType::DisplayMsg_Notify});
  queue.Add({"newer", DisplayMsgType::DisplayMsg_CrashCar});
  EXPECT_EQ(queue.Take().value().text, "newer");
  EXPECT_EQ(queue.Take().value().text, "older");
  // With two tips in the table, two takes in a row must differ.
  EXPECT_NE(queue.Take().value().text, queue.Take().value().text);
  // Five tips were asked for and two are gone, yet ten more takes succeed, so Take itself finds
  // further tips.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(queue.Take());
  Singletons::ResetAll();
}
