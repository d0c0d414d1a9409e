#include "Quelvo/ViewControllers/Order/OrderViewController.hpp"

namespace quelvo {

OrderViewController::OrderViewController() = default;

OrderViewController::OrderViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

}  // namespace quelvo
