#pragma once

namespace eng {
class EditBox;
class EditBoxDelegate;
class Node;
}  // namespace eng

// The typed box of the login and registration forms, added to `parent` with its bottom centre at
// (x, y): the forms' fonts, placeholder colour, touch priority and 20-character limit.
eng::EditBox* createAccountBox(eng::Node* parent, eng::EditBoxDelegate* delegate, float x, float y,
                               float height, const char* placeholderKey);
