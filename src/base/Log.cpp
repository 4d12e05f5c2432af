/*
 * Writes prefixed lines to standard error, some only while a flag is set.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>

namespace Logger {
namespace {

std::atomic<bool> verbose = false;

void Print(std::string_view message) {
  // A string_view need not end in a zero, so its length goes along.
  std::fprintf(stderr, "vedan: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

bool Verbose() {
  return verbose;
}

void Verbose(bool on) {
  verbose = on;
}

void Detail(std::string_view message) {
  if (verbose) Print(message);
}

void Error(std::string_view message) {
  Print(message);
}

}  // namespace Logger
