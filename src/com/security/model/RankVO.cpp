/*
 * Gives the shared top list its one storage, empty at start.
 */
#include "com/security/model/RankVO.h"

std::vector<st_Rank> RankVO::ranks_arr;
