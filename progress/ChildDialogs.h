// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's dialogs: the teacher's list of children (a first name and
// an animal picture each), and the question "who is playing?", answered by
// a click on an animal. The animals are the Pets and Farm pictures of the
// pack, so a child meets the same drawings in the games.
#include "progress/ProgressDatabase.h"

#include <QDialog>
#include <QPixmap>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zarandel {

// The animals a child may be shown by, as picture names of the pack
// ("Pets/Pets0.bmp"), those whose picture can be loaded.
QStringList animalPictures(const QString &picturesFolder);
// The picture of an animal (its .bmp or its .jpg); null when neither loads.
QPixmap animalPixmap(const QString &picturesFolder, const QString &animal);

class ChildrenDialog : public QDialog
{
    Q_OBJECT
public:
    ChildrenDialog(ProgressDatabase &database, const QString &picturesFolder, QWidget *parent = nullptr);

    QListWidget *children() const { return m_children; }
    QListWidget *animals() const { return m_animals; }
    QLineEdit *name() const { return m_name; }
    // Why the last Add or Change did nothing; hidden when it worked.
    QLabel *problem() const { return m_problem; }
    // The buttons' work, for the buttons and for tests.
    bool addChild();
    bool changeChild();

signals:
    // A child was added, changed or forgotten.
    void childrenChanged();

private:
    void fill();
    void childSelected();
    QString chosenAnimal() const;
    // Shows why a change failed, or hides the last one said; true when none.
    bool say(const QString &problem);

    ProgressDatabase &m_db;
    QString m_pictures;
    QListWidget *m_children;
    QListWidget *m_animals;
    QLineEdit *m_name;
    QLabel *m_problem;
};

class WhoIsPlaying : public QDialog
{
    Q_OBJECT
public:
    WhoIsPlaying(const std::vector<Child> &children, const QString &picturesFolder, QWidget *parent = nullptr);
    // The child clicked; none after "Nobody" or Escape.
    std::optional<Child> chosen() const { return m_chosen; }
    // Clicks the picture of child i, as a child does.
    void choose(int i);
    // The children as now listed: one added on another computer while the
    // question was open is offered too.
    void setChildren(const std::vector<Child> &children);

private:
    void fill();

    std::vector<Child> m_list;
    std::optional<Child> m_chosen;
    QString m_pictures;
    QGridLayout *m_grid;
};

} // namespace zarandel
