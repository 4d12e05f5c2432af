/*
 * Looks up the handler for a packet's ID, verifies the body, cuts its figures to their bounds and
 * only then runs the handler. The table is filled on the first call of AllAnswers and stays const
 * from then on. The small functions after it are steps that several features share: reporting a
 * refusal, reading an amount, storing a balance.
 */
#include "net/Answers.h"

#include "app/CNGUIManager.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "net/AnswerBounds.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

bool Refused(NetCommon::PacketResult result) {
  if (result == NetCommon::PacketResult::Success) return false;
  NetworkManager::Inst().PacketErrMsg(result);
  return true;
}

bool AnswerTable::Dispatch(const Packet& packet) const {
  const auto handler = m_Handlers.find(packet.ID);
  if (handler == m_Handlers.end()) return false;
  const char* name = EnumNamePacketID(packet.ID);
  // The handler's wrapper reads the body through GetRoot, which checks nothing, so an unverified
  // body must not get past this.
  if (!NetCommon::Verify(packet.ID, packet.Message)) {
    Debug::LogError(Format("dropped a malformed {0}", name));
    return false;
  }
  Debug::LogFormat("received {0}", name);
  // Empty when nothing was cut, and then the packet itself is passed on.
  const std::optional<Packet> within = WithinBounds(packet);
  handler->second((within ? *within : packet).Message.data());
  return true;
}

const AnswerTable& AllAnswers() {
  static const AnswerTable all = [] {
    AnswerTable table;
    for (auto add :
         {AddAccountAnswers, AddStageAnswers, AddHeroAnswers, AddEvolutionAnswers, AddSquadAnswers, AddItemAnswers,
          AddMagicAnswers, AddShopAnswers, AddModeAnswers, AddAdventureAnswers, AddDuelAnswers, AddRewardAnswers}) {
      add(table);
    }
    return table;
  }();
  return all;
}

std::optional<BigInteger> ReadAmount(const flatbuffers::String* text) {
  return Util::TryParseBigInteger(NetCommon::OrEmpty(text), 10);
}

void TakeMedalBalance(const flatbuffers::String* text) {
  if (const auto medals = ReadAmount(text)) PlayerMgr::Inst().Medal(*medals);
}

void TakeJewelBalance(int jewels) {
  PlayerMgr::Inst().Dia(jewels);
  CNGUIManager::GetInstance().RefreshUIDia();
}

void TakeJewelBalanceAndJobCover(int jewels) {
  PlayerMgr::Inst().SetDia(jewels);
  CNGUIManager::GetInstance().RefreshUIDia();
}

void MarkNewMail() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMailNewImgActive(true);
}
