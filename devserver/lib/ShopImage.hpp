#pragma once

#include <string>

namespace devserver {

// A small PNG standing in for a fixture's picture: a coloured gradient picked from the path, so each
// product and banner has its own look. Banners ("/static/banner-…") are wide, other pictures square.
std::string shopImagePNG(const std::string& path);

}  // namespace devserver
