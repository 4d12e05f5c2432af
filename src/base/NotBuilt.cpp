/*
 * Logs each calling place once, from whichever thread it is reached.
 */
#include "base/NotBuilt.h"

#include <mutex>
#include <set>

#include "base/Format.h"
#include "base/Log.h"

void NotBuilt(const char* file, int line, const char* function) {
  static std::mutex lock;
  static std::set<std::pair<const char*, int>> seen;
  const std::scoped_lock guard(lock);
  // A place counts as seen even when Detail prints nothing.
  if (seen.emplace(file, line).second) Logger::Detail(Format("{0}:{1}: {2} is not built yet", file, line, function));
}
