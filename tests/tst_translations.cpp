// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "fault_messages.h"
#include "frm_about.h"
#include "frm_flow_graph.h"
#include "frm_go_to_line.h"
#include "frm_go_to_step.h"
#include "frm_save_changes.h"
#include "frm_speed.h"
#include "modal_answers.h"
#include "panel_fixture.h"
#include "pelmora_version.h"
#include "translators.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <functional>
#include <map>

// The window in German, French, Spanish, Italian and Brazilian Portuguese: every text the user sees
// is in that language, none is clipped, and Qt's own texts come along; an English or unknown
// language changes nothing.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void menus_data() { addLanguages(); }
    void menus();
    // This row set adds an en row, so English menus must also give each entry its own access key.
    void accessKeys_data() { addLanguagesAndEnglish(); }
    void accessKeys();
    void altNeverTypes_data();
    void altNeverTypes();
    void windowTexts_data() { addLanguages(); }
    void windowTexts();
    void dialogs_data();
    void dialogs();
    void flowGraphLegend_data() { addLanguagesAndEnglish(); }
    void flowGraphLegend();
    void messages_data() { addLanguages(); }
    void messages();
    void faults_data() { addLanguages(); }
    void faults();
    void spokenTexts_data() { addLanguages(); }
    void spokenTexts();
    void announcements_data();
    void announcements();
    void plurals_data();
    void plurals();
    void qtOwnTexts_data() { addLanguages(); }
    void qtOwnTexts();
    void englishAsWritten_data();
    void englishAsWritten();

private:
    static void addLanguages();
    static void addLanguagesAndEnglish();
};

namespace {

// The languages the window is translated into.
constexpr const char* Languages[] = {"de", "fr", "es", "it", "pt_BR"};

// The seven fault codes looped over by faults and englishAsWritten. A code left out of this list
// is never checked.
constexpr pelmora::Fault EveryFault[] = {
    pelmora::Fault::LineNumberExpected,    pelmora::Fault::InvalidOperation,
    pelmora::Fault::ValidRegisterExpected, pelmora::Fault::InvalidArgument,
    pelmora::Fault::TooManyArguments,      pelmora::Fault::EmptyProgram,
    pelmora::Fault::DuplicateLine,
};

// Texts that a language writes as English does; every other one must differ.
const std::map<QString, QStringList> SameAsEnglish = {
    {QStringLiteral("de"), {"Pelmora", "OK", "&OK", "Version " PELMORA_VERSION}},
    {QStringLiteral("fr"), {"Pelmora", "OK", "&OK", "&Options", "Version " PELMORA_VERSION}},
    {QStringLiteral("es"), {"Pelmora"}},
    {QStringLiteral("it"), {"Pelmora", "OK", "&OK", "&File", "&Debug"}},
    {QStringLiteral("pt_BR"), {"Pelmora", "OK", "&OK"}},
};

using Texts = std::map<QString, QString>;

// Removes every ampersand, so "&Options" becomes "Options", and a caption is measured without its
// access-key marker.
QString plain(QString text) {
    return text.remove(u'&');
}

// Every label's and button's text under root, by object name.
Texts shownTexts(const QWidget& root) {
    Texts texts;
    // Labels with no object name or no text are skipped, because entries are keyed by name.
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && !label->text().isEmpty())
            texts[label->objectName()] = label->text();
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (!button->objectName().isEmpty() && !button->objectName().startsWith(u"qt_"))
            texts[button->objectName()] = button->text();
    // The title is stored under a fixed key among the object names, so it is compared like any
    // other text.
    if (!root.windowTitle().isEmpty())
        texts[QStringLiteral("window title")] = root.windowTitle();
    return texts;
}

