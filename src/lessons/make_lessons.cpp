// Writes the course's lessons, one file of lines each, from a word list:
//   typetrial_make_lessons /usr/share/dict/words OUTPUT_DIR
// Run by the build, so the lessons are made from the word list Debian ships
// and never copied from anywhere.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "lessons/course.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: typetrial_make_lessons WORD_LIST OUTPUT_DIR\n", stderr);
    return 2;
  }
  std::ifstream list(argv[1]);
  std::vector<std::string> words;
  for (std::string word; std::getline(list, word);) words.push_back(word);
  if (words.empty()) {
    std::fprintf(stderr, "typetrial_make_lessons: no words in %s\n", argv[1]);
    return 1;
  }
  for (const lessons::Lesson& lesson : lessons::course()) {
    const std::vector<std::string> lines = lessons::lessonLines(lesson, words);
    if (lines.size() < lessons::kLinesPerLesson) {
      std::fprintf(stderr, "typetrial_make_lessons: too few words for the lesson %s\n",
                   lesson.name);
      return 1;
    }
    const std::string path = std::string(argv[2]) + '/' + lesson.name + ".txt";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) file << line << '\n';
    if (!file.flush()) {
      std::fprintf(stderr, "typetrial_make_lessons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
