#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Area/AreaProvinceData.hpp"
#include "Quelvo/Models/Area/WardDistrictData.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressView.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "platform/ui/TableView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

class ABCView;
class SelectAddressViewPresenter;
class TextField;

// The list the area picker is offering.
enum class StepSelectAddress { province, district, ward };

// The delivery-area picker: a province from the start-up cache, then a district and a ward fetched
// on demand, then the street typed in. "Chọn" in the header hands the chosen ward record and the
// street text to `didDone` and pops the picker; the back arrow leaves without a word. The opener
// makes it with the plain constructor, sets `didDone` and pushes it; it always starts afresh.
//
// The list empties as soon as a row is chosen and stays so until the next list arrives; rows
// cannot be chosen while a list is on its way, and a reply that belongs to an earlier step or to
// the time before "Thiết lập lại" is dropped. So a row of one list is never taken for a row of the
// next, and a late reply never rewrites what is shown.
class SelectAddressViewController : public BackNavigationVC, public SelectAddressView, public ui::TableViewDelegate {
public:
    using Done = std::function<void(std::optional<WardDistrictData> ward, std::optional<std::string> street)>;

    SelectAddressViewController();
    explicit SelectAddressViewController(const ui::Coder& coder);
    ~SelectAddressViewController() override;

    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::Label>& labelTitleTable();
    virtual const std::shared_ptr<ui::Button>& buttonReset();
    virtual const std::shared_ptr<ABCView>& labelProvince();
    virtual const std::shared_ptr<ABCView>& labelDistrict();
    virtual const std::shared_ptr<ABCView>& labelWard();
    virtual const std::shared_ptr<TextField>& addressTextField();
    virtual const std::shared_ptr<ui::TableView>& tableView();

    StepSelectAddress stepSelectAddress() const { return stepSelectAddress_; }
    // The area chosen so far: the province's Name and ProvinceID, the district's DistrictName and
    // DistrictID, the ward's WardName and ID.
    const std::optional<WardDistrictData>& wardDistrictData() const { return wardDistrictData_; }

    // Given the chosen ward record and the street text, just before the picker pops itself.
    Done didDone;

    void viewDidLoad() override;
    // "Chọn" at the right of the header.
    void setUpRightBarButton() override;

    void onCheckRequestDistrict(std::vector<WardDistrictData> with) override;
    void onCheckRequestWard(std::vector<WardDistrictData> with) override;

    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupUI();
    void configTableview();
    void configProviderAndDataSource();
    void changeConfigProviderAndDataSource();
    void handleUISelectProvince(int64_t with);
    void handleUISelectDistrict();
    void handleUISelectWard();
    void didTapResetButton();
    void didTapDoneButton();

    std::shared_ptr<SelectAddressViewController> strongSelf();
    // Starts the wait for the list of the step just entered.
    void awaitList();
    // Whether a reply of `step`, received while `generation` was current, is still awaited; it is
    // then taken.
    bool takeReply(uint64_t generation, StepSelectAddress step);
    // On a later turn, the list of `step` when it is still awaited, and the step it completes above.
    void showList(std::vector<WardDistrictData> list, StepSelectAddress step);

    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::Label> labelTitleTable_;
    std::shared_ptr<ui::Button> buttonReset_;
    std::shared_ptr<ABCView> labelProvince_;
    std::shared_ptr<ABCView> labelDistrict_;
    std::shared_ptr<ABCView> labelWard_;
    std::shared_ptr<TextField> addressTextField_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<DataProvider<AreaProvinceData>> provinceProvider_;
    std::shared_ptr<TableViewDataSource<ui::TableViewCell, AreaProvinceData>> provinceDataSource_;
    std::shared_ptr<DataProvider<WardDistrictData>> wardDistrictProvider_;
    std::shared_ptr<TableViewDataSource<ui::TableViewCell, WardDistrictData>> wardDistrictDataSource_;
    StepSelectAddress stepSelectAddress_ = StepSelectAddress::province;
    std::optional<WardDistrictData> wardDistrictData_ = WardDistrictData{};
    std::unique_ptr<SelectAddressViewPresenter> presenter_;
    // Counts the lists asked for and the resets: a reply counts only for the request it answers.
    uint64_t requestGeneration_ = 0;
    bool isAwaitingList_ = false;
};

}  // namespace quelvo
