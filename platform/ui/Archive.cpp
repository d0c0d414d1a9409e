/*
 * Turns the JSON storyboard and nib files of a bundle into live objects. load() reads and checks a
 * file once per path into a shared, read-only Document. instantiateScene() makes a scene's
 * controller and gives it a lazy view loader, and instantiateObjects() builds a nib's top-level
 * objects. Each table or collection prototype becomes a Nib whose factory builds that node anew.
 * Every build is a fresh Build that makes the view tree depth first and then resolves constraints,
 * outlets, required-outlet checks, actions and prototypes, which may name ids anywhere in the
 * tree. Archive faults become a fatal error through guarded().
 */
#include "platform/ui/Archive.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/ui/ArchiveProperties.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ClassRegistry.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ui {

using json = nlohmann::json;

struct Archive::Document {
    Kind kind;
    std::string name;
    // "Storyboard 'Booking'", "Nib 'HotelCell'": how messages name the archive.
    std::string label;
    std::string bundlePath;
    json root;
    // Scene identifier to its node inside `root`. The pointers stay valid because the document is
    // never changed after read() and each Build holds the document alive.
    std::map<std::string, const json*> scenes;
};

namespace {

// A fault of the archive; caught where a build starts and turned into a stop with the archive named.
struct ArchiveFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Archives are part of the app, but still read like any outside bytes: size first, then the parser.
constexpr std::uintmax_t maxArchiveBytes = 4 * 1024 * 1024;

// Keys the build handles itself; every other key of a view node must be a setting
// ArchiveProperties accepts, or the build fails.
const std::set<std::string> structuralKeys = {"class",       "id",          "subviews",   "arrangedSubviews",
                                              "outlets",     "actions",     "prototypes", "constraints",
                                              "reuseIdentifier"};

std::string inQuotes(const std::string& text) { return "'" + text + "'"; }

// Names an action entry may use for its "event"; an entry without one uses touchUpInside.
const std::map<std::string, ControlEvent>& controlEvents() {
    static const std::map<std::string, ControlEvent> events = {
        {"touchDown", ControlEvent::touchDown},
        {"touchUpInside", ControlEvent::touchUpInside},
        {"valueChanged", ControlEvent::valueChanged},
        {"editingDidBegin", ControlEvent::editingDidBegin},
        {"editingChanged", ControlEvent::editingChanged},
        {"editingDidEnd", ControlEvent::editingDidEnd},
        {"editingDidEndOnExit", ControlEvent::editingDidEndOnExit},
    };
    return events;
}

std::optional<layout::Attribute> attributeNamed(const std::string& name) {
    // A linear scan over the enum values from left to centerYWithinMargins, matching each value's
    // printed name; an unknown name gives nullopt.
    for (int raw = int(layout::Attribute::left); raw <= int(layout::Attribute::centerYWithinMargins); ++raw) {
        auto attribute = layout::Attribute(raw);
        if (name == layout::attributeName(attribute)) return attribute;
    }
    return std::nullopt;
}

// One archive object with what the build needs to know of it.
struct Made {
    // The object as created, kept alongside its archive class name, which is the key for outlet
    // and action lookup in ClassRegistry.
    ArchiveObject object;
    std::string className;
    std::string description;  // its id, else its class, for messages
};

// One build: a scene's view tree, a nib's objects or a prototype cell.
class Build {
public:
    Build(std::shared_ptr<const Archive::Document> document, const Coder& coder,
          std::shared_ptr<ViewController> controller, std::string controllerClass)
        : document_(std::move(document)), coder_(coder), controllerClass_(std::move(controllerClass)) {
        // The controller is registered under the reserved name "controller", which object()
        // resolves before the id map.
        if (controller) controller_ = Made{ArchiveObject::of(controller), controllerClass_, "controller"};
    }

