// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ChildDialogs.h"

#include "rules/TopicNames.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zarandel {

namespace {
// The Pets topic is all animals; the Farm's last item is its tractor.
constexpr std::pair<const char *, int> AnimalTopics[] = {{"Pets", 10}, {"Farm", 9}};
const QSize ListIcon(88, 62);
const QSize PlayerIcon(150, 106);
constexpr int PlayersARow = 4;
constexpr int MaxNameLength = 40;
} // namespace

// Tries the name as given first, then the name jpgPictureName makes of it; the second load runs
// only when the first left the pixmap null, and a null pixmap comes back when both fail.
QPixmap animalPixmap(const QString &picturesFolder, const QString &animal)
{
    QPixmap pixmap(picturesFolder + animal);
    if (pixmap.isNull())
        pixmap.load(picturesFolder + jpgPictureName(animal));
    return pixmap;
}

QStringList animalPictures(const QString &picturesFolder)
{
    QStringList animals;
    // Walks the table in order, items 0 to count − 1 of each topic, so at most 10 + 9 = 19 names
    // come back; a name is kept when its file or its .jpg form exists in the folder, so a missing
    // picture leaves a gap rather than a blank icon.
    for (const auto &[topic, count] : AnimalTopics)
        for (int item = 0; item < count; ++item) {
            const QString name = itemPictureName(QLatin1String(topic), item);
            if (QFileInfo::exists(picturesFolder + name) || QFileInfo::exists(picturesFolder + jpgPictureName(name)))
                animals << name;
        }
    return animals;
}

ChildrenDialog::ChildrenDialog(ProgressDatabase &database, const QString &picturesFolder, QWidget *parent)
    : QDialog(parent), m_db(database), m_pictures(picturesFolder), m_children(new QListWidget),
      m_animals(new QListWidget), m_name(new QLineEdit), m_problem(new QLabel)
{
    setWindowTitle(tr("Children"));
    m_children->setObjectName(QStringLiteral("children"));
    m_children->setIconSize(ListIcon);
    m_animals->setObjectName(QStringLiteral("animals"));
    m_animals->setViewMode(QListView::IconMode);
    m_animals->setIconSize(ListIcon);
    m_animals->setMovement(QListView::Static);
    m_animals->setResizeMode(QListView::Adjust);
    // Room for five icons side by side: 5 × (88 + 12) = 500 pixels.
    m_animals->setMinimumWidth(5 * (ListIcon.width() + 12));
    for (const QString &animal : animalPictures(m_pictures)) {
        auto *item = new QListWidgetItem(QIcon(animalPixmap(m_pictures, animal)), QString(), m_animals);
        // The icon has no text, so the picture name stored under Qt::UserRole is what chosenAnimal
        // and childSelected compare.
        item->setData(Qt::UserRole, animal);
    }
    // Preselecting the first picture gives Add an animal even when the teacher never clicks one;
    // with no pictures found, chosenAnimal gives an empty string.
    if (m_animals->count() > 0)
        m_animals->setCurrentRow(0);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMaxLength(MaxNameLength);
    m_name->setPlaceholderText(tr("First name"));

    auto *add = new QPushButton(tr("Add"));
    auto *change = new QPushButton(tr("Change"));
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(add, &QPushButton::clicked, this, &ChildrenDialog::addChild);
    connect(change, &QPushButton::clicked, this, &ChildrenDialog::changeChild);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_children, &QListWidget::currentRowChanged, this, &ChildrenDialog::childSelected);

    auto *edit = new QVBoxLayout;
    edit->addWidget(new QLabel(tr("First name:")));
    edit->addWidget(m_name);
    edit->addWidget(new QLabel(tr("Picture:")));
    edit->addWidget(m_animals);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(change);
    buttons->addStretch();
    edit->addLayout(buttons);
    auto *columns = new QHBoxLayout;
    columns->addWidget(m_children, 1);
    columns->addLayout(edit, 2);
    // Said where the teacher looks, under the buttons she pressed.
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    // Plain text, since the message can carry the database's own words, which must not be read as
    // rich-text markup.
    m_problem->setTextFormat(Qt::PlainText);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    m_problem->setPalette(warning);
    m_problem->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_problem);
    layout->addWidget(close);
    fill();
}

// Returns true only for an empty message, so `return say(reason)` in Add and Change both shows the
// reason and reports failure.
bool ChildrenDialog::say(const QString &problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    return problem.isEmpty();
}

// Rebuilds the list from m_db.children(); each row holds the child's id under Qt::UserRole, which
// changeChild sends back, and its animal under UserRole + 1, which childSelected uses to reselect
// the picture. Clearing drops the current row, so callers reselect afterwards.
void ChildrenDialog::fill()
{
    m_children->clear();
    for (const Child &child : m_db.children()) {
        auto *item = new QListWidgetItem(QIcon(animalPixmap(m_pictures, child.animal)), child.name, m_children);
        item->setData(Qt::UserRole, child.id);
        item->setData(Qt::UserRole + 1, child.animal);
    }
}

