#pragma once

#include <QObject>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "os/line_index.h"

// Counts a sample file's lines (os::LineIndex::build) on a thread of its
// own, so that the window goes on answering while a big file is looked
// through, and tells the outcome on the thread that made it. Destroyed before
// the end, it calls the count off and waits for its thread, which stops
// within one read; nothing it had still to tell arrives after that.
class LineCounter : public QObject {
  Q_OBJECT

 public:
  explicit LineCounter(std::string path, QObject* parent = nullptr);
  ~LineCounter() override;

  // Until counted or failed has been emitted.
  bool counting() const { return counting_; }

 signals:
  void counted(std::shared_ptr<const os::LineIndex> index);
  // What the count threw, IoError when the file could not be read.
  void failed(std::exception_ptr error);

 private:
  bool counting_ = true;
  // Last, so that it is stopped and joined before anything it uses goes.
  std::jthread thread_;
};
