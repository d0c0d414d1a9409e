#pragma once

#include "Quelvo/ViewControllers/Tabbar/TabbarCategory.hpp"
#include "platform/ui/ViewController.hpp"

#include <memory>
#include <vector>

namespace quelvo {

class HomeViewController;
class PersonalViewController;
class TabbarButtonView;

// The signed-in root of the module: the home tab or the personal tab above the bottom tab bar.
// The two tab screens are embedded by their views only (they are not child controllers), so they
// have no navigation of their own: the container wires their callbacks and does every push or pop
// they ask for on its own navigation controller (the host's stack), on a later turn of the main
// loop, animated. The callbacks hold the container weakly.
class TabBarViewController : public ui::ViewController {
public:
    TabBarViewController();
    explicit TabBarViewController(const ui::Coder& coder);

    virtual const std::shared_ptr<TabbarButtonView>& tabbarButtonView();
    // The tab views, in tab order, once the view has loaded.
    virtual const std::vector<std::shared_ptr<ui::View>>& viewBody() const { return viewBody_; }
    virtual const std::shared_ptr<HomeViewController>& homeViewController() const { return homeViewController_; }
    virtual const std::shared_ptr<PersonalViewController>& personalViewController() const {
        return personalViewController_;
    }
    virtual TabbarCategory tabSelected() const { return tabSelected_; }

    void viewDidLoad() override;
    // Shows the cart's total quantity on the home screen's badge: on first showing and every time
    // a screen pushed from here is popped.
    void viewWillAppear(bool animated) override;

protected:
    // With tab screens of the caller's (subclasses that observe them).
    TabBarViewController(std::shared_ptr<HomeViewController> home, std::shared_ptr<PersonalViewController> personal);

private:
    void setupUI();
    void unselected();
    void selectedTab(TabbarCategory tab);
    void tabBarAction();
    void handleHomeClouser();
    void handlePersonalClouser();
    // Runs `work` with the container's navigation controller on a later turn, while the container
    // exists; the queued work keeps the container alive until it has run.
    template <typename Work>
    static void onNavigation(const std::weak_ptr<ui::ViewController>& weak, Work work);

    std::shared_ptr<TabbarButtonView> tabbarButtonView_;
    std::vector<std::shared_ptr<ui::View>> viewBody_;
    std::shared_ptr<HomeViewController> homeViewController_;
    std::shared_ptr<PersonalViewController> personalViewController_;
    TabbarCategory tabSelected_ = TabbarCategory::home;
};

}  // namespace quelvo