QString ChildrenDialog::chosenAnimal() const
{
    const QListWidgetItem *item = m_animals->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ChildrenDialog::childSelected()
{
    const QListWidgetItem *item = m_children->currentItem();
    // Clearing the list in fill can leave no current row; the name and picture fields then keep
    // what they showed.
    if (!item)
        return;
    m_name->setText(item->text());
    const QString animal = item->data(Qt::UserRole + 1).toString();
    // When the child's animal is not among the pictures found, the selection stays as it was, and
    // a Change would store that other picture.
    for (int i = 0; i < m_animals->count(); ++i)
        if (m_animals->item(i)->data(Qt::UserRole).toString() == animal)
            m_animals->setCurrentRow(i);
}

bool ChildrenDialog::addChild()
{
    // simplified() trims and collapses inner whitespace: "  a   b " becomes "a b"; a name of only
    // spaces becomes empty and is ignored without a message, leaving any earlier one shown.
    const QString name = m_name->text().simplified();
    if (name.isEmpty())
        return false;
    // An id of 0 means nothing was added; trouble() then tells a refusal from the other failures.
    if (m_db.addChild(name, chosenAnimal()) == 0) {
        // A name given already is for the teacher to change, not to try again.
        if (m_db.trouble() == ProgressDatabase::Trouble::Refused) {
            fill();  // added a moment ago at another computer, perhaps
            return say(tr("%1 was not added: %2.").arg(name, m_db.failure()));
        }
        return say(tr("%1 was not added: %2. Nothing was changed; try again later.")
                       .arg(name, m_db.failure()));
    }
    say({});
    fill();
    // Selecting the last row of the refreshed list fires childSelected, which fills the name and
    // picture from that row.
    m_children->setCurrentRow(m_children->count() - 1);
    emit childrenChanged();
    return true;
}

bool ChildrenDialog::changeChild()
{
    const QListWidgetItem *item = m_children->currentItem();
    const QString name = m_name->text().simplified();
    if (!item || name.isEmpty())
        return false;
    // The row is read before fill(), which clears the list; item is also used only before fill(),
    // which deletes it.
    const int row = m_children->currentRow();
    // The child keeps its id while name and picture are replaced together; a failure message names
    // the child as listed, not the name typed.
    if (!m_db.updateChild({item->data(Qt::UserRole).toLongLong(), name, chosenAnimal()}))
        return say(m_db.trouble() == ProgressDatabase::Trouble::Refused
                       ? tr("%1 was not changed: %2.").arg(item->text(), m_db.failure())
                       : tr("%1 was not changed: %2. Nothing was changed; try again later.")
                             .arg(item->text(), m_db.failure()));
    say({});
    fill();
    m_children->setCurrentRow(row);
    emit childrenChanged();
    return true;
}

WhoIsPlaying::WhoIsPlaying(const std::vector<Child> &children, const QString &picturesFolder, QWidget *parent)
    : QDialog(parent), m_list(children), m_pictures(picturesFolder), m_grid(new QGridLayout)
{
    setWindowTitle(tr("Who is playing?"));
    fill();
    auto *nobody = new QPushButton(tr("Nobody"));
    nobody->setObjectName(QStringLiteral("nobody"));
    connect(nobody, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addWidget(nobody, 0, Qt::AlignRight);
    // Wide enough for its title, however few children there are.
    setMinimumWidth(320);
}

void WhoIsPlaying::fill()
{
    // takeAt(0) until the grid is empty removes every item; each button and its layout item are
    // deleted, so a refill leaves no stale buttons.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < int(m_list.size()); ++i) {
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("child%1").arg(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(animalPixmap(m_pictures, m_list[std::size_t(i)].animal)));
        button->setIconSize(PlayerIcon);
        button->setText(m_list[std::size_t(i)].name);
        QFont font = button->font();
        font.setPointSize(font.pointSize() + 6);
        button->setFont(font);
        // The lambda holds the index, not the child, so choose reads m_list at click time.
        connect(button, &QToolButton::clicked, this, [this, i] { choose(i); });
        // Four per row, filled row by row: child 5 goes to row 1, column 1; child 3 to row 0,
        // column 3.
        m_grid->addWidget(button, i / PlayersARow, i % PlayersARow);
    }
}

void WhoIsPlaying::setChildren(const std::vector<Child> &children)
{
    // The four-iterator std::equal also compares lengths, so a child added or removed counts as a
    // change; when ids, names and animals all match in order, the buttons are left as they are.
    const bool same = std::equal(children.begin(), children.end(), m_list.begin(), m_list.end(),
                                 [](const Child &a, const Child &b) {
                                     return a.id == b.id && a.name == b.name && a.animal == b.animal;
                                 });
    if (same)
        return;
    m_list = children;
    fill();
    adjustSize();
}

void WhoIsPlaying::choose(int i)
{
    // An index outside the list leaves the dialog open and m_chosen unchanged.
    if (i < 0 || i >= int(m_list.size()))
        return;
    m_chosen = m_list[std::size_t(i)];
    accept();
}

} // namespace zarandel