    // Builds the views of `nodes` as roots, then wires them: constraints, outlets, actions and
    // prototypes. A scene's view build also connects the scene's outlets on the controller and checks
    // the controller's. The first root is the default action target outside a scene.
    std::vector<std::shared_ptr<View>> run(const std::vector<const json*>& nodes, const json* scene = nullptr) {
        sceneView_ = scene != nullptr;
        std::vector<std::shared_ptr<View>> roots;
        for (const json* node : nodes) roots.push_back(buildView(*node, nullptr, false));
        if (!roots.empty()) rootView_ = roots.front();
        // Constraints, outlets and actions run only after every view exists, so they can name ids
        // defined later in the tree. Constraints come before outlets because activate() registers
        // constraint ids that outlets may then point at.
        for (auto& pending : constraints_) activate(pending);
        if (scene && scene->contains("outlets")) connectOutlets(*controller_, (*scene)["outlets"]);
        for (auto& [made, outlets] : outletsToConnect_) connectOutlets(made, *outlets);
        // Required outlets are checked only after all outlets are connected, so a later entry can
        // still satisfy an earlier owner.
        if (scene) checkRequiredOutlets(*controller_);
        for (const auto& made : made_) checkRequiredOutlets(made);
        for (auto& [sender, actions] : actions_) attachActions(sender, *actions);
        for (auto& [view, prototypes] : prototypes_) registerPrototypes(view, *prototypes);
        return roots;
    }

private:
    // Throws rather than returning, so callers can rely on a failed check never falling through to
    // the next line.
    [[noreturn]] void fail(const std::string& message) const { throw ArchiveFault(message); }

    std::shared_ptr<View> buildView(const json& node, const std::shared_ptr<View>& parent, bool arranged) {
        if (!node.is_object()) fail("a view must be a JSON object, not " + node.dump());
        // Checked before value() reads it as a string, so a non-text class gets this message
        // rather than a JSON type error.
        if (!node.value("class", json("View")).is_string()) fail("a class name must be a text");
        std::string className = node.value("class", "View");
        const auto* entry = ClassRegistry::entry(className);
        if (!entry) fail("no class named " + inQuotes(className));
        ArchiveObject object = entry->make(coder_);
        auto view = object.view;
        if (!view) fail("class " + inQuotes(className) + " is not a view");

        Made made{object, className, className};
        if (node.contains("id")) {
            if (!node["id"].is_string()) fail("an id must be a text");
            std::string id = node["id"];
            // These names are taken: object() reads "controller" as the scene's controller and
            // item() reads "superview" as the first item's superview.
            if (id == "controller" || id == "superview") fail("the id " + inQuotes(id) + " is reserved");
            if (objects_.count(id)) fail("two objects have the id " + inQuotes(id));
            made.description = id;
            objects_[id] = made;
        }
        // Settings are applied before the view is added to its parent and before its children are
        // built.
        for (const auto& [key, value] : node.items()) {
            if (structuralKeys.count(key)) continue;
            try {
                if (!ArchiveProperties::apply(*view, key, value, bundle()))
                    fail(inQuotes(made.description) + " (" + className + ") has no setting " + inQuotes(key));
            } catch (const ArchiveProperties::BadValue& expected) {
                fail("setting " + inQuotes(key) + " of " + inQuotes(made.description) + " must be " + expected.what());
            }
        }
        // A view that sets this key itself keeps its setting; activate() leaves it untouched
        // instead of turning it off.
        if (node.contains("translatesAutoresizingMaskIntoConstraints")) framesKept_.insert(view.get());

        if (parent) {
            if (arranged) {
                auto stack = std::dynamic_pointer_cast<StackView>(parent);
                if (!stack) fail("only a stack view has arrangedSubviews");
                stack->addArrangedSubview(view);
            } else {
                // Subviews of a table or collection cell go into its content view.
                containerOf(parent)->addSubview(view);
            }
        }
        for (const auto* key : {"subviews", "arrangedSubviews"}) {
            if (!node.contains(key)) continue;
            if (!node[key].is_array()) fail(std::string(key) + " of " + inQuotes(made.description) + " must be a list");
            // Depth first: each child is added and its own subtree built before its next sibling.
            for (const auto& child : node[key]) buildView(child, view, std::string(key) == "arrangedSubviews");
        }
        // Only the pointer to the JSON is stored, to be wired in run() once all ids exist; it
        // stays valid while document_ holds the parsed archive.
        if (node.contains("outlets")) outletsToConnect_.emplace_back(made, &node["outlets"]);
        if (node.contains("actions")) actions_.emplace_back(made, &node["actions"]);
        if (node.contains("prototypes")) prototypes_.emplace_back(made, &node["prototypes"]);
        if (node.contains("constraints")) {
            if (!node["constraints"].is_array()) fail("constraints of " + inQuotes(made.description) + " must be a list");
            for (const auto& constraint : node["constraints"]) constraints_.push_back({view, &constraint});
        }
        // Appended after its children, so made_ lists views in post-order and the root of each
        // tree comes last.
        made_.push_back(made);
        return view;
    }

