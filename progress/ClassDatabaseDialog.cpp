// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassDatabaseDialog.h"

#include "progress/ProgressDatabase.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace zarandel {

ClassDatabaseDialog::ClassDatabaseDialog(const QString &uri, QWidget *parent)
    : QDialog(parent), m_server(new QLineEdit), m_database(new QLineEdit), m_user(new QLineEdit),
      m_result(new QLabel), m_test(new QPushButton(tr("Test")))
{
    setWindowTitle(tr("Class database"));
    m_server->setObjectName(QStringLiteral("server"));
    m_database->setObjectName(QStringLiteral("database"));
    m_user->setObjectName(QStringLiteral("user"));
    m_test->setObjectName(QStringLiteral("test"));
    m_result->setObjectName(QStringLiteral("result"));
    m_server->setPlaceholderText(tr("school-server, or a socket folder; empty: this computer only"));
    if (!uri.isEmpty()) {
        const ClassAddress address = ClassAddress::parse(uri);
        // The port is put back after the host so the field reads as typed; a socket folder given
        // by ?host= comes back as the server text.
        m_server->setText(address.port > 0 ? QStringLiteral("%1:%2").arg(address.host).arg(address.port) : address.host);
        m_database->setText(address.database);
        m_user->setText(address.user);
        // Options other than host, port, dbname and user are not shown but kept, so uri() writes
        // them back unchanged.
        m_options = address.options;
        // An address that cannot be used still fills the fields, so the teacher can correct it.
        if (!address.usable())
            m_result->setText(tr("The address in the options cannot be used: %1.").arg(address.problem));
    } else {
        m_database->setText(QStringLiteral("zarandel"));
        m_user->setText(QStringLiteral("zarandel"));
    }
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::PlainText);
    // Selectable so the teacher can copy a server's error message.
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *intro = new QLabel(tr(
        "The children and their games can be kept on the school's PostgreSQL server, so that every computer of "
        "the room knows every child. The password is not kept here: it goes in the file .pgpass of the home "
        "folder, readable by its owner only. A change is used from the next start of Zarandel."));
    intro->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Server:"), m_server);
    form->addRow(tr("Database:"), m_database);
    form->addRow(tr("User:"), m_user);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addButton(m_test, QDialogButtonBox::ActionRole);
    connect(m_test, &QPushButton::clicked, this, &ClassDatabaseDialog::test);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

ClassDatabaseDialog::~ClassDatabaseDialog()
{
    // The finished handler that would call deleteLater does not run for a test still going, so the
    // thread is waited for and deleted here.
    if (m_thread) {
        // Ends within the address's connection timeout.
        m_thread->wait();
        delete m_thread;
    }
}

QString ClassDatabaseDialog::uri() const
{
    // Database and user are ignored when the server is empty: the empty address means the progress
    // stays on this computer.
    if (m_server->text().trimmed().isEmpty())
        return {};
    return ClassAddress::uriOf(m_server->text(), m_database->text(), m_user->text(), m_options);
}

void ClassDatabaseDialog::test()
{
    // One test at a time; the button is disabled too, but a direct call of test() is stopped here.
    if (m_thread)
        return;
    const QString address = uri();
    if (address.isEmpty()) {
        m_result->setText(tr("No server: the children's progress is kept on this computer only."));
        return;
    }
    m_result->setText(tr("Testing..."));
    m_test->setEnabled(false);
    // Shared by the worker, which writes it, and the finished handler, which reads it after the
    // thread ends, so either may be the last owner.
    auto said = std::make_shared<QString>();
    // Its own connection on its own thread: a server that does not answer
    // keeps only the answer waiting, not the window.
    m_thread = QThread::create([address, said] {
        // Only the address string crosses to the thread; the widgets are never touched there, and
        // the test opens a ProgressDatabase of its own.
        ProgressDatabase db{ClassAddress::parse(address)};
        if (db.open()) {
            const std::size_t children = db.children().size();
            *said = tr("It works: the class database is ready, with %1.")
                        .arg(children == 1 ? tr("1 child") : tr("%1 children").arg(children));
        } else if (db.trouble() == ProgressDatabase::Trouble::Unreachable
                   || db.trouble() == ProgressDatabase::Trouble::Login || db.message().isEmpty()) {
            *said = tr("It does not work: %1.").arg(db.failure());
        } else {
            *said = tr("It does not work. %1").arg(db.message());
        }
    });
    // finished is emitted on the worker thread; with this dialog as context the handler runs on
    // the window's thread, where the label may be changed.
    connect(m_thread, &QThread::finished, this, [this, said] {
        m_result->setText(*said);
        m_test->setEnabled(true);
        // deleteLater leaves the deletion to the event loop; clearing m_thread lets testing()
        // report false and a new test start.
        m_thread->deleteLater();
        m_thread = nullptr;
    });
    m_thread->start();
}

} // namespace zarandel
