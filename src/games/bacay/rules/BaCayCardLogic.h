#pragma once

// One card id and its number, suit and colour in the old card-value form; the table itself
// reads ranks and suits from the ids.
class BaCayCardLogic {
public:
    BaCayCardLogic() = default;
    explicit BaCayCardLogic(int id) : m_id(id) {}

    // id / 4 + 2.
    int GetNumber() const { return m_id / 4 + 2; }
    // id mod 4 + 1, the remainder taking the id's sign.
    int GetSuit() const { return m_id % 4 + 1; }
    // 1 for suits 1 and 2, 0 for suits 3 and 4, 2 otherwise.
    int GetColor() const;
    void SetCard(int id) { m_id = id; }
    int GetCard() const { return m_id; }

private:
    int m_id = 52;
};
