#pragma once

#include "host/WindowTest.h"
#include "store/Service.h"
#include "store/support/TestDatabase.h"

namespace yunjie::test {

/// Several players on one real store service. Each has a data folder, and they take turns at the window.
class SharedStoreTest : public WindowTest {
protected:
    ~SharedStoreTest() override { run("stop"); }

    /// Closes the running game and starts this account's, whose character has the account's name.
    void playAs(const std::string& account) {
        run("stop");
        driver.moveTo({.dataFolder = devices[account].path, .storeAddress = service.address()});
        startPlaying(account);
        player().name = account;
    }

    std::map<std::string, TempFolder> devices;
    store::Service service{{.database = folder.path + "/shared.sqlite", .timeout = patience}};
};

}  // namespace yunjie::test
