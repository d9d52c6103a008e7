/*
 * Plays the game in this process by lines of text, each a command with its arguments. run() looks
 * up the command, moves the clock on, carries it out and then waits until the store and the writer
 * are quiet, so the next line meets a settled game. The clocks, the random draws and whether the
 * store is down belong to the driver and carry over from one session to the next. answer() wraps
 * the same in JSON and turns exceptions into an error text.
 */
#include "playtest/Driver.h"

#include <QJsonDocument>
#include <map>

#include "host/CloudJson.h"
#include "platform/engine/Scene.h"
#include "playtest/Entry.h"
#include "playtest/Paths.h"
#include "playtest/RecordJson.h"
#include "playtest/Screen.h"
#include "playtest/StoreCalls.h"

namespace yunjie::playtest {

using namespace std::chrono_literals;

/// The driver's clock stands still while it waits for the store, so no call is given up for the time that it takes,
/// which would depend on how busy the machine is. A call whose answers are lost ends after as many tries as a time
/// limit of a second and a half leaves room for; one that a busy store turns away is given many more, since a store
/// that is there takes it soon.
constexpr auto noTimeLimit = 24h;
constexpr int triesOfALostCall = 4, triesOfATurnedAwayCall = 20;

void prepareOffscreen() {
    // Qt picks its platform when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareQt();
}

/// The words of a command line, taken from the left.
class Driver::Arguments {
public:
    explicit Arguments(std::string_view line) : left(trimmed(line)) {}

    bool empty() const { return left.empty(); }

    std::string_view word() { return take(left.find(' ')); }
    std::string_view rest() { return take(left.npos); }

    double number() {
        bool isNumber = false;
        const double value = qt(word()).toDouble(&isNumber);
        // Qt also reads "inf" and "nan" as numbers, which would spoil times and positions.
        if (!isNumber || !std::isfinite(value)) throw std::invalid_argument("expected a number");
        return value;
    }

    // Fractions are cut, so "2.9" gives 2.
    int integer() { return Int32(toInt64(number())); }
    // Braces guarantee that x is read before y.
    QPointF point() { return {number(), number()}; }

    QJsonValue json() {
        // Qt parses only arrays and objects at the top.
        const QJsonArray wrapped = QJsonDocument::fromJson(qt(fmt::format("[{}]", rest())).toUtf8()).array();
        // Broken JSON leaves an empty array, and "1, 2" gives two elements. Both are refused.
        if (wrapped.size() != 1) throw std::invalid_argument("expected a JSON value");
        return wrapped.first();
    }

private:
    // Takes up to `length` characters; npos, also what find() gives for the last word, takes all
    // that is left. The result points into the caller's line and lives no longer than it.
    std::string_view take(std::size_t length) {
        if (left.empty()) throw std::invalid_argument("an argument is missing");
        const std::string_view taken = left.substr(0, length);
        left = trimmed(left.substr(taken.size()));
        return taken;
    }

