/*
 * Joins the running puzzle to the views on screen, the saved counters and the chosen picture set
 * and theme. Awake reads the saved values and loads the art, falling back to index 0, so that
 * InitLevelData has pictures to deal from. A deal empties the view map, and the new views then
 * enter it through RegisterCell. From there on the puzzle answers in tile indices, and CellOf
 * turns each into the view at that tile's position. Changed counters and indices stay in memory
 * until Save is called.
 */
#include "game/puzzle/DataController.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Tools.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/SquareConfig.h"
#include "game/puzzle/StoreCellController.h"
#include "game/services/GameEvents.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

namespace {
engine::Ref<DataController> instance;

// Awake and Save must use the same key for the same value: after a key is renamed, the value
// stored under the old one is no longer found and the default is used.
constexpr const char* kSquareIndexKey = "DataController_strSquareIndex";
constexpr const char* kSceneIndexKey = "DataController_strSceneIndex";
constexpr const char* kGameTimesKey = "DataController_strGameTimes";
constexpr const char* kPauseInterStampKey = "DataController_strPauseInterStamp";
constexpr const char* kIsEvaluateKey = "DataController_strIsEvaluate";
constexpr const char* kEvaluateLevelKey = "DataController_strEvaluateLevel";

DataController* FindInScene() {
    for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
        if (root->IsDestroying()) continue;
        if (auto* found = root->GetComponentInChildren<DataController>(true)) return found;
    }
    return nullptr;
}
}  // namespace

// Tries the cached component, then one already in the scene, and creates a node only when both
// fail. A found component is cached here, whereas Current searches again on each call until
// something has set the cache.
DataController* DataController::Instance() {
    if (DataController* d = instance.Get(); d && !d->IsDestroying()) return d;
    if (DataController* found = FindInScene()) {
        instance = engine::Ref<DataController>(found);
        return found;
    }
    engine::Log::Info("null DataController");
    engine::Node* n = engine::Node::Create("DataController");
    engine::SceneManager::DontDestroyOnLoad(n);
    instance = engine::Ref<DataController>(n->AddComponent<DataController>());
    return instance.Get();
}

DataController* DataController::Current() {
    if (DataController* d = instance.Get(); d && !d->IsDestroying()) return d;
    return FindInScene();
}

// --- life ---

void DataController::Awake() {
    // The first component to wake keeps the place; a second one does not displace it.
    if (!instance) instance = engine::Ref<DataController>(this);
    squareIndex_ = PlayerPrefsAES::GetIntOrDefault(kSquareIndexKey, 0);
    sceneIndex_ = PlayerPrefsAES::GetIntOrDefault(kSceneIndexKey, 0);
    GameTimes = PlayerPrefsAES::GetIntOrDefault(kGameTimesKey, 0);
    PauseInterStamp = PlayerPrefsAES::GetLongOrDefault(kPauseInterStampKey, 0);
    IsEvaluate = PlayerPrefsAES::GetBoolOrDefault(kIsEvaluateKey, false);
    // The default 6 is the first step of the chain in ChangeEvaluteLevel.
    EvaluateLevel = PlayerPrefsAES::GetIntOrDefault(kEvaluateLevelKey, 6);

    // The index falls back together with the pictures, so a later Save stores 0 and not the index
    // of the missing set. If set 0 cannot be loaded either, the list stays empty.
    spritesInLevel_ = PictureSet::Load(squareIndex_);
    if (spritesInLevel_.empty() && squareIndex_ != 0) {
        engine::Log::Error("[Tiles] picture set " + std::to_string(squareIndex_) +
                           " is missing; using set 0");
        squareIndex_ = 0;
        spritesInLevel_ = PictureSet::Load(0);
    }
    if (engine::Assets::Exists(ThemePath(sceneIndex_))) {
        sprite4Scene_ = ThemePath(sceneIndex_);
    } else {
        engine::Log::Error("[Tiles] theme " + std::to_string(sceneIndex_) + " is missing; using 0");
        sceneIndex_ = 0;
        sprite4Scene_ = engine::Assets::Exists(ThemePath(0)) ? ThemePath(0) : std::string();
    }
    LoadConfig();
    // A tap reaches the game event bus as "SquareClick".
    tapRelay_ = puzzle_.Events().Subscribe([](const PuzzleOutcome& o) {
        if (o.kind == PuzzleOutcome::Kind::TileTapped) GameEvents::Trigger("SquareClick");
    });
}

