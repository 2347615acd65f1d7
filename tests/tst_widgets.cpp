/*
 * Tests of the player row and its three dialogs: the row's labels, how typed amounts add up and
 * are announced through the addPoints signal, cancelling and resetting, where typing lands,
 * retranslation while a dialog is open, what a screen reader reads, how text fields are labelled,
 * and whether every catalogue covers every text. Each modal dialog is answered by a ModalAnswerer
 * built before the action that opens it, and VERIFY_ANSWERED checks it after that action. Each
 * _data slot supplies the rows that its test of the same name reads with QFETCH.
 */
#include "Catalogues.h"
#include "Children.h"
#include "MarkingTranslator.h"
#include "ModalAnswerer.h"
#include "app/Translations.h"
#include "widgets/PlayerWidget.h"
#include "widgets/addPlayerDialog.h"
#include "widgets/addpointsDialog.h"
#include "widgets/optionsDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <climits>

namespace {
// Presses the row's "Add Points" button and answers its dialog with each text in turn.
void addPoints(PlayerWidget &row, const QStringList &texts)
{
    // A null QString in the list cancels the dialog, while any other text, even an empty one, is
    // typed and accepted.
    for (const QString &text : texts) {
        ModalAnswerer answerer{text.isNull() ? answer::cancel() : answer::accept(text)};
        child(row, "addpointsButton")->click();
        VERIFY_ANSWERED(answerer);
    }
}

// What a screen reader reads of a widget.
QString readOut(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    // A missing interface gives a readable marker instead of a null dereference, so the comparison
    // that uses it fails with a clear value.
    return accessible ? visible(accessible->text(text)) : QStringLiteral("(not accessible)");
}

// How many times a text holds each of the placeholders %1 to %9.
QList<qsizetype> placeholders(const QString &text)
{
    // Index 0 holds the count of %1 and index 8 the count of %9, so "%1 & %2" gives {1, 1, 0, 0,
    // 0, 0, 0, 0, 0}; comparing two lists lets placeholders change order but not number.
    QList<qsizetype> held;
    for (char n = '1'; n <= '9'; ++n)
        held << text.count(QString{'%', n});
    return held;
}

} // namespace

// Qt Test runs each private slot as a test, calling a slot's _data companion first to fill its
// rows.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void newRow_data();
    void newRow();
    void addingPoints_data();
    void addingPoints();
    void cancelChangesNothing();
    void resetPoints();
    void typingGoesToTheField_data();
    void typingGoesToTheField();
    void nameDialogFollowsLanguageChange();
    void rowIsReadWithItsPlayer_data();
    void rowIsReadWithItsPlayer();
    void dialogFieldsAreLabelled_data();
    void dialogFieldsAreLabelled();
    void catalogueTranslatesEverything_data();
    void catalogueTranslatesEverything();
    void languageIsTheUsersFirst_data();
    void languageIsTheUsersFirst();
};

void WidgetsTest::newRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Alice";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  Bo  ";
    QTest::newRow("beyond Latin-1") << "Łukasz";
    QTest::newRow("markup") << "<b>Bo</b>";
    QTest::newRow("image markup") << "<img src=x>";
}

void WidgetsTest::newRow()
{
    QFETCH(QString, name);
    PlayerWidget row(nullptr, name);
    auto *nameLabel = child<QLabel>(row, "nameLabel");
    // Comparing with the name as given, and requiring plain text, means blanks stay and the markup
    // rows show their tags literally instead of being rendered.
    QCOMPARE(nameLabel->text(), name);
    QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
    // A new row starts at a total of zero.
    QCOMPARE(label(row, "points"), QString("0"));
}

void WidgetsTest::addingPoints_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QList<int>>("announced");

    // The signal carries each typed amount, not the running total, and "+5" and " 7 " are read as
    // 5 and 7.
    QTest::newRow("5 then -3") << QStringList{"5", "-3"} << "2" << QList<int>{5, -3};
    QTest::newRow("signs and blanks") << QStringList{"+5", " 7 "} << "12" << QList<int>{5, 7};
    // Traced: INT_MAX, then 0, then -2147483647, then -1 gives INT_MIN, then INT_MAX gives -1, so
    // the total reaches both int limits without leaving the range.
    QTest::newRow("up to the limits and back")
        << QStringList{"2147483647", "-2147483647", "-2147483647", "-1", "2147483647"} << "-1"
        << QList<int>{INT_MAX, -INT_MAX, -INT_MAX, -1, INT_MAX};
}

