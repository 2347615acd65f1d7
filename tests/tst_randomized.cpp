// Drives the main window through its real dialogs with a long random sequence of user
// actions and, after every step, compares the window and its record with a small model of
// the game kept here. VORRINTAL_SEED and VORRINTAL_STEPS choose the sequence; a failure
// names both, the step, and every action that led to it.

#include "Children.h"
#include "MainWindowRecord.h"
#include "MarkingTranslator.h"
#include "ModalAnswerer.h"
#include "app/MainWindow.h"
#include "widgets/PlayerWidget.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// What the game should be, in plain 64-bit arithmetic.
struct Model {
    // Compare reads row i's label against names[i], so the order here must match the order of rows
    // in the window. addPlayer never adds a name that is already exactly present.
    QStringList names;                // in the order they were accepted
    // Parallel to names, one total per row. The 64-bit type lets a sum of two 32-bit values be
    // checked for overflow before it is stored.
    std::vector<std::int64_t> totals; // each within the range of a 32-bit int
    QString title;                    // the last accepted title
    // Separates "no title accepted yet" from "an accepted title"; titleLine uses it to choose
    // between the title and a placeholder.
    bool titleAccepted = false;

    // A whole number in base 10, optionally signed and surrounded by ASCII blanks, within
    // the range of a 32-bit int; nothing for any other text.
    static std::optional<std::int64_t> points(const QString &text)
    {
        // These are the ASCII blanks trimmed from both ends, so " 7 " and "\t9\n" reduce to their
        // digits.
        const QString blanks = QStringLiteral(" \t\n\v\f\r");
        qsizetype begin = 0, end = text.size();
        while (begin < end && blanks.contains(text[begin]))
            ++begin;
        while (end > begin && blanks.contains(text[end - 1]))
            --end;
        bool negative = false;
        // At most one sign is taken. "+-5" keeps its '-' among the digits and is rejected by the
        // digit check.
        if (begin < end && (text[begin] == '+' || text[begin] == '-'))
            negative = text[begin++] == '-';
        // Rejects an empty remainder, such as "", "   " or a lone sign. The 12-digit cap keeps the
        // loop far inside 64 bits before the range check; "99999999999999" has 14 digits and stops
        // here.
        if (begin == end || end - begin > 12)
            return std::nullopt;
        std::int64_t value = 0;
        for (qsizetype i = begin; i < end; ++i) {
            // Any other character rejects the whole text, so "1.5", "1e3", "0x10" and "ten" all
            // give nothing.
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i].unicode() - '0');
        }
        // "-0" gives 0. The range check then accepts "-2147483648" and rejects "2147483648" and
        // "-2147483649".
        value = negative ? -value : value;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return value;
    }

    // Whether the amount typed can be added to the row's total: the total stays an int.
    bool takes(std::size_t row, const QString &text) const
    {
        // The sum is formed in 64 bits. For example, a total of 2147483600 plus "100" gives
        // 2147483700, which is above INT32_MAX, so it is refused. The row must index totals.
        const std::optional<std::int64_t> amount = points(text);
        return amount && totals[row] + *amount >= INT32_MIN && totals[row] + *amount <= INT32_MAX;
    }

    QString winnerMessage() const
    {
        // Starting from best 0 with a strict comparison means only a positive total wins, and a
        // tie keeps the earlier row. When every total is zero or below, the message names
        // "nobody...".
        QString winner = QStringLiteral("nobody...");
        std::int64_t best = 0;
        for (std::size_t i = 0; i < totals.size(); ++i) {
            if (totals[i] > best) {
                best = totals[i];
                winner = names[int(i)];
            }
        }
        return QStringLiteral("And the winner is...\n") + winner + QStringLiteral("!!!");
    }

    QString titleLine(const QString &placeholder) const
    {
        // Callers pass different placeholders: compare passes the plain one, and changeLanguage
        // passes the form expected while a translator is installed.
        return titleAccepted ? title : placeholder;
    }
};

// Shortens long or unprintable texts for the action log.
QString shown(const QString &text)
{
    // A text over 40 characters is cut to its first 20 plus a count. For example, 10,000 'a's
    // become twenty 'a's followed by "…(10000 chars)".
    QString brief =
        text.size() > 40 ? text.left(20) + QStringLiteral("…(%1 chars)").arg(text.size()) : text;
    QString escaped;
    for (char32_t c : brief.toUcs4())
        escaped += QChar::isPrint(c) ? QString::fromUcs4(&c, 1)
                                     : QStringLiteral("\\u{%1}").arg(uint(c), 0, 16);
    return '"' + escaped + '"';
}