    // Where a subview goes: a cell's content view, else the view itself.
    static std::shared_ptr<View> containerOf(const std::shared_ptr<View>& parent) {
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(parent)) return cell->contentView();
        if (auto item = std::dynamic_pointer_cast<CollectionViewCell>(parent)) return item->contentView();
        return parent;
    }

    // Resolves an id to a built object; a missing one fails with `context` saying which entry
    // named it.
    const Made& object(const std::string& id, const std::string& context) const {
        if (id == "controller") {
            if (!controller_) fail(context + " names the controller, but there is none here");
            return *controller_;
        }
        auto found = objects_.find(id);
        if (found == objects_.end()) fail(context + " names no object " + inQuotes(id));
        return found->second;
    }

    struct PendingConstraint {
        std::shared_ptr<View> holder;
        const json* wiring;
    };

    // "first.attr == [m *] second.attr [+|- c] [@p]" or "first.attr == c [@p]".
    void activate(const PendingConstraint& pending) {
        std::string text;
        std::optional<std::string> id;
        if (pending.wiring->is_string()) {
            text = *pending.wiring;
        } else if (pending.wiring->is_object() && pending.wiring->contains("constraint") &&
                   (*pending.wiring)["constraint"].is_string()) {
            text = (*pending.wiring)["constraint"];
            if (pending.wiring->contains("id")) {
                if (!(*pending.wiring)["id"].is_string()) fail("a constraint's id must be a text");
                id = (*pending.wiring)["id"].get<std::string>();
            }
        } else {
            fail("a constraint must be a text or {\"id\": …, \"constraint\": …}, not " + pending.wiring->dump());
        }
        // Example: "title.top == superview.top + 8 @750" splits into six words; "@750" sets the
        // priority and is dropped, then the second item is the superview of title and the constant
        // is 8. "image.width == 2 * image.height" takes the multiplier branch, and "title.height
        // >= 44" takes the constant-only branch.
        std::istringstream tokens(text);
        std::vector<std::string> words;
        for (std::string word; tokens >> word;) words.push_back(word);
        auto bad = [&](const std::string& why) { fail("constraint " + inQuotes(text) + ": " + why); };

        float priority = layout::Priority::required;
        // A lone "@" is not taken as a priority; it stays in the words and fails as unexpected.
        if (!words.empty() && words.back().size() > 1 && words.back()[0] == '@') {
            priority = parseNumber(words.back().substr(1), bad);
            words.pop_back();
        }
        if (words.size() < 3) bad("expected '<id>.<attribute> <relation> …'");
        auto [first, firstAttribute] = item(words[0], nullptr, bad);
        static const std::map<std::string, layout::Relation> relations = {
            {"==", layout::Relation::equal},
            {">=", layout::Relation::greaterThanOrEqual},
            {"<=", layout::Relation::lessThanOrEqual}};
        if (!relations.count(words[1])) bad("the relation must be ==, >= or <=");
        std::shared_ptr<View> second;
        layout::Attribute secondAttribute = layout::Attribute::notAnAttribute;
        double multiplier = 1, constant = 0;
        size_t at = 2;
        // Three words whose last has no dot is the constant-only form; any third word with a dot
        // goes through item() instead.
        if (words.size() == 3 && words[2].find('.') == std::string::npos) {
            constant = parseNumber(words[2], bad);
            at = 3;
        } else {
            if (words.size() > at + 1 && words[at + 1] == "*") {
                multiplier = parseNumber(words[at], bad);
                at += 2;
            }
            if (at >= words.size()) bad("the second item is missing");
            std::tie(second, secondAttribute) = item(words[at], first.get(), bad);
            ++at;
            if (at < words.size()) {
                // After the second item, the only allowed tail is exactly a sign and a number.
                if (at + 2 != words.size() || (words[at] != "+" && words[at] != "-")) bad("expected '+ <constant>'");
                constant = parseNumber(words[at + 1], bad) * (words[at] == "-" ? -1 : 1);
                at += 2;
            }
        }
        if (at != words.size()) bad("unexpected " + inQuotes(words[at]));

        auto constraint = layout::Constraint::make(first, firstAttribute, relations.at(words[1]), second,
                                                   secondAttribute, multiplier, constant, priority);
        // Only the first item is switched to constraint-based layout, and only when it is not the
        // build's first root and did not set the key itself; the second item keeps its setting.
        if (first != rootView_ && !framesKept_.count(first.get())) first->setTranslatesAutoresizingMaskIntoConstraints(false);
        constraint->setActive(true);
        // Constraint ids share the id space with views, so an outlet can hold a constraint.
        if (id) {
            if (objects_.count(*id) || *id == "controller" || *id == "superview") fail("two objects have the id " + inQuotes(*id));
            objects_[*id] = Made{ArchiveObject::of(constraint), "Constraint", *id};
        }
    }

