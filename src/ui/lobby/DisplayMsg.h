#pragma once

#include <deque>
#include <optional>
#include <string>

// A line of the ticker: a tip, a minigame announcement or a notice from the server.
enum class DisplayMsgType { DisplayMsg_Normal, DisplayMsg_CrashCar, DisplayMsg_Notify };

// The ticker's queue. Announcements and notices go first, and random tips keep it filled.
class DisplayMsg {
 public:
  static constexpr size_t Display_Msg_Queue_Limit = 5;

  struct Line {
    std::string text;  // of a tip, its key
    DisplayMsgType type{};
  };

  void Add(Line line);
  // One that is not queued yet, as long as the table has any.
  void AddRandomTip();
  std::optional<Line> Take();

 private:
  std::deque<Line> m_Lines;
};
