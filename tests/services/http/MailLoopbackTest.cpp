/*
 * Follows a mailed card from the list to a top-up over loopback HTTP: the box loads its titles, a
 * touched row loads its detail, and the detail's button pays with the card it holds. The steps
 * share EmailVO::emailData, whose order matches the table rows, and the portal's own record
 * confirms what was read and paid.
 */
#include <string>
#include <vector>

#include "ServicesLoopbackFixture.h"
#include "com/security/model/EmailVO.h"
#include "engine/widgets/MenuItemSprite.h"
#include "services/EmailDetailView.h"
#include "services/EmailItem.h"
#include "services/EmailView.h"

namespace servicestest {
namespace {

using devportal::PortalServices;

TEST_F(ServicesLoopback, OpeningTheCardMailAndToppingUpFromIt) {
    configure(R"({"p":1})");
    eng::RefPtr<EmailView> box = EmailView::create(nullptr);
    scene->addChild(box.get(), 1000);
    box->show();
    ASSERT_TRUE(deliverAll());
    frame();
    ASSERT_EQ(EmailVO::emailData.size(), 2u);
    EXPECT_TRUE(EmailVO::isRequestListEmail);
    // The mail is found by id, so the test does not rely on the order in which the portal lists
    // its mails.
    unsigned cardRow = 0;
    while (cardRow < EmailVO::emailData.size() &&
           EmailVO::emailData[cardRow].id != PortalServices::kCardMailId)
        ++cardRow;
    ASSERT_LT(cardRow, EmailVO::emailData.size());
    auto* row = dynamic_cast<EmailItem*>(box->getTable()->cellAtIndex(cardRow));
    ASSERT_NE(row, nullptr);
    box->tableCellTouched(box->getTable(), row);
    ASSERT_TRUE(deliverAll());
    const auto details = eng::findAllOfType<EmailDetailView>(box.get());
    ASSERT_EQ(details.size(), 1u);
    EmailDetailView* detail = details[0];
    EXPECT_EQ(detail->getMail().type, 2);
    EXPECT_EQ(detail->getMail().pin, PortalServices::kMailPin);
    ASSERT_TRUE(detail->getTopUpButton()->isVisible());
    // Opening the mail also marks it read on the portal, and no other mail with it.
    EXPECT_EQ(services.readMails(lan), std::vector<int>{PortalServices::kCardMailId});

    DialogManager::getIns()->clearAllDialog();
    detail->onCopyClicked(nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_TRUE(dialogShows("Nạp thẻ thành công.")) << openDialog();
    EXPECT_EQ(UserVO::gold, kStartGold + PortalServices::kCardGold);
    // The card's PIN travels in the request but must not reach the log.
    EXPECT_FALSE(logContains(PortalServices::kMailPin));
    EXPECT_EQ(services.badSignatures(), 0);
}

}  // namespace
}  // namespace servicestest
