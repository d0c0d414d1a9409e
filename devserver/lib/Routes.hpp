#pragma once

#include "devserver/lib/Router.hpp"

namespace devserver {

// Each area of the API registers its endpoints here; addAllRoutes calls them all.
void addAccountRoutes(Router& router);
void addCatalogueRoutes(Router& router);
void addAddressRoutes(Router& router);
void addOrderRoutes(Router& router);
void addBookingRoutes(Router& router);

void addAllRoutes(Router& router);

}  // namespace devserver
