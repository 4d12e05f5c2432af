// What play can bring to the figures in the server's answers. The game's arithmetic trusts these bounds: a figure
// beyond them comes from no honest server, and is cut to the nearest that play brings, with a line in the log, before
// the answer reaches its handler.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "protocol/ReceiveBuffer.h"

struct FigureBound {
  std::string_view table;  // empty for a field of that name in any table
  std::string_view field;
  int64_t least;
  int64_t most;
  // For a figure whose meaning another field of its record gives, that field, a MatterType: the figure is then bound as
  // what that kind names, and a kind that names no bounded figure leaves it as it is. The least and most are unused.
  std::string_view kindField = {};
};

// A figure carried as text. Play brings it only as the server writes a whole number: digits without a sign or a leading
// zero, "0" for nothing.
struct TextBound {
  std::string_view table;  // empty for a field of that name in any table
  std::string_view field;
  int mostDigits;
};

// Every bound. Of two rows for one field, the first counts.
std::span<const FigureBound> FigureBounds();
std::span<const TextBound> TextBounds();
// A verified answer with each figure brought within its bound, or nothing if all were within. What was cut is logged.
std::optional<Packet> WithinBounds(const Packet& packet);
