/*
 * The personal tab builds its screen once in viewDidLoad, below the header. It has a profile strip
 * where the round avatar overlaps a banner carrying the name and phone, a centred column of two
 * bordered rows, and sign-out pinned near the bottom. Each part is made on the first call of its
 * accessor and cached, so setupUI and setupData reach the same views. setupData fills the strip
 * from the signed-in session on a later main-loop turn. The rows, the sign-out popup and the close
 * button only call the owner's callbacks, each copied before it runs and skipped when empty.
 */
#include "Quelvo/ViewControllers/Personal/PersonalViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/SignOut.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {

// The fallback image handed to loadImage together with the customer's avatar.
constexpr const char* avatarPlaceholder = "ic_personal_avatar_male";

std::shared_ptr<ui::Label> whiteLabel(double fontSize) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(ui::Font::systemFont(fontSize));
    label->setTextColor(ui::Color::white());
    return label;
}

}  // namespace

PersonalViewController::PersonalViewController() = default;

PersonalViewController::PersonalViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

PersonalViewController::~PersonalViewController() = default;

const std::shared_ptr<ui::View>& PersonalViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::ImageView>& PersonalViewController::imageAvatar() {
    if (!imageAvatar_) {
        imageAvatar_ = std::make_shared<ui::ImageView>();
        imageAvatar_->setContentMode(ui::ContentMode::scaleToFill);
        // Half of the heightRatio(80) side set in setupUI, so the clipped avatar is drawn as a
        // circle.
        imageAvatar_->layer().setCornerRadius(heightRatio(40));
        imageAvatar_->setClipsToBounds(true);
    }
    return imageAvatar_;
}

const std::shared_ptr<ui::Label>& PersonalViewController::labelName() {
    if (!labelName_) labelName_ = whiteLabel(16);
    return labelName_;
}

const std::shared_ptr<ui::Label>& PersonalViewController::labelPhone() {
    if (!labelPhone_) labelPhone_ = whiteLabel(15);
    return labelPhone_;
}

const std::shared_ptr<PersonalButtonView>& PersonalViewController::buttonAddress() {
    if (!buttonAddress_) {
        buttonAddress_ = std::make_shared<PersonalButtonView>();
        buttonAddress_->setup("Địa chỉ giao hàng", requiredImage("ic_location"), requiredImage("ic_right_arrow_main"));
        buttonAddress_->didTap = weakAction(*this, &PersonalViewController::didTapAddress);
    }
    return buttonAddress_;
}

const std::shared_ptr<PersonalButtonView>& PersonalViewController::buttonMyOrder() {
    if (!buttonMyOrder_) {
        buttonMyOrder_ = std::make_shared<PersonalButtonView>();
        buttonMyOrder_->setup("Đơn hàng của bạn", requiredImage("ic_yourcart"), requiredImage("ic_right_arrow_main"));
        buttonMyOrder_->didTap = weakAction(*this, &PersonalViewController::didTapMyOrder);
    }
    return buttonMyOrder_;
}

const std::shared_ptr<ui::Button>& PersonalViewController::buttonLogOut() {
    if (!buttonLogOut_) {
        buttonLogOut_ = std::make_shared<ui::Button>();
        buttonLogOut_->setTitle("Đăng xuất");
        buttonLogOut_->setTitleColor(Colors::authenticateColor());
        buttonLogOut_->titleLabel()->setFont(ui::Font::systemFont(16, ui::Font::Weight::light));
        addTarget(*buttonLogOut_, ui::ControlEvent::touchUpInside, *this, &PersonalViewController::didTapLogout);
    }
    return buttonLogOut_;
}

void PersonalViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    setupUI();
}

void PersonalViewController::setUpLeftBarButton() { setLeftBarButton(requiredImage("ic_close_white")); }

// Calls a copy, so the callable stays alive even if the owner replaces or clears didTapBack while
// it runs; an empty callback does nothing.
void PersonalViewController::backAction() {
    if (auto back = didTapBack) back();
}

