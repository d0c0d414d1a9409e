/*
 * Keeps the archive name and runs the queued awakeFromNib calls, each at most once.
 */
#include "platform/ui/Coder.hpp"

namespace ui {

Coder::Coder(std::string archiveName) : archiveName_(std::move(archiveName)) {}

void Coder::awakeDecodedObjects() const {
    // The queue is moved out and cleared before running, so objects decoded during an awakeFromNib
    // queue into a fresh list and wait for the next call.
    auto awaken = std::move(awaken_);
    awaken_.clear();
    for (auto& wake : awaken) wake();
}

}  // namespace ui
