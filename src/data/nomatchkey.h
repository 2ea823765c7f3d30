#pragma once
#include <QString>

// A key no stored row has: a dataset opened with it reads no rows, which is
// how a grid is shown empty before anything is chosen.
inline const QString kNoMatchKey = QStringLiteral("XXXYYYZZZ");
