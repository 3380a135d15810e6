#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

class QLabel;

namespace ui {

// A plain modal message: no icon, the text wrapped to at most half the
// screen's width, one "OK" button that both Enter and Esc press. Titled
// with the application title and centred on the screen.
//
// Not a QMessageBox: that one picks its own width for the text (capped well
// below half of a wide screen), keeps a tab at its label's own stops rather
// than every eight columns, and centres on its parent, so the message would
// wrap and sit elsewhere. The error box is a QMessageBox (error_box.cpp).
class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MessageDialog(const QString& text, QWidget* parent = nullptr);

  QString text() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label_;
};

// Shows message (local bytes) and returns once it is dismissed; the rest of
// the program takes no input meanwhile, though its events, paints among
// them, are still delivered.
void showMessage(std::string_view message);

// Tab stops every eight columns, as a terminal would set them.
QString expandTabs(const QString& text);

}  // namespace ui
