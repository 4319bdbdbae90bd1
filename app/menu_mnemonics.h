// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QKeyEvent;
class QMenuBar;

// The menus' access keys as desktops that hide them show them: the
// underlines appear while Alt is held and while menus opened from the
// keyboard (Alt, Alt+letter or F10) are open, and never for a mouse user,
// whatever the style would draw by itself. F10 opens the first menu. An
// Alt combination that no menu takes never types into a text field.
class MenuMnemonics : public QProxyStyle {
    Q_OBJECT

public:
    // Styles the bar and its menus; lives as long as the bar.
    explicit MenuMnemonics(QMenuBar& bar);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    bool shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool unclaimedAccessKey(const QObject* watched, const QKeyEvent& key);
    void setKeyboard(bool keyboard);
    void openFirstMenu();
    void repaint();

    QMenuBar& bar_;
    bool altHeld_ = false;
    // The menus are worked from the keyboard, since a press of Alt or F10
    // and until the mouse is used.
    bool keyboard_ = false;
};