void DataController::LoadConfig() {
    TableFaults faults("PigConfig");
    try {
        // A syntax error becomes one more fault in the same list as the row faults, so both end in
        // the ThrowIfAny below and neither stops Awake.
        PigCongig::Parse(kitbase::Tools::GetLocalJson("PigConfig"), pigCongig_, itemCost_, faults);
    } catch (const kitbase::json::JsonException& e) {
        faults.Add(e.what());
    }
    try {
        faults.ThrowIfAny();
    } catch (const TableError&) {
        // Logged by row; the piggy bank then never fills and props cost nothing listed.
    }
}

void DataController::Update() {
    puzzle_.Tick(engine::Time::DeltaTime());
}

void DataController::OnDestroy() {
    // The relay id from Awake is given back here, so the subscription ends with this component.
    puzzle_.Events().Unsubscribe(tapRelay_);
    // Only the component that holds the place clears it; destroying a second one leaves the first
    // reachable.
    if (instance.Get() == this) instance.Reset();
    kitbase::Tools::ClearPool();
}

void DataController::Save() {
    PlayerPrefsAES::SetInt(kSquareIndexKey, squareIndex_);
    PlayerPrefsAES::SetInt(kSceneIndexKey, sceneIndex_);
    PlayerPrefsAES::SetInt(kGameTimesKey, GameTimes);
    PlayerPrefsAES::SetLong(kPauseInterStampKey, PauseInterStamp);
    PlayerPrefsAES::SetBool(kIsEvaluateKey, IsEvaluate);
    PlayerPrefsAES::SetInt(kEvaluateLevelKey, EvaluateLevel);
}

// --- the gate ---

void DataController::SetGameStart(bool start) {
    // Only the Dialog reason is touched. With Starting and Dialog both held, true removes Dialog
    // and the game still waits for Starting.
    if (start) {
        ReleaseGame(GateReason::Dialog);
    } else {
        HoldGame(GateReason::Dialog);
    }
}

// --- a new game ---

bool DataController::InitLevelData(int level, bool isnewgame) {
    if (!isnewgame) return false;
    // Must come before the new tiles' views register: an entry left from the last game at the same
    // position would make RegisterCell refuse the new view.
    cells_.Clear();
    // The fallback captures a copy of the index and loads set 0 only if it is called. When set 0
    // is already in use it returns an empty list, as there is no other set to fall back to.
    const int set = squareIndex_;
    return puzzle_.Start(SquareConfig::Instance()->LevelData(), level, spritesInLevel_,
                         [set] { return set == 0 ? std::vector<Picture>{} : PictureSet::Load(0); });
}

bool DataController::RegisterCell(int x, int y, int layer, SquareCell* cell) {
    // The dealt tile is checked first, so a view at a position without a tile never enters the
    // map. Both refusals log the same warning.
    if (puzzle_.TileAt(x, y, layer) < 0 || !cells_.Add(CellKey(x, y, layer), cell)) {
        engine::Log::Warning("cell 重复");
        return false;
    }
    return true;
}

SquareCell* DataController::CellOf(int tile) const {
    if (!puzzle_.Valid(tile)) return nullptr;
    const TilePuzzle::Tile& t = puzzle_.TileOf(tile);
    return cells_.Find(t.x, t.y, t.layer);
}

SquareCell* DataController::FindRevokeCell(int x, int y, int layer) const {
    return cells_.Find(x, y, layer);
}

void DataController::AttachTray(StoreCellController* tray) {
    tray_ = engine::Ref<StoreCellController>(tray);
}

StoreCellController* DataController::Tray() const {
    return tray_.Get();
}

