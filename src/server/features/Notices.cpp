/*
 * Sends ticker notices in the player's language, with the nickname and a number filled in.
 */
#include "server/features/Notices.h"

#include "base/Format.h"
#include "protocol/Account_generated.h"

namespace server {
namespace {

constexpr int kRecordStep = 100;

// "{0}" is the player's nickname.
void Announce(Call& call, std::string_view english, std::string_view korean, int number = 0) {
  const Profile& profile = call.account.profile;
  call.Notify(NotifyMsgT{.Type = NotifyType::Notice,
                         .Msg = Format(profile.readsKorean ? korean : english, profile.nickname, number)});
}

}  // namespace

void Greet(Call& call) {
  Announce(call, "Welcome to the streets, {0}!", "{0} 님, 거리에 오신 것을 환영합니다!");
}

void AnnounceRecord(Call& call, int stage) {
  const int record = stage / kRecordStep * kRecordStep;
  // Compares with the best stage so far, so it must run before that is raised. With a best of 150,
  // stage 257 announces 200; with 230, nothing.
  if (record <= call.account.stage.best) return;
  Announce(call, "{0} has reached stage {1}!", "{0} 님이 {1} 스테이지에 도달했습니다!", record);
}

}  // namespace server
