#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <set>

class QDialog;
class QEvent;
class QKeyEvent;
class QWidget;

namespace ui {

// Keeps the keys typed ahead of a box, for where they were going. A box that
// a key or a menu opens in front of a typist takes the keyboard focus at
// once, while their fingers are still on their way: the next space would
// press its button and be lost, and so would every letter. For a moment
// after it shows, unless it is clicked first, each key that reaches the box
// goes on to the widget that had the focus when it opened; so do the
// repeats and the release of such a key, and of one held down when the box
// opened, however long they last. Then the box takes its keys as any box
// does.
class TypedAhead : public QObject {
  Q_OBJECT

 public:
  // A window that shows in front of a person is drawn within a frame or two,
  // and seen, and the typing stopped, within about a quarter of a second
  // more.
  static constexpr std::chrono::milliseconds kUnseenFor{400};

  // Watches box, as its child; typingTo is where its early keys go.
  TypedAhead(QWidget& box, QWidget* typingTo);
  ~TypedAhead() override;
  TypedAhead(const TypedAhead&) = delete;
  TypedAhead& operator=(const TypedAhead&) = delete;

  // Whether the user can have seen the box by now.
  bool seen() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key event goes on to typingTo, and keeps count of the keys
  // held down in the box.
  bool sendsOn(const QKeyEvent& key);
  bool inBox(const QObject* watched) const;
  bool canSendOn() const;
  void startUnseen();

  QWidget& box_;
  QPointer<QWidget> typingTo_;
  // Runs from the moment the box shows: a key handled before it ends was
  // typed before the user can have seen the box.
  QTimer unseen_;
  bool shown_ = false;
  bool clicked_ = false;
  std::set<quint64> takenDown_;  // keys pressed in the box once seen, not yet released
};

// Shows box in front of its window without blocking it, and gives it the
// keyboard focus; the keys typed ahead of it go on to the widget that had
// the focus (TypedAhead). Once it closes, its window has the focus back.
void showInFrontOfTyping(QDialog& box);

}  // namespace ui
