#include "support/PlayTest.h"

namespace {

class LocalGameSlow : public PlayTest {};

// The answer is lost and the connection cut at once, and the game has not heard of the close when it pauses: the pause
// that it sends goes nowhere, and the driver must not wait for the server to take it.
TEST_F(LocalGameSlow, AnAbsenceJustAfterALostAnswerIsNotHeldUp) {
  Start({.account = "early"});
  Play("enter\n lose\n tap ClassRoom_Btn\n wait 1\n tap BonusGame_Btn\n wait 0.01\n away 70");
  AwaitReconnection();
  Play("expect mismatches == 0");
}

}  // namespace
