// BatchGroups.h -- the draw list's batches joined into as few draw calls as keep the picture.
//
// A batch moves back into an earlier group of its texture, blend mode and opacity when nothing drawn
// between them overlaps it (bounds that touch count as overlapping): what it passes lies elsewhere on
// the screen, so the order between them cannot show. The walk back tests at most kJoinBudget batches'
// bounds, so a frame of thousands of batches stays cheap. Each group is one draw call of a backend,
// its batches' indices in drawing order.
//
// Bounds are taken in design space; a backend's pixels are an affine image of it, so what does not
// overlap here does not overlap there.
//
// Does not: decide which batches are opaque (the backend knows its decoded images), or reorder
// anything that overlaps.
#pragma once

#include "engine/core/base/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plume {

class DrawList;
class Texture2D;
struct DrawBatch;

class BatchGroups {
  public:
    // One batch, with its bounds; a group's ranges form a list through `next`.
    struct Range {
        std::uint32_t firstIndex = 0;
        std::uint32_t count = 0;
        float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
        int next = -1;
    };
    struct Group {
        const Texture2D* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool opaque = false; // drawn without blending
        int firstRange = -1;
        int lastRange = -1;
    };

    // How many batches' bounds a batch may test on its way back to a group it can join.
    static constexpr int kJoinBudget = 384;

    // Groups `list`'s non-empty batches. `opaque` says which batches may be drawn without blending
    // (none when empty); with `join` false every batch is a group of its own.
    void build(const DrawList& list, const std::function<bool(const DrawBatch&)>& opaque, bool join = true);

    const std::vector<Group>& groups() const { return _groups; }
    const std::vector<Range>& ranges() const { return _ranges; }

    // Appends `group`'s indices (into `indices`, the list's) to `out`, in drawing order.
    template <typename Index>
    void appendIndices(const Group& group, const std::vector<std::uint32_t>& indices,
                       std::vector<Index>& out) const {
        for (int r = group.firstRange; r >= 0; r = _ranges[static_cast<std::size_t>(r)].next) {
            const Range& range = _ranges[static_cast<std::size_t>(r)];
            for (std::uint32_t k = range.firstIndex; k < range.firstIndex + range.count; ++k) {
                out.push_back(static_cast<Index>(indices[k]));
            }
        }
    }

    // True when every vertex of `batch` has full alpha (an opaque image stays opaque when drawn).
    static bool drawsAtFullAlpha(const DrawList& list, const DrawBatch& batch);

  private:
    std::vector<Group> _groups;
    std::vector<Range> _ranges;
};

} // namespace plume
