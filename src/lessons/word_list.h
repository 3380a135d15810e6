#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace lessons {

// Debian's word list (wamerican), where the package puts it.
inline constexpr const char* kWordListPaths[] = {"/usr/share/dict/words",
                                                 "/usr/share/dict/american-english"};

// The words a drill draws on when the sample file has too few of its own:
// the first word list of paths that can be read, read at the first call to
// words() and kept, so a run that drills nothing never reads it.
class WordList {
 public:
  explicit WordList(std::vector<std::string> paths = {std::begin(kWordListPaths),
                                                      std::end(kWordListPaths)});

  // Its plain lowercase words (isPlainWord), each once: a name would add a
  // Shift the drill is not about. Empty when no list can be read.
  const std::vector<std::string>& words();

 private:
  std::vector<std::string> paths_;
  std::optional<std::vector<std::string>> words_;
};

}  // namespace lessons
