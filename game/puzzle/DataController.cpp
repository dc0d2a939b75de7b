#include "game/puzzle/DataController.h"

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Tools.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/SquareConfig.h"
#include "game/services/EntryPoints.h"
#include "game/services/TableFaults.h"
#include "json/JsonException.h"

namespace game {

using kitbase::security::PlayerPrefsAES;

namespace {
engine::Ref<DataController> instance;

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

bool SamePicture(const SquareCell* a, const SquareCell* b) {
    return a && b && a->GetSprite() == b->GetSprite();
}
}  // namespace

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
    if (!instance) instance = engine::Ref<DataController>(this);
    squareIndex = PlayerPrefsAES::GetIntOrDefault(kSquareIndexKey, 0);
    sceneIndex = PlayerPrefsAES::GetIntOrDefault(kSceneIndexKey, 0);
    GameTimes = PlayerPrefsAES::GetIntOrDefault(kGameTimesKey, 0);
    PauseInterStamp = PlayerPrefsAES::GetLongOrDefault(kPauseInterStampKey, 0);
    IsEvaluate = PlayerPrefsAES::GetBoolOrDefault(kIsEvaluateKey, false);
    EvaluateLevel = PlayerPrefsAES::GetIntOrDefault(kEvaluateLevelKey, 6);

    spritesInLevel = PictureSet::Load(squareIndex);
    if (spritesInLevel.empty() && squareIndex != 0) {
        engine::Log::Error("[Tiles] picture set " + std::to_string(squareIndex) +
                           " is missing; using set 0");
        squareIndex = 0;
        spritesInLevel = PictureSet::Load(0);
    }
    if (engine::Assets::Exists(ThemePath(sceneIndex))) {
        sprite4Scene = ThemePath(sceneIndex);
    } else {
        engine::Log::Error("[Tiles] theme " + std::to_string(sceneIndex) + " is missing; using 0");
        sceneIndex = 0;
        sprite4Scene = engine::Assets::Exists(ThemePath(0)) ? ThemePath(0) : std::string();
    }
    LoadConfig();
}

void DataController::LoadConfig() {
    TableFaults faults("PigConfig");
    try {
        PigCongig::Parse(kitbase::Tools::GetLocalJson("PigConfig"), pigCongig, itemCost, faults);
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
    if (!isGameStart) return;
    const float dt = engine::Time::DeltaTime();
    Gametime += dt;
    time = std::max(0.0f, time - dt);
}

void DataController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
    kitbase::Tools::ClearPool();
}

void DataController::Save() {
    PlayerPrefsAES::SetInt(kSquareIndexKey, squareIndex);
    PlayerPrefsAES::SetInt(kSceneIndexKey, sceneIndex);
    PlayerPrefsAES::SetInt(kGameTimesKey, GameTimes);
    PlayerPrefsAES::SetLong(kPauseInterStampKey, PauseInterStamp);
    PlayerPrefsAES::SetBool(kIsEvaluateKey, IsEvaluate);
    PlayerPrefsAES::SetInt(kEvaluateLevelKey, EvaluateLevel);
}

// --- the gate ---

void DataController::UpdateGate() {
    isGameStart = holds_.none();
}

void DataController::SetGameStart(bool start) {
    if (start) {
        ReleaseGame(GateReason::Dialog);
    } else {
        HoldGame(GateReason::Dialog);
    }
}

void DataController::HoldGame(GateReason reason) {
    holds_.set(static_cast<size_t>(reason));
    UpdateGate();
}

void DataController::ReleaseGame(GateReason reason) {
    holds_.reset(static_cast<size_t>(reason));
    UpdateGate();
}

// --- a new game ---

