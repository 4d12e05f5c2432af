/*
 * Plays one script and reports the outcome through the exit code. The command line and the
 * script's opening comment fill one Request over three parses; then a Driver on a local game or a
 * bare scene runs the script, which is given standard output to write to.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Faults.h"
#include "base/Log.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

struct Request {
  playtest::Options options;
  std::string script;
  std::string scene;
  bool verbose = false;
};

void Declare(CLI::App& app, Request& request) {
  playtest::Options& options = request.options;
  // Applies only to options added after it; a repeated option takes its last value instead of
  // being an error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--account", options.account, "new, early, late, or another of tests/accounts");
  app.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
  app.add_option("--seed", options.seed, "One seed always gives one run");
  app.add_option("--data-dir", options.dataFolder,
                 "Keep the settings and accounts here; by default they are discarded");
  app.add_option("--shot-dir", options.shotFolder, "Where the files of `shot` go");
  app.add_option("--scene", request.scene, "Play on that scene of the layouts instead of the game");
  app.add_flag("--verbose", request.verbose, "Print the game's log");
  app.add_option("SCRIPT", request.script, "The commands, one to a line; see docs/playtest.md")->required();
}

// A script may open with a comment of options, such as "# --account late".
std::string OptionsOf(const std::string& script) {
  // Without a line break, find gives npos and substr takes everything to the end.
  return script.starts_with("# --") ? script.substr(2, script.find('\n') - 2) : "";
}

// Works for pipes too, which have no size.
std::string ReadScript(const std::string& file) {
  std::ifstream in(file);
  if (!in || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read " + file);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App app("Plays a script against the real game and a local server, without a window.");
  Declare(app, request);
  try {
    app.parse(argc, argv);
    const std::string script = ReadScript(request.script);
    // SCRIPT is required, so a dummy word fills it here and the next parse puts the real path
    // back. Options absent from a parse leave their fields alone, so those of the script remain
    // unless given again.
    app.parse(OptionsOf(script) + " script");
    // Once more, so that the command line overrides the script.
    app.parse(argc, argv);

    Logger::Verbose(request.verbose);
    // Destroyed when the try block ends, before the faults are taken for the exit code.
    playtest::Driver driver(request.options,
                            request.scene.empty() ? playtest::MakeLocalGame() : playtest::MakeBareScene(request.scene));
    playtest::RunScript(driver, script, request.script, std::cout);
  } catch (const CLI::ParseError& error) {
    // A request for --help also arrives here, and exits with zero.
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  // Quitting may have faults of its own.
  return Faults::Take().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
