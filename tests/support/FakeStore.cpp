#include "support/FakeStore.h"

#include <algorithm>

namespace yunjie::test {
namespace {

std::optional<CloudValue> valueOf(const Row& row, const std::string& field) {
    return row.has(field) ? std::optional(row.fields.at(field)) : std::nullopt;
}

bool passes(const Row& row, const Query::Filter& filter) {
    if (filter.test == Query::Test::equalTo) return valueOf(row, filter.field) == filter.value;
    return row.has(filter.field) && row.text(filter.field).ends_with(std::get<std::string>(filter.value));
}

std::string addressOf(const std::string& fileId) { return "fake://files/" + fileId; }

int codeOf(Cloud::Silence failure) {
    switch (failure) {
        case Cloud::Silence::tooSlow: return StoreError::timedOut;
        case Cloud::Silence::busy: return 503;
        default: return StoreError::unreachable;
    }
}

}  // namespace

template <class Work>
Future<std::invoke_result_t<Work>> FakeStore::later(Work work) {
    using Result = std::invoke_result_t<Work>;
    const Promise<Result> promise;
    waiting.push_back([this, promise, work] {
        try {
            if (callsLeft == 0 && std::exchange(actsOnTheFirstFailure, false)) work();
            heard(callsLeft == 0 ? failure : Silence::none);
            if (callsLeft == 0) throw StoreError(codeOf(failure), "the store is down");
            if (callsLeft > 0) --callsLeft;
            if constexpr (std::is_void_v<Result>) {
                work();
                promise.resolve();
            } else {
                promise.resolve(work());
            }
        } catch (const StoreError&) {
            promise.reject(std::current_exception());
        }
    });
    return promise.future();
}

void FakeStore::answerAll() {
    while (!waiting.empty()) answerOne();
}

void FakeStore::answerOne() {
    const auto answer = std::move(waiting.at(0));
    waiting.pop_front();
    answer();
}

std::string FakeStore::add(const std::string& className, CloudFields fields) {
    return classes[className].emplace_back(std::to_string(++lastId), std::move(fields), 1).id;
}

void FakeStore::change(const std::string& className, const std::string& id, const CloudFields& fields) {
    Row& row = *rowOf(className, id);
    for (const auto& [name, value] : fields) row.fields[name] = value;
    ++row.version;
}

void FakeStore::letOthersWrite() {
    if (const auto others = std::exchange(meanwhile, nullptr)) others();
}

void FakeStore::refuseAsStale() {
    ++refusedAsStale;
    throw StoreError(StoreError::changedSinceRead, "the row changed since it was read");
}

void FakeStore::requireAllowed(const std::string& id) const {
    if (forbidden.contains(id)) throw StoreError(StoreError::forbidden, "this row is another player's");
}

std::vector<Row>::iterator FakeStore::rowOf(const std::string& className, const std::string& id) {
    const auto row = std::ranges::find(classes[className], id, &Row::id);
    if (row == classes[className].end()) throw StoreError(StoreError::notFound, "no such row");
    return row;
}

Future<std::optional<User>> FakeStore::currentUser() {
    const Promise<std::optional<User>> cached;
    cached.resolve(user);
    return cached.future();
}

Future<User> FakeStore::signIn(const std::string& name, const std::string&) {
    return later([=, this] { return user.emplace(name, name); });
}

Future<> FakeStore::logOut() {
    return later([this] { user.reset(); });
}

Future<std::vector<Row>> FakeStore::find(const Query& query) {
    return later([=, this] {
        std::vector<Row> rows = classes[query.className];
        if (query.where) std::erase_if(rows, [&](const Row& row) { return !passes(row, *query.where); });
        std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
            return valueOf(query.descending ? b : a, query.orderBy) < valueOf(query.descending ? a : b, query.orderBy);
        });
        rows.resize(std::min<std::size_t>(rows.size(), query.limit));
        return rows;
    });
}

CloudFields FakeStore::once(const WriteKey& key, const std::function<CloudFields()>& write) {
    Settled& steps = applied[key.action];
    if (const auto earlier = steps.find(key.step); earlier != steps.end()) return earlier->second;
    if (settled.contains(key.action)) throw StoreError(409, "this action was settled, and this write is too late");
    return steps[key.step] = write();
}

Future<std::string> FakeStore::create(const std::string& className, const CloudFields& fields, const WriteKey& key,
                                      bool onlyIfNew) {
    return later([=, this] {
        letOthersWrite();
        return std::get<std::string>(once(key, [&] {
                                         // The player's row, as the store tells it by its owner.
                                         const auto owned = [&](const Row& row) {
                                             return fields.contains("userId") && row.has("userId") &&
                                                    row.fields.at("userId") == fields.at("userId");
                                         };
                                         if (onlyIfNew && std::ranges::any_of(classes[className], owned)) {
                                             refuseAsStale();
                                         }
                                         return CloudFields{{"id", add(className, fields)}};
                                     }).at("id"));
    });
}

Future<> FakeStore::update(const std::string& className, const std::string& id, const CloudFields& fields,
                           const WriteKey& key, std::int64_t readAt) {
    return later([=, this] {
        letOthersWrite();
        requireAllowed(id);
        once(key, [&] {
            Row& row = *rowOf(className, id);
            if (readAt != Row::anyVersion && row.version != readAt) refuseAsStale();
            for (const auto& [name, value] : fields) row.fields[name] = value;
            ++row.version;
            return CloudFields();
        });
    });
}

Future<> FakeStore::remove(const std::string& className, const std::string& id, const WriteKey& key) {
    return later([=, this] {
        requireAllowed(id);
        once(key, [&] {
            std::erase_if(classes[className], [&](const Row& row) { return row.id == id; });
            return CloudFields();
        });
    });
}

Future<StoredFile> FakeStore::storeFile(const std::string&, const std::string& bytes, const WriteKey& key) {
    return later([=, this] {
        const CloudFields answer = once(key, [&] {
            const std::string id = std::to_string(++lastId);
            storedFiles[addressOf(id)] = bytes;
            return CloudFields{{"objectId", id}, {"url", addressOf(id)}};
        });
        return StoredFile{std::get<std::string>(answer.at("objectId")), std::get<std::string>(answer.at("url"))};
    });
}

Future<> FakeStore::removeFile(const std::string& objectId, const WriteKey& key) {
    return later([=, this] {
        once(key, [&] {
            storedFiles.erase(addressOf(objectId));
            return CloudFields();
        });
    });
}

Future<Settled> FakeStore::settle(const std::string& action) {
    return later([=, this] {
        if (settleRefusal == StoreError::unauthorized) user.reset();
        if (settleRefusal != 0) throw StoreError(settleRefusal, "the store refuses to settle");
        if (forgetsActions) {
            Settled unknown;
            unknown.unknown = true;
            return unknown;
        }
        settled.insert(action);
        return applied[action];
    });
}

Future<std::string> FakeStore::download(const std::string& url) {
    return later([=, this] {
        if (!storedFiles.contains(url)) throw StoreError(StoreError::notFound, "no such file");
        return storedFiles.at(url);
    });
}

}  // namespace yunjie::test