// Every menu's title and each non-separator action's text, keyed by object name. A repeated name
// keeps only the last text assigned to it.
Texts menuTexts(const QMenuBar& bar) {
    Texts texts;
    for (const QMenu* menu : bar.findChildren<QMenu*>()) {
        texts[menu->objectName()] = menu->title();
        for (const QAction* item : menu->actions())
            if (!item->isSeparator())
                texts[item->objectName()] = item->text();
    }
    return texts;
}

// Compares what a language shows with the English, entry by entry.
void compareWithEnglish(const QString& language, const Texts& english, const Texts& translated) {
    // On a size mismatch QCOMPARE returns before any lookup. With equal sizes, a name found only
    // in English still makes at() throw instead of passing.
    QCOMPARE(translated.size(), english.size());
    for (const auto& [name, text] : english) {
        const QString shown = translated.at(name);
        QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(name));
        // Only texts containing a letter must change, so digits and symbols may stay as they are.
        // Texts listed for the language in SameAsEnglish are exempt too, and SameAsEnglish.at
        // throws for a language with no entry.
        const bool words =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (words && !SameAsEnglish.at(language).contains(text))
            QVERIFY2(shown != text, qPrintable(name + QStringLiteral(": ") + text));
    }
}

// What a widget needs to show its whole text, against what it has.
struct Room {
    // The size the text asks for.
    QSize needed;
    // The size the widget has now.
    QSize size;
    bool fits() const { return needed.width() <= size.width() && needed.height() <= size.height(); }
};

// A label's text on its one line, or wrapped within its height.
Room room(const QLabel& label) {
    // A wrapped label keeps its width, and only the height heightForWidth gives at that width is
    // checked. An unwrapped label must fit its whole sizeHint.
    if (label.wordWrap())
        return {{label.width(), label.heightForWidth(label.width())}, label.size()};
    return {label.sizeHint(), label.size()};
}

// A button's caption on one line within the part the style draws it in,
// with a little air on either side.
Room room(const QAbstractButton& button) {
    // A caption 60 px wide needs 60 + 2 × 2 = 64 px and one line of the button's font. That is
    // measured against the style's content rectangle, so frame and padding don't count as room.
    constexpr int Air = 2;
    QStyleOptionButton option;
    // initFrom copies the button's current rect and state, so the content rectangle follows the
    // button's real geometry.
    option.initFrom(&button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics = button.fontMetrics();
    return {{metrics.horizontalAdvance(plain(button.text())) + 2 * Air, metrics.height()},
            contents.size()};
}

// Works for any widget type with a room overload, objectName() and text(). On failure it reports
// the name, the text, the size needed and the size there is.
template <typename W> void checkRoom(const W& widget) {
    const Room r = room(widget);
    QVERIFY2(r.fits(), qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                                      .arg(widget.objectName(), widget.text())
                                      .arg(r.needed.width())
                                      .arg(r.needed.height())
                                      .arg(r.size.width())
                                      .arg(r.size.height())));
}

// Every text fits, and a button widened for its caption stays within the
// window and clear of the others.
void checkFits(const QWidget& root) {
    // Labels are checked at every depth under root; buttons are checked for room at every depth
    // too.
    for (const QLabel* label : root.findChildren<QLabel*>())
        checkRoom(*label);
    const QList<QAbstractButton*> buttons = root.findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        checkRoom(*button);
        // Only direct children of root get the placement checks, because geometry() is in parent
        // coordinates and matches root.rect() only for them.
        if (button->parentWidget() != &root)
            continue;
        QVERIFY2(root.rect().contains(button->geometry()), qPrintable(button->objectName()));
        // Each pair of direct-child buttons is tested in both orders. Pairs involving a button
        // under another parent are skipped.
        for (const QAbstractButton* other : buttons)
            QVERIFY2(other == button || other->parentWidget() != &root ||
                         !other->geometry().intersects(button->geometry()),
                     qPrintable(button->objectName() + u' ' + other->objectName()));
    }
}

} // namespace

