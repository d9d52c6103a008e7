/*
 * Keeps the secrets as entries of one JSON object, cached after the first read and written whole
 * at each change.
 */
#include "host/Keyring.h"

#include <QJsonDocument>

namespace yunjie {

const QJsonObject& Keyring::all() {
    if (!secrets) {
        // A missing file reads as an empty object, so it is not taken for a damaged one.
        const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(folder.read(name).value_or("{}")));
        if (!document.isObject()) folder.rename(name, name + ".damaged");
        secrets = document.object();
    }
    return *secrets;
}

QJsonObject Keyring::secretFor(const std::string& store) { return all()[QString::fromStdString(store)].toObject(); }

void Keyring::keep(const std::string& store, const QJsonObject& secret) {
    QJsonObject changed = all();
    changed[QString::fromStdString(store)] = secret;
    // Written before the cache changes, so that a failed write leaves the cache as it was.
    folder.replace(name, QJsonDocument(changed).toJson().toStdString());
    secrets = changed;
}

}  // namespace yunjie
