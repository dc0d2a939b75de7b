// The direction search: the cosine threshold, closeness and angle weights, the aligned bonus,
// the root bonus, ties, and a candidate on the very point.

#include "framework/focus/FocusSearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

namespace kitbase::focus {
namespace {

using engine::Vec2;

// The table's rows with {} do not go through here; they use the defaults of SearchWeights itself.
SearchWeights W(float dis, float angle, float root, float dot, bool close = true) {
    SearchWeights w;
    w.disWeight = dis;
    w.angleWeight = angle;
    w.rootWeight = root;
    w.minDot = dot;
    w.bonusNeedsCloseness = close;
    return w;
}

SearchCandidate C(Vec2 p, bool usable = true, float bonus = 0, bool sameRoot = false) {
    SearchCandidate c;
    c.point = p;
    c.usable = usable;
    c.alignedBonus = bonus;
    c.sameRoot = sameRoot;
    return c;
}

TEST(FocusSearchTest, PicksAsTheTableSays) {
    engine::Log::SetQuiet(true);
    // Each row searches from the origin to the right, and expected is an index into list, or -1
    // for none. The point (10, 10) has a cosine of about 0.71, which fails a threshold of 0.8. The
    // points (6, 8) and (8, 6) are both 10 away, with cosines 0.6 and 0.8, so the angle alone
    // decides.
    struct Case {
        const char* name;
        std::vector<SearchCandidate> list;
        SearchWeights weights;
        int expected;
    } cases[] = {
        {"nothing to the right", {C({-10, 0}), C({0, 10})}, {}, -1},
        {"45 degrees passes the default threshold", {C({10, 10})}, {}, 0},
        {"45 degrees fails a strict one", {C({10, 10})}, W(1, 1, 0, 0.8f), -1},
        {"straighter wins at equal distance", {C({6, 8}), C({8, 6})}, {}, 1},
        {"closeness weighs with DisWeight", {C({100, 0}), C({30, 20})}, W(50, 1, 0, 0.2f), 1},
        {"equal scores keep the earlier", {C({10, 5}), C({10, -5})}, {}, 0},
        {"unusable skipped", {C({10, 0}, false), C({20, 0})}, {}, 1},
        {"aligned close sibling bonus", {C({0.5f, 0}), C({0.4f, 0.01f}, true, 1500)}, {}, 1},
        {"bonus needs closeness", {C({5, 0}), C({100, 0}, true, 1500)}, {}, 0},
        {"bonus without closeness", {C({5, 0}), C({100, 0}, true, 1500)}, W(1, 1, 0, 0.45f, false), 1},
        {"root bonus", {C({10, 0}), C({20, 0}, true, 0, true)}, W(1, 1, 5, 0.2f), 1},
        {"score of 0 never chosen", {C({10, 0})}, W(0, 0, 0, 0.2f), -1},
        {"a candidate on the point is skipped", {C({0, 0}), C({10, 0})}, W(1, 1, 0, -1.0f), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchDirection({0, 0}, {1, 0}, c.list, c.weights), c.expected) << c.name;
}

TEST(FocusSearchTest, ACandidateOnThePointIsLoggedEvenWithANegativeThreshold) {
    engine::Log::SetQuiet(true);
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error) errors.emplace_back(line);
    });
    std::vector<SearchCandidate> list = {C({3, 4})};
    list[0].name = "Twin";
    // The candidate lies on the search point, so it has no direction. A threshold of -1 lets every
    // cosine through, which means the skip has to come from a check of its own.
    EXPECT_EQ(SearchDirection({3, 4}, {0, 1}, list, W(1, 1, 0, -1.0f)), -1);
    // Removed before the assertions, because a failing ASSERT leaves the function and the sink
    // would still refer to the local errors.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    // The whole line is compared, so the candidate's name has to follow the message directly.
    EXPECT_EQ(errors[0], "找到完全重合的点，跳过Twin");
}

}  // namespace
}  // namespace kitbase::focus
