/*
 * Shows the address chooser as a bottom sheet and passes the user's decision to the caller's
 * callbacks. showAlert makes the controller through the private Key, and its constructor copies
 * the cached addresses once and starts the choice at the first one marked default. Each view is
 * built by its getter on first access. viewDidLoad lays the views out and then wires the table,
 * whose data source reads the rows that showChoice puts into the shared provider. Row taps only
 * move chosen_ and redraw; the save, cancel/close and add-new buttons each run their callback,
 * when one is set, and dismiss the popup.
 */
#include "Quelvo/Views/PopUpAddress.hpp"
#include "Quelvo/Views/PopupViews.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Extensions/ViewController+Popover.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressOrderCell.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

std::shared_ptr<const ui::Image> moduleImage(std::string_view name) {
    return getImage(ui::Image{}, name, &ui::Bundle::module());
}

// The first default address: where the choice starts.
std::optional<size_t> defaultPosition(const std::vector<AddressData>& addresses) {
    // Returns the index of the first address whose IsDefault is true, with an unset flag counting
    // as false. For flags [false, true, true] it gives 1; for an empty list, or one with no
    // default, it gives nullopt, so the popup opens with nothing chosen.
    for (size_t i = 0; i < addresses.size(); ++i)
        if (addresses[i].IsDefault.value_or(false)) return i;
    return std::nullopt;
}

// Runs the popup's action with the tapped button while both exist.
void onTap(const std::shared_ptr<ui::Button>& button, std::weak_ptr<ui::ViewController> weak,
           void (PopUpAddress::*action)(ui::Button&)) {
    // The closure holds only weak pointers: the popup owns the button and the button owns this
    // closure, so a strong pointer to either would keep both alive.
    button->addTarget(ui::ControlEvent::touchUpInside, [weak = std::move(weak), sender = std::weak_ptr(button), action] {
        auto popup = std::static_pointer_cast<PopUpAddress>(weak.lock());
        auto tapped = sender.lock();
        // A tap after the popup or the button is gone does nothing; the member-pointer call
        // dispatches virtually, so an override of didOk or didCancel runs.
        if (popup && tapped) ((*popup).*action)(*tapped);
    });
}

}  // namespace

// The arguments are passed on in a different order: didSelectAddress becomes the add-new action
// and runs when the add-new button is tapped.
void PopUpAddress::showAlert(Completion didSelectAddress, OkCompletion okCompletion, Completion cancelCompletion) {
    presentPopoverOnTopMost(std::make_shared<PopUpAddress>(Key{}, std::move(okCompletion), std::move(cancelCompletion),
                                                           std::move(didSelectAddress)));
}

// The initialisers run in declaration order, and chosen_ is declared after addresses_, so
// defaultPosition reads the list just copied from CommonService; addresses_ is never reassigned
// afterwards, so indexes into it stay meaningful.
PopUpAddress::PopUpAddress(Key, OkCompletion okAction, Completion cancelAction, Completion addNewAction)
    : addressProvider_(std::make_shared<DataProvider<AddressData>>()),
      okCommpletion(std::move(okAction)),
      cancelCommpletion(std::move(cancelAction)),
      addNewAdressCommpletion(std::move(addNewAction)),
      addresses_(CommonService::shared().getAddresses()),
      chosen_(defaultPosition(addresses_)) {}

PopUpAddress::PopUpAddress(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

PopUpAddress::~PopUpAddress() = default;

std::optional<int64_t> PopUpAddress::addressID() const {
    // chosen_ is set only by defaultPosition or by a bounds-checked row tap, so when present it is
    // below addresses_.size().
    if (!chosen_) return std::nullopt;
    return addresses_[*chosen_].ID;
}

// ---- Views.

const std::shared_ptr<ui::StackView>& PopUpAddress::stackContentView() {
    // Each view getter builds its view on the first call and afterwards returns the same stored
    // pointer, by reference to the member.
    if (!stackContentView_) {
        stackContentView_ = std::make_shared<ui::StackView>();
        stackContentView_->setAxis(ui::Axis::vertical);
        stackContentView_->setAlignment(ui::StackViewAlignment::center);
        stackContentView_->setDistribution(ui::StackViewDistribution::fill);
        stackContentView_->setSpacing(widthRatio(10));
    }
    return stackContentView_;
}

const std::shared_ptr<ui::View>& PopUpAddress::contentAlertView() {
    if (!contentAlertView_) contentAlertView_ = makePopupCard();
    return contentAlertView_;
}

const std::shared_ptr<ui::View>& PopUpAddress::dimmedBackgroundView() {
    if (!dimmedBackgroundView_) dimmedBackgroundView_ = makeDimmedBackground();
    return dimmedBackgroundView_;
}

const std::shared_ptr<CommonButton>& PopUpAddress::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<CommonButton>();
        titleLabel_->setup("Chọn địa chỉ", 10);
    }
    return titleLabel_;
}

