#include "hud/TaskLayer.h"

#include "data/GameData.h"

TaskLayer* TaskLayer::create() {
    return plume::createWith<TaskLayer>(&TaskLayer::init);
}

void TaskLayer::addAnEgg() {
    GameData* data = GameData::shareData();
    data->eggCount += 1;
    data->dataChanged();
}

void TaskLayer::moveOut() {}

void TaskLayer::moveIn() {}