void WidgetsTest::addingPoints()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, total);
    QFETCH(QList<int>, announced);

    PlayerWidget row(nullptr, " Bo ");
    // The spy is attached before any points are added, so it records every emission, each with the
    // name and the amount as its two arguments.
    QSignalSpy spy(&row, &PlayerWidget::addPoints);
    addPoints(row, typed);

    QCOMPARE(label(row, "points"), total);
    QCOMPARE(spy.size(), announced.size());
    for (int i = 0; i < spy.size(); ++i) {
        // The name is passed on exactly as the row was given it, surrounding blanks included.
        QCOMPARE(spy[i][0].toString(), QString(" Bo "));
        QCOMPARE(spy[i][1].toInt(), announced[i]);
    }
}

void WidgetsTest::cancelChangesNothing()
{
    PlayerWidget row(nullptr, "Bo");
    addPoints(row, {"5"});
    // The spy starts after the first amount, so it counts only emissions from the cancelled
    // dialog.
    QSignalSpy spy(&row, &PlayerWidget::addPoints);
    addPoints(row, {QString()});
    QCOMPARE(label(row, "points"), QString("5"));
    QCOMPARE(spy.size(), 0);
}

void WidgetsTest::resetPoints()
{
    PlayerWidget row(nullptr, "Bo");
    addPoints(row, {"-12"});
    QSignalSpy spy(&row, &PlayerWidget::addPoints);
    // Resetting clears the total without announcing anything and leaves the name alone, which the
    // checks below confirm.
    row.resetPoints();
    QCOMPARE(label(row, "points"), QString("0"));
    QCOMPARE(label(row, "nameLabel"), QString("Bo"));
    QCOMPARE(spy.size(), 0);
}

void WidgetsTest::typingGoesToTheField_data()
{
    QTest::addColumn<bool>("askPoints");
    QTest::addColumn<QString>("typed");
    QTest::newRow("name") << false << "Alice";
    QTest::newRow("name with blanks around") << false << "  Bo  ";
    QTest::newRow("name beyond Latin-1") << false << "Łukasz 🎲";
    QTest::newRow("no name") << false << "";
    QTest::newRow("points") << true << "-12";
}

// Types as a person would, into whatever has the focus, and presses Enter.
void WidgetsTest::typingGoesToTheField()
{
    QFETCH(bool, askPoints);
    QFETCH(QString, typed);

    addPlayerDialog nameDialog;
    addpointsDialog pointsDialog;
    // The cast gives both branches of the conditional the common type QDialog&, since the two
    // dialog classes differ.
    QDialog &dialog = askPoints ? static_cast<QDialog &>(pointsDialog) : nameDialog;
    QString focused;
    ModalAnswerer answerer{[&](QWidget *modal) {
        // If the dialog never becomes active within two seconds, nothing is typed and focused
        // stays empty, so the focus comparison below fails.
        if (!QTest::qWaitForWindowActive(modal, 2000))
            return;
        QWidget *focus = QApplication::focusWidget();
        focused = focus ? focus->objectName() : QString();
        // Text is sent only when the focus is inside this dialog, so keys never reach another
        // window.
        if (focus && modal->isAncestorOf(focus)) {
            // One key event carries the whole text, as an input method would.
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, typed, Qt::NoModifier);
            QTest::keyClick(focus, Qt::Key_Return);
        }
    }};
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    VERIFY_ANSWERED(answerer);
    QCOMPARE(focused, QString(askPoints ? "points" : "nameEdit"));
    // Points are compared through QString::number, so "-12" must parse to -12; the name must come
    // back exactly as typed, blanks and emptiness included.
    QCOMPARE(askPoints ? QString::number(pointsDialog.points()) : nameDialog.name(), typed);
}

