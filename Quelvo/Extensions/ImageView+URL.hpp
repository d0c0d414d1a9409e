#pragma once

#include "platform/foundation/Cache.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace quelvo {

// Decoded images by the URL text they were asked for, exactly as written (no normalisation). It
// sets no limit of its own: only the platform lets entries go, as memory requires, and a picture
// let go is downloaded again when next asked for. Main thread only.
using ImageCache = foundation::Cache<std::string, ui::Image>;

// The one image cache of the process, made on first use.
ImageCache& imageCacheQuelvo();

// Downloads larger than this are dropped.
inline constexpr std::size_t maxImageDownloadBytes = 10 * 1024 * 1024;

// Shows the placeholder at once, then the cached image for the URL, or the downloaded one when it
// arrives on a later turn of the main loop. Only http and https URLs are fetched. A download is
// shown only while the URL is still the view's latest request, so a reused cell never shows an
// older row's picture; every image that decodes is cached either way. No URL, or one that is not
// fetched, is a request too: the placeholder stays, whatever was on its way for the view before.
// A failed transfer is printed on the console; a body that is not an image leaves the
// placeholder and is not cached.
void loadImage(ui::ImageView& imageView, const std::optional<std::string>& urlString,
               std::shared_ptr<const ui::Image> placeholder);
// Empties the view and forgets its pending request: a download still on its way is cached but not
// shown there (a reused cell whose next row has no picture).
void cancelImageLoad(ui::ImageView& imageView);

// Redraws the view's image as a one-colour shape in the colour; a view without an image is left as it is.
void changeToColor(ui::ImageView& imageView, std::shared_ptr<const ui::Color> color);

}  // namespace quelvo
