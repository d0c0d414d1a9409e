/*
 * Loads remote images into image views. A process-wide cache is keyed by URL text, and a registry
 * holds each view's latest requested URL. loadImage records the request, then serves it from the
 * cache or checks the URL and starts a download on a worker thread. The result hops to the main
 * loop, where didDownload caches it. It is shown only if the view still exists and still wants
 * that URL.
 */
#include "Quelvo/Extensions/ImageView+URL.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/net/Session.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>

namespace quelvo {

namespace {

// The URL each image view asked for last. Views are held weakly; entries of views that have gone
// are dropped now and then, as the map grows.
class LatestRequests {
public:
    void record(ui::View& view, const std::string& url) {
        // Pruning happens only when the map reaches the threshold. Example: at 64 entries with 40
        // live, the next prune waits until 80 entries; with 10 live it stays at 64.
        if (urls_.size() >= pruneAt_) {
            std::erase_if(urls_, [](const auto& entry) { return entry.first.expired(); });
            pruneAt_ = std::max<std::size_t>(64, 2 * urls_.size());
        }
        // Keys compare by owner, so the same view always lands on one entry and a new URL replaces
        // the old.
        urls_[view.weak_from_this()] = url;
    }

    void forget(ui::View& view) { urls_.erase(view.weak_from_this()); }

    bool isLatest(ui::View& view, const std::string& url) const {
        auto found = urls_.find(view.weak_from_this());
        return found != urls_.end() && found->second == url;
    }

private:
    std::map<std::weak_ptr<ui::View>, std::string, std::owner_less<>> urls_;
    std::size_t pruneAt_ = 64;
};

LatestRequests& latestRequests() {
    static LatestRequests requests;
    return requests;
}

// A well-formed http or https URL with a host; anything else is never fetched.
bool isFetchable(const std::string& text) {
    CURLU* url = curl_url();
    if (!url) return false;
    bool fetchable = false;
    // Both parts are freed whether or not they were obtained; curl_free accepts null.
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            const std::string name = scheme;
            fetchable = (name == "http" || name == "https") && *host != '\0';
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(url);
    return fetchable;
}

void didDownload(const std::string& urlString, const std::weak_ptr<ui::View>& weakView, const std::string& data) {
    if (data.empty()) return;
    auto image = ui::Image::fromData(data);
    if (!image) return;
    // The image is cached even when the view is gone or has moved on to another URL.
    imageCacheQuelvo().setObject(image, urlString);
    // The cast holds because the weak reference was taken from an ImageView in loadImage.
    auto view = std::static_pointer_cast<ui::ImageView>(weakView.lock());
    if (view && latestRequests().isLatest(*view, urlString)) view->setImage(std::move(image));
}

}  // namespace

ImageCache& imageCacheQuelvo() {
    static ImageCache cache;
    return cache;
}

void loadImage(ui::ImageView& imageView, const std::optional<std::string>& url,
               std::shared_ptr<const ui::Image> placeholder) {
    imageView.setImage(std::move(placeholder));
    if (!url) {
        latestRequests().forget(imageView);
        return;
    }
    const std::string& urlString = *url;
    // Recorded before the cache lookup and the fetch check, so an older download for this view is
    // never shown over a cache hit or an unfetchable URL.
    latestRequests().record(imageView, urlString);
    if (auto cached = imageCacheQuelvo().object(urlString)) {
        imageView.setImage(std::move(cached));
        return;
    }
    if (!isFetchable(urlString)) return;
    // The view is held weakly: the worker thread must never be the one to let a view go.
    std::weak_ptr<ui::View> weakView = imageView.weak_from_this();
    // The callback runs off the main thread, so it touches neither the cache nor the view; it only
    // carries the data over to the main loop.
    net::Session::shared().dataTask(
        urlString, maxImageDownloadBytes,
        [urlString, weakView](std::optional<std::string> data, std::optional<std::string> error) {
            if (error) {
                foundation::Console::shared().print(*error);
                return;
            }
            // No error and no body ends the request silently.
            if (!data) return;
            dispatch::main().async([urlString, weakView, data = std::move(*data)] {
                didDownload(urlString, weakView, data);
            });
        });
}

void cancelImageLoad(ui::ImageView& imageView) {
    // Forgetting the view means a download still on its way is cached but not shown.
    imageView.setImage(nullptr);
    latestRequests().forget(imageView);
}

void changeToColor(ui::ImageView& imageView, std::shared_ptr<const ui::Color> color) {
    const auto& image = imageView.image();
    if (!image) return;
    // Template mode draws the image's shape in the tint colour set next.
    imageView.setImage(image->withRenderingMode(ui::Image::RenderingMode::alwaysTemplate));
    imageView.setTintColor(std::move(color));
}

}  // namespace quelvo
