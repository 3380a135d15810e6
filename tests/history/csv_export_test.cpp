// Export CSV of the history: fields a spreadsheet reads as text or numbers,
// never as formulas; an export that fails tells why and leaves an earlier
// file as it was; only regular files are written; and the same from the
// command line, without a display.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <ctime>

#include "history/csv_export.h"
#include "history/history_reader.h"
#include "history_fixture.h"
#include "os/child_process.h"

using history::fixture::trialOf;

namespace {

// A file that is missing or cannot be opened reads as empty, which the checks for "no file left"
// count on.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. It is closed on return, so the bytes are out of the buffer before a
// caller sets a limit.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Exports every trial of the history at historyPath to path, newest first.
std::optional<QString> exportAll(const QString& historyPath, const QString& path) {
  // The reader lives only for this call, so the history is closed again before a test compares or
  // copies it.
  history::HistoryReader reader(QFile::encodeName(historyPath), QStringLiteral("export"));
  if (auto error = reader.open()) return error;
  return history::exportHistoryCsv(reader, history::readScope(reader.database(), QString()),
                                   history::TrialColumns::date, Qt::DescendingOrder, path);
}

// Also the whole output for a history with no trials. Rows end in CR LF, the titles included.
const QByteArray kTitles =
    "Date,Sample,Line,Characters,Seconds,CPS,WPM,Accuracy (%),Corrections\r\n";

// What one run of the program left behind. A status of -1 stands for a run that timed out or
// crashed, so it matches no expected status.
struct Run {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

}  // namespace

// Qt Test calls initTestCase first, then each test once for every row its _data slot adds. The
// tests share one temporary folder and the two histories written at the start, so they must leave
// those histories unchanged and use file names of their own or remove leftovers first.
class CsvExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void fieldsAreQuoted();
  void formulasAreText_data();
  void formulasAreText();
  void figuresAreNumbers();
  void writesOnlyRegularFiles_data();
  void writesOnlyRegularFiles();
  void failureKeepsTheEarlierFile_data();
  void failureKeepsTheEarlierFile();
  void fromTheCommandLine_data();
  void fromTheCommandLine();

 private:
  Run program(const QStringList& arguments, const QString& standardOutput = {}) const;

  QTemporaryDir dir_;
  QString history_;  // trials of known values
  QString long_;     // enough trials to fill a small disk
};

void CsvExportTest::initTestCase() {
  // Times are written local: this test's zone is UTC.
  qputenv("TZ", "UTC");
  ::tzset();
  history_ = dir_.filePath(QStringLiteral("history.sqlite"));
  // Three characters at 2 a second, on the first day; the second trial is a day later and so comes
  // first in an export. figuresAreNumbers spells out these values, so a change here must be made
  // there too.
  history::TrialRecord first = trialOf("abc", 2, 1, 0, 0.971);
  first.corrections = 1;
  first.line = 3;
  history::fixture::writeTrials(history_, {first, trialOf("=HYPERLINK(\"http://x\")", 4, 2)});
  long_ = dir_.filePath(QStringLiteral("long.sqlite"));
  QList<history::TrialRecord> trials;
  // A row holds at least 43 bytes, 19 of date, a comma and 23 of sample, so 2000 rows pass 86000
  // bytes: more than both the 4096-byte limit and the 64k disk of the failure test.
  for (int i = 0; i < 2000; ++i) trials << trialOf("a sample of some length", 3, 1, i % 600);
  history::fixture::writeTrials(long_, trials);
}

