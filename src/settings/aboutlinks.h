#pragma once
// The supplier's web and mail addresses shown by the about window: settings
// of the INI file (section "kelvo", keys "AboutWeb", "AboutMail1".."AboutMail4"),
// with no built-in values.
#include <QString>
#include <QStringList>
#include <QUrl>

struct AboutLinks {
    QString web;
    QStringList mails;   // four entries, empty when not set
};

AboutLinks ReadAboutLinks();
// What a click opens: a web page (http or https; a bare host gets "http://")
// or a new mail to the address. Anything else gives an invalid URL, so a
// setting cannot start a program or open a local file.
QUrl WebLinkUrl(const QString &address);
QUrl MailLinkUrl(const QString &address);
