// The pages hold no rule of their own: no number of the rules is typed into their words, and no page decides for a
// button whether it is shown or takes a tap, which its control and its action's offer say.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "host/Stated.h"

namespace yunjie::test {
namespace {

/// A property as a page sets it: `name: value`, on its line.
struct Setting {
    std::string name, value;
    int line;
};

/// One object of a page, with the properties set on it and on its groups (`anchors { … }`).
struct Element {
    std::string type;
    int line;
    std::vector<Setting> settings;
};

/// A text as a page writes it, between quotes.
struct Literal {
    std::string text;
    int line;
};

struct Page {
    std::vector<Element> elements;
    std::vector<Literal> literals;
};

/// Reads what the checks below need of a page: its objects, what is set on each, and its quoted texts. Blocks of
/// script are skipped as values.
Page read(const std::string& source) {
    Page page;
    std::vector<std::size_t> open;  // the elements around, by their place in `page.elements`
    std::vector<bool> isElement;    // for each open brace, whether it opened an element or a group of one
    int line = 1;
    std::string word, lastWord;
    std::size_t at = 0;
    const auto skipString = [&](char quote) {
        std::string text;
        const int first = line;
        for (++at; at < source.size() && source[at] != quote; ++at) {
            if (source[at] == '\\') text += source[at++];
            if (source[at] == '\n') ++line;
            text += source[at];
        }
        page.literals.push_back({text, first});
        return text;
    };
    // The value of a property: up to the end of its line or a `;`, and over whole braces of script.
    const auto valueFrom = [&](std::size_t from) {
        std::string value;
        int depth = 0;
        for (at = from; at < source.size(); ++at) {
            const char c = source[at];
            if (c == '"' || c == '\'' || c == '`') {
                value += c + skipString(c) + c;
                continue;
            }
            if (c == '{' || c == '(' || c == '[') ++depth;
            if (c == '}' || c == ')' || c == ']') {
                if (depth == 0) break;
                --depth;
            }
            if (depth == 0 && (c == ';' || c == '\n')) break;
            if (c == '\n') ++line;
            value += c;
        }
        return value;
    };
    for (; at < source.size(); ++at) {
        const char c = source[at];
        if (c == '\n') ++line;
        if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at) - 1;
            continue;
        }
        if (source.compare(at, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", at);
            line += static_cast<int>(
                std::count(source.begin() + static_cast<long>(at), source.begin() + static_cast<long>(end), '\n'));
            at = end + 1;
            continue;
        }
        if (c == '"' || c == '\'') {
            skipString(c);
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') {
            word += c;
            continue;
        }
        if (!word.empty()) lastWord = std::exchange(word, "");
        if (c == '{') {
            const bool element = !lastWord.empty() && std::isupper(static_cast<unsigned char>(lastWord[0]));
            if (element) {
                page.elements.push_back({lastWord, line, {}});
                open.push_back(page.elements.size() - 1);
            }
            isElement.push_back(element);
            lastWord.clear();
        } else if (c == '}') {
            if (!isElement.empty() && isElement.back()) open.pop_back();
            if (!isElement.empty()) isElement.pop_back();
        } else if (c == ':' && !lastWord.empty() && !open.empty()) {
            const std::string name = std::exchange(lastWord, "");
            const int where = line;
            // `component Name: Type {` opens an element, as does `property Type name: Type {`.
            std::size_t next = at + 1;
            while (next < source.size() && (source[next] == ' ' || source[next] == '\t')) ++next;
            std::size_t end = next;
            while (end < source.size() && (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '.'))
                ++end;
            std::size_t brace = end;
            while (brace < source.size() && source[brace] == ' ') ++brace;
            if (end > next && std::isupper(static_cast<unsigned char>(source[next])) && brace < source.size() &&
                source[brace] == '{') {
                continue;
            }
            page.elements[open.back()].settings.push_back({name, valueFrom(at + 1), where});
            --at;
        } else if (c != ' ' && c != '\t' && c != '\n') {
            lastWord.clear();
        }
    }
    return page;
}

/// The pages, each by its path under the QML folder.
std::vector<std::pair<std::string, Page>> pages() {
    const std::filesystem::path folder = std::filesystem::path(SOURCE_FOLDER) / "host" / "qml";
    std::vector<std::pair<std::string, Page>> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".qml") continue;
        std::ifstream in(file.path());
        found.emplace_back(file.path().lexically_relative(folder).string(),
                           read({std::istreambuf_iterator<char>(in), {}}));
    }
    std::ranges::sort(found, {}, &std::pair<std::string, Page>::first);
    return found;
}

/// A number in words, where it counts something: "一次", "三座", "十二层".
const std::regex countInWords(fmt::format("(?:{})+(?:{})", numerals, counters));

/// Markup, and words that hold a numeral without counting.
const std::regex notCounting(fmt::format("<[^>]*>|{}", notCounts));

TEST(PageSources, StateNoNumberOfTheRules) {
    for (const auto& [path, page] : pages()) {
        for (const Literal& literal : page.literals) {
            // Names of controls, pictures and colours are written in ASCII; shown words are not.
            if (std::ranges::all_of(literal.text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                continue;
            }
            const std::string text = std::regex_replace(literal.text, notCounting, "");
            const bool digit = std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
            EXPECT_FALSE(digit || std::regex_search(text, countInWords))
                << path << ":" << literal.line << " states a number of the rules in \"" << literal.text
                << "\": make it in the wiring from the rule's constant, with `words`";
        }
    }
}

/// The pages whose buttons take a tap while they are locked, to say why: a seat holder is told why no post is open.
const std::set<std::string> explainTheirLocks{"online/Servants.qml"};

TEST(PageSources, LeaveToEachButtonWhatItsControlAndOfferSay) {
    // The shared parts are what reads the control and the offer.
    for (const auto& [path, page] : pages()) {
        if (path.starts_with("parts/")) continue;
        for (const Element& element : page.elements) {
            const bool tapped =
                std::ranges::any_of(element.settings, [](const Setting& one) { return one.name == "action"; });
            if (!tapped) continue;
            for (const Setting& setting : element.settings) {
                // It may follow a control of its page, or a row's `managed`, which the seats' page passes on from one.
                const bool followsAControl = setting.value.find(".shown") != std::string::npos ||
                                             setting.value.find(".managed") != std::string::npos;
                // A page may take the taps of a locked button away, but not give them.
                const bool explains = setting.name == "explainsLock" &&
                                      setting.value.find("false") == std::string::npos &&
                                      !explainTheirLocks.contains(path);
                EXPECT_TRUE(setting.name != "enabled" && setting.name != "interactable" && !explains &&
                            (setting.name != "visible" || followsAControl))
                    << path << ":" << setting.line << ": the " << element.type << " of line " << element.line
                    << " sets its own " << setting.name << " (" << setting.value
                    << "): its control says whether it is shown, and its action's offer whether it takes a tap";
            }
        }
    }
}

}  // namespace
}  // namespace yunjie::test
