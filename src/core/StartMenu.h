#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

class Login;

/// The way into the game: the login, the play-time check, and the loading of the game scene. A player who has
/// entered before goes straight to the last, and needs no connection.
class StartMenu : public Component {
public:
    explicit StartMenu(Login* loginService) : login(loginService) {}

    void start() override;

    /// Begins again with the login, when the way in has led nowhere.
    void tryAgain();

    /// Tells the play-time service that the game is left. Its button saves and closes the game through
    /// `ExitGame.quit`, which calls this, and says so.
    void StopAnti();
    Offer StopAntiOffer() const;

    Object loadScreen;
    Slider slider;
    Label text;

    /// Says why the start screen stays.
    Label stuck{.shown = false};

private:
    Task<> ScanLogin();

    /// Sets up the play-time service.
    void fang();
    Task<> StartAsync();
    void onPlayTimeResult(int code, const std::string& message);
    Task<> turnAway(int code);
    void enter();
    Task<> Load();

    /// Null from the loading on: it ends with the start scene, which this component outlives.
    Login* login;
};

}  // namespace yunjie
