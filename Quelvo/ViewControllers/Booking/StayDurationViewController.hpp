#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Date.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The stay-length picker: one to thirty nights from the check-in day it is given, each row with
// its check-out day, one row marked. Done hands back the marked nights and their check-out day,
// then slides the screen away; Close only slides it away.
class StayDurationViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
public:
    struct Option {
        std::string title;
        std::string subtitle;
    };

    static constexpr int64_t maxNights = 30;

    explicit StayDurationViewController(const ui::Coder& coder);

    std::weak_ptr<ui::TableView> tableView;
    // Set by the opener before presenting. Without it the list is empty and Done hands nothing back.
    std::optional<foundation::Date> checkInDate;
    // The marked row's nights (row index + 1).
    int64_t selectedNights = 1;
    std::vector<Option> options;
    std::function<void(int64_t nights, const foundation::Date& checkOutDate)> onDone;

    void generateOptions();
    void doneTapped(const std::shared_ptr<ui::Button>& sender);
    void closeTapped(const std::shared_ptr<ui::Button>& sender);

    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
};

}  // namespace quelvo
