/*
 * Turns the program's arguments into a ServerCommand and describes the running server. Declare
 * binds the options to the command's fields, so parsing writes straight into them. The defaults
 * for the database and the seed are filled in after parsing, and only where the option was not
 * given.
 */
#include "server/Command.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"

namespace server {
namespace {

constexpr const char* kDatabaseName = "server-accounts.sqlite";

// A whole number of 64 bits without a sign, as the server's generator takes it.
uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The end must be reached as well, since from_chars stops at the first character that does not
  // fit: "12x" would otherwise pass as 12. A sign is refused, and 18446744073709551616 is out of
  // range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw CLI::ValidationError("--seed", Format("takes a whole number from 0 to {0}, not \"{1}\"",
                                                std::numeric_limits<uint64_t>::max(), text));
  }
  return seed;
}

void Declare(CLI::App& app, ServerCommand& command) {
  Options& options = command.options;
  app.set_version_flag("--version", VEDAN_VERSION);
  // Options copy these defaults when they are added, so this has to precede them. With it, "--port
  // 1 --port 2" gives 2 instead of an error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--listen", command.address, "The IPv4 address to listen on; by default 127.0.0.1, this machine only")
      ->check(CLI::Validator(CLI::ValidIPV4).description(""))
      ->type_name("IP");
  app.add_option("--port", command.port, "The port, by default 9500; 0 takes a free one")
      ->check(CLI::Range(0, 65535).description(""))
      ->type_name("PORT");
  app.add_option("--database", options.database,
                 Format("The accounts' file, by default $XDG_DATA_HOME/vedan/{0}; '' is memory only", kDatabaseName))
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--seed", [&options](const std::string& text) { options.seed = ParseSeed(text); },
         "The seed of the server's draws, so that a run can be repeated; by default a fresh one")
      ->type_name("N");
  app.add_flag("--developer", options.allowDeveloperRequests, "Answer the requests that hand out goods for testing");
  app.add_flag("--verbose", command.verbose, "Log refused requests");
}

}  // namespace

std::filesystem::path DefaultServerDatabase() {
  return Files::DataFolder() / kDatabaseName;
}

std::optional<int> ReadServerCommand(const std::vector<std::string>& arguments, ServerCommand& command,
                                     std::ostream& output, std::ostream& errors) {
  CLI::App app("The server of Vedan, for vedan --server IP[:PORT].", "vedan-server");
  Declare(app, command);
  try {
    // CLI11 takes the arguments from last to first.
    app.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& error) {
    // CLI11 also throws for help and version, for which exit prints to output and returns 0.
    return app.exit(error, output, errors);
  }
  // Counts the option instead of testing for an empty path, because an empty path is a valid
  // choice that keeps the accounts in memory. Likewise 0 is a valid seed.
  if (app.count("--database") == 0) command.options.database = DefaultServerDatabase();
  if (app.count("--seed") == 0) command.options.seed = Random::FreshSeed();
  return std::nullopt;
}

// The port is passed separately because command.port may be 0, which does not tell where the
// server listens.
std::string DescribeServer(const ServerCommand& command, int port) {
  const std::filesystem::path& database = command.options.database;
  return Format("Listening on {0}:{1}\n{2}\nThe draws' seed is {3}\n", command.address, port,
                database.empty() ? "Accounts are kept in memory only, and are lost when the server stops"
                                 : Format("Accounts are kept in {0}", database.string()),
                command.options.seed);
}

}  // namespace server
