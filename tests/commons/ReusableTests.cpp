/*
 * Checks how a type's reuse name is found and used. A class declares its own reusableName, plain
 * platform classes answer their platform names, and a subclass without its own name is not
 * Reusable. Registering and dequeuing on tables and collections, including supplementary views by
 * element kind, return views of the requested type under that name, and nibs are found in a bundle
 * by the type's name. Registering a class of another type under the name makes the typed dequeue
 * stop with the list's own message.
 */
#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Extensions/Reusable/Views/CollectionView+Reusable.hpp"
#include "Quelvo/Extensions/Reusable/Views/TableView+Reusable.hpp"
#include "Quelvo/Extensions/Reusable/Views/ViewController+Reusable.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/Label.hpp"
#include "tests/commons/CommonsFixture.hpp"

#include <gtest/gtest.h>

namespace commons_test {
namespace {

using quelvo::reuseIdentifier;
using quelvo::ReusableName;
using quelvo::UICollectionElementKindSection;

class AddressCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<AddressCell> reusableName{"AddressCell"};
    using ui::TableViewCell::TableViewCell;
};
class StoreCell : public ui::TableViewCell {
public:
    // Used only as the wrong class registered under another type's name in the death test.
    [[maybe_unused]] static constexpr ReusableName<StoreCell> reusableName{"StoreCell"};
};
// Forgot its own name: it must not pass as its base's.
class UnnamedCell : public AddressCell {};
// Reusable holds both for a class that names itself and for the platform base class.
static_assert(quelvo::Reusable<AddressCell> && quelvo::Reusable<ui::TableViewCell>);
// UnnamedCell inherits AddressCell's member, yet the concept rejects it, so the name must be
// declared on the class itself.
static_assert(!quelvo::Reusable<UnnamedCell>);

class ProductCell : public ui::CollectionViewCell {
public:
    static constexpr ReusableName<ProductCell> reusableName{"ProductCell"};
    using ui::CollectionViewCell::CollectionViewCell;
};
class BannerCell : public ui::CollectionViewCell {
public:
    [[maybe_unused]] static constexpr ReusableName<BannerCell> reusableName{"BannerCell"};
    using ui::CollectionViewCell::CollectionViewCell;
};
class SectionFooter : public ui::CollectionReusableView {
public:
    static constexpr ReusableName<SectionFooter> reusableName{"SectionFooter"};
    using ui::CollectionReusableView::CollectionReusableView;
};
class NibScreen : public ui::ViewController {
public:
    static constexpr ReusableName<NibScreen> reusableName{"NibScreen"};
};

TEST(ReuseIdentifiers, AreTheTypesOwnNamesAndThePlatformNamesForPlatformClasses) {
    EXPECT_EQ(reuseIdentifier<AddressCell>(), "AddressCell");
    EXPECT_EQ(reuseIdentifier<ProductCell>(), "ProductCell");
    EXPECT_EQ(reuseIdentifier<NibScreen>(), "NibScreen");
    EXPECT_EQ(reuseIdentifier<ui::TableViewCell>(), "UITableViewCell");
    EXPECT_EQ(reuseIdentifier<ui::CollectionViewCell>(), "UICollectionViewCell");
    EXPECT_EQ(reuseIdentifier<ui::CollectionReusableView>(), "UICollectionReusableView");
    EXPECT_EQ(reuseIdentifier<ui::ViewController>(), "UIViewController");
}

class Dequeuing : public CommonsFixture {
protected:
    std::shared_ptr<ui::TableView> table() { return place(std::make_shared<ui::TableView>(), {0, 0, 375, 400}); }
    std::shared_ptr<ui::CollectionView> collection() {
        return place(std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>()),
                     {0, 0, 375, 400});
    }
};

