// Storyboards and nibs read from resource files: classes by name, settings, outlets, actions,
// constraints and prototype cells, and the faults that stop the process.
#include "ControllerFixture.hpp"

#include "platform/layout/Constraint.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/ClassRegistry.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/Storyboard.hpp"
#include "platform/ui/TableView.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace controllers_test {
namespace {

// A cell class that archives name as "SampleCell". It records whether its title outlet was
// connected by the time it woke, and counts how often its "tapped" action fires.
class SampleCell : public ui::TableViewCell {
public:
    explicit SampleCell(const ui::Coder&) {}
    void awakeFromNib() override { awokenWithTitle = !titleLabel.expired(); }
    void tapped(const std::shared_ptr<ui::Button>&) { ++taps; }

    // The outlet is a weak_ptr, so it does not keep the label alive; lock() yields null once the
    // label is gone.
    std::weak_ptr<ui::Label> titleLabel;
    bool awokenWithTitle = false;
    int taps = 0;
};

// The controller behind the storyboard's "SampleScreen" scene. It logs the order of awake and
// load, serves as the calendar's delegate and the table's data source, and records the action
// calls that reach it.
class SampleScreen : public ui::ViewController, public ui::CalendarViewDelegate, public ui::TableViewDataSource {
public:
    explicit SampleScreen(const ui::Coder& coder) : ui::ViewController(coder) {}
    void awakeFromNib() override { log.push_back("awake"); }
    // The view loads only after showSample has set `bundle`, and the nib is registered from that
    // bundle. shared_from_this needs the controller to be owned by a shared_ptr, which
    // instantiateViewController provides.
    void viewDidLoad() override {
        log.push_back(std::string("didLoad, title ") + (titleLabel.expired() ? "missing" : "wired"));
        auto table = tableView.lock();
        table->registerNib(ui::Nib("SampleCell", bundle), "SampleCell");
        table->setDataSource(std::static_pointer_cast<SampleScreen>(shared_from_this()));
    }
    void doneTapped(const std::shared_ptr<ui::Button>& sender) { doneSenders.push_back(sender); }
    void rowChosen() { ++rowsChosen; }

    // Two rows, so a single table shows one cell of each kind: row 0 from the storyboard's
    // prototype and row 1 from the registered nib.
    int numberOfRowsInSection(ui::TableView&, int) override { return 2; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, const ui::IndexPath& path) override {
        // The prototype's identifier, then the one the nib was registered under.
        return table.dequeueReusableCell(path.row() == 0 ? "StayCell" : "SampleCell", path);
    }

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Button> doneButton;
    std::weak_ptr<layout::Constraint> headerHeight;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::CalendarView> calendar;
    std::vector<std::shared_ptr<ui::Button>> doneSenders;
    int rowsChosen = 0;
    Log log;
    const ui::Bundle* bundle = nullptr;
};

// A smaller screen for the faulty archives.
class MiniScreen : public ui::ViewController {
public:
    explicit MiniScreen(const ui::Coder& coder) : ui::ViewController(coder) {}
    void doneTapped(const std::shared_ptr<ui::Button>&) {}
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Button> doneButton;
};

// Before each test, registers the three classes by name, with their outlets and actions, so that
// archives can name them. After the base fixture's teardown, removes them again.
class ArchiveFiles : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ui::ClassRegistry::registerClass<SampleCell>("SampleCell", "TableViewCell")
            .outlet("titleLabel", &SampleCell::titleLabel)
            .action("tapped", &SampleCell::tapped);
        ui::ClassRegistry::registerClass<SampleScreen>("SampleScreen", "ViewController")
            .outlet("titleLabel", &SampleScreen::titleLabel)
            .outlet("doneButton", &SampleScreen::doneButton)
            .outlet("headerHeight", &SampleScreen::headerHeight)
            .outlet("tableView", &SampleScreen::tableView)
            .outlet("calendar", &SampleScreen::calendar)
            .action("doneTapped", &SampleScreen::doneTapped)
            .action("rowChosen", &SampleScreen::rowChosen);
        ui::ClassRegistry::registerClass<MiniScreen>("MiniScreen", "ViewController")
            .outlet("titleLabel", &MiniScreen::titleLabel)
            .outlet("doneButton", &MiniScreen::doneButton)
            .action("doneTapped", &MiniScreen::doneTapped);
    }
    void TearDown() override {
        ControllerFixture::TearDown();
        // The registry is reached only through static calls, so names left registered would still
        // resolve in later tests.
        for (const char* name : {"SampleCell", "SampleScreen", "MiniScreen"}) ui::ClassRegistry::unregisterClass(name);
    }

    // Sets `bundle` before the screen becomes the window's root, because the view loads at that
    // point. It then runs until idle so layout is done. If the scene's class is not SampleScreen,
    // it returns null after a failed expectation.
    std::shared_ptr<SampleScreen> showSample() {
        auto made = ui::Storyboard("Sample", &bundle).instantiateViewController("SampleScreen");
        auto screen = std::dynamic_pointer_cast<SampleScreen>(made);
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->bundle = &bundle;
        window->setRootViewController(screen);
        driver.runUntilIdle();
        return screen;
    }

    // QUELVO_TESTS_DIR locates the test sources; the Sample storyboard and the SampleCell nib are
    // read from this bundle.
    ui::Bundle bundle{std::filesystem::path(QUELVO_TESTS_DIR) / "ui_controllers" / "Archives.bundle"};
};

