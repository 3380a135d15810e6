#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/write_window.h"

// Gives the window a sample as the user gives it one: a file of one line in
// dir, loaded.
inline void loadLine(WriteWindow& window, const QTemporaryDir& dir, const QByteArray& line) {
  const QString path = dir.filePath(QStringLiteral("sample.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QVERIFY(file.write(line + '\n') == line.size() + 1);
  file.close();
  window.loadSample(QFile::encodeName(path).toStdString());
}
