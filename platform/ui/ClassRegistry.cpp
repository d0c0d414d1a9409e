/*
 * Holds the table of archive class names, fills it with the platform classes on first use, and
 * answers lookups of classes, outlets and actions. Each platform class is registered with the name
 * of its superclass, and delegate and data-source outlets are hung on the entries that have them.
 * Outlet and action lookups walk the superclass chain nearest first, so a subclass entry shadows a
 * superclass entry of the same name. Registering a name again replaces its whole entry.
 */
#include "platform/ui/ClassRegistry.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/PageControl.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/TextView.hpp"

namespace ui {

namespace {

// A delegate or data source: a protocol the platform class holds weakly through its setter.
template <typename T, typename P>
void weakConnection(ClassDescription<T> description, const std::string& name,
                    void (T::*setter)(const std::shared_ptr<P>&)) {
    // Passing false makes the outlet optional, so an archive that leaves the delegate unconnected
    // still builds; the target reaches the class through its own setter.
    description.template outlet<P>(
        name, [setter](T& owner, const std::shared_ptr<P>& target) { (owner.*setter)(target); }, false);
}

void registerPlatformClasses() {
    ClassRegistry::registerClass<View>("View");
    ClassRegistry::registerClass<Label>("Label", "View");
    ClassRegistry::registerClass<Control>("Control", "View");
    ClassRegistry::registerClass<Button>("Button", "Control");
    ClassRegistry::registerClass<Switch>("Switch", "Control");
    ClassRegistry::registerClass<PageControl>("PageControl", "Control");
    ClassRegistry::registerClass<ImageView>("ImageView", "View");
    ClassRegistry::registerClass<StackView>("StackView", "View");
    weakConnection(ClassRegistry::registerClass<ScrollView>("ScrollView", "View"), "delegate",
                   &ScrollView::setDelegate);
    weakConnection(ClassRegistry::registerClass<TextView>("TextView", "ScrollView"), "delegate",
                   &TextView::setDelegate);
    weakConnection(ClassRegistry::registerClass<TextField>("TextField", "Control"), "delegate",
                   &TextField::setDelegate);
    // The description is kept so that both outlets land on the same TableView entry.
    auto table = ClassRegistry::registerClass<TableView>("TableView", "ScrollView");
    weakConnection(table, "dataSource", &TableView::setDataSource);
    weakConnection(table, "delegate", &TableView::setDelegate);
    ClassRegistry::registerClass<TableViewCell>("TableViewCell", "View");
    // A maker of its own, because the constructor needs a layout: each archived collection view
    // gets a fresh flow layout. It calls make_shared directly, not the coder's decode, so this
    // maker queues no awakeFromNib.
    auto collection = ClassRegistry::registerClass<CollectionView>(
        "CollectionView", "ScrollView", [](const Coder&) {
            return std::make_shared<CollectionView>(Rect{}, std::make_shared<CollectionViewFlowLayout>());
        });
    weakConnection(collection, "dataSource", &CollectionView::setDataSource);
    weakConnection(collection, "delegate", &CollectionView::setDelegate);
    ClassRegistry::registerClass<CollectionViewCell>("CollectionViewCell", "View");
    weakConnection(ClassRegistry::registerClass<CalendarView>("CalendarView", "View"), "delegate",
                   &CalendarView::setDelegate);
    ClassRegistry::registerClass<ViewController>("ViewController");
    ClassRegistry::registerClass<NavigationController>("NavigationController", "ViewController");
}

std::map<std::string, ClassRegistry::Entry>& classes() {
    static std::map<std::string, ClassRegistry::Entry> registered;
    static bool platformRegistered = false;
    // The flag is set before registering because each registerClass reaches classes() again
    // through add; with the flag still false that would recurse without end.
    if (!platformRegistered) {
        platformRegistered = true;
        registerPlatformClasses();
    }
    return registered;
}

// The class and its superclasses, nearest first; a chain that loops back stops there.
std::vector<const ClassRegistry::Entry*> chain(const std::string& className) {
    std::vector<const ClassRegistry::Entry*> found;
    // The walk ends when a superclass name finds no entry; "TextView" gives TextView, ScrollView,
    // View.
    for (auto* entry = ClassRegistry::entry(className); entry; entry = ClassRegistry::entry(entry->superclass)) {
        // Guards against a loop: if A names B as superclass and B names A, the chain is A, B.
        for (auto* seen : found)
            if (seen == entry) return found;
        found.push_back(entry);
    }
    return found;
}

}  // namespace

ClassRegistry::Entry& ClassRegistry::add(Entry entry) {
    // operator[] makes or reuses the slot and the move replaces its outlets and actions entirely.
    // A ClassDescription keeps a pointer to this slot; std::map keeps it valid through other
    // insertions but not once unregisterClass erases the name.
    auto& slot = classes()[entry.name];
    slot = std::move(entry);
    return slot;
}

// Classes that name this one as superclass stay registered; their chains just stop before it.
void ClassRegistry::unregisterClass(const std::string& name) { classes().erase(name); }

const ClassRegistry::Entry* ClassRegistry::entry(const std::string& name) {
    auto& registered = classes();
    auto found = registered.find(name);
    return found == registered.end() ? nullptr : &found->second;
}

const ClassRegistry::Outlet* ClassRegistry::outlet(const std::string& className, const std::string& outletName) {
    // The nearest class with the name wins, so a subclass can redefine an outlet such as
    // "delegate" of its superclass.
    for (auto* entry : chain(className)) {
        auto found = entry->outlets.find(outletName);
        if (found != entry->outlets.end()) return &found->second;
    }
    return nullptr;
}

const ClassRegistry::Action* ClassRegistry::action(const std::string& className, const std::string& actionName) {
    for (auto* entry : chain(className)) {
        auto found = entry->actions.find(actionName);
        if (found != entry->actions.end()) return &found->second;
    }
    return nullptr;
}

std::map<std::string, const ClassRegistry::Outlet*> ClassRegistry::outlets(const std::string& className) {
    std::map<std::string, const Outlet*> all;
    // emplace never overwrites, and the walk is nearest first, so for a repeated name the
    // subclass's outlet is kept.
    for (auto* entry : chain(className))
        for (const auto& [name, outlet] : entry->outlets) all.emplace(name, &outlet);
    return all;
}

}  // namespace ui
