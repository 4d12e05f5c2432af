// The two queues through which the socket thread hands packets and connection changes to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <queue>

#include "protocol/ReceiveBuffer.h"

enum class NETWORK_EVENT : uint8_t { Connected, Disconnected };

// The consumer takes only what had been queued when it last called Admit, and it is the only one, so what Has...
// reports is still there for Dequeue....
class NetEventManager {
 public:
  void EnqueueNetworkEvent(NETWORK_EVENT event) { Push(m_NetworkEvents, event); }
  bool HasEvent() const { return m_NetworkEvents.admitted > 0; }
  NETWORK_EVENT DequeueNetworkEvent() { return Pop(m_NetworkEvents); }

  void EnqueueNetworkMsg(Packet packet) { Push(m_NetworkPacketEvents, std::move(packet)); }
  bool HasMsg() const { return m_NetworkPacketEvents.admitted > 0; }
  Packet DequeueNetworkMsg() { return Pop(m_NetworkPacketEvents); }

  // Lets the consumer take all that has been queued so far; what comes after waits for the next call.
  void Admit() {
    std::scoped_lock lock(m_CSEvent);
    m_NetworkEvents.admitted = m_NetworkEvents.entries.size();
    m_NetworkPacketEvents.admitted = m_NetworkPacketEvents.entries.size();
  }

 private:
  template <class T>
  struct Line {
    std::queue<T> entries;
    size_t admitted = 0;  // the consumer's: of the first entries
  };

  template <class T>
  void Push(Line<T>& line, T entry) {
    std::scoped_lock lock(m_CSEvent);
    line.entries.push(std::move(entry));
  }

  template <class T>
  T Pop(Line<T>& line) {
    std::scoped_lock lock(m_CSEvent);
    T entry = std::move(line.entries.front());
    line.entries.pop();
    --line.admitted;
    return entry;
  }

  std::mutex m_CSEvent;
  Line<NETWORK_EVENT> m_NetworkEvents;
  Line<Packet> m_NetworkPacketEvents;
};
