// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Class database...": where the class's children and games are kept. A
// server (its name, or a socket folder), a database and a user; empty
// server: this computer only. No password is asked for or kept: the user's
// ~/.pgpass gives it to the server. "Test" connects on a thread of its own
// and says plainly what failed, while the window stays alive.
#include "progress/ClassAddress.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

namespace zarandel {

class ClassDatabaseDialog : public QDialog
{
    Q_OBJECT
public:
    // `uri` is the address kept in the options, empty for none.
    explicit ClassDatabaseDialog(const QString &uri, QWidget *parent = nullptr);
    ~ClassDatabaseDialog() override;

    // The address the fields make; empty when the server is left empty.
    QString uri() const;
    QLineEdit *server() const { return m_server; }
    QLineEdit *database() const { return m_database; }
    QLineEdit *user() const { return m_user; }
    // What the last test found; "Testing..." while it runs.
    QLabel *result() const { return m_result; }
    bool testing() const { return m_thread != nullptr; }
    // The Test key's work.
    void test();

private:
    QLineEdit *m_server;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLabel *m_result;
    QPushButton *m_test;
    QThread *m_thread = nullptr;
    QStringList m_options;  // the address's other words (sslmode=...), kept
};

} // namespace zarandel
