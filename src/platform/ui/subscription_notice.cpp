#include "platform/ui/subscription_notice.h"

#include <QBoxLayout>
#include <QLabel>

namespace chengyue {

SubscriptionNotice::SubscriptionNotice(QWidget* parent) : QWidget(parent) {
  constexpr int emblem_size = 96;

  auto* emblem = new QLabel(this);
  emblem->setPixmap(QPixmap(":/emblem.jpg"));
  emblem->setScaledContents(true);
  emblem->setFixedSize(emblem_size, emblem_size);

  // Seven characters to the line, so that it breaks after the school's name.
  auto* invitation = new QLabel("欢迎关注澄岳派微信订阅号", this);
  invitation->setAlignment(Qt::AlignCenter);
  invitation->setWordWrap(true);
  invitation->setFixedSize(90, 36);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(emblem, 0, Qt::AlignHCenter);
  layout->addWidget(invitation, 0, Qt::AlignHCenter);
}

}  // namespace chengyue
