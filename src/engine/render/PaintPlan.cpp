#include "engine/render/PaintPlan.hpp"

namespace palq {

Damage PaintPlan::Plan(const DrawList& list, const Setting& setting, int age) {
    const Letterbox& letterbox = setting.letterbox;
    planned = setting;
    changed = Damage(Pixels(letterbox.WindowSize()));
    if (shown != setting) {
        changed.AddWhole();
    } else {
        for (const Rect& area : ChangedAreas(shownList, list)) {
            const Vec2 a = letterbox.ToWindow(area.min);
            const Vec2 b = letterbox.ToWindow(area.max);
            changed.Add({glm::min(a, b), glm::max(a, b)});
        }
    }
    if (changed.IsEmpty()) {
        return changed;
    }
    Damage toPaint = changed;
    if (age <= 0 || static_cast<std::size_t>(age - 1) > history.size()) {
        toPaint.AddWhole();
    }
    for (std::size_t behind = 0; behind + 1 < static_cast<std::size_t>(age) && behind < history.size(); ++behind) {
        toPaint.Add(history[behind]);
    }
    return toPaint;
}

void PaintPlan::Shown(DrawList& list) {
    shown = planned;
    std::swap(list, shownList);
    history.push_front(changed);
    if (history.size() > kKeptFrames) {
        history.pop_back();
    }
}

} // namespace palq
