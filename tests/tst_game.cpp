/*
 * Checks Game on its own, without a window: which player it names the winner, how it matches
 * names, how a total keeps within the int range, and that resetAll clears every row. Each case
 * makes a fresh Game and feeds it through play(), which adds the players first and then the
 * additions in turn, and compares what Game reports. Only resetAllTellsEveryRow gives the players
 * PlayerWidget rows; every other case passes nullptr for the row.
 */
#include "Children.h"
#include "game/Game.h"
#include "widgets/PlayerWidget.h"

#include <QLabel>
#include <QTest>

#include <climits>

namespace {
// One call to Game::addPoints: the name as the record keys it, in UTF-8, and the signed amount to
// add.
struct Addition {
    std::string name;
    int delta;
};
using Additions = std::vector<Addition>;
using Names = std::vector<std::string>;
} // namespace

// Declared so that the vectors can be columns of QTest data and be read back with QFETCH.
Q_DECLARE_METATYPE(Additions)
Q_DECLARE_METATYPE(Names)

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void winner_data();
    void winner();
    void names_data();
    void names();
    void staysWithinTheLimits_data();
    void staysWithinTheLimits();
    void unknownNameLeavesRecordUnharmed();
    void resetAllTellsEveryRow();
};

namespace {
void play(Game &game, const Names &players, const Additions &additions)
{
    // Players are added before any points and in the given order, which settles ties: the first
    // added wins.
    for (const std::string &name : players)
        game.addPlayer(name, nullptr);
    for (const Addition &addition : additions)
        game.addPoints(addition.name, addition.delta);
}
} // namespace

void GameTest::winner_data()
{
    QTest::addColumn<Names>("players");
    QTest::addColumn<Additions>("additions");
    // The winner as bytes, since Game::winner() returns a std::string; "nobody..." is what it
    // gives where no total is above 0.
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no players") << Names{} << Additions{} << QByteArray("nobody...");
    QTest::newRow("all at 0") << Names{"A", "B"} << Additions{} << QByteArray("nobody...");
    // A total of 0 does not win, nor does one below it: A at 0 and B at -3 give nobody.
    QTest::newRow("0 and below") << Names{"A", "B"} << Additions{{"B", -3}}
                                 << QByteArray("nobody...");
    QTest::newRow("1 is enough") << Names{"A", "B"} << Additions{{"B", 1}} << QByteArray("B");
    QTest::newRow("highest wins") << Names{"A", "B", "C"}
                                  << Additions{{"A", 4}, {"B", 9}, {"C", -20}} << QByteArray("B");
    // A and B both end at 5; the order of the additions does not matter, the order in which the
    // players were added does.
    QTest::newRow("tie goes to the first added")
        << Names{"A", "B"} << Additions{{"B", 5}, {"A", 5}} << QByteArray("A");
    QTest::newRow("a later addition breaks the tie")
        << Names{"A", "B"} << Additions{{"A", 5}, {"B", 5}, {"B", 1}} << QByteArray("B");
    // An empty name is a player like any other, and its win reads as an empty string, not as the
    // text for nobody.
    QTest::newRow("empty name") << Names{"", "B"} << Additions{{"", 2}, {"B", 1}} << QByteArray("");
    // A stays at INT_MAX, the extra 1 left out, and still beats B at 1.
    QTest::newRow("the top total stays on top")
        << Names{"A", "B"} << Additions{{"A", INT_MAX}, {"A", 1}, {"B", 1}} << QByteArray("A");
}

void GameTest::winner()
{
    QFETCH(Names, players);
    QFETCH(Additions, additions);
    QFETCH(QByteArray, expected);

    Game game;
    play(game, players, additions);
    QCOMPARE(QByteArray::fromStdString(game.winner()), expected);
    // Asking changes nothing.
    QCOMPARE(QByteArray::fromStdString(game.winner()), expected);
}

