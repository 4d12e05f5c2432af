#pragma once

#include <string_view>

// The program's diagnostic output, on standard error. Safe from any thread.
namespace Logger {

bool Verbose();
void Verbose(bool on);

// Printed only under --verbose.
void Detail(std::string_view message);

// Always printed: something that the person running the program has to know.
void Error(std::string_view message);

}  // namespace Logger
