/*
 * Turns the text notation of a level's waves into wave configurations. CombatList::Read finds the
 * shared basis and passes each wave node to ReadWave, which copies the basis and reads the wave's
 * own fields over it. The formation text is then cut into rows and cells, and each cell that is
 * not a dot becomes one enemy. Malformed formations throw while the content is being read.
 */
#include "battle/waves/LevelConfigSO.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace Tarnwick::Brennova::Stage {

namespace {

using Words = std::vector<std::string>;

/// The lines that hold anything, each cut at its spaces.
std::vector<Words> SplitRows(const std::string& text) {
    std::vector<Words> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (Words row(std::istream_iterator<std::string>(words), {}); !row.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

/// A cell such as "g3": the letters of the legend, then the level.
EnemyInfo ParseEnemy(const std::string& cell, Vec2i position, const WaveBasis& basis) {
    // Without a digit the search gives npos, which min brings down to the cell's length, so the
    // pointer below stays within the text. For "g3" the split is at 1: legend key "g", level 3.
    const std::size_t digits = std::min(cell.find_first_of("0123456789"), cell.size());
    const auto type = basis.Legend.find(cell.substr(0, digits));
    const char* end = cell.data() + cell.size();
    int level = 0;
    const auto parsed = std::from_chars(cell.data() + digits, end, level);
    // "g" fails because there is no number to parse, and "g3x" because parsing stops before the
    // end.
    if (type == basis.Legend.end() || parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::invalid_argument(
            fmt::format("expected '.' or a letter of the legend and a level, found '{}'", cell));
    }
    // Refuses a type or a level that does not exist now, instead of in the middle of a battle.
    basis.SpawnConfig.EnemyRepo->GetEnemyModel(type->second, level);
    return {type->second, position, level};
}

/// The front row comes first, which leaves the coins to the enemies at the back.
std::vector<EnemyInfo> ParseFormation(const std::string& text, const WaveBasis& basis) {
    const int columns = basis.SpawnConfig.GridConfig->RowLenght;
    std::vector<Words> rows = SplitRows(text);
    // The last line of text becomes row 0, the one next to the board; of three lines, the first
    // becomes row 2.
    std::ranges::reverse(rows);
    std::vector<EnemyInfo> enemies;
    for (int y = 0; y < std::ssize(rows); ++y) {
        if (std::ssize(rows[y]) != columns) {
            throw std::invalid_argument(fmt::format("expected rows of {} cells, found {}", columns, rows[y].size()));
        }
        for (int x = 0; x < columns; ++x) {
            if (rows[y][x] != ".") {
                enemies.push_back(ParseEnemy(rows[y][x], {x, y}, basis));
            }
        }
    }
    if (enemies.empty()) {
        throw std::invalid_argument("a wave needs at least one enemy");
    }
    return enemies;
}

void ReadWave(CombatConfig& wave, const WaveBasis& basis, const Node& node, const Reader& reader) {
    // Copies the whole basis first, so it must come before the read, which would otherwise be
    // overwritten.
    wave = basis;
    std::optional<float> gold;
    std::string formation;
    Fields fields = Fields::Of(wave.WaveConfig);
    fields("Gold", gold)("WaveGridOffset", wave.SpawnConfig.WaveGridOffset)("Enemies", formation);
    fields.Read(node, "CombatConfigSO", reader);
    // An optional tells a missing amount from 0: without one the basis's reward stays, while 0 is
    // a reward of nothing.
    if (gold) {
        wave.WaveConfig.Reward = {Main::Wallet::GoldId, *gold};
    }
    CheckAt(node, "CombatConfigSO", [&] { wave.SpawnConfig.EnemyInfos = ParseFormation(formation, basis); });
}

} // namespace

void WaveBasis::Describe(Fields& fields) {
    fields("Legend", Legend)("SpawnConfig", SpawnConfig)("WaveConfig", WaveConfig);
}

void CombatList::Read(const Node& node, const Reader& reader) {
    WaveBasis* basis = nullptr;
    Fields()("Basis", basis).Read(node, "Combats", reader, "Waves");
    const Node* waves = node.Find("Waves");
    if (!basis || !waves) {
        reader.Fail(node, "expected a Basis and a list of Waves");
    }
    for (const Node& wave : waves->Items()) {
        // The list holds plain pointers and _owned keeps their targets alive. Each wave is
        // allocated separately, so its address holds when either vector grows.
        push_back(_owned.emplace_back(std::make_shared<CombatConfigSO>()).get());
        ReadWave(*back(), *basis, wave, reader);
    }
}

void LevelConfigSO::Check() const {
    if (Combats.empty()) {
        throw std::invalid_argument("a level needs at least one wave");
    }
}

} // namespace Tarnwick::Brennova::Stage
