// The command line of vedan-server, which runs the game's server by itself.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "server/Options.h"
#include "server/TcpServer.h"

namespace server {

struct ServerCommand {
  Options options;
  std::string address = TcpServer::kLoopback;
  int port = TcpServer::kDefaultPort;
  bool verbose = false;
};

// Where vedan-server keeps its accounts unless told otherwise: beside the game's data, in a file of its own, so that
// the game's built-in server and this one never serve one account at once.
std::filesystem::path DefaultServerDatabase();

// Reads the arguments that follow the program's name. Nothing when the program is to go on; else the code with which
// it is to end at once, after its help or version on `output` or a mistake named on `errors`.
std::optional<int> ReadServerCommand(const std::vector<std::string>& arguments, ServerCommand& command,
                                     std::ostream& output, std::ostream& errors);

// What a running server tells its operator: where it listens, where the accounts are, and its seed.
std::string DescribeServer(const ServerCommand& command, int port);

}  // namespace server
