#include "services/VendorPayment.h"

VendorPayment* VendorPayment::create() {
    return eng::createRef<VendorPayment>();
}
