#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "host/TapGuard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Slot.h"

namespace yunjie {

/// Something in QML that follows a member of the scene by name.
class Follower {
public:
    Follower(const Follower&) = delete;

protected:
    Follower();
    ~Follower();

    /// Looks at the member again, and tells QML what has changed.
    virtual void refresh() = 0;

    /// Null when the name is unknown, which is reported as an error of `self`, and after its scene has ended.
    const Member* member = nullptr;
    void follow(const QString& name, const QObject* self);

    /// The scene that is shown, if any.
    static const Scene* sceneInView();

private:
    friend class Bridge;
};

/// `Game` in QML: the scene and its open panels, and the way to its actions.
class Bridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON
    Q_PROPERTY(QString sceneView MEMBER sceneView NOTIFY sceneChanged)
    Q_PROPERTY(QString refusal MEMBER refusal NOTIFY sceneChanged)
    Q_PROPERTY(QVariantList panels MEMBER panels NOTIFY sceneChanged)
    Q_PROPERTY(QStringList openPanels MEMBER openPanels NOTIFY openPanelsChanged)
    Q_PROPERTY(QString frontPage MEMBER frontPage NOTIFY openPanelsChanged)
    Q_PROPERTY(QString frontDialog MEMBER frontDialog NOTIFY openPanelsChanged)
    Q_PROPERTY(QString currentTab MEMBER currentTab NOTIFY openPanelsChanged)
    Q_PROPERTY(yunjie::TapGuard* taps READ taps CONSTANT)

public:
    /// `steadyClock` times the taps.
    Bridge(Engine& engine, const Clock& steadyClock);
    ~Bridge() override;

    TapGuard* taps() { return &tapGuard; }

    /// Passes on to QML whatever has changed since the last time.
    void sync();

    Q_INVOKABLE void call(const QString& action, int row = -1);

    /// Reports an action that does not exist as an error of `button`.
    Q_INVOKABLE void checkAction(const QString& action, QObject* button) const;

    /// The text of a label that never changes. An unknown name is reported.
    Q_INVOKABLE QString words(const QString& name) const;

    /// A count of the rules that a screen repeats, as `Wiring::count` names it. An unknown name is reported.
    Q_INVOKABLE int count(const QString& name) const;

    /// Turns the game's markup into Qt's styled text, with its dark colours lifted.
    Q_INVOKABLE QString styled(const QString& markup) const;

    Q_INVOKABLE void quit() { engine.close(); }

Q_SIGNALS:
    void sceneChanged();
    void openPanelsChanged();
    void actionCalled();

private:
    friend class Follower;

    void syncScene();
    void syncOpenPanels();

    Engine& engine;
    TapGuard tapGuard;
    std::vector<Follower*> followers;
    const Scene* shownScene = nullptr;

    QString sceneView, refusal;
    QVariantList panels;
    QStringList openPanels;
    QString frontPage, frontDialog, currentTab;
};

}  // namespace yunjie
