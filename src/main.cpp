#include "main.h"

#include <QString>
#include <chrono>

#include "character_count.h"
#include "file_exists.h"
#include "fonts.h"
#include "locale_settings.h"
#include "message_dialog.h"
#include "report.h"
#include "text_file.h"
#include "trial.h"
#include "user_paths.h"

TForm1* Form1 = nullptr;

namespace {

constexpr char kCaption[] = "Write";
constexpr QPoint kPosition{168, 205};
constexpr QSize kClientSize{584, 418};
constexpr char kWindowFontFamily[] = "MS Sans Serif";
constexpr int kWindowFontPixels = 11;
constexpr char kTextFontFamily[] = "Lucida Console";
constexpr int kTextFontPixels = 19;

constexpr char kSampleCaption[] = "Sample text";
constexpr QRect kStaticText1Rect{16, 8, 553, 25};
constexpr QRect kEdit1Rect{16, 40, 553, 161};
constexpr QRect kValueListEditor1Rect{16, 216, 553, 193};
constexpr char kKeyTitle[] = "Character count";
constexpr char kValueTitle[] = "Time  (chars per second)";
constexpr std::chrono::milliseconds kTimerInterval{10};
// In the working directory, not the program's folder: each folder of samples
// is its own exercise.
constexpr char kSampleFileName[] = "file.txt";

// What a screen reader calls each control.
constexpr char kStaticText1Name[] = "Sample text";
constexpr char kEdit1Name[] = "Typing input";
constexpr char kValueListEditor1Name[] = "Results";

QString fromBytes(const std::string& bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : ui::Form(ui::sansSerifFont(kWindowFontFamily, kWindowFontPixels), parent),
      StaticText1(new ui::StaticText(this)),
      Edit1(new ui::Edit(this)),
      ValueListEditor1(new ui::ValueListEditor(this)),
      Timer1(new ui::Timer(this)) {
  OnCreate.connect(this, &TForm1::FormCreate);
  OnClose.connect(this, &TForm1::FormClose);
  Edit1->OnChange.connect(this, &TForm1::Edit1Change);
  Timer1->OnTimer.connect(this, &TForm1::Timer1Timer);

  setWindowTitle(kCaption);
  setDesignGeometry(kPosition, kClientSize);
  place(StaticText1, kStaticText1Rect);
  place(Edit1, kEdit1Rect);
  place(ValueListEditor1, kValueListEditor1Rect);
  const QFont textFont = scaledFont(ui::monospaceFont(kTextFontFamily, kTextFontPixels));
  StaticText1->setFont(textFont);
  Edit1->setFont(textFont);
  StaticText1->setCaption(kSampleCaption);
  ValueListEditor1->setTitles(kKeyTitle, kValueTitle);
  Timer1->setInterval(kTimerInterval);
  StaticText1->setAccessibleName(kStaticText1Name);
  Edit1->setAccessibleName(kEdit1Name);
  ValueListEditor1->setAccessibleName(kValueListEditor1Name);
  setTabOrder(Edit1, ValueListEditor1);
  Edit1->setFocus();
}

void TForm1::FormCreate() {
  runtime::TextFile sampleFile(kSampleFileName);
  sampleFile.openRead();
  const std::string sample = sampleFile.readLine();
  StaticText1->setCaption(sample);
  sampleFile.close();
}

void TForm1::FormClose() {
  const std::size_t characters = trial::characterCount(StaticText1->caption());
  const char separator = trial::localeSettings().decimalSeparator;
  ui::showMessage(trial::closingMessage(characters, trial::BestTime, trial::BestCps, separator));

  // The log is the user's to create; without it there is nothing to append to.
  const auto logPath = runtime::bestLogPath();
  if (!logPath || !runtime::fileExists(*logPath)) return;
  runtime::TextFile log(*logPath);
  log.openAppend();
  log.write(trial::logLine(characters, trial::BestTime, trial::BestCps, separator));
  log.writeLineEnd();
  log.close();
}

void TForm1::Edit1Change() {
  trial::Edit1Change(*this);
}

void TForm1::Timer1Timer() {
  trial::Timer1Timer();
}

std::string TForm1::inputText() const {
  return Edit1->text();
}

const std::string& TForm1::sampleText() const {
  return StaticText1->caption();
}

bool TForm1::timerEnabled() const {
  return Timer1->enabled();
}

void TForm1::enableTimer() {
  Timer1->setEnabled(true);
}

void TForm1::disableTimer() {
  Timer1->setEnabled(false);
}

void TForm1::insertResultRow(const std::string& key, const std::string& value) {
  ValueListEditor1->insertRow(fromBytes(key), fromBytes(value));
}

void TForm1::clearInput() {
  Edit1->clear();
}
