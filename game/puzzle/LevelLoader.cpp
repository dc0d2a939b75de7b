/*
 * Turns the "Floor" and "Level" tables into layouts and levels, and publishes them only if the
 * whole table reads without fault. Parse gathers the layouts first, since each level names its
 * layouts by key and those keys are checked as they are read. Faults in the rows reject the whole
 * table, while a level whose layouts clash or miscount is kept with a reason in its refusal field.
 * Refusal finds that reason, and an empty text means there is none.
 */
#include "game/puzzle/LevelLoader.h"

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "game/services/TableRow.h"

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // Nine characters at most keep the value within 999999999, so the sum below cannot overflow a
    // 32-bit int. The minus sign counts as one of the nine.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int v = 0;
    size_t i = 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        i = 1;
        if (s.size() == 1) return std::nullopt;
    }
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

// "(1,1)(1,2)": remove every "(", split at ")", each piece but the last is "x,y".
bool ParseBlocks(std::string_view text, std::vector<std::pair<int, int>>& out) {
    // "(1,1)(1,2)" becomes "1,1)1,2)" and splits into "1,1", "1,2" and an empty last piece. An
    // empty text gives no pairs and still returns true, so the caller has to test for an empty
    // list.
    std::string plain;
    for (char c : text)
        if (c != '(') plain += c;
    std::vector<std::string_view> pieces;
    std::string_view rest(plain);
    for (;;) {
        size_t at = rest.find(')');
        if (at == std::string_view::npos) {
            pieces.push_back(rest);
            break;
        }
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    if (!Trim(pieces.back()).empty()) return false;  // text after the last ")"
    pieces.pop_back();
    for (std::string_view p : pieces) {
        size_t comma = p.find(',');
        if (comma == std::string_view::npos) return false;
        auto x = ParseInt(p.substr(0, comma));
        // Everything after the first comma must be one number, so "1,2,3" is refused.
        auto y = ParseInt(p.substr(comma + 1));
        if (!x || !y) return false;
        out.emplace_back(*x, *y);
    }
    return true;
}

}  // namespace

bool LevelLoader::Parse(const kitbase::json::JToken& table, TableFaults& faults) {
    // Cleared before anything is read, so a failed parse leaves no levels of an earlier table
    // behind.
    FloorBlocks.clear();
    LevelDatas.clear();
    levelOrder.clear();
    // The caller may pass in a list that already holds faults; only those added from here on
    // decide the result.
    const size_t before = faults.Messages().size();
    std::map<int, FloorData> floors;
    for (const TableRow& row : TableRows::Of(table, "Floor", faults)) {
        auto key = row.Int(0, "key");
        auto layer = row.Int(1, "layer");
        auto text = row.Text(3, "blocks");
        if (!key || !layer || !text) continue;
        if (*layer < 1 || *layer > kMaxFloors) {
            row.Fault("layer " + std::to_string(*layer) + " is outside 1.." +
                      std::to_string(kMaxFloors));
            continue;
        }
        FloorData data;
        data.Floor = *layer;
        if (!ParseBlocks(*text, data.Blocks)) {
            row.Fault("the block list \"" + *text + "\" is not a run of (x,y)");
            continue;
        }
        if (data.Blocks.empty()) {
            row.Fault("the layout has no blocks");
            continue;
        }
        // Layer 1 is kMaxFloors positions wide, and each layer above is one narrower. Block
        // coordinates in the table count from 1.
        const int size = kMaxFloors - (*layer - 1);
        std::set<std::pair<int, int>> places;
        for (auto [x, y] : data.Blocks) {
            if (x < 1 || x > size || y < 1 || y > size) {
                row.Fault("block (" + std::to_string(x) + "," + std::to_string(y) +
                          ") lies outside the layer's " + std::to_string(size) + "x" +
                          std::to_string(size) + " grid");
                break;
            }
            if (!places.emplace(x, y).second) {
                row.Fault("block (" + std::to_string(x) + "," + std::to_string(y) +
                          ") is listed twice");
                break;
            }
        }
        // A layout with a bad block is still stored, so levels that name it do not add a
        // misleading "no Floor row" fault. For a repeated key the first layout stays.
        if (!floors.emplace(*key, std::move(data)).second)
            row.Fault("layout key " + std::to_string(*key) + " occurs twice");
    }
    std::map<int, LevelData> levels;
    std::vector<int> order;
    for (const TableRow& row : TableRows::Of(table, "Level", faults)) {
        auto number = row.Int(1, "level");
        auto cells = row.Int(2, "cell count");
        auto keys = row.Text(3, "layout keys");
        auto maxNum = row.Int(4, "highest number");
        auto same = row.Int(5, "same percent");
        if (!number || !cells || !keys || !maxNum || !same) continue;
        LevelData data{*cells, *maxNum, *same, {}, {}};
        bool ok = true;
        std::string_view rest(*keys);
        while (ok) {
            size_t comma = rest.find(',');
            // For "3,7" this reads 3, then 7, where no comma is left and the loop ends. A trailing
            // comma leaves an empty last piece, which is a fault.
            auto k = ParseInt(rest.substr(0, comma));
            if (!k) {
                row.Fault("the layout keys \"" + *keys + "\" are not comma-separated numbers");
                ok = false;
                break;
            }
            if (!floors.count(*k)) {
                row.Fault("layout key " + std::to_string(*k) + " has no \"Floor\" row");
                ok = false;
            }
            data.LevelFloors.push_back(*k);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        // A partner is 10 - n: from 10 on it is no number at all and the pairs break.
        if (*maxNum < 1 || *maxNum > 9) row.Fault("the highest number must be 1..9");
        if (*same < 0 || *same > 100) row.Fault("the same percent must be 0..100");
        if (!levels.emplace(*number, std::move(data)).second)
            row.Fault("level " + std::to_string(*number) + " occurs twice");
        // Repeated numbers are recorded too, so rows 1, 2, 2 also break the sequence check below.
        order.push_back(*number);
    }
    // Row i must hold level i + 1. Only the first break is reported, since one missing level would
    // put every later row out of step.
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != static_cast<int>(i) + 1) {
            faults.Add("Level", static_cast<int>(i) + 1,
                       "level number " + std::to_string(order[i]) + " breaks the sequence 1.." +
                           std::to_string(order.size()));
            break;
        }
    }
    if (faults.Messages().size() != before) return false;
    for (auto& [number, data] : levels) {
        std::vector<const FloorData*> layouts;
        // The lookup cannot fail, because a key without a layout has already caused the return
        // above. The pointers lead into floors, so they must be used before floors is moved out
        // below.
        for (int key : data.LevelFloors) layouts.push_back(&floors.at(key));
        data.refusal = Refusal(data, layouts);
    }
    FloorBlocks = std::move(floors);
    LevelDatas = std::move(levels);
    levelOrder = std::move(order);
    return true;
}

