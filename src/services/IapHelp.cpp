#include "services/IapHelp.h"

IapHelp* IapHelp::create(const std::string&, int) {
    return eng::createRef<IapHelp>();
}