void WidgetsTest::nameDialogFollowsLanguageChange()
{
    addPlayerDialog dialog;
    QString windowTitle, labelText;
    ModalAnswerer answerer{[&](QWidget *modal) {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing a translator posts a LanguageChange event, and processing events delivers it
        // so the open dialog retranslates before its texts are read.
        QCoreApplication::processEvents(); // the language change is posted
        windowTitle = modal->windowTitle();
        labelText = label(*modal, "label");
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator and delivering the second change restores the English texts,
        // which the checks after exec expect.
        QCoreApplication::processEvents();
        answer::cancel()(modal);
    }};
    dialog.exec();
    VERIFY_ANSWERED(answerer);
    // The marking translator's output is expected as the context and source joined by a bar.
    QCOMPARE(windowTitle, QString("addPlayerDialog|Dialog"));
    QCOMPARE(labelText, QString("addPlayerDialog|Name:"));
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QCOMPARE(label(dialog, "label"), QString("Name:"));
}

void WidgetsTest::rowIsReadWithItsPlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Cy";
    QTest::newRow("markup stays literal") << "<b>Cy</b>";
    QTest::newRow("beyond Latin-1") << "Łukasz 🎲";
    QTest::newRow("placeholder-like") << "%1 & %2";
}

// With several rows, a screen reader would otherwise read identical buttons and bare numbers.
void WidgetsTest::rowIsReadWithItsPlayer()
{
    QFETCH(QString, name);
    PlayerWidget row(nullptr, name);
    QPushButton *button = child(row, "addpointsButton");
    auto *total = child<QLabel>(row, "points");

    // The button and the total are read together with the player's name, while the total's own
    // name is only its number.
    QCOMPARE(readOut(button, QAccessible::Name), "Add Points for " + name);
    QCOMPARE(readOut(total, QAccessible::Name), QString("0"));
    QCOMPARE(readOut(total, QAccessible::Description), "Total of " + name);

    QString dialogTitle, dialogDescription, shownName, readName;
    ModalAnswerer answerer{[&](QWidget *dialog) {
        dialogTitle = readOut(dialog, QAccessible::Name);
        dialogDescription = readOut(dialog, QAccessible::Description);
        // The dialog shows whose points these are, beside its label, as plain text.
        auto *nameLabel = child<QLabel>(*dialog, "nameLabel");
        // The name is recorded only from a label that exists, is visible and shows plain text;
        // otherwise shownName stays empty and its comparison fails.
        if (nameLabel && nameLabel->isVisible() && nameLabel->textFormat() == Qt::PlainText)
            shownName = nameLabel->text();
        readName = readOut(nameLabel, QAccessible::Name);
        // Accepting -7 on a fresh row makes the total -7, which is checked after the dialog
        // closes.
        answer::accept("-7")(dialog);
    }};
    button->click();
    VERIFY_ANSWERED(answerer);
    QCOMPARE(dialogTitle, QString("Dialog"));
    QCOMPARE(dialogDescription, "Points for " + name);
    QCOMPARE(shownName, name);
    QCOMPARE(readName, name);
    // The total is read as the number it shows now, and the button is unchanged.
    QCOMPARE(readOut(total, QAccessible::Name), QString("-7"));
    QCOMPARE(button->text(), QString("Add Points"));
}

void WidgetsTest::dialogFieldsAreLabelled_data()
{
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("labelText");
    QTest::newRow("add player") << "addPlayerDialog"
                                << "Name:";
    QTest::newRow("game title") << "optionsDialog"
                                << "Game Title";
    QTest::newRow("add points") << "addpointsDialog"
                                << "Add Points";
}

// Each text field is read with the label beside it, and names that label as its own.
void WidgetsTest::dialogFieldsAreLabelled()
{
    QFETCH(QString, dialogClass);
    QFETCH(QString, labelText);

    std::unique_ptr<QDialog> dialog;
    // Any class name other than the first two builds the points dialog.
    if (dialogClass == "addPlayerDialog")
        dialog = std::make_unique<addPlayerDialog>();
    else if (dialogClass == "optionsDialog")
        dialog = std::make_unique<optionsDialog>(nullptr, "Quiz");
    else
        dialog = std::make_unique<addpointsDialog>();
    // The first line edit found is taken as the dialog's text field.
    auto *field = dialog->findChild<QLineEdit *>();
    QVERIFY(field);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), labelText);

    // Each relation pairs the related interface with the kind of relation, so the first member is
    // the label's interface, and exactly one label is required.
    const auto labelledBy = accessible->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    auto *label = qobject_cast<QLabel *>(labelledBy.first().first->object());
    QVERIFY(label);
    // Shown as it always was: no mnemonic marker, nothing underlined.
    QCOMPARE(label->text(), labelText);
    QCOMPARE(label->buddy(), field);
    QCOMPARE(dialog->windowTitle(), QString("Dialog"));
}

