#pragma once
// The venue's own data: the one row of [用户信息].
#include "data/database.h"

#include <QString>

struct CompanyInfo {
    QString name, phone, email, website, address;
};

// The row's values; an empty column (or no row) gives empty texts.
CompanyInfo ReadCompanyInfo(Database &db);
// Stores the trimmed values in the one row; a name of nothing but blanks is
// refused with "公司名称不能为空！". Returns what was stored.
CompanyInfo SaveCompanyInfo(Database &db, const CompanyInfo &info);
