#pragma once

namespace eng {
class Node;
}

// The waiting mark of the portal lists: a turning ring (tag 111) over the icon (tag 112).
class PortalSpinner {
public:
    static constexpr int kRingTag = 111;
    static constexpr int kIconTag = 112;

    // Shows the spinner centred at (x, y) of `parent` when `show` and none is there; otherwise
    // takes it away (asking to show it while it shows removes it).
    static void toggle(eng::Node* parent, bool show, float x, float y);
    static bool isShown(const eng::Node* parent);
};