// Runs the built program as a user would, on the history under dir_/data. With standardOutput
// given, the output goes to that file and Run::out stays empty.
Run CsvExportTest::program(const QStringList& arguments, const QString& standardOutput) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without these the program can reach no display, so an export that needed one would fail here
  // even on a desktop.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  // The history is <data home>/typetrial/history.sqlite.
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
  process.setProcessEnvironment(environment);
  if (!standardOutput.isEmpty()) process.setStandardOutputFile(standardOutput);
  process.start(QStringLiteral(TYPETRIAL_PROGRAM), arguments);
  Run run;
  // On a timeout the default Run is returned, and the process is killed as QProcess is destroyed.
  if (!process.waitForFinished(60000)) return run;
  // After a crash exitCode() means nothing, so it is not passed on.
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// Only a comma, a quote or a line break brings on the quotes, and a quote inside is doubled: "no"
// becomes ""no"".
void CsvExportTest::fieldsAreQuoted() {
  QCOMPARE(history::csvField(QStringLiteral("plain \u042F")), QStringLiteral("plain \u042F"));
  QCOMPARE(history::csvField(QStringLiteral("one, two")), QStringLiteral("\"one, two\""));
  QCOMPARE(history::csvField(QStringLiteral("she said \"no\"")),
           QStringLiteral("\"she said \"\"no\"\"\""));
  QCOMPARE(history::csvField(QStringLiteral("line\nbreak\r")), QStringLiteral("\"line\nbreak\r\""));
}

void CsvExportTest::formulasAreText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("field");
  // The apostrophe goes in before the quoting, so it stands inside the quotes, where a spreadsheet
  // sees it as the first character of the field.
  QTest::newRow("=") << QStringLiteral("=HYPERLINK(\"http://x\",\"y\")")
                     << QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"");
  QTest::newRow("+") << QStringLiteral("+1+1") << QStringLiteral("'+1+1");
  QTest::newRow("-") << QStringLiteral("-5 degrees") << QStringLiteral("'-5 degrees");
  QTest::newRow("@") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
  QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
  QTest::newRow("CR, quoted too") << QStringLiteral("\r=1") << QStringLiteral("\"'\r=1\"");
  // Only the first character makes a formula.
  QTest::newRow("= further in") << QStringLiteral("a=b") << QStringLiteral("a=b");
  QTest::newRow("a space first") << QStringLiteral(" =1") << QStringLiteral(" =1");
  QTest::newRow("empty") << QString() << QString();
}

void CsvExportTest::formulasAreText() {
  QFETCH(QString, text);
  QFETCH(QString, field);
  QCOMPARE(history::csvTextField(text), field);
}

// Checks the figures against each other: 3 characters in 1.50 s are 2.00 a second, and at five
// characters a word 2 * 60 / 5 = 24.0 words a minute. The share 0.971 is written as 97.1. The
// numbers stand unquoted, and only the sample gets the apostrophe.
void CsvExportTest::figuresAreNumbers() {
  const QString csv = dir_.filePath(QStringLiteral("known.csv"));
  QCOMPARE(exportAll(history_, csv), std::nullopt);
  QCOMPARE(contents(csv), kTitles +
                              "2026-12-02 10:00:00,\"'=HYPERLINK(\"\"http://x\"\")\",1,22,5.50,"
                              "4.00,48.0,90.0,0\r\n"
                              "2026-12-01 10:00:00,abc,3,3,1.50,2.00,24.0,97.1,1\r\n");
}

void CsvExportTest::writesOnlyRegularFiles_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("told");
  QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
  QTest::newRow("a link to a FIFO")
      << QStringLiteral("link") << QStringLiteral("not a regular file");
  QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
  QTest::newRow("the history itself")
      << QStringLiteral("history") << QStringLiteral("the history itself");
}

// Each kind of target must be refused with a message that starts with the path as it was given,
// and must still be there unchanged afterwards.
void CsvExportTest::writesOnlyRegularFiles() {
  QFETCH(QString, kind);
  QFETCH(QString, told);
  QString path = dir_.filePath(kind);
  if (kind == QStringLiteral("fifo") || kind == QStringLiteral("link")) {
    const QString fifo = dir_.filePath(kind + QStringLiteral(".fifo"));
    // Nothing reads this FIFO, so an export that simply opened it for writing would block and hang
    // the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QStringLiteral("link")) {
      QVERIFY(QFile::link(fifo, path));
    } else {
      path = fifo;
    }
  } else if (kind == QStringLiteral("folder")) {
    QVERIFY(QDir().mkpath(path));
  } else {
    path = history_;
  }
  const QByteArray historyBefore = contents(history_);
  const std::optional<QString> error = exportAll(history_, path);
  QVERIFY(error);
  QVERIFY2(error->startsWith(path + QStringLiteral(": ")) && error->contains(told),
           qPrintable(*error));
  // lstat does not follow a link, so a link replaced by a regular file would show up here. The
  // history is a regular file anyway, and the comparison of its bytes below covers it.
  struct stat after {};
  QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
  QVERIFY(!S_ISREG(after.st_mode) || kind == QStringLiteral("history"));
  QCOMPARE(contents(history_), historyBefore);
}

