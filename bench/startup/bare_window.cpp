// The reference of the start-up measurement: a bare Qt Widgets program that
// shows an empty window.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    return application.exec();
}
