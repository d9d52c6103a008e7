#pragma once

#include <QJsonArray>
#include <optional>

#include "playtest/Driver.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace yunjie::test {

/// Of something that `screen` listed.
QPoint middleOf(const QJsonObject& entry);

/// A text of the window as it is laid out.
struct Writing {
    std::string text;
    int pixelSize;
    int lines;
    /// Whether it ends in an ellipsis that stands for what did not fit.
    bool cut;
    QSizeF box, content;
    /// In the window's pixels: where it is drawn, the part of that which no scrolling view hides, and the card, bar
    /// or other surface that holds it (or all of the window).
    QRectF area, visible, surface;
};

/// The real game with its window, played through the driver. Any warning from QML fails the test.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    QJsonValue run(const std::string& command) { return driver.run(command); }

    bool running() { return driver.answer("get player.ban")["ok"].toBool(); }

    /// Starts the game and gets past the first-run dialogs without answering them on screen.
    void startPlaying(const std::string& account = "tester");

    /// The button of this action, and in a list of this row, if it is in view.
    std::optional<QJsonObject> button(const std::string& action, int row = -1);

    /// The same, scrolling down to it if need be. Throws if there is none, or if it is not interactable.
    QJsonObject scrollTo(const std::string& action, int row = -1);

    /// Taps a button as a person does, after a moment to read the screen. No frame runs in that moment.
    void tap(const std::string& action, int row = -1);

    /// Moves the clock on by at least the time that the tap guard asks for.
    void pause();

    /// Taps the middle of something that `screen` listed, at once.
    void tapOn(const QJsonObject& entry);

    /// All that can be read, one text a line.
    std::string screenText();

    /// Every text that is shown, also those that a scrolling view hides for now.
    std::vector<Writing> writings();

    /// Puts ten other players on the boards, and the first two in the tower master's seats, with names of every
    /// awkward length and kind.
    void addRivals();

    /// Changes these fields of the seat's row as the operator may, straight in the game's own store: a player's store
    /// lets nobody write another player into a seat.
    void changeSeat(const std::string& rowId, const CloudFields& fields);

    TempFolder folder;
    playtest::Driver driver{{.dataFolder = folder.path}};
};

}  // namespace yunjie::test
