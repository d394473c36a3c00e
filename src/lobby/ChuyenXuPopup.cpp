#include "lobby/ChuyenXuPopup.h"

ChuyenXuPopup* ChuyenXuPopup::create() {
    return eng::createRef<ChuyenXuPopup>();
}
