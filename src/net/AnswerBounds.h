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

// A figure of the save code: the JSON text of what only this device keeps, which the server holds for the account and
// hands back at a load. The game writes each member as a text: an amount as the top bar shows it (1.2A), with at most
// `mostDigits` digits; any other figure as a whole number in decimal, from `least` to `most`.
struct SaveCodeBound {
  std::string_view member;
  int64_t least = 0;
  int64_t most = 0;
  int mostDigits = 0;  // none but for an amount
};

// Every bound. Of two rows for one field, the first counts.
std::span<const FigureBound> FigureBounds();
std::span<const TextBound> TextBounds();
std::span<const SaveCodeBound> SaveCodeBounds();
// A verified answer with each figure brought within its bound, or nothing if all were within. What was cut is logged.
std::optional<Packet> WithinBounds(const Packet& packet);
// The same for a save code. A figure that is no number, or no text, is left out; a text that is no JSON object has no
// figures.
std::optional<std::string> SaveCodeWithinBounds(std::string_view saveCode);