    template <typename Bad>
    static double parseNumber(const std::string& word, const Bad& bad) {
        try {
            size_t used = 0;
            // The whole word must be consumed, so "8px" is rejected; stod throwing for non-numbers
            // or out-of-range values ends in the same message.
            double value = std::stod(word, &used);
            if (used == word.size()) return value;
        } catch (const std::exception&) {
        }
        bad(inQuotes(word) + " is not a number");
        return 0;
    }

    // "<id>.<attribute>", "superview" standing for the first item's superview.
    template <typename Bad>
    std::pair<std::shared_ptr<View>, layout::Attribute> item(const std::string& word, View* first, const Bad& bad) {
        // The last dot splits id from attribute, so an id may itself contain dots: "a.b.top" names
        // id "a.b".
        auto dot = word.rfind('.');
        if (dot == std::string::npos) bad("expected '<id>.<attribute>', not " + inQuotes(word));
        std::string id = word.substr(0, dot);
        auto attribute = attributeNamed(word.substr(dot + 1));
        if (!attribute) bad("no attribute named " + inQuotes(word.substr(dot + 1)));
        std::shared_ptr<View> view;
        if (id == "superview") {
            if (!first) bad("'superview' cannot be the first item");
            view = first->superview();
            if (!view) bad("the first item has no superview");
        } else {
            view = object(id, "constraint " + inQuotes(word)).object.view;
            if (!view) bad(inQuotes(id) + " is not a view");
        }
        return {view, *attribute};
    }

    void connectOutlets(const Made& owner, const json& outlets) {
        if (!outlets.is_object()) fail("outlets of " + inQuotes(owner.description) + " must be an object of names and ids");
        for (const auto& [name, targetId] : outlets.items()) {
            std::string context = "outlet " + inQuotes(name) + " of " + inQuotes(owner.description);
            if (!targetId.is_string()) fail(context + " must name an object id");
            const Made& target = object(targetId, context);
            const auto* outlet = ClassRegistry::outlet(owner.className, name);
            if (!outlet) fail("class " + inQuotes(owner.className) + " has no outlet " + inQuotes(name));
            if (!outlet->connect(owner.object, target.object))
                fail(context + " cannot hold " + inQuotes(target.description) + " (" + target.className + ")");
            // Recorded by object identity and outlet name, which checkRequiredOutlets later
            // consults.
            connected_.insert({identity(owner.object), name});
        }
    }

    void checkRequiredOutlets(const Made& owner) const {
        // Every outlet ClassRegistry marks required for the class must have been connected on this
        // very object.
        for (const auto& [name, outlet] : ClassRegistry::outlets(owner.className)) {
            if (outlet->required && !connected_.count({identity(owner.object), name}))
                fail("outlet " + inQuotes(name) + " of " + inQuotes(owner.description) + " (" + owner.className +
                     ") is not connected");
        }
    }