// One row per entry of Languages, named by its code, filling the single "language" column.
void TestTranslations::addLanguages() {
    QTest::addColumn<QString>("language");
    for (const char* language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::addLanguagesAndEnglish() {
    addLanguages();
    QTest::newRow("en") << QStringLiteral("en");
}

// The English menus are built before the Translators object exists, and the translated ones after
// it. translated() must be true, so a language that loads nothing fails here instead of matching
// English.
void TestTranslations::menus() {
    QFETCH(QString, language);
    const Menu english;
    const flow::frmFlowGraph englishFlowGraph;
    const Translators translators{QLocale(language)};
    QVERIFY(translators.translated());
    const Menu translated;
    compareWithEnglish(language, menuTexts(english), menuTexts(translated));
    const flow::frmFlowGraph translatedFlowGraph;
    compareWithEnglish(language, menuTexts(*englishFlowGraph.menuBar()),
                       menuTexts(*translatedFlowGraph.menuBar()));
}

// The window's bar, the flow graph's bar and every menu on them give each
// entry a key of its own: two entries sharing a key only move between them
// and run neither.
void TestTranslations::accessKeys() {
    QFETCH(QString, language);
    const Translators translators{QLocale(language)};
    const Menu menu;
    // mnemonic gives the key after the ampersand, and an entry without one fails. emplace keeps
    // the first owner of a key, so the message names both clashing texts.
    const auto checkKeys = [](const QString& where, const QList<QAction*>& actions) {
        std::map<QString, QString> owners;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            QVERIFY2(!key.isEmpty(), qPrintable(where + QStringLiteral(": ") + action->text()));
            const auto [owner, added] = owners.emplace(key, action->text());
            QVERIFY2(added, qPrintable(QStringLiteral("%1: %2 for \"%3\" and \"%4\"")
                                           .arg(where, key, owner->second, action->text())));
        }
    };
    const flow::frmFlowGraph flowGraph;
    const QList<QAction*> flowGraphBar = flowGraph.menuBar()->actions();
    for (const auto& [where, bar] :
         {std::pair{QStringLiteral("menu bar"), menu.actions()},
          std::pair{QStringLiteral("flow graph menu bar"), flowGraphBar}}) {
        checkKeys(where, bar);
        // Each top-level entry's menu is then checked on its own, with the menu's object name as
        // its location.
        for (const QAction* top : bar)
            checkKeys(top->menu()->objectName(), top->menu()->actions());
    }
}

// Each row lists keys pressed with Alt in that language's window, including a digit for English.
// None of them may change the program text.
void TestTranslations::altNeverTypes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("en Z") << "en" << QList<int>{Qt::Key_Z};
    QTest::newRow("en digit") << "en" << QList<int>{Qt::Key_7};
    QTest::newRow("de F E") << "de" << QList<int>{Qt::Key_F, Qt::Key_E};
    QTest::newRow("fr Z") << "fr" << QList<int>{Qt::Key_Z};
    QTest::newRow("es T") << "es" << QList<int>{Qt::Key_T};
    QTest::newRow("it E R") << "it" << QList<int>{Qt::Key_E, Qt::Key_R};
    QTest::newRow("pt_BR F H") << "pt_BR" << QList<int>{Qt::Key_F, Qt::Key_H};
}

