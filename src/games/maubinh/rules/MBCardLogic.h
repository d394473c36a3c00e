#pragma once

// One Mau Binh card: id 0..51 with the 2 lowest and the ace highest (number = id / 4 + 2), suit
// 1 spade, 2 club, 3 diamond, 4 heart. Any other id (52 is the empty card) is no card.
class MBCardLogic {
public:
    static constexpr int kEmpty = 52;

    MBCardLogic() = default;
    explicit MBCardLogic(int id) : id_(id) {}

    void SetCard(int id) { id_ = id; }
    int GetId() const { return id_; }
    bool isCard() const { return id_ >= 0 && id_ <= 51; }
    // 2..14; 0 for no card.
    int GetNumber() const { return isCard() ? id_ / 4 + 2 : 0; }
    // 1..4; 0 for no card.
    int GetSuit() const { return isCard() ? id_ % 4 + 1 : 0; }
    // 1 spade or club, 0 diamond or heart, 2 no card.
    int GetColor() const;

private:
    int id_ = kEmpty;
};
