/*
 * Checks how registered storyboard scenes and nibs are rebuilt from archives. A registered closure
 * gets the coder, decodes views, wires outlets and returns the root, and the decoded objects then
 * get awakeFromNib. ArchivedView and Scene write those awakenings, and the outlet check in
 * viewDidLoad, into a Log, so each test compares the order of events. The Archives fixture removes
 * the "Sample" and "SampleCell" registrations after every test, since they are made through static
 * calls and would otherwise outlive the test.
 */
#include "ControllerFixture.hpp"

#include "platform/ui/Coder.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/Storyboard.hpp"

#include <gtest/gtest.h>

namespace controllers_test {
namespace {

// A view made from an archive that logs its awakening.
class ArchivedView : public ui::View {
public:
    // The archive name comes from the coder, so it is "Sample" when the view is built by that
    // storyboard and "SampleCell" when built by that nib.
    explicit ArchivedView(const ui::Coder& coder) : archive(coder.archiveName()) {}
    // log starts null and is dereferenced here, so the code that decodes the view must set it
    // before the awakening; both registration closures assign it right after decode.
    void awakeFromNib() override { log->push_back("view.awake from " + archive); }
    std::string archive;
    std::shared_ptr<Log> log;
};

class Scene : public ui::ViewController {
public:
    // Only this coder constructor sets the flag, so fromArchive tells an archived scene apart from
    // the false default.
    explicit Scene(const ui::Coder& coder) : ui::ViewController(coder), fromArchive(true) {}
    void awakeFromNib() override { log->push_back("scene.awake"); }
    void viewDidLoad() override {
        // titleLabel is weak, so lock() gives the label only while something else holds it, here
        // the root view it was added to.
        auto label = titleLabel.lock();
        log->push_back(std::string("scene.didLoad, outlet ") + (label ? "wired" : "missing"));
    }
    bool fromArchive = false;
    std::weak_ptr<ArchivedView> titleLabel;
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

class Archives : public ControllerFixture {
protected:
    void TearDown() override {
        ui::Storyboard::unregisterStoryboard("Sample");
        ui::Nib::unregisterNib("SampleCell");
        ControllerFixture::TearDown();
    }
};

TEST_F(Archives, StoryboardSceneIsWiredBeforeItsViewLoads) {
    ui::Storyboard::registerScene<Scene>("Sample", "Scene", [](Scene& scene, const ui::Coder& coder) {
        auto root = coder.decode<ui::View>();
        auto label = coder.decode<ArchivedView>();
        label->log = scene.log;
        root->addSubview(label);
        scene.titleLabel = label;
        return root;
    });
    auto made = ui::Storyboard("Sample").instantiateViewController("Scene");
    auto scene = std::dynamic_pointer_cast<Scene>(made);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->fromArchive);
    EXPECT_EQ(*scene->log, (Log{"scene.awake"}));
    EXPECT_FALSE(scene->isViewLoaded()) << "the view waits for its first read";

    // Reading the view runs the registered closure: the label is decoded and wired, then awakes,
    // and only after that does viewDidLoad see the outlet.
    scene->view();
    EXPECT_EQ(*scene->log, (Log{"scene.awake", "view.awake from Sample", "scene.didLoad, outlet wired"}));
    // Each instantiation builds a fresh scene, so the second pointer differs from the first.
    EXPECT_NE(ui::Storyboard("Sample").instantiateViewController("Scene"), made) << "a new one each time";
}

TEST_F(Archives, NibMakesNewAwokenViewsEachTime) {
    auto shared = std::make_shared<Log>();
    ui::Nib::registerNib("SampleCell", [shared](const ui::Coder& coder) {
        auto cell = coder.decode<ArchivedView>();
        cell->log = shared;
        return std::vector<std::shared_ptr<ui::View>>{cell};
    });
    ui::Nib nib("SampleCell");
    auto first = nib.instantiate(), second = nib.instantiate();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(*shared, (Log{"view.awake from SampleCell", "view.awake from SampleCell"}));
}

TEST_F(Archives, MissingArchivesStopTheProcess) {
    ui::Storyboard::registerScene<Scene>("Sample", "Scene");
    // Each EXPECT_DEATH runs its statement in a child process and matches the message printed as
    // the process stops.
    EXPECT_DEATH(ui::Storyboard("Nowhere"), "No storyboard named 'Nowhere'");
    EXPECT_DEATH(ui::Storyboard("Sample").instantiateViewController("Missing"),
                 "has no scene with identifier 'Missing'");
    EXPECT_DEATH(ui::Nib("No nib named 'NoSuchCell'"), "No nib named 'NoSuchCell'");
}

}  // namespace
}  // namespace controllers_test
