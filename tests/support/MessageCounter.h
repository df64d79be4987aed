// A component that counts how often its object was sent one named message, for tests of the
// parts that send them.
//     auto& bell = object.AddComponent<MessageCounter>("Ring");
//     ...
//     EXPECT_EQ(bell.heard, 1);
#pragma once

#include <string>

#include "engine/Component.h"

class MessageCounter final : public engine::Component {
public:
    explicit MessageCounter(std::string message) {
        Answer(std::move(message), [this] { ++heard; });
    }
    int heard = 0;
};
