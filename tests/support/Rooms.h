// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activities' pages and the widgets on them as the tests reach them: by
// their object names on the window's canvas, where the activities built
// them. Null where no activity built the widget.
#include "mainwindow/MainForm.h"
#include "mainwindow/WindowStage.h"
#include "platform/ClickableLabel.h"

#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

namespace zarandel::test {

struct Rooms
{
    // Each rooms() call builds a new Rooms by looking the widgets up by name, so it shows the
    // canvas as it is at that moment. It does not own the widgets.
    explicit Rooms(const MainForm &form)
    {
        const QWidget *canvas = form.stage().canvas();
        const auto label = [canvas](const QString &name) {
            // findChild searches every descendant of the canvas, not only its direct children.
            return canvas->findChild<QLabel *>(name);
        };
        const auto numbered = [&label](const char *name, int count) {
            std::vector<QLabel *> list;
            for (int i = 0; i < count; ++i)
                list.push_back(label(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i)));
            return list;
        };
        Background_0 = label(QStringLiteral("Background_0"));
        // Looked up with a capital G, as the name stands; the other backgrounds use "Background".
        BackGround_1 = label(QStringLiteral("BackGround_1"));
        Background_2 = label(QStringLiteral("Background_2"));
        Background_3 = label(QStringLiteral("Background_3"));
        Background_4 = label(QStringLiteral("Background_4"));
        Background_5 = label(QStringLiteral("Background_5"));
        Picture1 = numbered("Picture1", 12);
        PictureBox = numbered("PictureBox", 12);
        // There are nineteen frames and nine sentence pictures, numbered from 0.
        PictureFrame = numbered("PictureFrame", 19);
        SentencePicture = numbered("SentencePicture", 9);
        // SentencePicture_12 is looked up on its own, outside the 0 to 8 range listed above.
        SentencePicture12 = label(QStringLiteral("SentencePicture_12"));
        RecorderButton1 = canvas->findChild<QPushButton *>(QStringLiteral("RecorderButton1"));
        RecorderButton2 = canvas->findChild<QPushButton *>(QStringLiteral("RecorderButton2"));
    }

    // A click on a picture, as its label reports it.
    static void click(const std::vector<QLabel *> &pictures, int i)
    {
        // at() throws std::out_of_range for an index past the list. The label must exist and be a
        // ClickableLabel. Emitting clicked runs whatever is connected to it, with no mouse event
        // involved.
        emit qobject_cast<ClickableLabel *>(pictures.at(std::size_t(i)))->clicked();
    }
    void pictureClicked(int i) const { click(Picture1, i); }
    void pictureBoxClicked(int i) const { click(PictureBox, i); }
    void cardClicked(int i) const { click(PictureFrame, i); }
    void sentencePictureClicked(int i) const { click(SentencePicture, i); }

    QLabel *Background_0, *BackGround_1, *Background_2, *Background_3, *Background_4, *Background_5;
    std::vector<QLabel *> Picture1, PictureBox, PictureFrame, SentencePicture;
    QLabel *SentencePicture12;
    QPushButton *RecorderButton1, *RecorderButton2;
};

// The form can be passed as a reference, a raw pointer or a unique_ptr. The pointer forms
// dereference the form without checking it.
inline Rooms rooms(const MainForm &form) { return Rooms(form); }
inline Rooms rooms(const MainForm *form) { return Rooms(*form); }
inline Rooms rooms(const std::unique_ptr<MainForm> &form) { return Rooms(*form); }

} // namespace zarandel::test