    // Whichever pointer the object holds; views are checked first, then controllers, then
    // constraints.
    static const void* identity(const ArchiveObject& object) {
        if (object.view) return object.view.get();
        if (object.controller) return object.controller.get();
        return object.constraint.get();
    }

    void attachActions(const Made& sender, const json& actions) {
        if (!actions.is_array()) fail("actions of " + inQuotes(sender.description) + " must be a list");
        auto control = std::dynamic_pointer_cast<Control>(sender.object.view);
        if (!control) fail(inQuotes(sender.description) + " (" + sender.className + ") is not a control and sends no actions");
        for (const auto& wiring : actions) {
            if (!wiring.is_object() || !wiring.contains("action") || !wiring["action"].is_string())
                fail("an action of " + inQuotes(sender.description) + " must be {\"action\": name, …}");
            std::string name = wiring["action"];
            std::string context = "action " + inQuotes(name) + " of " + inQuotes(sender.description);
            if (!wiring.value("event", json("touchUpInside")).is_string()) fail(context + " has an unknown event");
            auto event = controlEvents().find(wiring.value("event", std::string("touchUpInside")));
            if (event == controlEvents().end()) fail(context + " has an unknown event");
            // Target choice: an explicit id first, else the controller in a scene's view build,
            // else the build's first root.
            const Made* target = nullptr;
            if (wiring.contains("target")) {
                if (!wiring["target"].is_string()) fail(context + " must name its target by id");
                target = &object(wiring["target"], context);
            } else if (sceneView_) {
                target = &*controller_;
            } else {
                for (const auto& made : made_)
                    if (made.object.view == rootView_) target = &made;
            }
            // Looked up on the target's class, so the same action name can mean different methods
            // on different targets.
            const auto* action = ClassRegistry::action(target->className, name);
            if (!action) fail("class " + inQuotes(target->className) + " has no action " + inQuotes(name));
            if (!action->acceptsSender(sender.object.view))
                fail(context + " goes to a method that takes no sender of class " + inQuotes(sender.className));
            // Weak both ways: the control lives in the target's tree.
            std::weak_ptr<View> weakView = target->object.view;
            std::weak_ptr<ViewController> weakController = target->object.controller;
            std::weak_ptr<View> weakSender = sender.object.view;
            // The closure holds only weak pointers, so the control never keeps its target or
            // itself alive; the locked pointers are checked before perform runs.
            control->addTarget(event->second, [weakView, weakController, weakSender, perform = action->perform] {
                ArchiveObject target{weakView.lock(), weakController.lock(), nullptr};
                auto from = weakSender.lock();
                if (target && from) perform(target, from);
            });
        }
    }

    void registerPrototypes(const Made& list, const json& prototypes) {
        if (!prototypes.is_array()) fail("prototypes of " + inQuotes(list.description) + " must be a list");
        auto table = std::dynamic_pointer_cast<TableView>(list.object.view);
        auto collection = std::dynamic_pointer_cast<CollectionView>(list.object.view);
        if (!table && !collection) fail(inQuotes(list.description) + " is not a table or collection and has no prototypes");
        for (const auto& prototype : prototypes) {
            if (!prototype.is_object() || !prototype.contains("reuseIdentifier") ||
                !prototype["reuseIdentifier"].is_string())
                fail("a prototype of " + inQuotes(list.description) + " has no reuseIdentifier");
            std::string identifier = prototype["reuseIdentifier"];
            // Each prototype is its own Nib whose factory rebuilds this node with a fresh Build
            // per cell; the controller is passed weakly so cells do not keep it alive.
            Nib nib(document_->name,
                    prototypeFactory(document_, &prototype, controller_ ? controller_->object.controller : nullptr,
                                     controllerClass_));
            if (table) table->registerNib(nib, identifier);
            else collection->registerNib(nib, identifier);
        }
    }

    static Nib::Factory prototypeFactory(std::shared_ptr<const Archive::Document> document, const json* node,
                                         std::weak_ptr<ViewController> controller, std::string controllerClass);

