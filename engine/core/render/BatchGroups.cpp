/*
 * Turns the draw list's batches into groups that can each go out as one draw call. build records
 * one range per non-empty batch, with its bounding box, then either links it to the tail of an
 * earlier group or opens a new group. Groups and ranges refer to each other by index into two
 * vectors that build refills, so results hold until the next build.
 */
#include "engine/core/render/BatchGroups.h"

#include "engine/core/render/DrawList.h"

#include <algorithm>

namespace plume {

void BatchGroups::build(const DrawList& list, const std::function<bool(const DrawBatch&)>& opaque,
                        bool join) {
    _groups.clear();
    _ranges.clear();
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.indexCount == 0) {
            continue;
        }
        const Vec2 first = vertices[indices[batch.firstIndex]].position;
        float minX = first.x;
        float maxX = first.x;
        float minY = first.y;
        float maxY = first.y;
        for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
            const Vec2 p = vertices[indices[k]].position;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const bool isOpaque = opaque && opaque(batch);
        const int range = static_cast<int>(_ranges.size());
        _ranges.push_back(Range{batch.firstIndex, batch.indexCount, minX, minY, maxX, maxY, -1});

        // Walk back through the groups; the batch may pass each one none of whose batches it
        // touches, and joins the first of its own texture, blend mode and opacity.
        Group* target = nullptr;
        // With join off the budget is 0, so the walk never starts and the batch opens its own
        // group.
        int budget = join ? kJoinBudget : 0;
        for (std::size_t g = _groups.size(); g-- > 0 && budget > 0;) {
            Group& candidate = _groups[g];
            // A match needs no overlap test against its own ranges, because the batch is appended
            // last and still draws over them.
            if (candidate.texture == batch.texture && candidate.blend == batch.blend &&
                candidate.opaque == isOpaque) {
                target = &candidate;
                break;
            }
            bool blocked = false;
            for (int r = candidate.firstRange; r >= 0 && !blocked;
                 r = _ranges[static_cast<std::size_t>(r)].next) {
                const Range& other = _ranges[static_cast<std::size_t>(r)];
                // Spending the budget counts as an overlap: the 384th test blocks whatever the
                // bounds say, and the batch gets a new group.
                blocked = --budget <= 0 ||
                          !(maxX < other.minX || other.maxX < minX || maxY < other.minY || other.maxY < minY);
            }
            if (blocked) {
                break;
            }
        }
        if (target) {
            _ranges[static_cast<std::size_t>(target->lastRange)].next = range;
            target->lastRange = range;
        } else {
            _groups.push_back(Group{batch.texture, batch.blend, isOpaque, range, range});
        }
    }
}

// Walks the batch's indices, not a vertex range, so vertices no triangle uses have no say; a batch
// without indices gives true.
bool BatchGroups::drawsAtFullAlpha(const DrawList& list, const DrawBatch& batch) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        if (vertices[indices[k]].color.a != 255) {
            return false;
        }
    }
    return true;
}

} // namespace plume
