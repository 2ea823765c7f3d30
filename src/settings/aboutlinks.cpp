/*
 * Reads the contact settings and turns a clicked one into a URL, or into an invalid URL when the
 * text does not have the expected form.
 */
#include "settings/aboutlinks.h"
#include "settings/inifile.h"

#include <QRegularExpression>

AboutLinks ReadAboutLinks()
{
    AboutLinks l;
    l.web = Ini::read(QStringLiteral("AboutWeb")).trimmed();
    for (int i = 1; i <= 4; ++i)
        l.mails << Ini::read(QStringLiteral("AboutMail%1").arg(i)).trimmed();
    return l;
}

QUrl WebLinkUrl(const QString &address)
{
    QString a = address.trimmed();
    if (a.isEmpty())
        return {};
    // Without this prefix a bare host would parse as a relative path and have no host.
    if (!a.contains(QStringLiteral("://")))
        a = QStringLiteral("http://") + a;
    const QUrl url(a, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
        return {};
    return url;
}

QUrl MailLinkUrl(const QString &address)
{
    const QString a = address.trimmed();
    // Exactly one @ with text on both sides. Excluding ? and & keeps a setting from adding mail
    // fields such as a subject.
    static const QRegularExpression shape(QStringLiteral("^[^@\\s?&#:/\\\\]+@[^@\\s?&#:/\\\\]+$"));
    if (!shape.match(a).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    return url;
}
