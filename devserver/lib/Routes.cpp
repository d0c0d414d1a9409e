/*
 * Registers every area's endpoints on one router; a second call throws on the duplicates.
 */
#include "devserver/lib/Routes.hpp"

namespace devserver {

void addAllRoutes(Router& router) {
    addAccountRoutes(router);
    addCatalogueRoutes(router);
    addAddressRoutes(router);
    addOrderRoutes(router);
    addBookingRoutes(router);
}

}  // namespace devserver
