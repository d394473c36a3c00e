/*
 * Layout 1 holds three cards of rank 1, in suits 1 to 3.
 */
#include "ui/LiengConfigCard.h"

#include "com/security/model/UserVO.h"

void LiengConfigCard::getConfigCards(int n) {
    clear();
    if (n == 1) assign({1, 1, 1, 1, 1, 2, 1, 1, 3, UserVO::userId});
}
