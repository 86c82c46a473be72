// The yardstick for start-up time and memory: an empty Qt 6 main window of
// the game window's outer size, with a menu bar, started the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty");
    window.menuBar()->addMenu("Game");
    auto* client = new QWidget(&window);
    client->setFixedSize(621, 334);
    window.setCentralWidget(client);
    window.setFixedSize(621, 334 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
