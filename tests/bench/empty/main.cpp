// An empty Qt Quick window: what the game's launch time is measured against.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { width: 450; height: 800; visible: true; onFrameSwapped: console.log('drawn') }");
    return QGuiApplication::exec();
}
