/*
 * Formats times and numbers, shuffles lists, recolours UI subtrees and delays calls. Deadlines are
 * plain second counts from a fixed local date, so DeadLine and TimeLeft must share the same origin
 * and rounding to be comparable.
 */
#include "framework/util/ToolsHelpers.h"

#include <charconv>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace kitbase {
namespace {

// Integer division truncates towards zero, so one is taken off when a remainder is left and the
// signs differ: -1500 by 1000 gives -2, not -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Milliseconds from local 2020-01-01 00:00 to now.
int64_t MsSinceEpoch() {
    const engine::Clock& clock = engine::Clock::Current();
    std::tm epoch{};
    epoch.tm_year = 2020 - 1900;
    epoch.tm_mon = 0;
    epoch.tm_mday = 1;
    epoch.tm_isdst = -1;
    return clock.NowUnixMs() - clock.FromLocal(epoch) * 1000;
}

std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

template <class Visit>
void VisitActiveSubtree(engine::Node* node, const Visit& visit) {
    // An inactive node cuts off its whole branch. Only the node's own flag is read, so inactive
    // ancestors above the starting node do not stop the visit.
    if (!node || !node->ActiveSelf()) return;
    visit(node);
    for (int i = 0; i < node->ChildCount(); ++i) VisitActiveSubtree(node->GetChild(i), visit);
}

}  // namespace

std::vector<int>& ToolsHelpers::Shuffle(std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    // Positions before i are final; the last one has nothing left to swap with.
    for (int i = 0; i + 1 < count; ++i) {
        const int j = engine::Random::Range(i, count);
        if (list[i] != list[j]) std::swap(list[i], list[j]);
    }
    return list;
}

std::string ToolsHelpers::FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string ToolsHelpers::TimeFormat(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, so "01:02:05".
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 - hours * 60;
    const int64_t rest = seconds % 60;
    return (seconds < 36000 ? "0" : "") + std::to_string(hours) + ":" + TwoDigits(minutes) + ":" +
           TwoDigits(rest);
}

int64_t ToolsHelpers::DeadLine(int64_t seconds) {
    // Whole seconds are added before the floor, so TimeLeft within the same clock second returns
    // exactly the seconds asked for.
    return FloorDiv(MsSinceEpoch() + std::max<int64_t>(seconds, 0) * 1000, 1000);
}

int64_t ToolsHelpers::TimeLeft(int64_t deadline) {
    return std::max<int64_t>(deadline - FloorDiv(MsSinceEpoch(), 1000), 0);
}

void ToolsHelpers::SetAlphaLow(engine::Node* node, float alpha) {
    VisitActiveSubtree(node, [alpha](engine::Node* n) {
        if (auto* graphic = n->GetComponent<engine::Graphic>())
            graphic->color = graphic->color.WithAlpha(alpha);
    });
}

void ToolsHelpers::SetColor(engine::Node* node, engine::Color color) {
    VisitActiveSubtree(node, [color](engine::Node* n) {
        if (auto* graphic = n->GetComponent<engine::Graphic>()) graphic->color = color;
    });
}

engine::Routine ToolsHelpers::LateCall(std::function<void()> first, std::function<void()> second,
                                       float seconds) {
    if (first) first();
    float rest = seconds;
    while (rest > 0) {
        // The wait comes before the subtraction, so the frame that starts the routine is not
        // counted. With seconds at 0 or less the loop is skipped and second runs without waiting a
        // frame.
        co_await engine::NextFrame();
        rest -= engine::Time::DeltaTime();
    }
    if (second) second();
}

}  // namespace kitbase
