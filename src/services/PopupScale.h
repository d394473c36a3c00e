#pragma once

namespace eng {
class Node;
}

// The portal popups' panel on screens wider than 16:9: scaled by (16/9) / (width / height)
// when that is below 1.
class PopupScale {
public:
    static float wideFactor();
    static void fitWide(eng::Node* panel);
};
