/*
 * Answers a login request from a sheet. `login` shows it and makes the promise, `signIn` and
 * `enterAsGuest` each run one try through `attempt`, and success, failure or `cancel` settles the
 * promise by way of `close`. `request` holds a promise only while someone waits for the answer.
 */
#include "platform/standins/LoginSheet.h"

#include "platform/engine/Text.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {
namespace {

std::string explanationOf(const StoreError& error) {
    constexpr std::pair<int, std::string_view> explanations[] = {
        {StoreError::unreachable, "连不上服务器，请检查网络后再试。"},
        {StoreError::timedOut, "服务器没有及时回应，请稍后再试。"},
        {401, "密码不对，或者这个账号名（或只差大小写的名字）已被别人使用。"},
        {429, "尝试的次数太多，请过一会儿再试。"},
        {507, "服务器已满，暂时不能注册新账号。"},
    };
    // What makes the private store fail is the disk.
    if (error.code == StoreError::diskFailed || (error.code >= 500 && LoginSheet::storeIsPrivate())) {
        return "登录失败：无法读写本机的数据，请检查磁盘空间和权限后再试。";
    }
    if (error.code == 400) {
        return fmt::format("登录失败：新账号的名字不能是空白，不能含看不见的字符，密码至少要有 {} 个字符。",
                           LoginSheet::shortestPassword);
    }
    for (const auto& [code, explanation] : explanations) {
        if (code == error.code) return fmt::format("登录失败：{}", explanation);
    }
    return fmt::format("登录失败：服务器出了问题（{}），请稍后再试。", error.code);
}

}  // namespace

Future<User> LoginSheet::login() {
    sheet.shown = true;
    return request.emplace().future();
}

bool LoginSheet::storeIsPrivate() { return settings().text("store.address").empty(); }

Offer LoginSheet::signInOffer() const {
    return Offer()
        .unless(ready(), "正在登录")
        .unless(!trimmed(account.text).empty() && !password.text.empty(), "先填写账号和密码");
}

Task<> LoginSheet::enterAsGuest() {
    if (enterAsGuestOffer().open()) co_await attempt(accounts().signInAsGuest());
}

Task<> LoginSheet::signIn() {
    // Blanks around the name are dropped, but the password goes out as it was typed.
    const std::string name(trimmed(account.text));
    if (signInOffer().open()) co_await attempt(accounts().signIn(name, password.text));
}

void LoginSheet::cancel() {
    // This does not stop an attempt that is under way, which is why `attempt` looks at `request`
    // again after its wait.
    if (request) close().reject(std::make_exception_ptr(StoreError(StoreError::loginCancelled, "cancelled")));
}

Task<> LoginSheet::attempt(Future<User> answer) {
    failure.shown = false;
    connecting.shown = true;
    try {
        const User user = co_await answer;
        password.text.clear();
        if (request) close().resolve(user);
    } catch (const StoreError& error) {
        // A failure ends the request as well. Its explanation stays until the next attempt starts.
        failure = {.text = explanationOf(error)};
        if (request) close().reject(std::current_exception());
    }
}

Promise<User> LoginSheet::close() {
    sheet.shown = connecting.shown = false;
    // Callers must first check that there is a request. It is emptied before they settle the
    // promise.
    return *std::exchange(request, std::nullopt);
}

}  // namespace yunjie
