/*
 * Keeps QML in step with the running scene and carries its calls back to the scene's actions.
 * Followers register with the current bridge and find their member by name; sync then refreshes
 * those that have one, after it has brought the scene, the open panels and the tap guard up to
 * date. When the scene changes, the members are dropped before QML is told. An action that QML
 * calls is followed by a sync at once, so its effects show without waiting for the next frame.
 */
#include "host/Bridge.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlInfo>
#include <algorithm>

#include "host/ControlView.h"
#include "host/OfferView.h"
#include "host/RowsModel.h"
#include "host/StyledText.h"
#include "platform/engine/Scene.h"

namespace yunjie {
namespace {

// Reached by the followers and by the QML singleton. It is null once the bridge has gone, which
// followers that outlive it must check.
Bridge* current = nullptr;

/// Makes the module that every QML file imports: the bridge's own types, the theme and the shared parts.
void registerQmlTypes() {
    // The file name becomes the type name, so a new part in this folder needs no line here.
    for (const QFileInfo& part : QDir(":/qml/parts").entryInfoList()) {
        const QUrl url("qrc" + part.filePath());
        const QByteArray name = part.baseName().toUtf8();
        name == "Theme" ? qmlRegisterSingletonType(url, "Yunjie", 1, 0, name)
                        : qmlRegisterType(url, "Yunjie", 1, 0, name);
    }
    qmlRegisterAnonymousType<TapGuard>("Yunjie", 1);
    qmlRegisterType<ControlView>("Yunjie", 1, 0, "Control");
    qmlRegisterType<OfferView>("Yunjie", 1, 0, "Offer");
    qmlRegisterType<RowsModel>("Yunjie", 1, 0, "Rows");
    qmlRegisterSingletonType<Bridge>("Yunjie", 1, 0, "Game", [](QQmlEngine*, QJSEngine*) {
        // The bridge lives on the C++ side. Without this the QML engine would take ownership of
        // what the callback returns and delete it.
        QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
        return current;
    });
}

// For example, "Refusal" becomes "qrc:/qml/Refusal.qml".
QString urlOf(const std::string& view) { return QString::fromStdString("qrc:/qml/" + view + ".qml"); }

}  // namespace

// A bridge must exist by now, as there is no null check here.
Follower::Follower() { current->followers.push_back(this); }

// Leaves a gap for `sync` to close, since followers come and go while it walks the list.
Follower::~Follower() {
    if (current) std::ranges::replace(current->followers, this, static_cast<Follower*>(nullptr));
}

void Follower::follow(const QString& name, const QObject* self) {
    const Scene* scene = current->engine.scene();
    member = scene && !name.isEmpty() ? scene->find(name.toStdString()) : nullptr;
    if (!member && !name.isEmpty()) qmlWarning(self) << "there is no control " << name;
}

const Scene* Follower::sceneInView() { return current ? current->engine.scene() : nullptr; }

Bridge::Bridge(Engine& running, const Clock& steadyClock) : engine(running), tapGuard(running, steadyClock) {
    // The static runs the registration once per process, however many bridges are made.
    [[maybe_unused]] static const bool registered = (registerQmlTypes(), true);
    current = this;
    // Any action may change what an armed button would destroy.
    connect(this, &Bridge::actionCalled, &tapGuard, &TapGuard::disarm);
}

Bridge::~Bridge() { current = nullptr; }

void Bridge::sync() {
    // A refusal can come while the scene stays the same. Once its text is held, the second test no
    // longer asks for a rebuild.
    if (engine.scene() != shownScene || (engine.refusal() && refusal.isEmpty())) syncScene();
    syncOpenPanels();
    tapGuard.update();
    // Goes by index and reads the size afresh, since a refresh may make QML create followers, and
    // the growing vector would invalidate an iterator.
    for (std::size_t i = 0; i < followers.size(); ++i) {
        if (followers[i] && followers[i]->member) followers[i]->refresh();
    }
    std::erase(followers, nullptr);
}

void Bridge::syncScene() {
    // Done before the signal, because QML may create followers while it answers sceneChanged, and
    // those must keep the member they find.
    for (Follower* follower : followers) {
        if (follower) follower->member = nullptr;
    }
    shownScene = engine.scene();
    refusal = QString::fromStdString(engine.refusal().value_or(""));
    sceneView = urlOf(shownScene ? shownScene->view() : "Refusal");
    panels.clear();
    if (shownScene) {
        for (const Panel& panel : shownScene->panels()) {
            panels.append(QVariantMap{
                {"name", QString::fromStdString(panel.name)}, {"view", urlOf(panel.view)}, {"isPage", panel.isPage()}});
        }
    }
    // Comes before sceneChanged, so that QML building the new scene does not read the open panels
    // of the old one.
    syncOpenPanels();
    Q_EMIT sceneChanged();
}

void Bridge::syncOpenPanels() {
    static const std::vector<Panel*> none;
    QStringList names;
    QString page, dialog, tab;
    // The last panel wins, and a page clears the dialog before it. With page A and then dialog B,
    // the front ones are A and B; if page C follows, they are C and none.
    for (const Panel* panel : shownScene ? shownScene->openPanels() : none) {
        names.append(QString::fromStdString(panel->name));
        dialog = panel->isPage() ? "" : names.back();
        if (panel->isPage()) page = names.back();
        if (panel->kind == Panel::Kind::tab) tab = names.back();
    }
    if (names == openPanels) return;
    std::tie(openPanels, frontPage, frontDialog, currentTab) = std::tie(names, page, dialog, tab);
    Q_EMIT openPanelsChanged();
}

void Bridge::call(const QString& action, int row) {
    Scene* scene = engine.scene();
    // QML may still show a scene that the engine has left. Its tap must not reach an action of the
    // same name in the next scene.
    if (!scene || scene != shownScene || engine.hasQuit() || !scene->hasAction(action.toStdString())) return;
    scene->call(action.toStdString(), row);
    // Disarms the tap guard before sync updates it.
    Q_EMIT actionCalled();
    sync();
}

void Bridge::checkAction(const QString& action, QObject* button) const {
    const Scene* scene = engine.scene();
    if (!scene) return;
    if (!scene->hasAction(action.toStdString())) qmlWarning(button) << "there is no action " << action;
}

QString Bridge::words(const QString& name) const {
    const Member* label = engine.scene() ? engine.scene()->find(name.toStdString()) : nullptr;
    if (label && label->read) return QString::fromStdString(std::string(label->read().text.value_or("")));
    if (QJSEngine* script = qjsEngine(this)) script->throwError("there is no label " + name);
    return {};
}

int Bridge::count(const QString& name) const {
    const Member* count = engine.scene() ? engine.scene()->find(name.toStdString()) : nullptr;
    const ControlState state = count && count->read ? count->read() : ControlState();
    // The number is held as a float and cut to a whole one.
    if (const float* number = std::get_if<float>(&state.value)) return static_cast<int>(*number);
    if (QJSEngine* script = qjsEngine(this)) script->throwError("there is no count " + name);
    return 0;
}

QString Bridge::styled(const QString& markup) const { return styledText(markup); }

}  // namespace yunjie
