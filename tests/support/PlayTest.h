#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "protocol/Messages.h"
#include "protocol/ReceiveBuffer.h"

// The fixture of tests that play the real game and look at its state in between:
//
//   Start({.account = "late"});
//   Play("enter\n tap Hero_Btn");
//   EXPECT_EQ(PlayerMgr::Inst().Dia(), 100);
class PlayTest : public testing::Test {
 protected:
  void Start(playtest::Options options = {}, std::unique_ptr<playtest::Game> game = playtest::MakeLocalGame()) {
    m_Driver.emplace(std::move(options), std::move(game));
  }

  // Throws, and so ends the test, at the first command that fails.
  void Play(std::string_view script) { playtest::RunScript(Driver(), script, "script", std::cout); }

  playtest::Driver& Driver() { return m_Driver.value(); }

  // As if the server had sent it.
  static void Receive(const auto& message) {
    ReceiveBuffer buffer;
    buffer.DataReceive(NetCommon::Frame(message));
    AllAnswers().Dispatch(buffer.TakePacket());
  }

  // After a lost connection: until the game has logged in again, read its snapshot and sent what follows it.
  void AwaitReconnection() {
    Driver().Wait(1);
    ASSERT_TRUE(Driver().WaitUntil([] { return !NetworkManager::Inst().IsReconnectIng; }, 60));
    Driver().Wait(0.5);
  }

 private:
  std::optional<playtest::Driver> m_Driver;
};
