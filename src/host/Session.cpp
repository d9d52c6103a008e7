#include "host/Session.h"

#include <QGuiApplication>
#include <QIcon>
#include <filesystem>

#include "host/Pictures.h"
#include "platform/engine/RichText.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

/// Four fifths of the 450 × 800 that the screens are laid out in, so that their smallest type stays near 9 pixels.
constexpr QSize smallestWindow{360, 640};

/// Window managers may ignore the minimum that a window asks for, and so may whoever resizes it. It holds all the
/// same, though a manager that refuses the window's own resize has the last word.
void keepAtLeastTheMinimum(QWindow& window) {
    const auto growBack = [&window] {
        const QSize allowed = window.size().expandedTo(window.minimumSize());
        if (allowed != window.size()) window.resize(allowed);
    };
    QObject::connect(&window, &QWindow::widthChanged, &window, growBack, Qt::QueuedConnection);
    QObject::connect(&window, &QWindow::heightChanged, &window, growBack, Qt::QueuedConnection);
}

}  // namespace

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
    // A folder that cannot be entered is for the session to report.
    if (std::error_code ignored; !std::filesystem::exists(folder.pathOf(name), ignored)) return chosen;
    chosen.read(folder.read(name).value_or(""), folder.pathOf(name));
    return chosen;
}

Session::Session(const std::string& dataFolder, Settings chosenSettings, const Clock& clock, const Clock& steadyClock,
                 Random& random, Sound& sound)
    : settings(std::move(chosenSettings)),
      folder(dataFolder),
      store(folder, settings),
      engine({clock, random, folder, settings, sound, store, store, playTime}, allScenes()),
      bridge(engine, steadyClock) {
    launch(dataFolder);
    bridge.sync();

    window.setTitle("云阶守望");
    window.setIcon(QIcon(":/assets/icons/app.svg"));
    window.setColor(QColor("#060917"));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.engine()->addImageProvider("pictures", new Pictures);
    window.setMinimumSize(smallestWindow);
    keepAtLeastTheMinimum(window);
    window.setSource(QUrl("qrc:/qml/Main.qml"));
    if (window.status() != QQuickView::Ready) throw std::runtime_error("the window's QML did not load");
}

// Qt's software renderer keeps the textures of the pictures until their pixmaps go, which is after the window when the
// program ends. So the scene goes first, then the pixmaps that it leaves unused, and a last frame lets the textures go.
// A window that its close button has closed has already forgotten them.
Session::~Session() {
    window.setSource(QUrl());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.releaseResources();
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &draw);
}

void Session::launch(const std::string& dataFolder) {
    try {
        if (folder.claim()) return engine.launch();
        debugLog("yunjie: another game is already using {}", dataFolder);
        if (folder.holderIsClosing()) {
            return engine.refuse("上一次的游戏已经关闭，还在保存进度，请稍等几秒再打开：\n" + literal(dataFolder));
        }
        engine.refuse("游戏已经在运行。同一份存档只能由一个窗口打开：\n" + literal(dataFolder));
    } catch (const std::system_error& error) {
        debugLog("yunjie: {}", error.what());
        engine.refuse(fmt::format("无法使用存档文件夹（{}）：\n{}", explanationOf(error), literal(dataFolder)));
    }
}

}  // namespace yunjie
