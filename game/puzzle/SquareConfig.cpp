/*
 * Reads the tile table once and turns it into layers and the levels built from them. Instance
 * finds or creates the holder, and LevelData triggers the first read through Load, which hands the
 * checking to Parse. Parse reads the "Floor" rows first, because each "Level" row names its layers
 * by row number. A single fault in either part refuses the entire table, so callers see a complete
 * set of levels or an empty one.
 */
#include "game/puzzle/SquareConfig.h"

#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "json/JsonException.h"
#include "framework/util/Tools.h"
#include "game/services/TableRow.h"

namespace game {

namespace {
engine::Ref<SquareConfig> instance;

template <class T>
T* FindInScene() {
    for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
        if (root->IsDestroying()) continue;
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

// Every piece between the four separators " , [ ] read as an integer.
bool ReadNumbers(std::string_view text, std::vector<int>& out) {
    // Separators only end a piece and empty pieces are skipped, so [1,2],[3,4] gives 1, 2, 3, 4.
    // Spaces are dropped without ending a piece: "1 2" reads as 12.
    std::string piece;
    auto flush = [&]() -> bool {
        if (piece.empty()) return true;
        // Six characters, sign included, keep the value at 999999 or less, so the int arithmetic
        // below cannot overflow.
        if (piece.size() > 6) return false;
        int v = 0;
        size_t i = piece[0] == '-' ? 1 : 0;
        // A minus sign without digits is refused.
        if (i == piece.size()) return false;
        for (; i < piece.size(); ++i) {
            const char c = piece[i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        out.push_back(piece[0] == '-' ? -v : v);
        piece.clear();
        return true;
    };
    for (char c : text) {
        if (c == '"' || c == ',' || c == '[' || c == ']') {
            if (!flush()) return false;
        } else if (c != ' ') {
            piece += c;
        }
    }
    return flush();
}
}  // namespace

// The remembered component is used first, unless it is being destroyed; then the scene is
// searched, and only then is a new node made. Creating one without the search could leave two
// holders, each with its own parsed table.
SquareConfig* SquareConfig::Instance() {
    if (SquareConfig* s = instance.Get(); s && !s->IsDestroying()) return s;
    if (SquareConfig* found = FindInScene<SquareConfig>()) {
        instance = engine::Ref<SquareConfig>(found);
        return found;
    }
    engine::Log::Info("null SquareData");
    engine::Node* n = engine::Node::Create("SquareConfig");
    engine::SceneManager::DontDestroyOnLoad(n);
    instance = engine::Ref<SquareConfig>(n->AddComponent<SquareConfig>());
    return instance.Get();
}

// A second component that goes away must not clear the reference to the one in use.
void SquareConfig::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

const std::vector<std::shared_ptr<Level>>& SquareConfig::LevelData() {
    if (!parsed_) {
        kitbase::json::JToken table;
        try {
            table = kitbase::Tools::GetLocalJson("Data");
        } catch (const kitbase::json::JsonException& e) {
            // A table that cannot be read counts as parsed too, so later calls return the empty
            // list without reading and logging again.
            parsed_ = true;
            loadError_ = std::string("Data: ") + e.what();
            engine::Log::Error("[Tables] " + loadError_);
            return levelData;
        }
        Load(table);
    }
    return levelData;
}

// The old lists are cleared before parsing, so a refused table leaves no levels of an earlier one
// behind. Parse fills local lists, and they are moved into the members only on success.
bool SquareConfig::Load(const kitbase::json::JToken& table) {
    parsed_ = true;
    loadError_.clear();
    floorData.clear();
    levelData.clear();
    TableFaults faults("Data");
    std::vector<std::shared_ptr<Floor>> floors;
    std::vector<std::shared_ptr<Level>> levels;
    if (Parse(table, floors, levels, faults)) {
        floorData = std::move(floors);
        levelData = std::move(levels);
        return true;
    }
    // The collected faults are turned into one text by throwing and catching here; callers of Load
    // get false and LoadError, not the exception.
    try {
        faults.ThrowIfAny();
    } catch (const TableError& e) {
        loadError_ = e.what();
    }
    return false;
}

bool SquareConfig::Parse(const kitbase::json::JToken& table,
                         std::vector<std::shared_ptr<Floor>>& floors,
                         std::vector<std::shared_ptr<Level>>& levels, TableFaults& faults) {
    // The caller may pass a list that already holds faults; only those added from here on refuse
    // this table.
    const size_t before = faults.Messages().size();
    std::vector<std::shared_ptr<Floor>> byRow;  // one entry per "Floor" row; null when faulty
    for (const TableRow& row : TableRows::Of(table, "Floor", faults)) {
        // The list grows to this row's 1-based number before any check, so a faulty or missing row
        // leaves a null entry and later rows keep their index. Row 5 is at index 4 even if row 3
        // is absent.
        byRow.resize(static_cast<size_t>(row.Row()));
        auto id = row.Int(0, "id");
        auto layer = row.Int(1, "layer");
        auto count = row.Int(2, "tile count");
        auto text = row.Text(3, "positions");
        if (!id || !layer || !count || !text) continue;
        if (*layer < 1 || *layer > Floor::kMaxLayer) {
            row.Fault("layer " + std::to_string(*layer) + " is outside 1.." +
                      std::to_string(Floor::kMaxLayer));
            continue;
        }
        std::vector<int> numbers;
        if (!ReadNumbers(*text, numbers)) {
            row.Fault("the positions hold a piece that is no integer");
            continue;
        }
        if (numbers.size() % 2 != 0) {
            row.Fault("the positions hold an odd count of numbers");
            continue;
        }
        auto floor = std::make_shared<Floor>(*id, *layer, *count);
        bool inside = true;
        for (size_t i = 0; i < numbers.size(); i += 2) {
            // Positions in the table start at 1 and cells at 0, so the pair 1,1 is cell (0,0).
            const int x = numbers[i] - 1, y = numbers[i + 1] - 1;
            if (x < 0 || y < 0 || x >= floor->Size() || y >= floor->Size()) {
                row.Fault("position (" + std::to_string(numbers[i]) + "," +
                          std::to_string(numbers[i + 1]) + ") lies outside the " +
                          std::to_string(floor->Size()) + "x" + std::to_string(floor->Size()) +
                          " grid");
                inside = false;
                break;
            }
            floor->SetCellStatus(x, y, true);
        }
        if (inside) byRow.back() = floor;
    }
    // Rows that stand after a missing one keep their position: a level names rows by it.
    for (const TableRow& row : TableRows::Of(table, "Level", faults)) {
        auto id = row.Int(0, "id");
        auto number = row.Int(1, "level");
        auto total = row.Int(2, "tile count");
        auto text = row.Text(3, "layer rows");
        auto sprites = row.Int(4, "picture count");
        if (!id || !number || !total || !text || !sprites) continue;
        std::vector<int> refs;
        if (!ReadNumbers(*text, refs) || refs.empty()) {
            row.Fault("the layer rows \"" + *text + "\" are not comma-separated row numbers");
            continue;
        }
        std::vector<std::shared_ptr<Floor>> own;
        std::set<int> layers;
        bool ok = true;
        // The loop goes on after a bad reference, so one pass reports all the bad references of
        // the level.
        for (int r : refs) {
            if (r < 1 || r > static_cast<int>(byRow.size())) {
                row.Fault("layer row " + std::to_string(r) + " does not exist");
                ok = false;
                continue;
            }
            // The Floor is shared, not copied: levels that name the same row hold the same object,
            // so changing it through one would change the others.
            const auto& f = byRow[static_cast<size_t>(r - 1)];
            if (!f) {
                row.Fault("layer row " + std::to_string(r) + " is faulty");
                ok = false;
                continue;
            }
            if (!layers.insert(f->level).second) {
                row.Fault("two layer rows have layer number " + std::to_string(f->level));
                ok = false;
            }
            own.push_back(f);
        }
        if (!ok) continue;
        auto level = std::make_shared<Level>(*id, *number, *total, std::move(own), *sprites);
        // These last checks do not skip the row, so a level can report several faults at once. It
        // is still added to the list, but the fault count below then empties that list.
        if (level->TileCount() != *total)
            row.Fault("states " + std::to_string(*total) + " tiles but its layers hold " +
                      std::to_string(level->TileCount()));
        if (*total <= 0 || *total % 3 != 0)
            row.Fault("the tile count " + std::to_string(*total) + " is no positive multiple of 3");
        if (*sprites < 1) row.Fault("the picture count must be at least 1");
        levels.push_back(std::move(level));
    }
    if (faults.Messages().size() != before) {
        levels.clear();
        return false;
    }
    // Gaps left by missing rows are dropped here, so an index into floors need not be the row
    // number minus 1.
    for (auto& f : byRow)
        if (f) floors.push_back(f);
    return true;
}

}  // namespace game