void CsvExportTest::failureKeepsTheEarlierFile_data() {
  QTest::addColumn<QString>("limit");
  QTest::addColumn<bool>("earlier");
  for (const char* limit : {"file size", "full disk"}) {
    QTest::addRow("%s, over an earlier export", limit) << QString::fromLatin1(limit) << true;
    QTest::addRow("%s, to a new name", limit) << QString::fromLatin1(limit) << false;
  }
}

// Writing stops partway, as it does on a full disk: the kernel's limit on a
// process's file size everywhere; a full small disk where a private mount of
// one may be made.
void CsvExportTest::failureKeepsTheEarlierFile() {
  QFETCH(QString, limit);
  QFETCH(bool, earlier);
  const bool fullDisk = limit == QStringLiteral("full disk");
  // Each row gets its own folder, so the listing of files left behind holds nothing from another
  // row.
  const QString folder = dir_.filePath(QStringLiteral("%1-%2").arg(fullDisk).arg(earlier));
  QVERIFY(QDir().mkpath(folder));
  const QString csv = folder + QStringLiteral("/trials.csv");
  const QByteArray before = "an earlier export\r\n";
  // Run in a child because the limits stick to a process: a lowered hard limit cannot be raised
  // again without privilege. The child returns one string, and the checks are made on it
  // afterwards.
  const std::string outcome = os::fixture::inChild([&]() -> std::string {
    // The history is read before the limit, as it would be on another disk.
    history::HistoryReader reader(QFile::encodeName(long_), QStringLiteral("limited"));
    if (auto error = reader.open()) return error->toStdString();
    const history::Scope scope = history::readScope(reader.database(), QString());
    if (fullDisk) {
      // The order matters: a mount namespace of its own first, then every mount made private so
      // that nothing spreads back to the system, and only then the small disk over the folder.
      // Without the rights for this the row is skipped.
      if (::unshare(CLONE_NEWNS) != 0 ||
          ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        return "skip: no private mount may be made here";
      }
      // Written after the mount, which would otherwise hide it, and before the filler, which
      // leaves no room.
      if (earlier && !writeFile(csv, before)) return "no earlier file";
      // The rest of the disk filled.
      QFile filler(folder + QStringLiteral("/filler"));
      // Unbuffered, so that each write reaches the disk and a full one shows as a short count or
      // -1, which ends the loop below.
      if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return "no filler";
      while (filler.write(QByteArray(512, 'x')) == 512) {
      }
    } else {
      if (earlier && !writeFile(csv, before)) return "no earlier file";
      // The signal's default action ends the process. Ignored, it lets the write fail with EFBIG
      // instead, which the export can report.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    const std::optional<QString> error = history::exportHistoryCsv(
        reader, scope, history::TrialColumns::date, Qt::DescendingOrder, csv);
    // Hidden files are listed too, so a temporary file the export left behind would be seen.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.removeAll(QStringLiteral("filler"));
    // Message, content and file names, joined by " | ". With no earlier file the last two are
    // empty and the string ends in " |  | ".
    return (error ? error->toStdString() : std::string("exported")) + " | " +
           contents(csv).toStdString() + " | " + left.join(u' ').toStdString();
  });
  if (outcome.starts_with("skip: ")) QSKIP(outcome.c_str());
  // The system's texts for ENOSPC and EFBIG, which must follow the path in the message.
  const std::string reason = fullDisk ? "No space left on device" : "File too large";
  QVERIFY2(outcome.starts_with(csv.toStdString() + ": " + reason), outcome.c_str());
  // The earlier file as it was, and no other beside it.
  QVERIFY2(outcome.ends_with(earlier ? " | " + before.toStdString() + " | trials.csv" : " |  | "),
           outcome.c_str());
}

