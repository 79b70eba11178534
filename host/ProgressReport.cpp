/*
 * Turns an autoplay ledger and the run's totals into one SVG page on a fixed canvas whose y grows
 * downwards. The page is built as a single string: a background and a title, then three panels
 * that append their markup to the same stream, each in its own band of page coordinates. The
 * panels read the ledger and never change it, and each works out its own scale from the data.
 * Saving the page goes through a partial file, so the target is replaced only once the whole text
 * has been written.
 */
#include "host/ProgressReport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumewing {

namespace {

constexpr int kWidth = 1100;
constexpr int kHeight = 1320;
// The panels share these side edges, 920 units apart. The 90 units left on either side hold the
// scale figures, which are written just outside the axes.
constexpr int kLeft = 90;
constexpr int kRight = 1010;
// The three panels, top and bottom in page coordinates.
constexpr int kTimeTop = 80;
constexpr int kTimeBottom = 520;
constexpr int kStakeTop = 620;
constexpr int kStakeBottom = 1000;
// This panel has no bottom constant: its eight rows start 28 below the heading and step by 24, so
// the last baseline is at 1266, inside the page height of 1320. More rows need that sum done
// again.
constexpr int kCountsTop = 1070;
constexpr double kMostReturn = 3.0;
constexpr const char* kGoldColour = "#c08a00";
constexpr const char* kLevelColour = "#2a62c9";
constexpr const char* kMapColour = "#2e8b57";
constexpr const char* kBrokeColour = "#d0342c";
// Indexed by the cannon number clamped to 0..4, so the clamp in stakePanel has to change together
// with the number of colours here.
constexpr const char* kCannonColours[] = {"#6b8e23", "#4682b4", "#b8860b", "#8b4513", "#7b3fa0"};

// Two decimals of an hour, so 5400 seconds reads "1.50 h" and steps below 36 seconds may not show.
std::string hours(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f h", seconds / 3600.0);
    return text;
}

// `y` is the baseline of the words, and `anchor` says which part of them sits at `x`. The words go
// into the markup as they are, so callers must pass none that hold `<` or `&`.
void text(std::ostringstream& out, double x, double y, const std::string& words, int size = 14,
          const char* anchor = "start", const char* colour = "#222") {
    out << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << size << "\" text-anchor=\"" << anchor
        << "\" fill=\"" << colour << "\">" << words << "</text>\n";
}

// An empty `dash` leaves the attribute out and gives a solid line. The first character is tested,
// so `dash` may be empty but not null.
void line(std::ostringstream& out, double x1, double y1, double x2, double y2, const char* colour,
          const char* dash = "") {
    out << "<line x1=\"" << x1 << "\" y1=\"" << y1 << "\" x2=\"" << x2 << "\" y2=\"" << y2 << "\" stroke=\""
        << colour << "\" stroke-width=\"1.5\"" << (*dash ? " stroke-dasharray=\"" : "") << dash
        << (*dash ? "\"" : "") << "/>\n";
}

void timePanel(std::ostringstream& out, const AutoplayLedger& ledger, const ProgressReport::Run& run) {
    const auto& samples = ledger.samples();
    // Both maxima start at 1 because the scales below divide by them: a run without samples, or
    // one with no gold at all, still gets a valid axis.
    long long maxGold = 1;
    int maxLevel = 1;
    for (const auto& sample : samples) {
        maxGold = std::max(maxGold, sample.gold);
        maxLevel = std::max(maxLevel, sample.level);
    }
    // At least one second, so that an empty run does not divide by zero in `x`.
    const double span = std::max(run.seconds, 1.0);
    const auto x = [&](double at) { return kLeft + (kRight - kLeft) * at / span; };
    // Subtracted from the bottom because page y grows downwards. With a maximum of 1000, gold 250
    // lands at 520 - 440 * 0.25 = 410, and 1000 lands on the panel's top at 80.
    const auto yGold = [&](long long gold) {
        return kTimeBottom -
               (kTimeBottom - kTimeTop) * static_cast<double>(gold) / static_cast<double>(maxGold);
    };
    const auto yLevel = [&](int level) {
        return kTimeBottom - (kTimeBottom - kTimeTop) * static_cast<double>(level) / maxLevel;
    };
    text(out, kLeft, kTimeTop - 20, "Gold (left scale) and level (right scale) over game time", 18);
    line(out, kLeft, kTimeBottom, kRight, kTimeBottom, "#888");
    line(out, kLeft, kTimeTop, kLeft, kTimeBottom, "#888");
    line(out, kRight, kTimeTop, kRight, kTimeBottom, "#888");
    text(out, kLeft - 6, kTimeTop + 5, std::to_string(maxGold), 12, "end", kGoldColour);
    text(out, kLeft - 6, kTimeBottom, "0", 12, "end", kGoldColour);
    text(out, kRight + 6, kTimeTop + 5, "level " + std::to_string(maxLevel), 12, "start", kLevelColour);
    // Five ticks at the quarters of the span: a run of 7200 seconds is marked 0.00 h, 0.50 h, 1.00
    // h, 1.50 h and 2.00 h.
    for (int tick = 0; tick <= 4; ++tick) {
        const double at = span * tick / 4.0;
        text(out, x(at), kTimeBottom + 18, hours(at), 12, "middle");
    }
    // One pass per curve over the same samples: `pick` 0 takes the gold and its scale, 1 the level
    // and its own. The points are joined in the ledger's order.
    for (const auto& [colour, pick] : {std::pair{kGoldColour, 0}, std::pair{kLevelColour, 1}}) {
        out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (const auto& sample : samples) {
            out << x(sample.at) << ',' << (pick == 0 ? yGold(sample.gold) : yLevel(sample.level)) << ' ';
        }
        out << "\"/>\n";
    }
    for (std::size_t map = 0; map < run.mapOpenedAt.size(); ++map) {
        // A negative time means the map never opened, so it gets neither line nor label.
        if (run.mapOpenedAt[map] < 0.0) {
            continue;
        }
        const double at = x(run.mapOpenedAt[map]);
        line(out, at, kTimeTop, at, kTimeBottom, kMapColour, "6,4");
        // Each map's label sits 16 lower than the one before (96, 112, 128), so maps that opened
        // close together stay readable.
        text(out, at + 4, kTimeTop + 16 + 16 * static_cast<double>(map),
             "map " + std::to_string(map) + " open at " + hours(run.mapOpenedAt[map]), 12, "start",
             kMapColour);
    }
    // The centre is 4 above the axis and the radius is 4, so each dot rests on the time axis.
    for (const double at : ledger.brokeAt()) {
        out << "<circle cx=\"" << x(at) << "\" cy=\"" << kTimeBottom - 4 << "\" r=\"4\" fill=\""
            << kBrokeColour << "\"/>\n";
    }
    text(out, kRight, kTimeBottom + 36, "red dots: broke (a shot could not be paid and gold was offered)", 12,
         "end", kBrokeColour);
}

void stakePanel(std::ostringstream& out, const AutoplayLedger& ledger) {
    text(out, kLeft, kStakeTop - 20, "Return per cannon and bet: gold won / gold spent (dashed: 100 %)", 18);
    std::vector<std::pair<AutoplayLedger::StakeKey, AutoplayLedger::Stake>> shown;
    // The scale reaches at least 150 %, which keeps the dashed 100 % line inside the panel even
    // when every stake returned less.
    double most = 1.5;
    for (const auto& [key, stake] : ledger.stakes()) {
        // A stake with nothing spent has no return to show, and leaving it out here keeps the
        // divisions below from dividing by zero.
        if (stake.spent > 0) {
            shown.emplace_back(key, stake);
            most = std::max(most, static_cast<double>(stake.won) / static_cast<double>(stake.spent));
        }
    }
    // A stake with almost nothing spent (the free lightning shot) would flatten every other bar: the
    // scale stops at 300 % and a taller bar is cut there, its figure still written over it.
    most = std::min(most, kMostReturn);
    const double height = kStakeBottom - kStakeTop;
    // With a scale of 1.5, a return of 0.75 gives 1000 - 380 * 0.5 = 810, half the panel's height.
    const auto y = [&](double ratio) { return kStakeBottom - height * ratio / most; };
    line(out, kLeft, kStakeBottom, kRight, kStakeBottom, "#888");
    line(out, kLeft, y(1.0), kRight, y(1.0), "#888", "6,4");
    // Leaving here also keeps the slot width below from being divided by zero bars.
    if (shown.empty()) {
        text(out, (kLeft + kRight) / 2.0, (kStakeTop + kStakeBottom) / 2.0, "no shots were seen", 16,
             "middle");
        return;
    }
    // The width is shared equally. Ten stakes get slots of 92 each, with a bar of 64.4 and a gap
    // of 13.8 on either side of it.
    const double slot = static_cast<double>(kRight - kLeft) / static_cast<double>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [key, stake] = shown[i];
        const double exact = static_cast<double>(stake.won) / static_cast<double>(stake.spent);
        // Only the bar's height is cut. The figure is made from `exact`, and "(cut)" can appear
        // only when the 300 % limit has lowered the scale, since otherwise no stake is above
        // `most`.
        const double ratio = std::min(exact, most);
        const double left = kLeft + slot * static_cast<double>(i) + slot * 0.15;
        const char* colour = kCannonColours[static_cast<std::size_t>(std::clamp(key.first, 0, 4))];
        out << "<rect x=\"" << left << "\" y=\"" << y(ratio) << "\" width=\"" << slot * 0.7 << "\" height=\""
            << kStakeBottom - y(ratio) << "\" fill=\"" << colour << "\"/>\n";
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.0f %%%s", exact * 100.0, exact > most ? " (cut)" : "");
        text(out, left + slot * 0.35, y(ratio) - 4, figure, 11, "middle");
        text(out, left + slot * 0.35, kStakeBottom + 16,
             "c" + std::to_string(key.first) + " b" + std::to_string(key.second), 11, "middle");
        text(out, left + slot * 0.35, kStakeBottom + 30, std::to_string(stake.spent), 10, "middle", "#666");
    }
    text(out, kLeft, kStakeBottom + 48, "c: cannon, b: bet; the small figure is the gold spent with it", 12);
}

