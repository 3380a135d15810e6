#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QMenu;
class QObject;

// The sample files opened lately, remembered between runs, most recent
// first, and the menu Open Recent that offers them again. A path is the
// bytes the file system knows the file by, so that a name that is not UTF-8
// opens again.
class RecentFiles {
  Q_DECLARE_TR_FUNCTIONS(RecentFiles)

 public:
  static constexpr std::size_t kMostFiles = 6;

  using Open = std::function<void(const std::string& path)>;
  // Fills menu. Choosing a file hands its path to open while context lives;
  // a file that is gone is told in a message and taken off instead.
  RecentFiles(QMenu* menu, QObject* context, Open open);

  // path becomes the most recent file, and the menu shows it first.
  void remember(const std::string& path);

  // The files the menu offers, most recent first: at most kMostFiles of
  // what the settings hold, each an absolute path, each once. Anything else
  // there is passed over.
  static std::vector<std::string> files();

 private:
  void choose(const std::string& path);
  void store(const std::vector<std::string>& files);
  void fillMenu();

  QMenu* menu_;
  QObject* context_;
  Open open_;
};
