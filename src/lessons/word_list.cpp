/*
 * Filters word files through drillWords and keeps the lowercase-initial words of the first file
 * that yields one.
 */
#include "lessons/word_list.h"

#include <fstream>

#include "lessons/drill.h"

namespace lessons {

WordList::WordList(std::vector<std::string> paths) : paths_(std::move(paths)) {}

const std::vector<std::string>& WordList::words() {
  if (words_) return *words_;
  // Engaged before reading, so a search that finds nothing is also remembered and not repeated.
  words_.emplace();
  for (const std::string& path : paths_) {
    std::ifstream list(path, std::ios::binary);
    if (!list) continue;
    std::string text;
    for (std::string line; std::getline(list, line);) text.append(line).push_back('\n');
    for (std::string& word : drillWords(text)) {
      if (word[0] >= 'a' && word[0] <= 'z') words_->push_back(std::move(word));
    }
    // A readable file without a fit word does not end the search.
    if (!words_->empty()) break;
  }
  return *words_;
}

}  // namespace lessons
