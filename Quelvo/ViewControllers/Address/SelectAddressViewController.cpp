/*
 * Runs the area picker: the user taps a province, then a district, then a ward, and types a
 * street. Provinces come at once from the common service's cache; the district and ward lists come
 * through the presenter and land on the main loop. One table serves every step, first with the
 * province data source and then with a shared district-and-ward source. A request counter and a
 * busy flag let only the reply for the current step fill the list. "Chọn" hands the filled record
 * and street to didDone and pops; reset starts over from the provinces.
 */
#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressPresenter.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Address/Views/ABCView.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// Provinces, districts and wards are listed alike.
void styleRow(ui::TableViewCell& cell, std::optional<std::string> text) {
    // Sets the text and a light 14-point font, and insets the separator by 15 width-ratio points
    // on each side.
    auto& label = *cell.textLabel();
    label.setText(std::move(text));
    label.setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
    label.setTextColor(Colors::normalTextColor());
    cell.setSeparatorInset({0, widthRatio(15), 0, widthRatio(15)});
}

// The row of the list at the path; none outside it.
template <typename T>
std::optional<T> rowAt(const std::vector<T>& rows, const ui::IndexPath& indexPath) {
    // A negative row, or one past the end, gives none, so a tap on a path the list no longer has
    // does nothing; for example row 3 of a two-row list.
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(indexPath.row())];
}

// Each step label starts hidden; it is shown once its step has been filled.
std::shared_ptr<ABCView> hiddenStep() {
    auto step = std::make_shared<ABCView>();
    step->setHidden(true);
    return step;
}

}  // namespace

// Both providers exist from construction, so the data sources and the tap handler can read them
// before any list has arrived.
SelectAddressViewController::SelectAddressViewController()
    : provinceProvider_(std::make_shared<DataProvider<AreaProvinceData>>()),
      wardDistrictProvider_(std::make_shared<DataProvider<WardDistrictData>>()) {}

SelectAddressViewController::SelectAddressViewController(const ui::Coder& coder)
    : BackNavigationVC(coder),
      provinceProvider_(std::make_shared<DataProvider<AreaProvinceData>>()),
      wardDistrictProvider_(std::make_shared<DataProvider<WardDistrictData>>()) {}

SelectAddressViewController::~SelectAddressViewController() = default;

// Shares ownership with whoever holds the controller, so a task holding it keeps the controller
// alive until that task runs. The controller must already be held by a shared pointer.
std::shared_ptr<SelectAddressViewController> SelectAddressViewController::strongSelf() {
    return std::static_pointer_cast<SelectAddressViewController>(shared_from_this());
}

// ---- Views.

const std::shared_ptr<ui::StackView>& SelectAddressViewController::contentStackView() {
    // Built on first use and returned as the same object after that, as with every view getter
    // below.
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(0);
        contentStackView_->setBackgroundColor(Colors::white());
        contentStackView_->setLayoutMargins({heightRatio(15), widthRatio(15), 0, widthRatio(15)});
        contentStackView_->setLayoutMarginsRelativeArrangement(true);
    }
    return contentStackView_;
}

const std::shared_ptr<ui::Label>& SelectAddressViewController::labelTitleTable() {
    if (!labelTitleTable_) {
        labelTitleTable_ = std::make_shared<ui::Label>();
        labelTitleTable_->setText("Tỉnh/Thành phố");
        labelTitleTable_->setFont(ui::Font::boldSystemFont(15));
        labelTitleTable_->setTextColor(Colors::authenticateColor());
    }
    return labelTitleTable_;
}

const std::shared_ptr<ui::Button>& SelectAddressViewController::buttonReset() {
    if (!buttonReset_) {
        buttonReset_ = std::make_shared<ui::Button>();
        // Hidden until the districts of a chosen province arrive; reset hides it again.
        buttonReset_->setHidden(true);
        buttonReset_->setTitle("Thiết lập lại");
        buttonReset_->titleLabel()->setFont(ui::Font::systemFont(15));
        buttonReset_->setTitleColor(Colors::authenticateColor());
        // Each tap goes to didTapResetButton, which does its work on a later main-loop turn.
        addTarget(*buttonReset_, ui::ControlEvent::touchUpInside, *this, &SelectAddressViewController::didTapResetButton);
    }
    return buttonReset_;
}

