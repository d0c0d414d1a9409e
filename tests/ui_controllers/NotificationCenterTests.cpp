/*
 * Checks the shared NotificationCenter. Observers match by name and by sender, and their blocks
 * run in registration order for each post. An observer can be removed by its token or by the
 * token's raw address, even in the middle of a post. The center is shared, so each test removes
 * the observers it added. The last test reads typed values out of a notification's user info.
 */
#include "platform/foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using foundation::Notification;
using foundation::NotificationCenter;

TEST(NotificationCenter, BlocksMatchByNameAndSender) {
    auto& center = NotificationCenter::shared();
    int sender = 0, other = 0;
    std::vector<std::string> heard;
    // A null sender matches every sender, and the third observer, registered with an empty name,
    // hears every post, as the expected list shows.
    std::vector<std::shared_ptr<NotificationCenter::ObserverToken>> tokens = {
        center.addObserver("Ping", nullptr, [&](const Notification& n) { heard.push_back("any sender: " + n.name); }),
        center.addObserver("Ping", &sender, [&](const Notification& n) { heard.push_back("from sender: " + n.name); }),
        center.addObserver("", nullptr, [&](const Notification& n) { heard.push_back("any name: " + n.name); }),
    };
    // The first post reaches all three in registration order; the second skips the sender-specific
    // block; "Pong" reaches only the third.
    center.post("Ping", &sender);
    center.post("Ping", &other);
    center.post("Pong");
    EXPECT_EQ(heard, (std::vector<std::string>{"any sender: Ping", "from sender: Ping", "any name: Ping",
                                               "any sender: Ping", "any name: Ping", "any name: Pong"}));
    for (auto& token : tokens) center.removeObserver(token);
}

TEST(NotificationCenter, RemovalEndsAnObservationEvenDuringAPost) {
    auto& center = NotificationCenter::shared();
    int first = 0, second = 0, dropped = 0;
    std::shared_ptr<NotificationCenter::ObserverToken> secondToken;
    auto firstToken = center.addObserver("Tick", nullptr, [&](const Notification&) {
        ++first;
        // Removing secondToken here, during the post, keeps its block from running later in the
        // same post.
        center.removeObserver(secondToken);
    });
    secondToken = center.addObserver("Tick", nullptr, [&](const Notification&) { ++second; });
    // Dropping a token does not end its observation; removing it does.
    const void* droppedToken = center.addObserver("Tick", nullptr, [&](const Notification&) { ++dropped; }).get();

    center.post("Tick");
    EXPECT_EQ(second, 0) << "removed by an earlier block of the same post";
    int unrelated = 0;
    // An address the center does not know removes nothing.
    center.removeObserver(&unrelated);
    center.removeObserver(firstToken);
    center.post("Tick");
    // first stays at 1, because its token was removed before the second post.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(dropped, 2);
    // Null removes nothing; the next line ends the dropped observer by its old address.
    center.removeObserver(nullptr);
    center.removeObserver(droppedToken);
    center.post("Tick");
    EXPECT_EQ(dropped, 2) << "removed under the identity its token had";
}

TEST(NotificationCenter, UserInfoValuesAreReadByType) {
    Notification withInfo{"Frame", nullptr, Notification::UserInfo{{"height", 336.0}}};
    EXPECT_EQ(withInfo.userInfoValue<double>("height"), 336.0);
    // The lookup matches the stored type exactly, so a double is not read as an int.
    EXPECT_EQ(withInfo.userInfoValue<int>("height"), std::nullopt) << "another type";
    EXPECT_EQ(withInfo.userInfoValue<double>("width"), std::nullopt);
    // A notification without user info yields nullopt for any key.
    EXPECT_EQ((Notification{"Frame", nullptr, std::nullopt}.userInfoValue<double>("height")), std::nullopt);
}

}  // namespace
