// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic chooser: 31 titles in three columns; a click previews a topic
// (its picture in the box, its title spoken), a double click or OK loads it,
// Cancel goes back to the topic in force when the chooser opened.
#include "mainwindow/WindowParts.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace zarandel {

class Timer;
class TopicLoader;

// What the topic chooser uses of the main window: the state it chooses
// in, the clock of its opening, the media that speaks a title, the commands
// it gives and the window it opens over.
struct GetWordsParts
{
    SharedState &state;
    Clock &clock;
    Media &media;
    WindowCommands &commands;
    QWidget &widget;
    GetWordsParts(const WindowParts &w)
        : state(w.state), clock(w.clock), media(w.media), commands(w.commands), widget(w.widget)
    {
    }
};

class GetWords : public QDialog
{
    Q_OBJECT
public:
    GetWords(GetWordsParts window, TopicLoader &loader);

    // Shows the chooser modally; returns once it has been hidden.
    void Open();
    // The topics as their pictures in a grid, for children who cannot read
    // yet: a click (or an arrow key) chooses and speaks the title, Return
    // or a double click loads. Off, the chooser is the titles.
    void setPicturesMode(bool on);
    bool picturesMode() const { return m_picturesMode; }

    std::array<QLabel *, 31> FileTitle{};
    std::array<QLabel *, 31> TopicPicture{};  // made the first time pictures are asked for
    QLabel *DemoPicture;
    QPushButton *Command1;  // OK
    QPushButton *Command2;  // Cancelar
    Timer *Timer1;          // prepares the chooser each time it opens
    int OpenedTopicIndex = -1;

    void TitleClick(int i);
    void TitleDoubleClick(int i);
    void OkClick();
    void CancelClick();

protected:
    void reject() override;  // Escape or the window closing: as Cancel
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepare();
    void paintTitles(int green);
    void selectTopic();
    void buildTopicPictures();
    void showAs(bool pictures);
    bool m_picturesMode = false;
    GetWordsParts m;
    TopicLoader &m_loader;
};

} // namespace zarandel
