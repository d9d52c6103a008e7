/*
 * Draws SVG assets for QML at the size it asks for and keeps the results in a cache that all
 * providers share.
 */
#include "host/Pictures.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

namespace yunjie {
namespace {

/// Shared by the sessions of a program, and by the threads that load pictures in the background.
struct Drawn {
    QMutex mutex;
    // Costs are in units of 1024 bytes, here and at the insert.
    QCache<QString, QImage> images{Pictures::keptBytes / 1024};
    int count = 0;
};

Drawn& drawn() {
    static Drawn kept;
    return kept;
}

}  // namespace

Pictures::Pictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Each size is kept on its own: "a" at 64 by 32 has the key "a@64x32".
    const QString key = QString("%1@%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
    Drawn& kept = drawn();
    {
        const QMutexLocker lock(&kept.mutex);
        // The cache may delete the image once the lock is released, so it is copied under the
        // lock.
        if (const QImage* image = kept.images.object(key)) {
            *size = image->size();
            return *image;
        }
    }
    // Drawn without the lock, so that threads do not wait for each other. Two may draw the same
    // picture; the later insert replaces the earlier, and both are counted.
    QSvgRenderer picture(":/assets/" + id + ".svg");
    if (!picture.isValid()) return {};
    const QSize wanted = requestedSize.isEmpty() ? picture.defaultSize() : requestedSize;
    QImage image(wanted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    *size = image.size();
    const QMutexLocker lock(&kept.mutex);
    ++kept.count;
    // The cache owns its copy and may delete it at once if it is too big, so the local image is
    // returned. A 64 by 64 image costs 16, and a tiny one at least 1.
    kept.images.insert(key, new QImage(image), std::max<qsizetype>(image.sizeInBytes() / 1024, 1));
    return image;
}

int Pictures::drawings() {
    const QMutexLocker lock(&drawn().mutex);
    return drawn().count;
}

}  // namespace yunjie
