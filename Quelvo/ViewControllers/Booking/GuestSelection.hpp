#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quelvo {

// Rooms, adults and children of a search. The record accepts any counts; the guest and room
// picker keeps them within the limits and the adults in step with the rooms.
struct GuestSelection {
    int64_t rooms = 1;
    int64_t adults = 1;
    int64_t children = 0;

    static constexpr int64_t maxRooms = 8;
    static constexpr int64_t maxAdults = 16;
    static constexpr int64_t maxChildren = 6;

    // The guests of one room of a booking.
    struct RoomGuests {
        int64_t adults = 0;
        int64_t children = 0;
        bool operator==(const RoomGuests&) const = default;
    };

    // One entry per room, first room first: adults and children each spread as evenly as they go,
    // the rooms with one more coming first, so the entries add up to exactly the counts chosen.
    // Within the picker's limits (rooms ≤ adults ≤ 2 × rooms) that is two adults in the first
    // adults − rooms rooms and one in the others. No rooms, no entries.
    std::vector<RoomGuests> guestsPerRoom() const;

    // "2 người lớn, 1 trẻ em": the guests as the booking screens write them.
    std::string adultsAndChildren() const;

    bool operator==(const GuestSelection&) const = default;
};

}  // namespace quelvo
