/*
 * Registers one listener at a time with GameData; the stored pointer is the joined flag, so a
 * second join is ignored until leave clears it.
 */
#include "data/KTDataSubscription.h"

#include "data/GameData.h"

#include <utility>

void KTDataSubscription::join(KTDataChangeListener* listener) {
    if (_listener == nullptr && listener != nullptr) {
        _listener = listener;
        GameData::shareData()->addAListener(listener);
    }
}

void KTDataSubscription::leave() {
    if (_listener != nullptr) {
        GameData::shareData()->removeAListener(std::exchange(_listener, nullptr));
    }
}