const std::shared_ptr<ABCView>& SelectAddressViewController::labelProvince() {
    if (!labelProvince_) labelProvince_ = hiddenStep();
    return labelProvince_;
}

const std::shared_ptr<ABCView>& SelectAddressViewController::labelDistrict() {
    if (!labelDistrict_) labelDistrict_ = hiddenStep();
    return labelDistrict_;
}

const std::shared_ptr<ABCView>& SelectAddressViewController::labelWard() {
    if (!labelWard_) labelWard_ = hiddenStep();
    return labelWard_;
}

const std::shared_ptr<TextField>& SelectAddressViewController::addressTextField() {
    if (!addressTextField_) {
        addressTextField_ = std::make_shared<TextField>();
        // Hidden until a ward is chosen; the street typed here is what the done button checks.
        addressTextField_->setHidden(true);
        addressTextField_->setPlaceholder("Nhập địa chỉ hiện tại của bạn");
        addressTextField_->setFont(ui::Font::systemFont(15));
        addressTextField_->setTextColor(Colors::normalTextColor());
        addressTextField_->layer().setCornerRadius(5);
        addressTextField_->layer().setBorderWidth(0.5);
        addressTextField_->layer().setBorderColor(Colors::mainColor());
    }
    return addressTextField_;
}

const std::shared_ptr<ui::TableView>& SelectAddressViewController::tableView() {
    if (!tableView_) tableView_ = std::make_shared<ui::TableView>();
    return tableView_;
}

// ---- Building.

void SelectAddressViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter gets a pointer that shares the controller's ownership but is aimed at its
    // picker interface. The presenter keeps it only weakly, so it never keeps the controller
    // alive.
    presenter_ = std::make_unique<SelectAddressPresenter>(
        std::shared_ptr<SelectAddressView>(shared_from_this(), static_cast<SelectAddressView*>(this)));
    setupUI();
    configTableview();
    configProviderAndDataSource();
}

void SelectAddressViewController::setUpRightBarButton() {
    // Held weakly so the bar button does not keep the controller alive; once the controller is
    // gone, a tap does nothing.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto item = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Chọn"), ui::BarButtonItemStyle::plain,
                                                    [weak] {
                                                        auto self = std::static_pointer_cast<SelectAddressViewController>(
                                                            weak.lock());
                                                        if (self) self->didTapDoneButton();
                                                    });
    auto navItem = firstNavItem();
    // With no navigation item, the button is made but never shown.
    if (!navItem) return;
    navItem->setRightBarButtonItem(item);
    item->setTintColor(ui::Color::white());
}

void SelectAddressViewController::setupUI() {
    view()->addSubview(contentStackView());
    auto header = headerView();
    // The stack sits below the header and fills the rest of the view down to its bottom and sides.
    layout::make(contentStackView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(header).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });

    auto titleRow = ui::StackView::make({labelTitleTable(), buttonReset()});
    titleRow->setAxis(ui::Axis::horizontal);
    titleRow->setAlignment(ui::StackViewAlignment::fill);
    titleRow->setDistribution(ui::StackViewDistribution::fill);

    // From top to bottom: the street field, the title with the reset button, the three chosen
    // steps, then the list.
    for (const std::shared_ptr<ui::View>& row :
         {std::static_pointer_cast<ui::View>(addressTextField()), std::static_pointer_cast<ui::View>(titleRow),
          std::static_pointer_cast<ui::View>(labelProvince()), std::static_pointer_cast<ui::View>(labelDistrict()),
          std::static_pointer_cast<ui::View>(labelWard()), std::static_pointer_cast<ui::View>(tableView())})
        contentStackView()->addArrangedSubview(row);

    setConstraintWidthAndHeight(*addressTextField(), widthRatio(345), heightRatio(35));
    setConstraintWidthAndHeight(*titleRow, widthRatio(345), heightRatio(35));
    setConstraintWidth(*buttonReset(), widthRatio(100));
    for (auto* step : {labelProvince().get(), labelDistrict().get(), labelWard().get()})
        setConstraintWidth(*step, widthRatio(345));
    // The list would reach from edge to edge; the stack's side margins keep it 15 points in.
    layout::make(tableView(), [](layout::Maker& m) { m.width.equalTo(widthRatio(375)).priority(layout::Priority::high); });
}

