#include "host/Session.h"

#include <QGuiApplication>
#include <QIcon>

#include "scene/Scenes.h"

namespace yunjie {

void prepareQt() {
    QGuiApplication::setApplicationName("yunjie");
    QGuiApplication::setApplicationVersion(QString::fromUtf8(applicationVersion.data(), applicationVersion.size()));
    // Cheaper than OpenGL for a screen that mostly stands still, and the same with or without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

Settings settingsFor(const std::string& dataFolder) {
    const std::string name = "settings.conf";
    const DiskFiles folder(dataFolder);
    Settings chosen;
    chosen.read(folder.read(name).value_or(""), folder.pathOf(name));
    return chosen;
}

Session::ClaimedFolder::ClaimedFolder(const std::string& path) : DiskFiles(path) {
    if (!claim()) throw std::runtime_error("游戏已经在运行 (another game is already using " + path + ")");
}

Session::Session(const std::string& dataFolder, Settings chosenSettings, const Clock& clock, Random& random,
                 Sound& sound)
    : settings(std::move(chosenSettings)),
      folder(dataFolder),
      store(folder, settings),
      engine({clock, random, folder, settings, sound, store, store, playTime}, allScenes()),
      bridge(engine) {
    engine.launch();
    bridge.sync();

    window.setTitle("云阶守望");
    window.setIcon(QIcon(":/assets/icons/app.svg"));
    window.setColor(QColor("#060917"));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setMinimumSize({270, 480});
    window.setSource(QUrl("qrc:/qml/Main.qml"));
    if (window.status() != QQuickView::Ready) throw std::runtime_error("the window's QML did not load");
}

}  // namespace yunjie
