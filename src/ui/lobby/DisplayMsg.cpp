/*
 * Keeps waiting lines in one deque, from whose front Take serves, adding at most one tip per call.
 */
#include "ui/lobby/DisplayMsg.h"

#include <algorithm>
#include <vector>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/TextRecords.h"

void DisplayMsg::Add(Line line) {
  // News goes to the very front, so of two waiting items the later is taken first.
  m_Lines.insert(line.type == DisplayMsgType::DisplayMsg_Normal ? m_Lines.end() : m_Lines.begin(), std::move(line));
}

void DisplayMsg::AddRandomTip() {
  std::vector<const DBMessage*> all;
  std::vector<const DBMessage*> unqueued;
  for (const DBMessage& tip : DBMgr::Inst().GetAll<DBMessage>()) {
    all.push_back(&tip);
    if (std::ranges::count(m_Lines, tip.Message, &Line::text) == 0) unqueued.push_back(&tip);
  }
  if (all.empty()) return;
  // Once every tip is queued, repeats are allowed.
  Add({Constant::staticRandom.Pick(unqueued.empty() ? all : unqueued)->Message, DisplayMsgType::DisplayMsg_Normal});
}

std::optional<DisplayMsg::Line> DisplayMsg::Take() {
  if (m_Lines.empty()) return std::nullopt;
  Line line = std::move(m_Lines.front());
  m_Lines.pop_front();
  if (m_Lines.size() < Display_Msg_Queue_Limit) AddRandomTip();
  return line;
}
