#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "data/Matter.h"
#include "server/Stored.h"

namespace server {

struct Letter {
  int64_t uid = 0;
  int titleCode = 0;
  NetCommon::MatterType type{};
  int64_t value = 0;  // an amount, or the kind of item or hero
  DateTime expiry;

  STORED_FIELDS(uid, titleCode, type, value, expiry)
};

struct RewardState {
  std::vector<Letter> mail;

  STORED_FIELDS(mail)
};

}  // namespace server