// Alt with a key that no menu takes leaves the program as it was; the same
// keys without Alt still type.
void TestTranslations::altNeverTypes() {
    QFETCH(QString, language);
    QFETCH(QList<int>, keys);
    const Translators translators{QLocale(language)};
    Panel p;
    p.w().show();
    // The window must be active for key clicks to reach the focused editor and go through the
    // window's Alt handling.
    QVERIFY(QTest::qWaitForWindowActive(&p.w()));
    p.type(QStringLiteral("1 END"));
    p.w().txtProg()->setFocus();
    p.w().txtProg()->moveCursor(QTextCursor::End);
    for (const int key : keys)
        QTest::keyClick(p.w().txtProg(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(p.w().txtProg()->toPlainText(), QStringLiteral("1 END"));
    // The first key without Alt must type one character, taking "1 END" from 5 to 6 characters.
    QTest::keyClick(p.w().txtProg(), Qt::Key(keys.first()));
    QCOMPARE(p.w().txtProg()->toPlainText().size(), 6);
}

void TestTranslations::windowTexts() {
    QFETCH(QString, language);
    Texts english;
    {
        // The English panel lives in its own block, so it is destroyed before Translators is
        // created.
        Panel p;
        english = shownTexts(p.w());
    }
    const Translators translators{QLocale(language)};
    Panel p;
    compareWithEnglish(language, english, shownTexts(p.w()));
    // One step of a one-line program puts a message in the status label. It must differ from the
    // English "Step" and fit its label.
    p.type(QStringLiteral("1 INC 0 1"));
    p.w().btnStep()->setEnabled(true);
    p.w().btnStep_Click();
    QVERIFY(p.w().Status()->text() != QStringLiteral("Step"));
    checkRoom(*p.w().Status());
}

// 5 languages × 5 dialogs gives 25 rows named like "de frmSpeed".
void TestTranslations::dialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialog");
    for (const char* language : Languages)
        for (const char* dialog :
             {"frmSpeed", "frmGoToLine", "frmGoToStep", "frmSaveChanges", "frmAbout"})
            QTest::addRow("%s %s", language, dialog)
                << QString::fromLatin1(language) << QString::fromLatin1(dialog);
}

void TestTranslations::dialogs() {
    QFETCH(QString, language);
    QFETCH(QString, dialog);
    // Declared outside make, so every dialog built from them by reference outlives neither.
    int32_t interval = 330;
    QPlainTextEdit pane;
    // Builds a new dialog on each call. Any name not matched before falls through to frmAbout.
    const std::function<std::unique_ptr<QWidget>()> make = [&]() -> std::unique_ptr<QWidget> {
        if (dialog == QLatin1String("frmSpeed"))
            return std::make_unique<panel::frmSpeed>(interval);
        if (dialog == QLatin1String("frmGoToLine"))
            return std::make_unique<documents::frmGoToLine>(pane, nullptr);
        if (dialog == QLatin1String("frmGoToStep")) {
            // Laid out as it opens.
            auto goToStep = std::make_unique<panel::frmGoToStep>(0, 12, 7, nullptr);
            goToStep->adjustSize();
            goToStep->layout()->activate();
            return goToStep;
        }
        if (dialog == QLatin1String("frmSaveChanges"))
            return std::make_unique<documents::frmSaveChanges>(nullptr);
        // frmAbout takes the running application, cast from qApp. Event_Open is called so it is
        // checked in its opened state.
        auto about = std::make_unique<frmAbout>(*static_cast<App*>(qApp), QPixmap());
        about->Event_Open();
        return about;
    };
    // Each English dialog is a temporary that is destroyed at the end of its line. One is used for
    // the texts and a second for the fits, both built before Translators exists.
    const Texts english = shownTexts(*make());
    checkFits(*make());
    const Translators translators{QLocale(language)};
    const std::unique_ptr<QWidget> translated = make();
    compareWithEnglish(language, english, shownTexts(*translated));
    checkFits(*translated);
}

// The flow graph's legend reads whole in the window as it first opens.
void TestTranslations::flowGraphLegend() {
    QFETCH(QString, language);
    const Translators translators{QLocale(language)};
    flow::frmFlowGraph window;
    window.show();
    // Waits until the window is exposed, so the status bar's label has its laid-out size.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first QLabel in the status bar is taken as the legend; having none fails.
    const auto* legend = window.statusBar()->findChild<QLabel*>();
    QVERIFY(legend);
    checkRoom(*legend);
}

void TestTranslations::messages() {
    QFETCH(QString, language);
    const Translators translators{QLocale(language)};
    Panel p;
    QString notice;
    // Each answerMessage call comes just before the action that shows a message, and the string
    // given is then checked as that message's text.
    answerMessage(&notice);
    static_cast<App*>(qApp)->_mnuHelpContents_Action();
    QVERIFY(!notice.isEmpty());
    // The help notice must exist and must not start with the English "Help is not".
    QVERIFY(!notice.startsWith(QStringLiteral("Help is not")));
    QString outOfRange;
    answerMessage(&outOfRange);
    p.w().GoLineProc(5);
    QVERIFY(!outOfRange.isEmpty());
    QVERIFY(outOfRange != QStringLiteral("Line out of range"));
    // The reason is ours, not the system's, and speaks the language too.
    const QTemporaryDir folder;
    QString notAFile;
    answerMessage(&notAFile);
    // Opening a folder as a file must give a reason in the language; "is a folder" is the English
    // wording that must not show.
    p.w().documentFiles().OpenFile(folder.path());
    QVERIFY(!notAFile.isEmpty());
    QVERIFY2(!notAFile.contains(QStringLiteral("is a folder")), qPrintable(notAFile));
}

void TestTranslations::faults() {
    QFETCH(QString, language);
    const Translators translators{QLocale(language)};
    Panel p;
    for (const pelmora::Fault code : EveryFault)
        for (const auto stage : {pelmora::FaultStage::Parse, pelmora::FaultStage::Verify}) {
            // The fault is built with 122. Parse-stage text must contain 123, one more, and
            // verify-stage text must not contain 123.
            const error fault{code, 122};
            const QString english = pelmora::faultText(fault, stage);
            p.w().showFault(fault, stage);
            const QString shown = p.w().Status()->text();
            QVERIFY2(shown != english, qPrintable(english));
            // The internal fault name must never show in the status text.
            QVERIFY2(!shown.contains(QLatin1String(pelmora::faultName(code))), qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("123")) == (stage == pelmora::FaultStage::Parse),
                     qPrintable(shown));
            // Every fault text, in both stages, must fit the status label.
            checkRoom(*p.w().Status());
        }
}

