// The game server by itself, for `vedan --server`.
#include <signal.h>

#include <iostream>

#include "base/Log.h"
#include "server/Command.h"

int main(int argc, char** argv) try {
  server::ServerCommand command;
  if (const auto exit = server::ReadServerCommand({argv + 1, argv + argc}, command, std::cout, std::cerr)) return *exit;
  Logger::Verbose(command.verbose);

  // Blocked before the server's thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::TcpServer running(command.options, command.address, command.port);
  std::cout << server::DescribeServer(command, running.Port()) << std::flush;
  int received = 0;
  return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
  Logger::Error(error.what());
  return 1;
}
