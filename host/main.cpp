#include <cstdio>

int main() {
    std::puts("quelvo-demo: nothing to show yet");
    return 0;
}
