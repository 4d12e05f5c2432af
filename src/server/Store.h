#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "server/Account.h"

struct sqlite3;

namespace server {

// The ways to prove that an account is one's own. The numbers are stored.
enum class Credential { Guest = 1, GamesService = 2, SaveCode = 3 };

// A random text of that many easily read capitals and digits, fit to be a credential.
std::string NewSecret(int length);

// A stored account that cannot be used, because its record is damaged or holds what the rules refuse. The player is
// answered as if it were not there, and the server's log names it.
struct UnusableAccount : std::runtime_error {
  using runtime_error::runtime_error;
};

// The database failed. A damaged file and a full disk are told apart, since whoever keeps the file can act on those.
struct StoreFailure : std::runtime_error {
  enum class Cause { Other, Damaged, DiskFull };

  StoreFailure(const std::string& file, const std::string& reason, Cause cause)
      : runtime_error(file + ": " + reason), reason(reason), cause(cause) {}

  std::string reason;  // the database's own words
  Cause cause;
};

// The accounts, in one SQLite file. Every operation throws a StoreFailure when the database fails.
class Store {
 public:
  // An empty path keeps everything in memory.
  explicit Store(const std::filesystem::path& file);
  Store(const Store&) = delete;
  ~Store();

  // Undoes all that was done in its scope, unless committed.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Store& m_Store;
  };

  // Reserves the key of a new account.
  int NewPk();
  // Whatever goes wrong while the record is read becomes an UnusableAccount that names the file, the account and why.
  Account Load(int pk);
  void Save(const Account& account);
  // The account of that nickname, whatever the case of its letters.
  std::optional<int> FindNickname(std::string_view nickname);
  // `prefix` and the first number from `least` on that makes a nickname no account has. The store counts on from the
  // last one that it gave, so that each number is looked at once, however many of them players have taken.
  std::string FreeNumberedNickname(std::string_view prefix, int least);

  // Only a digest of each secret is kept.
  std::optional<int> FindCredential(Credential kind, std::string_view secret);
  void AddCredential(Credential kind, std::string_view secret, int pk);
  void RemoveCredentials(Credential kind, int pk);

  // The statements run since the store was opened, by which tests see what a request costs.
  int64_t Statements() const { return m_Statements; }

 private:
  using Value = std::variant<int, std::string_view>;

  // Which file a path names.
  struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
  };
  static std::optional<FileIdentity> IdentityOf(const std::string& path);
  // Throws, and goes on throwing, once a file that the database has open is no longer the one that its path names: what
  // is stored then would be lost, or never seen at the next start. Rolls back the transaction under way.
  void CheckFiles();
  void KeepWhatWasCommitted();

  // Runs one statement and yields the first column of its first row, if any.
  std::optional<std::string> Run(const char* sql, std::initializer_list<Value> values = {});
  std::optional<int> RunForNumber(const char* sql, std::initializer_list<Value> values = {});
  [[noreturn]] void Fail() const;

  std::string m_File;
  sqlite3* m_Database = nullptr;
  // The database and its log as they were opened, and why nothing more can be stored.
  std::vector<std::pair<std::string, FileIdentity>> m_Opened;
  std::string m_Lost;
  int64_t m_Statements = 0;
};

}  // namespace server
