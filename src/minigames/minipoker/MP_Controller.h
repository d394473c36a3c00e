#pragma once

// The Mini Poker controller of an earlier design: it holds nothing and does nothing; the window
// talks to the mini-game controller instead. Nothing creates it.
class MP_Controller {
public:
    MP_Controller() = default;
    ~MP_Controller() = default;
};