TEST_F(Dequeuing, RegisteredClassesComeBackAsTheirTypeAndPlainCellsShareThePlatformName) {
    auto tableView = table();
    quelvo::register_<AddressCell>(*tableView);
    // The platform base class is registered under its platform name beside AddressCell, and each
    // dequeue returns the class registered under its own identifier.
    quelvo::register_<ui::TableViewCell>(*tableView);
    auto cell = quelvo::dequeueResuableCell<AddressCell>(*tableView, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "AddressCell");
    EXPECT_EQ(quelvo::dequeueResuableCell<ui::TableViewCell>(*tableView, {1, 0})->reuseIdentifier(), "UITableViewCell");

    auto collectionView = collection();
    quelvo::register_<ProductCell>(*collectionView);
    // Supplementary views are registered per element kind, and the footer kind maps to the
    // platform's footer constant, as checked below.
    quelvo::register_<SectionFooter>(*collectionView, UICollectionElementKindSection::footer);
    EXPECT_EQ(quelvo::dequeueReusableCell<ProductCell>(*collectionView, {0, 0})->reuseIdentifier(), "ProductCell");
    auto footer = quelvo::dequeueReusableSupplementaryView<SectionFooter>(
        *collectionView, UICollectionElementKindSection::footer, {0, 0});
    ASSERT_TRUE(footer);
    EXPECT_EQ(quelvo::kind(UICollectionElementKindSection::footer), ui::CollectionView::elementKindSectionFooter);
    EXPECT_EQ(quelvo::kind(UICollectionElementKindSection::header), ui::CollectionView::elementKindSectionHeader);
}

TEST_F(Dequeuing, NibsAreFoundByTheTypesName) {
    const ui::Bundle* bundle = &ui::Bundle::module();
    // The factory decodes an AddressCell, so registering the class with this bundle makes the
    // table build its cells through this nib.
    ui::Nib::registerNib("AddressCell", [](const ui::Coder& coder) {
        return std::vector<std::shared_ptr<ui::View>>{coder.decode<AddressCell>()};
    }, bundle);
    ui::Nib::registerNib("NibScreen", [](const ui::Coder& coder) {
        auto root = coder.decode<ui::View>();
        auto label = coder.decode<ui::Label>();
        label->setText("Từ nib");
        root->addSubview(label);
        return std::vector<std::shared_ptr<ui::View>>{root};
    }, bundle);

    auto tableView = table();
    quelvo::register_<AddressCell>(*tableView, bundle);
    EXPECT_TRUE(quelvo::dequeueResuableCell<AddressCell>(*tableView, {0, 0}));

    // fromNib finds the nib under NibScreen's name in the bundle and uses the root it returns as
    // the controller's view, which holds the label.
    auto controller = quelvo::fromNib<NibScreen>(bundle);
    auto label = std::dynamic_pointer_cast<ui::Label>(controller->view()->subviews().at(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Từ nib");

    // Registration is global to the bundle, so both nibs are removed so later tests do not find
    // them.
    ui::Nib::unregisterNib("AddressCell", bundle);
    ui::Nib::unregisterNib("NibScreen", bundle);
}

using DequeuingDeathTest = Dequeuing;

// A class registered under another type's name: the table quotes the identifier, the collection
// messages do not.
TEST_F(DequeuingDeathTest, AnotherTypeUnderTheNameStopsWithTheListsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto tableView = table();
            tableView->registerClass<StoreCell>(reuseIdentifier<AddressCell>());
            quelvo::dequeueResuableCell<AddressCell>(*tableView, {0, 0});
        },
        "Could not dequeue cell with identifier: 'AddressCell'\n");
    EXPECT_DEATH(
        {
            auto collectionView = collection();
            collectionView->registerClass<BannerCell>(reuseIdentifier<ProductCell>());
            quelvo::dequeueReusableCell<ProductCell>(*collectionView, {0, 0});
        },
        "Could not dequeue cell with identifier: ProductCell\n");
    EXPECT_DEATH(
        {
            auto collectionView = collection();
            collectionView->registerClass<ui::CollectionReusableView>(
                quelvo::kind(UICollectionElementKindSection::header), reuseIdentifier<SectionFooter>());
            quelvo::dequeueReusableSupplementaryView<SectionFooter>(*collectionView,
                                                                    UICollectionElementKindSection::header, {0, 0});
        },
        "Could not dequeue cell with identifier: SectionFooter\n");
}

}  // namespace
}  // namespace commons_test
