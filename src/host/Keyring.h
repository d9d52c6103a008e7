#pragma once

#include <QJsonObject>
#include <optional>
#include <string>

#include "platform/services/Files.h"

namespace yunjie {

/// A file of the data folder that holds one secret for each store, so that no store is shown another's.
/// It is read on first need. Failures of the disk throw, and a damaged file is kept aside.
class Keyring {
public:
    Keyring(Files& dataFolder, std::string fileName) : folder(dataFolder), name(std::move(fileName)) {}

    /// Empty if there is none.
    QJsonObject secretFor(const std::string& store);
    void keep(const std::string& store, const QJsonObject& secret);

private:
    const QJsonObject& all();

    Files& folder;
    const std::string name;
    std::optional<QJsonObject> secrets;
};

}  // namespace yunjie
