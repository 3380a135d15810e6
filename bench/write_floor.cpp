// The floor of the window "Write" as a program of its own.
#include <QApplication>

#include "write_floor_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  WriteFloorWindow window;
  window.show();
  return QApplication::exec();
}
