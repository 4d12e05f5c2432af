// The two queues through which the socket thread hands packets and connection changes to the main thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <queue>

#include "protocol/ReceiveBuffer.h"

enum class NETWORK_EVENT : uint8_t { Connected, Disconnected };

// There is one consumer, so a queue that Has... reported as filled is still filled for Dequeue....
class NetEventManager {
 public:
  void EnqueueNetworkEvent(NETWORK_EVENT event) { Push(m_NetworkEvents, event); }
  bool HasEvent() const { return IsFilled(m_NetworkEvents); }
  NETWORK_EVENT DequeueNetworkEvent() { return Pop(m_NetworkEvents); }

  void EnqueueNetworkMsg(Packet packet) { Push(m_NetworkPacketEvents, std::move(packet)); }
  bool HasMsg() const { return IsFilled(m_NetworkPacketEvents); }
  Packet DequeueNetworkMsg() { return Pop(m_NetworkPacketEvents); }

 private:
  template <class T>
  void Push(std::queue<T>& queue, T entry) {
    std::scoped_lock lock(m_CSEvent);
    queue.push(std::move(entry));
  }

  template <class T>
  bool IsFilled(const std::queue<T>& queue) const {
    std::scoped_lock lock(m_CSEvent);
    return !queue.empty();
  }

  template <class T>
  T Pop(std::queue<T>& queue) {
    std::scoped_lock lock(m_CSEvent);
    T entry = std::move(queue.front());
    queue.pop();
    return entry;
  }

  mutable std::mutex m_CSEvent;
  std::queue<NETWORK_EVENT> m_NetworkEvents;
  std::queue<Packet> m_NetworkPacketEvents;
};
