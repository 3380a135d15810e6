#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/application_title.h"
#include "ui/local_text.h"

namespace ui {
namespace {

constexpr unsigned char kFullStop = '.';

}  // namespace

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // In UTF-8 and the single-byte sets every byte of a multi-byte character is
  // above 0x7F, so the last byte decides exactly as its lead byte would.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) text += '.';
  return text;
}

void showErrorBox(std::string_view message) {
  const std::string text = errorBoxText(message);
  QMessageBox box(QMessageBox::Critical, applicationTitle(), fromLocalBytes(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  box.exec();
}

}  // namespace ui
