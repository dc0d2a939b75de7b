/*
 * Drives whole games through the scene's own entry points and treats the puzzle model as the
 * reference for what the cells show. The level table is written as an asset, StartLevel deals from
 * it, and each turn of the loop rolls one action, checks, advances the frames and checks again.
 * CheckAlways holds even in mid-flight, while CheckSettled is valid only after Settle, because
 * light and raycast follow the tweens. Win, loss and revive counts live in the fixture and must be
 * reset before each game.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using game::SquareCell;

// The fixture's three levels and a fourth: five full square layers stacked as a pyramid
// (90 tiles, 10 pictures), so covers reach down several layers.
std::string PyramidTable() {
    std::string floors =
        R"([1, 1, 27, "[[1,1],[2,1],[3,1],[4,1],[5,1],[6,1],[7,1],[8,1],[9,1],[1,2],[2,2],[3,2],[4,2],[5,2],[6,2],[7,2],[8,2],[9,2],[1,3],[2,3],[3,3],[4,3],[5,3],[6,3],[7,3],[8,3],[9,3]]"],
    [2, 1, 9, "[[4,4],[4,5],[4,6],[5,4],[5,5],[5,6],[6,4],[6,5],[6,6]]"],
    [3, 2, 3, "4,4,4,5,5,4"],
    [4, 3, 3, "[[3,3],[3,4],[4,3]]"])";
    for (int layer = 1; layer <= 5; ++layer) {
        // Sides run from 6 down to 2, so floors 5 to 9 hold 36 + 25 + 16 + 9 + 4 = 90 tiles, the
        // total that level 4 must state.
        const int n = 7 - layer;
        std::string pos;
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y)
                pos += (pos.empty() ? "" : ",") + std::to_string(x) + "," + std::to_string(y);
        floors += ",[" + std::to_string(4 + layer) + "," + std::to_string(layer) + "," +
                  std::to_string(n * n) + ",\"" + pos + "\"]";
    }
    // The third number of a level is the sum of its floors' tiles: level 3 uses floors 2, 3 and 4,
    // so 9 + 3 + 3 = 15.
    return R"({"Floor": {"Values": [)" + floors + R"(]}, "Level": {"Values": [
    [1, 1, 27, "1", 9], [2, 2, 12, "2,3", 4], [3, 3, 15, "2,3,4", 3],
    [4, 4, 90, "5,6,7,8,9", 10]]}})";
}

// Seeded random play (taps on any board tile, hints, undos, revives, shuffles, the extra slot,
// uneven frame times) with the board, the model and the tray checked against each other
// after every action.
class SoakTest : public puzzle_test::PuzzleFixture {
  protected:
    void WriteExtraAssets() override { dir_.Write("assets/Data.json", PyramidTable()); }

    // Tiles flying back from the tray are active too, so they are included; a caller that wants
    // only standing tiles must also test IsReturning.
    std::vector<SquareCell*> OnBoard() {
        std::vector<SquareCell*> out;
        for (const auto& [key, ref] : Data()->Cells().Entries())
            if (ref && ref->node()->ActiveSelf()) out.push_back(ref.Get());
        return out;
    }

    // What must hold at any moment, tweens running or not.
    void CheckAlways(const std::string& where) {
        auto* d = Data();
        int occupied = 0;
        // Tiles must fill the tray from slot 0 without holes: once an empty slot is seen, any
        // later tile fails the check.
        bool gap = false;
        for (int i = 0; i < d->Puzzle().TrayLength(); ++i) {
            if (SlotCell(i)) {
                ++occupied;
                EXPECT_FALSE(gap) << where << ": slot " << i << " stands after a gap";
            } else {
                gap = true;
            }
        }
        EXPECT_EQ(d->Puzzle().Occupation(), occupied) << where;
        std::map<game::Picture, int> pictures;
        int board = 0;
        for (const auto& entry : d->Cells().Entries()) {
            const auto& key = entry.first;
            SquareCell* c = entry.second.Get();
            // A failed ASSERT leaves only this helper, so the test body has to look at HasFailure
            // itself.
            ASSERT_NE(c, nullptr) << where;
            const bool inModel = d->Puzzle().LevelData()->Levels().size() > 0 && [&] {
                for (const auto& f : d->Puzzle().LevelData()->Levels())
                    if (f->level == key.three) return f->IsHearACell(key.one, key.two);
                return false;
            }();
            // A tile on its way back is visible but not yet in the model's layer, so it must count
            // as absent until it arrives.
            const bool standing = c->node()->ActiveSelf() && !c->IsReturning();
            EXPECT_EQ(inModel, standing)
                << where << ": tile " << key.one << "," << key.two << "," << key.three;
            if (c->IsReturning()) {
                EXPECT_FALSE(c->IsRaycastOn()) << where;
            }
            // Returning tiles count here as well: an undone tile has left its slot, and without it
            // the sum with the tray would fall short of SquareLeft.
            if (c->node()->ActiveSelf()) {
                ++board;
                ++pictures[c->GetSprite()];
            }
        }
        for (int i = 0; i < d->Puzzle().TrayLength(); ++i)
            if (SquareCell* c = SlotCell(i)) ++pictures[c->GetSprite()];
        // The views show the puzzle: the tray's tiles in its slots, every picture as dealt.
        for (int i = 0; i < game::TilePuzzle::kSlots; ++i) {
            // An empty slot reads as -1 on both sides, so a cell without a model tile fails just
            // as a model tile without a cell does.
            SquareCell* c = SlotCell(i);
            EXPECT_EQ(c ? c->Tile() : -1, d->Puzzle().SlotTile(i)) << where << ": slot " << i;
            if (c) EXPECT_EQ(c->GetSprite(), d->Puzzle().TileOf(c->Tile()).picture) << where;
        }
        for (SquareCell* c : OnBoard()) {
            EXPECT_EQ(c->GetSprite(), d->Puzzle().TileOf(c->Tile()).picture) << where;
        }
        // Tray tiles still count as left; the number drops only when a triple clears.
        EXPECT_EQ(d->Puzzle().SquareLeft(), board + occupied) << where;
        // Tiles leave play three of a picture at a time, so board and tray together must hold a
        // multiple of three of each.
        for (const auto& [p, n] : pictures)
            EXPECT_EQ(n % 3, 0) << where << ": picture " << (p ? p->name : "none") << " has " << n;
    }

    // Once everything has landed: a standing tile is lit exactly when nothing covers it.
    void CheckSettled(const std::string& where) {
        for (SquareCell* c : OnBoard()) {
            const bool covered = Data()->Puzzle().LevelData()->IsCellCovered(c->x, c->y, c->level);
            EXPECT_EQ(c->IsLit(), !covered)
                << where << ": tile " << c->x << "," << c->y << "," << c->level;
            EXPECT_EQ(c->IsRaycastOn(), !covered) << where;
        }
    }

    // The result is used as an index, so n itself must never come up and n must be above zero.
    int Pick(int n) { return engine::Random::Range(0, n); }
};

TEST_F(SoakTest, RandomPlayKeepsBoardModelAndTrayConsistent) {
    struct Case {
        int level;
        int seeds;
        int helps;  // share of actions in percent that are hints and undos
    };
    int won = 0, lost = 0;
    for (const Case& c :
         {Case{1, 8, 15}, Case{2, 8, 15}, Case{3, 8, 15}, Case{4, 12, 15}, Case{4, 12, 2}}) {
        for (int seed = 1; seed <= c.seeds; ++seed) {
            // Levels stay below 31, so no two levels share a seed: level 4 uses 35 to 376. Its two
            // cases share their seeds and differ only in the share of helps.
            engine::Random::Seed(static_cast<uint64_t>(seed * 31 + c.level));
            revives = losses = 0;
            int revived = 0;
            wins.clear();
            ASSERT_TRUE(StartLevel(c.level));
            const std::string name =
                "level " + std::to_string(c.level) + " seed " + std::to_string(seed);
            // The cap ends games that neither win nor lose; those add to neither total.
            for (int action = 0; action < 600 && wins.empty() && losses == 0; ++action) {
                const std::string where = name + " action " + std::to_string(action);
                // With helps at 15, rolls 0 to 6 ask for a hint, 7 to 14 undo, 15 to 84 tap, 85 to
                // 87 shuffle, 88 opens the extra slot and the rest only let time pass. With helps
                // at 2, only roll 0 hints and only roll 1 undoes.
                const int roll = Pick(100);
                if (roll >= c.helps && roll < 85) {
                    // Half the taps follow the tray (a tile of a picture it holds), as a
                    // player would; the others take any tile, lit or grey.
                    auto board = OnBoard();
                    // A tile is entered once per matching slot, so a picture with two tiles in the
                    // tray is twice as likely to be drawn as one with a single tile.
                    std::vector<SquareCell*> wanted;
                    for (SquareCell* t : board)
                        for (int i = 0; i < Data()->Puzzle().TrayLength(); ++i)
                            if (SlotCell(i) && SlotCell(i)->GetSprite() == t->GetSprite())
                                wanted.push_back(t);
                    auto& from = !wanted.empty() && Pick(2) == 0 ? wanted : board;
                    if (!from.empty())
                        from[static_cast<size_t>(Pick(static_cast<int>(from.size())))]
                            ->OnPointClick();
                } else if (roll < c.helps / 2) {
                    Data()->SearchThree4Eliminate();
                } else if (roll < c.helps) {
                    Tray()->Revoke();
                } else if (roll < 88) {
                    Data()->ResetAllSprite();
                } else if (roll < 89) {
                    Data()->Puzzle().OpenExtraSlot();
                }
                if (revives > revived) {  // the revive dialog's offer, taken once
                    revived = revives;
                    for (int i = 0; i < 3; ++i) Tray()->RevokeLast();
                }
                CheckAlways(where);
                // Between 0 and 0.35 seconds, so an action can fall in the middle of earlier
                // flights or in the same instant as the last one.
                Step(0.05f * static_cast<float>(Pick(8)));
                CheckAlways(where + " after frames");
                if (Pick(10) == 0) {
                    Settle();
                    CheckAlways(where + " settled");
                    CheckSettled(where + " settled");
                }
                if (HasFailure()) return;
            }
            won += static_cast<int>(wins.size());
            lost += losses;
            Settle();
            CheckAlways(name + " end");
            CheckSettled(name + " end");
            if (HasFailure()) return;
        }
    }
    // Without both outcomes the run would pass while never having reached the win or the loss
    // path.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
