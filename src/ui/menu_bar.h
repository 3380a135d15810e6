#pragma once

class QMenuBar;
class QWidget;

namespace ui {

// A menu bar as Qt makes it, without loading Qt's image-format plugins for
// the icon of its overflow button.
QMenuBar* newMenuBar(QWidget* parent);

}  // namespace ui
