/*
 * Tests the process-wide caches behind CommonService::shared() and VoucherService::shared(). They
 * cover categories with their leading chip, top sellers, provinces, the two banner lists,
 * addresses with their default, the voucher filter and dropping customer data. Every test works on
 * the same instances, so each one sets the lists it reads before it checks them.
 */
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "tests/shop/ShopTestSupport.hpp"

namespace {

using namespace quelvo;

// Each holds the process's one copy of its data: `auto cart = CartManager::shared()` must not compile.
static_assert(!std::is_copy_constructible_v<CartManager> && !std::is_copy_assignable_v<CartManager>);
static_assert(!std::is_copy_constructible_v<CommonService> && !std::is_copy_assignable_v<CommonService>);
static_assert(!std::is_copy_constructible_v<VoucherService> && !std::is_copy_assignable_v<VoucherService>);

// Keeps unset flags as nullopt, so one assertion can compare the whole selection pattern, absent
// flags included.
std::vector<std::optional<bool>> flags(const std::vector<ProductCategory>& list) {
    std::vector<std::optional<bool>> result;
    for (const auto& category : list) result.push_back(category.isSelected);
    return result;
}

std::vector<std::optional<int64_t>> ids(const std::vector<AddressData>& list) {
    std::vector<std::optional<int64_t>> result;
    for (const auto& address : list) result.push_back(address.ID);
    return result;
}

// Each set puts a selected chip with ID −1 ahead of the list. Setting twice still gives three
// entries and keeps the flags as given. Selecting 2 marks only ID 2, while an unknown 7 and the
// chip's own −1 both leave every flag false. An empty set leaves only the chip.
TEST(StartupCache, CategoriesLeadWithOneSelectedPopularChip) {
    auto& cache = CommonService::shared();
    cache.setArrayProductCategories({{.ID = 1, .Name = "A"}, {.ID = 2, .Name = "B", .isSelected = true}});
    cache.setArrayProductCategories({{.ID = 1, .Name = "A"}, {.ID = 2, .Name = "B", .isSelected = true}});
    auto list = cache.getProductCategories();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (ProductCategory{.ID = -1, .Name = "Phổ biến", .isSelected = true}));
    EXPECT_EQ(flags(list), (std::vector<std::optional<bool>>{true, std::nullopt, true}));

    cache.changeSelectedProductCategory(2);
    EXPECT_EQ(flags(cache.getProductCategories()), (std::vector<std::optional<bool>>{false, false, true}));
    cache.changeSelectedProductCategory(7);
    EXPECT_EQ(flags(cache.getProductCategories()), (std::vector<std::optional<bool>>{false, false, false}));
    cache.changeSelectedProductCategory(-1);
    EXPECT_EQ(flags(cache.getProductCategories()), (std::vector<std::optional<bool>>{false, false, false}));

    cache.setArrayProductCategories({});
    EXPECT_EQ(cache.getProductCategories().size(), 1u);
}

// With fewer than three top sellers none are shown. With three or more the first three are shown
// in order, so five given yields IDs 0, 1 and 2.
TEST(StartupCache, TopProductsNeedThreeAndShowThree) {
    auto& cache = CommonService::shared();
    for (size_t count : {0u, 2u, 3u, 5u}) {
        std::vector<ProductData> list;
        for (size_t i = 0; i < count; ++i) list.push_back({.ID = int64_t(i)});
        cache.setProductTopSales(list);
        auto top = cache.getTopProducts();
        ASSERT_EQ(top.size(), count < 3 ? 0u : 3u) << count;
        for (size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i].ID, int64_t(i));
    }
}

// When ID 79 appears twice, the lookup returns the first entry, and an entry without an ID never
// matches. The two banner setters write separate lists.
TEST(StartupCache, ProvinceLookupAndSeparateBannerLists) {
    auto& cache = CommonService::shared();
    cache.setAreaProvinces({{.Name = "không mã"}, {.ID = 79, .Name = "Hồ Chí Minh"}, {.ID = 79, .Name = "trùng"}});
    EXPECT_EQ(cache.getProvinceData(79)->Name, "Hồ Chí Minh");
    EXPECT_FALSE(cache.getProvinceData(1));

    cache.setBanners7({{.ID = 7}});
    cache.setBanners({{.ID = 6}});
    EXPECT_EQ(cache.getBanners(), std::vector<BannerData>{{.ID = 6}});
    EXPECT_EQ(cache.getBanners7(), std::vector<BannerData>{{.ID = 7}});
}

