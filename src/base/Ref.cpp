/*
 * Frees the Life that an object shares with its Refs and reports the use of a dead or empty Ref.
 */
#include "base/Ref.h"

#include <stdexcept>

#include "base/Format.h"
#include "base/TypeName.h"

void Tracked::Life::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
  std::string type = TypeName(pointerType);
  // Drops the star: Ref passes typeid(T*), which works for an incomplete T too.
  type.pop_back();
  throw std::logic_error(Format("used {0} Ref<{1}>", wasSet ? "a dead" : "an empty", type));
}
