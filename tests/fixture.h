#pragma once
// Tests run against a real encrypted database made from the schema, in a
// temporary program folder of their own.
#include "data/clock.h"
#include "data/database.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

struct ShownMessage {
    QString text;
    MsgIcon icon;
    QString title;
};

// Records every message; answers confirmations from a queue and fails the
// test on a confirmation nobody expected.
class RecordingPrompter : public Prompter {
public:
    std::vector<ShownMessage> messages;
    std::deque<bool> answers;
    std::vector<QString> questions;

    void message(const QString &text, MsgIcon icon, const QString &title) override
    {
        messages.push_back({text, icon, title});
    }
    bool confirm(const QString &text, const QString &title) override
    {
        questions.push_back(text);
        messages.push_back({text, MsgIcon::Question, title});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QString last() const { return messages.empty() ? QString() : messages.back().text; }
    void clear()
    {
        messages.clear();
        questions.clear();
    }
};

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Database &db() { return DB(); }
    QString dir() const { return m_dir.path(); }
    // a value of a single-row query
    QVariant one(const QString &sql, const Params &p = {}) { return db().scalar(sql, p); }
    qint64 count(const QString &table)
    {
        return one(QStringLiteral("select count(*) from [%1]").arg(table)).toLongLong();
    }

    RecordingPrompter prompts;

public:
    static const QByteArray kKey;
    static const QString kSuperPassword;

private:
    QTemporaryDir m_dir;
};
