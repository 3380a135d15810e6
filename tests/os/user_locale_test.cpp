#include "os/user_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "scoped_env.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::ScopedEnv;
using fixture::TempDir;

// Numeric-only test locales, compiled with localedef from these sources: a
// comma separator, and the Arabic decimal separator U+066B, two bytes in
// UTF-8.
const struct {
  const char* name;
  const char* source;
} kTestLocales[] = {
    {"tt_COMMA.UTF-8",
     "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\ngrouping 3\n"
     "END LC_NUMERIC\n"},
    {"tt_ARABIC.UTF-8",
     "LC_NUMERIC\ndecimal_point \"<U066B>\"\nthousands_sep \"<U066C>\"\ngrouping 3\n"
     "END LC_NUMERIC\n"},
};

// False when localedef or its UTF-8 character map is missing.
bool compileTestLocales(const TempDir& dir) {
  for (const auto& locale : kTestLocales) {
    const std::string source = dir.write(std::string(locale.name) + ".src", locale.source);
    const std::string output = dir.file(locale.name);
    // Without the other categories localedef warns and exits 1; the numeric
    // part is all the test needs.
    const std::string command =
        "localedef -c -f UTF-8 -i '" + source + "' '" + output + "' >/dev/null 2>&1";
    static_cast<void>(std::system(command.c_str()));
    if (!std::filesystem::exists(output + "/LC_NUMERIC")) return false;
  }
  return true;
}

// While LOCPATH is set, glibc's newlocale leaks its list of search paths at
// every call; that memory is not ours to free. Only the rows that need the
// test locales set LOCPATH, so the rest still show any leak of our own.
class GlibcPathLeakAllowed {
 public:
#if defined(__SANITIZE_ADDRESS__)
  GlibcPathLeakAllowed() {
    __lsan_disable();
  }
  ~GlibcPathLeakAllowed() {
    __lsan_enable();
  }
#else
  GlibcPathLeakAllowed() = default;
#endif
  GlibcPathLeakAllowed(const GlibcPathLeakAllowed&) = delete;
  GlibcPathLeakAllowed& operator=(const GlibcPathLeakAllowed&) = delete;
};

TEST(UserLocale, SeparatorFromTheEnvironment) {
  const TempDir dir;
  if (!compileTestLocales(dir)) GTEST_SKIP() << "localedef cannot build the test locales";
  // The test locales first, then the system's, for C.UTF-8.
  const std::string testLocalePath = dir.path() + ":/usr/lib/locale";
  const std::optional<std::string> unset;
  const struct {
    const char* name;
    std::optional<std::string> all, numeric, ctype, lang;
    char separator;
    bool usesTestLocale;
  } cases[] = {
      {"nothing set: the C locale", unset, unset, unset, unset, '.', false},
      {"LANG", unset, unset, unset, "C.UTF-8", '.', false},
      {"a comma from LC_NUMERIC", unset, "tt_COMMA.UTF-8", unset, "C.UTF-8", ',', true},
      {"a two-byte separator falls back", unset, "tt_ARABIC.UTF-8", unset, "C.UTF-8", '.', true},
      {"LC_CTYPE over LANG", unset, unset, "C", "C.UTF-8", '.', false},
      {"LC_ALL over the rest", "C", "tt_COMMA.UTF-8", "C.UTF-8", "C.UTF-8", '.', true},
      {"an unknown locale falls back", "xx_NOWHERE.UTF-8", unset, unset, unset, '.', false},
  };
  for (const auto& c : cases) {
    const ScopedEnv path("LOCPATH", c.usesTestLocale ? std::optional(testLocalePath) : unset);
    std::optional<GlibcPathLeakAllowed> leakAllowed;
    if (c.usesTestLocale) leakAllowed.emplace();
    const ScopedEnv all("LC_ALL", c.all);
    const ScopedEnv numeric("LC_NUMERIC", c.numeric);
    const ScopedEnv ctype("LC_CTYPE", c.ctype);
    const ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(localeDecimalSeparator(), c.separator) << c.name;
    // The process's own locale stays the C locale of start-up.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C") << c.name;
    EXPECT_STREQ(std::localeconv()->decimal_point, ".") << c.name;
  }
}

}  // namespace
}  // namespace os