const std::shared_ptr<ui::Button>& PopUpAddress::buttonClose() {
    if (!buttonClose_) {
        buttonClose_ = std::make_shared<ui::Button>();
        buttonClose_->setImage(moduleImage("ic_close"));
    }
    return buttonClose_;
}

const std::shared_ptr<ui::Button>& PopUpAddress::buttonAddNewAddress() {
    if (!buttonAddNewAddress_) {
        auto& button = buttonAddNewAddress_ = std::make_shared<ui::Button>();
        button->setBackgroundColor(Colors::customGaryColor());
        button->layer().setCornerRadius(heightRatio(10));
        button->setClipsToBounds(true);
        button->setTitle("Thêm địa chỉ mới");
        button->setTitleColor(Colors::authenticateColor());
        button->titleLabel()->setFont(ui::Font::systemFont(14));
        button->setImage(moduleImage("ic_plus"));
        // The plus sign goes to the right of the text.
        button->setTitleEdgeInsets({0, -widthRatio(30), 0, 0});
        button->setImageEdgeInsets({0, widthRatio(150), 0, 0});
    }
    return buttonAddNewAddress_;
}

const std::shared_ptr<ui::Button>& PopUpAddress::buttonCancel() {
    if (!buttonCancel_) {
        auto& button = buttonCancel_ = std::make_shared<ui::Button>();
        button->setTitle("HỦY");
        button->setTitleColor(Colors::normalTextColor());
        button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
        button->setBackgroundColor(Colors::white());
        button->layer().setCornerRadius(heightRatio(10));
        button->layer().setShadowColor(Colors::customGaryColor());
        button->layer().setShadowOffset({1, 1});
        button->layer().setShadowOpacity(1);
        button->layer().setShadowRadius(2);
    }
    return buttonCancel_;
}

const std::shared_ptr<ui::Button>& PopUpAddress::buttonSave() {
    if (!buttonSave_) {
        auto& button = buttonSave_ = std::make_shared<ui::Button>();
        button->setTitle("LƯU");
        button->setTitleColor(Colors::white());
        button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
        button->setBackgroundColor(Colors::mainColor());
        button->layer().setCornerRadius(heightRatio(10));
    }
    return buttonSave_;
}

const std::shared_ptr<ui::TableView>& PopUpAddress::tableView() {
    if (!tableView_) tableView_ = std::make_shared<ui::TableView>();
    return tableView_;
}

// ---- Building.

void PopUpAddress::viewDidLoad() {
    // The base class runs first; the layout then adds the table to the stack before
    // configTableView gives it its delegate, data source and first rows.
    ui::ViewController::viewDidLoad();
    initLayout();
    configTableView();
}

void PopUpAddress::initLayout() {
    // The dimmed layer is added before the card, so the card lies on top of it; the stack, close
    // button and title all go inside the card.
    addSubviews(*view(), {dimmedBackgroundView(), contentAlertView()});
    addSubviews(*contentAlertView(), {stackContentView(), buttonClose(), titleLabel()});
    // A tap on the dimmed part does nothing: the sheet closes only through its buttons.
    layout::make(dimmedBackgroundView(), [](layout::Maker& m) { m.edges.equalToSuperview(); });
    layout::make(contentAlertView(), [](layout::Maker& m) {
        m.bottom.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(600));
    });
    layout::make(buttonClose(), [](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(30));
        m.top.leading.equalToSuperview().inset(widthRatio(15));
    });
    layout::make(titleLabel(), [](layout::Maker& m) {
        m.width.equalTo(widthRatio(180));
        m.height.equalTo(heightRatio(30));
        m.centerX.equalToSuperview();
        m.top.equalToSuperview().inset(widthRatio(15));
    });
    // The bottom buttons must be inside the card before the stack's bottom is tied to the cancel
    // button's top below.
    setupUpBottomButtons();
    auto title = titleLabel();
    auto cancel = buttonCancel();
    layout::make(stackContentView(), [&](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(15));
        m.bottom.equalTo(layout::anchor(cancel).top).offset(-heightRatio(15));
    });
    stackContentView()->addArrangedSubview(tableView());
    stackContentView()->addArrangedSubview(buttonAddNewAddress());
    // Measured with the height ratio, as the design does.
    setConstraintWidth(*tableView(), heightRatio(375));
    setConstraintWidthAndHeight(*buttonAddNewAddress(), widthRatio(200), heightRatio(30));

    // Close and cancel share didCancel; the taps reach the popup through a weak pointer, so the
    // buttons do not keep it alive.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    onTap(buttonClose(), weak, &PopUpAddress::didCancel);
    onTap(buttonCancel(), weak, &PopUpAddress::didCancel);
    onTap(buttonSave(), weak, &PopUpAddress::didOk);
    addTarget(*buttonAddNewAddress(), ui::ControlEvent::touchUpInside, *this, &PopUpAddress::didGoToSelectAddress);
}

