#pragma once

#include "games/baucua/BauCuaReceiveNotifyGameStart.h"

namespace bcnh {

// 30002: a round starts, laid out as Bau Cua's.
class BaCayNguHanhReceiveNotifyGameStart : public BauCuaReceiveNotifyGameStart {
public:
    using BauCuaReceiveNotifyGameStart::BauCuaReceiveNotifyGameStart;
};

}  // namespace bcnh