void DataController::ShowLook(const std::vector<int>& tiles) const {
    for (int tile : tiles) {
        // Tiles without a view are passed over, here and in the two prop methods below, so the
        // puzzle's state may run ahead of what is on screen.
        SquareCell* c = CellOf(tile);
        if (!c) continue;
        if (puzzle_.TileOf(tile).lit)
            c->SetWhite();
        else
            c->SetGray();
    }
}

// --- props ---

bool DataController::SearchThree4Eliminate() {
    int accepted = 0;
    for (int tile : puzzle_.HintTaps()) {
        // Goes through the view's own tap handler, which may refuse. Three hinted tiles with one
        // accepted tap still give true.
        if (SquareCell* c = CellOf(tile); c && c->OnPointClick()) ++accepted;
    }
    return accepted > 0;
}

void DataController::ResetAllSprite() {
    // The puzzle has already changed the pictures when it returns these tiles; the loop only
    // copies them to the views.
    for (int tile : puzzle_.ResetAllSprite()) {
        if (SquareCell* c = CellOf(tile)) c->SetSprite(puzzle_.TileOf(tile).picture);
    }
}

int DataController::GetItemCost(ItemType type) const {
    auto it = itemCost_.find(type);
    // An item without a listed price costs 0, which a caller cannot tell from a listed price of 0.
    return it == itemCost_.end() ? 0 : it->second;
}

bool DataController::ShouldEvaluate() const {
    // The level is null until a game has been dealt, and the answer is then false. With
    // EvaluateLevel 16, it is true on level 16 as long as IsEvaluate is false.
    const auto& level = puzzle_.LevelData();
    return level && EvaluateLevel == level->TheLevel() && !IsEvaluate;
}

void DataController::ChangeEvaluteLevel() {
    switch (EvaluateLevel) {
        case 6:
            EvaluateLevel = 16;
            break;
        case 16:
            EvaluateLevel = 46;
            break;
        case 46:
            EvaluateLevel = 106;
            break;
        case 106:
            EvaluateLevel = 206;
            break;
        case 206:
            EvaluateLevel = -1;
            break;
        // A value outside the chain stays as it is, and so does -1, which makes it the end of the
        // chain.
        default:
            break;
    }
}

// --- picture sets and themes ---

std::string DataController::ThemePath(int index) {
    return "Theme/i_skin_" + std::to_string(index);
}

void DataController::ChangeSquareIndex(int index) {
    if (index == squareIndex_) return;
    // The new set is loaded into a local first, so a missing one leaves both the index and the
    // pictures in use unchanged.
    std::vector<Picture> set = PictureSet::Load(index);
    if (set.empty()) {
        engine::Log::Error("[Tiles] picture set " + std::to_string(index) +
                           " is missing; the set stays " + std::to_string(squareIndex_));
        return;
    }
    squareIndex_ = index;
    spritesInLevel_ = std::move(set);
    // Outside a game no tile needs repainting; the next InitLevelData deals from the new list.
    if (!puzzle_.IsInGame()) return;
    // Same names in the new set; a name it lacks keeps its old picture, still shared alike.
    puzzle_.Repick(spritesInLevel_);
    // Runs after Repick because the views read their pictures from the puzzle's tiles. The tray is
    // refreshed separately below, through its own method.
    for (const auto& [key, ref] : cells_.Entries()) {
        if (SquareCell* c = ref.Get()) c->SetSprite(puzzle_.TileOf(c->Tile()).picture);
    }
    if (StoreCellController* tray = tray_.Get()) tray->ShowPictures();
}

void DataController::ChangeSceneIndex(int index) {
    if (index == sceneIndex_) return;
    if (!engine::Assets::Exists(ThemePath(index))) {
        engine::Log::Error("[Tiles] theme " + std::to_string(index) +
                           " is missing; the theme stays " + std::to_string(sceneIndex_));
        return;
    }
    sceneIndex_ = index;
    sprite4Scene_ = ThemePath(index);
    // Sent after the index and the path are both set, so a handler that calls GetSceneImage gets
    // the new theme.
    GameEvents::Trigger("SceneChange");
}

}  // namespace game
