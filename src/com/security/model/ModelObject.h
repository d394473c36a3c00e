#pragma once

#include "engine/base/Ref.h"

// A base object of an earlier design that carries one int; nothing creates it.
class ModelObject : public eng::Ref {
public:
    ModelObject() = default;

    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value = 0;
};