TEST_F(ArchiveFiles, SceneIsBuiltSetWiredAndLaidOutFromItsFile) {
    auto screen = showSample();
    ASSERT_TRUE(screen);
    // Awake comes before load, and the title outlet is already wired when the view loads.
    EXPECT_EQ(screen->log, (Log{"awake", "didLoad, title wired"}));

    auto title = screen->titleLabel.lock();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Chọn ngày nhận phòng");
    EXPECT_EQ(title->font().pointSize(), 17);
    EXPECT_EQ(title->font().weight(), ui::Font::Weight::bold);
    EXPECT_EQ(*title->textColor(), *ui::Color::white());

    auto header = title->superview();
    // The header spans the 375-point design width at its archived height of 44.
    EXPECT_EQ(header->frame(), (ui::Rect{0, 0, 375, 44}));
    EXPECT_EQ(title->frame().maxY(), 32) << "12 above the header's bottom";
    auto done = screen->doneButton.lock();
    // The button has 16-point side margins, so 375 − 2 × 16 = 343 wide. It sits above the 34-point
    // bottom inset, so y = 812 − 34 − 48 = 730.
    EXPECT_EQ(done->frame(), (ui::Rect{16, 812 - 34 - 48, 343, 48}));
    // Half the width plus 40: 375 / 2 + 40 = 227.5.
    EXPECT_EQ(screen->calendar.lock()->frame().height(), 375 / 2.0 + 40);

    // A constraint outlet changes the layout like the constraint it holds.
    auto height = screen->headerHeight.lock();
    ASSERT_TRUE(height);
    height->setConstant(64);
    // Changing the constant lays nothing out by itself; the run until idle applies it.
    driver.runUntilIdle();
    EXPECT_EQ(header->frame().height(), 64);

    ASSERT_TRUE(driver.tap("Xong"));
    EXPECT_EQ(screen->doneSenders, (std::vector<std::shared_ptr<ui::Button>>{done}));
    EXPECT_EQ(screen->calendar.lock()->delegate(), screen) << "the delegate outlet points at the controller";
    EXPECT_EQ(screen->calendar.lock()->headerDateFormat(), "'Tháng' MM yyyy");

    // The second instantiation from the same storyboard uses the scene identified as "Plain".
    auto plain = ui::Storyboard("Sample", &bundle).instantiateViewController("Plain");
    EXPECT_EQ(plain->describe(), "ViewController") << "a scene without a class or view is a plain controller";
}

