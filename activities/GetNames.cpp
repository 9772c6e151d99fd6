// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/GetNames.h"

#include "activities/PlayerColours.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <initializer_list>

namespace zarandel {

namespace {

const std::array<const char *, PlayerColourCount> ColourNames{
    QT_TRANSLATE_NOOP("zarandel::GetNames", "red"),  QT_TRANSLATE_NOOP("zarandel::GetNames", "blue"),
    QT_TRANSLATE_NOOP("zarandel::GetNames", "magenta"), QT_TRANSLATE_NOOP("zarandel::GetNames", "yellow"),
    QT_TRANSLATE_NOOP("zarandel::GetNames", "cyan"), QT_TRANSLATE_NOOP("zarandel::GetNames", "green"),
    QT_TRANSLATE_NOOP("zarandel::GetNames", "orange")};

bool isLowerLetter(const QString &text)
{
    return text.size() == 1 && text[0] >= u'a' && text[0] <= u'z';
}

bool isUpperLetter(const QString &text)
{
    return text.size() == 1 && text[0] >= u'A' && text[0] <= u'Z';
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The dialog's own grey.
const QColor DialogGrey(224, 224, 224);

// A colour as a disabled control shows it: washed out towards the grey of
// the dialog.
QColor fadedColour(const QColor &colour)
{
    auto mix = [](int c, int g) { return (c + 3 * g) / 4; };
    return QColor(mix(colour.red(), DialogGrey.red()), mix(colour.green(), DialogGrey.green()),
                  mix(colour.blue(), DialogGrey.blue()));
}

// The text of a key box for a key's character code; empty for no key.
QString keyText(int code)
{
    return code > 0 ? QString(QChar(char16_t(code))) : QString();
}

} // namespace

GetNames::GetNames(ActivityContext &context, const std::vector<ActivityEntry> &activities)
    : ButtonDialog(&context.dialogParent), m(context), m_activities(activities)
{
    setObjectName(QStringLiteral("GetNames"));
    setFixedSize(pxSize(7785, 5175));
    setWindowColour(this, DialogGrey);
    // Every text of the dialog, the frames' titles included, inherits it.
    setFont(designFont(QStringLiteral("Comic Sans MS"), 12));

    auto frame = [this](const char *name, const QString &title, const QString &tip, int left) {
        auto *f = new QGroupBox(title, this);
        f->setObjectName(QString::fromLatin1(name));
        f->setToolTip(tip);
        f->setGeometry(pxRect(left, 120, 3735, 4215));
        return f;
    };
    Frame1 = frame("Frame1", QStringLiteral("Jugador 1"), tr(" Player 1 "), 120);
    Frame2 = frame("Frame2", QStringLiteral("Jugador 2"), tr(" Player 2 "), 3960);

    auto lineEdit = [this](QGroupBox *parent, int i, const QRect &place, int maxLength, const QString &accessible) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("TextBox_%1").arg(i));
        e->setGeometry(place);
        e->setMaxLength(maxLength);
        e->setAccessibleName(accessible);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, i] { textChange(i); });
        TextBox[std::size_t(i)] = e;
        return e;
    };
    auto keyLabel = [](QGroupBox *parent, const char *name) {
        auto *l = new QLabel(QStringLiteral("Llave:"), parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(pxRect(2160, 966, 735, 375));
        l->setToolTip(tr(" Key? "));
        return l;
    };

    // Tab order follows creation: player 1's name, key and colours, then
    // player 2's.
    for (int p = 0; p < 2; ++p) {
        QGroupBox *f = p == 0 ? Frame1 : Frame2;
        lineEdit(f, p, pxRect(120, 360, 3495, 495), 25, tr("Player %1 name").arg(p + 1));
        (p == 0 ? Label1 : Label4) = keyLabel(f, p == 0 ? "Label1" : "Label4");
        QLineEdit *keyBox = lineEdit(f, 2 + p, pxRect(3000, 960, 615, 495), 1, tr("Player %1 key").arg(p + 1));
        keyBox->setAlignment(Qt::AlignCenter);
        // Typing is filtered key by key; this keeps a pasted text out too.
        keyBox->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z]?")), keyBox));

        auto &options = p == 0 ? Option1 : Option2;
        auto &swatches = p == 0 ? Label2 : Label3;
        const QString optionName = p == 0 ? QStringLiteral("Option1_%1") : QStringLiteral("Option2_%1");
        const QString swatchName = p == 0 ? QStringLiteral("Label2_%1") : QStringLiteral("Label3_%1");
        for (int k = 0; k < PlayerColourCount; ++k) {
            const int top = 1500 + 360 * k;
            const QString colourName = tr("Player %1 %2").arg(p + 1).arg(tr(ColourNames[std::size_t(k)]));

            auto *option = new QRadioButton(f);
            option->setObjectName(optionName.arg(k));
            option->setGeometry(pxRect(360, top, 255, 255));
            option->setAccessibleName(colourName);
            connect(option, &QRadioButton::clicked, this, [this, p, k] { optionClick(p + 1, k); });
            options[std::size_t(k)] = option;

            auto *swatch = new ClickableLabel(f);
            swatch->setObjectName(swatchName.arg(k));
            swatch->setGeometry(pxRect(840, top, 2055, 255));
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            swatch->setAccessibleName(tr("%1 swatch").arg(colourName));
            setWindowColour(swatch, playerColour(k));
            QPalette faded = swatch->palette();
            faded.setColor(QPalette::Disabled, QPalette::Window, fadedColour(playerColour(k)));
            swatch->setPalette(faded);
            connect(swatch, &ClickableLabel::clicked, this, [this, p, k] { swatchClick(p + 1, k); });
            swatches[std::size_t(k)] = swatch;
        }
    }

    auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = makeCommandButton(this, name, caption, {left, 4440, 1215, 495});
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button("Command1", tr("OK"), 1440);
    Command1->setEnabled(false);
    Command2 = button("Command2", tr("Cancel"), 5160);
    // Return answers as the confirming button does; Tab moves between them.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &GetNames::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &GetNames::Command2Click);

    Timer1 = new Timer(m.clock, QStringLiteral("Timer1"), wait::DialogSetUpMs, this);
    connect(Timer1, &Timer::tick, this, &GetNames::timer1Tick);
}

