#pragma once

#include <memory>
#include <vector>

namespace ui {

class Window;

// The running application: its windows, in the order they were shown, and the key window.
// Windows are held weakly; the host keeps its window alive.
class Application {
public:
    static Application& shared();

    std::vector<std::shared_ptr<Window>> windows() const;
    std::shared_ptr<Window> keyWindow() const;

    // Called by Window.
    void addWindow(const std::shared_ptr<Window>& window);
    void makeKey(Window& window);

private:
    Application() = default;
    std::vector<std::weak_ptr<Window>> windows_;
};

}  // namespace ui