TEST_F(ArchiveFiles, PrototypeCellsAndNibCellsComeUnderTheirOwnIdentifiers) {
    auto screen = showSample();
    ASSERT_TRUE(screen);
    auto table = screen->tableView.lock();
    // The first index is the row: {1, 0} lands on the nib cell, matching path.row() in
    // cellForRowAt.
    auto prototype = std::dynamic_pointer_cast<SampleCell>(table->cellForRow({0, 0}));
    auto fromNib = std::dynamic_pointer_cast<SampleCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(prototype && fromNib);
    EXPECT_EQ(prototype->reuseIdentifier(), "StayCell");
    EXPECT_EQ(fromNib->reuseIdentifier(), "SampleCell");
    EXPECT_EQ(prototype->titleLabel.lock()->text(), "mẫu");
    EXPECT_EQ(fromNib->titleLabel.lock()->text(), "từ nib");
    EXPECT_TRUE(prototype->awokenWithTitle && fromNib->awokenWithTitle) << "awoken once wired";
    EXPECT_EQ(prototype->titleLabel.lock()->superview(), prototype->contentView());
    EXPECT_EQ(fromNib->selectionStyle(), ui::TableViewCellSelectionStyle::none);

    // The prototype's button reaches its cell and the scene's controller; the nib's only its cell.
    ASSERT_TRUE(driver.tap("Chọn"));
    ASSERT_TRUE(driver.tap("Chọn từ nib"));
    EXPECT_EQ(prototype->taps, 1);
    EXPECT_EQ(fromNib->taps, 1);
    // Only the prototype's button is also wired to the controller's rowChosen, so the two taps
    // count once here.
    EXPECT_EQ(screen->rowsChosen, 1);

    // front() is the nib's first top-level object, built anew on each instantiate.
    auto again = std::dynamic_pointer_cast<SampleCell>(ui::Nib("SampleCell", &bundle).instantiate().front());
    EXPECT_NE(again, fromNib) << "each instance is a new build";
}

