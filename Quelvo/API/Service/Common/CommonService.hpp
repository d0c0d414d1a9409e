#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/Models/Area/AreaProvinceData.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "Quelvo/Models/Product/ProductCategory.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"

namespace quelvo {

// The lists the shop loads at start-up, held in memory for the screens. A list never stored
// reads as an empty one. Main thread only.
class CommonService {
public:
    static CommonService& shared();
    // The one cache: a copy would hold lists that the fetches never refresh.
    CommonService(const CommonService&) = delete;
    CommonService& operator=(const CommonService&) = delete;

    void setAreaProvinces(const std::vector<AreaProvinceData>& with);
    std::vector<AreaProvinceData> getAreaProvinces() const;
    // The first province with that ID; none without a match.
    std::optional<AreaProvinceData> getProvinceData(int64_t with) const;

    void setStores(const std::vector<StoreData>& with);
    std::vector<StoreData> getStores() const;

    // Stores the list behind a leading, selected "Phổ biến" (ID -1).
    void setArrayProductCategories(const std::vector<ProductCategory>& with);
    std::vector<ProductCategory> getProductCategories() const;
    // Selects the category at that position and unselects every other one.
    void changeSelectedProductCategory(int64_t with);

    void setProductTopSales(const std::vector<ProductData>& with);
    // The first three best sellers, or none when there are fewer than three.
    std::vector<ProductData> getTopProducts() const;

    void setBanners(const std::vector<BannerData>& with);
    std::vector<BannerData> getBanners() const;
    void setBanners7(const std::vector<BannerData>& with);
    std::vector<BannerData> getBanners7() const;

    void setAddresses(const std::vector<AddressData>& with);
    std::vector<AddressData> getAddresses() const;
    // Drops the first cached address with the same ID (absent equals absent).
    void updateAddressAfterDelete(const std::optional<AddressData>& with);
    // The first address marked default.
    std::optional<AddressData> defaultAddress() const;
    // Makes the address at that position the only default one.
    void setDefaultAddress(int64_t with);

    // Forgets what belongs to the signed-in customer (the addresses); the shop's own lists stay.
    // Sign-out and an expired session call it.
    void removeCustomerData();
    // Tests only: forgets every list, as before the first fetch.
    void resetForTesting();

private:
    CommonService() = default;

    std::optional<std::vector<StoreData>> stores;
    std::optional<std::vector<ProductData>> productTopSales;
    std::optional<std::vector<AreaProvinceData>> areaProvinces;
    std::optional<std::vector<ProductCategory>> productCategories;
    std::optional<std::vector<AddressData>> addresses;
    std::optional<std::vector<BannerData>> banners;
    std::optional<std::vector<BannerData>> banners7;
};

}  // namespace quelvo
