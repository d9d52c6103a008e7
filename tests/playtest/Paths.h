// What `get` and `set` can reach in the running game.
#pragma once

#include <QJsonValue>
#include <string_view>

namespace yunjie::playtest {

QJsonValue getAt(std::string_view path);

/// Changes nothing if it throws.
void setAt(std::string_view path, const QJsonValue& json);

}  // namespace yunjie::playtest
