#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui {

class Bundle;
class Coder;
class View;
class ViewController;

// Storyboards and nibs kept as resource files of a bundle, in a JSON form of our own:
// "<name>.storyboard.json" and "<name>.nib.json". The classes they name are looked up in
// ui::ClassRegistry and made through their archive constructors; outlets and actions are connected
// by name; every object made gets awakeFromNib once the whole build is wired.
//
//   storyboard   {"scenes": [scene, …]}
//   scene        {"identifier": "CalendarViewController",  what instantiateViewController takes
//                 "class": "CalendarViewController",       a registered controller class ("ViewController")
//                 "view": view,                            the root view, built on the first read of `view`
//                 "outlets": {"calendar": "calendarView"}} the controller's outlets → object ids
//   nib          {"objects": [view, …]}                     the top-level views, in order
//   view         {"class": "Label",                         a registered view class ("View")
//                 "id": "titleLabel",                       names it for outlets, actions and constraints
//                 "text": "Chọn ngày", "font": {"size": 17} settings (see ArchiveProperties)
//                 "subviews": [view, …],                    a cell's go into its contentView
//                 "arrangedSubviews": [view, …],            a stack view's arranged views
//                 "outlets": {"delegate": "controller"},    this view's outlets → object ids
//                 "actions": [{"action": "doneTapped", "event": "touchUpInside", "target": "controller"}],
//                 "prototypes": [view, …],                  a table's or collection's cells, each with
//                                                           "reuseIdentifier"; registered on it as nibs
//                 "constraints": ["title.top == superview.top + 8",
//                                 {"id": "headerHeight", "constraint": "header.height == 64 @750"}]}
//
// Ids belong to one build: a scene's view tree, one instance of a nib, one prototype cell. In a
// scene "controller" names the scene's controller (also from its prototype cells). An action's
// target is by default the controller in a scene, and the build's first top-level view in a nib or
// prototype (the cell); its event is touchUpInside unless given (touchDown, valueChanged,
// editingChanged, editingDidBegin, editingDidEnd, editingDidEndOnExit); the sender must be a control.
// A constraint reads "<id>.<attribute> <relation> [<multiplier> *] <id>.<attribute> [+|- <constant>]
// [@<priority>]" or "<id>.<attribute> <relation> <constant> [@<priority>]", tokens between blanks,
// relation ==, >= or <=, attributes those of layout::Attribute; "superview" is the first item's
// superview. A constrained first item stops translating its frame into constraints (the build's own
// root keeps its frame) unless it sets translatesAutoresizingMaskIntoConstraints itself.
//
// Faults stop the process with a message naming the archive and what is wrong: a file that is not
// such an archive, an unknown class or setting, an outlet or action the class does not have, an
// object id nobody has, an outlet the class requires that the archive leaves unconnected, a value of
// the wrong kind.
class Archive {
public:
    enum class Kind { storyboard, nib };

    // The archive of that name in the bundle, read once and kept; none when the bundle has no such file.
    static std::shared_ptr<const Archive> load(Kind kind, const std::string& name, const Bundle& bundle);

    ~Archive();
    Kind kind() const;
    const std::string& name() const;

    bool hasScene(const std::string& identifier) const;
    // The scene's controller, made through the coder (awoken when the coder awakes its objects); the
    // scene's view is built when the controller's view is first read.
    std::shared_ptr<ViewController> instantiateScene(const std::string& identifier, const Coder& coder) const;
    // A nib's top-level views, made through the coder and wired.
    std::vector<std::shared_ptr<View>> instantiateObjects(const Coder& coder) const;

    struct Document;
    explicit Archive(std::shared_ptr<const Document> document);

private:
    std::shared_ptr<const Document> document_;
};

}  // namespace ui