void countsPanel(std::ostringstream& out, const AutoplayLedger& ledger, const ProgressReport::Run& run) {
    text(out, kLeft, kCountsTop, "The run in counts", 18);
    // Summed over all stakes before dividing, so the overall return is weighted by gold spent and
    // is not an average of the bars. 50 won of 100 and 300 won of 200 give 350 / 300, or 116.7 %.
    std::uint64_t spent = 0;
    std::uint64_t won = 0;
    for (const auto& [key, stake] : ledger.stakes()) {
        spent += stake.spent;
        won += stake.won;
    }
    char overall[96];
    // With nothing spent the return is written as 0.0 %, which avoids a division by zero.
    std::snprintf(overall, sizeof overall, "%.1f %% (won %llu of %llu spent on shots)",
                  spent ? 100.0 * static_cast<double>(won) / static_cast<double>(spent) : 0.0,
                  static_cast<unsigned long long>(won), static_cast<unsigned long long>(spent));
    // A negative lowest gold from the ledger is written as 0.
    const std::string rows[] = {
        "game time: " + hours(run.seconds),
        "return of all shots: " + std::string(overall),
        "props used: " + std::to_string(run.propsUsed),
        "tasks done: " + std::to_string(run.tasksDone) + ", failed: " + std::to_string(run.tasksFailed),
        "golden eggs opened: " + std::to_string(run.eggsOpened),
        "store purchases: " + std::to_string(run.purchases),
        "times broke: " + std::to_string(ledger.brokeAt().size()) +
            ", lowest gold seen: " + std::to_string(std::max(0LL, ledger.lowestGold())),
        "gold from panels (store, eggs, prompts): " + std::to_string(ledger.asideGold()),
    };
    double y = kCountsTop + 28;
    for (const std::string& row : rows) {
        text(out, kLeft + 10, y, row, 15);
        y += 24;
    }
}

} // namespace

std::string ProgressReport::svg(const AutoplayLedger& ledger, const Run& run) {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" font-family=\"sans-serif\">\n";
    // SVG paints in document order, so the background has to come before everything else.
    out << "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf5\"/>\n";
    text(out, kWidth / 2.0, 36,
         "Plumewing autoplay: seed " + std::to_string(run.seed) + ", " + hours(run.seconds), 22, "middle");
    timePanel(out, ledger, run);
    stakePanel(out, ledger);
    countsPanel(out, ledger, run);
    out << "</svg>\n";
    return out.str();
}

bool ProgressReport::write(const std::string& path, const AutoplayLedger& ledger, const Run& run) {
    // Written beside the target and moved over it, so a failed write leaves no half chart.
    const std::string partial = path + ".part";
    {
        // The inner block ends the stream's life, which closes the file before it is renamed.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << svg(ledger, run);
        // One check covers opening, writing and flushing: a stream that failed to open ignores the
        // output and is still in its failed state here.
        if (!file.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    // The error-code forms are used so that a failure comes back as false and not as an exception.
    // If the move fails, the partial file is removed and the chart already under `path` is left
    // alone.
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

} // namespace plumewing