void GetNames::Ask()
{
    Timer1->start();
    showCentredOver(this, &m.dialogParent);
}

void GetNames::timer1Tick()
{
    Timer1->stop();
    const SharedState &s = m.state;
    const bool snap = withKeys();
    // Only Snap is played with keys.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label4, TextBox[2], TextBox[3]})
        w->setVisible(snap);

    fill(0, s.Player1Name);
    fill(1, s.Player2Name);
    // Both key boxes are emptied before either is filled: key 1 put next to
    // what box 2 still holds from the last use would otherwise be refused as
    // the other player's key. Emptying never raises that refusal.
    fill(2, QString());
    fill(3, QString());
    fill(2, keyText(s.Player1Key));
    fill(3, keyText(s.Player2Key));

    // The colours live in memory only, but an index outside 0..6 would
    // select nothing: take the nearest colour.
    const int c1 = std::clamp(s.Player1Colour, 0, PlayerColourCount - 1);
    const int c2 = std::clamp(s.Player2Colour, 0, PlayerColourCount - 1);
    for (int k = 0; k < PlayerColourCount; ++k) {
        setColourFree(1, k, k != c2);
        setColourFree(2, k, k != c1);
    }
    Option1[std::size_t(c1)]->setChecked(true);
    Option2[std::size_t(c2)]->setChecked(true);
    m_colour = {c1, c2};

    // The first box still to fill, as the shared state has it.
    QLineEdit *focus = TextBox[0];
    if (s.Player1Name.isEmpty())
        focus = TextBox[0];
    else if (snap && s.Player1Key == 0)
        focus = TextBox[2];
    else if (s.Player2Name.isEmpty())
        focus = TextBox[1];
    else if (snap && s.Player2Key == 0)
        focus = TextBox[3];
    focus->setFocus();

    if (s.Player1Name.isEmpty())
        m.media.PlaySound(QStringLiteral("FG003.wav"));
    UpdatePlayersOk();
}

void GetNames::fill(int box, const QString &text)
{
    QLineEdit *e = TextBox[std::size_t(box)];
    // Setting the text a box already holds changes nothing and so signals
    // nothing; the box is still handled as if typed.
    if (e->text() == text)
        textChange(box);
    else
        e->setText(text);
}

bool GetNames::withKeys() const
{
    const int on = m.state.Activity;
    return on >= 0 && on < int(m_activities.size()) && m_activities[std::size_t(on)].playedWithKeys;
}

void GetNames::UpdatePlayersOk()
{
    bool ok = !m_name[0].isEmpty() && !m_name[1].isEmpty();
    if (withKeys())
        ok = ok && !TextBox[2]->text().isEmpty() && !TextBox[3]->text().isEmpty();
    Command1->setEnabled(ok);
}

