#include "input/input_bytes.h"

#include <QStringView>

#include "ui/local_text.h"

namespace input {
namespace {

// Whether the text converts as its two parts do: not when a surrogate pair
// is cut in two, which converts to one character whole and two apart.
bool cutsCleanly(QStringView text, qsizetype at) {
  return at <= 0 || at >= text.size() ||
         !(text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate());
}

}  // namespace

const std::string& InputBytes::update(const QString& text) {
  const qsizetype before = text_.size();
  if (text.size() >= before && QStringView(text).startsWith(text_) && cutsCleanly(text, before)) {
    bytes_ += ui::toLocalBytes(text.sliced(before));
  } else if (text.size() < before && QStringView(text_).startsWith(text) &&
             cutsCleanly(text_, text.size())) {
    bytes_.resize(bytes_.size() - ui::toLocalBytes(text_.sliced(text.size())).size());
  } else {
    bytes_ = ui::toLocalBytes(text);
  }
  text_ = text;
  return bytes_;
}

}  // namespace input