void SelectAddressViewController::configTableview() {
    auto& table = *tableView();
    // The delegate pointer shares ownership with the controller, aliased to its table-delegate
    // interface.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setAlwaysBounceVertical(true);
    register_<ui::TableViewCell>(table);
}

void SelectAddressViewController::configProviderAndDataSource() {
    // Provinces are read at once from the common service, with no request. Reset calls this again,
    // making a fresh province data source each time.
    provinceProvider_->setData(CommonService::shared().getAreaProvinces());
    provinceDataSource_ = std::make_shared<TableViewDataSource<ui::TableViewCell, AreaProvinceData>>(provinceProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The cell is styled only while the controller still exists.
    provinceDataSource_->configureCell = [weak](const std::shared_ptr<ui::TableViewCell>& cell,
                                                const AreaProvinceData& province, const ui::IndexPath&) {
        if (weak.lock()) styleRow(*cell, province.Name);
    };
    tableView()->setDataSource(provinceDataSource_);
    tableView()->reloadData();
}

// Called only when a province is tapped. The district step and the ward step then share this one
// source, whose rows change through wardDistrictProvider_.
void SelectAddressViewController::changeConfigProviderAndDataSource() {
    wardDistrictDataSource_ =
        std::make_shared<TableViewDataSource<ui::TableViewCell, WardDistrictData>>(wardDistrictProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    wardDistrictDataSource_->configureCell = [weak](const std::shared_ptr<ui::TableViewCell>& cell,
                                                    const WardDistrictData& area, const ui::IndexPath&) {
        if (weak.lock()) styleRow(*cell, area.getName());
    };
    tableView()->setDataSource(wardDistrictDataSource_);
    tableView()->reloadData();
}

// ---- The three steps.

void SelectAddressViewController::awaitList() {
    // Bumping the counter voids main-loop tasks already queued for an earlier list. The busy flag
    // blocks row taps until the new list lands.
    ++requestGeneration_;
    isAwaitingList_ = true;
    // The rows of the step just left must not be offered for the new one.
    wardDistrictProvider_->setData({});
}

bool SelectAddressViewController::takeReply(uint64_t generation, StepSelectAddress step) {
    // A reply counts only when a list is awaited, no reset or newer step has bumped the counter
    // since the reply was queued, and it belongs to the current step. E.g. districts queued at
    // count 1 are dropped if a reset made the count 2 first.
    if (!isAwaitingList_ || generation != requestGeneration_ || step != stepSelectAddress_) return false;
    isAwaitingList_ = false;
    return true;
}

void SelectAddressViewController::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    // Every tap is ignored while a list is loading, so no step can be chosen from rows of the old
    // list.
    if (isAwaitingList_) return;
    // Each step fills its part of this record; the done button reads it later.
    auto& record = *wardDistrictData_;
    switch (stepSelectAddress_) {
    case StepSelectAddress::province:
        if (auto province = rowAt(provinceProvider_->data(), indexPath)) {
            stepSelectAddress_ = StepSelectAddress::district;
            awaitList();
            // awaitList empties the shared provider before the table switches to it, so the new
            // source starts with no rows.
            changeConfigProviderAndDataSource();
            // The province's name is stored in the record's Name, and its ID is sent with the
            // district request.
            record.Name = province->Name;
            record.ProvinceID = province->ID;
            presenter_->requestDistrict(province->ID.value_or(0));
        }
        break;
    case StepSelectAddress::district:
        if (auto district = rowAt(wardDistrictProvider_->data(), indexPath)) {
            stepSelectAddress_ = StepSelectAddress::ward;
            awaitList();
            // The same source is kept; the reload shows the list that awaitList has just emptied.
            tableView()->reloadData();
            record.DistrictName = district->getName();
            record.DistrictID = district->ID;
            presenter_->requestWard(district->ID.value_or(0));
        }
        break;
    case StepSelectAddress::ward:
        // The ward step sends no request; the ward's ID becomes the record's ID.
        if (auto ward = rowAt(wardDistrictProvider_->data(), indexPath)) {
            record.WardName = ward->getName();
            record.ID = ward->ID;
            handleUISelectWard();
        }
        break;
    }
}

void SelectAddressViewController::onCheckRequestDistrict(std::vector<WardDistrictData> with) {
    showList(std::move(with), StepSelectAddress::district);
}

void SelectAddressViewController::onCheckRequestWard(std::vector<WardDistrictData> with) {
    showList(std::move(with), StepSelectAddress::ward);
}

void SelectAddressViewController::showList(std::vector<WardDistrictData> list, StepSelectAddress step) {
    // The counter is read when the reply arrives, not when the request was made. This catches a
    // reset or a new step that happens between arrival and the main-loop turn. strongSelf keeps
    // the controller alive until then.
    dispatch::main().async([self = strongSelf(), list = std::move(list), step, generation = requestGeneration_]() mutable {
        if (!self->takeReply(generation, step)) return;
        // The province is named after the districts' own, which an empty list does not give.
        const int64_t provinceID = list.empty() ? 0 : list.front().ProvinceID.value_or(0);
        self->wardDistrictProvider_->setData(std::move(list));
        self->tableView()->reloadData();
        // The province label appears when its districts arrive, and the district label when its
        // wards arrive.
        if (step == StepSelectAddress::district)
            self->handleUISelectProvince(provinceID);
        else
            self->handleUISelectDistrict();
    });
}

void SelectAddressViewController::handleUISelectProvince(int64_t with) {
    // The title text changes once a province's districts are shown.
    labelTitleTable()->setText("Khu vực được chọn");
    labelProvince()->setHidden(false);
    buttonReset()->setHidden(false);
    auto province = CommonService::shared().getProvinceData(with);
    // If the service has no province for the ID, the label's text is cleared.
    labelProvince()->setText(province ? province->Name : std::nullopt);
}

void SelectAddressViewController::handleUISelectDistrict() {
    labelDistrict()->setHidden(false);
    // The name comes from the record, filled when the district was tapped, not from the reply.
    labelDistrict()->setText(wardDistrictData_->DistrictName);
}

void SelectAddressViewController::handleUISelectWard() {
    // Emptying the list leaves nothing to tap. The step stays at ward, so only reset starts over.
    wardDistrictProvider_->setData({});
    tableView()->reloadData();
    labelWard()->setHidden(false);
    addressTextField()->setHidden(false);
    labelWard()->setText(wardDistrictData_->WardName, true);
}

// ---- The buttons.

void SelectAddressViewController::didTapResetButton() {
    // Runs on a later main-loop turn; strongSelf keeps the controller alive until then.
    dispatch::main().async([self = strongSelf()] {
        self->stepSelectAddress_ = StepSelectAddress::province;
        for (auto* view : std::initializer_list<ui::View*>{self->labelWard().get(), self->buttonReset().get(),
                                                          self->labelDistrict().get(), self->labelProvince().get(),
                                                          self->addressTextField().get()})
            view->setHidden(true);
        // The record is wiped, so the done button fails until all three steps are picked again.
        self->wardDistrictData_ = WardDistrictData{};
        // Whatever is still on its way belongs to the choice just dropped.
        ++self->requestGeneration_;
        // Cleared so the province list takes taps at once.
        self->isAwaitingList_ = false;
        // The presenter's own counter drops replies not yet arrived; the bump above drops those
        // already queued.
        self->presenter_->cancelRequests();
        // Reloads the provinces from the cache and puts the province source back on the table.
        self->configProviderAndDataSource();
    });
}

void SelectAddressViewController::didTapDoneButton() {
    // Done needs a province, district and ward ID and a non-empty street; otherwise the alert
    // shows and the picker stays open.
    const auto& record = *wardDistrictData_;
    auto street = addressTextField()->text();
    if (record.ProvinceID && record.DistrictID && record.ID && street && !street->empty()) {
        // The callback is copied before it is called; if none is set, the picker still pops.
        if (auto done = didDone) done(record, street);
        if (auto navigation = navigationController()) navigation->popViewController(true);
        return;
    }
    CommonPopup::showAlertOnlyOk("Vui lòng chọn và nhập địa chỉ của bạn");
}

}  // namespace quelvo
