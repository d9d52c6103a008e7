// The pictures of assets/, each drawn once at each size it is shown at, however often the panels that show it open.
#pragma once

#include <QQuickImageProvider>

namespace yunjie {

/// Serves "image://pictures/monsters/hero" from assets/monsters/hero.svg, drawn at the size that is asked for. What
/// it has drawn it keeps for the whole program, up to `keptBytes`, the least recently shown going first.
class Pictures : public QQuickImageProvider {
public:
    Pictures();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static constexpr qsizetype keptBytes = 32 << 20;

    /// How many pictures have been drawn so far, for the tests.
    static int drawings();
};

}  // namespace yunjie
