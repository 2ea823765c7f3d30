#pragma once
// Writes a new encrypted database from the schema kept with the program: every
// table and the rows that ship. Used by the build tool that makes the shipped
// data/sport.kvd and by the tests; the program itself never creates a table.
#include <QByteArray>
#include <QString>

QString SchemaScript();       // every CREATE TABLE
QString ShippedRowsScript();  // the rows that ship (without the super user)
void CreateDatabase(const QString &path, const QByteArray &key, const QString &superUserPassword);
