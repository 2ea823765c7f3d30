#pragma once
// The current operator (OperatorName): set at login and at shift change, read
// by every rights check and by every row that records who did something.
#include <QString>

namespace Session {
inline const QString kSuperUser = QStringLiteral("超级用户");
QString operatorName();
void setOperatorName(const QString &name);
// the venue's name as read at login (receipts, titles)
QString companyName();
void setCompanyName(const QString &name);
}
