#include "base/NotBuilt.h"
#include "protocol/Rewards_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kDaysKept = 30;

void PostList(Call& call, const RequestPostListT&, ResponsePostListT& answer) {
  std::vector<Letter>& mail = call.account.rewards.mail;
  std::erase_if(mail, [&](const Letter& letter) { return letter.expiry <= call.now; });
  for (const Letter& letter : mail) {
    Data_PostT& post = Append(answer.PostList);
    post.UID = letter.uid;
    post.TitleCode = letter.titleCode;
    post.ContentType = letter.type;
    post.Value = letter.value;
    post.ExpireDate = letter.expiry.Ticks();
  }
}

}  // namespace

void SendMail(Call& call, int titleCode, MatterType type, int64_t value) {
  call.account.rewards.mail.push_back({call.account.NextUid(), titleCode, type, value, call.now.AddDays(kDaysKept)});
}

void AddMail(Routes& routes) {
  routes.On(PostList);
  NotBuilt();
}

}  // namespace server
