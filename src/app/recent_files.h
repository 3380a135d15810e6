#pragma once

#include <QString>
#include <functional>
#include <string>

class QMenu;
class QObject;

// The sample files opened lately, remembered between runs, most recent
// first, and the menu Open Recent that offers them again.
class RecentFiles {
 public:
  using Open = std::function<void(const QString& path)>;
  // Fills menu; choosing a file hands its path to open while context lives.
  RecentFiles(QMenu* menu, QObject* context, Open open);

  // path becomes the most recent file, and the menu shows it first.
  void remember(const std::string& path);

 private:
  void fillMenu();

  QMenu* menu_;
  QObject* context_;
  Open open_;
};
