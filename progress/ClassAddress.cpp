// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace zarandel {

namespace {
// A server that does not answer is given up after this many seconds: the
// games wait in the local file meanwhile, and the teacher is not kept waiting.
constexpr int DefaultConnectTimeoutS = 4;

// libpq's quoting of a value in its "key=value" words.
QString quoted(QString value)
{
    // Backslashes are doubled before quotes are escaped; the other order would double the
    // backslash just added. it's becomes 'it\'s'.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// QT_TRANSLATE_NOOP only marks the text for translation; it is translated where used, under the
// same context.
const char *const PasswordRefused = QT_TRANSLATE_NOOP("zarandel::ClassAddress",
    "the class database's address holds a password. Zarandel never keeps a password: remove it from the "
    "address and put it in the file .pgpass of the user's home folder (readable by that user only)");
} // namespace

ClassAddress ClassAddress::parse(const QString &uri)
{
    ClassAddress a;
    // Surrounding spaces are dropped, StrictMode makes a malformed address invalid instead of
    // repairing it, and both scheme spellings are accepted.
    const QUrl url(uri.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))) {
        a.problem = QCoreApplication::translate("zarandel::ClassAddress", "the class database's address is not a PostgreSQL address "
                                                                          "(postgresql://user@server/database)");
        return a;
    }
    // Checked before any part is read, so an address with a password yields an address with no
    // parts at all.
    if (!url.password().isEmpty()) {
        a.problem = QCoreApplication::translate("zarandel::ClassAddress", PasswordRefused);
        return a;
    }
    a.host = url.host(QUrl::FullyDecoded);
    // -1 when the address names no port.
    a.port = url.port();
    a.user = url.userName(QUrl::FullyDecoded);
    // The path without its leading "/": "/class" gives "class", and no path gives an empty name.
    a.database = url.path(QUrl::FullyDecoded).mid(1);
    // Only lowercase letters and underscores: sslmode passes, SSL-Mode is refused, so no key can
    // hold characters that would break the key=value words.
    static const QRegularExpression Key(QStringLiteral("^[a-z_]+$"));
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("password")) {
            a.problem = QCoreApplication::translate("zarandel::ClassAddress", PasswordRefused);
            return a;
        }
        if (!Key.match(key).hasMatch()) {
            a.problem = QCoreApplication::translate("zarandel::ClassAddress", "the class database's address has an option Zarandel cannot pass on (%1)").arg(key);
            return a;
        }
        // These four keys override the same parts of the URI, so ?host=/a/folder replaces the
        // empty host; a port that is not a number gives 0, which connectOptions leaves out.
        if (key == QLatin1String("host"))
            a.host = value;
        else if (key == QLatin1String("port"))
            a.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            a.database = value;
        else if (key == QLatin1String("user"))
            a.user = value;
        else
            a.options << key + QLatin1Char('=') + value;
    }
    // Qt hands the words to libpq with every ";" made a space.
    for (const QString &part : QStringList{a.host, a.database, a.user} + a.options)
        if (part.contains(QLatin1Char(';'))) {
            a.problem = QCoreApplication::translate("zarandel::ClassAddress", "the class database's address holds a \";\", which Zarandel cannot pass on");
            return a;
        }
    return a;
}

QString ClassAddress::uriOf(const QString &server, const QString &database, const QString &user,
                            const QStringList &options)
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user.trimmed());
    const QString where = server.trimmed();
    QUrlQuery query;
    // A server beginning with "/" is a socket folder: the URL host stays empty and the folder goes
    // in the query as host.
    if (where.startsWith(QLatin1Char('/'))) {
        url.setHost(QString());
        query.addQueryItem(QStringLiteral("host"), where);
    } else {
        // Only a colon after the first character with digits after it makes a port:
        // "school-server:5433" gives host school-server and port 5433, while "server:abc" stays
        // whole as the host.
        const qsizetype colon = where.lastIndexOf(QLatin1Char(':'));
        bool numeric = false;
        const int port = colon > 0 ? where.mid(colon + 1).toInt(&numeric) : -1;
        url.setHost(numeric ? where.left(colon) : where);
        if (numeric)
            url.setPort(port);
    }
    url.setPath(QLatin1Char('/') + database.trimmed());
    for (const QString &option : options) {
        // Split at the first "=", so a value may itself hold "=".
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        query.addQueryItem(option.left(eq), option.mid(eq + 1));
    }
    url.setQuery(query);
    QString uri = url.toString(QUrl::FullyEncoded);
    // QUrl leaves out the "@" of a user with no host; libpq needs it.
    if (url.host().isEmpty() && !url.userName().isEmpty() && !uri.contains(QLatin1Char('@')))
        uri.replace(QStringLiteral("postgresql://"), QStringLiteral("postgresql://%1@").arg(user.trimmed()));
    return uri;
}

QString ClassAddress::serverName() const
{
    // An empty host is shown as localhost, and a set port follows a colon: "school-server:5433".
    QString name = host.isEmpty() ? QStringLiteral("localhost") : host;
    if (port > 0)
        name += QStringLiteral(":%1").arg(port);
    return name;
}

QString ClassAddress::connectOptions() const
{
    // Words come in a fixed order, for example host='school-server' port=5433 dbname='class'
    // user='teacher' connect_timeout=4, then application_name.
    QStringList words;
    if (!host.isEmpty())
        words << QStringLiteral("host=") + quoted(host);
    if (port > 0)
        words << QStringLiteral("port=%1").arg(port);
    if (!database.isEmpty())
        words << QStringLiteral("dbname=") + quoted(database);
    if (!user.isEmpty())
        words << QStringLiteral("user=") + quoted(user);
    // Any connect_timeout among the options wins; the default of four seconds is added only when
    // none is given.
    bool timeout = false;
    for (const QString &option : options) {
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        timeout = timeout || option.left(eq) == QLatin1String("connect_timeout");
        words << option.left(eq + 1) + quoted(option.mid(eq + 1));
    }
    if (!timeout)
        words << QStringLiteral("connect_timeout=%1").arg(DefaultConnectTimeoutS);
    words << QStringLiteral("application_name='zarandel'");
    return words.join(QLatin1Char(' '));
}

} // namespace zarandel