void GameTest::names_data()
{
    QTest::addColumn<Names>("players");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("same bytes") << Names{"Bo"} << QByteArray("Bo") << true;
    QTest::newRow("other letter case") << Names{"Bo"} << QByteArray("bo") << false;
    QTest::newRow("trailing blank") << Names{"Bo"} << QByteArray("Bo ") << false;
    QTest::newRow("leading blank") << Names{"Bo"} << QByteArray(" Bo") << false;
    QTest::newRow("prefix") << Names{"Bob"} << QByteArray("Bo") << false;
    // An empty name is found only where it was added; the next row checks that no empty key is
    // there from the start.
    QTest::newRow("second empty name") << Names{"A", ""} << QByteArray("") << true;
    QTest::newRow("first empty name") << Names{"A"} << QByteArray("") << false;
    // Both first letters lie outside Latin-1, so a conversion to Latin-1 would make them the same
    // character; matching the UTF-8 bytes keeps the names apart.
    QTest::newRow("letters beyond Latin-1")
        << Names{QString("Łukasz").toStdString()} << QString("Šukasz").toUtf8() << false;
    // Three bytes each, with a NUL in the middle: a match that stopped at the NUL would see "a" in
    // both.
    QTest::newRow("embedded NUL") << Names{std::string("a\0b", 3)} << QByteArray("a\0c", 3)
                                  << false;
}

void GameTest::names()
{
    QFETCH(Names, players);
    QFETCH(QByteArray, name);
    QFETCH(bool, found);

    Game game;
    play(game, players, {});
    const std::string key = name.toStdString();
    // hasPlayer and findPlayer must agree, and a found player must carry back exactly the bytes
    // asked for.
    QCOMPARE(game.hasPlayer(key), found);
    const Player *player = game.findPlayer(key);
    QCOMPARE(player != nullptr, found);
    if (player)
        QCOMPARE(player->name(), key);
}

// A total never wraps round to the other end of the range: an addition that would carry it
// past a limit leaves it as it was.
void GameTest::staysWithinTheLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    QTest::newRow("take away from 0") << 0 << -7 << -7;
    QTest::newRow("up to the top") << INT_MAX - 1 << 1 << INT_MAX;
    QTest::newRow("down to the bottom") << INT_MIN + 1 << -1 << INT_MIN;
    QTest::newRow("past the top") << INT_MAX << 1 << INT_MAX;
    QTest::newRow("past the bottom") << INT_MIN << -1 << INT_MIN;
    // INT_MAX doubled would wrap, so the total stays at INT_MAX.
    QTest::newRow("top twice") << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("bottom twice") << INT_MIN << INT_MIN << INT_MIN;
    // INT_MIN plus INT_MAX is -1, within range, so this addition is made.
    QTest::newRow("bottom to top") << INT_MIN << INT_MAX << -1;
}

void GameTest::staysWithinTheLimits()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);

    Game game;
    // The start is itself an addition to a total of 0; the delta follows it.
    play(game, {"A"}, {{"A", start}, {"A", delta}});
    QCOMPARE(game.pointsOf("A"), expected);
}

void GameTest::unknownNameLeavesRecordUnharmed()
{
    Game game;
    // "Zed" was never added and "a" differs from "A" only in case; neither addition may land on a
    // player or create one.
    play(game, {"A", "B"}, {{"A", 3}, {"Zed", 50}, {"a", 50}});

    QCOMPARE(game.pointsOf("A"), 3);
    QCOMPARE(game.pointsOf("B"), 0);
    QCOMPARE(game.pointsOf("Zed"), 0);
    QVERIFY(!game.hasPlayer("Zed"));
    QCOMPARE(game.winner(), std::string("A"));
}

void GameTest::resetAllTellsEveryRow()
{
    Game empty;
    empty.resetAll();
    QCOMPARE(empty.winner(), std::string("nobody..."));

    PlayerWidget rowA(nullptr, "A");
    PlayerWidget rowB(nullptr, "B");
    Game game;
    game.setTitle("Final");
    game.addPlayer("A", &rowA);
    game.addPlayer("B", &rowB);
    play(game, {}, {{"A", 4}, {"B", -2}});
    // The labels are set by hand to a value no total has, so a reset that left any row's label
    // alone would show.
    for (PlayerWidget *row : {&rowA, &rowB})
        child<QLabel>(*row, "points")->setText("9");

    game.resetAll();

    for (PlayerWidget *row : {&rowA, &rowB})
        QCOMPARE(label(*row, "points"), QString("0"));
    QCOMPARE(game.pointsOf("A"), 0);
    QCOMPARE(game.pointsOf("B"), 0);
    QCOMPARE(game.findPlayer("B")->widget(), &rowB);
    QCOMPARE(game.title(), std::string("Final"));
    QCOMPARE(game.winner(), std::string("nobody..."));
}

QTEST_MAIN(GameTest)
#include "tst_game.moc"