bool DataController::InitLevelData(int level, bool isnewgame) {
    if (!isnewgame) return false;
    isPause = false;
    holds_.reset();
    holds_.set(static_cast<size_t>(GateReason::Starting));
    UpdateGate();
    failTimes = 0;
    propTip = true;
    ++gameId_;
    levelData.reset();
    spriteAllocation.clear();
    eliminateArea = std::make_shared<SlotArray>();
    eliminateAreaLength = 7;
    eliminateAreaOccupation = 0;
    cells.Clear();
    time = static_cast<float>(GAMETIME);
    Gametime = 0.0f;
    squareLeft = 0;
    spriteLeftCount = 0;

    const auto& table = SquareConfig::Instance()->LevelData();
    const int count = static_cast<int>(table.size());
    if (count == 0) {
        engine::Log::Error("[Level] no level can start: the tile table has no levels");
        return false;
    }
    if (level < 1 || level > count) {
        const int played = std::clamp(level, 1, count);
        engine::Log::Warning("[Level] level " + std::to_string(level) +
                             " is not in the tile table; playing level " + std::to_string(played));
        level = played;
    }
    auto copy = table[static_cast<size_t>(level - 1)]->CloneMe();
    const int T = copy->TotalSquare();
    const int P = copy->TotalSprite();
    const std::string name = "[Level] level " + std::to_string(level) + " cannot start: ";
    if (T <= 0 || T % 3 != 0 || T != copy->TileCount()) {
        engine::Log::Error(name + "its tile count " + std::to_string(T) +
                           " is no multiple of 3 or differs from its " +
                           std::to_string(copy->TileCount()) + " tiles");
        return false;
    }
    if (P < 1) {
        engine::Log::Error(name + "it wants no pictures");
        return false;
    }
    if (static_cast<int>(spritesInLevel.size()) < P) {
        // Never deal tiles without a picture: they would all match each other.
        std::vector<Picture> fallback = squareIndex == 0 ? spritesInLevel : PictureSet::Load(0);
        if (static_cast<int>(fallback.size()) < P) {
            engine::Log::Error(name + "it wants " + std::to_string(P) +
                               " pictures and no picture set has that many");
            return false;
        }
        engine::Log::Error("[Level] picture set " + std::to_string(squareIndex) + " has " +
                           std::to_string(spritesInLevel.size()) + " pictures, level " +
                           std::to_string(level) + " wants " + std::to_string(P) + "; using set 0");
        spritesInLevel = std::move(fallback);
    }

    levelData = std::move(copy);
    playedLevel_ = level;
    squareLeft = T;
    spriteLeftCount = T;

    const int S = static_cast<int>(spritesInLevel.size());
    std::vector<int> kept(static_cast<size_t>(S));
    for (int i = 0; i < S; ++i) kept[static_cast<size_t>(i)] = i;
    for (int drop = S - P; drop > 0; --drop) {
        const int at = engine::Random::Range(0, static_cast<int>(kept.size()));
        kept.erase(kept.begin() + at);
    }
    const int q = (T / 3) / P, m = (T / 3) % P;
    for (int k = 0; k < P; ++k) {
        spriteAllocation.push_back(std::make_shared<kitbase::Pair<Picture, int>>(
            spritesInLevel[static_cast<size_t>(kept[static_cast<size_t>(k)])],
            (k < m ? q + 1 : q) * 3));
    }
    return true;
}

Picture DataController::GetSpriteInAllocation() {
    while (!spriteAllocation.empty()) {
        const size_t at = playedLevel_ == 1 ? 0
                                            : static_cast<size_t>(engine::Random::Range(
                                                  0, static_cast<int>(spriteAllocation.size())));
        auto& entry = spriteAllocation[at];
        if (entry->right > 0) {
            --entry->right;
            return entry->left;
        }
        spriteAllocation.erase(spriteAllocation.begin() + static_cast<long>(at));
    }
    return nullptr;
}

bool DataController::RegisterCell(int x, int y, int layer, SquareCell* cell) {
    if (!cells.Add(CellKey(x, y, layer), cell)) {
        engine::Log::Warning("cell 重复");
        return false;
    }
    return true;
}

void DataController::RemoveCell(int x, int y, int layer) {
    if (levelData) levelData->RemoveCell(x, y, layer, cells);
}

void DataController::RevokeCell(int x, int y, int layer) {
    if (levelData) levelData->RevokeCell(x, y, layer, cells);
}

SquareCell* DataController::FindRevokeCell(int x, int y, int layer) const {
    return cells.Find(x, y, layer);
}

// --- hint ---

