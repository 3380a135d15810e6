/*
 * Puts off loading one standard icon until it is first used. deferStandardIcons wraps the
 * application's current style, and the wrapper's standardIcon answers that one request with a
 * DeferredIconEngine holding its arguments. Drawing and measuring calls on the engine go through
 * icon(), which asks the base style once and keeps the answer.
 */
#include "startup/deferred_icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace startup {

namespace {

// The base style's icon, asked for when a size, a pixmap or a paint first
// needs it.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(QStyle* base, QStyle::StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget)
      : base_(base), which_(which), widget_(widget) {
    // Copied, since the caller's option may be gone by the time the icon is loaded.
    if (option != nullptr) option_ = *option;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // In pixels, as an engine gives it: the icon asking sets the ratio.
    QPixmap pixmap = icon().pixmap(size, 1.0, mode, state);
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& icon() {
    // A null icon is kept too, so an empty answer is not asked for again; a style deleted
    // meanwhile also gives one.
    if (!icon_) {
      QStyle* base = base_.data();
      icon_ = base != nullptr
                  ? base->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data())
                  : QIcon();
    }
    return *icon_;
  }

  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  std::optional<QStyleOption> option_;
  QPointer<const QWidget> widget_;
  std::optional<QIcon> icon_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* picked) : QProxyStyle(picked) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton) {
    // The base style is passed, not this one, whose answer would be another deferred icon, without
    // end. The QIcon owns the engine.
    return QIcon(new DeferredIconEngine(baseStyle(), which, option, widget));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

void deferStandardIcons() {
  // The proxy takes ownership of the old style, so that style lives on as its base when setStyle
  // replaces it.
  QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

}  // namespace startup
