#pragma once

#include <cstdint>
#include <vector>

// Where the recent Tai Xiu results are drawn: the strip under the board, the two bead tables
// of the statistics and the dots of the charts. Pure functions over oldest-first lists.
class TX_Roads {
public:
    static constexpr int kStripLength = 20;
    static constexpr int kRoadColumns = 20;
    static constexpr int kRoadRows = 6;
    static constexpr int kPlateColumns = 20;
    static constexpr int kPlateRows = 5;
    static constexpr int kChartLength = 20;

    struct Bead {
        int value = 0;  // the dice sum
        int column = 0;
        int row = 0;
        float x = 0;
        float y = 0;
    };
    struct Dot {
        int value = 0;
        float x = 0;
        float y = 0;
        bool placed = false;  // a value outside the chart's range gets no height
    };

    // The newest results (at most 20) of an oldest-first list, oldest of them first.
    static std::vector<int8_t> stripResults(const std::vector<int8_t>& results);
    static bool isTai(int sum) { return sum > 10; }
    // Column road: a run of one side goes down a column (six beads at most), a change of side
    // or a full column starts the next one; only the newest 20 columns are returned, placed
    // for a table of `tableHeight`.
    static std::vector<Bead> columnRoad(const std::vector<int8_t>& sums, float tableHeight);
    // Bead plate: the newest 100 sums in reading order, snaking row by row.
    static std::vector<Bead> beadPlate(const std::vector<int8_t>& sums);
    // Counts of Tai and Xiu beads.
    static int countTai(const std::vector<Bead>& beads);
    static int countXiu(const std::vector<Bead>& beads);
    // The dots of one die over the newest 20 games, and of the sums.
    static std::vector<Dot> diceDots(const std::vector<int8_t>& history);
    static std::vector<Dot> sumDots(const std::vector<int8_t>& sums);
};
