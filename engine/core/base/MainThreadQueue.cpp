#include "engine/core/base/MainThreadQueue.h"

namespace plume {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue* queue = new MainThreadQueue();
    return *queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(task));
}

void MainThreadQueue::runPending() {
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) {
            return;
        }
        _running.swap(_pending);
    }
    // Run outside the lock so that tasks may post further tasks (they wait for the next call).
    for (auto& task : _running) {
        if (task) {
            task();
        }
    }
    _running.clear();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(_mutex);
    _pending.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

} // namespace plume