    // Created on first use, since most builds may need it only for image or resource settings;
    // mutable so const callers can create it.
    const Bundle& bundle() const {
        if (!bundle_) bundle_ = std::make_unique<Bundle>(document_->bundlePath);
        return *bundle_;
    }

    // Shared ownership keeps the parsed JSON alive for every node pointer the build and its
    // prototype factories hold.
    std::shared_ptr<const Archive::Document> document_;
    const Coder& coder_;
    std::string controllerClass_;
    std::optional<Made> controller_;
    std::shared_ptr<View> rootView_;
    bool sceneView_ = false;
    std::map<std::string, Made> objects_;
    std::vector<Made> made_;
    // Views whose node sets translatesAutoresizingMaskIntoConstraints explicitly.
    std::set<const View*> framesKept_;
    std::vector<PendingConstraint> constraints_;
    std::vector<std::pair<Made, const json*>> outletsToConnect_;
    std::vector<std::pair<Made, const json*>> actions_;
    std::vector<std::pair<Made, const json*>> prototypes_;
    // Pairs of object identity and outlet name that have been connected in this build.
    std::set<std::pair<const void*, std::string>> connected_;
    mutable std::unique_ptr<Bundle> bundle_;
};

// Runs a build; a fault stops the process with the archive named.
template <typename F>
auto guarded(const Archive::Document& document, F&& build) {
    // Archive faults and JSON type errors are reported through fatalError with the archive's label
    // in front, so the message says which file went wrong.
    try {
        return build();
    } catch (const ArchiveFault& fault) {
        foundation::fatalError(document.label + ": " + fault.what());
    } catch (const json::exception& fault) {
        // A value of another JSON kind where the archive's form wants one.
        foundation::fatalError(document.label + ": malformed archive: " + fault.what());
    }
}

Nib::Factory Build::prototypeFactory(std::shared_ptr<const Archive::Document> document, const json* node,
                                     std::weak_ptr<ViewController> controller, std::string controllerClass) {
    // The document and node are captured, not copied out, so every cell built from this prototype
    // parses nothing again.
    return [document, node, controller, controllerClass](const Coder& coder) {
        return guarded(*document, [&] {
            Build build(document, coder, controller.lock(), controllerClass);
            return build.run({node});
        });
    };
}

std::shared_ptr<const Archive::Document> read(Archive::Kind kind, const std::string& name, const std::string& path,
                                              const Bundle& bundle) {
    auto document = std::make_shared<Archive::Document>();
    document->kind = kind;
    document->name = name;
    document->label = (kind == Archive::Kind::storyboard ? "Storyboard " : "Nib ") + inQuotes(name);
    document->bundlePath = bundle.bundlePath().string();
    auto stop = [&](const std::string& why) { foundation::fatalError(document->label + ": " + why + " (" + path + ")"); };

    std::error_code error;
    // The size is checked before anything is read, so a file over 4 * 1024 * 1024 = 4194304 bytes,
    // or one whose size cannot be read, is refused without parsing.
    auto size = std::filesystem::file_size(path, error);
    if (error || size > maxArchiveBytes) stop("the file cannot be read or is larger than 4 MiB");
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto parsed = foundation::JSONDecoder().decode<json>(bytes);
    if (!parsed) stop("the file is not JSON: " + parsed.error().description());
    document->root = std::move(parsed).value();
    const char* listKey = kind == Archive::Kind::storyboard ? "scenes" : "objects";
    // A storyboard needs a list under "scenes", a nib a list under "objects"; any other top-level
    // shape stops here.
    if (!document->root.is_object() || !document->root.contains(listKey) || !document->root[listKey].is_array())
        stop(std::string("expected an object with a list \"") + listKey + "\"");
    if (kind == Archive::Kind::storyboard) {
        for (const auto& scene : document->root["scenes"]) {
            if (!scene.is_object() || !scene.contains("identifier") || !scene["identifier"].is_string())
                stop("every scene needs an \"identifier\"");
            // Only identifier, class, view and outlets are accepted as scene keys, so a misspelled
            // key stops loading instead of being ignored.
            for (const auto& [key, value] : scene.items())
                if (key != "identifier" && key != "class" && key != "view" && key != "outlets")
                    stop("scene " + inQuotes(scene["identifier"]) + " has an unknown key " + inQuotes(key));
            // emplace returns false for an identifier already present, which catches duplicates.
            if (!document->scenes.emplace(scene["identifier"].get<std::string>(), &scene).second)
                stop("two scenes have the identifier " + inQuotes(scene["identifier"]));
        }
    }
    return document;
}

}  // namespace