// What a screen reader says of the panel speaks the same language.
void TestTranslations::spokenTexts() {
    QFETCH(QString, language);
    // Reads the Name a screen reader gets for the widget.
    const auto spoken = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    std::vector<QString> english;
    {
        Panel p;
        // The English names come from a panel destroyed before Translators exists. They are the
        // run button, the increment button for 3 and the program editor.
        english = {spoken(p.w().btnRun1()), spoken(p.w().btnInc1(3)), spoken(p.w().txtProg())};
    }
    const Translators translators{QLocale(language)};
    Panel p;
    const std::vector<QString> translated = {spoken(p.w().btnRun1()), spoken(p.w().btnInc1(3)),
                                             spoken(p.w().txtProg())};
    for (size_t i = 0; i < english.size(); ++i)
        QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
    // The increment button's translated name must still carry the 3.
    QVERIFY(translated[1].contains(u'3'));
}

// Six announcements in order: reset, DEB taking 1 to 0, DEB on an empty register, the end after 3
// steps, the end after 2 steps with no register changed, and the register readout.
void TestTranslations::announcements_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("en") << "en"
                        << QStringList{"reset: at line 1",
                                       "line 1, DEB register 0: 1 to 0, go to line 2",
                                       "line 2, DEB register 0 is empty: go to line 3",
                                       "line 3, END; stopped at END after 3 steps; register 0 is 0",
                                       "line 3, END; stopped at END after 2 steps; no register "
                                       "changed",
                                       "register 0 is 0, register 1 is 1"};
    QTest::newRow("de") << "de"
                        << QStringList{"zurückgesetzt: bei Zeile 1",
                                       "Zeile 1, DEB Register 0: 1 auf 0, weiter bei Zeile 2",
                                       "Zeile 2, DEB Register 0 ist leer: weiter bei Zeile 3",
                                       "Zeile 3, END; bei END nach 3 Schritten angehalten; "
                                       "Register 0 ist 0",
                                       "Zeile 3, END; bei END nach 2 Schritten angehalten; kein "
                                       "Register geändert",
                                       "Register 0 ist 0, Register 1 ist 1"};
    // French puts a non-breaking space (U+00A0) before a colon or semicolon, so the expected texts
    // contain it.
    QTest::newRow("fr") << "fr"
                        << QStringList{
                               "réinitialisé\u00a0: à la ligne 1",
                               "ligne 1, DEB registre 0\u00a0: 1 à 0, aller à la ligne 2",
                               "ligne 2, DEB registre 0 vide\u00a0: aller à la ligne 3",
                               "ligne 3, END\u00a0; arrêté sur END après 3 pas\u00a0; le "
                               "registre 0 vaut 0",
                               "ligne 3, END\u00a0; arrêté sur END après 2 pas\u00a0; aucun "
                               "registre modifié",
                               "le registre 0 vaut 0, le registre 1 vaut 1"};
    QTest::newRow("es") << "es"
                        << QStringList{"reiniciado: en la línea 1",
                                       "línea 1, DEB registro 0: de 1 a 0, ir a la línea 2",
                                       "línea 2, DEB registro 0 vacío: ir a la línea 3",
                                       "línea 3, END; detenido en END tras 3 pasos; el registro "
                                       "0 vale 0",
                                       "línea 3, END; detenido en END tras 2 pasos; ningún "
                                       "registro cambió",
                                       "el registro 0 vale 0, el registro 1 vale 1"};
    QTest::newRow("it") << "it"
                        << QStringList{"azzerato: alla riga 1",
                                       "riga 1, DEB registro 0: da 1 a 0, vai alla riga 2",
                                       "riga 2, DEB registro 0 vuoto: vai alla riga 3",
                                       "riga 3, END; fermato a END dopo 3 passi; il registro 0 "
                                       "vale 0",
                                       "riga 3, END; fermato a END dopo 2 passi; nessun registro "
                                       "modificato",
                                       "il registro 0 vale 0, il registro 1 vale 1"};
    QTest::newRow("pt_BR") << "pt_BR"
                           << QStringList{"reiniciado: na linha 1",
                                          "linha 1, DEB registrador 0: de 1 para 0, vai para a "
                                          "linha 2",
                                          "linha 2, DEB registrador 0 vazio: vai para a linha 3",
                                          "linha 3, END; parou em END após 3 passos; o "
                                          "registrador 0 vale 0",
                                          "linha 3, END; parou em END após 2 passos; nenhum "
                                          "registrador alterado",
                                          "o registrador 0 vale 0, o registrador 1 vale 1"};
}

