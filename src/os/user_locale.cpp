#include "os/user_locale.h"

#include <langinfo.h>
#include <locale.h>

namespace os {
namespace {

constexpr char kDefaultSeparator = '.';

// One category of the user's locale, loaded apart from the process's locale.
class UserLocale {
 public:
  explicit UserLocale(int categoryMask) : locale_(::newlocale(categoryMask, "", locale_t{})) {}
  ~UserLocale() {
    if (locale_ != locale_t{}) ::freelocale(locale_);
  }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  // The item's text, or nullptr when the locale could not be loaded.
  const char* item(nl_item what) const {
    return locale_ != locale_t{} ? ::nl_langinfo_l(what, locale_) : nullptr;
  }

 private:
  locale_t locale_;
};

}  // namespace

char localeDecimalSeparator() {
  const UserLocale numeric(LC_NUMERIC_MASK);
  const char* radix = numeric.item(RADIXCHAR);
  if (radix == nullptr || radix[0] == '\0' || radix[1] != '\0') return kDefaultSeparator;
  return radix[0];
}

}  // namespace os
