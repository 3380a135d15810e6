#include "accessibility.h"

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <string>

#include "form.h"
#include "static_text.h"

namespace ui {
namespace {

// The label's caption as read-only text. Offsets count UTF-16 units, as Qt's
// text interfaces do; the caption is converted at each query because a
// screen reader asks rarely and a sample can be megabytes long.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleLabel(StaticText* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return caption();
    return QAccessibleWidget::text(kind);
  }

  QString text(int startOffset, int endOffset) const override {
    return caption().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(caption().size()); }

  // Nothing in the label can be selected or holds a caret.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

  // Where each character is drawn depends on wrapping the label does not
  // keep, so positions are those of the whole box.
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QString caption() const {
    const std::string& bytes = static_cast<const StaticText*>(widget())->caption();
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
};

// Neither class declares Q_OBJECT, so Qt asks under its base class's name;
// the object itself tells which one it is.
QAccessibleInterface* accessibleInterface(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<StaticText*>(object)) return new AccessibleLabel(label);
  if (auto* window = dynamic_cast<Form*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  QAccessible::installFactory(accessibleInterface);
}

}  // namespace ui