    std::string_view left;
};

Driver::Driver(Options chosen) : options(std::move(chosen)), random(options.seed) {}

Driver::~Driver() = default;

QJsonValue Driver::run(std::string_view line) {
    static const std::map<std::string_view, QJsonValue (Driver::*)(Arguments&)> commands{
        {"clock", &Driver::setClock}, {"start", &Driver::start},   {"stop", &Driver::stop}, {"frames", &Driver::frames},
        {"open", &Driver::open},      {"call", &Driver::call},     {"get", &Driver::get},   {"set", &Driver::set},
        {"draws", &Driver::draws},    {"screen", &Driver::screen}, {"tap", &Driver::tap},   {"scroll", &Driver::scroll},
        {"type", &Driver::type},      {"resize", &Driver::resize}, {"shot", &Driver::shot}, {"store", &Driver::store},
        {"rows", &Driver::rows},      {"kill", &Driver::kill},
    };
    Arguments arguments(line);
    const auto command = commands.find(arguments.word());
    if (command == commands.end()) throw std::invalid_argument("there is no such command");

    // No two commands run at the same moment. An unknown one has thrown by now and leaves the
    // clock alone.
    moveClockTo(clock.time + 1ms);
    const QJsonValue value = (this->*command->second)(arguments);
    if (session) waitForStore();
    // Looked at only after the wait, since the game may quit while its last writes and answers
    // come in. If the command throws, neither this nor the wait takes place.
    if (session && session->engine.hasQuit()) session.reset();
    updateTapGuard();
    return value;
}

QJsonObject Driver::answer(std::string_view line) {
    try {
        return {{"ok", true}, {"value", run(line)}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Session& Driver::game() {
    if (!session) throw std::runtime_error("the game is not running");
    return *session;
}

Scene& Driver::activeScene() {
    const Engine& engine = game().engine;
    // An engine that refused to run is reported in its own words before its scene is touched.
    if (engine.refusal()) throw std::runtime_error(*engine.refusal());
    return *engine.scene();
}

QQuickWindow& Driver::drawnWindow() {
    // The window shows what the bridge last passed on, so it is brought up to date before it
    // settles.
    game().bridge.sync();
    settleWindow(session->window);
    return session->window;
}

void Driver::moveClockTo(DateTime time) {
    // The wall clock may be set back, but the steady one only moves on. From 10:00 to 09:00 it
    // stands still, and from 09:00 to 09:05 it gains five minutes.
    if (time > clock.time) steadyClock.time = steadyClock.time + (time - clock.time);
    clock.time = time;
}

void Driver::updateTapGuard() {
    if (session) session->bridge.taps()->update();
}

void Driver::waitForStore() {
    Engine& engine = session->engine;
    do {
        engine.finishWriting();
        // Events are handled while a call is under way, or until the game quits. An answer may
        // give the writer new work, so the loop goes round until the writer is idle too.
        processEventsWhile([&] { return session->store.link.busy() && !engine.hasQuit(); });
    } while (!engine.writer.idle());
}

QJsonValue Driver::setClock(Arguments& arguments) {
    moveClockTo(parseTime(arguments.rest()));
    return {};
}

QJsonValue Driver::start(Arguments& arguments) {
    if (session) throw std::runtime_error("the game is already running");
    Settings settings = settingsFor(options.dataFolder);
    settings.set("store.timeLimitMs", std::to_string(std::chrono::milliseconds(noTimeLimit).count()));
    if (!options.storeAddress.empty()) settings.set("store.address", options.storeAddress);
    session = std::make_unique<Session>(options.dataFolder, settings, clock, steadyClock, random, silence);
    // The store may have been put down before the start, so a new session takes over that state.
    session->store.link.offline = storeDown;
    session->store.link.mostTries = triesOfALostCall;
    session->store.link.mostTurnedAway = triesOfATurnedAwayCall;
    session->window.show();
    session->window.requestActivate();

    try {
        if (!arguments.empty()) enterGame(session->engine, std::string(arguments.rest()), [this] { waitForStore(); });
    } catch (...) {
        // Without this, a failed entry would leave a session behind, and the next start would be
        // refused as already running.
        session.reset();
        throw;
    }
    drawnWindow();
    return {};
}

QJsonValue Driver::stop(Arguments&) {
    // Only asks the game to close. run() then waits for its writes and drops the session once it
    // has quit.
    if (session) session->engine.close();
    return {};
}

QJsonValue Driver::kill(Arguments&) {
    // Drops the game without closing it, and with no session left run() has nothing to wait for.
    session.reset();
    return {};
}

QJsonValue Driver::frames(Arguments& arguments) {
    const int count = arguments.integer();
    const double seconds = arguments.empty() ? 1.0 / 30 : arguments.number();
    if (count < 0 || seconds < 0) throw std::invalid_argument("time does not run backwards");
    Engine& engine = game().engine;
    const DateTime begin = clock.time;
    for (int frame = 1; frame <= count; ++frame) {
        // Reckoned from the beginning and not from the frame before, so rounding does not add up:
        // frame 30 of 1/30 second lies one second after the start.
        moveClockTo(begin + std::chrono::round<DateTime::Span>(std::chrono::duration<double>(frame * seconds)));
        engine.frame(static_cast<float>(seconds));
        waitForStore();
        updateTapGuard();
    }
    drawnWindow();
    return {};
}

QJsonValue Driver::open(Arguments& arguments) {
    std::string refusal;
    const bool opened = activeScene().navigateTo(arguments.word(), &refusal);
    // Drawn before the refusal is thrown, so the screen is current either way.
    drawnWindow();
    if (!opened) throw std::runtime_error(refusal);
    return {};
}

QJsonValue Driver::call(Arguments& arguments) {
    const std::string_view action = arguments.word();
    // Without an index the action gets -1.
    activeScene().call(action, arguments.empty() ? -1 : arguments.integer());
    return {};
}

QJsonValue Driver::get(Arguments& arguments) {
    // Called for its checks alone: the game must run and must not have been refused.
    activeScene();
    return getAt(arguments.word());
}

QJsonValue Driver::set(Arguments& arguments) {
    game();
    // The path has to be taken first, since json() uses up the rest of the line.
    const std::string_view path = arguments.word();
    setAt(path, arguments.json());
    return {};
}

QJsonValue Driver::draws(Arguments& arguments) {
    std::vector<double> fractions;
    while (!arguments.empty()) {
        fractions.push_back(arguments.number());
        if (fractions.back() < 0 || fractions.back() > 1) throw std::invalid_argument("a draw lies between 0 and 1");
    }
    // Handed over only when each fraction has passed, so a bad one leaves the earlier script in
    // place.
    random.script(fractions);
    return {};
}

QJsonValue Driver::screen(Arguments&) { return describeScreen(drawnWindow()); }

QJsonValue Driver::tap(Arguments& arguments) {
    tapAt(drawnWindow(), arguments.point());
    return {};
}

QJsonValue Driver::scroll(Arguments& arguments) {
    // Read in a statement of its own: the order in which call arguments are worked out is not
    // fixed, and the amount must come after the point.
    const QPointF point = arguments.point();
    scrollAt(drawnWindow(), point, arguments.integer());
    return {};
}

QJsonValue Driver::type(Arguments& arguments) {
    drawnWindow();
    typeText(qt(arguments.rest()));
    return {};
}

QJsonValue Driver::resize(Arguments& arguments) {
    const QPoint size = arguments.point().toPoint();
    game().window.resize(size.x(), size.y());
    drawnWindow();
    return {};
}

QJsonValue Driver::shot(Arguments& arguments) {
    const QString path = qt(arguments.rest());
    waitForPictures(drawnWindow());
    // Drawn a second time, so that pictures which arrived during the wait are in the shot.
    if (!drawnWindow().grabWindow().save(path, "PNG")) throw std::runtime_error("the picture could not be written");
    return {};
}

QJsonValue Driver::store(Arguments& arguments) {
    const std::string_view state = arguments.word();
    if (state != "down" && state != "up") throw std::invalid_argument("expected down or up");
    // Kept in the driver as well, so it also holds for a session started later.
    storeDown = state == "down";
    if (session) session->store.link.offline = storeDown;
    return {};
}

QJsonValue Driver::rows(Arguments& arguments) {
    const std::string className(arguments.word());
    QJsonArray all;
    // Reads page by page, each beginning after the last id of the one before. The end shows as an
    // empty page, so back() is only used on a page that has rows.
    for (std::string lastId = "0";;) {
        const std::vector<Row> page = outcomeOf(game().store.findAfter(className, lastId));
        if (page.empty()) return all;
        for (const Row& row : page) all.append(yunjie::toJson(row.fields));
        lastId = page.back().id;
    }
}

}  // namespace yunjie::playtest
