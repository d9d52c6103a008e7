// What an action says of itself before it is tapped. The component works it out beside the action, from the rule's
// own conditions and constants, and the action tests itself by the same value, so that its button cannot promise
// what the action will not do.
#pragma once

#include <optional>
#include <string>

namespace yunjie {

struct Offer {
    /// Why the action cannot act now, as its button says it; unset while it can. A reason is never empty.
    std::optional<std::string> lock;
    /// What the action answers if it runs all the same, where its rule gives a text; empty where it refuses in
    /// silence.
    std::string answer;
    /// What it costs and gives, in words made from the rule's constants.
    std::string terms;
    /// What a slip would destroy or spend. A button asks for a second tap while it is set.
    std::string warning;
    /// Whether its button takes a tap at all. False where there is nothing to do and nothing to be told, as for the
    /// post that one holds already: the button is dimmed, without a lock.
    bool interactable = true;

    bool open() const { return !lock; }
    bool operator==(const Offer&) const = default;

    /// Locks it, for `reason`, unless `can`. Of several conditions the first that fails stands, so name them in the
    /// order in which the action tests them.
    Offer& unless(bool can, std::string reason, std::string answerText = {}) {
        if (!can && open()) {
            lock = std::move(reason);
            answer = std::move(answerText);
        }
        return *this;
    }

    /// Locks it for `reason`, if there is one, as `unless` does: for a test that says itself why it fails.
    Offer& unless(std::optional<std::string> reason) {
        if (reason) unless(false, std::move(*reason));
        return *this;
    }

    /// For the action that refuses by it: puts its answer, if it has one, into the text that the action writes.
    /// True while it is locked.
    bool refuses(std::string& said) const {
        if (open()) return false;
        if (!answer.empty()) said = answer;
        return true;
    }
};

}  // namespace yunjie
