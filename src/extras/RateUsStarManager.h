// The rate-us dialog: a row of five stars to tap, the rate-us button for a rating of at least
// `numberOfStarsToAcceptReview` stars and the write-us button below it, the feedback e-mail,
// and a short demonstration that fills the stars one by one and settles on four. A star is lit
// when its image's alpha is 1. The rating is not saved.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace extras {

class RateUsStarManager final : public engine::Component {
public:
    float numberOfStarsToAcceptReview = 2.5f;
    std::vector<engine::Handle<ui::Image>> stars;
    engine::Handle<engine::GameObject> buttonRateUs;
    engine::Handle<engine::GameObject> buttonWriteUs;
    std::string mailto;
    std::string subject;
    std::string body;
    // The store page the rate-us button opens; nothing when empty.
    std::string storePage;

    void OnClicked(int num);
    void SendEmail();
    void test();
    void Rateus();

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, joined as they are.
    static std::string MailLink(const std::string& mailto, const std::string& subject,
                                const std::string& body);

protected:
    void Awake() override;

private:
    engine::Routine Demonstrate();
    engine::Routine Settle();
    void SetLit(std::size_t index, bool lit);
};

}  // namespace extras
