#pragma once

#include <cstdint>
#include <vector>

class BaseGameProfile;

// Every seat on screen, so a score update reaches each seat that shows the user.
class GameProfileManager {
public:
    static GameProfileManager* getInstance();

    // Appends the seat unless it is listed already.
    void registerDelegate(BaseGameProfile* seat);
    void unregisterDelegate(BaseGameProfile* seat);
    // Every seat of the user shows the new money; other seats than Poker's also store it.
    void setChipUser(int32_t userId, int64_t money, int delay);

    const std::vector<BaseGameProfile*>& getSeats() const { return m_seats; }

private:
    GameProfileManager() = default;
    std::vector<BaseGameProfile*> m_seats;
};