// What the panel announces to a screen reader, in each language: both ways
// of DEB, the end of a run with and without a changed register, Reset, and
// the registers read out.
void TestTranslations::announcements() {
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    const Translators translators{QLocale(language)};
    Panel p;
    const auto* announcement = p.w().findChild<panel::Announcement*>();
    p.m().pelmora.Register[0] = 1;
    p.type(QStringLiteral("1 DEB 0 2 3\n2 DEB 0 1 3\n3 END"));
    QStringList heard;
    // Runs one action and records the announcement it leaves.
    const auto press = [&](const std::function<void()>& key) {
        key();
        heard << announcement->text();
    };
    press([&] { p.w().btnReset_click(); });
    for (int step = 0; step < 3; ++step)
        press([&] { p.w().btnStep_Click(); });
    p.w().btnReset_click();
    p.w().btnStep_Click();
    press([&] { p.w().btnStep_Click(); });
    press([&] { p.w()._mnuDebugRegisters_Action(); });
    // The readout is cut to the expected length, so only its first registers are compared and any
    // text after them is ignored.
    heard.last().truncate(said.last().size());
    QCOMPARE(heard, said);
}

void TestTranslations::plurals_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("said");
    const QString one = QStringLiteral("1 END");
    const QString two = QStringLiteral("1 INC 0 2\n2 END");
    // The one-line program stops after 1 step and the two-line one after 2.
    QTest::newRow("en 1") << "en" << one << "stopped at END after 1 step;";
    QTest::newRow("en 2") << "en" << two << "stopped at END after 2 steps;";
    // "tlh" loads no translation, so it must read as English does.
    QTest::newRow("unknown 1") << "tlh" << one << "stopped at END after 1 step;";
    QTest::newRow("de 1") << "de" << one << "bei END nach 1 Schritt angehalten;";
    QTest::newRow("de 2") << "de" << two << "bei END nach 2 Schritten angehalten;";
    // French has only the one-step row.
    QTest::newRow("fr 1") << "fr" << one << "arrêté sur END après 1 pas\u00a0;";
    QTest::newRow("es 1") << "es" << one << "detenido en END tras 1 paso;";
    QTest::newRow("es 2") << "es" << two << "detenido en END tras 2 pasos;";
    QTest::newRow("it 1") << "it" << one << "fermato a END dopo 1 passo;";
    QTest::newRow("it 2") << "it" << two << "fermato a END dopo 2 passi;";
    QTest::newRow("pt_BR 1") << "pt_BR" << one << "parou em END após 1 passo;";
    QTest::newRow("pt_BR 2") << "pt_BR" << two << "parou em END após 2 passos;";
}