void PopUpAddress::setupUpBottomButtons() {
    // Cancel and save sit side by side with equal widths from fillEqually and a fixed gap of 30
    // that is not scaled.
    auto buttons = ui::StackView::make({buttonCancel(), buttonSave()});
    buttons->setAxis(ui::Axis::horizontal);
    buttons->setSpacing(30);
    buttons->setAlignment(ui::StackViewAlignment::center);
    buttons->setDistribution(ui::StackViewDistribution::fillEqually);
    contentAlertView()->addSubview(buttons);
    layout::make(buttons, [](layout::Maker& m) { m.bottom.leading.trailing.equalToSuperview().inset(widthRatio(30)); });
    setConstraintHeight(*buttonCancel(), heightRatio(25));
    setConstraintHeight(*buttonSave(), heightRatio(25));
}

void PopUpAddress::configTableView() {
    auto& table = *tableView();
    // The aliasing shared_ptr shares ownership with the controller while pointing at its delegate
    // base; shared_from_this needs the popup to be owned by a shared_ptr already, as showAlert's
    // make_shared ensures.
    table.setDelegate(std::shared_ptr<ui::TableViewDelegate>(shared_from_this(), static_cast<ui::TableViewDelegate*>(this)));
    table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::none);
    table.setAlwaysBounceVertical(true);
    table.setRowHeight(ui::TableView::automaticDimension);
    register_<AddressOrderCell>(table);
    // The data source reads from addressProvider_, the same provider that showChoice fills, so
    // data set there changes what the table draws.
    addressDataSource_ = std::make_shared<TableViewDataSource<AddressOrderCell, AddressData>>(addressProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    addressDataSource_->configureCell = [weak](const std::shared_ptr<AddressOrderCell>& cell, const AddressData& address,
                                               const ui::IndexPath&) {
        if (!weak.lock()) return;
        cell->bindData(address);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    };
    table.setDataSource(addressDataSource_);
    showChoice();
}

void PopUpAddress::showChoice() {
    // Works on a copy, so addresses_ keeps the flags as cached. Only the chosen row gets IsDefault
    // true: with chosen_ at 2 of three rows the flags are false, false, true, and with nothing
    // chosen every row is false because nullopt never equals an index.
    auto rows = addresses_;
    for (size_t i = 0; i < rows.size(); ++i) rows[i].IsDefault = chosen_ == i;
    addressProvider_->setData(std::move(rows));
    tableView()->reloadData();
}

// ---- Choosing and leaving.

void PopUpAddress::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    // Rows outside the list are ignored, which keeps chosen_ within addresses_ for addressID.
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= addresses_.size()) return;
    // The tap changes only the local choice; nothing reaches the opener until save.
    chosen_ = static_cast<size_t>(indexPath.row());
    showChoice();
}

void PopUpAddress::didOk(ui::Button&) {
    // The callback runs with the chosen ID, possibly nullopt, before the dismissal starts, unlike
    // cancel, whose callback is handed to dismiss.
    if (auto ok = okCommpletion) ok(addressID());
    dismiss(true);
}

// The opener hears of the cancel once the popup has gone.
void PopUpAddress::didCancel(ui::Button&) {
    if (cancelCommpletion)
        dismiss(true, cancelCommpletion);
    else
        dismiss(true);
}

void PopUpAddress::didGoToSelectAddress() {
    if (auto addNew = addNewAdressCommpletion) addNew();
    dismiss(true);
}

}  // namespace quelvo
