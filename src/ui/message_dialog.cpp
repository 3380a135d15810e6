/*
 * Shows a plain-text message in a modal dialog with one OK button. showMessage turns the bytes
 * into a QString, the constructor expands the tabs and fixes the label's width, and showEvent
 * centres the window once its size is known.
 */
#include "ui/message_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/application_title.h"
#include "ui/local_text.h"

namespace ui {
namespace {

constexpr char kOk[] = QT_TRANSLATE_NOOP("ui::MessageDialog", "OK");
constexpr int kTabWidth = 8;

// A dialog without a parent goes by the primary screen, both for its width limit and for its
// centring.
QScreen* screenOf(const QWidget* parent) {
  if (parent != nullptr && parent->screen() != nullptr) return parent->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

QString expandTabs(const QString& text) {
  QString expanded;
  int column = 0;
  for (const QChar c : text) {
    if (c == u'\t') {
      // Fills up to the next multiple of 8: after "ab" the column is 2, so 6 spaces follow; at
      // column 8 a tab gives a full 8.
      const int spaces = kTabWidth - column % kTabWidth;
      expanded += QString(spaces, u' ');
      column += spaces;
    } else {
      expanded += c;
      column = c == u'\n' ? 0 : column + 1;
    }
  }
  return expanded;
}

MessageDialog::MessageDialog(const QString& text, QWidget* parent)
    : QDialog(parent), label_(new QLabel(expandTabs(text))) {
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(tr(kOk), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  // Esc rejects a QDialog by itself; either way the message is dismissed.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  label_->setTextFormat(Qt::PlainText);  // numbers and words, never markup
  label_->setWordWrap(true);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(buttons);
  // The window keeps to its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setWindowTitle(applicationTitle());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  const QRect screen = screenOf(parent)->availableGeometry();
  // Text and margins together take at most half the screen's width; longer lines wrap.
  const int widest =
      screen.width() / 2 - layout->contentsMargins().left() - layout->contentsMargins().right();
  const int natural = label_->fontMetrics().horizontalAdvance(label_->text());
  label_->setFixedWidth(qMin(natural + 1, widest));
}

void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred once its size is final, which the layout settles only on show.
  QRect frame = frameGeometry();
  frame.moveCenter(screenOf(parentWidget())->availableGeometry().center());
  move(frame.topLeft());
}

// Returns the text as shown, with spaces where the message had tabs.
QString MessageDialog::text() const {
  return label_->text();
}

void showMessage(std::string_view message) {
  MessageDialog dialog(fromLocalBytes(message), QApplication::activeWindow());
  // Blocks in its own event loop until the message is dismissed.
  dialog.exec();
}

}  // namespace ui
