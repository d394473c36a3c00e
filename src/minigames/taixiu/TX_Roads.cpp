/*
 * Turns lists of recent results into drawing positions without keeping any state. The views first
 * cut their input to the newest entries, except the column road, which lays out the whole list and
 * then drops old columns. Positions count from the lower left, and a new entry moves the older
 * ones once a view is full.
 */
#include "minigames/taixiu/TX_Roads.h"

#include <algorithm>

namespace {

template <class T>
std::vector<T> newest(const std::vector<T>& all, size_t count) {
    // With 25 entries and a count of 20 the copy starts at 5. A shorter list is taken whole; an
    // unguarded subtraction would wrap around.
    const size_t from = all.size() > count ? all.size() - count : 0;
    return std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

const float kPlateRowOffset[TX_Roads::kPlateRows] = {0, 2, 3, 3, 4};

}  // namespace

std::vector<int8_t> TX_Roads::stripResults(const std::vector<int8_t>& results) {
    return newest(results, kStripLength);
}

std::vector<TX_Roads::Bead> TX_Roads::columnRoad(const std::vector<int8_t>& sums, float tableHeight) {
    std::vector<Bead> all;
    int column = 0;
    int row = 0;
    for (size_t k = 0; k < sums.size(); ++k) {
        Bead b;
        b.value = sums[k];
        if (k > 0) {
            // Sums 12, 14, 8 go to column 0 row 0, column 0 row 1 and column 1 row 0. A seventh
            // sum of the same side also opens a new column, since rows end at 5.
            if (isTai(b.value) == isTai(all.back().value) && row < kRoadRows - 1) {
                ++row;
            } else {
                ++column;
                row = 0;
            }
        }
        b.column = column;
        b.row = row;
        b.y = tableHeight - 72 - 25.0f * static_cast<float>(row);
        all.push_back(b);
    }
    std::vector<Bead> shown;
    // Known only after all beads are laid out, hence the second pass. If the newest column is 24,
    // first is 5 and columns 0 to 4 are dropped. With fewer than 20 columns first is negative,
    // which pushes the beads to the right: the newest still gets x = 29 + 25 * 19 = 504.
    const int first = column - (kRoadColumns - 1);
    for (Bead b : all) {
        if (b.column < first) continue;
        // The newest column always sits at the right end.
        b.x = 29 + 25.0f * static_cast<float>(b.column - first);
        shown.push_back(b);
    }
    return shown;
}

std::vector<TX_Roads::Bead> TX_Roads::beadPlate(const std::vector<int8_t>& sums) {
    // The plate has five rows: older sums than the newest 100 are left out.
    const std::vector<int8_t> kept = newest(sums, static_cast<size_t>(kPlateColumns * kPlateRows));
    std::vector<Bead> out;
    for (size_t i = 0; i < kept.size(); ++i) {
        Bead b;
        b.value = kept[i];
        b.column = static_cast<int>(i) % kPlateColumns;
        b.row = static_cast<int>(i) / kPlateColumns;
        b.x = 25.0f * static_cast<float>(b.column) + 18;
        b.y = 30.0f * static_cast<float>(b.row) + kPlateRowOffset[b.row] + 43;
        // The first bead of a row is set 15 lower, towards the row before it, to form the bend of
        // the snake.
        if (b.column == 0) b.y -= 15;
        // Odd rows run from right to left. Bead 19 ends row 0 at x 493, y 43; bead 20 opens row 1
        // at x 518, y 30 + 2 + 43 - 15 = 60.
        if (b.row % 2 == 1) b.x = 518 - 25.0f * static_cast<float>(b.column);
        out.push_back(b);
    }
    return out;
}

int TX_Roads::countTai(const std::vector<Bead>& beads) {
    return static_cast<int>(
        std::count_if(beads.begin(), beads.end(), [](const Bead& b) { return isTai(b.value); }));
}

int TX_Roads::countXiu(const std::vector<Bead>& beads) {
    // Whatever is not Tai counts as Xiu, so the two counts add up to the number of beads.
    return static_cast<int>(beads.size()) - countTai(beads);
}

std::vector<TX_Roads::Dot> TX_Roads::diceDots(const std::vector<int8_t>& history) {
    std::vector<Dot> out;
    const std::vector<int8_t> kept = newest(history, kChartLength);
    for (size_t p = 0; p < kept.size(); ++p) {
        Dot d;
        d.value = kept[p];
        d.x = 30 + 25.0f * static_cast<float>(p);
        // A value outside 1 to 6 keeps its entry with placed false, so the result has one dot for
        // each game kept. Values 1 and 6 get heights 30 and 155.
        d.placed = d.value >= 1 && d.value <= 6;
        d.y = d.placed ? 25.0f * static_cast<float>(d.value) + 5 : 0;
        out.push_back(d);
    }
    return out;
}

std::vector<TX_Roads::Dot> TX_Roads::sumDots(const std::vector<int8_t>& sums) {
    std::vector<Dot> out;
    const std::vector<int8_t> kept = newest(sums, kChartLength);
    for (size_t p = 0; p < kept.size(); ++p) {
        Dot d;
        d.value = kept[p];
        d.placed = d.value >= 3 && d.value <= 18;
        if (!d.placed) continue;  // no dot for a sum no three dice make
        // x comes from the position in the list, not from the number of dots so far, so a skipped
        // sum leaves a gap. Sums 3 and 18 get heights 10 and 160.
        d.x = 30 + 25.0f * static_cast<float>(p);
        d.y = 10.0f * static_cast<float>(d.value) - 20;
        out.push_back(d);
    }
    return out;
}
