#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendra: Driver test"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Тест драйвера"));
    w.resize(745, 510);
    w.show();
    return app.exec();
}
