// The catalogue: categories, product lists, product detail, search, stores, banners, and the
// pictures and promotion pages the fixtures link to.
#include "devserver/lib/Reply.hpp"
#include "devserver/lib/Routes.hpp"
#include "devserver/lib/ShopImage.hpp"
#include "devserver/lib/ShopReply.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>

namespace devserver {

namespace {

using json = nlohmann::json;

// Items per search page: page 0 holds found items 0–9, and page 2 holds items 20–29.
constexpr size_t searchPageSize = 10;

// IDs with no matching product are dropped, and the remaining products keep the order of `ids`.
json productsWithIDs(const ShopState& shop, const std::vector<int64_t>& ids) {
    json list = json::array();
    for (int64_t id : ids) {
        if (const json* product = shop.product(id)) list.push_back(*product);
    }
    return list;
}

// Case-folded and in composed form, so "ĐIỆN" typed either way finds "điện".
std::string searchForm(const std::string& text) {
    // If the NFC instance cannot be had, the folded text is used without composing. Either way the
    // result is trimmed, so spaces around a query are ignored.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(text).foldCase();
    icu::UnicodeString composed = U_SUCCESS(status) ? nfc->normalize(folded, status) : folded;
    std::string result;
    (U_SUCCESS(status) ? composed : folded).trim().toUTF8String(result);
    return result;
}

void categories(const httplib::Request&, httplib::Response& response, State& state) {
    replyJSON(response, 200, state.shop.categories);
}

void bestSellers(const httplib::Request&, httplib::Response& response, State& state) {
    replyJSON(response, 200, productsWithIDs(state.shop, state.shop.bestSellers));
}

void forYou(const httplib::Request&, httplib::Response& response, State& state) {
    replyJSON(response, 200, productsWithIDs(state.shop, state.shop.forYou));
}

void byCategory(const httplib::Request& request, httplib::Response& response, State& state) {
    // cat must be an integer; a product without CategoryID counts as 0.
    auto category = integerParam(request, "cat");
    if (!category) throw BadRequest("Danh mục không hợp lệ");
    json list = json::array();
    for (const auto& product : state.shop.products) {
        if (product.value("CategoryID", int64_t{0}) == *category) list.push_back(product);
    }
    replyJSON(response, 200, list);
}

void productDetail(const httplib::Request& request, httplib::Response& response, State& state) {
    auto id = integerParam(request, "id");
    // A missing, malformed or unknown id all give the same BadRequest.
    const json* product = id ? state.shop.product(*id) : nullptr;
    if (!product) throw BadRequest("Không tìm thấy sản phẩm");
    replyJSON(response, 200, *product);
}

// Matches the product name or category; the empty text lists the whole catalogue, best sellers first.
void search(const httplib::Request& request, httplib::Response& response, State& state) {
    // A missing page means page 0. A page that is present but non-integer or negative is rejected.
    auto page = request.has_param("page") ? integerParam(request, "page") : std::optional<int64_t>(0);
    if (!page || *page < 0) throw BadRequest("Trang không hợp lệ");
    std::string key = searchForm(request.get_param_value("key"));

    const auto& shop = state.shop;
    std::vector<const json*> found;
    if (key.empty()) {
        // The best sellers are collected first, in their own order, so they lead the listing.
        for (int64_t id : shop.bestSellers) {
            if (const json* product = shop.product(id)) found.push_back(product);
        }
    }
    for (const auto& product : shop.products) {
        // Products already taken are skipped, so none appears twice. The linear `find` makes this
        // step quadratic in the catalogue's size.
        if (std::find(found.begin(), found.end(), &product) != found.end()) continue;
        // Both sides go through `searchForm`, so a match is a case-insensitive substring of the
        // name or the category name.
        if (searchForm(product.value("Name", "")).find(key) != std::string::npos ||
            searchForm(product.value("CategoryName", "")).find(key) != std::string::npos) {
            found.push_back(&product);
        }
    }

    json items = json::array();
    // The page is capped at INT32_MAX before multiplying, which keeps the product within `size_t`.
    // A page past the end gives empty Items while Count still reports every match.
    size_t first = static_cast<size_t>(std::min<int64_t>(*page, INT32_MAX)) * searchPageSize;
    for (size_t i = first; i < found.size() && i < first + searchPageSize; ++i) items.push_back(*found[i]);
    replyJSON(response, 200, {{"Message", "Thành công"}, {"Items", items}, {"Count", found.size()}});
}

void stores(const httplib::Request&, httplib::Response& response, State& state) {
    replyJSON(response, 200, state.shop.stores);
}

void banners(const httplib::Request& request, httplib::Response& response, State& state) {
    auto position = integerParam(request, "position");
    if (!position) throw BadRequest("Vị trí không hợp lệ");
    json list = json::array();
    for (const auto& banner : state.shop.banners) {
        if (banner.value("PositionID", int64_t{0}) == *position) list.push_back(banner);
    }
    replyJSON(response, 200, list);
}

void image(const httplib::Request& request, httplib::Response& response, State& state) {
    // Only paths registered through `addImage` are served, such as the room pictures from
    // `BookingState::reset`; any other path gets 404.
    if (!state.shop.imagePaths.count(request.path)) return replyMessage(response, 404, "Không tìm thấy");
    response.set_content(shopImagePNG(request.path), "image/png");
}

void promotion(const httplib::Request& request, httplib::Response& response, State& state) {
    for (const auto& banner : state.shop.banners) {
        // LinkTo must equal the shop origin plus the request path exactly. `httplib`'s path
        // excludes the query string.
        if (banner.value("LinkTo", "") != ShopState::origin + request.path) continue;
        // ImageUrl is escaped before it is placed in the src attribute.
        return replyPage(response, 200, banner.value("Name", ""),
                         "<img src=\"" + escapeHTML(banner.value("ImageUrl", "")) + "\" alt=\"\" style=\"width: 100%\">");
    }
    replyPage(response, 404, "Không tìm thấy trang", "");
}

}  // namespace

void addCatalogueRoutes(Router& router) {
    router.get("/product/vrk/category", categories);
    router.get("/product/vrk/gets", bestSellers);
    router.get("/product/vrk/foryou", forYou);
    router.get("/product/vrk/bycategory", guarded(byCategory));
    router.get("/product/detail", guarded(productDetail));
    router.get("/product/vrk/search", guarded(search));
    router.get("/store/gets", stores);
    router.get("/banner/gets", guarded(banners));
    // Both picture prefixes share one handler, which checks the full path against the registered
    // set.
    router.get("/static/*", image);
    router.get("/images/*", image);
    router.get("/promo/*", promotion);
}

}  // namespace devserver