// Returns the first reason found. It repeats the range checks of Parse and also answers a null
// layout, so its result does not depend on Parse having checked the input.
std::string LevelLoader::Refusal(const LevelData& level,
                                 const std::vector<const FloorData*>& layouts) {
    const auto num = [](int v) { return std::to_string(v); };
    if (level.MaxNum < 1 || level.MaxNum > 9)
        return "its highest number " + num(level.MaxNum) + " is outside 1..9";
    if (level.SamePercent < 0 || level.SamePercent > 100)
        return "its same percent " + num(level.SamePercent) + " is outside 0..100";
    if (level.LevelFloors.empty() || layouts.size() != level.LevelFloors.size())
        return "it names no layouts";
    std::map<std::tuple<int, int, int>, int> filled;  // (layer, x, y) -> layout key
    int cells = 0;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const int key = level.LevelFloors[i];
        const FloorData* layout = layouts[i];
        if (!layout) return "layout " + num(key) + " has no \"Floor\" row";
        if (layout->Blocks.empty()) return "layout " + num(key) + " has no blocks";
        if (layout->Floor < 1 || layout->Floor > kMaxFloors)
            return "layout " + num(key) + " lies on layer " + num(layout->Floor) + ", outside 1.." +
                   num(kMaxFloors);
        const int size = kMaxFloors - (layout->Floor - 1);
        for (auto [x, y] : layout->Blocks) {
            const std::string place = "(" + num(x) + "," + num(y) + ")";
            if (x < 1 || x > size || y < 1 || y > size)
                return "layout " + num(key) + " places " + place + " outside its layer";
            // Two layouts may share a layer as long as their blocks do not meet. A key listed
            // twice in one level clashes with itself at its first block.
            auto [at, fresh] = filled.emplace(std::make_tuple(layout->Floor, x, y), key);
            if (!fresh)
                return "layouts " + num(at->second) + " and " + num(key) + " both fill " + place +
                       " of layer " + num(layout->Floor);
            ++cells;
        }
    }
    // Parity is tested before the count: 7 stated with 7 cells is refused as odd, and 8 stated
    // with 7 cells as a difference.
    if (level.CellCount % 2 != 0) return "its CellCount " + num(level.CellCount) + " is odd";
    if (level.CellCount != cells)
        return "its CellCount " + num(level.CellCount) + " differs from the " + num(cells) +
               " cells its layouts give";
    return {};
}

}  // namespace game