void WidgetsTest::catalogueTranslatesEverything_data()
{
    QTest::addColumn<QString>("language");
    // The test data fails unless the sources hold at least 17 catalogue files.
    const QStringList files = QDir(catalogues::sources).entryList({"vorrintal_*.ts"});
    QVERIFY(files.size() >= 17);
    for (const QString &file : files) {
        // mid(10) drops the ten characters of "vorrintal_" and chopped(3) drops ".ts", so
        // "vorrintal_pt_BR.ts" gives "pt_BR".
        const QString language = file.mid(10).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every text of the program has a translation in each catalogue as built, with the same
// placeholders; the catalogue is the one a user of that language gets, in its direction.
void WidgetsTest::catalogueTranslatesEverything()
{
    QFETCH(QString, language);
    QFile ts(catalogues::sources + "/vorrintal_" + language + ".ts");
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QTranslator qm;
    // The translation is looked up in the built catalogue, while the source texts come from the
    // .ts file, so both files must agree.
    QVERIFY(qm.load("vorrintal_" + language, catalogues::built));

    QXmlStreamReader xml(&ts);
    QString context, source, comment, addPointsText;
    int messages = 0;
    // Reading stops at the end or at the first error; an error is reported after the loop.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // The context name, source and optional comment are remembered until the message's
        // translation element, where the translation is looked up.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"comment")
            comment = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QString translated =
                qm.translate(qPrintable(context), qPrintable(source),
                             comment.isEmpty() ? nullptr : qPrintable(comment));
            const QString where = context + ": \"" + source + "\"";
            QVERIFY2(!translated.isEmpty(), qPrintable(where + " has no translation"));
            QVERIFY2(placeholders(translated) == placeholders(source),
                     qPrintable(where + " is \"" + translated + "\""));
            if (context == "PlayerWidget" && source == "Add Points")
                addPointsText = translated;
            // The comment is cleared after each message so it cannot apply to a following message
            // that has none.
            comment.clear();
            ++messages;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages >= 28);

    // Constructing Translations for the locale is expected to pick this language and set the
    // layout direction, right to left only for Arabic and Hebrew.
    const Translations translations(QLocale(language), catalogues::built);
    QCOMPARE(translations.language(), language);
    const bool rightToLeft = language == "ar" || language == "he";
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The row is built after the translations are loaded, so its button must show the catalogue's
    // translation of "Add Points".
    PlayerWidget row(nullptr, "Ada");
    QCOMPARE(child(row, "addpointsButton")->text(), addPointsText);
}

void WidgetsTest::languageIsTheUsersFirst_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language"); // empty for English
    // Locales without a catalogue, such as en_US, fa_IR and C, give an empty language; de_AT falls
    // back to de, while pt_BR and zh_TW keep their region.
    for (const auto &[locale, language] : {std::pair("en_US", ""),
                                           {"de_AT", "de"},
                                           {"pt_BR", "pt_BR"},
                                           {"zh_TW", "zh_TW"},
                                           {"fa_IR", ""},
                                           {"C", ""}})
        QTest::newRow(locale) << locale << language;
}

// A language the program has is shown; any other leaves every text as written.
void WidgetsTest::languageIsTheUsersFirst()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const Translations translations{QLocale(locale), catalogues::built};
    QCOMPARE(translations.language(), language);
    optionsDialog dialog(nullptr, QString());
    // The title label stays "Game Title" exactly when no language was loaded, which the boolean
    // comparison checks both ways.
    QCOMPARE(label(dialog, "titleLabel") == "Game Title", language.isEmpty());
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
