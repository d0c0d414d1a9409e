/*
 * A rounded, bordered row with an icon, a title and a second icon in a horizontal stack. A button
 * laid over the whole row sends touch-up-inside through didTapButton to didTap. The accessors make
 * the parts lazily, and the row assembles itself the first time an accessor runs or it enters a
 * view tree once a shared_ptr owns it. setup only changes the title and images.
 */
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

PersonalButtonView::PersonalButtonView(const ui::Rect& frame) : ui::View(frame) {}

PersonalButtonView::PersonalButtonView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

// A view under construction cannot be a parent, nor hand its button a weak handle to itself, so
// the row is built as soon as it is owned: on first use of its parts or when it enters a tree.
void PersonalButtonView::buildIfNeeded() {
    // Before a shared_ptr owns the row, weak_from_this is expired and nothing is built; a later
    // accessor call or entry into a tree tries again.
    if (built_ || weak_from_this().expired()) return;
    // Set before setupUI because setupUI calls the accessors, which call buildIfNeeded again; the
    // flag makes that inner call return instead of recursing.
    built_ = true;
    setupUI();
}

void PersonalButtonView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    buildIfNeeded();
}

const std::shared_ptr<ui::ImageView>& PersonalButtonView::leftIcon() {
    // On the first call, buildIfNeeded runs setupUI, which calls leftIcon again; that inner call
    // creates leftIcon_, so the check below finds it already made.
    buildIfNeeded();
    if (!leftIcon_) {
        leftIcon_ = std::make_shared<ui::ImageView>();
        leftIcon_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return leftIcon_;
}

const std::shared_ptr<ui::Label>& PersonalButtonView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setTextColor(Colors::authenticateColor());
        labelTitle_->setFont(ui::Font::systemFont(16, ui::Font::Weight::light));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::ImageView>& PersonalButtonView::rightIcon() {
    buildIfNeeded();
    if (!rightIcon_) {
        rightIcon_ = std::make_shared<ui::ImageView>();
        rightIcon_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return rightIcon_;
}

const std::shared_ptr<ui::Button>& PersonalButtonView::button() {
    buildIfNeeded();
    if (!button_) {
        button_ = std::make_shared<ui::Button>();
        // The handler holds the row weakly: the row owns the button, so a strong capture would
        // keep both alive for good.
        std::weak_ptr<View> weak = weak_from_this();
        button_->addTarget(ui::ControlEvent::touchUpInside, [weak] {
            if (auto self = std::static_pointer_cast<PersonalButtonView>(weak.lock())) self->didTapButton();
        });
    }
    return button_;
}

void PersonalButtonView::setupUI() {
    auto stack = ui::StackView::make({leftIcon(), labelTitle(), rightIcon()});
    stack->setAxis(ui::Axis::horizontal);
    stack->setAlignment(ui::StackViewAlignment::center);
    stack->setDistribution(ui::StackViewDistribution::fill);
    stack->setSpacing(10);
    addSubview(stack);
    layout::make(stack, [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.equalToSuperview().offset(widthRatio(10));
        m.trailing.equalToSuperview().offset(-widthRatio(10));
    });
    setConstraintWidthAndHeight(*leftIcon(), heightRatio(30), heightRatio(30));
    setConstraintWidthAndHeight(*rightIcon(), heightRatio(20), heightRatio(20));

    // Added after the stack and pinned to every edge, so it lies over the icons and title and
    // receives the taps.
    addSubview(button());
    layout::make(button(), [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview();
    });

    // Margins with a relative arrangement inset the arranged parts inside the stack's bounds.
    stack->setLayoutMargins({heightRatio(5), widthRatio(5), heightRatio(5), 0});
    stack->setLayoutMarginsRelativeArrangement(true);

    layer().setCornerRadius(10);
    layer().setBorderWidth(0.5);
    layer().setBorderColor(Colors::mainColor());
}

void PersonalButtonView::didTapButton() {
    if (auto tap = didTap) tap();
}

void PersonalButtonView::setup(const std::string& title, std::shared_ptr<const ui::Image> leftImage,
                               std::shared_ptr<const ui::Image> rightImage) {
    labelTitle()->setText(title);
    leftIcon()->setImage(std::move(leftImage));
    rightIcon()->setImage(std::move(rightImage));
}

}  // namespace quelvo
