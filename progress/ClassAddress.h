// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a class keeps its children and their games: a PostgreSQL server
// named by a libpq connection URI, as a school's administrator writes it
// ("postgresql://zarandel@school-server/zarandel", with "?host=/a/folder"
// for a Unix socket, "?sslmode=require" for TLS). The password is never
// part of it: libpq reads it from the user's own ~/.pgpass, which it
// refuses unless only its owner can read it; a URI that holds one is
// refused here, so that no password is ever written in the options file.
#include <QString>
#include <QStringList>

namespace zarandel {

struct ClassAddress
{
    // The parts of the URI; the query's options (sslmode=require, ...) as
    // libpq's "key=value" words.
    QString host;
    int port = -1;
    QString database;
    QString user;
    QStringList options;
    // Why the URI cannot be used, in words for the teacher; empty when it can.
    QString problem;

    static ClassAddress parse(const QString &uri);
    // The URI the Options window makes from what the teacher typed: a server
    // name (with ":port"), or a socket folder beginning with "/"; `options`
    // are the address's other words, kept as they were (sslmode=require).
    static QString uriOf(const QString &server, const QString &database, const QString &user,
                         const QStringList &options = {});

    bool usable() const { return problem.isEmpty(); }
    // The server as the teacher knows it: "school-server", or the socket folder.
    QString serverName() const;
    // libpq's connection words, each value quoted as libpq reads it, with a
    // short wait for a server that does not answer unless the URI sets one.
    QString connectOptions() const;
};

} // namespace zarandel
