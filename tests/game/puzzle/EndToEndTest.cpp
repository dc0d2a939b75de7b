#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using game::SquareCell;

class EndToEndTest : public puzzle_test::PuzzleFixture {
  protected:
    std::vector<SquareCell*> LitTiles() {
        std::vector<SquareCell*> out;
        for (const auto& [key, ref] : Data()->Cells().Entries()) {
            SquareCell* c = ref.Get();
            if (c->node()->ActiveSelf() && !c->IsReturning() && c->IsLit()) out.push_back(c);
        }
        return out;
    }
    std::map<game::Picture, int> InTray() {
        std::map<game::Picture, int> m;
        for (int i = 0; i < Data()->Puzzle().TrayLength(); ++i)
            if (SquareCell* c = SlotCell(i)) ++m[c->GetSprite()];
        return m;
    }
    // A player: a lit tile whose picture the tray holds most of, else the most common lit one.
    SquareCell* Choose() {
        auto lit = LitTiles();
        if (lit.empty()) return nullptr;
        auto tray = InTray();
        std::map<game::Picture, int> onBoard;
        for (SquareCell* c : lit) ++onBoard[c->GetSprite()];
        SquareCell* best = nullptr;
        int bestScore = -1;
        for (SquareCell* c : lit) {
            const int score = tray[c->GetSprite()] * 100 + onBoard[c->GetSprite()];
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        return best;
    }
    // A tile of a picture the tray does not hold yet.
    SquareCell* ChooseNew() {
        auto tray = InTray();
        for (SquareCell* c : LitTiles())
            if (!tray.count(c->GetSprite())) return c;
        return nullptr;
    }
    // Taps tiles of new pictures, waiting while the tray is busy, until done() (at most 200
    // rounds), so the tray fills without a triple.
    void FillTrayUntil(const std::function<bool()>& done) {
        for (int round = 0; !done() && round < 200; ++round) {
            if (!Tray()->CanReceive()) {
                Settle();
                continue;
            }
            SquareCell* c = ChooseNew();
            ASSERT_NE(c, nullptr);
            ASSERT_TRUE(c->OnPointClick());
            Step(0.1f);
        }
    }
};

TEST_F(EndToEndTest, ALevelIsWonByTappingTiles) {
    ASSERT_TRUE(StartLevel(3));
    int taps = 0;
    for (int round = 0; Data()->Puzzle().SquareLeft() > 0 && round < 200; ++round) {
        SquareCell* c = Choose();
        if (!c) {  // every tile left is in the tray: let them land
            Settle();
            continue;
        }
        ASSERT_TRUE(c->OnPointClick());
        ++taps;
        Step(0.1f);
    }
    Settle();
    EXPECT_EQ(taps, 15);
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 0);
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 0);
    EXPECT_EQ(wins.size(), 1u);
    EXPECT_EQ(Data()->Puzzle().Occupation(), 0);
    EXPECT_GT(Data()->Gametime(), 1.0f);
}

TEST_F(EndToEndTest, ALevelIsFailedTwiceWithARevivalBetween) {
    bool reviveShown = false;
    Data()->Puzzle().Events().Subscribe([&](const game::PuzzleOutcome& o) {
        if (o.kind != game::PuzzleOutcome::Kind::Failed || o.failTimes != 1) return;
        reviveShown = true;
        Data()->SetGameStart(false);  // what the dialog does when it opens
    });
    ASSERT_TRUE(StartLevel(1));
    FillTrayUntil([&] { return reviveShown; });
    if (HasFatalFailure()) return;
    Settle();
    EXPECT_EQ(Data()->Puzzle().Occupation(), 7);
    EXPECT_FALSE(Data()->IsGameStart());
    // The revive: the board takes back the three right-most tiles, the dialog closes.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tray()->RevokeLast());
    Data()->SetGameStart(true);
    Settle();
    EXPECT_EQ(Data()->Puzzle().Occupation(), 4);
    FillTrayUntil([&] { return losses != 0; });
    if (HasFatalFailure()) return;
    Settle();
    EXPECT_EQ(Data()->Puzzle().FailTimes(), 2);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Data()->Puzzle().SquareLeft(), 27);
    EXPECT_TRUE(wins.empty());
}

}  // namespace