// A count reads as the language says it: one step, two steps.
void TestTranslations::plurals() {
    QFETCH(QString, language);
    QFETCH(QString, program);
    QFETCH(QString, said);
    const Translators translators{QLocale(language)};
    Panel p;
    const auto* announcement = p.w().findChild<panel::Announcement*>();
    p.type(program);
    p.w().btnReset_click();
    // Each line runs once, END last.
    for (qsizetype line = 0; line <= program.count(u'\n'); ++line)
        p.w().btnStep_Click();
    QVERIFY2(announcement->text().contains(said), qPrintable(announcement->text()));
}

void TestTranslations::qtOwnTexts() {
    QFETCH(QString, language);
    QPlainTextEdit pane;
    // The English menu is made before Translators exists and the translated one after it, from the
    // same editor.
    const std::unique_ptr<QMenu> english(pane.createStandardContextMenu());
    const Translators translators{QLocale(language)};
    const std::unique_ptr<QMenu> translated(pane.createStandardContextMenu());
    const auto undo = [](const QMenu& menu) {
        // The undo entry is found by its object name "edit-undo". Its text must change, which
        // shows Qt's own translations are loaded.
        return menu.findChild<QAction*>(QStringLiteral("edit-undo"))->text();
    };
    QVERIFY(undo(*translated) != undo(*english));
}

void TestTranslations::englishAsWritten_data() {
    QTest::addColumn<QLocale>("locale");
    // The C locale, two English variants and an unknown language.
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US"));
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB"));
    QTest::newRow("unknown language") << QLocale(QStringLiteral("tlh"));
}

void TestTranslations::englishAsWritten() {
    QFETCH(QLocale, locale);
    const Translators translators(locale);
    QVERIFY(!translators.translated());
    Panel p;
    QCOMPARE(p.w().windowTitle(), QStringLiteral("Pelmora - Untitled"));
    QCOMPARE(p.w().menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"))->title(),
             QStringLiteral("&Options"));
    for (const pelmora::Fault code : EveryFault)
        for (const auto stage : {pelmora::FaultStage::Parse, pelmora::FaultStage::Verify})
            QCOMPARE(panel::translatedFault({code, 4}, stage),
                     pelmora::faultText({code, 4}, stage));
}

PELMORA_GUI_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
