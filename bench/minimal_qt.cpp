// The floor for this stack: a Qt Widgets window of the program's size holding
// one line edit where the program has its input box, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal Qt"));
  window.resize(584, 418);
  QLineEdit edit(&window);
  edit.setGeometry(16, 40, 553, 161);
  window.show();
  return app.exec();
}
