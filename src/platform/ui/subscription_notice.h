#pragma once

// The school's emblem with the invitation to its subscription account.

#include <QWidget>

namespace chengyue {

class SubscriptionNotice : public QWidget {
 public:
  explicit SubscriptionNotice(QWidget* parent);
};

}  // namespace chengyue
