#include "bench/move_floor.h"

#include "uilib/internal/ele_rec.h"

BenchTime MoveFloor_Time(const std::vector<HELE>& elements, const std::vector<RECT>& rects) {
    // A move only marks the areas it changed; they are painted together, once,
    // when the step is done.
    return Bench_Time([&] {
        for (size_t k = 0; k < elements.size(); ++k) {
            const RECT& r = rects[k];
            elements[k]->widget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    });
}
