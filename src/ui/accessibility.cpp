#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <string>

#include "ui/sample_label.h"

namespace ui {
namespace {

// The label's sample as read-only text. Offsets count UTF-16 units, as Qt's
// text interfaces do. Every answer shares or slices the label's own decoded
// text: a sample can be a hundred megabytes, and a screen reader asks for
// its text in pieces, each of which must not cost a copy of the whole.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleLabel(SampleLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return sampleText();
    return QAccessibleWidget::text(kind);
  }

  QString text(int startOffset, int endOffset) const override {
    const QString& whole = sampleText();
    if (startOffset == 0 && endOffset >= whole.size()) return whole;
    return whole.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(sampleText().size()); }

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
  const QString& sampleText() const {
    return qobject_cast<const SampleLabel*>(widget())->shownText();
  }
};

// Qt asks for each class name of an object, the most derived first, and
// asks the installed factories before its own. So a widget reaches the name
// "QWidget" only when no Qt class below it had an answer: a top-level one is
// then a plain window such as ours. The label is asked for under its own
// name, before any base class's.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
  if (auto* label = qobject_cast<SampleLabel*>(object)) return new AccessibleLabel(label);
  auto* widget = qobject_cast<QWidget*>(object);
  if (className == u"QWidget" && widget != nullptr && widget->isWindow()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  QAccessible::installFactory(accessibleInterface);
}

}  // namespace ui
