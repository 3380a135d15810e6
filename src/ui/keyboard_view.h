#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>

#include "ui/keyboard_geometry.h"

class QPainter;
class QPaintEvent;

namespace ui {

// The keyboard drawn as it is laid out, scaled to the widget and in the
// palette's colours: each key with what it types, tinted by the finger that
// strikes it, the next key to type (and Shift or AltGr with it) in the
// highlight colour. Asked for, it shows instead how weak each key is, from
// none to the weakest, as a heat map.
class KeyboardView : public QWidget {
  Q_OBJECT

 public:
  // The next key, and whether Shift or AltGr is held with it.
  struct Next {
    std::uint32_t keycode = 0;
    bool shift = false;
    bool altGr = false;

    bool operator==(const Next&) const = default;
  };
  // What a key types, plain and with Shift, as its cap shows it.
  struct Cap {
    QString plain;
    QString shifted;
  };

  explicit KeyboardView(QWidget* parent = nullptr);

  void setCaps(std::map<std::uint32_t, Cap> caps);
  // Repaints only the keys that change: the old next key and the new one,
  // and Shift or AltGr where they change with them.
  void setNext(std::optional<Next> next);
  const std::optional<Next>& next() const { return next_; }
  // How weak each key is, from 0 to 1; shown while the heat map is on.
  void setWeakness(std::map<std::uint32_t, double> weakness);
  void setHeatMapShown(bool shown);
  bool heatMapShown() const { return heatMap_; }

  // A key's box in widget coordinates (the first box of a key drawn in two).
  QRectF keyRect(std::uint32_t keycode) const;
  // The tint of a finger's keys over the palette's button colour.
  QColor fingerColour(Finger finger) const;

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF placeRect(const KeyPlace& key) const;
  static bool isLitBy(const std::optional<Next>& next, const KeyPlace& key);
  bool isLit(const KeyPlace& key) const;
  QColor keyColour(const KeyPlace& key) const;
  void drawKey(QPainter& painter, const KeyPlace& key) const;

  std::map<std::uint32_t, Cap> caps_;
  std::optional<Next> next_;
  std::map<std::uint32_t, double> weakness_;
  bool heatMap_ = false;
};

}  // namespace ui
