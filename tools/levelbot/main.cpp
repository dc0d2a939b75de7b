// levelbot: plays every tile level of the packaged "Data" table over seeded deals with the
// game's own hint and prints the win rate per level and per band of levels.
//
//   levelbot [--assets DIR] [--levels A-B] [--deals N] [--jobs N] [--out FILE]
//   defaults: the source tree's assets, every level, 100 deals (0..N-1), one job
//
// Jobs are separate processes (the game keeps singletons); job j plays levels A+j, A+j+jobs, ...

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelbot/HintBot.h"

namespace {

struct Options {
    std::filesystem::path assets = std::filesystem::path(TILESTACK_SOURCE_DIR) / "assets";
    int first = 1;
    int last = 1 << 20;  // clamped to the table by the jobs
    int deals = 100;
    int jobs = 1;
    std::string out;
};

// A row travels from a job to the parent as one line of text, so the field order written in
// PlayLevels and the order read in ParseRow must change together.
struct LevelRow {
    int level = 0;
    levelbot::LevelShape shape;
    int won = 0;
    int stuck = 0;   // lost because the hint took no tile
    long moves = 0;  // over all deals
    long grey = 0;   // covered tiles the hint took, over all deals
    int litWon = 0;  // deals won without the hint taking a covered tile
};

int Usage() {
    std::cerr
        << "usage: levelbot [--assets DIR] [--levels A-B] [--deals N] [--jobs N] [--out FILE]\n";
    return 2;
}

// Accepts a string only if the number uses all of it: for "12x" stoi stops after 2 of 3 characters
// and the result is false. Empty and out-of-range text make stoi throw, which is also false.
bool ParseInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// One line per level: "level layers tiles pictures won stuck moves grey litWon".
void PlayLevels(const Options& o, int job, int fd) {
    // The bot is built after the fork, so each job sets up its own copy of the game's global
    // state.
    levelbot::HintBot bot(o.assets);
    const int last = std::min(o.last, bot.LevelCount());
    // Jobs interleave instead of taking blocks. With levels 5-12 and 3 jobs, job 0 plays 5, 8, 11,
    // job 1 plays 6, 9, 12 and job 2 plays 7, 10. A job whose first level lies past the end writes
    // nothing and still succeeds.
    for (int level = o.first + job; level <= last; level += o.jobs) {
        LevelRow row;
        row.level = level;
        row.shape = bot.Shape(level);
        for (int d = 0; d < o.deals; ++d) {
            const levelbot::DealResult r = bot.Play(level, static_cast<uint64_t>(d));
            row.won += r.won ? 1 : 0;
            row.stuck += r.stuck ? 1 : 0;
            row.moves += r.moves;
            row.grey += r.greyTaken;
            // The condition covers both tests: a lost deal adds 0 even when no covered tile was
            // taken.
            row.litWon += r.won && r.greyTaken == 0 ? 1 : 0;
        }
        // Large enough for the worst case: seven ints of 11 characters, two longs of 20 and nine
        // separators make 126.
        char line[160];
        const int n = std::snprintf(line, sizeof line, "%d %d %d %d %d %d %ld %ld %d\n", level,
                                    row.shape.layers, row.shape.tiles, row.shape.pictures, row.won,
                                    row.stuck, row.moves, row.grey, row.litWon);
        // write may take only part of the line, so the rest is sent from where it stopped.
        for (int off = 0; off < n;) {
            const ssize_t w = ::write(fd, line + off, static_cast<size_t>(n - off));
            if (w <= 0) return;
            off += static_cast<int>(w);
        }
    }
}

// A line counts only if all nine numbers can be read; a short one makes the stream fail and the
// row is ignored by the caller.
bool ParseRow(const std::string& text, LevelRow& row) {
    std::istringstream in(text);
    return static_cast<bool>(in >> row.level >> row.shape.layers >> row.shape.tiles >>
                             row.shape.pictures >> row.won >> row.stuck >> row.moves >> row.grey >>
                             row.litWon);
}

// Runs the jobs and gathers their rows; false when a job failed.
bool RunJobs(const Options& o, std::map<int, LevelRow>& rows) {
    // fd becomes -1 once the job's pipe has ended. pending keeps the bytes received after the last
    // full line.
    struct Job {
        pid_t pid;
        int fd;
        std::string pending;
    };
    std::vector<Job> jobs;
    for (int j = 0; j < o.jobs; ++j) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        // Text still in the buffer would be copied into the child, so it is flushed before the
        // fork.
        std::cout.flush();
        const pid_t pid = ::fork();
        if (pid < 0) return false;
        if (pid == 0) {
            ::close(fds[0]);
            PlayLevels(o, j, fds[1]);
            ::close(fds[1]);
            // Ends the child without running the exit handlers and static destructors it inherited
            // from the parent.
            std::_Exit(0);
        }
        ::close(fds[1]);
        jobs.push_back({pid, fds[0], {}});
    }
    size_t open = jobs.size();
    while (open > 0) {
        // Rebuilt each round from the pipes still open, so its positions do not match those in
        // jobs; the entry is looked up by descriptor below.
        std::vector<pollfd> polls;
        for (const Job& j : jobs)
            if (j.fd >= 0) polls.push_back({j.fd, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) return false;
        for (Job& j : jobs) {
            if (j.fd < 0) continue;
            auto p = std::find_if(polls.begin(), polls.end(),
                                  [&](const pollfd& x) { return x.fd == j.fd; });
            // A hang-up sets revents as well, though only POLLIN was asked for, so a finished job
            // gets the read that reports its end.
            if (p == polls.end() || !p->revents) continue;
            char buf[4096];
            const ssize_t n = ::read(j.fd, buf, sizeof buf);
            // read gives 0 once the last write end is closed. That works because the parent closed
            // its own copy right after the fork, before starting the next job; otherwise this loop
            // would wait forever.
            if (n <= 0) {
                ::close(j.fd);
                j.fd = -1;
                --open;
                continue;
            }
            j.pending.append(buf, static_cast<size_t>(n));
            // A read can bring several rows or stop inside one. After "3 2 9" the loop finds no
            // newline and leaves the piece in pending until the rest arrives.
            for (size_t nl; (nl = j.pending.find('\n')) != std::string::npos;) {
                LevelRow row;
                if (ParseRow(j.pending.substr(0, nl), row)) {
                    // Rows arrive in whatever order the jobs finish them; the map puts them in
                    // level order for the report.
                    rows[row.level] = row;
                    std::cout << "level " << row.level << ": won " << row.won << "/" << o.deals
                              << std::endl;
                }
                j.pending.erase(0, nl + 1);
            }
        }
    }
    bool ok = true;
    // Waits for every child even after one has failed, so none is left unreaped. A signal or a
    // non-zero status counts as failure.
    for (const Job& j : jobs) {
        int status = 0;
        if (::waitpid(j.pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ok = false;
    }
    return ok;
}

// A whole of zero gives "0.0" instead of a division by zero; 45 of 60 gives "75.0".
std::string Percent(double part, double whole) {
    char s[16];
    std::snprintf(s, sizeof s, "%.1f", whole > 0 ? 100.0 * part / whole : 0.0);
    return s;
}

// Builds the full text in memory so that the console and the --out file get the same report. The
// averages divide by o.deals, which main has checked to be at least 1.
std::string Report(const Options& o, const std::map<int, LevelRow>& rows) {
    std::ostringstream r;
    char line[200];
    r << "Tile levels of assets/Data.json, played by tools/levelbot with the game's own hint\n"
         "deal d of level L: engine::Random seeded with (L << 32) | d; deals 0-"
      << o.deals - 1
      << "\n"
         "move = one hint (TilePuzzle::HintTaps, each tile tapped), then every flight lands;\n"
         "lost = the hint takes no tile (stuck) or the tray fills (the first revive offer);\n"
         "       no other props, no revive, no extra slot\n"
         "grey = covered tiles the hint took per deal (no player tap can take them)\n"
         "lit won = deals won without the hint taking any covered tile (a player tapping the\n"
         "          hint's tiles would have won them too)\n\n";
    r << "level  layers  tiles  pictures   won  stuck  moves/deal  grey/deal  lit won\n";
    for (const auto& [level, row] : rows) {
        std::snprintf(line, sizeof line, "%5d  %6d  %5d  %8d  %4d  %5d  %10.1f  %9.2f  %7d\n",
                      level, row.shape.layers, row.shape.tiles, row.shape.pictures, row.won,
                      row.stuck, static_cast<double>(row.moves) / o.deals,
                      static_cast<double>(row.grey) / o.deals, row.litWon);
        r << line;
    }
    const std::pair<int, int> bands[] = {{1, 10},    {11, 20},   {21, 30},  {31, 40},
                                         {41, 60},   {61, 80},   {81, 100}, {101, 125},
                                         {126, 150}, {151, 175}, {176, 200}};
    r << "\nwin% by level band (" << o.deals << " deals per level)\n"
      << "                  ------- won -------  ----- lit won -----\n"
      << "band      levels  mean%  lowest%  highest%  mean%  lowest%  highest%  grey/deal\n";
    // Appends one summary line for levels a to b, both included. Each level weighs the same: with
    // 20 deals, levels won 20 and 10 times give 100% and 50%, so mean 75.0, lowest 50.0 and
    // highest 100.0.
    auto band = [&](int a, int b, const std::string& name) {
        int n = 0;
        // The lowest starts above 100 and the highest below 0, so the first level in the band
        // replaces both.
        double sum = 0, lo = 101, hi = -1, litSum = 0, litLo = 101, litHi = -1, grey = 0;
        for (const auto& [level, row] : rows) {
            if (level < a || level > b) continue;
            const double p = 100.0 * row.won / o.deals;
            const double q = 100.0 * row.litWon / o.deals;
            ++n;
            sum += p;
            lo = std::min(lo, p);
            hi = std::max(hi, p);
            litSum += q;
            litLo = std::min(litLo, q);
            litHi = std::max(litHi, q);
            grey += static_cast<double>(row.grey) / o.deals;
        }
        // A band with no played level gets no line, which also keeps n from being a zero divisor.
        if (n == 0) return;
        std::snprintf(line, sizeof line,
                      "%-9s %6d  %5.1f  %7.1f  %8.1f  %5.1f  %7.1f  %8.1f  %9.2f\n", name.c_str(),
                      n, sum / n, lo, hi, litSum / n, litLo, litHi, grey / n);
        r << line;
    };
    for (auto [a, b] : bands) band(a, b, std::to_string(a) + "-" + std::to_string(b));
    // The map is sorted, so its last key is the highest level played; the open-ended band appears
    // only if that lies beyond the fixed ones.
    if (!rows.empty() && rows.rbegin()->first > 200) band(201, 1 << 20, "201-");
    band(1, 1 << 20, "all");

    int won = 0, litWon = 0, deals = 0, zero = 0;
    long grey = 0;
    for (const auto& [level, row] : rows) {
        won += row.won;
        litWon += row.litWon;
        // Counts deals only for levels that returned a row, so the percentages below refer to
        // deals really played.
        deals += o.deals;
        grey += row.grey;
        zero += row.won == 0 ? 1 : 0;
    }
    r << "\n"
      << won << " of " << deals << " deals won (" << Percent(won, deals) << "%), " << litWon
      << " of them without a covered tile (" << Percent(litWon, deals) << "%); " << zero
      << " levels never won; " << grey << " covered tiles taken by the hint\n";
    return r.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches no branch and ends in the usage message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            o.assets = argv[++i];
        } else if (arg == "--levels" && hasValue) {
            const std::string v = argv[++i];
            const size_t dash = v.find('-');
            // "7" plays level 7 alone and "5-12" plays both ends and all between. "5-" and "-5"
            // leave one half empty, which ParseInt refuses.
            if (dash == std::string::npos) {
                if (!ParseInt(v, o.first)) return Usage();
                o.last = o.first;
            } else if (!ParseInt(v.substr(0, dash), o.first) ||
                       !ParseInt(v.substr(dash + 1), o.last)) {
                return Usage();
            }
        } else if (arg == "--deals" && hasValue) {
            if (!ParseInt(argv[++i], o.deals)) return Usage();
        } else if (arg == "--jobs" && hasValue) {
            if (!ParseInt(argv[++i], o.jobs)) return Usage();
        } else if (arg == "--out" && hasValue) {
            o.out = argv[++i];
        } else {
            return Usage();
        }
    }
    // Later code relies on these bounds: deals is a divisor in the report, and jobs is the step
    // between a job's levels, so zero would never advance.
    if (o.first < 1 || o.last < o.first || o.deals < 1 || o.jobs < 1 || o.jobs > 64) return Usage();
    if (!std::filesystem::is_directory(o.assets)) {
        std::cerr << "levelbot: no assets folder " << o.assets << "\n";
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    std::map<int, LevelRow> rows;
    const bool ok = RunJobs(o, rows);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) {
        std::cerr << "levelbot: a job failed\n";
        return 1;
    }
    // The jobs succeeded but had nothing to play, for example when the range starts past the last
    // level of the table.
    if (rows.empty()) {
        std::cerr << "levelbot: no level in " << o.first << "-" << o.last << "\n";
        return 1;
    }
    const std::string report = Report(o, rows);
    std::cout << "\n" << report;
    // The time goes to the console only, so the saved report does not differ from run to run
    // because of it.
    std::printf("run time %.1f s\n", seconds);
    if (!o.out.empty()) {
        std::ofstream f(o.out);
        f << report;
        // Testing the stream after the write also catches a file that could not be opened.
        if (!f) {
            std::cerr << "levelbot: cannot write " << o.out << "\n";
            return 1;
        }
    }
    return 0;
}
