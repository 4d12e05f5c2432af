// The words of one line of a script, taken from left to right. Whatever is amiss throws Failure.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace playtest {

class Words {
 public:
  // Blanks separate words, except within double quotes, where \n, \" and \\ are escapes. '#' starts a comment.
  explicit Words(std::string_view line);

  bool Empty() const { return m_Words.empty(); }
  // `what` names the word in the complaint.
  std::string Take(std::string_view what);
  double TakeNumber(std::string_view what);
  // A number that is not negative.
  double TakeAmount(std::string_view what);
  // All that are left, joined by blanks.
  std::string TakeRest(std::string_view what);
  void ExpectEnd() const;

 private:
  std::deque<std::string> m_Words;
};

}  // namespace playtest
