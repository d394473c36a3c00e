#include "lobby/ChangePasswordLayout.h"

ChangePasswordLayout* ChangePasswordLayout::create() {
    return eng::createRef<ChangePasswordLayout>();
}
