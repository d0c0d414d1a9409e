#pragma once

#include "platform/ui/ViewController.hpp"

#include <memory>
#include <vector>

namespace ui {

// Shows one of its children, the selected one, filling its view. Switching appears and
// disappears the two at once.
class TabBarController : public ViewController {
public:
    TabBarController() = default;
    explicit TabBarController(const Coder& coder);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return children(); }
    // Selects the first one (none for an empty list).
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);

    std::shared_ptr<ViewController> selectedViewController() const;
    // A controller that is not one of the tabs is ignored.
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);
    // Out of range: none selected is kept as it is.
    size_t selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(size_t index);

    void loadView() override;
    void viewWillLayoutSubviews() override;

protected:
    void childWillBeRemoved(ViewController& child) override;

private:
    void show(const std::shared_ptr<ViewController>& previous, const std::shared_ptr<ViewController>& next);

    size_t selectedIndex_ = 0;
};

}  // namespace ui
