#pragma once

#include "platform/ui/Coder.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace layout {
class Constraint;
}

namespace ui {

// An object of an archive: a view, a controller or a layout constraint.
struct ArchiveObject {
    std::shared_ptr<View> view;
    std::shared_ptr<ViewController> controller;
    std::shared_ptr<layout::Constraint> constraint;

    template <typename T>
    static ArchiveObject of(const std::shared_ptr<T>& object) {
        ArchiveObject made;
        if constexpr (std::is_base_of_v<View, T>) made.view = object;
        if constexpr (std::is_base_of_v<ViewController, T>) made.controller = object;
        if constexpr (std::is_same_v<T, layout::Constraint>) made.constraint = object;
        return made;
    }

    // The object as T (a class or a protocol it adopts), or none.
    template <typename T>
    std::shared_ptr<T> as() const {
        if constexpr (std::is_same_v<T, layout::Constraint>) {
            return constraint;
        } else {
            std::shared_ptr<T> found;
            if (view) found = std::dynamic_pointer_cast<T>(view);
            if (!found && controller) found = std::dynamic_pointer_cast<T>(controller);
            return found;
        }
    }
    explicit operator bool() const { return view || controller || constraint; }
};

template <typename T>
class ClassDescription;

// The classes archives name, by name, as the platform's runtime would find them: how each is made
// (through its archive constructor `T(const ui::Coder&)` when it has one), the outlets an archive
// may connect on it and the actions its controls may send it. The platform's own classes are
// registered from the start ("View", "Label", "Button", "ImageView", "TextView", "TextField",
// "StackView", "ScrollView", "TableView", "TableViewCell", "CollectionView", "CollectionViewCell",
// "CalendarView", "Switch", "PageControl", "ViewController", "NavigationController"), with their
// delegate and data-source outlets. Main thread only.
//
//   ui::ClassRegistry::registerClass<StayOptionCell>("StayOptionCell", "TableViewCell")
//       .outlet("titleLabel", &StayOptionCell::titleLabel)
//       .outlet("radioImageView", &StayOptionCell::radioImageView);
//   ui::ClassRegistry::registerClass<CalendarViewController>("CalendarViewController")
//       .outlet("calendar", &CalendarViewController::calendar)
//       .action("doneTapped", &CalendarViewController::doneTapped);   // void doneTapped(const std::shared_ptr<ui::Button>&)
class ClassRegistry {
public:
    struct Outlet {
        // An outlet the archive must connect: building an object whose outlet stays unconnected stops.
        bool required = true;
        // False when the target is of a class the outlet cannot hold.
        std::function<bool(const ArchiveObject& owner, const ArchiveObject& target)> connect;
    };
    struct Action {
        // Whether a control of that class may send it (the method's sender type).
        std::function<bool(const std::shared_ptr<View>& sender)> acceptsSender;
        std::function<void(const ArchiveObject& target, const std::shared_ptr<View>& sender)> perform;
    };
    struct Entry {
        std::string name;
        // Outlets and actions not found here are looked up there.
        std::string superclass;
        std::function<ArchiveObject(const Coder&)> make;
        std::map<std::string, Outlet> outlets;
        std::map<std::string, Action> actions;
    };

    // Registers (or replaces) the class under the name; `superclass` is the registered name of the
    // class it derives from, for inherited outlets and actions.
    template <typename T>
    static ClassDescription<T> registerClass(const std::string& name, const std::string& superclass = {}) {
        return registerClass<T>(name, superclass, [](const Coder& coder) { return coder.decode<T>(); });
    }
    // The same with a maker of its own (a class made from archives without an archive constructor).
    template <typename T>
    static ClassDescription<T> registerClass(const std::string& name, const std::string& superclass,
                                             std::function<std::shared_ptr<T>(const Coder&)> make) {
        Entry entry;
        entry.name = name;
        entry.superclass = superclass;
        entry.make = [make = std::move(make)](const Coder& coder) { return ArchiveObject::of(make(coder)); };
        return ClassDescription<T>(add(std::move(entry)));
    }
    static void unregisterClass(const std::string& name);

    static const Entry* entry(const std::string& name);
    // Along the superclass chain.
    static const Outlet* outlet(const std::string& className, const std::string& outletName);
    static const Action* action(const std::string& className, const std::string& actionName);
    // Every outlet of the class and its superclasses.
    static std::map<std::string, const Outlet*> outlets(const std::string& className);

private:
    static Entry& add(Entry entry);
};

// Declares a registered class's outlets and actions.
template <typename T>
class ClassDescription {
public:
    explicit ClassDescription(ClassRegistry::Entry& entry) : entry_(&entry) {}

    // A member holding the outlet, weakly (as outlets are) or strongly. U may be a protocol.
    template <typename C, typename U>
        requires std::is_base_of_v<C, T>
    ClassDescription& outlet(const std::string& name, std::weak_ptr<U> C::*member, bool required = true) {
        return outlet<U>(name, [member](T& owner, const std::shared_ptr<U>& target) { owner.*member = target; },
                         required);
    }
    template <typename C, typename U>
        requires std::is_base_of_v<C, T>
    ClassDescription& outlet(const std::string& name, std::shared_ptr<U> C::*member, bool required = true) {
        return outlet<U>(name, [member](T& owner, const std::shared_ptr<U>& target) { owner.*member = target; },
                         required);
    }
    // An outlet kept through a setter (a delegate held by a platform class).
    template <typename U>
    ClassDescription& outlet(const std::string& name, std::function<void(T&, const std::shared_ptr<U>&)> set,
                             bool required) {
        entry_->outlets[name] = ClassRegistry::Outlet{
            required, [set = std::move(set)](const ArchiveObject& owner, const ArchiveObject& target) {
                auto self = owner.as<T>();
                auto value = target.as<U>();
                if (!self || !value) return false;
                set(*self, value);
                return true;
            }};
        return *this;
    }

    template <typename C>
        requires std::is_base_of_v<C, T>
    ClassDescription& action(const std::string& name, void (C::*method)()) {
        entry_->actions[name] = ClassRegistry::Action{
            [](const std::shared_ptr<View>&) { return true; },
            [method](const ArchiveObject& target, const std::shared_ptr<View>&) {
                if (auto self = target.as<T>()) ((*self).*method)();
            }};
        return *this;
    }
    // An action with its sender, which must be an S.
    template <typename C, typename S>
        requires std::is_base_of_v<C, T>
    ClassDescription& action(const std::string& name, void (C::*method)(const std::shared_ptr<S>&)) {
        entry_->actions[name] = ClassRegistry::Action{
            [](const std::shared_ptr<View>& sender) { return std::dynamic_pointer_cast<S>(sender) != nullptr; },
            [method](const ArchiveObject& target, const std::shared_ptr<View>& sender) {
                auto self = target.as<T>();
                auto typed = std::dynamic_pointer_cast<S>(sender);
                if (self && typed) ((*self).*method)(typed);
            }};
        return *this;
    }

private:
    ClassRegistry::Entry* entry_;
};

}  // namespace ui
