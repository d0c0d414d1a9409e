#include "Quelvo/ViewControllers/Booking/GuestSelection.hpp"

#include <algorithm>

namespace quelvo {

namespace {

// `total` over `parts`: the first total mod parts get one more than the others.
int64_t share(int64_t total, int64_t parts, int64_t index) {
    int64_t count = std::max<int64_t>(total, 0);
    return count / parts + (index < count % parts ? 1 : 0);
}

}  // namespace

std::vector<GuestSelection::RoomGuests> GuestSelection::guestsPerRoom() const {
    std::vector<RoomGuests> entries;
    if (rooms < 1) return entries;
    // The picker allows at most maxRooms; a larger count is not a list worth building.
    entries.reserve(static_cast<size_t>(std::min<int64_t>(rooms, maxRooms)));
    for (int64_t room = 0; room < rooms; ++room)
        entries.push_back({share(adults, rooms, room), share(children, rooms, room)});
    return entries;
}

std::string GuestSelection::adultsAndChildren() const {
    return std::to_string(adults) + " người lớn, " + std::to_string(children) + " trẻ em";
}

}  // namespace quelvo
