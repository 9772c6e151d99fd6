// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressCommands.h"

#include "core/Logging.h"
#include "core/OptionTable.h"
#include "core/SharedState.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowEvents.h"
#include "platform/WholeFile.h"
#include "progress/ChildDialogs.h"
#include "progress/ClassDatabaseDialog.h"
#include "progress/ClassSummary.h"
#include "rules/TopicNames.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QCryptographicHash>
#include <QVBoxLayout>

namespace zarandel {

namespace {

// One fixed name, so each class page replaces the last one, and forgetChild() finds it by this
// name.
const QString ClassPageName = QStringLiteral("class.html");

// A short name of its own for each class database: its outbox is never
// sent to another server, whose children have other numbers.
QString outboxPath(const QString &databasePath, const QString &uri)
{
    // The first 12 hex digits of the SHA-1 of the address text, in a file beside the progress
    // file. Two spellings of one server therefore get two outboxes.
    const QByteArray hash = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("class-%1.sqlite").arg(QString::fromLatin1(hash)));
}

// A blank option gives a default ClassAddress. Any other text is parsed, and the constructor then
// checks usable() and problem.
ClassAddress addressIn(const ExtraOptions &options)
{
    const QString uri = optionValue(options, option::ClassDatabase).trimmed();
    return uri.isEmpty() ? ClassAddress{} : ClassAddress::parse(uri);
}

// True whenever the option holds any text, usable or not. Together with usable() it sorts a start
// into three cases: no server, an address that cannot be used, or a server.
bool namesServer(const ExtraOptions &options)
{
    return !optionValue(options, option::ClassDatabase).trimmed().isEmpty();
}

// Named by id rather than name, so two children with the same name never share a page.
QString childPageName(qint64 id)
{
    return QStringLiteral("child-%1.html").arg(id);
}

// The busy cursor while the teacher waits for the figures of the whole class.
class BusyCursor
{
public:
    // Restored in the destructor, so every way out of the scope puts the cursor back. Copying is
    // deleted because a copy would restore it twice.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

// m_db is the outbox when a usable server is named, and the progress file itself otherwise.
// m_recorder writes every game into m_db.
ProgressCommands::ProgressCommands(ProgressParts window, const QString &databasePath, ExtraOptions &options)
    : m_window(window), m_address(addressIn(options)),
      m_db(namesServer(options) && m_address.usable()
               ? outboxPath(databasePath, optionValue(options, option::ClassDatabase).trimmed())
               : databasePath),
      m_recorder(m_db, window.state, AskedBy(window.activities)), m_options(options),
      m_pagesFolder(QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("Progress")))
{
    // Both are members that can be replaced. By default a page opens through the desktop, and the
    // child is asked with WhoIsPlaying.
    openPage = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    askWho = [this](const std::vector<Child> &children) {
        WhoIsPlaying dialog(children, m_window.state.PicturesFolder, &m_window.widget);
        // While the dialog is shown, childrenRead can hand it the list the server just sent.
        m_asking = &dialog;
        dialog.exec();
        return dialog.chosen();
    };
    // Games an earlier run could not write wait beside the file, or, when
    // that folder could not take them either, in the session's own folder.
    const QString recordPath = m_db.path();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime file name hashes the absolute path of the record file, so two progress files
    // never share one waiting file.
    QStringList waitingPlaces{recordPath + QStringLiteral(".waiting")};
    if (!runtime.isEmpty())
        waitingPlaces << QDir(runtime).filePath(
            QStringLiteral("zarandel-%1.waiting")
                .arg(QString::fromLatin1(QCryptographicHash::hash(QFileInfo(recordPath).absoluteFilePath().toUtf8(),
                                                                  QCryptographicHash::Sha1).toHex().left(12))));
    m_recorder.waiting().setPlaces(waitingPlaces);
    // Taken in before the flushes below, so the games of an earlier run are written first, in
    // their order.
    m_recorder.waiting().takeKept();
    if (namesServer(options) && !m_address.usable()) {
        // Kept on this computer meanwhile, as without a class database.
        m_classProblem = tr("The class database is not used: %1. The children's progress is kept on "
                            "this computer until the address is mended (Options > Class database...).")
                             .arg(m_address.problem);
        qCWarning(lcProgress).noquote() << "progress: the class database is not used -" << m_address.problem;
    }
    // With a server, the outbox is opened even when it does not exist yet; the branch below only
    // opens a file that already exists. startClassLink() comes before flush() so that the flush
    // already sets the flushed callback to work and sends.
    if (namesServer(options) && m_address.usable()) {
        m_db.setChildrenCopied();
        m_db.open();
        startClassLink();
        m_recorder.flush();
    } else if (QFileInfo::exists(recordPath) && m_db.open()) {
        // No file yet: nobody has added a child, and nothing is made until someone does.
        m_recorder.flush();
    }
    // The saved choice applies from the start; later changes arrive through optionSwitched.
    setAskMissedFirst(optionOn(m_options, option::AskMissedFirst));

    const WindowEvents *events = &window.events;
    connect(events, &WindowEvents::childrenChosen, this, &ProgressCommands::openChildren);
    connect(events, &WindowEvents::progressChosen, this, &ProgressCommands::openProgress);
    connect(events, &WindowEvents::classDatabaseChosen, this, &ProgressCommands::openClassDatabase);
    connect(events, &WindowEvents::optionSwitched, this, [this](const QString &key, bool on) {
        if (key == QLatin1String(option::AskMissedFirst))
            setAskMissedFirst(on);
    });
    // Connected after the topic chooser: it has answered when this runs.
    connect(events, &WindowEvents::topicChooserRequested, this, &ProgressCommands::askWhoIsPlaying);
}

// The game under way is written on exit, or kept waiting on disk when it cannot be written.
ProgressCommands::~ProgressCommands()
{
    m_recorder.flush();
}

// m_server is the window's own connection to the server. It is opened only by ensureOpen(), when
// the teacher asks for the class. The link's callbacks run on the window's thread.
void ProgressCommands::startClassLink()
{
    m_server = std::make_unique<ProgressDatabase>(m_address);
    m_link = std::make_unique<ClassLink>(m_db.path(), m_address);
    // The copy in the outbox is what askWhoIsPlaying() reads, so the question never waits on the
    // network.
    m_link->childrenRead = [this](const std::vector<Child> &children) {
        m_db.copyChildren(children);
        if (m_asking)
            m_asking->setChildren(children);
    };
    m_link->historyRead = [this](qint64 child, const QString &topic, const std::vector<StoredPlay> &plays) {
        m_recorder.setHistory(child, topic, plays);
    };
    // The server has them now, and the history just read holds them: they
    // leave the outbox in the same step, so none is counted twice or missed.
    m_link->gamesSent = [this](const QStringList &sent) {
        for (const QString &uid : sent)
            m_db.removeGame(uid);
    };
    // Games that wait are tried again at each game's end, topic and start;
    // the children are read again then too, for the next "Who is playing?".
    m_recorder.flushed = [this] {
        m_link->send();
        m_link->readChildren();
    };
    m_link->readChildren();
    m_link->send();
}

void ProgressCommands::setAskMissedFirst(bool on)
{
    m_recorder.setAskMissedFirst(on);
}

// Nothing is asked when the topic chooser was cancelled or no topic was chosen. With no children
// known, the child is set to none and no dialog appears.
void ProgressCommands::askWhoIsPlaying()
{
    const SharedState &s = m_window.state;
    if (s.TopicCancelled || s.TopicCode.isEmpty())
        return;
    // The children as the class database last listed them: the child's
    // question never waits for the server. The list is read again for the
    // next time.
    const std::vector<Child> children = m_db.children();
    if (m_link)
        m_link->readChildren();
    if (children.empty()) {
        setChild(std::nullopt);
        return;
    }
    setChild(askWho(children));
}

// The recorder is set first, because both the corner label and watch() read its child. An id of 0
// stops the reading of that child's history.
void ProgressCommands::setChild(std::optional<Child> child)
{
    m_recorder.setChild(std::move(child));
    showChildInCorner();
    if (m_link)
        m_link->watch(m_recorder.child() ? m_recorder.child()->id : 0, m_window.state.TopicCode);
}

// Only a QMainWindow has a menu bar to carry the name. The label is made once, and adjustSize()
// makes room for the new text.
void ProgressCommands::showChildInCorner()
{
    auto *main = qobject_cast<QMainWindow *>(&m_window.widget);
    if (!main)
        return;
    if (!m_corner) {
        m_corner = new QLabel;
        m_corner->setObjectName(QStringLiteral("playingChild"));
        m_corner->setContentsMargins(6, 0, 8, 0);
        QFont bold = m_corner->font();
        bold.setBold(true);
        m_corner->setFont(bold);
        main->menuBar()->setCornerWidget(m_corner, Qt::TopRightCorner);
    }
    const std::optional<Child> &child = m_recorder.child();
    m_corner->setText(child ? child->name : QString());
    m_corner->setVisible(child.has_value());
    main->menuBar()->adjustSize();
}

// Reads every play of one child and sums them in the program. classSummary() is used for the whole
// class instead.
ChildProgress ProgressCommands::progressOf(const Child &child)
{
    return {child, summarise(classDatabase().plays(child.id), AskedBy(m_window.activities))};
}

std::vector<ChildProgress> ProgressCommands::classProgress()
{
    m_recorder.flush();  // the game under way counts too
    return classSummary(classDatabase(), AskedBy(m_window.activities));
}

// Returns an empty path when the page cannot be written, and leaves the reason in m_pageFailure
// for tellPageWritten().
QString ProgressCommands::storePage(const QString &fileName, const QString &html)
{
    QDir().mkpath(m_pagesFolder);
    const QString path = QDir(m_pagesFolder).filePath(fileName);
    if (!writeWholeFile(path, html.toUtf8(), &m_pageFailure)) {
        qCWarning(lcProgress).noquote() << "progress: cannot write" << path << "-" << m_pageFailure;
        return {};
    }
    return path;
}

QString ProgressCommands::writePage(const QString &fileName, const QString &html, bool *opened)
{
    const QString path = storePage(fileName, html);
    // opened is false when the write failed, when openPage is empty, or when it returned false.
    const bool open = !path.isEmpty() && openPage && openPage(QUrl::fromLocalFile(path));
    if (opened)
        *opened = open;
    return path;
}

// Says nothing when the page opened. Otherwise it shows a warning with the folder and the failure
// when nothing was written, or a note with the path, which can be selected.
void ProgressCommands::tellPageWritten(QWidget *over, const QString &path, bool opened)
{
    if (opened)
        return;
    // Nothing opened it (no web browser): say where it is, in words that can
    // be copied, so the teacher can open it another way.
    QMessageBox box(QMessageBox::Information, tr("Progress"), QString(), QMessageBox::Ok, over);
    if (path.isEmpty()) {
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("The page could not be written in %1: %2.")
                        .arg(QDir::toNativeSeparators(m_pagesFolder), m_pageFailure));
    } else {
        box.setText(tr("No web browser opened the page. It was written to:\n\n%1\n\n"
                       "Open this file with a web browser to see it.")
                        .arg(QDir::toNativeSeparators(path)));
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.exec();
}

// The flush makes the game under way count. For each picture the .bmp name is used when that file
// exists, and the .jpg name otherwise, without checking the .jpg.
QString ProgressCommands::writeChildPage(const Child &child, bool *opened)
{
    m_recorder.flush();
    const QString pictures = m_window.state.PicturesFolder;
    const PictureUrl picture = [&pictures](const QString &topic, bool sentence, int item) {
        const QString bmp = sentence ? sentencePictureName(topic, item) : itemPictureName(topic, item);
        const QString found = QFileInfo::exists(pictures + bmp) ? bmp : jpgPictureName(bmp);
        return QUrl::fromLocalFile(pictures + found).toString();
    };
    return writePage(childPageName(child.id), childPage(progressOf(child), picture, topicTitle), opened);
}

QString ProgressCommands::writeClassPage(bool *opened)
{
    QString html;
    {
        // The busy cursor covers only the summing and the HTML; it is restored before the browser
        // is asked to open the page.
        const BusyCursor busy;
        html = classPage(classProgress(), topicTitle);
    }
    return writePage(ClassPageName, html, opened);
}

bool ProgressCommands::exportCsv(const QString &path, QString *failure)
{
    const BusyCursor busy;
    return writeWholeFile(path, progressCsv(classProgress()), failure);
}

// The playing child is unset first, so no more games are recorded for a child being forgotten.
// Example: the child is removed and its own page deleted, but the class page cannot be rewritten.
// The result is then false, with that page's path in failure, even though the child is gone.
bool ProgressCommands::forgetChild(qint64 id, QString *failure)
{
    if (m_recorder.child() && m_recorder.child()->id == id)
        setChild(std::nullopt);
    ProgressDatabase &db = classDatabase();
    if (!db.forgetChild(id)) {
        if (failure)
            *failure = tr("The %1 could not be changed (%2): nothing was forgotten. Try again "
                          "later.").arg(m_server ? tr("class database") : tr("progress file"),
                                                    db.failure());
        return false;
    }
    // The link reads the server's children again, so the copy in the outbox loses the child too.
    if (m_link)
        m_link->readChildren();
    // A forgotten child's name must not stay on disk in the pages written
    // before: their own page goes, and the class page is written again
    // without them (not opened: the teacher did not ask to see it).
    QStringList kept;
    const QDir pages(m_pagesFolder);
    const QString own = pages.filePath(childPageName(id));
    if (QFileInfo::exists(own) && !QFile::remove(own))
        kept << own;
    const QString whole = pages.filePath(ClassPageName);
    if (QFileInfo::exists(whole)) {
        const BusyCursor busy;
        // storePage() rather than writePage(), so the page is rewritten but not opened.
        if (storePage(ClassPageName, classPage(classProgress(), topicTitle)).isEmpty())
            kept << whole;
    }
    if (kept.isEmpty())
        return true;
    for (QString &path : kept)
        path = QDir::toNativeSeparators(path);
    if (failure)
        *failure = tr("The child was forgotten, but these pages still show the name and could not be "
                      "changed; delete them yourself:\n%1").arg(kept.join(QLatin1Char('\n')));
    qCWarning(lcProgress).noquote() << "progress: pages of a forgotten child kept -" << kept.join(QStringLiteral(", "));
    return false;
}

// Opening the file flushes the games that waited for it. The server is connected only when there
// is one and it is not open yet. The result is false when either could not be opened.
bool ProgressCommands::ensureOpen()
{
    if (!m_db.isOpen()) {
        if (!m_db.open())
            return false;
        m_recorder.flush();  // games that waited for the file
    }
    if (!m_server || m_server->isOpen())
        return true;
    // The teacher asked for the class: connected now, within the address's short timeout.
    const BusyCursor busy;
    return m_server->open();
}

// Names are compared as strings: a set-aside file counts as unseen only when its name sorts after
// the one markSetAsideSeen() stored.
QStringList ProgressCommands::unseenSetAside() const
{
    const QString seen = optionValue(m_options, option::SetAsideSeen);
    QStringList unseen;
    for (const QString &path : m_db.setAsideFiles())
        if (QFileInfo(path).fileName() > seen)
            unseen << path;
    return unseen;
}

// One line per matter, joined with newlines. Example: one unsent game gives "1 game not yet sent
// ... It is sent ... it is kept".
QString ProgressCommands::notice() const
{
    QStringList said;
    if (!m_classProblem.isEmpty())
        said << m_classProblem;
    const std::size_t waiting = m_recorder.waiting().count();
    if (waiting > 0)
        said << tr("%1 not yet kept: %2. %3 kept as soon as the file can be written again.")
                    .arg(waiting == 1 ? tr("1 game") : tr("%1 games").arg(waiting),
                         m_recorder.waiting().why(), waiting == 1 ? tr("It is") : tr("They are"));
    const qint64 unsent = m_link ? m_link->waiting() : 0;
    if (unsent > 0)
        said << tr("%1 not yet sent to the class database: %2. %3 sent as soon as it can be reached; "
                   "until then %4 on this computer.")
                    .arg(unsent == 1 ? tr("1 game") : tr("%1 games").arg(unsent),
                         m_link->why(), unsent == 1 ? tr("It is") : tr("They are"),
                         unsent == 1 ? tr("it is kept") : tr("they are kept"));
    if (!m_db.isOpen() && !m_db.message().isEmpty())
        said << m_db.message();
    // The server's own message is shown only when no game waits to be sent, because the line about
    // unsent games already says why.
    if (m_server && !m_server->isOpen() && !m_server->message().isEmpty() && unsent == 0)
        said << m_server->message();
    for (const QString &path : unseenSetAside())
        said << tr("A damaged progress file was set aside as %1 and a new one started; the children "
                   "and games it held are not in the lists here.")
                    .arg(QDir::toNativeSeparators(path));
    return said.join(QLatin1Char('\n'));
}

// Stores the last unseen name, so the notice about these files is shown only until the Progress
// dialog has been closed once.
void ProgressCommands::markSetAsideSeen()
{
    const QStringList unseen = unseenSetAside();
    if (unseen.isEmpty())
        return;
    m_options.setValue(QLatin1String(option::SetAsideSeen), QFileInfo(unseen.last()).fileName());
    m_options.write();
}

// pauseForDialog() and resumeSteps() surround the modal dialog. The dialog opens even when the
// file could not be opened, with a warning giving the reason. After it closes, the children are
// read again from the server.
void ProgressCommands::openChildren()
{
    m_window.commands.pauseForDialog();
    ensureOpen();
    ProgressDatabase &db = classDatabase();
    ChildrenDialog dialog(db, m_window.state.PicturesFolder, &m_window.widget);
    if (!db.isOpen())
        QMessageBox::warning(&m_window.widget, tr("Children"), db.message());
    dialog.exec();
    if (m_link)
        m_link->readChildren();
    m_window.commands.resumeSteps();
}

// The address is stored only when accepted and different; this method does nothing beyond storing
// it.
void ProgressCommands::openClassDatabase()
{
    m_window.commands.pauseForDialog();
    ClassDatabaseDialog dialog(optionValue(m_options, option::ClassDatabase), &m_window.widget);
    if (dialog.exec() == QDialog::Accepted && dialog.uri() != optionValue(m_options, option::ClassDatabase)) {
        m_options.setValue(QLatin1String(option::ClassDatabase), dialog.uri());
        if (!m_options.write())
            QMessageBox::warning(&m_window.widget, tr("Class database"),
                                 tr("The choice could not be written to the options file; nothing was "
                                    "changed."));
    }
    m_window.commands.resumeSteps();
}

void ProgressCommands::openProgress()
{
    m_window.commands.pauseForDialog();
    ensureOpen();
    QDialog dialog(&m_window.widget);
    dialog.setWindowTitle(tr("Progress"));
    // The label is plain text, so file names in it are never read as markup. It is hidden when
    // there is nothing to say.
    auto *notes = new QLabel(notice());
    notes->setObjectName(QStringLiteral("notice"));
    notes->setWordWrap(true);
    notes->setTextFormat(Qt::PlainText);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes->setVisible(!notes->text().isEmpty());
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("children"));
    list->setIconSize(QSize(56, 40));
    // Rebuilds the list from the database and selects the first row, so the buttons have a child
    // without a click.
    auto fill = [this, list] {
        list->clear();
        for (const Child &child : classDatabase().children()) {
            auto *item = new QListWidgetItem(QIcon(animalPixmap(m_window.state.PicturesFolder, child.animal)),
                                             child.name, list);
            item->setData(Qt::UserRole, child.id);
        }
        list->setCurrentRow(0);
    };
    fill();
    // Builds a Child from the list row's id and name only, which is all the page and forget
    // actions use.
    auto selected = [this, list]() -> std::optional<Child> {
        const QListWidgetItem *item = list->currentItem();
        if (!item)
            return std::nullopt;
        return Child{item->data(Qt::UserRole).toLongLong(), item->text(), {}};
    };
    auto *page = new QPushButton(tr("Open page"));
    auto *whole = new QPushButton(tr("Class page"));
    auto *csv = new QPushButton(tr("Export..."));
    auto *forget = new QPushButton(tr("Forget this child"));
    connect(page, &QPushButton::clicked, &dialog, [this, selected, &dialog] {
        if (const auto child = selected()) {
            bool opened = false;
            const QString path = writeChildPage(*child, &opened);
            tellPageWritten(&dialog, path, opened);
        }
    });
    connect(list, &QListWidget::itemDoubleClicked, page, &QPushButton::click);
    connect(whole, &QPushButton::clicked, &dialog, [this, &dialog] {
        bool opened = false;
        const QString path = writeClassPage(&opened);
        tellPageWritten(&dialog, path, opened);
    });
    connect(csv, &QPushButton::clicked, &dialog, [this, &dialog] {
        const QString path = QFileDialog::getSaveFileName(&dialog, tr("Export progress"),
                                                          QDir::home().filePath(QStringLiteral("progress.csv")),
                                                          tr("CSV files (*.csv)"));
        QString failure;
        // An empty path means the save dialog was cancelled, and nothing is written.
        if (!path.isEmpty() && !exportCsv(path, &failure))
            QMessageBox::warning(&dialog, tr("Export progress"),
                                 tr("The file was not written: %1").arg(failure));
    });
    connect(forget, &QPushButton::clicked, &dialog, [this, selected, fill, &dialog] {
        const auto child = selected();
        if (!child)
            return;
        if (QMessageBox::question(&dialog, tr("Forget this child"),
                                  tr("Remove %1 and everything %1 played?").arg(child->name))
            != QMessageBox::Yes)
            return;
        QString failure;
        if (!forgetChild(child->id, &failure))
            QMessageBox::warning(&dialog, tr("Forget this child"), failure);
        // The list is refilled even after a failure, because the child may be gone while some
        // pages stayed.
        fill();
    });
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {page, whole, csv, forget})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *columns = new QHBoxLayout;
    columns->addWidget(list, 1);
    columns->addLayout(buttons);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(notes);
    layout->addLayout(columns);
    layout->addWidget(close);
    dialog.resize(480, 320);
    dialog.exec();
    // Marked seen only after the dialog closes, once the teacher has had the chance to read the
    // notice.
    markSetAsideSeen();
    m_window.commands.resumeSteps();
}

} // namespace zarandel