bool DataController::SearchThree4Eliminate() {
    if (!eliminateArea) return false;
    std::vector<SquareCell*> lit, grey;
    // One picture's cells stand together, groups in order of first appearance.
    auto insert = [](std::vector<SquareCell*>& list, SquareCell* c) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (SamePicture(list[i], c)) {
                list.insert(list.begin() + static_cast<long>(i) + 1, c);
                return;
            }
        }
        list.push_back(c);
    };
    for (const auto& [key, ref] : cells.Entries()) {
        SquareCell* c = ref.Get();
        if (!c || !c->node()->ActiveSelf() || c->IsReturning()) continue;
        insert(c->IsLit() ? lit : grey, c);
    }

    int accepted = 0;
    auto tap = [&accepted](SquareCell* c) {
        if (c->OnPointClick()) ++accepted;
    };
    // Search1: one tile with a choice's picture, lit first, else grey.
    auto search1 = [&](SquareCell* choice) {
        for (SquareCell* c : lit) {
            if (SamePicture(c, choice)) return tap(c);
        }
        for (SquareCell* c : grey) {
            if (SamePicture(c, choice)) return tap(c);
        }
    };
    // Search2: two tiles with the tile's picture, lit first, then grey.
    auto search2 = [&](SquareCell* tile) {
        int n = 0;
        for (auto* list : {&lit, &grey}) {
            for (SquareCell* c : *list) {
                if (n == 2) return;
                if (SamePicture(c, tile)) {
                    tap(c);
                    ++n;
                }
            }
        }
    };
    // Search3: a lit triple if there is one, else the first longest lit run topped up grey.
    auto search3 = [&]() {
        if (lit.empty()) return;
        size_t runStart = 0, runLen = 1, bestStart = 0, bestLen = 1;
        for (size_t i = 1; i < lit.size(); ++i) {
            if (SamePicture(lit[i], lit[i - 1])) {
                if (++runLen == 3) {
                    tap(lit[i]);
                    tap(lit[i - 1]);
                    tap(lit[i - 2]);
                    return;
                }
            } else {
                runStart = i;
                runLen = 1;
            }
            if (runLen > bestLen) {
                bestLen = runLen;
                bestStart = runStart;
            }
        }
        SquareCell* pick = lit[bestStart];
        int tapped = 0;
        for (size_t j = bestStart + bestLen; j-- > bestStart;) {
            tap(lit[j]);
            ++tapped;
        }
        for (SquareCell* c : grey) {
            if (tapped >= 3) break;
            if (SamePicture(c, pick)) {
                tap(c);
                ++tapped;
            }
        }
    };

    const SlotArray& slots = *eliminateArea;
    auto slot = [&slots](int i) -> SquareCell* {
        return i >= 0 && i < kSlots ? slots[static_cast<size_t>(i)].Get() : nullptr;
    };
    const int L = eliminateAreaLength;
    const int o = eliminateAreaOccupation;
    if (!slot(0)) {
        search3();
        return accepted > 0;
    }
    if (o >= 2 && SamePicture(slot(o - 2), slot(o - 1))) {
        search1(slot(o - 1));
        return accepted > 0;
    }
    if (o < L - 1) {
        if (SquareCell* last = slot(o - 1)) search2(last);
        return accepted > 0;
    }
    if (o == L - 1) {
        for (int i = o - 2; i >= 1; --i) {
            if (SamePicture(slot(i - 1), slot(i))) {
                search1(slot(i));
                return accepted > 0;
            }
        }
    }
    return false;
}

// --- shuffle ---

void DataController::ResetAllSprite() {
    std::vector<SquareCell*> board;
    std::vector<std::pair<Picture, int>> counts;  // in order of first appearance
    for (const auto& [key, ref] : cells.Entries()) {
        SquareCell* c = ref.Get();
        if (!c || !c->node()->ActiveSelf()) continue;
        board.push_back(c);
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& e) { return e.first == c->GetSprite(); });
        if (it == counts.end()) {
            counts.emplace_back(c->GetSprite(), 1);
        } else {
            ++it->second;
        }
    }
    for (SquareCell* c : board) {
        std::vector<size_t> left;
        for (size_t i = 0; i < counts.size(); ++i)
            if (counts[i].second > 0) left.push_back(i);
        if (left.empty()) break;
        const size_t pick =
            left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
        c->SetSprite(counts[pick].first);
        --counts[pick].second;
    }
}

// --- clock, prices, evaluation ---

void DataController::AddTime() {
    time = std::min(static_cast<float>(GAMETIME), time + engine::Random::Range(3.0f, 5.0f));
}

int DataController::GetItemCost(ItemType type) const {
    auto it = itemCost.find(type);
    return it == itemCost.end() ? 0 : it->second;
}

bool DataController::ShouldEvaluate() const {
    return levelData && EvaluateLevel == levelData->TheLevel() && !IsEvaluate;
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
        default:
            break;
    }
}

// --- picture sets and themes ---

std::string DataController::ThemePath(int index) {
    return "Theme/i_skin_" + std::to_string(index);
}

void DataController::ChangeSquareIndex(int index) {
    if (index == squareIndex) return;
    std::vector<Picture> set = PictureSet::Load(index);
    if (set.empty()) {
        engine::Log::Error("[Tiles] picture set " + std::to_string(index) +
                           " is missing; the set stays " + std::to_string(squareIndex));
        return;
    }
    squareIndex = index;
    spritesInLevel = std::move(set);
    if (!isingame) return;
    // Same names in the new set; a name it lacks keeps its old picture, still shared alike.
    auto repick = [this](SquareCell* c) {
        if (!c || !c->GetSprite()) return;
        for (const Picture& p : spritesInLevel) {
            if (p->name == c->GetSprite()->name) {
                c->SetSprite(p);
                return;
            }
        }
    };
    for (const auto& [key, ref] : cells.Entries()) repick(ref.Get());
    if (eliminateArea) {
        for (const auto& slot : *eliminateArea) repick(slot.Get());
    }
}

void DataController::ChangeSceneIndex(int index) {
    if (index == sceneIndex) return;
    if (!engine::Assets::Exists(ThemePath(index))) {
        engine::Log::Error("[Tiles] theme " + std::to_string(index) +
                           " is missing; the theme stays " + std::to_string(sceneIndex));
        return;
    }
    sceneIndex = index;
    sprite4Scene = ThemePath(index);
    EntryPoints::RaiseEvent("SceneChange");
}

}  // namespace game
