#pragma once

#include <string>

#include "base/DateTime.h"

// "hh:mm:ss", with as many hours as it takes. A time that has run out shows as zero.
std::string CountdownText(TimeSpan left);