// Holds the window, the generator and the model. open must run first because it creates the window
// that every other method uses.
class Session {
public:
    // The same seed replays the same sequence of choices, which makes a reported failure
    // reproducible.
    explicit Session(quint32 seed) : random(seed) {}

    // Opens the window, answering its title dialog; empty on success, else the problem.
    QString open();
    // Takes one random action; empty on success, else what went wrong.
    QString step();
    // Compares the window and the record with the model.
    QString compare();

    // Public so the test can join it into its failure report.
    QStringList log;

private:
    QString addPlayer(bool fromMenu, bool accept);
    QString addPoints(bool accept);
    QString endGame(bool fromMenu);
    QString restart(bool fromMenu);
    QString options(bool accept);
    QString changeLanguage();

    // Runs a command that opens the given dialogs one after another.
    QString run(const std::function<void()> &command, ModalAnswerer &answerer);

    QString name();
    QString pointsText();
    // Gives a value in [0, bound). Callers only pick from non-empty lists; case 8 of name() checks
    // for this before picking.
    int below(int bound) { return int(random.bounded(quint32(bound))); }
    template <typename T> T pick(const QList<T> &list) { return list[below(int(list.size()))]; }

    QAction *action(const char *objectName) { return child<QAction>(*window, objectName); }
    QList<PlayerWidget *> rows() const;

    QRandomGenerator random;
    std::unique_ptr<MainWindow> window;
    Model model;
};

// The command shows its dialogs synchronously, and the answerer handles each one as it opens. A
// dialog that was expected but never answered is reported first, then any modal widget left open.
QString Session::run(const std::function<void()> &command, ModalAnswerer &answerer)
{
    command();
    if (!answerer.done())
        return answerer.problems().join("; ");
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("a %1 is left open").arg(modal->metaObject()->className());
    return {};
}

