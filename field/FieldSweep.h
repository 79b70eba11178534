// FieldSweep.h -- the scans a field tick makes over its lists, shared by the hunting field and the
// tutorial's small field.
//
// Lists are scanned by index: a removal shifts the later entries down and the scan goes on with the
// entry that moved into the freed place, so nothing is skipped and the order is kept. A visit may add
// to other lists of the layer (a catch pays coins, a bullet opens a net) while a scan runs.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"
#include "field/AnimalItem.h"
#include "field/AnimalKindTable.h"
#include "field/Bullet.h"
#include "field/FlightMath.h"
#include "field/Light.h"
#include "field/Net.h"

#include <cstddef>
#include <vector>

using FieldAnimals = std::vector<plume::RefPtr<AnimalItem>>;

// Puts a new entry on the field: in its list (the list's reference) and on the layer at z.
template <typename T>
void joinField(plume::Node& field, std::vector<plume::RefPtr<T>>& list, T* entry, int z) {
    list.emplace_back(entry);
    field.addChild(entry, z);
}

// Takes entry i out of one of the field's lists and off the layer. The list's reference is held
// until the removal is done, and later entries move down so the caller's scan goes on at i.
template <typename T>
void dropFromField(plume::Node& field, std::vector<plume::RefPtr<T>>& list, std::size_t i) {
    plume::RefPtr<T> keep = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    field.removeChild(keep.get(), true);
}

// One pass over a list: entries for which `gone` holds are dropped, the others are visited.
template <typename T, typename Gone, typename Visit>
void sweepFieldList(plume::Node& field, std::vector<plume::RefPtr<T>>& list, Gone gone, Visit visit) {
    for (std::size_t i = 0; i < list.size();) {
        T& entry = *list[i];
        if (gone(entry)) {
            dropFromField(field, list, i);
            continue;
        }
        visit(entry);
        ++i;
    }
}

// If the net's catch is due: `catchOne` for every live animal under it (boxes scaled by `factor`),
// then the catch is done.
template <typename Catch>
void catchUnderNet(Net& net, const FieldAnimals& animals, float factor, Catch catchOne) {
    if (!net.isCatchNow()) {
        return;
    }
    const plume::Vec2 at = net.getPosition();
    const plume::Size size = net.getContentSize();
    for (std::size_t a = 0; a < animals.size(); ++a) {
        AnimalItem& animal = *animals[a];
        if (!animal.isAnimalDead() &&
            flight::boxesMeet(at, size, animal.getPosition(), animal.getAnimalSize(), factor, factor)) {
            catchOne(animal);
        }
    }
    net.clearCatchNow();
}

// If the beam's strike is due: `catchOne` for every live animal inside it but the egg carrier, which
// lightning never takes; then the strike is done.
template <typename Catch> void catchInBeam(Light& light, const FieldAnimals& animals, Catch catchOne) {
    if (!light.isStrikePending()) {
        return;
    }
    for (std::size_t a = 0; a < animals.size(); ++a) {
        AnimalItem& animal = *animals[a];
        if (!animal.isAnimalDead() && animal.getKind() != kEggCarrierKind &&
            light.isInLightArea(animal.getPosition())) {
            catchOne(animal);
        }
    }
    light.clearStrikePending();
}

// A flying bullet either meets the first live animal in list order (then `hit` opens its net and the
// bullet is marked hit) or moves on. A waiting bullet is left alone.
template <typename Hit>
void flyBullet(Bullet& bullet, const FieldAnimals& animals, float bulletFactor, float animalFactor, Hit hit) {
    if (!bullet.isFlying()) {
        return;
    }
    const plume::Vec2 at = bullet.getPosition();
    const plume::Size size = bullet.getContentSize();
    for (std::size_t a = 0; a < animals.size(); ++a) {
        AnimalItem& animal = *animals[a];
        if (!animal.isAnimalDead() && flight::boxesMeet(at, size, animal.getPosition(),
                                                        animal.getAnimalSize(), bulletFactor, animalFactor)) {
            hit(bullet);
            bullet.setHit(true);
            return;
        }
    }
    bullet.move();
}
