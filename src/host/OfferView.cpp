/*
 * Gives QML the current offer of an action: lookUp finds the member, and refresh asks it for its
 * offer and signals only a difference.
 */
#include "host/OfferView.h"

#include "platform/engine/Scene.h"

namespace yunjie {

void OfferView::componentComplete() {
    complete = true;
    lookUp();
}

void OfferView::setAction(const QString& name) {
    action = name;
    lookUp();
}

void OfferView::setRow(int newRow) {
    row = newRow;
    lookUp();
}

void OfferView::lookUp() {
    if (!complete) return;
    // An unknown action is reported by its button.
    const Scene* scene = sceneInView();
    const Member* before =
        std::exchange(member, scene && !action.isEmpty() ? scene->find(action.toStdString()) : nullptr);
    // A member without an offer is dropped, since refresh calls it unchecked.
    if (member && !member->offer) member = nullptr;
    if (member) {
        if (before != member) Q_EMIT changed();
        return refresh();
    }
    // Falls back to the default offer, and signals if that changes the words or a member was
    // followed until now.
    if (std::exchange(offer, Offer()) != Offer() || before) Q_EMIT changed();
}

void OfferView::refresh() {
    Offer fresh = member->offer(row);
    if (fresh == offer) return;
    offer = std::move(fresh);
    Q_EMIT changed();
}

}  // namespace yunjie