Archive::Archive(std::shared_ptr<const Document> document) : document_(std::move(document)) {}
Archive::~Archive() = default;

Archive::Kind Archive::kind() const { return document_->kind; }
const std::string& Archive::name() const { return document_->name; }

// Returns null when the bundle has no such file; a present but malformed file stops the process
// inside read().
std::shared_ptr<const Archive> Archive::load(Kind kind, const std::string& name, const Bundle& bundle) {
    auto path = bundle.path(name, kind == Kind::storyboard ? "storyboard.json" : "nib.json");
    if (!path) return nullptr;
    // Read once per file: every instantiation builds from the same parsed archive.
    static std::map<std::string, std::shared_ptr<const Archive>> loaded;
    // Keyed by resolved path, so two bundles holding the same name stay separate while repeated
    // loads of one file share a single Archive.
    auto& slot = loaded[*path];
    if (!slot) slot = std::make_shared<const Archive>(read(kind, name, *path, bundle));
    return slot;
}

bool Archive::hasScene(const std::string& identifier) const { return document_->scenes.count(identifier) > 0; }

std::shared_ptr<ViewController> Archive::instantiateScene(const std::string& identifier, const Coder& coder) const {
    // at() requires the identifier to exist; hasScene() tells callers whether it does.
    const json& scene = *document_->scenes.at(identifier);
    return guarded(*document_, [&]() -> std::shared_ptr<ViewController> {
        if (!scene.value("class", json("ViewController")).is_string()) throw ArchiveFault("a class name must be a text");
        std::string className = scene.value("class", "ViewController");
        const auto* entry = ClassRegistry::entry(className);
        if (!entry) throw ArchiveFault("no class named " + inQuotes(className));
        auto controller = entry->make(coder).controller;
        if (!controller) throw ArchiveFault("class " + inQuotes(className) + " is not a view controller");
        // Without a view nothing can connect the controller's outlets, so listed outlets or any
        // required outlet make the scene fail.
        if (!scene.contains("view")) {
            if (scene.contains("outlets")) throw ArchiveFault("scene " + inQuotes(identifier) + " has outlets but no view");
            for (const auto& [name, outlet] : ClassRegistry::outlets(className))
                if (outlet->required)
                    throw ArchiveFault("outlet " + inQuotes(name) + " of 'controller' (" + className + ") is not connected");
            return controller;
        }
        std::weak_ptr<ViewController> weak = controller;
        // The view is built only when the controller first asks for it. The loader holds the
        // controller weakly, so the controller and its own loader do not keep each other alive,
        // and it returns null once the controller is gone.
        controller->setViewLoader([document = document_, node = &scene, weak, className]() -> std::shared_ptr<View> {
            auto owner = weak.lock();
            if (!owner) return nullptr;
            // Each load gets its own Coder; awakeDecodedObjects runs only after the whole tree is
            // built and wired, just before the root view is returned.
            Coder viewCoder(document->name);
            auto views = guarded(*document, [&] {
                Build build(document, viewCoder, owner, className);
                return build.run({&(*node)["view"]}, node);
            });
            viewCoder.awakeDecodedObjects();
            return views.front();
        });
        return controller;
    });
}

// All top-level objects share one Build, so they can name each other's ids. There is no
// controller, so an entry naming "controller" fails, and actions without a target go to the first
// object.
std::vector<std::shared_ptr<View>> Archive::instantiateObjects(const Coder& coder) const {
    return guarded(*document_, [&] {
        std::vector<const json*> nodes;
        for (const auto& node : document_->root["objects"]) nodes.push_back(&node);
        Build build(document_, coder, nullptr, "");
        return build.run(nodes);
    });
}

}  // namespace ui
