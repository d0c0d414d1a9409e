#pragma once

#include "platform/ui/Control.hpp"

namespace ui {

// A row of dots for the pages of a pager. A tap on the left or right half moves one page back or
// forward and sends value-changed; setting the page in code sends nothing.
class PageControl : public Control {
public:
    explicit PageControl(const Rect& frame = {});

    int numberOfPages() const { return numberOfPages_; }
    // Negative counts are taken as 0; the current page stays within the pages.
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; }

    // None means the default look.
    const std::shared_ptr<const Color>& pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    void setPageIndicatorTintColor(std::shared_ptr<const Color> color) { pageIndicatorTintColor_ = std::move(color); }
    const std::shared_ptr<const Color>& currentPageIndicatorTintColor() const { return currentPageIndicatorTintColor_; }
    void setCurrentPageIndicatorTintColor(std::shared_ptr<const Color> color) {
        currentPageIndicatorTintColor_ = std::move(color);
    }

    // The room the dots of `pages` pages take.
    Size size(int pages) const;
    Size intrinsicContentSize() const override { return size(numberOfPages_); }
    void endTracking(Point point) override;

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    std::shared_ptr<const Color> pageIndicatorTintColor_;
    std::shared_ptr<const Color> currentPageIndicatorTintColor_;
};

}  // namespace ui