bool GetNames::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto it = std::find(TextBox.begin(), TextBox.end(), watched);
        if (it != TextBox.end()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const int box = int(it - TextBox.begin());
            return box < 2 ? nameKey(box, key->key(), key->text()) : keyBoxKey(box, key->key(), key->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool GetNames::nameKey(int box, int key, const QString &text)
{
    const bool memory = !withKeys();
    if (isEnter(key)) {
        if (box == 0)
            (memory ? TextBox[1] : TextBox[2])->setFocus();
        else if (!memory)
            TextBox[3]->setFocus();
        else if (Command1->isEnabled())
            Command1->click();
        else
            TextBox[0]->setFocus();
        return true;
    }
    if (isLowerLetter(text)) {
        // Every word of a name starts with a capital: judged on the text the
        // letter follows, so a selection it replaces does not count.
        QLineEdit *e = TextBox[std::size_t(box)];
        const QString before = e->text().left(e->hasSelectedText() ? e->selectionStart() : e->cursorPosition());
        if (before.isEmpty() || before.endsWith(u' ')) {
            e->insert(text.toUpper());
            return true;
        }
    }
    return false;
}

bool GetNames::keyBoxKey(int box, int key, const QString &text)
{
    if (isEnter(key)) {
        if (box == 2)
            (TextBox[1]->text().isEmpty() ? TextBox[1] : TextBox[3])->setFocus();
        else if (Command1->isEnabled())
            Command1->click();
        else
            beep();
        return true;
    }
    if (key == Qt::Key_Backspace || isUpperLetter(text))
        return false;
    if (isLowerLetter(text)) {
        TextBox[std::size_t(box)]->insert(text.toUpper());
        return true;
    }
    // A printable character that is no letter A..Z; keys without one
    // (Tab, the arrows, Delete) keep their usual meaning.
    if (!text.isEmpty() && text[0].isPrint()) {
        beep();
        return true;
    }
    return false;
}

void GetNames::textChange(int box)
{
    if (box < 2) {
        m_name[std::size_t(box)] = TextBox[std::size_t(box)]->text();
        UpdatePlayersOk();
        return;
    }
    const int p = box - 2;
    const int q = 1 - p;
    QLineEdit *own = TextBox[std::size_t(box)];
    if (!own->text().isEmpty() && own->text() == TextBox[std::size_t(2 + q)]->text()) {
        beep();
        const SharedState &s = m.state;
        QString label = q == 0 ? s.Player1Name : s.Player2Name;
        if (label.isEmpty())
            label = TextBox[std::size_t(q)]->text();
        if (label.isEmpty())
            label = tr("The other player");
        // Not modal in the nested-loop sense: the dialog goes on at once
        // and the message stays over it until its OK.
        auto *message = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Zarandel"),
                                        tr("%1 chose that key.").arg(label), QMessageBox::Ok, this);
        // A message box adds a title bar and its buttons to any flags it is
        // given; ours has the plain border of our other dialogs.
        message->setWindowFlags(ButtonsOnlyDialog);
        message->setObjectName(QStringLiteral("KeyTakenMessage"));
        message->setTextFormat(Qt::PlainText);
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        own->clear();  // handled again as the change it is
    }
    m_key[std::size_t(p)] = own->text().isEmpty() ? 0 : int(own->text()[0].unicode());
    UpdatePlayersOk();
}

void GetNames::optionClick(int player, int k)
{
    // The other player may take any colour but this one.
    const int other = player == 1 ? 2 : 1;
    for (int j = 0; j < PlayerColourCount; ++j)
        setColourFree(other, j, j != k);
    m_colour[slot(player)] = k;
}

void GetNames::setColourFree(int player, int k, bool free)
{
    (player == 1 ? Option1 : Option2)[std::size_t(k)]->setEnabled(free);
    // The swatch too: a colour the other player holds shows faded, so a
    // click on it that does nothing is not a surprise.
    (player == 1 ? Label2 : Label3)[std::size_t(k)]->setEnabled(free);
}

void GetNames::swatchClick(int player, int k)
{
    QRadioButton *option = (player == 1 ? Option1 : Option2)[std::size_t(k)];
    if (!option->isEnabled())
        return;  // the other player's colour
    option->setChecked(true);
    optionClick(player, k);
}

void GetNames::Command1Click()
{
    SharedState &s = m.state;
    s.Player1Name = m_name[0];
    s.Player2Name = m_name[1];
    s.Player1Key = m_key[0];
    s.Player2Key = m_key[1];
    s.Player1Colour = m_colour[0];
    s.Player2Colour = m_colour[1];
    hide();
    emit answered(true);
}

void GetNames::Command2Click()
{
    hide();
    emit answered(false);
}

void GetNames::beep()
{
    QApplication::beep();
    emit beeped();
}

} // namespace zarandel
