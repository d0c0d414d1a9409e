#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class UserScriptInjectionTime { atDocumentStart, atDocumentEnd };

// A script the web view runs in the pages it loads.
struct UserScript {
    std::string source;
    UserScriptInjectionTime injectionTime = UserScriptInjectionTime::atDocumentEnd;
    // True: only the top-level document gets it, not the frames inside it.
    bool forMainFrameOnly = true;

    bool operator==(const UserScript&) const = default;
};

// The scripts a web view installs into its pages.
class UserContentController {
public:
    const std::vector<UserScript>& userScripts() const { return userScripts_; }
    void addUserScript(UserScript script) { userScripts_.push_back(std::move(script)); }
    void removeAllUserScripts() { userScripts_.clear(); }

private:
    std::vector<UserScript> userScripts_;
};

// Settings a web view is made with; a new controller when none is given.
struct WebViewConfiguration {
    std::shared_ptr<UserContentController> userContentController = std::make_shared<UserContentController>();
};

}  // namespace ui
