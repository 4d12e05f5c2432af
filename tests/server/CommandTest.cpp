/*
 * Checks how the server's command line becomes options, a start-up text or an exit code. Read runs
 * the parser on one argument list and gathers all it produces into an Outcome, which the tests
 * compare with expected values. The parsed command then goes to DescribeServer to see what an
 * operator is told.
 */
#include "server/Command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "base/Files.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Outcome {
  // Holds a value when the program should end at once, 0 after help and another number after a
  // wrong argument; empty means the server may start.
  std::optional<int> exit;
  ServerCommand command;
  std::string output;
  std::string errors;
};

Outcome Read(const std::vector<std::string>& arguments) {
  Outcome outcome;
  std::ostringstream output;
  std::ostringstream errors;
  outcome.exit = ReadServerCommand(arguments, outcome.command, output, errors);
  outcome.output = output.str();
  outcome.errors = errors.str();
  return outcome;
}

TEST(TcpServerCommand, KeepsAccountsInTheDataFolderByDefaultAndSaysWhere) {
  const Files::TemporaryFolder data;
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
  const Outcome outcome = Read({"--port", "0"});
  ASSERT_FALSE(outcome.exit);
  EXPECT_EQ(outcome.command.options.database, data.Path() / "vedan/server-accounts.sqlite");
  // The port printed is the one passed in here, not the 0 that was asked for, so the caller has to
  // supply the port actually in use.
  EXPECT_THAT(DescribeServer(outcome.command, 9501),
              HasSubstr("Listening on 127.0.0.1:9501\nAccounts are kept in " + data.Path().string()));

  const Outcome inMemory = Read({"--database", ""});
  ASSERT_FALSE(inMemory.exit);
  EXPECT_THAT(DescribeServer(inMemory.command, 9500), HasSubstr("kept in memory only"));
}

TEST(TcpServerCommand, HelpReadsAsTheGamesDoes) {
  const Outcome outcome = Read({"--help"});
  EXPECT_EQ(outcome.exit, 0);
  EXPECT_THAT(outcome.output, HasSubstr("--port PORT"));
  EXPECT_THAT(outcome.output, HasSubstr("--database FILE"));
  EXPECT_THAT(outcome.output, HasSubstr("$XDG_DATA_HOME/vedan/server-accounts.sqlite"));
  // The search is case-sensitive and covers the whole help text, so a capitalised word that merely
  // contains INT, such as PRINT, would fail here too.
  EXPECT_THAT(outcome.output, Not(HasSubstr("INT")));
  EXPECT_THAT(outcome.output, Not(HasSubstr("TEXT")));
}

TEST(TcpServerCommand, TakesEverySeedOf64BitsAndNamesAWrongOne) {
  const Outcome largest = Read({"--seed", "18446744073709551615"});
  ASSERT_FALSE(largest.exit);
  EXPECT_EQ(largest.command.options.seed, 18446744073709551615u);
  EXPECT_THAT(DescribeServer(largest.command, 9500), HasSubstr("seed is 18446744073709551615"));

  for (const char* wrong : {"-5", "18446744073709551616", "5x", "", " 5"}) {
    const Outcome outcome = Read({"--seed", wrong});
    // A missing exit code counts as 0 here, so a wrong seed that is accepted fails the check just
    // as a clean exit does.
    EXPECT_NE(outcome.exit.value_or(0), 0) << wrong;
    EXPECT_THAT(outcome.errors, HasSubstr(std::string("--seed: takes a whole number from 0 to 18446744073709551615, "
                                                      "not \"") +
                                          wrong + "\""));
  }
  // 65536 is one above the highest port, the second value is a host name instead of a numeric
  // address, and the last option lacks its value.
  for (const std::vector<std::string>& wrong :
       std::vector<std::vector<std::string>>{{"--port", "65536"}, {"--listen", "localhost"}, {"--seed"}}) {
    EXPECT_NE(Read(wrong).exit.value_or(0), 0) << wrong[0];
  }
}

}  // namespace
}  // namespace server