// When two addresses are flagged, defaultAddress returns the first. setDefaultAddress takes a list
// index: index 1 is ID 2, which becomes the only flagged entry. Index 9 is past the end and leaves
// no default, and index 0 on an empty list creates nothing.
TEST(StartupCache, DefaultAddressRules) {
    auto& cache = CommonService::shared();
    cache.removeCustomerData();
    cache.setDefaultAddress(0);
    EXPECT_TRUE(cache.getAddresses().empty());
    EXPECT_FALSE(cache.defaultAddress());

    cache.setAddresses({{.ID = 1, .IsDefault = true}, {.ID = 2}, {.ID = 3, .IsDefault = true}});
    EXPECT_EQ(cache.defaultAddress()->ID, 1);
    cache.setDefaultAddress(1);
    EXPECT_EQ(cache.defaultAddress()->ID, 2);
    for (const auto& address : cache.getAddresses()) EXPECT_EQ(address.IsDefault, address.ID == 2);
    cache.setDefaultAddress(9);
    EXPECT_FALSE(cache.defaultAddress());

    // Each delete removes one entry with the same ID, and an address without an ID matches an
    // ID-less entry. Deleting nullopt or an unknown ID changes nothing, so the four entries end as
    // 4 and one without an ID.
    cache.setAddresses({{.ID = 4}, {}, {.ID = 4}, {}});
    cache.updateAddressAfterDelete(AddressData{.ID = 4});
    cache.updateAddressAfterDelete(AddressData{});
    cache.updateAddressAfterDelete(std::nullopt);
    cache.updateAddressAfterDelete(AddressData{.ID = 99});
    EXPECT_EQ(ids(cache.getAddresses()), (std::vector<std::optional<int64_t>>{4, std::nullopt}));
}

// Vouchers are kept when UseFor is ALL in any case or exactly VRK. Padded, empty, other or absent
// values are dropped. IDs follow the row index, so the expected list keeps the given order.
TEST(StartupCache, VoucherFilterKeepsAllChannelsAndTheBanksOwn) {
    struct Case {
        std::optional<std::string> useFor;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"ALL", true},   {"all", true},   {"All", true},    {"VRK", true},  {"vrk", false}, {"Vrk", false},
        {" VRK", false}, {"VRK ", false}, {" ALL", false},  {"", false},    {"APP", false}, {std::nullopt, false},
    };
    auto& service = VoucherService::shared();
    std::vector<Voucher> given;
    std::vector<Voucher> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        Voucher voucher{.ID = int64_t(i), .UseFor = cases[i].useFor};
        given.push_back(voucher);
        if (cases[i].kept) expected.push_back(voucher);
    }
    service.setDataVouchers(given);
    EXPECT_EQ(service.getVouchers(), expected);
    service.setDataVouchers({});
    EXPECT_TRUE(service.getVouchers().empty());
}

// Dropping customer data empties the addresses, the default and the vouchers.
TEST(StartupCache, CustomerDataCanBeDropped) {
    auto& cache = CommonService::shared();
    cache.setAddresses({{.ID = 1, .IsDefault = true}});
    cache.setStores({{.ID = 3}});
    VoucherService::shared().setDataVouchers({{.Code = "A", .UseFor = "ALL"}});

    cache.removeCustomerData();
    VoucherService::shared().removeCustomerData();
    EXPECT_TRUE(cache.getAddresses().empty());
    EXPECT_FALSE(cache.defaultAddress());
    EXPECT_TRUE(VoucherService::shared().getVouchers().empty());
    EXPECT_EQ(cache.getStores().size(), 1u);  // the shop's own lists stay
}

}  // namespace
