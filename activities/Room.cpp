// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Room.h"

#include "mainwindow/Stage.h"
#include "platform/ClickableLabel.h"
#include "platform/Twips.h"

namespace zarandel {

// Builds one stage page and keeps the numbered pictures on it. addPicture appends to the public
// pictures vector and relays each picture's click as clicked(n), where n is that picture's slot.
// After a topic loads, fitPictures walks the same slots to hide, size and fill them.
Room::Room(Stage &stage, const QString &pageName, const QColor &background, bool clicksWaitForInput)
    : m_stage(stage), m_name(pageName), m_page(stage.addPage(pageName, background)), m_background(stage.page(m_page)),
      m_clicksWaitForInput(clicksWaitForInput)
{
}

void Room::addRecorderButton()
{
    m_stage.addRecorderButton(m_page);
}

void Room::fitPictures(int shown, int widthTwips, const std::function<void(int, QLabel &)> &fill)
{
    for (int i = 0; i < int(pictures.size()); ++i) {
        QLabel *picture = pictures[std::size_t(i)];
        // A null slot, kept for a stage with no window, is left alone.
        if (!picture)
            continue;
        if (i >= shown) {
            picture->hide();
            continue;
        }
        if (widthTwips > 0)
            picture->resize(px(widthTwips), picture->height());
        fill(i, *picture);
    }
}

ClickableLabel *Room::addPicture(const QString &name, int widthTwips, int heightTwips)
{
    // Taken before the push, n is the slot this picture fills: with three pictures already, the
    // new one is named name_3 and clicks as clicked(3).
    const int n = int(pictures.size());
    if (!m_background) {
        pictures.push_back(nullptr);
        return nullptr;
    }
    auto *picture = new ClickableLabel(m_background);
    picture->setObjectName(QStringLiteral("%1_%2").arg(name).arg(n));
    picture->resize(px(widthTwips), px(heightTwips));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setKeyboardReachable(true);
    connect(picture, &ClickableLabel::clicked, this, [this, n] { emit clicked(n); });
    pictures.push_back(picture);
    return picture;
}

} // namespace zarandel
