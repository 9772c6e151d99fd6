// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToggleKey.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zarandel {

namespace {

// QAccessibleWidget answers for the press action as well.
class AccessibleToggleKey : public QAccessibleWidget
{
public:
    explicit AccessibleToggleKey(ToggleKey *key) : QAccessibleWidget(key, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The key always reports itself as checkable. It is pressed while held down or while
        // checked, so a screen reader hears it as down for as long as its action runs.
        s.checkable = true;
        s.checked = key()->isChecked();
        s.pressed = key()->isDown() || key()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString &name) override
    {
        // The press and toggle actions both click the key, which flips its checked state. A
        // disabled key ignores both, as does any other action name.
        if (key()->isEnabled() && (name == pressAction() || name == toggleAction()))
            key()->click();
    }

private:
    ToggleKey *key() const { return static_cast<ToggleKey *>(widget()); }
};

QAccessibleInterface *toggleKeyInterface(const QString &className, QObject *object)
{
    // Qt asks this factory for every object, and only the exact ToggleKey class name gets the
    // custom interface. For any other class it returns null, so Qt's own interfaces answer
    // instead.
    if (className == QLatin1String(ToggleKey::staticMetaObject.className()))
        return new AccessibleToggleKey(static_cast<ToggleKey *>(object));
    return nullptr;
}

} // namespace

ToggleKey::ToggleKey(QWidget *parent) : QPushButton(parent)
{
    // The static local runs its initialiser once, on the first ToggleKey made, so the factory is
    // installed a single time however many keys exist.
    static const bool installed = [] {
        QAccessible::installFactory(toggleKeyInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setCheckable(true);
    // Screen readers hear the key go down and come up.
    connect(this, &QPushButton::toggled, this, [this] {
        // The event only lists checked and pressed as the states that changed; the reader then
        // asks state() for their new values.
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace zarandel
