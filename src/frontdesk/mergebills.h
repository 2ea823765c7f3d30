#pragma once
// Merging bills: the courts picked into the merge area ("合并区2") take the
// main court's bill number; each keeps its own row, lines and total.
#include "data/database.h"

// Empties both work tables and fills the left one from every open bill.
void FillMergeLeft(Database &db);
// Moves one row (bill number and court) from one work table to the other.
void MoveToMergeArea(Database &db, const QString &billNo, const QString &courtNo);
void MoveBackFromMergeArea(Database &db, const QString &billNo, const QString &courtNo);
RowSet MergeLeftRows(Database &db, const QString &courtFilter);   // filter: court number contains it
RowSet MergeRightRows(Database &db);

// Gives every picked court but the main one the main bill number: its lines,
// the commission rows of those lines (by line id) and its open-bill row, all
// in one unit of work. A main court without an open bill is refused.
void MergeBills(Database &db, const QString &mainCourt);
