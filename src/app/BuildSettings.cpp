/*
 * Returns the values of four macros that the build defines, so that callers need only the
 * functions.
 */
#include "app/BuildSettings.h"

namespace BuildSettings {

std::string_view Version() {
  return VEDAN_VERSION;
}

std::string_view StoreLink() {
  return VEDAN_STORE_LINK;
}

std::string_view BoardLink() {
  return VEDAN_BOARD_LINK;
}

std::string_view SupportSite() {
  return VEDAN_SUPPORT_SITE;
}

}  // namespace BuildSettings
