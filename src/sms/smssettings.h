#pragma once
// The two notice switches of "短信设置" (a single row that ships with the
// database and is only updated).
#include "data/database.h"

// Stores both switches in every row and copies them to the gateway state.
void SaveSmsFlags(Database &db, bool onConsume, bool onRecharge);