QString Session::name()
{
    static const QStringList plain{"Ada", "bob", "Carol", "x", "Quiz Team 7"};
    static const QStringList letters{"Zoë",     "Jürgen", "Ñandú", "Łukasz",
                                     "Ярослав", "李雷",   "Ωmega"};
    static const QStringList emoji{"🎲", "🏆 Champs", "👩‍👩‍👧 family"};
    static const QStringList rightToLeft{"שרה", "علي", "team שלום 3"};
    static const QStringList markup{"<b>x</b>", "<img src=x>", "&amp;", "<i>open"};
    static const QStringList control{QStringLiteral("a\tb"), QStringLiteral("a\nb"),
                                     QString("a") + QChar(1) + "b", QString("a") + QChar(0) + "b",
                                     QString("del") + QChar(0x7f)};

    // There are twelve outcomes. Cases 0–8 are each 1 in 12, the default covers 9–11, and case 8
    // also falls into the default when no names exist yet.
    switch (below(12)) {
    case 0:
        return pick(letters);
    case 1:
        return pick(emoji);
    case 2:
        return pick(rightToLeft);
    case 3:
        return pick(markup);
    case 4:
        return pick(control);
    case 5:
        // Gives an empty name 1 time in 4, otherwise three blanks.
        return below(4) == 0 ? QString() : QStringLiteral("   ");
    case 6:
        // Adds a leading blank half the time and always a trailing one.
        return (below(2) ? QStringLiteral(" ") : QString()) + pick(plain) + QStringLiteral(" ");
    case 7:
        // 1 time in 20 this is a 10,000-character run of one random lowercase letter.
        return below(20) == 0 ? QString(10'000, QChar(u'a' + below(26))) : pick(plain);
    case 8: // an earlier name, exactly, in other letter case, or with a trailing blank
        if (!model.names.isEmpty()) {
            const QString earlier = pick(model.names);
            switch (below(3)) {
            case 0:
                return earlier;
            case 1:
                // The model's duplicate test is exact, so a case-changed name is expected to be
                // accepted as a new player.
                return earlier.isLower() ? earlier.toUpper() : earlier.toLower();
            default:
                // The trailing blank also makes a name the model treats as new.
                return earlier + ' ';
            }
        }
        // With no earlier names, this falls through to a plain name with a number.
        [[fallthrough]];
    default:
        return pick(plain) + QString::number(below(1000));
    }
}

QString Session::pointsText()
{
    // These probe each branch of Model::points: signs, blanks, the int32 limits and one past each
    // limit, decimals, exponents, hex, words and empty text.
    static const QStringList odd{"+5",         " 7 ",
                                 "0",          "-0",
                                 "2147483647", "-2147483648",
                                 "2147483648", "-2147483649",
                                 "1.5",        "-0.5",
                                 "1e3",        "0x10",
                                 "ten",        "",
                                 "   ",        "\t9\n",
                                 "+-5",        "99999999999999"};
    // Gives an odd text 1 in 4, a full-range value 1 in 4, and a small value otherwise.
    switch (below(4)) {
    case 0:
        return pick(odd);
    case 1: // anywhere in the range, so that totals reach their limits
        // The 32 random bits are read as signed, so every int value can occur and totals can reach
        // their limits.
        return QString::number(qint32(random.generate()));
    default:
        // Yields a value from -20 to 20.
        return QString::number(below(41) - 20);
    }
}

QList<PlayerWidget *> Session::rows() const
{
    QList<PlayerWidget *> list;
    // Rows are taken in layout order. An item that is not a PlayerWidget becomes a null entry.
    auto *grid = child<QVBoxLayout>(*window, "playerGrid");
    for (int i = 0; i < grid->count(); ++i)
        list << qobject_cast<PlayerWidget *>(grid->itemAt(i)->widget());
    return list;
}

QString Session::open()
{
    // Accepts the title 3 times in 4.
    const bool accept = below(4) != 0;
    const QString title = name();
    log << (accept ? QStringLiteral("start, title %1").arg(shown(title))
                   : QStringLiteral("start, title cancelled"));
    // Built before the window because constructing MainWindow is what shows the title dialog.
    // done() is checked immediately after.
    ModalAnswerer answerer{accept ? answer::accept(title) : answer::cancel()};
    window = std::make_unique<MainWindow>();
    if (!answerer.done())
        return answerer.problems().join("; ");
    // The model changes only after the dialog was answered. A cancelled title leaves titleAccepted
    // false.
    if (accept) {
        model.title = title;
        model.titleAccepted = true;
    }
    return {};
}

QString Session::step()
{
    // Bands: 0–15 button add (0 cancels), 16–23 menu add (16 cancels), 24–69 points (62–69
    // cancel), 70–75 restart (70–72 menu), 76–85 end game (76–80 menu), 86–95 options (86–92
    // accepted), 96–99 language change.
    const int roll = below(100);
    if (roll < 16)
        return addPlayer(false, roll != 0);
    if (roll < 24)
        return addPlayer(true, roll != 16);
    if (roll < 70)
        return model.names.isEmpty() ? addPlayer(false, true) : addPoints(roll < 62);
    if (roll < 76)
        return restart(roll < 73);
    if (roll < 86)
        return endGame(roll < 81);
    if (roll < 96)
        return options(roll < 93);
    return changeLanguage();
}

QString Session::addPlayer(bool fromMenu, bool accept)
{
    const QString typed = name();
    log << QStringLiteral("add player %1 via %2, %3")
               .arg(shown(typed), fromMenu ? "menu" : "button", accept ? "accepted" : "cancelled");
    const auto command = [&] {
        if (fromMenu)
            action("actionAdd_Player")->trigger();
        else
            child(*window, "addplayerButton")->click();
    };
    if (!accept) {
        ModalAnswerer answerer{answer::cancel()};
        return run(command, answerer);
    }
    // For an exact duplicate, the name is accepted and then a message box with a fixed title and
    // text is expected; the model is left unchanged.
    if (model.names.contains(typed)) {
        QString title, text;
        ModalAnswerer answerer{answer::accept(typed), answer::readMessage(&title, &text)};
        if (QString problem = run(command, answerer); !problem.isEmpty())
            return problem;
        if (title != "Player Already Exists" ||
            text != "That player name already exists, please choose another.")
            return QStringLiteral("the duplicate was answered with %1: %2").arg(title, text);
        return {};
    }
    ModalAnswerer answerer{answer::accept(typed)};
    // The model gains the row before running, so the next compare expects it.
    model.names << typed;
    model.totals.push_back(0);
    return run(command, answerer);
}

// A refused amount leaves the dialog open with its reason; the user then types another
// amount half the time, and gives up otherwise.
QString Session::addPoints(bool accept)
{
    // step only calls this when names is non-empty, so below receives a positive bound.
    const int index = below(int(model.names.size()));
    const auto row = std::size_t(index);
    const QString typed = pointsText();
    // Refusal only applies to accepted input; a cancelled amount is never validated.
    const bool refused = accept && !model.takes(row, typed);
    // Half of the refusals are followed by a small corrective amount. A null string means no
    // correction, kept apart from an empty typed text by isNull.
    const QString correction = refused && below(2) ? QString::number(below(41) - 20) : QString();
    log << QStringLiteral("add %1 to row %2, %3%4")
               .arg(shown(typed))
               .arg(index)
               .arg(accept ? "accepted" : "cancelled",
                    correction.isNull() ? QString() : ", corrected to " + correction);
    const QList<PlayerWidget *> list = rows();
    if (index >= list.size())
        return QStringLiteral("row %1 is missing").arg(index);

    QString problem;
    // Types and accepts the text, then expects the dialog and its reasonLabel to be visible
    // exactly when a refusal is expected.
    const auto enter = [&](QWidget *dialog, const QString &text, bool refuse) {
        answer::accept(text)(dialog);
        const auto *reason = child<QLabel>(*dialog, "reasonLabel");
        if (dialog->isVisible() != refuse || reason->isVisible() != refuse)
            problem = QStringLiteral("%1 was %2, expected it %3")
                          .arg(shown(text), dialog->isVisible() ? "refused" : "added",
                               refuse ? "refused with a reason" : "added");
    };
    ModalAnswerer answerer{[&](QWidget *dialog) {
        if (accept)
            enter(dialog, typed, refused);
        // A correction is tried only if the first refusal behaved as expected. It can itself be
        // refused, for example a total of 2147483647 with a correction of 5.
        if (refused && problem.isEmpty() && !correction.isNull()) {
            const bool takesCorrection = model.takes(row, correction);
            enter(dialog, correction, !takesCorrection);
            if (takesCorrection)
                model.totals[row] += *Model::points(correction);
        }
        // Closes whatever is still open: a cancel, a refusal without a correction, or a refused
        // correction. Without this, run would find a modal left open.
        if (dialog->isVisible())
            answer::cancel()(dialog);
    }};
    // A first-try acceptance updates the model here, while a correction updates it inside the
    // answerer.
    if (accept && !refused)
        model.totals[row] += *Model::points(typed);
    const QString ran = run([&] { child(*list[index], "addpointsButton")->click(); }, answerer);
    // A mismatch seen inside the dialog is reported ahead of run's own result.
    return problem.isEmpty() ? ran : problem;
}

QString Session::endGame(bool fromMenu)
{
    log << QStringLiteral("end game via %1").arg(fromMenu ? "menu" : "button");
    QString title, text;
    // Expects exactly one message box. Ending the game leaves the model's names and totals as they
    // are.
    ModalAnswerer answerer{answer::readMessage(&title, &text)};
    const QString problem = run(
        [&] {
            if (fromMenu)
                action("actionNew")->trigger();
            else
                child(*window, "endButton")->click();
        },
        answerer);
    if (!problem.isEmpty())
        return problem;
    // The title must be "Winner!" and the processed text must equal the model's message.
    if (title != "Winner!" || visible(text) != model.winnerMessage())
        return QStringLiteral("announced %1 %2, expected %3")
            .arg(shown(title), shown(text), shown(model.winnerMessage()));
    return {};
}

QString Session::restart(bool fromMenu)
{
    log << QStringLiteral("restart via %1").arg(fromMenu ? "menu" : "button");
    if (fromMenu)
        action("actionRestart")->trigger();
    else
        child(*window, "restartButton")->click();
    // Restart zeros every total but keeps the names, and no dialog may appear.
    std::fill(model.totals.begin(), model.totals.end(), 0);
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("a %1 is open").arg(modal->metaObject()->className());
    return {};
}

QString Session::options(bool accept)
{
    const QString typed = name();
    log << (accept ? QStringLiteral("options, title %1").arg(shown(typed))
                   : QStringLiteral("options, cancelled"));
    QString prefilled;
    ModalAnswerer answerer{[&](QWidget *dialog) {
        // Records the pre-filled text before answering, since accepting replaces it.
        prefilled = child<QLineEdit>(*dialog)->text();
        (accept ? answer::accept(typed) : answer::cancel())(dialog);
    }};
    const QString problem = run([&] { action("actionOptions")->trigger(); }, answerer);
    if (!problem.isEmpty())
        return problem;
    // The dialog must show model.title, which keeps its default value until some title is
    // accepted.
    if (prefilled != model.title)
        return QStringLiteral("\"Options\" showed %1, expected %2")
            .arg(shown(prefilled), shown(model.title));
    if (accept) {
        model.title = typed;
        model.titleAccepted = true;
    }
    return {};
}

QString Session::changeLanguage()
{
    log << QStringLiteral("language change");
    // Lives on the stack, so it is removed below before it goes out of scope.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Delivers the posted change so the window retranslates before the title line is read.
    QCoreApplication::processEvents(); // the language change is posted
    const QString translated = label(*window, "titleLabel");
    QCoreApplication::removeTranslator(&translator);
    // Lets the window return to untranslated text before the next compare.
    QCoreApplication::processEvents();
    // With no accepted title, the placeholder should appear as "MainWindow|Game Title" while
    // translated. An accepted title must pass through untranslated.
    const QString expected = model.titleLine(QStringLiteral("MainWindow|Game Title"));
    if (translated != expected)
        return QStringLiteral("while translated, the title line read %1, expected %2")
            .arg(shown(translated), shown(expected));
    return {};
}

QString Session::compare()
{
    const QList<PlayerWidget *> list = rows();
    if (list.size() != model.names.size())
        return QStringLiteral("%1 rows, expected %2").arg(list.size()).arg(model.names.size());
    // Each row is checked both on screen and in the window's record, looked up by name.
    Game &record = MainWindowRecord::of(*window);
    for (int i = 0; i < list.size(); ++i) {
        const QString name = label(*list[i], "nameLabel");
        const QString points = label(*list[i], "points");
        const QString expected = QString::number(model.totals[std::size_t(i)]);
        if (name != model.names[i])
            return QStringLiteral("row %1 is named %2, expected %3")
                .arg(i)
                .arg(shown(name), shown(model.names[i]));
        if (points != expected)
            return QStringLiteral("row %1 shows %2, expected %3").arg(i).arg(points, expected);
        // The record is keyed by the name converted to a UTF-8 std::string.
        const std::string key = model.names[i].toStdString();
        if (!record.hasPlayer(key))
            return QStringLiteral("the record has no player %1").arg(shown(model.names[i]));
        if (record.pointsOf(key) != model.totals[std::size_t(i)])
            return QStringLiteral("the record holds %1 for row %2, expected %3")
                .arg(record.pointsOf(key))
                .arg(i)
                .arg(expected);
    }
    const QString titleLine = label(*window, "titleLabel");
    if (titleLine != model.titleLine(QStringLiteral("Game Title")))
        return QStringLiteral("the title line reads %1").arg(shown(titleLine));
    // The window title stays fixed whatever game title is accepted.
    if (window->windowTitle() != "Vorrintal")
        return QStringLiteral("the window is titled %1").arg(shown(window->windowTitle()));
    return {};
}

quint32 fromEnvironment(const char *name, quint32 fallback)
{
    bool ok = false;
    // An unset or non-numeric variable fails the conversion and yields the fallback. "0" parses,
    // and as the step count it runs no steps.
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class RandomizedTest : public QObject {
    Q_OBJECT

private slots:
    void randomSession();
};

void RandomizedTest::randomSession()
{
    const quint32 seed = fromEnvironment("VORRINTAL_SEED", 20261208);
    const quint32 steps = fromEnvironment("VORRINTAL_STEPS", 3000);
    Session session(seed);
    // The report names the seed, the step and the step count, and lists every logged action so the
    // run can be repeated.
    const auto report = [&](quint32 step, const QString &problem) {
        return QStringLiteral("seed %1, step %2 of %3: %4\nactions:\n  %5")
            .arg(seed)
            .arg(step)
            .arg(steps)
            .arg(problem, session.log.join("\n  "));
    };

    // Step 0 covers opening the window and the first comparison.
    QString problem = session.open();
    if (problem.isEmpty())
        problem = session.compare();
    if (!problem.isEmpty())
        QFAIL(qPrintable(report(0, problem)));
    // Every action is followed by a full comparison, and the first problem ends the test through
    // QFAIL.
    for (quint32 step = 1; step <= steps; ++step) {
        problem = session.step();
        if (problem.isEmpty())
            problem = session.compare();
        if (!problem.isEmpty())
            QFAIL(qPrintable(report(step, problem)));
    }
    qInfo("seed %u: %u steps passed", seed, steps);
}

QTEST_MAIN(RandomizedTest)
#include "tst_randomized.moc"