void PersonalViewController::setupUI() {
    view()->addSubview(contentView());
    // Read once here: the content starts this far down, and the offset does not follow a later
    // change of the header's height.
    const double headerHeight = headerView()->frame().height();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.bottom.leading.trailing.equalToSuperview();
    });

    // The avatar circle overlaps the left end of the banner; name and phone are drawn on it.
    auto profile = std::make_shared<ui::View>();
    auto banner = std::make_shared<ui::ImageView>(requiredImage("bg_bottom_bar"));
    banner->layer().setCornerRadius(10);
    banner->setClipsToBounds(true);
    banner->setContentMode(ui::ContentMode::scaleToFill);
    // The avatar is added after the banner, so it is drawn over the banner's left end.
    addSubviews(*profile, {banner, imageAvatar()});
    contentView()->addSubview(profile);
    // No height is given: the avatar, pinned to top and bottom with side heightRatio(80), sets the
    // strip's height.
    layout::make(profile, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(15));
        m.leading.trailing.equalToSuperview();
    });
    layout::make(banner, [](layout::Maker& m) {
        m.centerY.equalToSuperview();
        m.height.equalTo(heightRatio(60));
        // The avatar spans heightRatio(15) to heightRatio(95) from the left edge, so starting the
        // banner at heightRatio(50) tucks its rounded left end behind the avatar. Centred and
        // heightRatio(60) high, the banner is shorter than the avatar's 80.
        m.leading.equalToSuperview().offset(heightRatio(50));
        m.trailing.equalToSuperview().offset(-heightRatio(15));
    });
    layout::make(imageAvatar(), [](layout::Maker& m) {
        m.leading.equalToSuperview().offset(heightRatio(15));
        m.top.bottom.equalToSuperview();
        m.width.height.equalTo(heightRatio(80));
    });

    auto names = ui::StackView::make({labelName(), labelPhone()});
    names->setAxis(ui::Axis::vertical);
    names->setAlignment(ui::StackViewAlignment::fill);
    names->setDistribution(ui::StackViewDistribution::fillEqually);
    names->setSpacing(5);
    // Added last, so the name and phone lie over the banner, to the right of the avatar.
    profile->addSubview(names);
    auto avatar = imageAvatar();
    layout::make(names, [&](layout::Maker& m) {
        m.leading.equalTo(layout::anchor(avatar).trailing).offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(20));
        m.centerY.equalToSuperview();
    });

    auto rows = ui::StackView::make({buttonMyOrder(), buttonAddress()});
    rows->setAxis(ui::Axis::vertical);
    // Centre alignment plus the fixed widthRatio(345) widths set below centres the two rows across
    // the screen; orders come first.
    rows->setAlignment(ui::StackViewAlignment::center);
    rows->setDistribution(ui::StackViewDistribution::fill);
    rows->setSpacing(heightRatio(15));
    contentView()->addSubview(rows);
    layout::make(rows, [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(profile).bottom).offset(heightRatio(15));
        m.leading.trailing.equalToSuperview();
    });
    setConstraintWidth(*buttonAddress(), widthRatio(345));
    setConstraintWidth(*buttonMyOrder(), widthRatio(345));

    contentView()->addSubview(buttonLogOut());
    layout::make(buttonLogOut(), [](layout::Maker& m) {
        m.centerX.equalToSuperview();
        m.width.equalTo(widthRatio(130));
        // Pinned to the bottom of the content, independent of the rows above it.
        m.bottom.equalToSuperview().offset(-heightRatio(30));
    });
}

void PersonalViewController::setupData() {
    // shared_from_this needs the screen to be owned by a shared_ptr. The queued block holds it
    // strongly, so the screen lives until the labels are filled, even if its owner lets go first.
    auto self = std::static_pointer_cast<PersonalViewController>(shared_from_this());
    dispatch::main().async([self] {
        // Read when the block runs, so each call shows the session as it is on that turn, not as
        // it was when setupData was called.
        const auto customer = UserService::shared().getDataUser();
        loadImage(*self->imageAvatar(), customer.Avatar, requiredImage(avatarPlaceholder));
        self->labelName()->setText(customer.FullName);
        self->labelPhone()->setText(customer.Phone);
    });
}

void PersonalViewController::didTapAddress() {
    if (auto goToAddress = didGoToAddress) goToAddress();
}

void PersonalViewController::didTapMyOrder() {
    if (auto goToMyOrder = didGoToMyOrder) goToMyOrder();
}

void PersonalViewController::didTapLogout() {
    auto self = std::static_pointer_cast<PersonalViewController>(shared_from_this());
    // Sign-out on the device happens before the owner is asked to leave, so the owner acts on a
    // signed-out session; the block holds the screen strongly until it runs.
    CommonPopup::showAlertWith("Đồng ý", "Trở lại", "Bạn có muốn đăng xuất?", [self] {
        signOutOnDevice();
        if (auto back = self->didTapBack) back();
    });
}

}  // namespace quelvo
