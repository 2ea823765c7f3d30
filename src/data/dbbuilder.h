#pragma once
// Writes a new encrypted database from the schema kept with the program: every
// table and the rows that ship. Used by the build tool that makes the shipped
// data/sport.kvd and by the tests; the program itself never creates a table.
#include <QByteArray>
#include <QString>

class Database;

QString SchemaScript();        // every CREATE TABLE and the indexes
QString IndexScript();         // the indexes alone, each "IF NOT EXISTS"
QString ShippedRowsScript();   // the rows that ship (without the super user)
void CreateDatabase(const QString &path, const QByteArray &key, const QString &superUserPassword);

// Gives a database written before an index was added the indexes it lacks.
// Run at every opening of the program's database; changes nothing when all exist.
void EnsureIndexes(Database &db);