void CsvExportTest::fromTheCommandLine_data() {
  QTest::addColumn<QString>("history");  // what the history is
  QTest::addColumn<QString>("target");   // where the CSV goes
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("told");  // what the one line on standard error holds
  const QString trials = QStringLiteral("trials");
  const QString out = QStringLiteral("-");
  QTest::newRow("to standard output") << trials << out << 0 << QString();
  QTest::newRow("to a file") << trials << QStringLiteral("file") << 0 << QString();
  QTest::newRow("no history yet: the titles") << QStringLiteral("none") << out << 0 << QString();
  QTest::newRow("onto a FIFO") << trials << QStringLiteral("fifo") << 1
                               << QStringLiteral("not a regular file");
  // Every write to /dev/full fails with ENOSPC, so the program must notice that its output was
  // lost and not exit with 0.
  QTest::newRow("to a full standard output")
      << trials << QStringLiteral("/dev/full") << 1
      << QStringLiteral("standard output: No space left on device");
  // A folder in the place of the database cannot be opened as one.
  QTest::newRow("a history that cannot be read")
      << QStringLiteral("folder") << out << 1 << QStringLiteral("history.sqlite: ");
}

// Sets up the history and the target for the row, runs the program, and compares its output byte
// for byte with an export made directly from the same history.
void CsvExportTest::fromTheCommandLine() {
  QFETCH(QString, history);
  QFETCH(QString, target);
  QFETCH(int, status);
  QFETCH(QString, told);
  const QString data = dir_.filePath(QStringLiteral("data/typetrial"));
  // Cleared for each row, so that "none" finds no history from the row before. The path must agree
  // with the XDG_DATA_HOME that program() sets.
  QDir(data).removeRecursively();
  QVERIFY(QDir().mkpath(data));
  const QString historyPath = data + QStringLiteral("/history.sqlite");
  if (history == QStringLiteral("trials")) {
    QVERIFY(QFile::copy(history_, historyPath));
  } else if (history == QStringLiteral("folder")) {
    QVERIFY(QDir().mkpath(historyPath));
  }
  const QString expectedCsv = dir_.filePath(QStringLiteral("expected.csv"));
  QFile::remove(expectedCsv);
  if (history == QStringLiteral("trials"))
    QCOMPARE(exportAll(historyPath, expectedCsv), std::nullopt);

  QString file = dir_.filePath(QStringLiteral("cli.csv"));
  QFile::remove(file);
  QString standardOutput;
  QStringList arguments{QStringLiteral("--export-history")};
  if (target == QStringLiteral("file")) {
    arguments << file;
  } else if (target == QStringLiteral("fifo")) {
    file = dir_.filePath(QStringLiteral("cli.fifo"));
    QFile::remove(file);
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    arguments << file;
  } else {
    arguments << QStringLiteral("-");
    // Any other target is a file that standard output is redirected to, while the program itself
    // is still told "-".
    if (target != QStringLiteral("-")) standardOutput = target;
  }
  const Run run = program(arguments, standardOutput);
  QCOMPARE(run.status, status);
  if (status == 0) {
    // Success is silent on standard error, so that a script sees only the CSV.
    QCOMPARE(run.err, QByteArray());
    const QByteArray written = target == QStringLiteral("file") ? contents(file) : run.out;
    QCOMPARE(written, history == QStringLiteral("none") ? kTitles : contents(expectedCsv));
    return;
  }
  // A failure is told in exactly one line that names the program, with nothing on standard output.
  QVERIFY2(run.err.startsWith("typetrial: ") && run.err.count('\n') == 1 && run.err.endsWith('\n'),
           run.err.constData());
  QVERIFY2(run.err.contains(told.toUtf8()), run.err.constData());
  QCOMPARE(run.out, QByteArray());
  if (target == QStringLiteral("fifo")) {
    // The FIFO must still be one, neither replaced nor removed.
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QVERIFY(S_ISFIFO(after.st_mode));
  }
}

// Starts only a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CsvExportTest)
#include "csv_export_test.moc"
