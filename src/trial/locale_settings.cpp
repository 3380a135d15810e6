/*
 * Hands every caller the same mutable settings object, built on first call.
 */
#include "locale_settings.h"

namespace trial {

LocaleSettings& localeSettings() {
  static LocaleSettings settings;
  return settings;
}

}  // namespace trial
