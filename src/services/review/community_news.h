#pragma once

#include <string>

#include "platform/scene/component.h"

// Opens the community news, through the `MenuNav` on its object or under it, at the first lobby start and then at
// every sixth.
class CommunityNews : public Component {
public:
    static constexpr int kCountDown = 5;

    std::string NewsPath;
    int countDown = 0;

private:
    void Start() override;
};