// Each faulty archive stops the process with a message naming the archive and the fault.
class ArchiveFaults : public ArchiveFiles {
protected:
    void SetUp() override {
        ArchiveFiles::SetUp();
        // The process id keeps concurrent runs of the test program from sharing a directory.
        // TearDown removes the directory before the base teardown.
        directory = std::filesystem::path(::testing::TempDir()) / ("archive-faults-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        // `faulty` starts with an empty path; repointing it here makes the archives written below
        // the ones it finds.
        faulty.setBundlePath(directory);
    }
    void TearDown() override {
        std::filesystem::remove_all(directory);
        ArchiveFiles::TearDown();
    }

    // A storyboard of one "Mini" scene whose view holds the given subviews, outlets and actions.
    void writeScene(const std::string& name, const std::string& sceneClass, const std::string& subviews,
                    const std::string& outlets) {
        // For F2, this writes a scene "Mini" of class "MiniScren" whose view holds the given title
        // and done subviews.
        write(name + ".storyboard.json", R"({"scenes": [{"identifier": "Mini", "class": ")" + sceneClass +
                                             R"(", "outlets": )" + outlets + R"(, "view": {"subviews": [)" + subviews +
                                             "]}}]}");
    }
    // The ofstream is a temporary, so it closes, and the file is complete, at the end of the
    // statement, before any load reads it.
    void write(const std::string& file, const std::string& text) { std::ofstream(directory / file) << text; }
    // Calling view() loads the scene's view, which reaches the faults in subviews, outlets,
    // actions, settings and constraints, not just those in the scene's class.
    void loadScene(const std::string& name) { ui::Storyboard(name, &faulty).instantiateViewController("Mini")->view(); }

    std::filesystem::path directory;
    ui::Bundle faulty{""};
};

TEST_F(ArchiveFaults, StopWithAMessageNamingTheFault) {
    const std::string title = R"({"class": "Label", "id": "title"})";
    const std::string done = R"({"class": "Button", "id": "done", "actions": [{"action": "doneTapped"}]})";
    const std::string both = R"({"titleLabel": "title", "doneButton": "done"})";
    struct Case {
        const char* name;
        std::string sceneClass, subviews, outlets;
        const char* message;
    };
    // F1 is the well-formed control that must load without dying. The messages are regular
    // expressions for EXPECT_DEATH, which is why the parentheses are escaped.
    const std::vector<Case> cases = {
        {"F1", "MiniScreen", title + "," + done, both, nullptr},
        {"F2", "MiniScren", title + "," + done, both, "Storyboard 'F2': no class named 'MiniScren'"},
        {"F3", "Label", title + "," + done, both, "Storyboard 'F3': class 'Label' is not a view controller"},
        {"F4", "MiniScreen", R"({"class": "Lable", "id": "title"},)" + done, both, "no class named 'Lable'"},
        {"F5", "MiniScreen", title + "," + done, R"({"titel": "title", "doneButton": "done"})",
         "class 'MiniScreen' has no outlet 'titel'"},
        {"F6", "MiniScreen", title + "," + done, R"({"titleLabel": "nothing", "doneButton": "done"})",
         "outlet 'titleLabel' of 'controller' names no object 'nothing'"},
        {"F7", "MiniScreen", title + "," + done, R"({"titleLabel": "title"})",
         "outlet 'doneButton' of 'controller' \\(MiniScreen\\) is not connected"},
        {"F8", "MiniScreen", title + "," + done, R"({"titleLabel": "title", "doneButton": "title"})",
         "outlet 'doneButton' of 'controller' cannot hold 'title' \\(Label\\)"},
        {"F9", "MiniScreen", title + R"(, {"class": "Button", "id": "done", "actions": [{"action": "doneTaped"}]})", both,
         "class 'MiniScreen' has no action 'doneTaped'"},
        {"F10", "MiniScreen", R"({"class": "Label", "id": "title", "actions": [{"action": "doneTapped"}]},)" + done, both,
         "'title' \\(Label\\) is not a control and sends no actions"},
        {"F11", "MiniScreen", R"({"class": "Label", "id": "title", "txt": "x"},)" + done, both,
         "'title' \\(Label\\) has no setting 'txt'"},
        {"F12", "MiniScreen", R"({"class": "Label", "id": "title", "numberOfLines": "two"},)" + done, both,
         "setting 'numberOfLines' of 'title' must be a whole number"},
        {"F13", "MiniScreen", R"({"class": "Label", "id": "title", "constraints": ["title.top = superview.top"]},)" + done,
         both, "constraint 'title.top = superview.top': the relation must be ==, >= or <="},
        {"F14", "MiniScreen", title + "," + done + R"(, {"id": "title"})", both, "two objects have the id 'title'"},
    };
    // Every file is written first. Each death check runs its statement in a child process, so the
    // loop continues after each fatal case.
    for (const auto& c : cases) writeScene(c.name, c.sceneClass, c.subviews, c.outlets);
    for (const auto& c : cases) {
        if (c.message) EXPECT_DEATH(loadScene(c.name), c.message) << c.name;
        else loadScene(c.name);
    }

    // The JSON is cut off midway, so the storyboard fails when it is opened, before any scene is
    // asked for.
    write("Broken.storyboard.json", R"({"scenes": [{"identifier": "Mini", )");
    EXPECT_DEATH(ui::Storyboard("Broken", &faulty), "Storyboard 'Broken': the file is not JSON");
    // A missing "objects" list is caught when the nib is opened.
    write("Listless.nib.json", R"({"views": []})");
    EXPECT_DEATH(ui::Nib("Listless", &faulty), "Nib 'Listless': expected an object with a list \"objects\"");
    // A missing outlet connection surfaces only at instantiate: the class registered in SetUp
    // requires titleLabel.
    write("Unwired.nib.json", R"({"objects": [{"class": "SampleCell"}]})");
    EXPECT_DEATH(ui::Nib("Unwired", &faulty).instantiate(),
                 "Nib 'Unwired': outlet 'titleLabel' of 'SampleCell' \\(SampleCell\\) is not connected");
    EXPECT_DEATH(ui::Nib("NoSuchCell", &faulty), "No nib named 'NoSuchCell'");
    EXPECT_DEATH(ui::Storyboard("Nowhere", &faulty), "No storyboard named 'Nowhere'");
    // This uses the valid Sample storyboard from the test bundle, so only the scene identifier is
    // at fault.
    EXPECT_DEATH(ui::Storyboard("Sample", &bundle).instantiateViewController("Missing"),
                 "Storyboard 'Sample' has no scene with identifier 'Missing'");
}

}  // namespace
}  // namespace controllers_test
