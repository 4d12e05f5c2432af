/*
 * Turns a whole script into functions before it runs the first of them, so that a mistake in the
 * last line is told before the game is played at all. ParseCommand makes a line into a Command
 * with its arguments already read, while "repeat" and "end" leave a Block instead. Unroll flattens
 * the blocks into a list of line indexes, and RunScript carries that out in order. Conditions are
 * functions as well, which Await wraps into commands.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <map>
#include <ostream>

#include "base/Text.h"
#include "engine/platform/Texts.h"
#include "engine/widgets/Label.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

// In seconds, for an "until" that names no time.
constexpr double kDefaultPatience = 30;

// Yields why it does not hold, or nothing when it does.
using Condition = std::function<std::optional<std::string>(Driver&)>;
using Command = std::function<void(Driver&)>;

// The caller builds `why` even when the condition holds, so it must be possible to build in both
// cases.
std::optional<std::string> Unless(bool holds, std::string why) {
  return holds ? std::nullopt : std::optional(std::move(why));
}

std::optional<std::string> CheckText(const std::string& path, const std::string& expected) {
  // Made anew for each check, since it holds only what was visible at that moment and a wait runs
  // frames between two checks.
  const Sight sight;
  const engine::Object* object = sight.Find(path);
  if (!object) return "it is not shown";
  const std::vector<std::string> texts = sight.Texts(*object);
  // One visible label at or below the object is enough, but its whole text must be equal. The
  // message lists everything that was there instead.
  return Unless(std::ranges::count(texts, expected) > 0, fmt::format("it says \"{}\"", fmt::join(texts, "\", \"")));
}

// Goes through a Label so that markup in the localized text is treated as in the labels that
// Sight::Texts reads.
std::string PlainTextOf(const std::string& key) {
  engine::Label label;
  label.Text(engine::Localized(key));
  return label.PlainText();
}

// Whether `name` is known is not checked here, since only the running game can tell.
Condition ParseComparison(const std::string& name, Words& words) {
  using Test = std::function<bool(const BigInteger&, const BigInteger&)>;
  // Static and unchanging, so the iterator that the returned lambda copies stays valid after this
  // function has returned.
  static const std::map<std::string, Test> kTests = {
      {"=", std::equal_to()},    {"==", std::equal_to()}, {"!=", std::not_equal_to()}, {"<", std::less()},
      {"<=", std::less_equal()}, {">", std::greater()},   {">=", std::greater_equal()}};
  const auto test = kTests.find(words.Take("OP"));
  if (test == kTests.end()) throw Failure(fmt::format("\"{}\" is no condition, and no comparison follows it", name));
  const std::optional<BigInteger> number = BigInteger::Parse(words.Take("NUMBER"));
  if (!number) throw Failure("NUMBER must be a whole number");
  return [=](Driver& driver) {
    const BigInteger value = driver.Value(name);
    return Unless(test->second(value, *number), fmt::format("{} is {}", name, value.ToString()));
  };
}

Condition ParseCondition(Words& words) {
  const std::string kind = words.Take("COND");
  // Any other first word is taken for the name of a value: "gold >= 100" arrives with the kind
  // "gold" and leaves the operator and the number to ParseComparison.
  if (kind != "shown" && kind != "hidden" && kind != "text" && kind != "key") return ParseComparison(kind, words);
  const std::string path = words.Take("PATH");
  if (kind == "shown") return [=](Driver&) { return Unless(Sight().Find(path), "it is not shown"); };
  if (kind == "hidden") return [=](Driver&) { return Unless(!Sight().Find(path), "it is shown"); };
  const std::string text = words.Take("TEXT");
  // The key is looked up when the condition is checked, not while the script is parsed, so it
  // follows the language that the game then has.
  return [=](Driver&) { return CheckText(path, kind == "key" ? PlainTextOf(text) : text); };
}

Command Await(Condition condition, double seconds) {
  return [=](Driver& driver) {
    // A condition yields nothing when it holds, hence the negation. After a timeout it is asked
    // once more, so that the reason describes the screen as it was left.
    if (!driver.WaitUntil([&] { return !condition(driver); }, seconds)) throw Failure(*condition(driver));
  };
}

Command ParseCommand(Words& words, std::ostream& out) {
  // Arguments are taken while the lambdas are made, not when they run. A missing one is thus found
  // during the check, and `words` need not outlive this call.
  const std::string name = words.Take("the command");
  if (name == "enter") return [](Driver& driver) { driver.Played().Enter(driver); };
  if (name == "drop") return [](Driver& driver) { driver.Played().DropConnection(); };
  if (name == "lose") return [](Driver& driver) { driver.Played().LoseNextAnswer(); };
  if (name == "restart") return &Driver::Restart;
  if (name == "back") return &Driver::Back;
  if (name == "audit") return &Driver::Audit;
  if (name == "wait") return [seconds = words.TakeAmount("SECONDS")](Driver& driver) { driver.Wait(seconds); };
  if (name == "away") return [seconds = words.TakeAmount("SECONDS")](Driver& driver) { driver.Away(seconds); };
  if (name == "tap") return [path = words.Take("PATH")](Driver& driver) { driver.Tap(path); };
  if (name == "try") return [path = words.Take("PATH")](Driver& driver) { driver.TryTap(path); };
  if (name == "twice") return [path = words.Take("PATH")](Driver& driver) { driver.Tap(path, 2); };
  if (name == "type") return [text = words.TakeRest("TEXT")](Driver& driver) { driver.Type(text); };
  if (name == "shot") return [file = words.Take("FILE")](Driver& driver) { driver.Shot(file); };
  if (name == "expect") return Await(ParseCondition(words), 0);
  if (name == "until") {
    const Condition condition = ParseCondition(words);
    // "until gold >= 100 5" gives up after 5 seconds; without the last word the default holds.
    return Await(condition, words.Empty() ? kDefaultPatience : words.TakeAmount("SECONDS"));
  }
  if (name == "monkey") {
    const int taps = ToInt(words.TakeAmount("TAPS"));
    const int mishaps = words.Empty() ? 0 : ToInt(words.TakeAmount("MISHAPS"));
    return [=](Driver& driver) { driver.Monkey(taps, mishaps); };
  }
  if (name == "drag") {
    const std::string path = words.Take("PATH");
    // The braces matter: they evaluate from left to right, so DX is read before DY. Function
    // arguments would not promise that order.
    const Vec2 distance{float(words.TakeNumber("DX")), float(words.TakeNumber("DY"))};
    return [=](Driver& driver) { driver.Drag(path, distance); };
  }
  if (name == "tree")
    return [&out, path = words.Empty() ? "" : words.Take("PATH")](Driver&) { out << Sight().Tree(path); };
  if (name == "print") {
    // The stream is held by reference and must outlive the command. RunScript makes, runs and
    // drops its commands within one call.
    return [&out, value = words.Take("VALUE")](Driver& driver) {
      out << fmt::format("{} = {}\n", value, driver.Value(value).ToString());
    };
  }
  throw Failure("there is no such command");
}

// A line's part in a block: "repeat N" opens one that runs N times, and "end" closes it.
struct Block {
  // Empty on a line that opens no block. A count of 0 leaves the body out of the order.
  std::optional<int> repeats;
  bool ends = false;
};

// The lines in the order in which they run, blocks unrolled, from `index` to the end of the block it stands in.
void Unroll(std::string_view name, const std::vector<Block>& blocks, size_t& index, bool inBlock,
            std::vector<size_t>& order) {
  for (; index < blocks.size(); ++index) {
    if (blocks[index].ends) {
      if (!inBlock) throw Failure(fmt::format("{}:{}: \"end\" closes no \"repeat\"", name, index + 1));
      // `index` stays on the "end" line, and the caller's loop then steps past it.
      return;
    }
    if (!blocks[index].repeats) {
      order.push_back(index);
      continue;
    }
    const size_t start = index;
    std::vector<size_t> body;
    ++index;
    // Inner blocks are already unrolled in `body` when it is copied. The lines repeat 2, tap,
    // repeat 3, back, end, end give the indexes 1, 3, 3, 3, 1, 3, 3, 3.
    Unroll(name, blocks, index, true, body);
    // A return at an "end" leaves `index` below the size, so reaching it means that none was
    // found.
    if (index == blocks.size()) throw Failure(fmt::format("{}:{}: \"repeat\" has no \"end\"", name, start + 1));
    for (int i = 0; i < *blocks[start].repeats; ++i) order.insert(order.end(), body.begin(), body.end());
  }
}

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::string_view name, std::ostream& out) {
  const std::vector<std::string> lines = Text::Split(script, '\n');
  const auto forEachLine = [&](const auto& work) {
    for (size_t index = 0; index < lines.size(); ++index) {
      try {
        work(index);
      } catch (const std::exception& error) {
        throw Failure(fmt::format("{}:{}: {}: {}", name, index + 1, Text::Trim(lines[index]), error.what()));
      }
    }
  };

  std::vector<Command> commands(lines.size());
  std::vector<Block> blocks(lines.size());
  forEachLine([&](size_t index) {
    Words words(lines[index]);
    if (words.Empty()) return;
    // A second Words only peeks at the first word, since ParseCommand takes the command's name
    // from `words` itself.
    const std::string first = Words(lines[index]).Take("the command");
    if (first == "repeat") {
      words.Take("repeat");
      blocks[index].repeats = ToInt(words.TakeAmount("TIMES"));
    } else if (first == "end") {
      words.Take("end");
      blocks[index].ends = true;
    } else {
      commands[index] = ParseCommand(words, out);
    }
    words.ExpectEnd();
  });
  std::vector<size_t> order;
  size_t start = 0;
  // Outside forEachLine, because its failures already name the script and the line.
  Unroll(name, blocks, start, false, order);
  for (const size_t index : order) {
    try {
      // Empty for a line without words, which Unroll still puts into the order.
      if (commands[index]) commands[index](driver);
    } catch (const std::exception& error) {
      // A line in a block is told by its place in the script, whichever round it fails in.
      throw Failure(fmt::format("{}:{}: {}: {}", name, index + 1, Text::Trim(lines[index]), error.what()));
    }
  }
}

}  // namespace playtest
