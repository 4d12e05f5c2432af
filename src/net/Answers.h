// What the client does with each message from the server. Every feature keeps its handlers in a file of its own
// (AnswersHeroes.cpp, ...) and lists them in its Add...Answers function.
//
// A handler gets a verified table that lives only as long as the call. What is needed later is copied, for instance
// with `std::shared_ptr<ResponseTransHeroT>(answer.UnPack())`. Strings, vectors and records are read with OrEmpty.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/BigInteger.h"
#include "protocol/Messages.h"
#include "protocol/Read.h"
#include "protocol/ReceiveBuffer.h"

// Shows the player why a request was refused, if it was.
bool Refused(NetCommon::PacketResult result);

class AnswerTable {
 public:
  // The usual case: a refusal only shows its popup.
  template <NetCommon::Message Table>
  void OnSuccess(void (*handler)(const Table&)) {
    Add<Table>([handler](const Table& answer) {
      if (!Refused(answer.Result())) handler(answer);
    });
  }

  // For messages without a result, and for handlers that do more on a refusal, or less, and call Refused themselves.
  template <NetCommon::Message Table>
  void Always(void (*handler)(const Table&)) {
    Add<Table>(handler);
  }

  // Drops a message that has no handler or whose body is not sound, and cuts its figures to what play brings. Whether
  // the message reached its handler.
  bool Dispatch(const Packet& packet) const;
  // Whether a message of that kind has a handler, which reads it.
  bool Handles(NetCommon::PacketID id) const { return m_Handlers.contains(id); }

 private:
  template <class Table>
  void Add(auto handler) {
    m_Handlers[NetCommon::kPacketId<Table>] = [handler](const void* body) {
      handler(*flatbuffers::GetRoot<Table>(body));
    };
  }

  std::map<NetCommon::PacketID, std::function<void(const void*)>> m_Handlers;
};

// The handlers of all features.
const AnswerTable& AllAnswers();

void AddAccountAnswers(AnswerTable& table);
void AddStageAnswers(AnswerTable& table);
void AddHeroAnswers(AnswerTable& table);
void AddEvolutionAnswers(AnswerTable& table);
void AddSquadAnswers(AnswerTable& table);
void AddItemAnswers(AnswerTable& table);
void AddMagicAnswers(AnswerTable& table);
void AddShopAnswers(AnswerTable& table);
void AddModeAnswers(AnswerTable& table);
void AddAdventureAnswers(AnswerTable& table);
void AddDuelAnswers(AnswerTable& table);
void AddRewardAnswers(AnswerTable& table);

// An amount sent as decimal text; nothing when it is absent or no number. A gain or a score then counts as 0.
std::optional<BigInteger> ReadAmount(const flatbuffers::String* text);
// Makes `text` the medal balance, which stays as it is when that is no amount. Redraws nothing.
void TakeMedalBalance(const flatbuffers::String* text);
// Makes `jewels` the balance, and redraws its displays.
void TakeJewelBalance(int jewels);
// The same, and also redraws the jobs window's jewel cover.
void TakeJewelBalanceAndJobCover(int jewels);
// Lights the mail icon of the HUD.
void MarkNewMail();
// Redraws the hero list, and the jobs, whose figures depend on the squad's passives.
void RefreshHeroesAndJobs();
