#include "server/GameServer.h"

#include <stdexcept>

#include "base/Format.h"
#include "protocol/Account_generated.h"
#include "server/Routes.h"

namespace server {
namespace {

constexpr int kZoneHours = 9;
// Of the log's summaries of lines of one kind.
const TimeSpan kLogInterval = TimeSpan::FromSeconds(10);

// Every answer begins with its result, so a table of nothing else is a sound answer to any request.
std::vector<Bytes> BareRefusal(PacketID request, PacketResult result) {
  if (!IsAnswered(request)) return {};
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(CreateNotifyErrorMsg(builder, result));
  return {FrameFinished(ResponseOf(request), builder)};
}

// An account that cannot be read is as lost to the player as one that is not there, and a reason to log in afresh.
PacketResult ResultOfFailure(const std::exception& error) {
  return dynamic_cast<const UnusableAccount*>(&error) ? PacketResult::NotFoundAccount
                                                      : PacketResult::StoredProcedureError;
}

}  // namespace

GameServer::GameServer(Options options)
    : m_Options(std::move(options)),
      m_Store(m_Options.database),
      m_Random(m_Options.seed),
      m_Log([this] { return Now(); }, kLogInterval) {
  if (!m_Tables.LoadDataBase() || !m_MedalTable.Initialize()) {
    const std::vector<TableError>& errors = m_Tables.Errors();
    throw std::runtime_error(errors.empty() ? "the game's tables cannot be read"
                                            : Format("the game's tables cannot be read: {0}: {1}", errors.front().Table,
                                                     errors.front().Message));
  }
  if (!m_Options.preparedAccount.empty()) {
    Account prepared;
    prepared.MergeJson(m_Options.preparedAccount);
    CheckAccount(prepared);
  }
}

GameServer::~GameServer() {
  m_Log.Flush(true);
}

DateTime GameServer::Now() const {
  return m_Options.utcNow().AddHours(kZoneHours);
}

std::vector<Bytes> GameServer::Handle(Session& session, const Packet& packet) {
  const std::string name = NameOf(packet.ID);
  const bool allowed = session.accountPk != 0 || packet.ID == PacketID::RequestLogin;
  if (!allowed || !AllRoutes().handlers.contains(packet.ID) || !Verify(packet.ID, packet.Message)) {
    // Numbers that no kind has are counted together, or each number that a client makes up would take a line, and a
    // place in the log until its interval is over.
    const std::string kind = *EnumNamePacketID(packet.ID) == '\0' ? "messages of no kind" : name;
    m_Log.Detail(Format("server: {{0}} {0} were unknown, unsound or came before a login", kind),
                 Format("server: {0} is unknown, unsound or comes before a login", name));
    return BareRefusal(packet.ID, PacketResult::UnknownError);
  }
  try {
    return Transact(session, packet);
  } catch (const std::exception& error) {
    m_Log.Error(Format("server: {{0}} {0} failed", name), Format("server: {0} failed: {1}", name, error.what()));
    return BareRefusal(packet.ID, ResultOfFailure(error));
  }
}

// Whether the account would load again. One that would not is kept as it was, so that a request which no play makes, or
// a fault of the server's own, does not lock the player out.
bool GameServer::Storable(const Account& account, PacketID request) {
  try {
    CheckAccount(account);
    return true;
  } catch (const std::runtime_error& error) {
    const std::string name = NameOf(request);
    m_Log.Error(
        Format("server: refused {{0}} {0} after which an account could not be read", name),
        Format("server: refused {0}, after which account {1} could not be read: {2}", name, account.pk, error.what()));
    return false;
  }
}

std::vector<Bytes> GameServer::Transact(Session& session, const Packet& packet) {
  if (packet.ID == PacketID::RequestLogin) session.accountPk = 0;
  Store::Transaction transaction(m_Store);
  Call call{m_Tables, m_MedalTable, m_Options, m_Store, m_Random, m_Log, Now(), session};
  Bytes answer;
  try {
    if (session.accountPk != 0) {
      call.account = m_Store.Load(session.accountPk);
      for (const Routes::Hook catchUp : AllRoutes().onCatchUp) catchUp(call);
    }
    AllRoutes().handlers.at(packet.ID)(call, packet.Message, answer);
    if (session.accountPk != 0) {
      for (const Routes::Hook review : AllRoutes().onHandled) review(call);
    }
  } catch (const Refusal& refusal) {
    const std::string name = NameOf(packet.ID);
    const char* result = EnumNamePacketResult(refusal.result);
    m_Log.Detail(Format("server: refused {{0}} {0} with {1}", name, result),
                 Format("server: refused {0} with {1}", name, result));
    return answer.empty() ? BareRefusal(packet.ID, refusal.result) : std::vector<Bytes>{answer};
  }

  call.account.profile.lastActive = call.now;
  if (!Storable(call.account, packet.ID)) return BareRefusal(packet.ID, PacketResult::ErrorAction);
  m_Store.Save(call.account);
  transaction.Commit();
  session.accountPk = call.account.pk;

  if (!answer.empty()) call.notices.insert(call.notices.begin(), std::move(answer));
  return std::move(call.notices);
}

}  // namespace server
