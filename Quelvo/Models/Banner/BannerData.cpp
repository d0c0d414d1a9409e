/*
 * Instantiates the record coding for BannerData in this translation unit.
 */
#include "Quelvo/Models/Banner/BannerData.hpp"

#include "platform/foundation/RecordCoding.hpp"

template struct foundation::RecordCoding<quelvo::BannerData>;
