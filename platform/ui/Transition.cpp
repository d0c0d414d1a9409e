/*
 * Tracks screen transitions in a registry of weak pointers, so an entry counts as running only
 * while someone still owns it and it has not finished. A zero-length transition ends inside
 * start() and is never registered. A longer one is finished by a main-loop timer that holds it
 * until then.
 */
#include "platform/ui/Transition.hpp"

#include "platform/dispatch/MainLoop.hpp"

#include <algorithm>
#include <chrono>

namespace ui {

namespace {
std::vector<std::weak_ptr<Transition>>& running() {
    static std::vector<std::weak_ptr<Transition>> transitions;
    return transitions;
}
}  // namespace

std::shared_ptr<Transition> Transition::start(double duration, std::function<void()> end) {
    auto transition = std::make_shared<Transition>(std::move(end));
    if (duration <= 0) {
        transition->finish();
        return transition;
    }
    // Drops entries whose transition is gone before adding, so the registry does not keep growing.
    std::erase_if(running(), [](auto& weak) { return weak.expired(); });
    running().push_back(transition);
    auto wait = std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(duration));
    dispatch::main().asyncAfter(wait, [transition] { transition->finish(); });
    return transition;
}

void Transition::finish() {
    if (finished_) return;
    // Marked before the callbacks run, so a callback calling finish() again returns at once and
    // isAnyRunning already sees it as ended.
    finished_ = true;
    auto end = std::move(end_);
    if (end) end();
    // `end` runs before the queued tasks; each is moved out first and called once.
    auto tasks = std::move(then_);
    for (auto& task : tasks) task();
}

void Transition::then(std::function<void()> task) {
    // An empty task is ignored.
    if (!task) return;
    if (finished_)
        task();
    else
        then_.push_back(std::move(task));
}

bool Transition::isAnyRunning() {
    auto& all = running();
    std::erase_if(all, [](auto& weak) { return weak.expired(); });
    return std::any_of(all.begin(), all.end(), [](auto& weak) {
        auto transition = weak.lock();
        return transition && !transition->isFinished();
    });
}

}  // namespace ui
