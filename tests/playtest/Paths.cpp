/*
 * Turns a dotted path into a place in the running game and reads or writes it as JSON. Reading
 * tries the preferences first, then the records of the live game objects, and last the scene's
 * members by their whole name. Writing reaches just the preferences and the player, and the
 * conversion itself is left to the templates of RecordJson.h.
 */
#include "playtest/Paths.h"

#include "combat/Fight.h"
#include "core/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "playtest/RecordJson.h"
#include "progression/EndlessMagicDomain.h"

namespace yunjie::playtest {
namespace {

constexpr std::string_view prefsPrefix = "prefs.";

template <class T>
T& existing() {
    if (!T::single) throw std::runtime_error("the game scene is not running");
    return *T::single;
}

// An absent key reads as null, and `setPref` removes a key when given null, so what was read can
// be written back.
QJsonValue prefJson(std::string_view key) {
    const Prefs::Value* value = prefs().find(key);
    if (!value) return {};
    return std::holds_alternative<int>(*value) ? QJsonValue(std::get<int>(*value)) : qt(std::get<std::string>(*value));
}

void setPref(std::string_view key, const QJsonValue& json) {
    if (json.isNull()) return prefs().remove(key);
    if (json.isString()) return prefs().set(key, json.toString().toStdString());
    // Going through Int32 makes `assign` refuse what an int cannot hold, such as 2.5 or
    // 3000000000, before the preference is touched.
    Int32 number;
    assign(number, json);
    prefs().set(key, number.get());
}

}  // namespace

QJsonValue getAt(std::string_view path) {
    // The rest is the key as it stands, dots included, so this comes before the path is split.
    if (path.starts_with(prefsPrefix)) return prefJson(path.substr(prefsPrefix.size()));

    const auto steps = split(path, '.');
    const auto under = [&](std::string_view owner, std::string_view record) {
        return steps.size() >= 2 && steps[0] == owner && steps[1] == record;
    };
    const auto rest = [&](std::size_t taken) { return Path(steps).subspan(taken); };
    if (steps[0] == "player") return jsonAt(existing<PlayerManager>().player, rest(1));
    if (under("Fight", "playerData")) return jsonAt(existing<Fight>().playerData, rest(2));
    if (under("Fight", "monsters")) return jsonAt(existing<Fight>().monsters, rest(2));
    if (under("EndlessMagicDomain", "playerData")) return jsonAt(existing<EndlessMagicDomain>().playerData, rest(2));
    if (under("EndlessMagicDomain", "monsterData")) return jsonAt(existing<EndlessMagicDomain>().monsterData, rest(2));

    const Member* member = engine().scene()->find(path);
    // The first of state, offer and row count that the member has decides the form of the answer.
    if (member && member->read) return toJson(member->read());
    if (member && member->offer) {
        const Offer offer = member->offer(-1);
        return QJsonObject{{"lock", offer.lock ? QJsonValue(QString::fromStdString(*offer.lock)) : QJsonValue()},
                           {"terms", QString::fromStdString(offer.terms)},
                           {"warning", QString::fromStdString(offer.warning)}};
    }
    if (member && member->rowCount) return QJsonObject{{"count", qint64(member->rowCount())}};
    throw std::invalid_argument(fmt::format("there is no \"{}\"", path));
}

void setAt(std::string_view path, const QJsonValue& json) {
    if (path.starts_with(prefsPrefix)) return setPref(path.substr(prefsPrefix.size()), json);

    const auto steps = split(path, '.');
    if (steps[0] != "player") throw std::invalid_argument("only player and prefs can be set");
    visitAt(existing<PlayerManager>().player, Path(steps).subspan(1), [&](auto& value) {
        // `assign` can throw after it has changed some fields of a record, so it works on a copy
        // that replaces the value once everything has fitted.
        auto changed = value;
        assign(changed, json);
        value = std::move(changed);
    });
}

}  // namespace yunjie::playtest
