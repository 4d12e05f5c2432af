// The game server by itself, for `vedan --server`.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Log.h"
#include "base/Random.h"
#include "server/TcpServer.h"

int main(int argc, char** argv) try {
  server::Options options{.database = "vedan-accounts.sqlite", .seed = Random::FreshSeed()};
  std::string address = server::TcpServer::kLoopback;
  int port = server::TcpServer::kDefaultPort;
  bool verbose = false;

  CLI::App app("The server of Vedan.", "vedan-server");
  app.set_version_flag("--version", VEDAN_VERSION);
  app.add_option("--listen", address, "The IPv4 address to listen on")->capture_default_str();
  app.add_option("--port", port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
  app.add_option("--database", options.database, "The file of the accounts")->capture_default_str();
  app.add_option("--seed", options.seed, "The seed of the server's draws");
  app.add_flag("--developer", options.allowDeveloperRequests, "Answer the requests that hand out goods for testing");
  app.add_flag("--verbose", verbose, "Log refused requests");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  Logger::Verbose(verbose);

  // Blocked before the server's thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::TcpServer running(options, address, port);
  std::cout << "Listening on " << address << ':' << running.Port() << std::endl;
  int received = 0;
  return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
  Logger::Error(error.what());
  return 1;
}
