/*
 * Takes one short after the header and rejects values outside 0..5.
 */
#include "games/daudit/DauDitCmdRChonBong.h"

#include "games/daudit/DauDitCommandIds.h"

bool DauDitCmdRChonBong::readData() {
    parseHeader();
    option = buffer.getShort();
    return !readFailed() && option >= 0 && option < DauDitTable::kOptions;
}
